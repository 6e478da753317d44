// The document windows and the open-balances window on their own: their figures, checks and
// texts, and against a reference server the calls they send, the receipt PDF saved and opened
// (or refused when it arrives short or cannot be written) and a failed connection.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "ordering/ayrinti_faturau.h"
#include "ordering/ayrinti_siparisu.h"
#include "ordering/ayrinti_tahsilatu.h"
#include "ordering/bakiyedegistiru.h"
#include "ordering/bakiyesiparisleru.h"
#include "ordering/belgekutulari.h"
#include "ordering/fiyatdegistiru.h"
#include "ordering/siparissatirlari.h"
#include "ordering/tumsiparislerU.h"
#include "platform/controls/tamsayispin.h"
#include "platform/controls/tutaredit.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgarakolonu.h"
#include "session/belgekaydet.h"
#include "session/disacici.h"
#include <QTcpServer>

#include "tests/belgeler/belgeler_ortak.h"

using namespace belgeler;

namespace {

// A set of lines with the amount fields the totals read.
void SatirlarKur(TClientDataSet& ds, std::initializer_list<std::pair<double, double>> satirlar) {
  // Replaces any earlier fields with the two amount fields, then appends one row per pair: TUTAR
  // first, INDIRIMTUTAR second.
  ds.ClearFields();
  const int t = ds.AddField(QStringLiteral("TUTAR"), TFieldType::ftFloat);
  const int i = ds.AddField(QStringLiteral("INDIRIMTUTAR"), TFieldType::ftFloat);
  ds.Open();
  for (const auto& [tutar, indirim] : satirlar) {
    const int r = ds.AppendRow();
    ds.SetFloatAt(r, t, tutar);
    ds.SetFloatAt(r, i, indirim);
  }
}

// A loopback port nobody listens on.
int KapaliPort() {
  // Port 0 makes the system pick a free port. The server is destroyed on return, so nothing
  // listens there unless another process takes the port.
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

// Arguments of the method's one call. An empty array when it was called zero times or more than
// once, so a repeated call fails the size checks after it.
QJsonArray TekCagri(TSunucuSureci& s, const QString& yontem) {
  const QList<QJsonArray> l = Cagrilari(s, yontem);
  return l.size() == 1 ? l.first() : QJsonArray();
}

}  // namespace

// Shares one reference server process and two logged-in sessions across all tests. init clears the
// server's errors and call log between tests.
class TstBelgePencereleri : public QObject {
  Q_OBJECT

  TSunucuSureci sunucu;
  // Connection as the demo customer. initTestCase sets it up with the server's default login, and
  // Baglam points every page context at it.
  TSQLConnection bag;
  TSonucBilgisi musteri;  // the demo customer (account type 0)
  TSonucBilgisi yetkili;  // the seller with price authority, working for his customer 5
  TSQLConnection yetkiliBag;  // calling as that seller

  // The context keeps pointers to bag and to the given session, so both must outlive it; all
  // callers pass members.
  TSayfaBaglami Baglam(TSonucBilgisi& oturum) {
    TSayfaBaglami b;
    b.baglanti = &bag;
    b.oturum = &oturum;
    return b;
  }

 private slots:
  // Turkish formats give the comma decimals that every expected text uses, such as "150,00". The
  // seller's connection logs in with its own credentials, separate from bag.
  void initTestCase() {
    BicimAyarlariKur(TFormatSettings::Turkce());
    BaglantiAcBeklemeKur([](int) {});
    QVERIFY2(sunucu.Baslat(), qPrintable(sunucu.Hata()));
    sunucu.Ayarla(bag);
    QVERIFY(stoksepet::OturumAl(sunucu, musteri));
    QVERIFY(stoksepet::OturumAl(sunucu, yetkili, QStringLiteral("DEMO-FIYATYETKILI")));
    yetkili.SetCARINO(5);
    sunucu.Ayarla(yetkiliBag, QStringLiteral("DEMO-FIYATYETKILI"), QStringLiteral("FIYATYETKILI"));
  }
  // Clears the hook installed in initTestCase.
  void cleanupTestCase() { BaglantiAcBeklemeKur(nullptr); }
  // Without this, an error set with HataKur, or calls logged by an earlier test, would reach the
  // next test's checks.
  void init() {
    sunucu.HatalariTemizle();
    sunucu.CagrilariTemizle();
  }

  // --- figures and rules

  void EvrakTuru_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("tur");
    // Exact, case-sensitive "Tahsilat" or "Tediye" gives 1. Any name containing "Fatura",
    // case-sensitive, gives 2. Everything else gives 0.
    QTest::newRow("tahsilat") << "Tahsilat" << 1;
    QTest::newRow("tediye") << "Tediye" << 1;
    QTest::newRow("kucuk harf") << "tahsilat" << 0;
    QTest::newRow("buyuk harf") << "TEDİYE" << 0;
    QTest::newRow("satis faturasi") << "Satış Faturası" << 2;
    QTest::newRow("iade faturasi") << "Satış İade Faturası" << 2;
    QTest::newRow("fatura icinde") << "xFaturay" << 2;
    QTest::newRow("fatura kucuk") << "satış faturası" << 0;
    QTest::newRow("devir") << "Devir" << 0;
  }
  void EvrakTuru() {
    QFETCH(QString, ad);
    QFETCH(int, tur);
    QCOMPARE(EvrakTuruBul(ad), tur);
  }

  // The running balance is the sum of BORC minus ALACAK: 100, then 100-40=60, then 60-60=0, then
  // 0-10=-10, replacing the 999 placed there. D is "B" above zero, "A" below zero and a space at
  // zero.
  void EkstreBakiyesi() {
    TClientDataSet e;
    const int borc = e.AddField(QStringLiteral("BORC"), TFieldType::ftFloat);
    const int alacak = e.AddField(QStringLiteral("ALACAK"), TFieldType::ftFloat);
    const int bakiye = e.AddField(QStringLiteral("BAKIYE"), TFieldType::ftFloat);
    e.AddField(QStringLiteral("D"), TFieldType::ftString, 1);
    e.Open();
    for (const auto& [b, a] : {std::pair{100.0, 0.0}, {0.0, 40.0}, {0.0, 60.0}, {0.0, 10.0}}) {
      const int r = e.AppendRow();
      e.SetFloatAt(r, borc, b);
      e.SetFloatAt(r, alacak, a);
      e.SetFloatAt(r, bakiye, 999);
    }
    EkstreBakiyeHesapla(e);
    const double bakiyeler[] = {100, 60, 0, -10};
    const char* const isaretler[] = {"B", "B", " ", "A"};
    for (int r = 0; r < 4; ++r) {
      QCOMPARE(e.FloatAt(r, e.FieldByName(QStringLiteral("BAKIYE"))->Index()), bakiyeler[r]);
      QCOMPARE(e.TextAt(r, e.FieldByName(QStringLiteral("D"))->Index()), QLatin1String(isaretler[r]));
    }
    TClientDataSet bos;
    EkstreBakiyeHesapla(bos);  // nothing loaded: nothing happens
    // A dataset that was never opened stays closed.
    QVERIFY(!bos.Active());
  }

  // Subtotal 100+50=150, discount 10, net 140, tax 140×0.18=25.20, total 165.20. GenelToplamMetni
  // pads the whole part to two digits: 5.5 becomes "05,50".
  void SiparisToplamlari() {
    Tayrinti_siparis w;
    SatirlarKur(*w.sepet, {{100.0, 10.0}, {50.0, 0.0}});
    w.SepetHesapla();
    QCOMPARE(w.aratoplaml->text(), QStringLiteral("150,00"));
    QCOMPARE(w.indiriml->text(), QStringLiteral("10,00"));
    QCOMPARE(w.nettutarl->text(), QStringLiteral("140,00"));
    QCOMPARE(w.vergil->text(), QStringLiteral("25,20"));
    QCOMPARE(w.geneltoplaml->text(), QStringLiteral("165,20"));
    QCOMPARE(GenelToplamMetni(5.5), QStringLiteral("05,50"));
  }

  // A note of only spaces leaves our message alone. Otherwise a dashed line, the "Satıcı Notu:"
  // heading and the untrimmed note follow it. With our message empty, no line break comes first.
  void SaticiNotu_data() {
    QTest::addColumn<QString>("bizim");
    QTest::addColumn<QString>("satici");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("bos not") << "Hazırlanıyor." << "   " << "Hazırlanıyor.";
    QTest::newRow("not") << "Hazırlanıyor." << " Ara " << "Hazırlanıyor.\n----------------------\nSatıcı Notu:\n Ara ";
    QTest::newRow("yalniz not") << "" << "Ara" << "----------------------\nSatıcı Notu:\nAra";
  }
  void SaticiNotu() {
    QFETCH(QString, bizim);
    QFETCH(QString, satici);
    QFETCH(QString, beklenen);
    TSiparisDipAyrinti d;
    d.SetBizimMesaj(bizim);
    d.SetSaticiNotu(satici);
    QCOMPARE(AlaninNotuMetni(d), beklenen);
  }

  // With the grid 1130 wide, MIKTAR's weight-1 width is the unit, and each listed column must be
  // exactly weight × unit. At a unit of 48, STOKADI is 144 and BARKOD 96.
  void SiparisKolonGenislikleri() {
    Tayrinti_siparis w;
    w.cxGrid2->resize(1130, 300);
    w.KolonGenislikAyarla();
    // One unit of the width rule per weight: weights 2, 2, 3, 1, 1.
    const int birim = w.cxGrid2->KolonGenisligi(w.cxGrid2->KolonBul(QStringLiteral("MIKTAR")));
    QVERIFY(birim >= 45 && birim <= 50);
    for (const auto& [alan, agirlik] : {std::pair{"BARKOD", 2}, {"INDIRIMYAZI", 2}, {"STOKADI", 3}, {"MIKTAR", 1}, {"KALAN", 1}})
      QCOMPARE(w.cxGrid2->KolonGenisligi(w.cxGrid2->KolonBul(QLatin1String(alan))), agirlik * birim);
  }

  // Net is fiyat × (1 − oran/100) and the VAT-included figure is net × 1.18. So 100 at 10 gives
  // 90,00 and 106,20, and 10 at 5 gives 09,50 and 11,21. A rate above 100 gives zeros, and Iskonto
  // stays at most 100.
  void FiyatDialogu_data() {
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("oran");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("kdvli");
    QTest::newRow("yuzde 10") << "100" << "10" << "90,00" << "106,20";
    QTest::newRow("oran yok") << "100" << "0" << "100,00" << "118,00";
    QTest::newRow("onun alti") << "10" << "5" << "09,50" << "11,21";
    QTest::newRow("100 ustu oran") << "100" << "150" << "00,00" << "00,00";
  }
  void FiyatDialogu() {
    QFETCH(QString, fiyat);
    QFETCH(QString, oran);
    Tfiyatdegistir d;
    d.show();
    QVERIFY(d.LBLNET->text().isEmpty());  // nothing before the first key release
    d._fiyat->setText(fiyat);
    d._iskonto->setText(oran);
    // Setting the texts alone computes nothing; the release of a key in the discount field starts
    // the computation.
    QTest::keyRelease(d._iskonto, Qt::Key_0);
    QTEST(d.LBLNET->text(), "net");
    QTEST(d.LABELKDV->text(), "kdvli");
    QVERIFY(d.Iskonto() <= 100);
  }

  // Return inside the quantity field closes the dialog with mrOk.
  void BakiyeDialoguEnter() {
    Tbakiyedegistir d;
    d.show();
    d.adet->setValue(3);
    QTest::keyClick(d.adet, Qt::Key_Return);
    QCOMPARE(d.result(), mrOk);
  }

  // The four digits are ilkFiyat, eldeki, siparisler and durum. Type 0 sees only durum and type 3
  // none. The Menu opening drops siparisler compared with Sayfa, and Masa matches Sayfa.
  void BakiyeGorunumleri_data() {
    QTest::addColumn<int>("acilis");
    QTest::addColumn<int>("tip");
    QTest::addColumn<QString>("beklenen");  // ilkFiyat, eldeki, siparisler, durum
    const int s = int(TBakiyeAcilisi::Sayfa), m = int(TBakiyeAcilisi::Menu), k = int(TBakiyeAcilisi::Masa);
    QTest::newRow("sayfa musteri") << s << 0 << "0001";
    QTest::newRow("sayfa satici") << s << 1 << "0111";
    QTest::newRow("sayfa fiyat yetkili") << s << 2 << "1111";
    QTest::newRow("sayfa kisitli") << s << 3 << "0000";
    QTest::newRow("menu satici") << m << 1 << "0101";
    QTest::newRow("menu fiyat yetkili") << m << 2 << "1101";
    QTest::newRow("menu kisitli") << m << 3 << "0000";
    QTest::newRow("masa satici") << k << 1 << "0111";
    QTest::newRow("masa fiyat yetkili") << k << 2 << "1111";
  }
  void BakiyeGorunumleri() {
    QFETCH(int, acilis);
    QFETCH(int, tip);
    QFETCH(QString, beklenen);
    const TBakiyeGorunumu g = BakiyeGorunumu(TBakiyeAcilisi(acilis), tip);
    QCOMPARE(QString("%1%2%3%4").arg(int(g.ilkFiyat)).arg(int(g.eldeki)).arg(int(g.siparisler)).arg(int(g.durum)), beklenen);
    // Each flag is checked against the window. ilkFiyat drives the ILKFIYAT column and the F1
    // button, siparisler drives the ALINANSIPARIS column's Secenekte, and durum drives the DURUM
    // column.
    Tbakiyesiparisler w(nullptr, &bag, &musteri);
    w.GorunumUygula(g);
    QCOMPARE(w.cxGrid2->KolonBul(QStringLiteral("ILKFIYAT"))->Gorunur(), g.ilkFiyat);
    QCOMPARE(w.F1->isVisible(), g.ilkFiyat);
    QCOMPARE(w.cxGrid2->KolonBul(QStringLiteral("ALINANSIPARIS"))->Secenekte(), g.siparisler);
    QCOMPARE(w.cxGrid2->KolonBul(QStringLiteral("DURUM"))->Gorunur(), g.durum);
    // The seller's two order columns have captions of their own, not the fields' names.
    QCOMPARE(w.cxGrid2->KolonBul(QStringLiteral("ALINANSIPARIS"))->Baslik(), QStringLiteral("Alınan Sipariş"));
    QCOMPARE(w.cxGrid2->KolonBul(QStringLiteral("VERILENSIPARIS"))->Baslik(), QStringLiteral("Verilen Sipariş"));
  }

  // At 1153 the weights hold, with STOKADI three times MIKTAR; at 1152 the columns switch to their
  // content.
  void BakiyeKolonDuzeni() {
    Tbakiyesiparisler w(nullptr, &bag, &musteri);
    w.cxGrid2->resize(1130, 300);
    w.BakiyeKolonlariDuzenle(1153);
    TIzgaraKolonu* stokadi = w.cxGrid2->KolonBul(QStringLiteral("STOKADI"));
    TIzgaraKolonu* miktar = w.cxGrid2->KolonBul(QStringLiteral("MIKTAR"));
    QCOMPARE(w.cxGrid2->KolonGenisligi(stokadi), 3 * w.cxGrid2->KolonGenisligi(miktar));
    w.BakiyeKolonlariDuzenle(1152);  // fitted to content: the ratio of the weights is gone
    QVERIFY(w.cxGrid2->KolonGenisligi(stokadi) != 3 * w.cxGrid2->KolonGenisligi(miktar));
  }

  // --- against the server

  void BakiyeSilmeSorarVeGonderir() {
    // Answering No sends nothing. Yes sends BakiyeDuzenle with seven arguments: an object whose
    // fields carry FCARINO 1, then the focused row's STOK_STOKNO, SIRANO, STOKHAR_NO, MIKTAR,
    // KALAN and BARKOD.
    SahteMesajGosterici mesaj;
    Tbakiyesiparisler w(nullptr, &bag, &musteri);
    QVERIFY(w.BakiyeAlalim());
    QVERIFY(VeriVarmi(w.bakiyesepet));
    w.cxGrid2->SetOdakSatiri(0);
    TClientDataSet& b = *w.bakiyesepet;
    auto alan = [&](const char* a) { return b.FloatAt(0, b.FieldByName(QLatin1String(a))->Index()); };
    const QJsonArray beklenen{alan("STOK_STOKNO"), alan("SIRANO"), alan("STOKHAR_NO"), alan("MIKTAR"), alan("KALAN"),
                              b.TextAt(0, b.FieldByName(QStringLiteral("BARKOD"))->Index())};

    mesaj.Cevapla(mrNo);
    w.B1Click();
    QCOMPARE(mesaj.Son().metin, QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?"));
    QCOMPARE(mesaj.Son().varsayilan, mbNo);
    QVERIFY(Cagrilari(sunucu, QStringLiteral("BakiyeDuzenle")).isEmpty());

    mesaj.Cevapla(mrYes);
    w.B1Click();
    const QJsonArray c = TekCagri(sunucu, QStringLiteral("BakiyeDuzenle"));
    QCOMPARE(c.size(), 7);
    QCOMPARE(c[0].toObject().value(QStringLiteral("fields")).toObject().value(QStringLiteral("FCARINO")).toInt(), 1);
    for (int i = 0; i < 6; ++i) QCOMPARE(c[i + 1], beklenen[i]);
    QCOMPARE(mesaj.Kutular().size(), 2);  // no message follows the delete
    // One BakiyelerVer2 call for the first load and one for the reload after the delete.
    QCOMPARE(Cagrilari(sunucu, QStringLiteral("BakiyelerVer2")).size(), 2);
  }

  void BakiyeDegistirmeYediyiGonderir() {
    SahteMesajGosterici mesaj;
    Tbakiyesiparisler w(nullptr, &bag, &musteri);
    QVERIFY(w.BakiyeAlalim());
    w.cxGrid2->SetOdakSatiri(1);
    TClientDataSet& b = *w.bakiyesepet;
    const int stokhar = int(b.IntAt(1, b.FieldByName(QStringLiteral("STOKHAR_NO"))->Index()));
    bool elimizdeGizli = false;
    mesaj.Cevapla(mrYes);
    // The dialog sets quantity 7 and confirms. It is armed before B2Click, which opens it after
    // the Yes question.
    ModalCevapla<Tbakiyedegistir>([&](Tbakiyedegistir* d) {
      elimizdeGizli = !d->elimizde->isVisible() && d->Label8->isVisible();
      d->adet->setValue(7);
      d->Button1->click();
    });
    w.B2Click();
    QCOMPARE(mesaj.Kutular().first().varsayilan, mbYes);
    QVERIFY(elimizdeGizli);  // a customer account does not see the quantity in hand
    const QJsonArray c = TekCagri(sunucu, QStringLiteral("BakiyeDegistir"));
    QCOMPARE(c.size(), 7);
    // Argument 3 is the row's STOKHAR_NO, and arguments 4 and 5 both carry the new quantity.
    QCOMPARE(c[3].toInt(), stokhar);
    QCOMPARE(c[4].toDouble(), 7.0);
    QCOMPARE(c[5].toDouble(), 7.0);
    QCOMPARE(mesaj.Son().metin, QStringLiteral("Bakiye Değiştirildi !"));
    // The list is found again by STOKHAR_NO, and its KALAN now shows 7.
    QVERIFY(b.Locate(QStringLiteral("STOKHAR_NO"), stokhar));
    QCOMPARE(b.FieldByName(QStringLiteral("KALAN"))->AsFloat(), 7.0);

    // A refusal of the server is reported as such, never as done.
    sunucu.HataKur(QStringLiteral("BakiyeDegistir"), QStringLiteral("hata"), 0, QStringLiteral("Bakiye kilitli"));
    // Temizle drops the boxes of the first round, so Son and Kutular reflect only the refused
    // change.
    mesaj.Temizle();
    mesaj.Cevapla(mrYes);
    ModalCevapla<Tbakiyedegistir>([](Tbakiyedegistir* d) { d->Button1->click(); });
    w.B2Click();
    QCOMPARE(mesaj.Son().metin, QStringLiteral("Bakiye kilitli"));
    for (const auto& k : mesaj.Kutular()) QVERIFY(k.metin != QStringLiteral("Bakiye Değiştirildi !"));
  }

  // Runs as the price-authority seller. Its Menu view shows F1, and that view is what lets F1Click
  // send BakiyeFiyatDegistir.
  void FiyatDegistirmeSifirStokVeMiktarGonderir() {
    SahteMesajGosterici mesaj;
    Tbakiyesiparisler w(nullptr, &yetkiliBag, &yetkili);
    w.GorunumUygula(BakiyeGorunumu(TBakiyeAcilisi::Menu, yetkili.MusteriTipi()));
    QVERIFY(w.F1->isVisible());
    QVERIFY(w.BakiyeAlalim());
    QVERIFY(w.bakiyesepet->RecordCount() > 0);
    w.cxGrid2->SetOdakSatiri(0);
    TClientDataSet& b = *w.bakiyesepet;
    const double miktar = b.FloatAt(0, b.FieldByName(QStringLiteral("MIKTAR"))->Index());
    const int stokharNo = b.IntAt(0, b.FieldByName(QStringLiteral("STOKHAR_NO"))->Index());
    ModalCevapla<Tfiyatdegistir>([](Tfiyatdegistir* d) {
      d->_fiyat->DegerAta(123.45);
      d->_iskonto->DegerAta(10);
      d->Button1->click();
    });
    w.F1Click();
    const QJsonArray c = TekCagri(sunucu, QStringLiteral("BakiyeFiyatDegistir"));
    // Nine arguments. Argument 1 is 0, 4 and 5 are the row's MIKTAR, 7 is the price, and 8 is the
    // discount rate.
    QCOMPARE(c.size(), 9);
    QCOMPARE(c[1].toInt(), 0);
    QCOMPARE(c[4].toDouble(), miktar);
    QCOMPARE(c[5].toDouble(), miktar);
    QCOMPARE(c[7].toDouble(), 123.45);
    QCOMPARE(c[8].toDouble(), 10.0);
    QCOMPARE(mesaj.Son().metin, QStringLiteral("Fiyat Değiştirildi !"));
    QCOMPARE(mesaj.Son().tur, mtBilgi);
    // The reloaded list shows the line with its new price and rate.
    int satir = -1;
    // The line is searched by STOKHAR_NO rather than assumed to stay at row 0 after the reload.
    for (int r = 0; r < b.RecordCount() && satir < 0; ++r)
      if (b.IntAt(r, b.FieldByName(QStringLiteral("STOKHAR_NO"))->Index()) == stokharNo) satir = r;
    QVERIFY(satir >= 0);
    QCOMPARE(b.FloatAt(satir, b.FieldByName(QStringLiteral("BIRIMFIYAT"))->Index()), 123.45);
    QCOMPARE(b.FloatAt(satir, b.FieldByName(QStringLiteral("INDIRIMORANI1"))->Index()), 10.0);
  }

  // Focusing a row on its own calls SiparisAytintisiDip with 0 and that row's IDNO, and fills the
  // status label. The call log is cleared after the load, so only the focus's call counts.
  void BakiyeDipOdakla() {
    Tbakiyesiparisler w(nullptr, &bag, &musteri);
    QVERIFY(w.BakiyeAlalim());
    sunucu.CagrilariTemizle();
    w.cxGrid2->SetOdakSatiri(2);
    TClientDataSet& b = *w.bakiyesepet;
    const QJsonArray c = TekCagri(sunucu, QStringLiteral("SiparisAytintisiDip"));
    QCOMPARE(c[0].toInt(), 0);
    QCOMPARE(c[1].toInt(), int(b.IntAt(2, b.FieldByName(QStringLiteral("IDNO"))->Index())));
    QVERIFY(!w.Panel1->_sipdurun->text().isEmpty());
  }

  void MakbuzKaydedilirVeAcilir() {
    // The home folder is redirected here for the test. The opener hook records file targets
    // instead of opening them, and the earlier hook is put back at the end.
    TBelgeKlasoru belgeler;
    QStringList acilanlar;
    const TDisAcici onceki = DisAciciKur([&](const TDisAcma& a) {
      if (a.tur == TDisAcma::Dosya) acilanlar << a.hedef;
      return true;
    });
    SahteMesajGosterici mesaj;
    Tayrinti_tahsilat w;
    // A positive SIRANO means collection 900001 has a card receipt.
    const int sirano = TahsilatGetir(Baglam(musteri), *w.TAH, 900001);
    QVERIFY(sirano > 0);
    // Every column finds its field, the Turkish-named ones too, and shows its name as the caption.
    for (int i = 0; i < w.cxGrid1->KolonSayisi(); ++i) {
      const TIzgaraKolonu* k = w.cxGrid1->Kolon(i);
      QVERIFY2(w.TAH->FindField(k->AlanAdi()), qPrintable(k->AlanAdi()));
      QCOMPARE(k->Baslik(), k->AlanAdi());
    }
    QCOMPARE(w.cxGrid1->KolonBul(QStringLiteral("cxGrid1DBTableView1Turu"))->Baslik(), QStringLiteral("Türü"));
    w.con = &bag;
    w.sirano = sirano;
    // The receipt goes to the Documents folder as sanalposodeme followed by SIRANO and ".pdf".
    const QString yol = belgeler.Yol() + QStringLiteral("/sanalposodeme%1.pdf").arg(sirano);
    QCOMPARE(w.belgeyazClick(), yol);
    QCOMPARE(acilanlar, QStringList{yol});
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("%PDF"));
    f.close();

    // A receipt that arrives short: the older copy is gone and nothing is saved or opened.
    sunucu.HataKur(QStringLiteral("SAnalPosPdfVer"), QStringLiteral("kisa_akis"));
    QVERIFY(w.belgeyazClick().isEmpty());
    QVERIFY(!QFile::exists(yol));
    QCOMPARE(acilanlar.size(), 1);
    QVERIFY(mesaj.Kutular().isEmpty());

    // A place that cannot take the file: a Turkish message, nothing left, nothing opened.
    QVERIFY(QDir().mkpath(yol));
    QVERIFY(w.belgeyazClick().isEmpty());
    QVERIFY(mesaj.Son().metin.startsWith(QStringLiteral("Belge kaydedilemedi")));
    QCOMPARE(acilanlar.size(), 1);
    // QDir::Files leaves out the folder made above, so an empty list means no partial file stayed.
    QVERIFY(QDir(belgeler.Yol()).entryList(QDir::Files).isEmpty());
    DisAciciKur(onceki);
  }

  // A plain name is a single component that is not hidden, does not end in a dot or a space, holds
  // no control characters and is at most 255 UTF-8 bytes. 251 × 'a' plus ".pdf" is 255 and passes;
  // 252 gives 256 and fails.
  void DosyaAdlari_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("duz");
    QTest::newRow("makbuz") << "sanalposodeme17.pdf" << true;
    QTest::newRow("ust klasor") << "../x.pdf" << false;
    QTest::newRow("klasorlu") << "a/b.pdf" << false;
    QTest::newRow("ters bolu") << "a\\b.pdf" << false;
    QTest::newRow("gizli") << ".bashrc" << false;
    QTest::newRow("bos") << "" << false;
    QTest::newRow("nokta") << "." << false;
    QTest::newRow("iki nokta") << ".." << false;
    QTest::newRow("nokta sonu") << "rapor.pdf." << false;
    QTest::newRow("bosluk sonu") << "rapor.pdf " << false;
    QTest::newRow("denetim") << QString("rapor\x01.pdf") << false;
    QTest::newRow("yeni satir") << "rapor\n.pdf" << false;
    QTest::newRow("turkce") << "Şubat raporu ğüı.pdf" << true;
    QTest::newRow("255 bayt") << QString(251, QLatin1Char('a')) + ".pdf" << true;
    QTest::newRow("256 bayt") << QString(252, QLatin1Char('a')) + ".pdf" << false;
  }
  void DosyaAdlari() {
    QFETCH(QString, ad);
    QFETCH(bool, duz);
    QCOMPARE(DuzDosyaAdi(ad), duz);
    // KlasordekiYol returns empty exactly when the name is not plain.
    QCOMPARE(KlasordekiYol(QStringLiteral("/tmp/b"), ad).isEmpty(), !duz);
  }

  void PdfAlYalnizSanalPosla() {
    // The card payment of the demo customer has a receipt; its other collections none.
    TClientDataSet ekstre;
    {
      // A connection of its own, scoped to this block, loads customer 1's statement.
      TSQLConnection b;
      sunucu.Ayarla(b);
      QVERIFY(BaglantiAc(b, 0));
      TServerMethods1Client p(&b);
      ReaderToDataSet(p.CariEkstreVer(1), ekstre);
    }
    const int idno = ekstre.FieldByName(QStringLiteral("IDNO"))->Index();
    int kartsiz = 0;
    // Finds a collection other than 900001 for which TahsilatGetir returns 0, meaning it has no
    // card receipt.
    for (int r = 0; r < ekstre.RecordCount() && !kartsiz; ++r) {
      if (ekstre.TextAt(r, ekstre.FieldByName(QStringLiteral("TURADI"))->Index()) != QStringLiteral("Tahsilat")) continue;
      TClientDataSet t;
      if (ekstre.IntAt(r, idno) != 900001 && TahsilatGetir(Baglam(musteri), t, int(ekstre.IntAt(r, idno))) == 0)
        kartsiz = int(ekstre.IntAt(r, idno));
    }
    QVERIFY(kartsiz > 0);
    for (const auto& [no, gorunur] : {std::pair{900001, true}, {kartsiz, false}}) {
      // Starts opposite to the expected value, so a window that never opens fails the comparison.
      bool goruldu = !gorunur;
      ModalCevapla<Tayrinti_tahsilat>([&goruldu](Tayrinti_tahsilat* d) {
        goruldu = d->belgeyaz->isVisible();
        d->close();
      });
      TahsilatAyrintiAc(Baglam(musteri), no);
      QCOMPARE(goruldu, gorunur);
    }
  }

  void TahsilatKolonlariAlanlarinaBagli() {
    // The server's field names are the captions, Turkish letters included, and each column
    // shows its field's text.
    Tayrinti_tahsilat w;
    TahsilatGetir(Baglam(musteri), *w.TAH, 900001);
    QVERIFY(w.TAH->RecordCount() > 0);
    // Both columns are found by the server's Turkish field names. Each one's first cell equals the
    // dataset's text for that field.
    for (const char* alan : {"Türü", "Açıklama"}) {
      const QString a = QString::fromUtf8(alan);
      TIzgaraKolonu* k = w.cxGrid1->KolonBul(a);
      QVERIFY2(k && k->Baslik() == a, alan);
      const QString beklenen = w.TAH->TextAt(0, w.TAH->FieldByName(a)->Index());
      QCOMPARE(w.cxGrid1->Model()->index(0, w.cxGrid1->KolonIndeksi(k)).data().toString(), beklenen);
    }
    QVERIFY(!w.TAH->TextAt(0, w.TAH->FieldByName(QStringLiteral("Türü"))->Index()).isEmpty());
  }

  void TahsilatPenceresiEkranaSigar() {
    // Its own size is 1064 x 529; a smaller screen (the offscreen one is 800 x 600) gets a
    // window as large as its work area, and the window shows whole there.
    Tayrinti_tahsilat w;
    const QRect alan = w.screen()->availableGeometry();
    // boundedTo takes the smaller value in each dimension. On 800 × 600 the width becomes 800 and
    // the height min(529, work area height).
    QCOMPARE(w.size(), QSize(1064, 529).boundedTo(alan.size()));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.width() <= alan.width() && w.height() <= alan.height());
  }

  // Opening with stock 0 lists all movements, and row 0 gives a stock number. Opening again with
  // that number must list only that stock's rows. hepsi starts false, so an empty list fails.
  void HareketlerStoguninSatirlari() {
    int stokno = 0;
    ModalCevapla<Ttumsiparisler>([&](Ttumsiparisler* d) {
      stokno = int(d->bakiyesepet->IntAt(0, d->bakiyesepet->FieldByName(QStringLiteral("STOK_STOKNO"))->Index()));
      d->close();
    });
    SiparisHareketleriAc(Baglam(musteri), 0);
    QVERIFY(stokno > 0);
    bool hepsi = false;
    ModalCevapla<Ttumsiparisler>([&](Ttumsiparisler* d) {
      TClientDataSet& s = *d->bakiyesepet;
      hepsi = VeriVarmi(s);
      for (int r = 0; r < s.RecordCount(); ++r)
        hepsi = hepsi && s.IntAt(r, s.FieldByName(QStringLiteral("STOK_STOKNO"))->Index()) == stokno;
      d->close();
    });
    SiparisHareketleriAc(Baglam(musteri), stokno);
    QVERIFY(hepsi);
    const QList<QJsonArray> c = Cagrilari(sunucu, QStringLiteral("TumSiparislerVer"));
    // One call per opening, with the stock number as the second argument: 0 first, then the chosen
    // stock.
    QCOMPARE(c.size(), 2);
    QCOMPARE(c[0], (QJsonArray{1, 0}));
    QCOMPARE(c[1], (QJsonArray{1, stokno}));
  }

  // Each loader against a server that cannot be reached: the connection message, no crash,
  // and the movements window does not open.
  void KurulamayanBaglanti() {
    // Port from KapaliPort, where nothing listens. The four loaders each give one connection
    // message, and EnIyile on the empty invoice adds none, so four boxes are expected.
    SahteMesajGosterici mesaj;
    TSQLConnection kapali;
    kapali.Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    kapali.Params[QStringLiteral("Port")] = QString::number(KapaliPort());
    TSayfaBaglami b = Baglam(musteri);
    b.baglanti = &kapali;
    SiparisHareketleriAc(b, 0);
    QCOMPARE(mesaj.Son().metin, QString::fromUtf8(BaglantiKurulamiyorMetni));
    Tbakiyesiparisler w(nullptr, &kapali, &musteri);
    QVERIFY(!w.BakiyeAlalim());
    TClientDataSet ds;
    QVERIFY(!FaturaSatirlariGetir(b, ds, 1));
    QCOMPARE(TahsilatGetir(b, ds, 900001), 0);
    Tayrinti_fatura f;
    f.EnIyile();  // nothing loaded: the totals stay empty
    QVERIFY(f.geneltoplaml->text().isEmpty());
    QCOMPARE(mesaj.Kutular().size(), 4);
  }
};

QTEST_MAIN(TstBelgePencereleri)
#include "tst_belge_pencereleri.moc"
