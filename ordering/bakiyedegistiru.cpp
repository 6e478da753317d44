#include "ordering/bakiyedegistiru.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/controls/tamsayispin.h"
#include "ordering/belgekutulari.h"
#include "session/utils.h"

Tbakiyedegistir::Tbakiyedegistir(QWidget* AOwner)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("bakiyedegistir"));
  setWindowTitle(QStringLiteral("Bakiye Değiştir"));
  resize(545, 320);

  auto* dikey = new QVBoxLayout(this);
  auto* izgara = new QGridLayout;
  izgara->setHorizontalSpacing(10);
  izgara->setVerticalSpacing(6);
  int satir = 0;
  auto ekle = [&](const char* baslik, QLabel*& deger, const char* ad) {
    auto* b = new QLabel(QString::fromUtf8(baslik), this);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    deger = new QLabel(this);
    deger->setObjectName(QLatin1String(ad));
    deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
    izgara->addWidget(b, satir, 0);
    izgara->addWidget(deger, satir, 1);
    ++satir;
    return b;
  };
  ekle("Barkod:", barkod, "barkod");
  ekle("Açıklama:", adi, "adi");
  adi->setWordWrap(true);
  ekle("Finish Kod:", finishkod, "finishkod");
  ekle("Marka:", marka, "marka");
  ekle("Model:", model, "model");
  ekle("Alınan sipariş:", alinansiparis, "alinansiparis");
  ekle("Teslim Edilen:", teslimedilen, "teslimedilen");
  Label8 = ekle("Elimizde:", elimizde, "elimizde");
  Label8->setObjectName(QStringLiteral("Label8"));
  ekle("Eski bakiye:", eskibakiye, "eskibakiye");
  auto* yeni = new QLabel(QStringLiteral("Yeni bakiye:"), this);
  yeni->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  adet = new TTamSayiSpin(1, 1000, 1, this);
  adet->setObjectName(QStringLiteral("adet"));
  adet->setMinimumWidth(120);
  izgara->addWidget(yeni, satir, 0);
  izgara->addWidget(adet, satir, 1, Qt::AlignLeft);
  izgara->setColumnStretch(1, 1);
  dikey->addLayout(izgara);
  dikey->addStretch(1);

  dikey->addLayout(DegistirVazgecDugmeleri(this, Button1, Button2));

  adet->installEventFilter(this);
  if (QLineEdit* e = adet->findChild<QLineEdit*>()) e->installEventFilter(this);
  adet->setFocus();
}

void Tbakiyedegistir::reject() { done(mrCancel); }

void Tbakiyedegistir::adetKeyDown() {
  if (adet->Deger() > 0) done(mrOk);
}

bool Tbakiyedegistir::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::KeyPress) {
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
      adetKeyDown();
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}
