/*
 * Builds the new-stocks page from a table of column and call settings. The constructor makes the
 * page's data set and grid, sets up the columns from the settings and connects the grid's
 * double-click and the page control's shown signal. Each showing calls Yukle, which gives
 * SayfaYukle a load whose worker runs the settings' server call with the customer number and
 * account type; yukleniyor_ stops a second load from starting while one runs. When the load ends,
 * the count goes into the tab caption, the width rule runs again and YuklemeBitti is emitted.
 */
#include "mainwindow/sayfa_yeniler.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "mainwindow/sayfayukle.h"
#include "mainwindow/sekmeciz.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgaraikonlari.h"
#include "session/proxim.h"

namespace {

// The new-stocks grid's columns in their order.
const TKolonTanimi kYeniStokKolonlari[] = {
    {"BARKOD", "Barkod", 2, Goster, Sun},
    {"ADI", "Açıklama", 3, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Sayi},
    {"BIRIM", "Birim", 1, Goster, Sun},
    {"MARKA", "Marka", 2, Goster, Sun},
    {"K", "Kampanyalı", 1, Goster, Sun, Orta, TKolonTuru::Ikon, KampanyaDegerListesi},
    {"LISTEFIYAT1", "Liste Fiyatı", 2, Goster, Sun, Sag},
    {"KAMPFIYAT", "Kampanyalı Fiyatı", 2, Goster, Sun, Sag},
    {"INDIRIMYAZI", "Indirim Oran", 2, Goster, Sun, Orta},
    {"NETFIYAT", "Net Fiyatı", 2, Goster, Sun, Sag},
    {"KDVDAHIL", "KDV Dahil Fiyat", 2, Goster, Sun, Sag},
    {"OEM1", "Oem1", 2, Gizle, Sun},
    {"OEM2", "Oem2", 2, Gizle, Sun},
    {"OEM3", "Oem3", 2, Gizle, Sun},
    {"OEM4", "Oem4", 2, Gizle, Sun},
    {"FINISHKOD", "Finish Kod", 2, Gizle, Sun},
    {"URETICIKODU", "Üretici Kod", 2, Gizle, Sun},
    {"DIGERADI", "Diğer Adı", 3, Gizle, Sun},
    {"OEMNO", "Oem No", 2, Gizle, Sun},
    {"MODEL", "Model", 2, Gizle, Sun},
    {"ANAGRUP", "Ana Grup", 2, Gizle, Sun},
    {"OZELKOD", "Özel Kod", 2, Gizle, Sun},
    {"KDV", nullptr, 1, Gizle, Sun},
    {"FIYAT", "Liste Fiyatı2", 2, Gizle, Sun, Sag},
    {"STOK_STOKNO", nullptr, 1, Gizle, Sunma},
    {"BARKOD_BARKODNO", nullptr, 1, Gizle, Sunma},
    {"DPKOD", nullptr, 2, Gizle, Sunma},
    {"KALAN", nullptr, 1, Gizle, Sunma},
    {"PKOD", nullptr, 1, Gizle, Sunma},
    {"ALINANSIPARIS", nullptr, 1, Gizle, Sunma},
    {"VERILENSIPARIS", nullptr, 1, Gizle, Sunma},
    {"INDIRIM", "İndirim Oran", 1, Gizle, Sunma},
};

// The lambda ignores the account type because YenilerVer2 takes only the customer number; false
// lets the width rule run even while the grid is disabled during a load.
const TYayinSayfaTanimi kYeniStokSayfasi = {
    "YENILER", "cxGrid6", "cxGridDBTableView5", kYeniStokKolonlari, "Yeni Stoklar", TSepetListesi::YeniStok,
    TRolIzgarasi::YeniStok, false,
    [](TServerMethods1Client& p, int carino, int) { return p.YenilerVer2(carino); }};

// Wider than this, the columns share the width by their weights; otherwise they fit their content.
constexpr int kGenisEkran = 1152;

}  // namespace

TYayinStokSayfasi::TYayinStokSayfasi(const TSayfaBaglami& baglam, const TYayinSayfaTanimi& tanim, TSepetYazici& yazici,
                                     QObject* parent)
    : QObject(parent), baglam_(baglam), tanim_(tanim), yazici_(yazici) {
  // Names come from the settings, so "YENILER" gives the page "YENILERSayfasi" and the data set
  // "YENILER".
  setObjectName(QLatin1String(tanim.veriAdi) + QStringLiteral("Sayfasi"));
  veri = new TClientDataSet(this);
  veri->setObjectName(QLatin1String(tanim.veriAdi));
  QWidget* sayfa = baglam_.sayfa;
  izgara = new TVeriIzgarasi(sayfa);
  izgara->setObjectName(QLatin1String(tanim.izgaraAdi));
  // The grid joins a layout only when the page has one; otherwise it is just a child of sayfa, or
  // has no parent when sayfa is null.
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(izgara);
  izgara->SetSatirYuksekligi(40);
  izgara->SetBaslikYuksekligi(40);
  izgara->SetArtimliArama(true);
  izgara->SetFiltreDugmeleri(true);
  izgara->SetAltBilgiGoster(true);
  KolonlariKur(*izgara, QLatin1String(tanim.gorunumAdi), tanim.kolonlar);
  izgara->SetVeriSeti(veri);
  // The filter is the only way IzgaraResize learns that the grid changed size.
  izgara->installEventFilter(this);
  connect(izgara, &TVeriIzgarasi::CiftTiklandi, this, [this](int) { CiftTiklandi(); });
  // Without a page control (a side window), nothing reloads the page on showing, so Yukle has to
  // be called directly.
  if (baglam_.sayfalar)
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGosterildi, this, [this](QWidget* s) {
      // The signal fires for every page of the control; only this page's showing reloads.
      if (s == baglam_.sayfa) SayfaGosterildi();
    });
}

void TYayinStokSayfasi::RolleriUygula(const TRolKurallari& r) { RolKolonlariniUygula(*izgara, r, tanim_.rol); }

bool TYayinStokSayfasi::eventFilter(QObject* nesne, QEvent* olay) {
  // The base result is returned, so the grid still gets its own resize event.
  if (nesne == izgara && olay->type() == QEvent::Resize) IzgaraResize();
  return QObject::eventFilter(nesne, olay);
}

void TYayinStokSayfasi::IzgaraResize() {
  // SayfaYukle re-enables the grid before it calls bitti, so the rerun after a load is not skipped
  // here.
  if (tanim_.yalnizEtkinkenDuzenle && !izgara->isEnabled()) return;
  // The screen's width decides, not the window's; before the grid has a screen, the primary screen
  // is used.
  const QScreen* ekran = izgara->screen() ? izgara->screen() : QGuiApplication::primaryScreen();
  // For example, a 1280-pixel screen is over 1152, so columns share the width by weight; on a
  // 1024-pixel screen they fit their content.
  if (ekran && ekran->geometry().width() > kGenisEkran) {
    // The redistribution is bracketed so the grid redraws once, not once per column.
    izgara->BeginUpdate();
    izgara->AgirligaGoreDagit(30);
    izgara->EndUpdate();
  } else {
    izgara->EnUygunGenislik();
  }
}

void TYayinStokSayfasi::SayfaGosterildi() { Yukle(); }

void TYayinStokSayfasi::Yukle() {
  // A showing during a running load is dropped, not queued; the running load's result is what the
  // page gets.
  if (yukleniyor_) return;
  yukleniyor_ = true;
  // Session facts are read here on the main thread, so the worker lambda gets plain integers and
  // never the session record.
  const int carino = baglam_.CariNo();
  const int tip = baglam_.MusteriTipi();
  // The function pointer is copied so the worker lambda does not reach tanim_ through this.
  auto cagri = tanim_.cagri;
  TSayfaYuklemesi y;
  y.izgara = izgara;
  y.izgaraAyir = true;
  y.kilitli = izgara;
  y.mesgul = baglam_.mesgul;
  y.veri = veri;
  // Runs on the worker: it fills the load's own data set, never veri.
  y.cagri = [cagri, carino, tip](TServerMethods1Client& p, TClientDataSet& ds) { PaketiYukle(cagri(p, carino, tip), ds); };
  y.hataGosterimi = THataGosterimi::Metin;
  // Runs on the main thread, and only while this page lives. The count is written only on success,
  // so a failed load leaves the old caption.
  y.bitti = [this](int sayi, bool basarili) {
    if (basarili) baglam_.SayacYaz(sayi, QString::fromUtf8(tanim_.sayacAdi));
    // Cleared before the signal, so a handler of YuklemeBitti can start a new load.
    yukleniyor_ = false;
    IzgaraResize();
    emit YuklemeBitti(basarili);
  };
  SayfaYukle(this, *baglam_.baglanti, std::move(y));
}

void TYayinStokSayfasi::CiftTiklandi() {
  // A negative row means no row has focus.
  const int satir = izgara->OdakSatiri();
  // After a failed first load the data set is inactive, and a double-click does nothing.
  if (satir < 0 || !veri->Active() || !izgara->VeriSeti()) return;
  TField* f = veri->FindField(QStringLiteral("STOK_STOKNO"));
  if (!f) return;
  // The focused row's stock number, the whole data set and this page's list kind go to the basket
  // writer.
  yazici_.EkleVeyaDegistir(*veri, int(veri->IntAt(satir, f->Index())), tanim_.liste);
}

// Each call makes a new page owned by parent.
TYayinStokSayfasi* YeniStokSayfasiKur(const TSayfaBaglami& baglam, TSepetYazici& yazici, QObject* parent) {
  return new TYayinStokSayfasi(baglam, kYeniStokSayfasi, yazici, parent);
}
