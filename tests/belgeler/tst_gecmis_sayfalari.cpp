// The history pages of the main window against a reference server: the background loads of
// the previous orders and the statement (and their failure), the running balance, the detail
// windows opened from them, the balances page's embedded window, the movements window from
// the previous orders and the stock list.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

#include "ordering/ayrinti_faturau.h"
#include "ordering/ayrinti_siparisu.h"
#include "ordering/ayrinti_tahsilatu.h"
#include "ordering/bakiyesiparisleru.h"
#include "ordering/tumsiparislerU.h"
#include "platform/grid/izgara.h"
#include "tests/belgeler/belgeler_ortak.h"

using namespace belgeler;

// One Ortam serves every test. init resets the server's errors and calls and the message boxes,
// then shows the stock list, so each switch to a history page triggers a load of its own.
class TstGecmisSayfalari : public QObject {
  Q_OBJECT

  std::unique_ptr<stoksepet::Ortam> o;
  TForm1& F() { return *o->form; }

 private slots:
  void initTestCase() {
    o = std::make_unique<stoksepet::Ortam>();
    QVERIFY2(o->Kur(), qPrintable(o->sunucu.Hata()));
  }
  void cleanupTestCase() { o.reset(); }
  void init() {
    o->sunucu.HatalariTemizle();
    o->sunucu.CagrilariTemizle();
    o->mesaj.Temizle();
    F().sPageControl1->AktifAta(F().sstoklistesi);
  }

  // One OncekiSiparisler call, with argument 1. The ALANNOTU column is fixed at 200 wide.
  void OncekiSiparislerYuklenir() {
    QVERIFY(SayfaYukle(*o, F().sonceki, F().OncekiSayfasi));
    QVERIFY(VeriVarmi(F().ONCEKILER));
    QVERIFY(F().OncekiSayfasi->cxGrid3->isEnabled());
    QCOMPARE(F().OncekiSayfasi->cxGrid3->VeriSeti(), F().ONCEKILER);
    QCOMPARE(Cagrilari(o->sunucu, QStringLiteral("OncekiSiparisler")), (QList<QJsonArray>{QJsonArray{1}}));
    TVeriIzgarasi* g = F().OncekiSayfasi->cxGrid3;
    QCOMPARE(g->KolonGenisligi(g->KolonBul(QStringLiteral("ALANNOTU"))), 200);
    QVERIFY(o->mesaj.Kutular().isEmpty());
  }

  // Showing the page again while its load runs never starts a second load into the page.
  void IkinciGosterimBeklenir() {
    // A 400 ms delay keeps the first load running while the page is left and shown again; only one
    // OncekiSiparisler call may reach the server.
    o->sunucu.HataKur(QStringLiteral("OncekiSiparisler"), QStringLiteral("gecikme"), 400);
    bool bitti = false;
    auto c = connect(F().OncekiSayfasi, &TOncekiSayfasi::YuklemeBitti, [&](bool) { bitti = true; });
    F().sPageControl1->AktifAta(F().sonceki);
    F().sPageControl1->AktifAta(F().sstoklistesi);
    F().sPageControl1->AktifAta(F().sonceki);
    QVERIFY(Bekle([&] { return bitti; }));
    disconnect(c);
    QCOMPARE(Cagrilari(o->sunucu, QStringLiteral("OncekiSiparisler")).size(), 1);
  }

  // Sorting is off, so the rows keep the server's order, which is the order the running balance
  // follows.
  void EkstreYuruyenBakiye() {
    QVERIFY(SayfaYukle(*o, F().sccariekstre, F().EkstreSayfasi));
    TClientDataSet& e = *F().EKSTRE;
    QVERIFY(VeriVarmi(e));
    QVERIFY(!F().EkstreSayfasi->cxGrid5->SiralamaAcik());
    double b = 0;
    const int borc = e.FieldByName(QStringLiteral("BORC"))->Index(), alacak = e.FieldByName(QStringLiteral("ALACAK"))->Index();
    for (int r = 0; r < e.RecordCount(); ++r) {
      b += e.FloatAt(r, borc) - e.FloatAt(r, alacak);
      QCOMPARE(e.FloatAt(r, e.FieldByName(QStringLiteral("BAKIYE"))->Index()), b);
      QCOMPARE(e.TextAt(r, e.FieldByName(QStringLiteral("D"))->Index()),
               b > 0 ? QStringLiteral("B") : b < 0 ? QStringLiteral("A") : QStringLiteral(" "));
    }
  }

  // Each page load against an unreachable server: one message, an enabled grid.
  void YuklemeBaglantiHatasi() {
    // The port of a server that is closed right away leaves nothing listening. The original port
    // is put back at the end, so later tests reach the server again.
    TSQLConnection& bag = *F().bagc;
    const QString port = bag.Params[QStringLiteral("Port")];
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int kapali = s.serverPort();
    s.close();
    bag.Params[QStringLiteral("Port")] = QString::number(kapali);
    // SayfaYukle still succeeds, since each page reports the end of its load on failure too.
    QVERIFY(SayfaYukle(*o, F().sonceki, F().OncekiSayfasi));
    QVERIFY(SayfaYukle(*o, F().sccariekstre, F().EkstreSayfasi));
    for (TVeriIzgarasi* g : {F().OncekiSayfasi->cxGrid3, F().EkstreSayfasi->cxGrid5}) QVERIFY(g->isEnabled());
    QCOMPARE(o->mesaj.Kutular().size(), 2);
    for (const auto& k : o->mesaj.Kutular()) {
      QCOMPARE(k.metin, QString::fromUtf8(BaglantiKurulamiyorMetni));
      QCOMPARE(k.tur, mtHata);
    }
    bag.Params[QStringLiteral("Port")] = port;
  }

  void SiparisIncelenir() {
    QVERIFY(SayfaYukle(*o, F().sonceki, F().OncekiSayfasi));
    F().OncekiSayfasi->cxGrid3->SetOdakSatiri(1);
    // Row 1's IDNO goes into both detail calls: SiparisAyrintisi2 with 1 first,
    // SiparisAytintisiDip with 0 first.
    const int idno = int(F().ONCEKILER->IntAt(1, F().ONCEKILER->FieldByName(QStringLiteral("IDNO"))->Index()));
    QString baslik, genel;
    ModalCevapla<Tayrinti_siparis>([&](Tayrinti_siparis* d) {
      baslik = d->windowTitle();
      genel = d->geneltoplaml->text();
      d->close();
    });
    F().OncekiSayfasi->S1Click();
    QCOMPARE(baslik, QStringLiteral("Sipariş Ayrıntısı"));
    QVERIFY(!genel.isEmpty());
    QCOMPARE(Cagrilari(o->sunucu, QStringLiteral("SiparisAyrintisi2")), (QList<QJsonArray>{QJsonArray{1, idno}}));
    QCOMPARE(Cagrilari(o->sunucu, QStringLiteral("SiparisAytintisiDip")), (QList<QJsonArray>{QJsonArray{0, idno}}));
  }

  // A statement row opens the invoice, the collection, or nothing, by its type name.
  void EkstreSatiriBelgesiniAcar() {
    // Needs all three kinds in the reference statement. An invoice row opens the invoice window, a
    // collection row the collection window, and a Devir row nothing.
    QVERIFY(SayfaYukle(*o, F().sccariekstre, F().EkstreSayfasi));
    TClientDataSet& e = *F().EKSTRE;
    const int fatura = EkstreSatiri(e, [](const QString& t, auto&, int) { return t.contains(QStringLiteral("Fatura")); });
    const int tahsilat = EkstreSatiri(e, [](const QString& t, auto&, int) { return t == QStringLiteral("Tahsilat"); });
    const int devir = EkstreSatiri(e, [](const QString& t, auto&, int) { return t == QStringLiteral("Devir"); });
    QVERIFY(fatura >= 0 && tahsilat >= 0 && devir >= 0);

    F().EkstreSayfasi->cxGrid5->SetOdakSatiri(fatura);
    QString evrakCinsi, toplam;
    ModalCevapla<Tayrinti_fatura>([&](Tayrinti_fatura* d) {
      evrakCinsi = d->_evrakcinsi->text();
      toplam = d->geneltoplaml->text();
      d->close();
    });
    F().EkstreSayfasi->H1Click();
    QVERIFY(evrakCinsi.contains(QStringLiteral("Fatura")));
    QVERIFY(!toplam.isEmpty());

    F().EkstreSayfasi->cxGrid5->SetOdakSatiri(tahsilat);
    bool acildi = false;
    ModalCevapla<Tayrinti_tahsilat>([&](Tayrinti_tahsilat* d) {
      acildi = VeriVarmi(d->TAH);
      d->close();
    });
    F().EkstreSayfasi->H1Click();
    QVERIFY(acildi);

    // Cleared so that any call from the Devir row would show.
    o->sunucu.CagrilariTemizle();
    F().EkstreSayfasi->cxGrid5->SetOdakSatiri(devir);
    F().EkstreSayfasi->H1Click();  // opens nothing (a window would wait here for ever)
    QVERIFY(o->sunucu.Cagrilar().isEmpty());
  }

  void BakiyelerSayfasiYenidenKurulur() {
    F().sPageControl1->AktifAta(F().sTabbakiyeler);
    // The embedded window sits on the tab with Button1 hidden. Leaving the page clears the
    // pointer, and the window is deleted later. Returning builds a new one, which loads again, so
    // BakiyelerVer2 is called twice.
    QPointer<Tbakiyesiparisler> ilk = F().BakiyeSayfasi->benimbakiyesiparisler;
    QVERIFY(ilk);
    QVERIFY(VeriVarmi(ilk->bakiyesepet));
    QVERIFY(!ilk->Button1->isVisible());
    QCOMPARE(ilk->parentWidget(), F().sTabbakiyeler);
    F().sPageControl1->AktifAta(F().sstoklistesi);
    QVERIFY(!F().BakiyeSayfasi->benimbakiyesiparisler);
    QTRY_VERIFY(ilk.isNull());  // freed once control is back in the event loop
    F().sPageControl1->AktifAta(F().sTabbakiyeler);
    QVERIFY(F().BakiyeSayfasi->benimbakiyesiparisler);
    QVERIFY(VeriVarmi(F().BakiyeSayfasi->benimbakiyesiparisler->bakiyesepet));
    QCOMPARE(Cagrilari(o->sunucu, QStringLiteral("BakiyelerVer2")).size(), 2);
  }

  void TumSiparislerVeStokSiparisleri() {
    ModalCevapla<Ttumsiparisler>([](Ttumsiparisler* d) { d->close(); });
    // The previous orders menu opens the movements with stock 0. The stock list's S3Click opens
    // them for its focused row's stock, found by searching "FREN".
    F().OncekiSayfasi->T1Click();
    QVERIFY(o->Ara(QStringLiteral("FREN")));
    F().StokSayfasi->cxGrid1->SetOdakSatiri(0);
    const int stokno = int(F().stok->IntAt(0, F().stok->FieldByName(QStringLiteral("STOK_STOKNO"))->Index()));
    QString baslik;
    ModalCevapla<Ttumsiparisler>([&](Ttumsiparisler* d) {
      baslik = d->windowTitle();
      d->close();
    });
    F().StokSayfasi->S3Click();
    QCOMPARE(baslik, QStringLiteral("Sipariş Hareketleri"));
    QCOMPARE(Cagrilari(o->sunucu, QStringLiteral("TumSiparislerVer")),
             (QList<QJsonArray>{QJsonArray{1, 0}, QJsonArray{1, stokno}}));
  }
};

QTEST_MAIN(TstGecmisSayfalari)
#include "tst_gecmis_sayfalari.moc"
