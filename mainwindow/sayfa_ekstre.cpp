/*
 * Builds the account statement page: a grid on the EKSTRE set, its context menu, and the hookup to
 * the page control's show signal. Each showing calls sccariekstreShow, which starts EkstreGetir
 * unless a load is already running. EkstreGetir hands SayfaYukle a server call for the current
 * customer's statement and a completion step. That step computes the running balance, formats the
 * float fields, refits the columns, clears the loading flag and emits YuklemeBitti. A double click
 * and "Hareket İncele" both open the document of the focused row.
 */
#include "mainwindow/sayfa_ekstre.h"

#include <QLayout>
#include <QMenu>

#include "mainwindow/belgeacici.h"
#include "mainwindow/sayfayukle.h"
#include "mainwindow/sekmeciz.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "session/proxim.h"
#include "session/utils.h"

namespace {

// The statement grid's columns in their order; every cell centred vertically.
const TKolonTanimi kEkstreKolonlari[] = {
    {"CARINO", nullptr, 1, Gizle, Sunma},
    {"TARIH", "Tarih", 1, Goster, Sun},
    {"TURADI", "Tür Adı", 1, Goster, Sun},
    {"EVRAK", "Evrak No", 1, Goster, Sun},
    {"BORC", "Borç", 1, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"ALACAK", "Alacak", 1, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"KUR", "Kur", 1, Goster, Sun},
    {"BAKIYE", "Bakiye", 1, Goster, Sun, Sag},
    {"D", " ", 1, Goster, Sun, Orta},  // no caption
    {"IDNO", nullptr, 1, Gizle, Sunma},
    {"ACIKLAMA", "Açıklama", 2, Goster, Sun},
};

}  // namespace

// Walks the set from its first row with controls disabled, so attached grids are not repainted row
// by row, and leaves the cursor on the first row. Null amounts count as 0. Example: BORC 100, then
// ALACAK 150, then BORC 50 gives BAKIYE 100 "B", -50 "A" and 0 " ". If any of the four fields is
// missing, the set is left untouched.
void EkstreBakiyeHesapla(TClientDataSet& ekstre) {
  if (!VeriVarmi(ekstre)) return;
  TField* borc = ekstre.FindField(QStringLiteral("BORC"));
  TField* alacak = ekstre.FindField(QStringLiteral("ALACAK"));
  TField* bakiye = ekstre.FindField(QStringLiteral("BAKIYE"));
  TField* d = ekstre.FindField(QStringLiteral("D"));
  if (!borc || !alacak || !bakiye || !d) return;
  ekstre.DisableControls();
  double b = 0;
  for (ekstre.First(); !ekstre.Eof(); ekstre.Next()) {
    b += (borc->IsNull() ? 0.0 : borc->AsFloat()) - (alacak->IsNull() ? 0.0 : alacak->AsFloat());
    ekstre.Edit();
    bakiye->SetAsFloat(b);
    d->SetAsString(b > 0 ? QStringLiteral("B") : b < 0 ? QStringLiteral("A") : QStringLiteral(" "));
    ekstre.Post();
  }
  ekstre.First();
  ekstre.EnableControls();
}

TEkstreSayfasi::TEkstreSayfasi(const TSayfaBaglami& baglam, QObject* parent) : QObject(parent), baglam_(baglam) {
  setObjectName(QStringLiteral("EkstreSayfasi"));
  EKSTRE = new TClientDataSet(this);
  EKSTRE->setObjectName(QStringLiteral("EKSTRE"));
  QWidget* sayfa = baglam_.sayfa;
  cxGrid5 = new TVeriIzgarasi(sayfa);
  cxGrid5->setObjectName(QStringLiteral("cxGrid5"));
  cxGrid5->SetSatirYuksekligi(40);
  cxGrid5->SetBaslikYuksekligi(40);
  cxGrid5->SetFiltreDugmeleri(true);
  cxGrid5->SetArtimliArama(true);
  cxGrid5->SetAltBilgiGoster(true);
  // The rows stay in the server's order, the order of the running balance.
  cxGrid5->SetSiralamaAcik(false);
  KolonlariKur(*cxGrid5, QStringLiteral("cxGridDBTableView4"), kEkstreKolonlari);
  cxGrid5->SetOtomatikGenislik(true);
  cxGrid5->SetVeriSeti(EKSTRE);
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(cxGrid5);

  popekstre = new QMenu(cxGrid5);
  popekstre->setObjectName(QStringLiteral("popekstre"));
  H1 = popekstre->addAction(QStringLiteral("Hareket İncele"));
  H1->setObjectName(QStringLiteral("H1"));
  connect(H1, &QAction::triggered, this, [this] { H1Click(); });
  connect(cxGrid5, &TVeriIzgarasi::BaglamMenusuIstendi, this, [this](int, const QPoint& yer) { popekstre->popup(yer); });
  connect(cxGrid5, &TVeriIzgarasi::CiftTiklandi, this, [this](int) { H1Click(); });

  if (baglam_.sayfalar)
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGosterildi, this, [this](QWidget* s) {
      if (s == baglam_.sayfa) sccariekstreShow();
    });
}

void TEkstreSayfasi::sccariekstreShow() {
  // yukleniyor_ is set in EkstreGetir and cleared only in its completion step, so showings during
  // a load start nothing.
  if (yukleniyor_) return;
  EkstreGetir();
}

void TEkstreSayfasi::EkstreGetir() {
  yukleniyor_ = true;
  // The customer number is read once and captured by value, so the call asks for the customer who
  // was current when the load began.
  const int carino = baglam_.CariNo();
  TSayfaYuklemesi y;
  y.izgara = cxGrid5;
  y.izgaraAyir = true;
  y.kilitli = cxGrid5;
  y.mesgul = baglam_.mesgul;
  y.veri = EKSTRE;
  y.cagri = [carino](TServerMethods1Client& p, TClientDataSet& ds) { ReaderToDataSet(p.CariEkstreVer(carino), ds); };
  y.bitti = [this](int, bool basarili) {
    cxGrid5->BeginUpdate();
    // The balance pass runs between BeginUpdate and EndUpdate, so the grid redraws once after
    // every row is written. Column widths are fitted afterwards, on the final text.
    EkstreBakiyeHesapla(*EKSTRE);
    FloatAlanBicimle(EKSTRE);
    cxGrid5->EndUpdate();
    cxGrid5->EnUygunGenislik();
    yukleniyor_ = false;
    emit YuklemeBitti(basarili);
  };
  SayfaYukle(this, *baglam_.baglanti, std::move(y));
}

void TEkstreSayfasi::H1Click() {
  const int satir = cxGrid5->OdakSatiri();
  const TField* tur = EKSTRE->FindField(QStringLiteral("TURADI"));
  const TField* idno = EKSTRE->FindField(QStringLiteral("IDNO"));
  // The focused row is read by index, not by moving the cursor. No focused row, a missing TURADI
  // or IDNO field, or a grid without a data set does nothing.
  if (satir < 0 || !tur || !idno || !cxGrid5->VeriSeti()) return;
  EvrakAc(baglam_, EKSTRE->TextAt(satir, tur->Index()), int(EKSTRE->IntAt(satir, idno->Index())));
}
