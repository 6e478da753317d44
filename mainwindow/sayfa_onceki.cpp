/*
 * Builds the earlier orders page: a grid on ONCEKILER, a three-item context menu, and the hookup
 * to the page control's show signal. Each showing starts OncekileriGetir unless a load is running.
 * OncekileriGetir gives SayfaYukle a server call for the current customer's earlier orders and a
 * completion step. That step fits the columns, widens the two note columns, clears the loading
 * flag and emits YuklemeBitti. A double click and "Siparişi İncele" open the focused order's
 * detail; the other two items open the open-balances and all-movements views.
 */
#include "mainwindow/sayfa_onceki.h"

#include <QLayout>
#include <QMenu>

#include "mainwindow/belgeacici.h"
#include "mainwindow/sayfayukle.h"
#include "mainwindow/sekmeciz.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "session/proxim.h"

namespace {

// The previous-orders grid's columns in their order.
const TKolonTanimi kOncekiKolonlari[] = {
    {"CARINO", nullptr, 1, Gizle, Sunma},
    {"IDNO", "Sipariş No", 1, Goster, Sun},
    {"TARIH", "Tarih", 1, Goster, Sun},
    {"KUR", "Kur", 1, Gizle, Sunma},
    {"KURTL", "Kur TL", 1, Gizle, Sunma},
    {"VERENIDNO", nullptr, 1, Gizle, Sunma},
    {"KARGO", "Kargo Türü", 1, Goster, Sun},
    {"TESLIM", "Teslim", 1, Goster, Sun},
    {"VEREN", "Veren", 1, Goster, Sun},
    {"CARIKOD", "Cari Kod", 1, Gizle, Sun},
    {"CARIADI", "Cari Adı", 1, Gizle, Sun},
    {"VERGI", "Vergi Tutarı", 1, Goster, Sun, Sag},
    {"NETTUTAR", "Net Tutar", 1, Goster, Sun, Sag},
    {"TUTAR", "Tutar", 1, Goster, Sun, Sag},
    {"DURUM", "Durum", 1, Goster, Sun},
    {"KARGOADI", "Kargo Adı", 1, Goster, Sun},
    {"VERENINNOTU", "Verenin Notu", 1, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, true},
    {"ALANNOTU", "Alanın Notu", 1, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, true},
};

}  // namespace

TOncekiSayfasi::TOncekiSayfasi(const TSayfaBaglami& baglam, QObject* parent) : QObject(parent), baglam_(baglam) {
  setObjectName(QStringLiteral("OncekiSayfasi"));
  ONCEKILER = new TClientDataSet(this);
  ONCEKILER->setObjectName(QStringLiteral("ONCEKILER"));
  QWidget* sayfa = baglam_.sayfa;
  cxGrid3 = new TVeriIzgarasi(sayfa);
  cxGrid3->setObjectName(QStringLiteral("cxGrid3"));
  cxGrid3->SetSatirYuksekligi(40);
  cxGrid3->SetBaslikYuksekligi(40);
  cxGrid3->SetFiltreDugmeleri(true);
  cxGrid3->SetArtimliArama(true);
  cxGrid3->SetAltBilgiGoster(true);
  // Unlike the statement grid, this one leaves sorting open. The two note columns carry the extra
  // true flag in the table.
  KolonlariKur(*cxGrid3, QStringLiteral("cxGridDBTableView2"), kOncekiKolonlari);
  cxGrid3->SetVeriSeti(ONCEKILER);
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(cxGrid3);

  poponceki = new QMenu(cxGrid3);
  poponceki->setObjectName(QStringLiteral("poponceki"));
  S1 = poponceki->addAction(QStringLiteral("Siparişi İncele"));
  S1->setObjectName(QStringLiteral("S1"));
  poponceki->addSeparator();
  SipariBakiyeleriniz1 = poponceki->addAction(QStringLiteral("Sipariş Bakiyeleriniz"));
  SipariBakiyeleriniz1->setObjectName(QStringLiteral("SipariBakiyeleriniz1"));
  poponceki->addSeparator();
  T1 = poponceki->addAction(QStringLiteral("Tüm Siparişler"));
  T1->setObjectName(QStringLiteral("T1"));
  connect(S1, &QAction::triggered, this, [this] { S1Click(); });
  connect(SipariBakiyeleriniz1, &QAction::triggered, this, [this] { SipariBakiyeleriniz1Click(); });
  connect(T1, &QAction::triggered, this, [this] { T1Click(); });
  connect(cxGrid3, &TVeriIzgarasi::BaglamMenusuIstendi, this, [this](int, const QPoint& yer) { poponceki->popup(yer); });
  connect(cxGrid3, &TVeriIzgarasi::CiftTiklandi, this, [this](int) { S1Click(); });

  if (baglam_.sayfalar)
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGosterildi, this, [this](QWidget* s) {
      if (s == baglam_.sayfa) soncekiShow();
    });
}

void TOncekiSayfasi::soncekiShow() {
  // The running load fills the page with what the server holds now; a second one would only
  // repeat it.
  if (yukleniyor_) return;
  OncekileriGetir();
}

void TOncekiSayfasi::OncekileriGetir() {
  yukleniyor_ = true;
  // Captured by value so that the call asks for the customer who was current when the load began.
  const int carino = baglam_.CariNo();
  TSayfaYuklemesi y;
  y.izgara = cxGrid3;
  y.izgaraAyir = true;
  y.kilitli = cxGrid3;
  y.mesgul = baglam_.mesgul;
  y.veri = ONCEKILER;
  y.cagri = [carino](TServerMethods1Client& p, TClientDataSet& ds) { ReaderToDataSet(p.OncekiSiparisler(carino), ds); };
  y.bitti = [this](int, bool basarili) {
    // The note columns are set to 200 after the best-fit pass, so their width does not follow
    // their longest text. A missing column is skipped.
    cxGrid3->EnUygunGenislik();
    for (const char* not_ : {"VERENINNOTU", "ALANNOTU"})
      if (TIzgaraKolonu* k = cxGrid3->KolonBul(QLatin1String(not_))) cxGrid3->SetKolonGenisligi(k, 200);
    // yukleniyor_ is cleared only here, so a showing before the load finishes is ignored and does
    // not queue another load.
    yukleniyor_ = false;
    emit YuklemeBitti(basarili);
  };
  SayfaYukle(this, *baglam_.baglanti, std::move(y));
}

void TOncekiSayfasi::S1Click() {
  const int satir = cxGrid3->OdakSatiri();
  const TField* idno = ONCEKILER->FindField(QStringLiteral("IDNO"));
  // The order number is read from the focused row by index. No focused row, no IDNO field, or no
  // data set on the grid does nothing.
  if (satir < 0 || !idno || !cxGrid3->VeriSeti()) return;
  SiparisAyrintiAc(baglam_, int(ONCEKILER->IntAt(satir, idno->Index())));
}

// This action and T1Click open their views from the page's context alone, without looking at the
// focused row.
void TOncekiSayfasi::SipariBakiyeleriniz1Click() { BakiyeSiparisleriAc(baglam_); }

void TOncekiSayfasi::T1Click() { SiparisHareketleriAc(baglam_, 0); }
