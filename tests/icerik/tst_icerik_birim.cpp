// The content pages' rules without a server: hexadecimal pictures, file types, the plain name
// and safe saving of a downloaded document, the mail text's comma form and the payment address.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "desk/mailformu.h"
#include "session/belgekaydet.h"
#include "mainwindow/sayfa_dosya.h"
#include "mainwindow/sayfa_odeme.h"
#include "platform/core/hexmetin.h"
#include "platform/core/sayibicim.h"

namespace {
// Returns the whole file, or an empty array when it cannot be opened. A missing file therefore
// fails any comparison with non-empty content.
QByteArray Dosya(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TstIcerikBirim : public QObject {
  Q_OBJECT
 private slots:
  // Upper and lower case digits are both accepted. With an odd length the last digit stands alone
  // as a byte: "4142A" gives 0x41, 0x42, 0x0A. A non-hex digit or a space must raise
  // EDonusumHatasi.
  void hexMetni_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QByteArray>("baytlar");
    QTest::addColumn<bool>("gecerli");
    QTest::newRow("bos") << "" << QByteArray() << true;
    QTest::newRow("cift") << "00FFa17F" << QByteArray("\x00\xff\xa1\x7f", 4) << true;
    QTest::newRow("tek uzunluk: son hane tek basina") << "4142A" << QByteArray("AB\x0a", 3) << true;
    QTest::newRow("hatali hane") << "41G2" << QByteArray() << false;
    QTest::newRow("bosluk") << "41 2" << QByteArray() << false;
  }
  void hexMetni() {
    QFETCH(QString, metin);
    QFETCH(QByteArray, baytlar);
    QFETCH(bool, gecerli);
    if (!gecerli) {
      QVERIFY_THROWS_EXCEPTION(EDonusumHatasi, HexMetniCoz(metin));
      return;
    }
    QCOMPARE(HexMetniCoz(metin), baytlar);
  }

  // A picture sent as text comes back as the same picture, whatever its format.
  void hexResim() {
    // A 20 x 10 picture is saved in memory as PNG, JPG and BMP. Each is turned into lowercase hex
    // by toHex and decoded back. Only the size is compared, because JPG does not keep the pixels
    // exactly.
    QImage r(20, 10, QImage::Format_RGB32);
    r.fill(Qt::red);
    for (const char* bicim : {"PNG", "JPG", "BMP"}) {
      QByteArray b;
      QBuffer buf(&b);
      buf.open(QIODevice::WriteOnly);
      QVERIFY(r.save(&buf, bicim));
      const QImage geri = QImage::fromData(HexMetniCoz(QString::fromLatin1(b.toHex())));
      QCOMPARE(geri.size(), r.size());
    }
  }

  void dosyaTuru_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("tur");
    const struct { const char* ad; int tur; } tablo[] = {
        {"liste.pdf", 4},  {"a.PdF", 4},      {"t.xlsx", 6},   {"t.XLS", 6},  {"r.bmp", 2},  {"r.png", 2},
        {"r.Jpg", 2},      {"r.jpeg", 0},     {"s.doc", 3},    {"s.DOCX", 3}, {"p.ppt", 5},  {"p.pptx", 5},
        {"v.mdb", 1},      {"uzantisiz", 0},  {"a.zip", 0},    {"klasor.pdf/dosya", 0}, {"c:\\x\\y.pdf", 4},
    };
    for (const auto& t : tablo) QTest::newRow(t.ad) << QString::fromUtf8(t.ad) << t.tur;
  }
  void dosyaTuru() {
    QFETCH(QString, ad);
    QFETCH(int, tur);
    QCOMPARE(DosyaTuruBul(ad), tur);
  }

  // The server's name reduced to a plain name; what is left of a hostile one never leaves the folder.
  void belgeAdi_data() {
    QTest::addColumn<QString>("adi");
    QTest::addColumn<QString>("beklenen");
    // Folder parts and leading dots are dropped ("../../.bashrc" becomes "bashrc"), as are
    // newlines and control characters. When nothing usable remains, the name falls back to Belge,
    // the given number 7 and ".pdf".
    QTest::newRow("duz") << "Fiyat Listesi.pdf" << "Fiyat Listesi.pdf";
    QTest::newRow("ust klasor") << "../../.bashrc" << "bashrc";
    QTest::newRow("mutlak") << "/etc/x" << "x";
    QTest::newRow("alt klasor") << "a/b.pdf" << "b.pdf";
    QTest::newRow("ters bolu") << "..\\..\\win.ini" << "win.ini";
    QTest::newRow("bos") << "" << "Belge7.pdf";
    QTest::newRow("iki nokta") << ".." << "Belge7.pdf";
    QTest::newRow("klasor sonu") << "a/" << "Belge7.pdf";
    QTest::newRow("yeni satir") << "rapor\n.pdf" << "rapor.pdf";
    QTest::newRow("denetim") << QString("a\x01\tb.txt") << "ab.txt";
  }
  void belgeAdi() {
    QFETCH(QString, adi);
    QFETCH(QString, beklenen);
    QCOMPARE(BelgeDosyaAdi(adi, 7, QStringLiteral("x/Liste.pdf")), beklenen);
  }

  void uzunAdKisalir() {
    // Three hundred 'ş' take 600 UTF-8 bytes, plus 4 for ".pdf". The name must be cut to at most
    // 255 bytes, keep its extension, and then really save.
    const QString ad = BelgeDosyaAdi(QString(300, QChar(u'ş')) + QStringLiteral(".pdf"), 1);
    QVERIFY(ad.toUtf8().size() <= 255);
    QVERIFY(ad.endsWith(QStringLiteral(".pdf")));
    QTemporaryDir d;
    const TBelgeKaydi k = BelgeKaydet(d.path(), ad, "x", TVarOlanDosya::Koru);
    QVERIFY2(k.tamam, qPrintable(k.hata));
  }

  // Another file of the same name stays; the same content is used as it is; a name with
  // folder parts is refused.
  void kayit() {
    // A.pdf already holds other content, so the first save goes to "a (2).pdf" and leaves the
    // original alone. Saving the same bytes again returns "a (2).pdf" rather than making a third
    // copy. Hidden files are counted too, so a leftover dotted temporary file would make the count
    // 3.
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("a.pdf"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("kullanicinin");
    f.close();
    TBelgeKaydi k = BelgeKaydet(d.path(), QStringLiteral("a.pdf"), "yeni", TVarOlanDosya::Koru);
    QVERIFY(k.tamam);
    QCOMPARE(k.yol, d.filePath(QStringLiteral("a (2).pdf")));
    QCOMPARE(Dosya(yol), QByteArray("kullanicinin"));
    QCOMPARE(Dosya(k.yol), QByteArray("yeni"));
    k = BelgeKaydet(d.path(), QStringLiteral("a.pdf"), "yeni", TVarOlanDosya::Koru);
    QCOMPARE(k.yol, d.filePath(QStringLiteral("a (2).pdf")));
    QVERIFY(!BelgeKaydet(d.path(), QStringLiteral("../a.pdf"), "x", TVarOlanDosya::Koru).tamam);
    QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file left
  }

  // The window's own name replaces the file there once the new copy is whole; a link in its
  // place is replaced too, never written through to where it points.
  void kayitDegistirir() {
    // R.pdf starts as a link to a file in a second temporary folder. After Degistir it must be a
    // plain file, and the link's target must still hold its old bytes. A name with folder parts
    // gets this exact error text and adds no file.
    QTemporaryDir d, disari;
    const QString hedef = disari.filePath(QStringLiteral("hedef"));
    QFile h(hedef);
    QVERIFY(h.open(QIODevice::WriteOnly));
    h.write("dokunulmaz");
    h.close();
    QVERIFY(QFile::link(hedef, d.filePath(QStringLiteral("r.pdf"))));
    TBelgeKaydi k = BelgeKaydet(d.path(), QStringLiteral("r.pdf"), "bir", TVarOlanDosya::Degistir);
    QVERIFY2(k.tamam, qPrintable(k.hata));
    QCOMPARE(k.yol, d.filePath(QStringLiteral("r.pdf")));
    QVERIFY(!QFileInfo(k.yol).isSymLink());
    QCOMPARE(Dosya(hedef), QByteArray("dokunulmaz"));
    k = BelgeKaydet(d.path(), QStringLiteral("r.pdf"), "iki", TVarOlanDosya::Degistir);
    QCOMPARE(Dosya(k.yol), QByteArray("iki"));
    k = BelgeKaydet(d.path(), QStringLiteral("../r.pdf"), "x", TVarOlanDosya::Degistir);
    QVERIFY(!k.tamam);
    QCOMPARE(k.hata, QStringLiteral("Belge kaydedilemedi: \"../r.pdf\" geçerli bir dosya adı değil."));
    QCOMPARE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("r.pdf")});
  }

  // Lines are joined with commas. A final newline adds no field, but an empty line in the middle
  // gives an empty field. A field with a space, comma or quote is put in quotes, with inner quotes
  // doubled.
  void virgulluMetin_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("tek") << "merhaba" << "merhaba";
    QTest::newRow("satirlar") << "bir\niki\n" << "bir,iki";
    QTest::newRow("bosluklu") << "iyi gunler\nsaygilar" << "\"iyi gunler\",saygilar";
    QTest::newRow("virgul ve tirnak") << "a,b\nde \"x\"" << "\"a,b\",\"de \"\"x\"\"\"";
    QTest::newRow("bos satir arada") << "a\n\nb" << "a,,b";
  }
  void virgulluMetin() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    QCOMPARE(VirgulluMetin(MetinSatirlari(metin)), beklenen);
  }

  void odemeAdresi() {
    // The branch is always MERKEZ in this case. The firm name and balance are percent-encoded as
    // UTF-8: Ö is %C3%96, Ş is %C5%9E, a space is %20, & is %26 and a comma is %2C, while the dot
    // stays.
    QCOMPARE(OdemeAdresi(QStringLiteral("http://w/"), 1042, QStringLiteral("ÖZ & ŞEN OTO"), QStringLiteral("1.234,56")),
             QStringLiteral("http://w/lorvakart.html?carino=1042&sube=MERKEZ&firmasi=%C3%96Z%20%26%20%C5%9EEN%20OTO"
                            "&bakiye=1.234%2C56"));
  }
};

// Builds the application object and runs every private slot of TstIcerikBirim.
QTEST_MAIN(TstIcerikBirim)
#include "tst_icerik_birim.moc"
