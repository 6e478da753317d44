// The pages on their own: built with a context and a reference server, without the main window.
// The one error formatter, the server-call helper, the hand-over of a loaded set, and a window
// closed while its load runs.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QtTest>
#include <stdexcept>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "mainwindow/sayfa_sepet.h"
#include "mainwindow/sayfa_stok.h"
#include "mainwindow/modalbekleme.h"
#include "mainwindow/sayfabaglami.h"
#include "mainwindow/sepetyazici.h"
#include "mainwindow/sekmeciz.h"
#include "ordering/stokayarintiU.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/controls/tamsayispin.h"
#include "platform/core/iscioncelik.h"
#include "platform/core/paket.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/mesajsahte.h"
#include "session/proxim.h"
#include "session/sunucucagri.h"
#include "session/utils.h"
#include "tests/ortak/sunucusureci.h"
#include "tests/stoksepet/stoksepet_ortak.h"

namespace {

// A window of its own holding one page, with what a page is given.
struct TSayfaPenceresi {
  QWidget pencere;
  QWidget* sayfa;
  QLineEdit* arama;
  TMesgulGosterge* mesgul;
  TSayfaBaglami baglam;

  TSayfaPenceresi(TSQLConnection& bag, TSonucBilgisi& oturum) {
    auto* l = new QVBoxLayout(&pencere);
    arama = new QLineEdit(&pencere);
    mesgul = new TMesgulGosterge(&pencere, 16);
    sayfa = new QWidget(&pencere);
    new QVBoxLayout(sayfa);
    l->addWidget(arama);
    l->addWidget(mesgul);
    l->addWidget(sayfa, 1);
    baglam.baglanti = &bag;
    baglam.oturum = &oturum;
    baglam.pencere = &pencere;
    baglam.sayfa = sayfa;
    baglam.mesgul = mesgul;
    baglam.arama = arama;
  }
};

// A loopback port nobody listens on.
int KapaliPort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

}  // namespace

class TstSayfaBaglam : public QObject {
  Q_OBJECT

  TSunucuSureci sunucu;
  TSQLConnection bag;
  TSonucBilgisi oturum;

 private slots:
  void initTestCase() {
    BicimAyarlariKur(TFormatSettings::Turkce());
    BaglantiAcBeklemeKur([](int) {});
    QVERIFY2(sunucu.Baslat(), qPrintable(sunucu.Hata()));
    sunucu.Ayarla(bag);
    QVERIFY(stoksepet::OturumAl(sunucu, oturum));
  }
  void cleanupTestCase() { BaglantiAcBeklemeKur(nullptr); }
  void init() { sunucu.HatalariTemizle(); }

  void hataMetni_data() {
    QTest::addColumn<int>("gosterim");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("tur");
    QTest::newRow("silent") << int(THataGosterimi::Sessiz) << QString() << int(mtHata);
    QTest::newRow("connection") << int(THataGosterimi::Baglanti)
                                << QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!") << int(mtHata);
    QTest::newRow("server's text") << int(THataGosterimi::Metin) << QStringLiteral("Sepet okunamadı") << int(mtHata);
    QTest::newRow("type and text") << int(THataGosterimi::TurVeMetin) << QStringLiteral("TDBXError: Sepet okunamadı")
                                   << 4;
    QTest::newRow("Hata: type and text") << int(THataGosterimi::HataTurVeMetin)
                                         << QStringLiteral("Hata: TDBXError: Sepet okunamadı") << int(mtHata);
  }
  // One formatter gives every way the program shows an error of a call.
  void hataMetni() {
    QFETCH(int, gosterim);
    QFETCH(QString, metin);
    QFETCH(int, tur);
    const EDSHatasi e(QStringLiteral("Sepet okunamadı"));
    QCOMPARE(HataMetni(e, THataGosterimi(gosterim)), metin);
    QCOMPARE(HataMesajTuru(THataGosterimi(gosterim)), tur);
    QCOMPARE(HataTurAdi(EVeriSetiHatasi("x")), QStringLiteral("EDatabaseError"));
  }

  void sunucuCagir_data() {
    QTest::addColumn<QString>("hata");  // fault of the server
    QTest::addColumn<int>("durum");
    QTest::addColumn<QString>("kutu");  // the one box shown, empty for none
    QTest::newRow("answer") << QString() << int(TCagriSonucu::Tamam) << QString();
    QTest::newRow("server error: its text") << QStringLiteral("hata") << int(TCagriSonucu::Hata)
                                            << QStringLiteral("Sepet okunamadı");
    QTest::newRow("unreachable: connection message") << QStringLiteral("ping") << int(TCagriSonucu::BaglantiYok)
                                                     << QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");
  }
  // The window's call: the connection is closed afterwards in every case, one box at most.
  void sunucuCagir() {
    QFETCH(QString, hata);
    QFETCH(int, durum);
    QFETCH(QString, kutu);
    if (hata == QLatin1String("hata"))
      QVERIFY(sunucu.HataKur(QStringLiteral("SepetVer2"), QStringLiteral("hata"), 0, QStringLiteral("Sepet okunamadı")));
    SahteMesajGosterici mesaj;
    TSQLConnection kapali;
    if (hata == QLatin1String("ping")) {
      kapali.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
      kapali.Params[QStringLiteral("Port")] = QString::number(KapaliPort());
    }
    TSayfaBaglami b;
    b.baglanti = hata == QLatin1String("ping") ? &kapali : &bag;
    TClientDataSet ds;
    const TCagriSonucu c = SunucuCagir(b, [&](TServerMethods1Client& p) { PaketiYukle(p.SepetVer2(oturum.CARINO()), ds); });
    QCOMPARE(int(c.durum), durum);
    QVERIFY(!bag.Connected());
    QCOMPARE(mesaj.Kutular().size(), kutu.isEmpty() ? 0 : 1);
    if (!kutu.isEmpty()) QCOMPARE(mesaj.Son().metin, kutu);
  }

  // A slow call does not hold the window: timers run and the busy indicator turns while the
  // window waits, a click meanwhile is dropped, and the answer is there afterwards.
  void sunucuCagirPencereyiTutmaz() {
    SahteMesajGosterici mesaj;
    TSayfaPenceresi p(bag, oturum);
    auto* dugme = new QPushButton(QStringLiteral("Gönder"), p.sayfa);
    p.sayfa->layout()->addWidget(dugme);
    p.pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.pencere));
    p.mesgul->Durdur();
    int basildi = 0, tik = 0;
    bool donuyordu = false, bekliyordu = false;
    connect(dugme, &QPushButton::clicked, this, [&] { ++basildi; });
    QTimer saat;
    connect(&saat, &QTimer::timeout, this, [&] { ++tik; });
    saat.start(20);
    QTimer::singleShot(300, this, [&] {
      bekliyordu = ModalBekliyor();
      donuyordu = p.mesgul->Donuyor();
      QTest::mouseClick(dugme, Qt::LeftButton);
      QTest::keyClick(p.arama, Qt::Key_A);
    });
    QVERIFY(sunucu.HataKur(QStringLiteral("SepetVer2"), QStringLiteral("gecikme"), 1500));
    TClientDataSet ds;
    const TCagriSonucu c = SunucuCagir(p.baglam, [&](TServerMethods1Client& pr) { PaketiYukle(pr.SepetVer2(oturum.CARINO()), ds); });
    QVERIFY(c);
    QVERIFY(ds.Active());
    QVERIFY(tik >= 20);
    QVERIFY(bekliyordu);
    QVERIFY(donuyordu);
    QCOMPARE(basildi, 0);
    QVERIFY(p.arama->text().isEmpty());
    QVERIFY(!ModalBekliyor());
    QVERIFY(!p.mesgul->Donuyor());
    QVERIFY(mesaj.Kutular().isEmpty());
    // Afterwards the window takes input again.
    QTest::mouseClick(dugme, Qt::LeftButton);
    QCOMPARE(basildi, 1);
  }

  // The call runs on a worker below the main thread, so the waiting window gets a core first.
  void sunucuCagrisiAnaIpligeYolVerir() {
    TSayfaPenceresi p(bag, oturum);
    int fark = -100;
    const TCagriSonucu c = SunucuCagir(p.baglam, [&](TServerMethods1Client& pr) {
      fark = AnaIpligeGoreNice();
      pr.SepetVer2(oturum.CARINO());
    });
    QVERIFY(c);
#ifdef __linux__
    const int ana = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    QCOMPARE(fark, std::min(19, ana + kIsciNiceFarki) - ana);
#endif
    QCOMPARE(AnaIpligeGoreNice(), 0);
  }

  // The stock and basket pages work with a context alone: a search fills the list, a double
  // click writes the line through the basket writer, and the basket page shows it.
  void sayfalarPenceresiz() {
    SahteMesajGosterici mesaj;
    TSayfaPenceresi sepetP(bag, oturum), stokP(bag, oturum);
    TSepetSayfasi sepet(sepetP.baglam);
    TStokSayfasi stok(stokP.baglam, *sepet.Yazici);
    stokP.pencere.resize(1300, 700);
    stokP.pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stokP.pencere));

    sepet.SepetYukle();
    const int once = sepet.sepet->RecordCount();
    stokP.arama->setText(QStringLiteral("FREN"));
    QSignalSpy bitti(&stok, &TStokSayfasi::AramaBitti);
    stok.SpeedButton2Click();
    QVERIFY(bitti.wait(20000));
    QCOMPARE(bitti.first().at(0).toBool(), true);
    QVERIFY(stok.stok->RecordCount() > 0);
    QCOMPARE(stok.cxGrid1->VeriSeti(), stok.stok);
    QVERIFY(stokP.arama->isEnabled());

    // A stock not in the basket yet: the dialog opens as a new line and confirming writes it.
    const int stoknoKolonu = stok.stok->FieldByName(QStringLiteral("STOK_STOKNO"))->Index();
    int satir = -1;
    for (int r = 0; r < stok.stok->RecordCount() && satir < 0; ++r) {
      const int no = int(stok.stok->IntAt(r, stoknoKolonu));
      if (!sepet.sepet->Locate(QStringLiteral("STOKNO"), no)) satir = r;
    }
    QVERIFY(satir >= 0);
    stok.cxGrid1->SetOdakSatiri(satir);
    stoksepet::ModalCevapla<Tstokayarinti>([](Tstokayarinti* d) {
      d->adet->setValue(3);
      d->done(mrOk);
    });
    stok.cxGrid1DBTableView1DblClick();
    QCOMPARE(sepet.sepet->RecordCount(), once + 1);
    QCOMPARE(sepet.SepetTutar(), SepetToplamlariniHesapla(*sepet.sepet).G);
    QVERIFY(mesaj.Kutular().isEmpty());
  }

  // A window closed while its load runs: the load finishes on its own, nothing of the closed
  // window is touched, nothing is handed over and no message is shown.
  void yuklemeSurerkenKapanir() {
    SahteMesajGosterici mesaj;
    QVERIFY(sunucu.HataKur(QStringLiteral("StokAraGetirDravik"), QStringLiteral("gecikme"), 30, {}, 0));
    int teslim = 0;
    for (int i = 0; i < 25; ++i) {
      auto* p = new TSayfaPenceresi(bag, oturum);
      auto* sepet = new TSepetSayfasi(p->baglam, &p->pencere);
      auto* stok = new TStokSayfasi(p->baglam, *sepet->Yazici, &p->pencere);
      connect(stok, &TStokSayfasi::AramaBitti, this, [&teslim] { ++teslim; });
      p->arama->setText(QStringLiteral("FREN"));
      stok->SpeedButton2Click();
      QVERIFY(stok->AramaSuruyor());
      QPointer<TStokSayfasi> izle(stok);
      delete p;  // closes the window, the page and its list with it
      QVERIFY(!izle);
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(teslim, 0);
    QVERIFY(mesaj.Kutular().isEmpty());
    sunucu.HatalariTemizle();
  }

  // The loaded set is handed over in one step: the receiving set takes fields and rows, the
  // giver is left closed, and a field handle of the receiver reads the new rows.
  void veriAl() {
    TClientDataSet kaynak, hedef;
    kaynak.AddField(QStringLiteral("A"), TFieldType::ftInteger);
    kaynak.Open();
    kaynak.SetIntAt(kaynak.AppendRow(), 0, 7);
    QSignalSpy degisti(&hedef, &TClientDataSet::DataChanged);
    hedef.VeriAl(kaynak);
    QVERIFY(!kaynak.Active());
    QCOMPARE(kaynak.FieldCount(), 0);
    QCOMPARE(hedef.RecordCount(), 1);
    QCOMPARE(hedef.FieldByName(QStringLiteral("A"))->AsInteger(), 7);
    QCOMPARE(degisti.count(), 1);
  }
};

QTEST_MAIN(TstSayfaBaglam)
#include "tst_sayfa_baglam.moc"
