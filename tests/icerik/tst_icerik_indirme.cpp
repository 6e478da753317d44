// Downloads of the files page against the reference server whose BelgeIndir answers what the
// test sets (hostile names, announced sizes that lie): the file lands only inside the folder
// the page names, the progress moves block by block, and short or empty streams save nothing.
#include <QDir>
#include <QDirIterator>
#include <QMutex>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "mainwindow/sayfa_dosya.h"
#include "mainwindow/sayfabaglami.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "session/baglantiu.h"
#include "session/disacici.h"
#include "session/mesajsahte.h"
#include "session/utils.h"
#include "tests/ortak/gomulusunucu.h"

namespace {

// What the hostile BelgeIndir answers next.
struct TCevap {
  QMutex kilit;
  QString ad;
  QByteArray veri;
  qint64 boy = -1;  // announced size; -1: the real one
};
TCevap cevap;

void CevapKur(const QString& ad, const QByteArray& veri, qint64 boy = -1) {
  QMutexLocker k(&cevap.kilit);
  cevap.ad = ad;
  cevap.veri = veri;
  cevap.boy = boy;
}

void HasimBelgeIndir(YontemTablosu& t) {
  t.Ekle(QStringLiteral("BelgeIndir"), [](Cagri&, Yanit& y) {
    QMutexLocker k(&cevap.kilit);
    y.Int(cevap.boy < 0 ? cevap.veri.size() : cevap.boy);
    y.Text(cevap.ad);
    y.Akis(cevap.veri);
  });
}

QStringList TumDosyalar(const QString& kok) {
  QStringList l;
  QDirIterator it(kok, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) l << QDir(kok).relativeFilePath(it.next());
  l.sort();
  return l;
}

}  // namespace

class TstIcerikIndirme : public QObject {
  Q_OBJECT

  std::unique_ptr<GomuluSunucu> sunucu;
  TSQLConnection bag;
  TSonucBilgisi oturum;
  QWidget sayfa;
  std::unique_ptr<TDosyaSayfasi> dosyalar;
  QTemporaryDir kok;  // <kok>/masaustu is the page's folder; anything else under kok is "outside"
  QStringList acilan;
  TDisAcici onceki;

  QString Klasor() const { return kok.filePath(QStringLiteral("ev/masaustu")); }

  // Downloads file 1 through the page and waits for its end.
  QString Indir() {
    QSignalSpy bitti(dosyalar.get(), &TDosyaSayfasi::IndirmeBitti);
    dosyalar->BelgeyiIndir(1);
    if (!bitti.wait(20000)) return QStringLiteral("<zaman asimi>");
    return bitti.first().at(1).toString();
  }

 private slots:
  void initTestCase() {
    BicimAyarlariKur(TFormatSettings::Turkce());
    BaglantiAcBeklemeKur([](int) {});
    sunucu = std::make_unique<GomuluSunucu>(QStringLiteral("indirme.db"), 50, HasimBelgeIndir);
    sunucu->Baglan(bag);  // the demo customer's identity; every call opens a clone of it
    bag.Close();
    TSayfaBaglami b;
    b.baglanti = &bag;
    b.oturum = &oturum;
    b.pencere = &sayfa;
    b.sayfa = &sayfa;  // the page's grid lives in it, as on the main window
    dosyalar = std::make_unique<TDosyaSayfasi>(b);
    dosyalar->SetKlasor(Klasor());
    onceki = DisAciciKur([this](const TDisAcma& a) {
      acilan << a.hedef;
      return true;
    });
    QSignalSpy yuklendi(dosyalar.get(), &TDosyaSayfasi::YuklemeBitti);
    dosyalar->DosyalarGetir();
    QVERIFY(yuklendi.wait(20000));
    QVERIFY(dosyalar->dosyatable->RecordCount() > 0);
  }
  void cleanupTestCase() {
    DisAciciKur(onceki);
    BaglantiAcBeklemeKur(nullptr);
    dosyalar.reset();
    sunucu.reset();
  }
  void init() {
    acilan.clear();
    QDir(kok.path()).removeRecursively();
    QDir().mkpath(kok.path());
  }

  // Whatever name the server sends, the file lands in the folder, under a plain name, and is opened.
  void hasimAdlar_data() {
    QTest::addColumn<QString>("ad");
    QTest::newRow("ust klasor") << "../../.bashrc";
    QTest::newRow("mutlak") << "/etc/x";
    QTest::newRow("alt klasor") << "a/b.pdf";
    QTest::newRow("bos") << "";
    QTest::newRow("iki nokta") << "..";
    QTest::newRow("300 karakter") << QString(300, QLatin1Char('u')) + QStringLiteral(".pdf");
    QTest::newRow("yeni satir") << "ilk\nikinci.pdf";
    QTest::newRow("ters bolu") << "..\\..\\..\\x.txt";
  }
  void hasimAdlar() {
    QFETCH(QString, ad);
    SahteMesajGosterici mesaj;
    CevapKur(ad, QByteArray(3000, 'd'));
    const QString yol = Indir();
    QVERIFY2(!yol.isEmpty(), qPrintable(yol));
    QCOMPARE(QFileInfo(yol).absolutePath(), QDir(Klasor()).absolutePath());
    const QStringList hepsi = TumDosyalar(kok.path());
    QCOMPARE(hepsi.size(), 1);
    QVERIFY2(hepsi.first().startsWith(QStringLiteral("ev/masaustu/")), qPrintable(hepsi.first()));
    const QString dosyaAdi = QFileInfo(yol).fileName();
    QVERIFY(!dosyaAdi.contains(QLatin1Char('\n')) && !dosyaAdi.startsWith(QLatin1Char('.')));
    QVERIFY(dosyaAdi.toUtf8().size() <= 255);
    QCOMPARE(acilan, QStringList{yol});
    QVERIFY(mesaj.Kutular().isEmpty());
    QVERIFY(!dosyalar->IndirmeYapiliyor());
  }

  // 2,500 bytes: 40 after the first block, 81 after the second, 100 at the end; the row shows it.
  void ilerleme() {
    CevapKur(QStringLiteral("liste.pdf"), QByteArray(2500, 'p'));
    QSignalSpy ileri(dosyalar.get(), &TDosyaSayfasi::IlerlemeDegisti);
    QVERIFY(!Indir().isEmpty());
    QList<int> degerler;
    for (const auto& s : ileri) degerler << s.at(1).toInt();
    QCOMPARE(degerler, (QList<int>{0, 40, 81, 100}));
    TClientDataSet* d = dosyalar->dosyatable;
    QVERIFY(d->Locate(QStringLiteral("SIRANO"), 1));
    QCOMPARE(d->FieldByName(QStringLiteral("ILERI"))->AsInteger(), 100);
  }

  // A second file of the same name is kept apart; the user's own file is never overwritten.
  void varOlanDosya() {
    QDir().mkpath(Klasor());
    QFile f(QDir(Klasor()).filePath(QStringLiteral("liste.pdf")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("kullanicinin");
    f.close();
    CevapKur(QStringLiteral("liste.pdf"), QByteArray(10, 'y'));
    QCOMPARE(QFileInfo(Indir()).fileName(), QStringLiteral("liste (2).pdf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("kullanicinin"));
  }

  // Size 0 or a stream shorter (or longer) than announced: nothing saved, nothing opened, no message.
  void eksikAkis_data() {
    QTest::addColumn<QByteArray>("veri");
    QTest::addColumn<qint64>("boy");
    QTest::newRow("boy 0") << QByteArray(100, 'x') << qint64(0);
    QTest::newRow("kisa") << QByteArray(1500, 'x') << qint64(2500);
    QTest::newRow("uzun") << QByteArray(3000, 'x') << qint64(2500);
  }
  void eksikAkis() {
    QFETCH(QByteArray, veri);
    QFETCH(qint64, boy);
    SahteMesajGosterici mesaj;
    CevapKur(QStringLiteral("eksik.pdf"), veri, boy);
    QSignalSpy ileri(dosyalar.get(), &TDosyaSayfasi::IlerlemeDegisti);
    QCOMPARE(Indir(), QString());
    QVERIFY(TumDosyalar(kok.path()).isEmpty());
    QVERIFY(acilan.isEmpty());
    QVERIFY(mesaj.Kutular().isEmpty());
    QVERIFY(!dosyalar->IndirmeYapiliyor());
    if (boy == 0) QCOMPARE(ileri.size(), 1);  // only the reset to 0
  }

  // While one download runs, another does nothing; the question comes before a download.
  void ikinciIndirmeBekler() {
    CevapKur(QStringLiteral("bir.pdf"), QByteArray(5000, 'b'));
    SahteMesajGosterici mesaj;
    mesaj.Cevapla(mrYes);
    QSignalSpy bitti(dosyalar.get(), &TDosyaSayfasi::IndirmeBitti);
    dosyalar->IndirTiklandi(0);
    QVERIFY(dosyalar->IndirmeYapiliyor());
    QCOMPARE(mesaj.Kutular().size(), 1);
    QCOMPARE(mesaj.Kutular()[0].tur, mtSoru);
    QVERIFY(mesaj.Kutular()[0].metin.startsWith(QStringLiteral("Belge: ")));
    QVERIFY(mesaj.Kutular()[0].metin.endsWith(QStringLiteral("\r\nİndirmek İstiyor musunuz ?")));
    dosyalar->IndirTiklandi(0);  // no question, no second download
    dosyalar->BelgeyiIndir(1);
    QCOMPARE(mesaj.Kutular().size(), 1);
    QVERIFY(bitti.wait(20000));
    QTest::qWait(50);
    QCOMPARE(bitti.size(), 1);
    mesaj.Cevapla(mrNo);
    dosyalar->IndirTiklandi(0);
    QVERIFY(!dosyalar->IndirmeYapiliyor());
  }
};

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  TstIcerikIndirme t;
  return QTest::qExec(&t, argc, argv);
}
#include "tst_icerik_indirme.moc"
