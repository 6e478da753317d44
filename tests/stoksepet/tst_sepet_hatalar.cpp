// The basket on screen is the server's basket, whatever the server or the network does: the
// faults the program met as a dealer used it, and a table of faults against every operation
// of the stock and basket pages, each row checking the user's message, a window still usable
// afterwards, and the server's basket as the user last saw and confirmed it.
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "mainwindow/modalbekleme.h"
#include "ordering/ONAYSIPU.h"
#include "ordering/secenekgrubu.h"
#include "ordering/stokayarintiU.h"
#include "platform/controls/tamsayispin.h"
#include "platform/core/paket.h"
#include "platform/grid/izgara.h"
#include "tests/stoksepet/stoksepet_ortak.h"

using namespace stoksepet;

namespace {

const QString kBaglantiYok = QString::fromUtf8(BaglantiKurulamiyorMetni);

// The basket as the server keeps it, read on a connection of its own; satir gets its line count
// (-1 when it could not be read).
TSeciliResim SunucudakiSepet(TSunucuSureci& sunucu, int carino, int* satir = nullptr) {
  TSQLConnection b;
  sunucu.Ayarla(b);
  TClientDataSet ds;
  if (BaglantiAc(b, 0)) {
    try {
      TServerMethods1Client p(&b);
      PaketiYukle(p.SepetVer2(carino), ds);
    } catch (...) {
    }
    b.Close();
  }
  if (satir) *satir = ds.Active() ? ds.RecordCount() : -1;
  return SeciliResim(ds);
}

// Another session of the same customer changes one mark behind the user's back.
void BaskaOturumIsaretler(TSunucuSureci& sunucu, int sirano, int secim) {
  TSQLConnection b;
  sunucu.Ayarla(b);
  QVERIFY(BaglantiAc(b, 0));
  TServerMethods1Client p(&b);
  p.SepetSecimGuncelle(sirano, secim);
  b.Close();
}

// Adds the first n stocks of a search to the basket, quantity 2 each (all marked).
bool SatirlarEkle(Ortam& o, int n) {
  if (!o.Ara(QStringLiteral("FREN")) || o.form->stok->RecordCount() < n + 1) return false;
  for (int r = 0; r < n; ++r) {
    o.Stok().cxGrid1->SetOdakSatiri(r);
    ModalCevapla<Tstokayarinti>([](Tstokayarinti* d) {
      d->adet->setValue(2);
      d->done(1);
    });
    o.Stok().cxGrid1DBTableView1DblClick();
  }
  return o.form->sepet->RecordCount() == n && SeciliResim(*o.form->sepet).satirlar.size() == n;
}

// Confirms the order dialog: delivery "Ambar Teslim", instalments.
void OnayiVer(QString* gosterilen = nullptr) {
  ModalCevapla<TONAYSIP>([gosterilen](TONAYSIP* d) {
    if (gosterilen) *gosterilen = d->toplam;
    d->boxkargo->Dugme(2)->click();
    d->Button1Click(0);
  });
}

// Toggles the mark of a basket line with a double click on its "Seç" cell.
void IsaretDegistir(TSepetSayfasi& s, int satir) {
  s.cxGrid2->SetOdakSatiri(satir);
  s.cxGrid2->SetOdakKolonu(s.cxGrid2->KolonBul(QStringLiteral("SEC")));
  s.cxGridDBTableView1DblClick();
}

QList<int> Siralar(const TSeciliResim& r) {
  QList<int> l;
  for (const auto& s : r.satirlar) l.append(int(s.at(0)));
  return l;
}

}  // namespace

class TstSepetHatalar : public QObject {
  Q_OBJECT

 private slots:
  // "Seçimleri Kaldır" meets one failed connection: every other line is still written, the user
  // hears of it once, the screen shows the server's marks, and the order then sent holds exactly
  // the lines the user saw marked and confirmed.
  void secimKaldirBaglantiHatasiVeSiparis() {
    Ortam o;
    QVERIFY(o.Kur());
    QVERIFY(SatirlarEkle(o, 3));
    TSepetSayfasi& s = o.Sepet();
    TClientDataSet* sp = o.form->sepet;
    const int carino = o.form->sbilgi->CARINO();

    QVERIFY(o.sunucu.HataKur(QStringLiteral("ping"), QStringLiteral("baglanti_reddet"), 0, {}, 11));
    o.mesaj.Temizle();
    s.Button5Click();
    QCOMPARE(o.mesaj.Kutular().size(), 1);
    QCOMPARE(o.mesaj.Son().metin, kBaglantiYok);
    QCOMPARE(SeciliResim(*sp), SunucudakiSepet(o.sunucu, carino));
    QCOMPARE(SeciliResim(*sp).satirlar.size(), 1);
    QCOMPARE(s.SepetTutar(), SunucudakiSepet(o.sunucu, carino).genelToplam);

    // The user marks one more line and sends what the screen shows.
    const int isaretsiz = sp->IntAt(0, sp->FieldByName(QStringLiteral("SEC"))->Index()) == 1 ? 1 : 0;
    IsaretDegistir(s, isaretsiz);
    const TSeciliResim gorulen = SeciliResim(*sp);
    QCOMPARE(gorulen.satirlar.size(), 2);
    QCOMPARE(gorulen, SunucudakiSepet(o.sunucu, carino));
    QString onaylanan;
    OnayiVer(&onaylanan);
    s.Button1Click();
    QCOMPARE(onaylanan, FormatFloat(QStringLiteral("#,###,##0.00"), gorulen.genelToplam));
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("Siparişiniz Gönderildi !"));
    // Only the line left unmarked stays in the basket.
    int kalan = 0;
    SunucudakiSepet(o.sunucu, carino, &kalan);
    QCOMPARE(kalan, 1);
    QCOMPARE(sp->RecordCount(), 1);
    QVERIFY(!Siralar(gorulen).contains(int(sp->IntAt(0, sp->FieldByName(QStringLiteral("SIRANO"))->Index()))));
  }

  // The basket changes on the server while the confirmation is open: nothing is sent, the user
  // is told, and the basket is shown as the server has it.
  void onaydanSonraDegisenSepetGonderilmez() {
    Ortam o;
    QVERIFY(o.Kur());
    QVERIFY(SatirlarEkle(o, 2));
    TSepetSayfasi& s = o.Sepet();
    TClientDataSet* sp = o.form->sepet;
    const int carino = o.form->sbilgi->CARINO();
    const int sirano = int(sp->IntAt(0, sp->FieldByName(QStringLiteral("SIRANO"))->Index()));
    ModalCevapla<TONAYSIP>([&](TONAYSIP* d) {
      BaskaOturumIsaretler(o.sunucu, sirano, 0);
      d->boxkargo->Dugme(2)->click();
      d->Button1Click(0);
    });
    o.sunucu.CagrilariTemizle();
    o.mesaj.Temizle();
    s.Button1Click();
    QVERIFY(Cagrilari(o.sunucu, QStringLiteral("SiparisKaydetDravik")).isEmpty());
    QCOMPARE(o.mesaj.Kutular().size(), 1);
    QCOMPARE(o.mesaj.Son().metin, QString::fromUtf8(SepetDegistiMetni));
    QCOMPARE(o.mesaj.Son().tur, int(mtUyari));
    QCOMPARE(SeciliResim(*sp), SunucudakiSepet(o.sunucu, carino));
    QCOMPARE(SeciliResim(*sp).satirlar.size(), 1);
    QCOMPARE(s.geneltoplaml->text(), FormatFloat(QStringLiteral("#,###,##0.00"), SeciliResim(*sp).genelToplam));
    QCOMPARE(sp->RecordCount(), 2);
  }

  void hataTablosu_data() {
    QTest::addColumn<QString>("islem");
    QTest::addColumn<QString>("hata");
    QTest::addColumn<QString>("mesaj");  // how the last box the user got begins; empty: none
    // kopar: the server does the work and drops the connection; gecikme: 2 s late; ret: the
    // method's connections closed unanswered; oldur: the server killed during the call.
    const QString baglanti = kBaglantiYok, kapandi = QStringLiteral("Sunucu bağlantısı beklenmedik şekilde kapandı (");
    // A killed server: the connection closed, or gone when the lost write is asked again.
    const QString gitti = QStringLiteral("Sunucu");
    const QString silindi = QStringLiteral("Satır silindi !"), silinemedi = QStringLiteral("Satır silinemedi: ") + kapandi;
    const QString gonderildi = QStringLiteral("Siparişiniz Gönderildi !"), gonderilemedi = QStringLiteral("Sipariş Göndermede Hata");
    struct TSatir {
      const char* islem;
      QString kopar, gecikme, ret, oldur;
    };
    const TSatir satirlar[] = {
        {"arama", {}, {}, baglanti, baglanti},
        {"sepet", {}, {}, baglanti, baglanti},
        {"ekle", {}, {}, kapandi, gitti},
        {"degistir", {}, {}, kapandi, gitti},
        {"isaret", {}, {}, {}, {}},  // marks do not report; the server's marks are shown
        {"sil", silindi, silindi, silinemedi, QStringLiteral("Satır silinemedi: ") + gitti},
        {"siparis", gonderildi, gonderildi, gonderilemedi, gonderilemedi},
        {"onay", {}, {}, kapandi, gitti},
        {"resim", {}, {}, QStringLiteral("TDBXError: ") + kapandi, QStringLiteral("TDBXError: ") + gitti},
    };
    for (const TSatir& r : satirlar) {
      const std::pair<const char*, QString> hatalar[] = {
          {"kopar", r.kopar}, {"gecikme", r.gecikme}, {"ret", r.ret}, {"oldur", r.oldur}};
      for (const auto& [h, m] : hatalar)
        QTest::addRow("%s %s", r.islem, h) << QString::fromLatin1(r.islem) << QString::fromLatin1(h) << m;
    }
  }
  // One operation of the pages under one fault of the server or the network.
  void hataTablosu() {
    QFETCH(QString, islem);
    QFETCH(QString, hata);
    QFETCH(QString, mesaj);
    static const QHash<QString, QString> yontemler = {
        {"arama", "StokAraGetirDravik"}, {"sepet", "SepetVer2"},          {"ekle", "SepetEkle2"},
        {"degistir", "SepetGuncelle2"},  {"isaret", "SepetSecimGuncelle"}, {"sil", "SepetSatirSil"},
        {"siparis", "SiparisKaydetDravik"}, {"onay", "KargoVer"},         {"resim", "ResimVer5"}};
    Ortam o;
    QVERIFY(o.Kur());
    QVERIFY(SatirlarEkle(o, 2));
    TSepetSayfasi& s = o.Sepet();
    TClientDataSet* sp = o.form->sepet;
    const int carino = o.form->sbilgi->CARINO();
    const int stokno = int(o.form->stok->IntAt(0, o.form->stok->FieldByName(QStringLiteral("STOK_STOKNO"))->Index()));

    const QString yontem = yontemler.value(islem);
    if (hata == QLatin1String("kopar")) QVERIFY(o.sunucu.HataKur(yontem, QStringLiteral("isleyip_kopar")));
    if (hata == QLatin1String("gecikme")) QVERIFY(o.sunucu.HataKur(yontem, QStringLiteral("gecikme"), 2000));
    if (hata == QLatin1String("ret")) QVERIFY(o.sunucu.HataKur(yontem, QStringLiteral("baglanti_reddet"), 0, {}, 0));
    if (hata == QLatin1String("oldur")) {
      QVERIFY(o.sunucu.HataKur(yontem, QStringLiteral("gecikme"), 5000));
      o.sunucu.CagrilariTemizle();
    }
    // The kill comes once the call is in the server's hands.
    QTimer izci;
    connect(&izci, &QTimer::timeout, this, [&] {
      if (Cagrilari(o.sunucu, yontem).isEmpty()) return;
      izci.stop();
      o.sunucu.Oldur();
    });
    if (hata == QLatin1String("oldur")) izci.start(20);
    int tik = 0;
    QTimer saat;
    connect(&saat, &QTimer::timeout, this, [&] { ++tik; });
    saat.start(20);
    o.mesaj.Temizle();

    if (islem == QLatin1String("arama")) {
      QVERIFY(o.Ara(QStringLiteral("FREN")));
    } else if (islem == QLatin1String("sepet")) {
      s.SepetYukle();
    } else if (islem == QLatin1String("ekle")) {
      o.Stok().cxGrid1->SetOdakSatiri(2);
      ModalCevapla<Tstokayarinti>([](Tstokayarinti* d) {
        d->adet->setValue(3);
        d->done(1);
      });
      o.Stok().cxGrid1DBTableView1DblClick();
    } else if (islem == QLatin1String("degistir")) {
      s.cxGrid2->SetOdakSatiri(0);
      s.cxGrid2->SetOdakKolonu(s.cxGrid2->KolonBul(QStringLiteral("BARKOD")));
      ModalCevapla<Tstokayarinti>([](Tstokayarinti* d) {
        d->adet->setValue(5);
        d->done(1);
      });
      s.cxGridDBTableView1DblClick();
    } else if (islem == QLatin1String("isaret")) {
      IsaretDegistir(s, 0);
    } else if (islem == QLatin1String("sil")) {
      o.mesaj.Cevapla(mrYes);
      s.cxGrid2->SetOdakSatiri(0);
      s.SatrSil1Click();
    } else if (islem == QLatin1String("siparis")) {
      OnayiVer();
      s.Button1Click();
    } else if (islem == QLatin1String("onay")) {
      ModalCevapla<TONAYSIP>([](TONAYSIP* d) { d->reject(); });
      s.Button1Click();
    } else if (islem == QLatin1String("resim")) {
      s.Yazici->StokResmiAl(stokno, nullptr);
    }
    saat.stop();

    // The user's message.
    const QString son = o.mesaj.Kutular().isEmpty() ? QString() : o.mesaj.Son().metin;
    if (mesaj.isEmpty()) QCOMPARE(son, QString());
    else QVERIFY2(son.startsWith(mesaj), qPrintable(son));
    // The window kept running while it waited and takes input afterwards.
    if (hata == QLatin1String("gecikme")) QVERIFY2(tik >= 25, qPrintable(QString::number(tik)));
    QVERIFY(!ModalBekliyor());
    QVERIFY(o.form->isEnabled());
    o.form->araedit->clear();
    QTest::keyClicks(o.form->araedit, QStringLiteral("YAG"));
    QCOMPARE(o.form->araedit->text(), QStringLiteral("YAG"));
    // The server's basket is the one on screen (after a kill: on the same database restarted).
    std::unique_ptr<TSunucuSureci> yeniden;
    TSunucuSureci* sunucu = &o.sunucu;
    if (hata == QLatin1String("oldur")) {
      yeniden = std::make_unique<TSunucuSureci>(QStringList{QStringLiteral("--db"), o.sunucu.VeritabaniYolu()});
      QVERIFY2(yeniden->Baslat(), qPrintable(yeniden->Hata()));
      sunucu = yeniden.get();
    } else {
      QVERIFY(o.sunucu.HatalariTemizle());
    }
    int satir = 0;
    const TSeciliResim sunucuda = SunucudakiSepet(*sunucu, carino, &satir);
    QCOMPARE(satir, sp->Active() ? sp->RecordCount() : 0);
    QCOMPARE(SeciliResim(*sp), sunucuda);
    QCOMPARE(s.SepetTutar(), sunucuda.genelToplam);
  }
};

QTEST_MAIN(TstSepetHatalar)
#include "tst_sepet_hatalar.moc"
