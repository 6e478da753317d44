/*
 * Draws a one-line label's text cut short at the right with an ellipsis when it is wider than the
 * contents rectangle. The whole text goes into the tooltip only while it is cut.
 */
#include "platform/controls/kisalanetiket.h"

#include <QPainter>
#include <QStyle>

TKisalanEtiket::TKisalanEtiket(QWidget* parent) : QLabel(parent) {
  // With the Ignored horizontal policy, layouts may shrink the label below its text width.
  // minimumSizeHint still keeps room for about three W's and the ellipsis.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

bool TKisalanEtiket::TamSigiyor() const {
  return fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
}

QSize TKisalanEtiket::minimumSizeHint() const {
  return QSize(fontMetrics().horizontalAdvance(QStringLiteral("WWW…")), QLabel::minimumSizeHint().height());
}

void TKisalanEtiket::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = contentsRect();
  const QString metin = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
  style()->drawItemText(&p, r, int(alignment()), palette(), isEnabled(), metin, foregroundRole());
  // The text may have changed since the last paint (QLabel::setText is not ours to follow).
  const QString ipucu = metin == text() ? QString() : text();
  // Set only on change, so that repeated paints do not re-set an equal tooltip.
  if (toolTip() != ipucu) setToolTip(ipucu);
}
