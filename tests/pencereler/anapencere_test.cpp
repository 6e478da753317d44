// Main window against the reference server: start-up through the login, header, counters,
// scrolling text, banners, role rules, notifications, the exit question and the background
// page load.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "desk/gifresim.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/sayfayukle.h"
#include "mainwindow/sekmeciz.h"
#include "mainwindow/yukleme.h"
#include "platform/controls/kayanyazi.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/controls/resimkayan.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/rpc/dsbaglanti.h"
#include "desk/acilisreklamu.h"
#include "session/baglantiu.h"
#include "session/girisformu.h"
#include "session/mesajsahte.h"
#include "session/programayarlari.h"
#include "session/proxim.h"
#include "session/utils.h"
#include "tests/ortak/sunucusureci.h"
#include "tests/pencereler/masacevap.h"
#include "tests/pencereler/pencereortami.h"

class AnaPencereTesti : public QObject, TPencereOrtami {
  Q_OBJECT

  void AyarYaz(const QString& isim) {
    // Writes a settings file under the temporary settings root with the user name, a password and
    // the remember flag, so start-up finds a remembered user named isim.
    QDir().mkpath(ayarKoku.path() + "/dravik");
    QFile f(ayarKoku.path() + "/dravik/ayar.ini");
    // QVERIFY inside this void helper returns only from the helper, so Baslat carries on even if
    // the file could not be written.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[kullanici]\r\nisim=%1\r\nsifre=1234\r\nhatırla=1\r\n").arg(isim).toUtf8());
  }

  // Starts the window as the program does, logged in as the account of the identity.
  std::unique_ptr<TForm1> Baslat(const QString& kimlik, const QString& isim) {
    AyarYaz(isim);
    // The desk answer is primed only for names starting with SATICI and for FIYATYETKILI; other
    // accounts start without it.
    if (isim.startsWith(QStringLiteral("SATICI")) || isim == QStringLiteral("FIYATYETKILI")) MasayiCevapla(true);
    ProgramAyarlari().Kimlik = kimlik;
    ProgramAyarlari().OtomatikGiris = true;
    auto f = std::make_unique<TForm1>();
    // FormCreate returns false when start-up is abandoned, for example after a cancelled login.
    // The null result then makes the caller's QVERIFY fail.
    if (!f->FormCreate()) return nullptr;
    // The spy is attached before show(), so a YuklemeBitti emitted during showing is not missed.
    QSignalSpy bitti(f.get(), &TForm1::YuklemeBitti);
    f->resize(1350, 900);  // tall enough for the strips' full heights
    f->show();
    // Allows up to 30 s for the load. On timeout it returns null, and the window is destroyed
    // along with f.
    if (!bitti.wait(30000)) return nullptr;
    return f;
  }

  // What the server gives for the counters, as caption texts.
  QList<QString> BeklenenSayaclar(const TSonucBilgisi& b) {
    // A separate connection to the same server, so the expected counters come from the server
    // itself rather than from the window.
    TSQLConnection bag;
    srv->Ayarla(bag);
    bag.Open();
    TServerMethods1Client p(&bag);
    // A heap copy of b is passed to BalonGetir, so the window's own session info is not handed to
    // the call.
    auto* kopya = new TSonucBilgisi;
    kopya->Kopyala(&b);
    TClientDataSet ds;
    ReaderToDataSet(p.BalonGetir(kopya), ds);
    QList<QString> s;
    ds.First();
    // Takes at most five counters from the first record's first fields, formatted with the same
    // SayacMetni the window uses.
    for (int i = 0; i < 5 && i < ds.FieldCount(); ++i) s << SayacMetni(ds.Fields(i));
    return s;
  }

 private slots:
  // If the environment cannot be set up, the server's error text is printed.
  void initTestCase() { QVERIFY2(OrtamKur(), qPrintable(srv->Hata())); }
  void cleanupTestCase() { OrtamBirak(); }
  void init() { OrtamSifirla(); }

  void baslangicVeUstBilgi() {
    SahteMesajGosterici sahte;
    auto f = Baslat("DEMO-MUSTERI", "MUSTERI");
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Dravik B2B Programı"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Dravik B2B"));
    QCOMPARE(f->kullanicilbl->text(), QStringLiteral("MUSTERI"));
    QVERIFY(!f->cariadilbl->text().isEmpty());
    // The customer label must show exactly the customer name held in the session info.
    QCOMPARE(f->cariadilbl->text(), f->sbilgi->CariAdi());
    QCOMPARE(f->saticilbl->text(),
             QStringLiteral("AHMET YILMAZ Telefonu: 0212 555 10 01 email: ahmet.yilmaz@dravik.com.tr"));

    // Counters: "<n>=<name>", the double of the balances without decimals when whole.
    const QList<QString> s = BeklenenSayaclar(*f->sbilgi);
    QCOMPARE(s.size(), 5);
    // Tabs 1 and 4 to 7 carry the counters, in the order the server returns them.
    QCOMPARE(f->sPageControl1->Baslik(1), s[0] + "=Sepet");
    QCOMPARE(f->sPageControl1->Baslik(4), s[1] + "=Yeni Stoklar");
    QCOMPARE(f->sPageControl1->Baslik(5), s[2] + "=Kampanyalı");
    QCOMPARE(f->sPageControl1->Baslik(6), s[3] + "=Duyurular");
    QCOMPARE(f->sPageControl1->Baslik(7), s[4] + "=Bakiyeler");
    // Whole values show without a decimal part and never with a dot, e.g. 7.0 reads "7", not "7,0"
    // or "7.0".
    for (const QString& v : s) QVERIFY2(!v.contains('.') && !v.endsWith(",0"), qPrintable(v));

    // Scrolling text as the server sent it.
    TSQLConnection bag;
    srv->Ayarla(bag);
    bag.Open();
    TServerMethods1Client p(&bag);
    const QString kayan = p.KayanYaziGetir();
    // The marquee holds one item only when the server's text is not blank, and that item is the
    // raw, untrimmed text.
    QCOMPARE(f->kayanyazi->OgeSayisi(), kayan.trimmed().isEmpty() ? 0 : 1);
    if (!kayan.trimmed().isEmpty()) QCOMPARE(f->kayanyazi->OgeMetni(0), kayan);
    QVERIFY(f->kayanyazi->Calisiyor());

    // Banners: the header picture, the top strip as high as its picture, the bottom strip 40 above it.
    QVERIFY(!f->GifResim1->Bos());
    QVERIFY(f->RxGIFAnimator2->height() > 0);
    // The top strip is exactly as tall as its picture's own size.
    QCOMPARE(f->RxGIFAnimator2->height(), f->RxGIFAnimator2->ResimBoyutu().height());
    QVERIFY(f->RealTimeMarquee1->isVisible());
    // The bottom strip is 40 pixels taller than its picture.
    QCOMPARE(f->Panel5->height(), f->RealTimeMarquee1->Resim().height() + 40);
    // A normal start-up shows no message box.
    QVERIFY(sahte.Kutular().isEmpty());
    // The opening advertisements follow the sequence: the server has some.
    QCOMPARE(f->_acilisadet, 5);
    QVERIFY(f->AcikReklam());
  }

  // Short screens: the header, the banners and the basket's bars give up height, and take it
  // back on a tall window; the window fits a 1024-pixel screen; the first focus is the search box.
  void kisaEkran() {
    auto f = Baslat("DEMO-MUSTERI", "MUSTERI");
    QVERIFY(f);
    QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->araedit));
    // QVERIFY2 prints the actual minimum width when it exceeds 1024.
    QVERIFY2(f->minimumSizeHint().width() <= 1024, qPrintable(QString::number(f->minimumSizeHint().width())));
    QWidget* panelsec = f->findChild<QWidget*>(QStringLiteral("panelsec"));
    QWidget* Panel4 = f->findChild<QWidget*>(QStringLiteral("Panel4"));
    QVERIFY(panelsec && Panel4);
    const int ust = f->RxGIFAnimator2->ResimBoyutu().height();
    const int alt = f->Image3->pixmap().height();
    // If the banners were 36 pixels or shorter, the short-screen checks below could pass without
    // any shrinking.
    QVERIFY(ust > 36 && alt > 36);  // the demo banners are taller than a short screen's strips

    // A height of 768 counts as a short screen. The header should shrink to 76, the top strip
    // clamp to 36, the bottom strip to 36 + 40, and panelsec move into Panel4's layout.
    f->resize(1366, 768);
    // QTRY_ is used because the re-layout after resize is delivered through events.
    QTRY_COMPARE(f->Panel1->height(), 76);
    QCOMPARE(f->RxGIFAnimator2->height(), 36);
    QCOMPARE(f->Panel5->height(), 36 + 40);
    QVERIFY(Panel4->layout()->indexOf(panelsec) >= 0);

    // Back at 900 pixels, the header returns to 123 and the strips to their pictures' sizes.
    // panelsec leaves Panel4's layout and stands 41 high.
    f->resize(1350, 900);
    QTRY_COMPARE(f->Panel1->height(), 123);
    QCOMPARE(f->RxGIFAnimator2->height(), ust);
    QCOMPARE(f->Panel5->height(), alt + 40);
    QCOMPARE(Panel4->layout()->indexOf(panelsec), -1);
    QCOMPARE(panelsec->height(), 41);
  }

  void cerceve() {
    auto f = Baslat("DEMO-MUSTERI", "MUSTERI");
    QVERIFY(f);
    const QStringList tasarim{"Stok Listesi", "Sepet", "Önceki Siparişler", "Cari Ekstre", "Yeni Stoklar",
                              "Kampanyalı Stoklar", "Duyurular", "Bakiyeler", "Sanal Pos", "Dosyalar"};
    // Tabs 1 and 4 to 7 carry counter prefixes, so only the plain-titled tabs 0, 2 and 3 are
    // compared with tasarim as they are.
    QCOMPARE(f->sPageControl1->Sayi(), 10);
    const QList<QWidget*> sayfalar{f->sstoklistesi, f->ssepet, f->sonceki, f->sccariekstre, f->syeniler,
                                   f->skampanyali, f->sTabSheetduyuru, f->sTabbakiyeler, f->ss, f->tabdosya};
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(f->sPageControl1->Sayfa(i), sayfalar[i]);
      // SekmeBasligiCoz splits off any counter prefix, and every tab must keep a non-empty title
      // after that.
      QCOMPARE(SekmeBasligiCoz(f->sPageControl1->Baslik(i)).baslik.isEmpty(), false);
    }
    QCOMPARE(f->sPageControl1->Baslik(0), tasarim[0]);
    QCOMPARE(f->sPageControl1->Baslik(2), tasarim[2]);
    QCOMPARE(f->sPageControl1->Baslik(3), tasarim[3]);
    QCOMPARE(f->sPageControl1->AktifSayfa(), f->sstoklistesi);

    QStringList menu;
    for (QAction* a : f->Genelmenu->actions()) menu << (a->isSeparator() ? "-" : a->text());
    // The web item's text is the host of the server's web address, so it follows whatever address
    // srv was given.
    QCOMPARE(menu, (QStringList{"Mail Gönder", "-", "Şifre Değiştirme İsteği", "-", QUrl(srv->WebAdres()).host(), "-",
                                "Çıkış", "-", "Raporlar"}));
    QCOMPARE(f->Panel1->height(), 123);
    QCOMPARE(f->Panel2->height(), 35);
    QCOMPARE(f->Panel3->height(), 27);
    QCOMPARE(f->araedit->width(), 340);
    QCOMPARE(f->musteritus->text(), QStringLiteral("Başka Cari Seç"));
    // All of the busy animations are hidden once loading has finished.
    for (auto* g : {f->gifstokara, f->gifyeniler, f->gifkampanyali, f->gifduyuru, f->gifoncekiler, f->gifdosyalar,
                    f->gifekstre})
      QVERIFY(!g->isVisible());
    QStringList aciklama;
    // Only Panel3 labels with text are collected. The legend texts keep their own padding spaces.
    for (QLabel* l : f->Panel3->findChildren<QLabel*>())
      if (!l->text().isEmpty()) aciklama << l->text();
    QCOMPARE(aciklama, (QStringList{"Durum Açıklaması:    ", " Stok mevcut  ", " Telefon Açınız  ", " Yolda  ",
                                    " Tedarik Sürecinde ", " Özel Sipariş  ", " Yok  "}));
  }

  void rolKurallari_data() {
    QTest::addColumn<QString>("kimlik");
    QTest::addColumn<QString>("isim");
    QTest::addColumn<bool>("musteritus");
    QTest::addColumn<bool>("raporlar");
    QTest::addColumn<bool>("kampanya");
    // Each row gives the account name and the expected visibility of the customer switch, the
    // reports menu and the campaign tab.
    QTest::newRow("0 müşteri") << "DEMO-MUSTERI" << "MUSTERI" << false << false << true;
    QTest::newRow("1 satıcı") << "DEMO-SATICI" << "SATICI" << true << true << true;
    QTest::newRow("3 kısıtlı") << "DEMO-KISITLI" << "KISITLI" << false << false << true;
    QTest::newRow("4 kampanyasız") << "DEMO-KAMPANYASIZ" << "KAMPANYASIZ" << false << false << false;
  }
  void rolKurallari() {
    QFETCH(QString, kimlik);
    QFETCH(QString, isim);
    QFETCH(bool, musteritus);
    QFETCH(bool, raporlar);
    QFETCH(bool, kampanya);
    auto f = Baslat(kimlik, isim);
    QVERIFY(f);
    QCOMPARE(f->musteritus->isVisible(), musteritus);
    QCOMPARE(f->R1->isVisible(), raporlar);
    QCOMPARE(f->sPageControl1->SekmeGorunur(f->skampanyali), kampanya);
    // The campaign columns rule follows the same flag as the campaign tab.
    QCOMPARE(f->Roller.kampanyaSutunlari, kampanya);
  }

  // "Başka Cari Seç": the header, the basket and the stock page follow the new customer.
  void baskaCariSec() {
    SahteMesajGosterici sahte;
    auto f = Baslat("DEMO-SATICI", "SATICI");
    QVERIFY(f);
    const int ilk = f->sbilgi->CARINO();
    QVERIFY(ilk > 0);
    // The stock set is given a field and opened, so the test can see it emptied when the customer
    // changes.
    f->stok->AddField(QStringLiteral("ADI"), TFieldType::ftString, 20);
    f->stok->Open();
    // The basket page is made active first, so the switch back to the stock list is observable.
    f->sPageControl1->AktifAta(f->ssepet);
    QSignalSpy degisti(f.get(), &TForm1::CariDegisti);
    // Shared with the desk answer, so the test can read which customer number the desk picked.
    auto secilen = std::make_shared<int>(0);
    MasayiCevapla(true, 1, secilen, 1);  // a customer with lines in his basket
    QTest::mouseClick(f->musteritus, Qt::LeftButton);
    // One click must emit exactly one CariDegisti.
    QCOMPARE(degisti.size(), 1);
    QVERIFY(*secilen > 0 && *secilen != ilk);
    QCOMPARE(f->sbilgi->CARINO(), *secilen);
    QCOMPARE(f->cariadilbl->text(), f->sbilgi->CariAdi());
    QCOMPARE(f->sPageControl1->AktifSayfa(), f->sstoklistesi);
    // The stock tab's counter reads 0 after the switch, matching the emptied stock set.
    QCOMPARE(f->sPageControl1->Baslik(0), QStringLiteral("0=Stok Listesi"));
    QVERIFY(!f->stok->Active() || f->stok->RecordCount() == 0);
    // The basket is the new customer's, as the server keeps it.
    TSQLConnection bag;
    // Connects as the seller identity to ask the server directly for the chosen customer's basket.
    srv->Ayarla(bag, QStringLiteral("DEMO-SATICI"), QStringLiteral("SATICI"));
    bag.Open();
    TServerMethods1Client p(&bag);
    TClientDataSet beklenen;
    PaketiYukle(p.SepetVer2(*secilen), beklenen);
    QVERIFY(beklenen.RecordCount() > 0);
    QCOMPARE(f->sepet->RecordCount(), beklenen.RecordCount());
    // If the basket has no CARINO field, cari is -1 and the per-row check is skipped.
    const int cari = f->sepet->FindField("CARINO") ? f->sepet->FieldByName("CARINO")->Index() : -1;
    for (int r = 0; cari >= 0 && r < f->sepet->RecordCount(); ++r) QCOMPARE(int(f->sepet->IntAt(r, cari)), *secilen);
    QVERIFY(sahte.Kutular().isEmpty());

    // "Vazgeç" on the desk opened from the window ends the program.
    MasayiCevapla(false);
    QTest::mouseClick(f->musteritus, Qt::LeftButton);
    // bitis counts exit requests, and the cancelled desk must make exactly one.
    QCOMPARE(bitis, 1);
  }

  void eksikResimlerDegistirmez() {
    // Two banner calls are made to return short streams and one to fail with a message. The window
    // must then start with empty banners and no message box.
    QVERIFY(srv->HataKur("BannerResimVer2", "kisa_akis", 0, {}, 0));
    QVERIFY(srv->HataKur("BannerResimVer3", "kisa_akis", 0, {}, 0));
    QVERIFY(srv->HataKur("BannerResimVer", "hata", 0, "resim yok", 0));
    SahteMesajGosterici sahte;
    auto f = Baslat("DEMO-MUSTERI", "MUSTERI");
    QVERIFY(f);
    // With no picture, the top strip collapses to 0 and the bottom strip keeps only its 40-pixel
    // margin.
    QCOMPARE(f->RxGIFAnimator2->height(), 0);
    QCOMPARE(f->Panel5->height(), 40);
    QVERIFY(!f->RealTimeMarquee1->isVisible());
    QVERIFY(f->GifResim1->Bos());
    QVERIFY(sahte.Kutular().isEmpty());
    QVERIFY(f->sPageControl1->Baslik(1).endsWith("=Sepet"));
  }

  void bildirimYeniler() {
    auto f = Baslat("DEMO-MUSTERI", "MUSTERI");
    QVERIFY(f);
    // Waits until the window is registered as a notification listener, since otherwise Bildir
    // would reach no one.
    QTRY_VERIFY_WITH_TIMEOUT(srv->DinleyiciSayisi() >= 1, 15000);
    const QString sepet = f->sPageControl1->Baslik(1);
    // The captions and user label are overwritten so the test can see the notification rewrite
    // them from the server.
    f->sPageControl1->BaslikAta(f->ssepet, QStringLiteral("Sepet"));
    f->sPageControl1->BaslikAta(f->sTabbakiyeler, QStringLiteral("Bakiyeler"));
    f->kullanicilbl->setText(QStringLiteral("-"));
    QPointer<Tacilisreklam> reklam(f->AcikReklam());
    QVERIFY(reklam);
    reklam->reject();  // closed by the user; the notification brings the advertisements back
    QTRY_VERIFY(!f->AcikReklam());
    QSignalSpy geldi(f.get(), &TForm1::GeriBildirimGeldi);
    // Bildir returns the number of listeners it reached, and it must reach at least this window.
    QVERIFY(srv->Bildir(QJsonValue(QStringLiteral("yenile"))) >= 1);
    QVERIFY(geldi.wait(20000));
    QVERIFY(f->AcikReklam());
    QCOMPARE(f->kullanicilbl->text(), QStringLiteral("MUSTERI"));
    QCOMPARE(f->sPageControl1->Baslik(1), sepet);
    QVERIFY(f->sPageControl1->Baslik(7).endsWith("=Bakiyeler"));
  }

  void cikisSorusu_data() {
    QTest::addColumn<int>("cevap");
    QTest::addColumn<bool>("bitti");
    QTest::newRow("Hayır") << mrNo << false;
    QTest::newRow("Evet") << mrYes << true;
  }
  void cikisSorusu() {
    QFETCH(int, cevap);
    QFETCH(bool, bitti);
    auto f = Baslat("DEMO-MUSTERI", "MUSTERI");
    QVERIFY(f);
    // The fake is installed after start-up, so only the exit question is recorded.
    SahteMesajGosterici sahte;
    sahte.Cevapla(cevap);
    f->G1->trigger();
    QCOMPARE(sahte.Kutular().size(), 1);
    const auto k = sahte.Son();
    QCOMPARE(k.metin, QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"));
    QCOMPARE(k.tur, mtSoru);
    QCOMPARE(k.butonlar, (TMsgDlgButtons{mbYes, mbNo}));
    // Yes is expected to be the default button of the exit question.
    QCOMPARE(k.varsayilan, mbYes);
    QCOMPARE(bitis, bitti ? 1 : 0);
    // The window is hidden only when the exit is accepted.
    QCOMPARE(f->isVisible(), !bitti);
  }

  void girisIptaliPencereyiGostermez() {
    ProgramAyarlari().Kimlik = QStringLiteral("DEMO-MUSTERI");
    QTimer gozcu;
    // The timer can fire only while FormCreate spins an event loop. Every 20 ms it clicks Button2
    // on any visible login form, which this test treats as cancelling the login.
    connect(&gozcu, &QTimer::timeout, this, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<Tgirisform*>(w); g && g->isVisible()) g->Button2->click();
    });
    gozcu.start(20);
    TForm1 f;
    QVERIFY(!f.FormCreate());
    // Cancelling the login must request the program's exit at least once.
    QVERIFY(bitis >= 1);
    QVERIFY(!f.isVisible());
  }

  void sayfaYukleme_data() {
    QTest::addColumn<bool>("kapali");
    QTest::newRow("başarılı") << false;
    QTest::newRow("sunucu kapalı") << true;
  }
  void sayfaYukleme() {
    QFETCH(bool, kapali);
    SahteMesajGosterici sahte;
    TSQLConnection bag;
    srv->Ayarla(bag);
    // Pointing the connection at a port where nothing listens drives the failure path.
    if (kapali) bag.Params[QStringLiteral("Port")] = QString::number(KapaliPort());
    QWidget kap;
    auto* edit = new QLineEdit(&kap);
    auto* gif = new TMesgulGosterge(&kap);
    auto* izgara = new TVeriIzgarasi(&kap);
    TClientDataSet ds;
    izgara->SetVeriSeti(&ds);
    kap.show();
    int sayi = -1;
    bool basarili = false;
    bool bitti = false;
    TSayfaYuklemesi y;
    y.izgara = izgara;
    y.kilitli = edit;
    y.mesgul = gif;
    y.veri = &ds;
    y.cagri = [](TServerMethods1Client& p, TClientDataSet& d) { PaketiYukle(p.YenilerVer2(1), d); };
    y.bitti = [&](int n, bool b) {
      sayi = n;
      basarili = b;
      bitti = true;
    };
    // SayfaYukle returns at once. While the load runs, the edit is locked, the busy indicator is
    // shown and the grid is detached from the dataset.
    SayfaYukle(&kap, bag, y);
    QVERIFY(!edit->isEnabled());
    QVERIFY(gif->isVisible());
    QCOMPARE(izgara->VeriSeti(), nullptr);
    // The edit, the indicator and the grid must be restored whether the load succeeds or fails.
    QTRY_VERIFY_WITH_TIMEOUT(bitti, 30000);
    QVERIFY(edit->isEnabled());
    QVERIFY(!gif->isVisible());
    QCOMPARE(izgara->VeriSeti(), &ds);
    QCOMPARE(basarili, !kapali);
    if (kapali) {
      // A failed load shows exactly one error box with the cannot-connect text.
      QCOMPARE(sahte.Kutular().size(), 1);
      QCOMPARE(sahte.Son().metin, QString::fromUtf8(BaglantiKurulamiyorMetni));
      QCOMPARE(sahte.Son().tur, mtHata);
    } else {
      QVERIFY(sayi > 0);
      // On success, the count passed to bitti equals the dataset's record count.
      QCOMPARE(sayi, ds.RecordCount());
      QVERIFY(sahte.Kutular().isEmpty());
    }
  }
};

QTEST_MAIN(AnaPencereTesti)
#include "anapencere_test.moc"
