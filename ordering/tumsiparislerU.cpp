#include "ordering/tumsiparislerU.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "mainwindow/sayfabaglami.h"
#include "ordering/belgekutulari.h"
#include "ordering/siparissatirlari.h"
#include "platform/core/paket.h"
#include "platform/core/veriseti.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/proxim.h"
#include "session/utils.h"

Ttumsiparisler::Ttumsiparisler(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("tumsiparisler"));
  setWindowTitle(QStringLiteral("Sipariş Hareketleri"));
  resize(1284, 661);
  bakiyesepet = new TClientDataSet(this);
  bakiyesepet->setObjectName(QStringLiteral("bakiyesepet"));

  auto* dikey = new QVBoxLayout(this);
  dikey->setContentsMargins(0, 0, 0, 0);
  dikey->setSpacing(0);
  cxGrid1 = new TVeriIzgarasi(this);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  BelgeIzgarasiKur(*cxGrid1);
  KolonlariKur(*cxGrid1, QStringLiteral("cxGridDBTableView1"), SiparisSatirKolonlari(TSatirPenceresi::Hareketler));
  cxGrid1->SetVeriSeti(bakiyesepet);
  cxGrid1->installEventFilter(this);
  dikey->addWidget(cxGrid1, 1);

  auto* alt = new QWidget(this);
  alt->setObjectName(QStringLiteral("Panel1"));
  auto* yatay = new QHBoxLayout(alt);
  yatay->setContentsMargins(4, 4, 4, 4);
  yatay->addStretch(1);
  Button2 = AltDugme(alt, QStringLiteral("Excel Kaydet"), "Button2", QStyle::SP_DialogSaveButton);
  Button1 = AltDugme(alt, QStringLiteral("Kapat"), "Button1", QStyle::SP_DialogCloseButton);
  yatay->addWidget(Button2);
  yatay->addWidget(Button1);
  dikey->addWidget(alt);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

Ttumsiparisler::~Ttumsiparisler() = default;

bool Ttumsiparisler::eventFilter(QObject* nesne, QEvent* olay) {
  // The columns share the grid's width by their weights.
  if (nesne == cxGrid1 && olay->type() == QEvent::Resize) cxGrid1->AgirligaGoreDagit(30);
  return QDialog::eventFilter(nesne, olay);
}

bool Ttumsiparisler::Getir() {
  TSayfaBaglami b;
  b.baglanti = bagim.get();
  b.oturum = bilgi;
  b.pencere = this;
  // Read into a set of its own first, so that a malformed answer leaves nothing half loaded.
  TClientDataSet yeni;
  const TCagriSonucu c = SunucuCagir(
      b, [&](TServerMethods1Client& p) { ReaderToDataSet(p.TumSiparislerVer(b.CariNo(), stokno), yeni); });
  if (!c) return false;
  FloatAlanBicimle(yeni);
  cxGrid1->BeginUpdate();
  bakiyesepet->VeriAl(yeni);
  cxGrid1->EndUpdate();
  return true;
}

void Ttumsiparisler::Goster() { EkranaYerlestir(this, 50, 50, 100, 150); }

void Ttumsiparisler::Button2Click() { ExcelKaydetDialogla(cxGrid1, this); }
