/*
 * Builds the order-movements dialog as a grid bound to bakiyesepet, with the movements window's
 * columns and a strip holding the Excel and close buttons. Getir asks the server for the lines of
 * stokno through TumSiparislerVer, formats their float fields and moves them into bakiyesepet
 * while the grid is held in update. Resizing the grid spreads its width over the columns again.
 * bagim and bilgi must be set before Getir, because it builds its page context from them.
 */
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

  QVBoxLayout* dikey = nullptr;
  // BelgeIzgarasiEkle sets dikey, which starts as null, and the button strip is added to it below.
  cxGrid1 = BelgeIzgarasiEkle(this, dikey, "cxGrid1", QStringLiteral("cxGridDBTableView1"),
                              SiparisSatirKolonlari(TSatirPenceresi::Hareketler), bakiyesepet);
  cxGrid1->installEventFilter(this);
  // ExcelKapatSeridi fills Button2 and Button1, so the connects that follow must come after this
  // call.
  dikey->addWidget(ExcelKapatSeridi(this, Button2, Button1, "Button1"));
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
  // On failure Getir returns before touching bakiyesepet, so the rows already shown stay as they
  // were.
  if (!c) return false;
  FloatAlanBicimle(yeni);
  cxGrid1->BeginUpdate();
  bakiyesepet->VeriAl(yeni);
  cxGrid1->EndUpdate();
  return true;
}

void Ttumsiparisler::Goster() { EkranaYerlestir(this, 50, 50, 100, 150); }

void Ttumsiparisler::Button2Click() { ExcelKaydetDialogla(cxGrid1, this); }
