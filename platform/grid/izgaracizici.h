#pragma once
// Paints the cells of TVeriIzgarasi: row styles, cell borders, texts, icons, check boxes,
// buttons, progress bars, pictures, group rows, and the owner's custom-drawn cells.

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

class TVeriIzgarasi;

class TIzgaraCizici : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit TIzgaraCizici(TVeriIzgarasi* izgara);
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& ix) const override;
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& ix) const override;
  // A text cell that is not drawn whole gives its whole text as a tooltip.
  bool helpEvent(QHelpEvent* e, QAbstractItemView* v, const QStyleOptionViewItem& o,
                 const QModelIndex& ix) override;
  // The cell's text when the cell shows less of it (shortened, or wrapped past its height);
  // empty when the text is drawn whole or the cell draws no text of its own.
  QString KesikMetin(const QStyleOptionViewItem& o, const QModelIndex& ix) const;
  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return nullptr;
  }
  void ResimleriUnut() { resimler_.clear(); }

 private:
  void GrupBasiCiz(QPainter* p, const QRect& r, const QModelIndex& ix) const;
  // How a text cell is laid out in its rectangle (the same rule for painting and tooltips).
  bool SarilarakCizilir(const QString& t, const QStyleOptionViewItem& o, const QRect& tr, bool satirKaydir) const;
  TVeriIzgarasi* izgara_;
  mutable QCache<int, QPixmap> resimler_;  // decoded pictures by data-set row
};
