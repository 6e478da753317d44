/*
 * Shows the opening advertisements one at a time. Each load runs on a worker with its own
 * connection clone, asks the server for the count and for the advertisement at a zero-based
 * position, and hands back the title, the link and the decoded picture. The window applies them
 * only when the call succeeded. The arrow buttons and keys move the position between 1 and the
 * count. A release on the picture closes the window, and the slider scales the picture inside its
 * scroll area. suren_ counts the loads in flight, so the busy indicator stops only when the last
 * one ends.
 */
#include "desk/acilisreklamu.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include "ordering/orantiliresim.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/core/hexmetin.h"
#include "platform/core/sayibicim.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/beklesinu.h"
#include "session/mobilstokunit.h"
#include "session/proxim.h"
#include "session/sunucucagri.h"

namespace {
// What one load's worker owns and hands back.
struct TReklamYuklemesi {
  // The worker's own connection, cloned from con before the worker starts, so the worker never
  // touches con.
  std::unique_ptr<TSQLConnection> klon;
  // The one-based position requested; the server is asked for sira - 1.
  int sira = 1;
  // Set from the call's result on the worker; the window applies adet, title, link and picture
  // only when this is true.
  bool tamam = false;
  int adet = 0;
  QString baslik, arama;
  QImage resim;
};
}  // namespace

Tacilisreklam::Tacilisreklam(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("acilisreklam"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  resize(820, 640);
  auto* dikey = new QVBoxLayout(this);
  dikey->setContentsMargins(8, 8, 8, 8);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  QFont f = Label1->font();
  f.setPixelSize(20);
  f.setBold(true);
  Label1->setFont(f);
  Label1->setMinimumHeight(34);
  dikey->addWidget(Label1);

  alan_ = new QScrollArea(this);
  alan_->setWidgetResizable(true);
  alan_->setFrameShape(QFrame::NoFrame);
  cxImage1 = new TOrantiliResim;
  cxImage1->setObjectName(QStringLiteral("cxImage1"));
  cxImage1->setCursor(Qt::PointingHandCursor);
  // The filter lets eventFilter turn a mouse release on the picture into cxImage1Click.
  cxImage1->installEventFilter(this);
  alan_->setWidget(cxImage1);
  dikey->addWidget(alan_, 1);

  auto* alt = new QHBoxLayout;
  Button1 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), QString(), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QString(), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  for (QPushButton* b : {Button1, Button2}) {
    b->setMinimumSize(56, 40);
    b->setIconSize(QSize(28, 28));
    alt->addWidget(b);
  }
  gifstokara = new TMesgulGosterge(this);
  gifstokara->setObjectName(QStringLiteral("gifstokara"));
  // Stays stopped until the first load starts it.
  gifstokara->Durdur();
  alt->addWidget(gifstokara);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setMinimumWidth(70);
  alt->addWidget(Label2);
  alt->addStretch(1);
  alt->addWidget(new QLabel(QStringLiteral("Yakınlaştır:"), this));
  yakinlastir = new QSlider(Qt::Horizontal, this);
  yakinlastir->setObjectName(QStringLiteral("yakinlastir"));
  // Zoom in percent: 100 fits the picture to the view, and up to 300 enlarges it threefold.
  yakinlastir->setRange(100, 300);
  yakinlastir->setFixedWidth(140);
  alt->addWidget(yakinlastir);
  alt->addSpacing(12);
  Button1xxx = new QPushButton(QStringLiteral("Kapat"), this);
  Button1xxx->setObjectName(QStringLiteral("Button1xxx"));
  Button1xxx->setMinimumSize(110, 40);
  alt->addWidget(Button1xxx);
  dikey->addLayout(alt);

  // The window sees every key before its controls: none of them takes the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
  // Only the dialog itself takes focus, so keyPressEvent receives the arrow keys.
  setFocusPolicy(Qt::StrongFocus);

  connect(Button1, &QPushButton::clicked, this, &Tacilisreklam::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tacilisreklam::Button2Click);
  connect(Button1xxx, &QPushButton::clicked, this, &Tacilisreklam::Button1xxxClick);
  connect(yakinlastir, &QSlider::valueChanged, this, &Tacilisreklam::Yakinlastir);
}

Tacilisreklam::~Tacilisreklam() = default;

void Tacilisreklam::Ac(const TSayfaBaglami& baglam) {
  baglam_ = baglam;
  // Without a context connection a default-constructed one is made, so con is set before
  // REsimGoster clones it.
  con = baglam.baglanti ? baglam.baglanti->Clone() : std::make_unique<TSQLConnection>();
  sirasi = 1;
  REsimGoster(1);
}

void Tacilisreklam::SiraYaz() { Label2->setText(QString::number(sirasi) + QStringLiteral(" / ") + QString::number(adet)); }

void Tacilisreklam::REsimGoster(int i) {
  // Both arrows are disabled while a load runs; any finishing load enables them again, even while
  // others are still running.
  Button1->setEnabled(false);
  Button2->setEnabled(false);
  gifstokara->Baslat();
  // Counted before the worker starts, so the completion's decrement can tell whether other loads
  // remain.
  ++suren_;
  auto y = std::make_shared<TReklamYuklemesi>();
  y->klon = con->Clone();  // each load on a clone of its own: loads may overlap
  y->sira = i;
  // The worker captures only y: everything it learns goes into y and reaches the window in the
  // Await handler.
  Async([y] {
    const TCagriSonucu c = BaglantidaCagir(
        *y->klon,
        [&](TServerMethods1Client& p) {
          const int n = p.AcilisReklamAdet();
          // Positions are one-based in the window and zero-based on the server, so sira 3 asks for
          // index 2. A null e leaves the title and the link empty.
          const TAcilisEkran* e = p.AcilisREklamVer(y->sira - 1);
          QImage resim;
          if (e && !e->Resim().isEmpty()) {
            resim = QImage::fromData(HexMetniCoz(e->Resim()));
            // Throwing here leaves every field of y unset, because they are assigned only after
            // the picture has decoded.
            if (resim.isNull()) throw EDonusumHatasi("Reklam resmi okunamadı");
          }
          y->adet = n;
          if (e) {
            y->baslik = e->Baslik();
            y->arama = e->Arama();
          }
          y->resim = resim;
        },
        {1, THataGosterimi::Metin});
    y->tamam = bool(c);
  })->Await(this, [this, y] {
    --suren_;
    if (y->tamam) {
      adet = y->adet;
      Label1->setText(y->baslik);
      cxImage1->ResimAta(y->resim);
      arama = y->arama;
      SiraYaz();
    }
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    // Only the last running load stops the indicator: with two loads started, the first to end
    // leaves suren_ at 1.
    if (suren_ == 0) gifstokara->Durdur();
    if (y->tamam) emit ReklamGosterildi(y->sira);
    // YuklemeBitti follows every load, and ReklamGosterildi only a successful one.
    emit YuklemeBitti();
  });
}

void Tacilisreklam::Button1Click() {
  // Stops at 1, so the position never goes below the first advertisement.
  if (sirasi <= 1) return;
  --sirasi;
  REsimGoster(sirasi);
  // Shows the new position at once; the count stays the previous load's until this load ends.
  SiraYaz();
}

void Tacilisreklam::Button2Click() {
  // Before the first load has ended, adet is 0, so the next button does nothing.
  if (sirasi >= adet) return;
  ++sirasi;
  REsimGoster(sirasi);
  SiraYaz();
}

void Tacilisreklam::cxImage1Click() {
  // A link made only of blanks counts as none and closes the window with Cancel.
  if (!arama.trimmed().isEmpty())
    accept();
  else
    reject();
}

void Tacilisreklam::FormKeyDown(int tus) {
  if (tus == Qt::Key_Left)
    Button1Click();
  else if (tus == Qt::Key_Right)
    Button2Click();
  else
    reject();
}

void Tacilisreklam::keyPressEvent(QKeyEvent* e) {
  FormKeyDown(e->key());
  // The key is accepted in every case, so it never passes on to the parent.
  e->accept();
}

bool Tacilisreklam::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == cxImage1 && olay->type() == QEvent::MouseButtonRelease) {
    cxImage1Click();
    // Returning true consumes the release, so the picture itself never sees it.
    return true;
  }
  return QDialog::eventFilter(nesne, olay);
}

void Tacilisreklam::Yakinlastir(int yuzde) {
  // At 100 or less the scroll area sizes the picture to the view again.
  if (yuzde <= 100) {
    alan_->setWidgetResizable(true);
    return;
  }
  // The picture takes the viewport's size scaled by the percentage, so a 600 x 400 view at 150
  // gives 900 x 600, scrolled within the area.
  const QSize boy = alan_->viewport()->size() * yuzde / 100;
  alan_->setWidgetResizable(false);
  cxImage1->resize(boy);
}
