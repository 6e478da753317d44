#pragma once
// The parts of TVeriIzgarasi: the table view, its column header (captions, sort arrows and
// filter buttons) and its row indicator.

#include <QFont>
#include <QHeaderView>
#include <QTableView>

class TVeriIzgarasi;

class TIzgaraTablosu : public QTableView {
  Q_OBJECT
 public:
  explicit TIzgaraTablosu(TVeriIzgarasi* izgara);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  TVeriIzgarasi* izgara_;
};

// How a caption or a cell's text is drawn in its rectangle: whole on one line or wrapped onto
// two, in the given font or a smaller one down to 9 pixels; otherwise shortened with "…" (tam
// false: a header then shows the whole caption as its tooltip).
struct TMetinCizimi {
  QFont yazi;
  QString metin;
  int bayraklar = 0;
  bool tam = true;
};
TMetinCizimi MetinYerlesimi(const QString& baslik, const QFont& yazi, const QSize& alan);

class TIzgaraBasligi : public QHeaderView {
  Q_OBJECT
 public:
  explicit TIzgaraBasligi(TVeriIzgarasi* izgara);
  // The filter button of a section in the header's own coordinates (empty when none).
  QRect FiltreDugmesi(int kolon) const;
  // The caption of a section as it is drawn now.
  TMetinCizimi BaslikCizimi(int kolon) const;
  void SetYukseklik(int y);
  int Yukseklik() const { return yukseklik_; }
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* p, const QRect& rect, int kolon) const override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool viewportEvent(QEvent* e) override;

 private:
  // The rectangle of the caption and whether the filter button is drawn, for a section.
  QRect YaziAlani(int kolon, const QRect& rect, bool* dugme = nullptr) const;
  TVeriIzgarasi* izgara_;
  int yukseklik_ = 40;
  int ustundeki_ = -1;  // the section under the mouse
};

// Row indicator: a narrow vertical header with a mark on the focused row.
class TSatirGostergesi : public QHeaderView {
  Q_OBJECT
 public:
  explicit TSatirGostergesi(TVeriIzgarasi* izgara);
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* p, const QRect& rect, int satir) const override;

 private:
  TVeriIzgarasi* izgara_;
};
