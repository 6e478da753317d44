/*
 * Builds a maximised report dialog with two tabs: orders grouped by seller, and stock sold. Each
 * tab's grid is bound to its own client dataset and filled from the server for the range between
 * the two date pickers. The constructor lays out the pickers, the load and spreadsheet buttons and
 * the busy indicator, then builds both grids from the column tables. Button1Click hands one
 * background load of the tab in front to SayfaYukle. It needs bag to be set, runs only one load at
 * a time through yukleniyor_, and reports the end through the Yuklendi signal. Button2Click
 * exports the grid in front.
 */
#include "desk/raporformu.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "mainwindow/sayfayukle.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/controls/tarihsecici.h"
#include "platform/core/oletarih.h"
#include "platform/core/veriseti.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/proxim.h"

namespace {

// Orders: grouped by seller; every group and the grid end with the sum of TUTAR and the count.
const TKolonTanimi kSiparisKolonlari[] = {
    {"SATICIADI", nullptr, 2, Gizle, Sun},
    {"TARIH", nullptr, 2, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Sayi},
    {"IDNO", nullptr, 1, Gizle, Sun, Sag},
    {"VERGI", nullptr, 2, Goster, Sun, Sag},
    {"NETTUTAR", nullptr, 2, Goster, Sun, Sag},
    // Wide enough for a seller's sum in bold (1.468.651,70) on a 1024-pixel screen.
    {"TUTAR", nullptr, 3, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"CARINO", nullptr, 1, Gizle, Sun, Sag},
    {"KUR", nullptr, 1, Gizle, Sun},
    {"KURTL", nullptr, 1, Gizle, Sun, Sag},
    {"VERENIDNO", nullptr, 1, Gizle, Sun, Sag},
    {"KARGO", nullptr, 2, Goster, Sun},
    {"TESLIM", nullptr, 2, Goster, Sun},
    {"VEREN", nullptr, 2, Goster, Sun},
    {"CARIKOD", nullptr, 2, Goster, Sun},
    {"CARIADI", nullptr, 5, Goster, Sun},
    {"DURUM", nullptr, 2, Goster, Sun},
    {"KARGOADI", nullptr, 2, Goster, Sun},
};

// Stock sold: no grouping, and each of the four numeric columns gets a total in the grid's footer.
const TKolonTanimi kStokKolonlari[] = {
    {"BARKOD", nullptr, 2, Goster, Sun},
    {"KOD", nullptr, 2, Goster, Sun},
    {"ADI", nullptr, 4, Goster, Sun},
    {"DEPARTMAN", nullptr, 2, Goster, Sun},
    {"MIKTAR", nullptr, 2, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"NETTUTAR", nullptr, 2, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"TLVERGI", nullptr, 2, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"TUTAR", nullptr, 2, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
};

}  // namespace

Traporform::Traporform(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("raporform"));
  setWindowTitle(QStringLiteral("Raporlar"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  // Both datasets are children of the dialog, so they last as long as it does.
  siparis = new TClientDataSet(this);
  siparis->setObjectName(QStringLiteral("siparis"));
  stok = new TClientDataSet(this);
  stok->setObjectName(QStringLiteral("stok"));

  auto* dikey = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  tarih1 = new TTarihSecici(this);
  tarih1->setObjectName(QStringLiteral("tarih1"));
  tarih2 = new TTarihSecici(this);
  tarih2->setObjectName(QStringLiteral("tarih2"));
  for (TTarihSecici* t : {tarih1, tarih2}) {
    t->setMinimumWidth(140);
    // Both pickers start on today, so a first "Göster" covers the current day only.
    t->TarihAta(QDate::currentDate());
  }
  ust->addWidget(tarih1);
  ust->addWidget(new QLabel(QStringLiteral("-"), this));
  ust->addWidget(tarih2);
  Button1 = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Göster"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Excel Kaydet"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  for (QPushButton* b : {Button1, Button2}) {
    b->setMinimumSize(130, 34);
    // With autoDefault off, neither button becomes the dialog's default, so Enter in a picker does
    // not click it.
    b->setAutoDefault(false);
  }
  ust->addWidget(Button1);
  mesgul = new TMesgulGosterge(this);
  mesgul->setObjectName(QStringLiteral("mesgul"));
  // The indicator stays stopped until a load starts it.
  mesgul->Durdur();
  ust->addWidget(mesgul);
  ust->addStretch(1);
  ust->addWidget(Button2);
  dikey->addLayout(ust);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // The pages are created without a parent; addTab reparents them into the tab widget.
  tabsiparis = new QWidget;
  tabsiparis->setObjectName(QStringLiteral("tabsiparis"));
  tabstok = new QWidget;
  tabstok->setObjectName(QStringLiteral("tabstok"));
  PageControl1->addTab(tabsiparis, QStringLiteral("Alınan Siparişler"));
  PageControl1->addTab(tabstok, QStringLiteral("Satılan Stoklar"));
  dikey->addWidget(PageControl1, 1);

  cxGrid1 = IzgaraKur(tabsiparis, "cxGrid1");
  KolonlariKur(*cxGrid1, QStringLiteral("cxGrid1DBTableView1"), kSiparisKolonlari);
  cxGrid1->SetSatirGostergesi(true);
  // The group summary of TARIH and TUTAR copies each one's footer summary, so every seller group
  // shows its own count and sum like the grid's footer.
  for (const char* a : {"TARIH", "TUTAR"}) {
    TIzgaraKolonu* k = cxGrid1->KolonBul(QLatin1String(a));
    k->SetGrupOzet(k->AltOzet());
  }
  cxGrid1->SetVeriSeti(siparis);
  // Grouping is on SATICIADI, a hidden column, once the dataset is bound.
  cxGrid1->Grupla(cxGrid1->KolonBul(QStringLiteral("SATICIADI")));

  cxGrid2 = IzgaraKur(tabstok, "cxGrid2");
  KolonlariKur(*cxGrid2, QStringLiteral("cxGridDBTableView1"), kStokKolonlari);
  cxGrid2->SetVeriSeti(stok);

  connect(Button1, &QPushButton::clicked, this, &Traporform::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Traporform::Button2Click);
}

Traporform::~Traporform() = default;

// Fills the tab page with one grid, with no margins, and makes the dialog its event filter so
// eventFilter sees the grid's resizes.
TVeriIzgarasi* Traporform::IzgaraKur(QWidget* sayfa, const char* ad) {
  auto* l = new QVBoxLayout(sayfa);
  l->setContentsMargins(0, 0, 0, 0);
  auto* g = new TVeriIzgarasi(sayfa);
  g->setObjectName(QLatin1String(ad));
  g->SetFiltreDugmeleri(true);
  g->SetAltBilgiGoster(true);
  g->installEventFilter(this);
  l->addWidget(g);
  return g;
}

bool Traporform::eventFilter(QObject* nesne, QEvent* olay) {
  // The columns share the grid's width by their weights.
  if (olay->type() == QEvent::Resize && (nesne == cxGrid1 || nesne == cxGrid2))
    static_cast<TVeriIzgarasi*>(nesne)->AgirligaGoreDagit();
  // The event is never swallowed, so the grid still handles its own resize.
  return QDialog::eventFilter(nesne, olay);
}

void Traporform::showEvent(QShowEvent* e) {
  // Opens over the whole work area of its screen.
  if (QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen()) setGeometry(ekran->availableGeometry());
  // Adds the maximised state on top of the work-area geometry set above.
  setWindowState(windowState() | Qt::WindowMaximized);
  QDialog::showEvent(e);
}

void Traporform::Button1Click() {
  // With no connection or a load already running, the click does nothing.
  if (!bag || yukleniyor_) return;
  const bool siparisler = PageControl1->currentWidget() == tabsiparis;
  TVeriIzgarasi* izgara = siparisler ? cxGrid1 : cxGrid2;
  TClientDataSet* veri = siparisler ? siparis : stok;
  // The session is copied here on the UI thread; the worker lambda makes its own copy from this
  // one for each call.
  std::shared_ptr<TSonucBilgisi> oturum(OturumKopyasi(sbilgi));
  // The dates are turned into OLE date numbers before capture, so the worker never reads the
  // pickers.
  const double d1 = TarihtenOle(tarih1->Tarih()), d2 = TarihtenOle(tarih2->Tarih());
  yukleniyor_ = true;
  TSayfaYuklemesi y;
  y.izgara = izgara;
  y.kilitli = Button1;
  y.mesgul = mesgul;
  y.veri = veri;
  y.hataGosterimi = THataGosterimi::Metin;
  y.cagri = [oturum, d1, d2, siparisler](TServerMethods1Client& p, TClientDataSet& ds) {
    TSonucBilgisi* kopya = OturumKopyasi(oturum.get());
    ReaderToDataSet(siparisler ? p.RaporAlinanSiparisler(kopya, d1, d2) : p.RaporEnCokSatilanStoklar(kopya, d1, d2), ds);
  };
  // Runs with the success flag and clears yukleniyor_ in either case, so a failed load does not
  // block the next click.
  y.bitti = [this, izgara, veri, siparisler](int, bool basarili) {
    yukleniyor_ = false;
    if (basarili) {
      // Only for the stock list, and only if its dataset is active, does the current record go
      // back to the first row.
      if (!siparisler && veri->Active()) veri->First();
      izgara->GruplariDaralt();
    }
    emit Yuklendi(basarili);
  };
  SayfaYukle(this, *bag, std::move(y));
}

void Traporform::Button2Click() {
  // Exports whichever grid belongs to the tab in front at the moment of the click.
  ExcelKaydetDialogla(PageControl1->currentWidget() == tabsiparis ? cxGrid1 : cxGrid2, this);
}
