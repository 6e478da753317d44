/*
 * Lists the open order balances of the session's customer and lets the user delete a balance,
 * change its quantity or change its price. Each change is a server call followed by a full reload.
 * BakiyeSiparisleriniGoster builds the window and applies the column and menu visibility that
 * BakiyeGorunumu picks for the kind of opening and the customer type. It then loads the list with
 * BakiyeAlalim and runs the window modally; SayfayaYerlestir instead embeds it in a page. Moving
 * the grid's focus fetches that line's order footer into asagi and redraws the footer panel.
 * Commands copy the focused row into a TBakiyeSatiri before asking anything.
 */
#include "ordering/bakiyesiparisleru.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <optional>

#include "mainwindow/sayfabaglami.h"
#include "ordering/bakiyedegistiru.h"
#include "ordering/belgekutulari.h"
#include "ordering/fiyatdegistiru.h"
#include "ordering/siparissatirlari.h"
#include "platform/controls/tamsayispin.h"
#include "platform/controls/tutaredit.h"
#include "platform/core/paket.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/grid/durumaciklamasi.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "session/baglantiu.h"
#include "session/proxim.h"
#include "session/utils.h"

namespace {

// The fields of one row of a data set, read by name (0 or empty where absent or null).
struct TSatir {
  // Holds a reference to the data set, so a TSatir must not outlive it.
  const TClientDataSet& ds;
  int satir;
  int Kolon(const char* alan) const {
    const TField* f = ds.FindField(QLatin1String(alan));
    // A null value is treated like a missing field: both give -1, so Sayi gives 0 and Metin gives
    // empty text for either.
    return f && !ds.IsNullAt(satir, f->Index()) ? f->Index() : -1;
  }
  double Sayi(const char* alan) const {
    const int k = Kolon(alan);
    return k >= 0 ? ds.FloatAt(satir, k) : 0.0;
  }
  // The conversion truncates toward zero: 3.9 becomes 3.
  int Tamsayi(const char* alan) const { return int(Sayi(alan)); }
  QString Metin(const char* alan) const {
    const int k = Kolon(alan);
    return k >= 0 ? ds.TextAt(satir, k) : QString();
  }
};

// The balance line a command works on, as the focused row showed it.
struct TBakiyeSatiri {
  // Numbers that are absent or null stay 0 and texts stay empty, because SatirOku only overwrites
  // them from TSatir.
  int stokno = 0, sirano = 0, stokharNo = 0, idno = 0;
  double miktar = 0, kalan = 0, teslimEdilen = 0, birimFiyat = 0, indirim1 = 0;
  QString barkod, aciklama, finishKod, marka, model, eldeki;
};

TBakiyeSatiri SatirOku(const TClientDataSet& ds, int satir) {
  const TSatir s{ds, satir};
  TBakiyeSatiri b;
  b.stokno = s.Tamsayi("STOK_STOKNO");
  b.sirano = s.Tamsayi("SIRANO");
  b.stokharNo = s.Tamsayi("STOKHAR_NO");
  b.idno = s.Tamsayi("IDNO");
  b.miktar = s.Sayi("MIKTAR");
  b.kalan = s.Sayi("KALAN");
  b.teslimEdilen = s.Sayi("TESLIMEDILEN");
  b.birimFiyat = s.Sayi("BIRIMFIYAT");
  b.indirim1 = s.Sayi("INDIRIMORANI1");
  b.barkod = s.Metin("BARKOD");
  b.aciklama = s.Metin("ACIKLAMA");
  b.finishKod = s.Metin("FINISHKOD");
  b.marka = s.Metin("MARKA");
  b.model = s.Metin("MODEL");
  // ELDEKI is turned into text with FloatToStr here, while the row is read, so the quantity dialog
  // can show it as given. It is empty when the field is absent or null.
  const int eldeki = s.Kolon("ELDEKI");
  b.eldeki = eldeki >= 0 ? FloatToStr(ds.FloatAt(satir, eldeki)) : QString();
  return b;
}

// The line of the focused row; none when no row is focused or the list is not loaded.
std::optional<TBakiyeSatiri> OdakBakiyesi(const TVeriIzgarasi& izgara, const TClientDataSet& ds) {
  const int satir = izgara.OdakSatiri();
  // An inactive list gives no line even when the grid reports a focused row, so the commands do
  // nothing before the first successful load.
  if (satir < 0 || !ds.Active()) return std::nullopt;
  return SatirOku(ds, satir);
}

}  // namespace

TBakiyeGorunumu BakiyeGorunumu(TBakiyeAcilisi acilis, int musteriTipi) {
  TBakiyeGorunumu g;
  // Customer types 1 and 2 count as sellers. Only type 2 sees the first-price column and the price
  // command.
  const bool satici = musteriTipi == 1 || musteriTipi == 2;
  g.ilkFiyat = musteriTipi == 2;
  // For example, Sayfa with type 2 shows eldeki, siparisler and durum; Menu with type 2 shows
  // eldeki and durum but leaves siparisler unset; type 3 in either gets neither durum nor the
  // seller columns. Masa shows eldeki and siparisler for every type and leaves durum as
  // initialised.
  switch (acilis) {
    case TBakiyeAcilisi::Sayfa:
      g.eldeki = g.siparisler = satici;
      g.durum = musteriTipi != 3;
      break;
    case TBakiyeAcilisi::Menu:
      g.eldeki = satici;
      g.durum = musteriTipi != 3;
      break;
    case TBakiyeAcilisi::Masa:
      g.eldeki = g.siparisler = true;
      break;
  }
  return g;
}

// asagi is created empty here, so the footer can be written before any line's footer has been
// fetched.
Tbakiyesiparisler::Tbakiyesiparisler(QWidget* AOwner, TSQLConnection* bagim_, TSonucBilgisi* bilgi_)
    : QDialog(AOwner), bagim(bagim_), bilgi(bilgi_), asagi(std::make_unique<TSiparisDipAyrinti>()) {
  setObjectName(QStringLiteral("bakiyesiparisler"));
  setWindowTitle(QStringLiteral("Bakiye Siparişler"));
  resize(1284, 636);
  bakiyesepet = new TClientDataSet(this);
  bakiyesepet->setObjectName(QStringLiteral("bakiyesepet"));

  QVBoxLayout* dikey = nullptr;
  cxGrid2 = BelgeIzgarasiEkle(this, dikey, "cxGrid2", QStringLiteral("cxGridDBTableView1"),
                              SiparisSatirKolonlari(TSatirPenceresi::Bakiyeler), bakiyesepet);
  cxGrid2->installEventFilter(this);

  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedHeight(27);
  DurumAciklamasiDoldur(Panel2);
  dikey->addWidget(Panel2);

  Panel1 = new TSiparisDipPaneli(this);
  dikey->addWidget(Panel1);
  Button1 = Panel1->Button1;
  Button2 = Panel1->Button2;
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  // The context menu is parented to the grid and opened at the point the grid reports.
  PopupMenu1 = new QMenu(cxGrid2);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  B1 = PopupMenu1->addAction(QStringLiteral("Bakiyeyi Sil"));
  B1->setObjectName(QStringLiteral("B1"));
  PopupMenu1->addSeparator();
  B2 = PopupMenu1->addAction(QStringLiteral("Bakiye Değiştir"));
  B2->setObjectName(QStringLiteral("B2"));
  PopupMenu1->addSeparator();
  F1 = PopupMenu1->addAction(QStringLiteral("Fiyat Değiştir"));
  F1->setObjectName(QStringLiteral("F1"));
  // Hidden until GorunumUygula shows it for customers that see ILKFIYAT.
  F1->setVisible(false);
  connect(B1, &QAction::triggered, this, [this] { B1Click(); });
  connect(B2, &QAction::triggered, this, [this] { B2Click(); });
  connect(F1, &QAction::triggered, this, [this] { F1Click(); });
  connect(cxGrid2, &TVeriIzgarasi::BaglamMenusuIstendi, this, [this](int, const QPoint& yer) { PopupMenu1->popup(yer); });
  connect(cxGrid2, &TVeriIzgarasi::OdakDegisti, this, [this](int satir) { OdakDegisti(satir); });
  // This runs before any load, so the panel first shows the totals of the still-empty set.
  BakiyeToplamHesapla();
}

Tbakiyesiparisler::~Tbakiyesiparisler() = default;

void Tbakiyesiparisler::GorunumUygula(const TBakiyeGorunumu& g) {
  // Each call offers or withdraws one column according to the chosen view.
  KolonSun(*cxGrid2, "ILKFIYAT", g.ilkFiyat);
  F1->setVisible(g.ilkFiyat);
  KolonSun(*cxGrid2, "ELDEKI", g.eldeki);
  KolonSun(*cxGrid2, "ALINANSIPARIS", g.siparisler);
  KolonSun(*cxGrid2, "VERILENSIPARIS", g.siparisler);
  // DURUM is only ever withdrawn here. When g.durum is true, the column keeps whatever the column
  // table gave it.
  if (!g.durum) KolonSun(*cxGrid2, "DURUM", false);
  BakiyeKolonlariDuzenle();
}

void Tbakiyesiparisler::SayfayaYerlestir(QWidget* sayfa) {
  // Once embedded, Escape no longer closes the widget (see reject) and the close button is hidden.
  // Only the Excel button stays.
  gomulu_ = true;
  setParent(sayfa, Qt::Widget);
  Button1->hide();
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(this);
}

void Tbakiyesiparisler::reject() {
  if (!gomulu_) QDialog::reject();  // inside a page Escape closes nothing
}

bool Tbakiyesiparisler::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == cxGrid2 && olay->type() == QEvent::Resize) BakiyeKolonlariDuzenle();
  return QDialog::eventFilter(nesne, olay);
}

void Tbakiyesiparisler::BakiyeKolonlariDuzenle() {
  // The widget's own screen is used if it has one, otherwise the primary screen. If neither
  // exists, the width 0 falls through to content fitting.
  QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
  BakiyeKolonlariDuzenle(ekran ? ekran->geometry().width() : 0);
}

void Tbakiyesiparisler::BakiyeKolonlariDuzenle(int ekranGenisligi) {
  // For example, a 1280-wide screen spreads the columns by weight, while a 1024- or 1152-wide
  // screen fits each column to its content.
  if (ekranGenisligi > 1152) {
    cxGrid2->BeginUpdate();
    cxGrid2->AgirligaGoreDagit(30);
    cxGrid2->EndUpdate();
  } else {
    cxGrid2->EnUygunGenislik();
  }
}

// Places the window on screen; the Masa opening skips this and is maximised instead.
void Tbakiyesiparisler::Goster() { EkranaYerlestir(this, 50, -1, 100, 150); }

// ------------------------------------------------------------------ load, totals, footer

bool Tbakiyesiparisler::BakiyeAlalim() {
  // Loads the customer's balances into bakiyesepet. Returns false and leaves the list untouched
  // when the call fails; SunucuCagir handles the failure's message.
  TSayfaBaglami b;
  b.baglanti = bagim;
  b.oturum = bilgi;
  b.pencere = this;
  // Read aside first: a failed or malformed answer leaves the list as it was.
  TClientDataSet yeni;
  const TCagriSonucu c =
      SunucuCagir(b, [&](TServerMethods1Client& p) { ReaderToDataSet(p.BakiyelerVer2(b.CariNo()), yeni); });
  if (!c) return false;
  FloatAlanBicimle(yeni);
  // While yukleniyor_ is set, OdakDegisti ignores the focus moves that happen during VeriAl. A
  // single footer fetch is made for the final focus after the load.
  yukleniyor_ = true;
  cxGrid2->BeginUpdate();
  bakiyesepet->VeriAl(yeni);
  cxGrid2->EndUpdate();
  yukleniyor_ = false;
  BakiyeKolonlariDuzenle();  // fitted to the values that came
  // The totals are recomputed from the new rows, then the footer is redrawn from the current
  // asagi.
  BakiyeToplamHesapla();
  // The footer of the row the reload left focused.
  const int satir = cxGrid2->OdakSatiri();
  if (satir >= 0) OdakDegisti(satir);
  return true;
}

void Tbakiyesiparisler::BakiyeToplamHesapla() {
  // The totals are computed over the rows while the data set's controls are disabled.
  bakiyesepet->DisableControls();
  Panel1->ToplamlariYaz(SiparisToplamlariniHesapla(*bakiyesepet));
  bakiyesepet->EnableControls();
  BakiyeDipYaz();
}

void Tbakiyesiparisler::BakiyeDipYaz() {
  // The seller's note is not shown here.
  Panel1->BilgileriYaz(*asagi, asagi->BizimMesaj());
}

bool Tbakiyesiparisler::BakiyeDipGetir(int idno) {
  TSayfaBaglami b;
  b.baglanti = bagim;
  b.pencere = this;
  TSiparisDipAyrinti dip;
  // The footer is read into a local copy first, so a failed call leaves asagi and the panel
  // showing the previous line.
  if (!SunucuCagir(b, [&](TServerMethods1Client& p) { dip.Kopyala(p.SiparisAytintisiDip(0, idno)); })) return false;
  asagi->Kopyala(&dip);
  return true;
}

void Tbakiyesiparisler::OdakDegisti(int satir) {
  // Focus changes during a load, or with no valid row, are ignored and do not emit DipYazildi.
  if (yukleniyor_ || satir < 0 || !bakiyesepet->Active() || satir >= bakiyesepet->RecordCount()) return;
  if (BakiyeDipGetir(TSatir{*bakiyesepet, satir}.Tamsayi("IDNO"))) BakiyeDipYaz();
  // DipYazildi is emitted even when the footer fetch failed and the panel still shows the previous
  // line.
  emit DipYazildi();
}

// ------------------------------------------------------------------ commands

void Tbakiyesiparisler::BakiyeYaz(const std::function<int(TServerMethods1Client&)>& yaz, const QString& yapildi,
                                  const QString& yapilamadi) {
  // Runs one change call through yaz, then reloads the list whatever happened, so the grid always
  // shows the server's current state.
  TSayfaBaglami b;
  b.baglanti = bagim;
  b.oturum = bilgi;
  b.pencere = this;
  int sonuc = 0;
  const TCagriSonucu c = SunucuCagir(b, [&](TServerMethods1Client& p) { sonuc = yaz(p); });
  // The reload's own result is not checked. A failed reload keeps the old rows.
  BakiyeAlalim();
  // A refused or failed change is not reported as done; a failed call has had its message.
  if (!c) return;
  // A positive result counts as done, 0 as refused, and a negative result shows nothing. A message
  // appears only when its text was given, so B1Click's delete reports neither outcome.
  if (sonuc > 0 && !yapildi.isEmpty())
    MesajGoster(yapildi, mtBilgi, {mbOK}, mbOK);
  else if (sonuc == 0 && !yapilamadi.isEmpty())
    MesajGoster(yapilamadi, mtHata, {mbOK}, mbOK);
}

void Tbakiyesiparisler::B1Click() {
  const std::optional<TBakiyeSatiri> odak = OdakBakiyesi(*cxGrid2, *bakiyesepet);
  if (!odak) return;
  const TBakiyeSatiri& s = *odak;
  // The question defaults to No, so Enter alone never deletes.
  if (MesajGoster(QStringLiteral("Sipariş Bakiyesini Silmek İstiyor musunuz ?"), mtSoru, {mbYes, mbNo}, mbNo) != mrYes)
    return;
  BakiyeYaz([&](TServerMethods1Client& p) {
    return p.BakiyeDuzenle(OturumKopyasi(bilgi), s.stokno, s.sirano, s.stokharNo, s.miktar, s.kalan, s.barkod);
  });
}

void Tbakiyesiparisler::B2Click() {
  const std::optional<TBakiyeSatiri> odak = OdakBakiyesi(*cxGrid2, *bakiyesepet);
  if (!odak) return;
  const TBakiyeSatiri& s = *odak;
  if (MesajGoster(QStringLiteral("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?"), mtSoru, {mbYes, mbNo}, mbYes) !=
      mrYes)
    return;
  // The dialog is shown with the snapshot's values, not re-read from the grid.
  Tbakiyedegistir d(this);
  d.barkod->setText(s.barkod);
  d.adi->setText(s.aciklama);
  d.finishkod->setText(s.finishKod);
  d.marka->setText(s.marka);
  d.model->setText(s.model);
  d.alinansiparis->setText(FloatToStr(s.miktar));
  d.teslimedilen->setText(FloatToStr(s.teslimEdilen));
  d.eskibakiye->setText(FloatToStr(s.kalan));
  d.elimizde->setText(s.eldeki);
  // The on-hand quantity is hidden only for customer type 0. With no session record it stays
  // visible.
  d.elimizde->setVisible(!bilgi || bilgi->MusteriTipi() != 0);
  // The quantity always starts at 1, whatever the old balance was.
  d.adet->DegerAta(1);
  if (d.exec() != mrOk) return;
  const int yeni = d.adet->Deger();
  BakiyeYaz(
      [&](TServerMethods1Client& p) {
        // The new quantity from the dialog is sent in both quantity positions.
        return p.BakiyeDegistir(OturumKopyasi(bilgi), s.stokno, s.sirano, s.stokharNo, yeni, yeni, s.barkod);
      },
      QStringLiteral("Bakiye Değiştirildi !"), QStringLiteral("Bakiye Değiştirilemedi !"));
}

void Tbakiyesiparisler::F1Click() {
  const std::optional<TBakiyeSatiri> odak = OdakBakiyesi(*cxGrid2, *bakiyesepet);
  if (!odak) return;
  const TBakiyeSatiri& s = *odak;
  Tfiyatdegistir d(this);
  // The price dialog starts from the line's unit price and first discount rate.
  d._fiyat->DegerAta(s.birimFiyat);
  d._iskonto->DegerAta(s.indirim1);
  if (d.exec() != mrOk) return;
  // The values the user accepted are read after exec returns OK and are captured by the call
  // below.
  const double fiyat = d.Fiyat();
  const double ind = d.Iskonto();
  BakiyeYaz(
      [&](TServerMethods1Client& p) {
        return p.BakiyeFiyatDegistir(OturumKopyasi(bilgi), 0, s.sirano, s.stokharNo, s.miktar, s.miktar, s.barkod,
                                     fiyat, ind);
      },
      QStringLiteral("Fiyat Değiştirildi !"), QStringLiteral("Fiyat Değiştirilemedi !"));
}

void Tbakiyesiparisler::Button2Click() { ExcelKaydetDialogla(cxGrid2, this); }

// ------------------------------------------------------------------ openers

int BakiyeSiparisleriniGoster(QWidget* sahip, TSQLConnection* bagim, TSonucBilgisi* bilgi, TBakiyeAcilisi acilis) {
  // The window lives on the stack and is gone when this returns. The caller gets only exec's
  // result code.
  Tbakiyesiparisler w(sahip, bagim, bilgi);
  w.GorunumUygula(BakiyeGorunumu(acilis, bilgi ? bilgi->MusteriTipi() : 0));
  // The Masa opening is maximised and skips Goster's placement.
  if (acilis == TBakiyeAcilisi::Masa) w.setWindowState(w.windowState() | Qt::WindowMaximized);
  // The load's result is not checked. After a failed load the window still opens, with an empty
  // list.
  w.BakiyeAlalim();
  if (acilis != TBakiyeAcilisi::Masa) w.Goster();
  return w.exec();
}
