/*
 * Shows one earlier order: a grid on sepet using the order-window column set, with a
 * TSiparisDipPaneli under it for totals, facts, notes and buttons. The opener fills sepet and
 * asagi, then calls SepetHesapla. That writes the totals computed from sepet and then, through
 * DipYaz, the footer and the window's placement. The grid's resize events reach eventFilter, which
 * spreads the column widths by weight again.
 */
#include "ordering/ayrinti_siparisu.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ordering/belgekutulari.h"
#include "ordering/siparissatirlari.h"
#include "platform/core/veriseti.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "session/baglantiu.h"

Tayrinti_siparis::Tayrinti_siparis(QWidget* AOwner)
    : QDialog(AOwner), asagi(std::make_unique<TSiparisDipAyrinti>()) {
  setObjectName(QStringLiteral("ayrinti_siparis"));
  setWindowTitle(QStringLiteral("Sipariş Ayrıntısı"));
  resize(1284, 602);
  sepet = new TClientDataSet(this);
  sepet->setObjectName(QStringLiteral("sepet"));

  QVBoxLayout* dikey = nullptr;
  cxGrid2 = BelgeIzgarasiEkle(this, dikey, "cxGrid2", QStringLiteral("cxGridDBTableView1"),
                              SiparisSatirKolonlari(TSatirPenceresi::Siparis), sepet);
  cxGrid2->installEventFilter(this);

  Panel1 = new TSiparisDipPaneli(this);
  dikey->addWidget(Panel1);
  // The panel's labels and buttons are copied into this class's own fields, so the opener reaches
  // them without going through Panel1.
  aratoplaml = Panel1->aratoplaml;
  indiriml = Panel1->indiriml;
  nettutarl = Panel1->nettutarl;
  vergil = Panel1->vergil;
  geneltoplaml = Panel1->geneltoplaml;
  _bizim = Panel1->_bizim;
  Button1 = Panel1->Button1;
  Button2 = Panel1->Button2;
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

Tayrinti_siparis::~Tayrinti_siparis() = default;

bool Tayrinti_siparis::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == cxGrid2 && olay->type() == QEvent::Resize) KolonGenislikAyarla();
  return QDialog::eventFilter(nesne, olay);
}

void Tayrinti_siparis::SepetHesapla() {
  sepet->DisableControls();
  // The totals are computed from sepet's rows while its controls are disabled, then written into
  // the panel's amount labels.
  Panel1->ToplamlariYaz(SiparisToplamlariniHesapla(*sepet));
  sepet->EnableControls();
  DipYaz();
}

void Tayrinti_siparis::DipYaz() {
  Panel1->BilgileriYaz(*asagi, AlaninNotuMetni(*asagi));
  EkranaYerlestir(this, 50, -1, 100, 150);
}

void Tayrinti_siparis::KolonGenislikAyarla() {
  // The width spreading is bracketed by BeginUpdate and EndUpdate, so all columns change together.
  cxGrid2->BeginUpdate();
  cxGrid2->AgirligaGoreDagit(30);
  cxGrid2->EndUpdate();
}

void Tayrinti_siparis::Button2Click() { ExcelKaydetDialogla(cxGrid2, this); }
