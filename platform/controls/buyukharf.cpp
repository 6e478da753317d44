/*
 * Turns each user edit of the line into capitals and keeps the cursor within the new text.
 * textEdited is not emitted by setText, so the rewrite does not call itself again.
 */
#include "platform/controls/buyukharf.h"

#include <QLineEdit>

void BuyukHarfYap(QLineEdit* e) {
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
    const QString b = t.toUpper();
    if (b == t) return;
    const int imlec = e->cursorPosition();
    e->setText(b);
    e->setCursorPosition(qMin(imlec, int(b.size())));
  });
}
