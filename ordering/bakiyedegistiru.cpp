/*
 * Builds the "Bakiye Değiştir" dialog: a grid of caption/value label rows describing one balance
 * line, with a whole-number spin box for the new quantity at the bottom. DegistirPenceresiKur sets
 * up the window, the grid layout and the two buttons. Enter in the spin box is caught by
 * eventFilter and routed to adetKeyDown, which closes with OK only for a positive quantity. Cancel
 * in any form closes with mrCancel.
 */
#include "ordering/bakiyedegistiru.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/controls/tamsayispin.h"
#include "ordering/belgekutulari.h"
#include "session/utils.h"

Tbakiyedegistir::Tbakiyedegistir(QWidget* AOwner)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  QGridLayout* izgara =
      DegistirPenceresiKur(this, "bakiyedegistir", QStringLiteral("Bakiye Değiştir"), 545, 320, 6, Button1, Button2);
  int satir = 0;
  // ekle adds a caption and a selectable value label at the next free grid row and returns the
  // caption, so the "Elimizde:" caption can be kept in Label8.
  auto ekle = [&](const char* baslik, QLabel*& deger, const char* ad) {
    QLabel* b = BaslikEtiketi(this, baslik);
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
  adet = new TTamSayiSpin(1, 1000, 1, this);
  adet->setObjectName(QStringLiteral("adet"));
  adet->setMinimumWidth(120);
  izgara->addWidget(BaslikEtiketi(this, "Yeni bakiye:"), satir, 0);
  izgara->addWidget(adet, satir, 1, Qt::AlignLeft);

  // The filter is put both on the spin box and on its inner line edit, because the key press may
  // reach either one. Both are routed to adetKeyDown.
  adet->installEventFilter(this);
  if (QLineEdit* e = adet->findChild<QLineEdit*>()) e->installEventFilter(this);
  adet->setFocus();
}

void Tbakiyedegistir::reject() { done(mrCancel); }

void Tbakiyedegistir::adetKeyDown() {
  // The spin box starts at 1, so under normal input this test passes. A value of 0 or less leaves
  // the dialog open.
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
