#pragma once
// A one-line label that gives up width: a text longer than the label is drawn shortened with
// "…" and shown whole in the label's tooltip, so a long value never holds a row of controls
// wider than the window.

#include <QLabel>

class TKisalanEtiket : public QLabel {
  Q_OBJECT
 public:
  explicit TKisalanEtiket(QWidget* parent = nullptr);

  // True when the whole text fits in the label as it is now.
  bool TamSigiyor() const;

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};
