/*
 * Shows announcement pictures one per tall row in a bare grid, with title and link kept in hidden
 * columns. DuyurularGetir builds the three fields on the load worker and adds one row per screen
 * record, decoding each picture from hexadecimal text. A double click passes the focused row's
 * ARAMA text to the callback given at construction. Showing the page calls sTabSheetduyuruShow.
 */
#include "mainwindow/sayfa_duyuru.h"

#include <QLayout>
#include <QWidget>
#include <memory>

#include "mainwindow/sayfayukle.h"
#include "mainwindow/sekmeciz.h"
#include "platform/core/hexmetin.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "session/mobilstokunit.h"
#include "session/proxim.h"

namespace {

// One visible picture column; title and link ride along hidden.
const TKolonTanimi kDuyuruKolonlari[] = {
    {"RESIM", nullptr, 1, Goster, Sunma, Orta, TKolonTuru::Resim, nullptr, TOzetTuru::Yok, false, "duyuru"},
    {"BASLIK", nullptr, 1, Gizle, Sunma, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, false, "baslik"},
    {"ARAMA", nullptr, 1, Gizle, Sunma, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, false, "arama"},
};

// Row height and picture column width are sized so each row holds one picture.
constexpr int kSatirYuksekligi = 405;
constexpr int kResimGenisligi = 605;

}  // namespace

TDuyuruSayfasi::TDuyuruSayfasi(const TSayfaBaglami& baglam, std::function<void(const QString&)> baglantiIzle,
                               QObject* parent)
    : QObject(parent), baglam_(baglam), baglantiIzle_(std::move(baglantiIzle)) {
  setObjectName(QStringLiteral("DuyuruSayfasi"));
  duyurular = new TClientDataSet(this);
  duyurular->setObjectName(QStringLiteral("duyurular"));
  QWidget* sayfa = baglam_.sayfa;
  cxGridduyuru = new TVeriIzgarasi(sayfa);
  cxGridduyuru->setObjectName(QStringLiteral("cxGridduyuru"));
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(cxGridduyuru);
  // Header, row indicator, sorting, filters, incremental search and column moving or resizing are
  // all switched off, leaving only the pictures.
  cxGridduyuru->SetBaslikGoster(false);
  cxGridduyuru->SetSatirGostergesi(false);
  cxGridduyuru->SetSatirYuksekligi(kSatirYuksekligi);
  cxGridduyuru->SetPikselKaydirma(true);
  cxGridduyuru->SetSiralamaAcik(false);
  cxGridduyuru->SetFiltreDugmeleri(false);
  cxGridduyuru->SetArtimliArama(false);
  cxGridduyuru->SetKolonTasima(false);
  cxGridduyuru->SetKolonBoyutlama(false);
  KolonlariKur(*cxGridduyuru, QStringLiteral("cxGridduyuruBandedDuyuru"), kDuyuruKolonlari);
  // The column name is the view name followed by the definition's last entry, "duyuru".
  TIzgaraKolonu* resim = cxGridduyuru->KolonBul(QStringLiteral("cxGridduyuruBandedDuyuruduyuru"));
  resim->SetFiltrelenebilir(false);
  resim->SetSiralanabilir(false);
  cxGridduyuru->SetKolonGenisligi(resim, kResimGenisligi);
  cxGridduyuru->SetVeriSeti(duyurular);
  connect(cxGridduyuru, &TVeriIzgarasi::CiftTiklandi, this, [this](int) { cxGridduyuruBandedDuyuruDblClick(); });
  if (baglam_.sayfalar)
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGosterildi, this, [this](QWidget* s) {
      if (s == baglam_.sayfa) sTabSheetduyuruShow();
    });
}

void TDuyuruSayfasi::DuyurularGetir() {
  // A load already running makes this call do nothing; bitti clears the flag.
  if (yukleniyor_) return;
  yukleniyor_ = true;
  TSayfaYuklemesi y;
  y.izgara = cxGridduyuru;
  y.izgaraAyir = true;
  y.kilitli = cxGridduyuru;
  y.mesgul = baglam_.mesgul;
  y.veri = duyurular;
  // The rows are built on the worker from the records: a picture whose text is not
  // hexadecimal ends the load, and the page keeps what it showed.
  y.cagri = [](TServerMethods1Client& p, TClientDataSet& ds) {
    ds.AddField(QStringLiteral("RESIM"), TFieldType::ftBlob);
    ds.AddField(QStringLiteral("BASLIK"), TFieldType::ftString, 255);
    ds.AddField(QStringLiteral("ARAMA"), TFieldType::ftString, 255);
    // The set is opened before rows are appended. Field indexes 0 RESIM, 1 BASLIK and 2 ARAMA
    // follow the AddField order, which the SetBytesAt and SetTextAt calls below depend on.
    ds.Open();
    const TAcilisEkranlariki* kayit = p.AcilisEkranlarVer2();
    // A null record leaves an open but empty list.
    if (!kayit) return;
    for (const auto& e : kayit->Ekranlar()) {
      // Null entries are skipped without adding a row.
      if (!e) continue;
      const int satir = ds.AppendRow();
      // An empty picture text leaves RESIM empty in that row.
      if (!e->Resim().isEmpty()) ds.SetBytesAt(satir, 0, HexMetniCoz(e->Resim()));
      ds.SetTextAt(satir, 2, e->Arama());
      ds.SetTextAt(satir, 1, e->Baslik());
    }
  };
  y.hataGosterimi = THataGosterimi::Metin;
  // The row count is ignored; no page counter is written.
  y.bitti = [this](int, bool basarili) {
    yukleniyor_ = false;
    emit YuklemeBitti(basarili);
  };
  SayfaYukle(this, *baglam_.baglanti, std::move(y));
}

void TDuyuruSayfasi::cxGridduyuruBandedDuyuruDblClick() {
  const int satir = cxGridduyuru->OdakSatiri();
  // No focused row, a closed list or no callback makes a double click do nothing.
  if (satir < 0 || !duyurular->Active() || !baglantiIzle_) return;
  TField* f = duyurular->FindField(QStringLiteral("ARAMA"));
  // Without an ARAMA field the callback is not called.
  if (f) baglantiIzle_(duyurular->TextAt(satir, f->Index()));
}
