/*
 * Builds the three views of a TVeriIzgarasi. The table passes keys, clicks, double-clicks and
 * context menus to the owning grid. The column header paints each section with a gradient, a sort
 * arrow, an optional filter button and a caption fitted by MetinYerlesimi, and shows a tooltip
 * when that caption had to be shortened. The row indicator marks the table's current row. The
 * header's hovered section (ustundeki_) decides, with the filter state, whether a narrow column
 * shows its filter button, so painting and tooltips both depend on mouse tracking.
 */
#include "platform/grid/izgaratablosu.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QTextLayout>
#include <QToolTip>
#include <QMouseEvent>
#include <QPainter>

#include "platform/grid/izgara.h"
#include "platform/grid/izgaraikonlari.h"

// ---------------------------------------------------------------- table

TIzgaraTablosu::TIzgaraTablosu(TVeriIzgarasi* izgara) : QTableView(izgara), izgara_(izgara) {}

void TIzgaraTablosu::keyPressEvent(QKeyEvent* e) {
  // The grid sees the key first; a true result means it consumed the key, so the view's own
  // navigation is skipped.
  if (izgara_->TusBasildi(e)) return;
  QTableView::keyPressEvent(e);
}

void TIzgaraTablosu::mousePressEvent(QMouseEvent* e) {
  izgara_->AramaTemizle();
  QTableView::mousePressEvent(e);
  // FareBasildi runs after the base class, so the current index already reflects this click. Only
  // left presses reach it, but the search is cleared for any button.
  if (e->button() == Qt::LeftButton) izgara_->FareBasildi(indexAt(e->position().toPoint()), e->position().toPoint());
}

void TIzgaraTablosu::mouseDoubleClickEvent(QMouseEvent* e) {
  const QModelIndex ix = indexAt(e->position().toPoint());
  // Presses off a cell, or with other buttons, keep the default double-click handling.
  if (!ix.isValid() || e->button() != Qt::LeftButton) {
    QTableView::mouseDoubleClickEvent(e);
    return;
  }
  TIzgaraModeli* m = izgara_->Model();
  const TSatirTuru tur = m->SatirTuru(ix.row());
  // A double click on a group header toggles that group and never emits CiftTiklandi. Row kinds
  // other than GrupBasi and Veri do nothing.
  if (tur == TSatirTuru::GrupBasi) {
    const int g = m->GrupNo(ix.row());
    m->SetGrupAcik(g, !m->GrupAcik(g));
    return;
  }
  if (tur == TSatirTuru::Veri) emit izgara_->CiftTiklandi(m->KaynakSatir(ix.row()));
}

void TIzgaraTablosu::contextMenuEvent(QContextMenuEvent* e) {
  const QModelIndex ix = indexAt(e->pos());
  // The clicked cell becomes current before the menu is requested; a click on empty space sends
  // row -1.
  if (ix.isValid()) setCurrentIndex(ix);
  emit izgara_->BaglamMenusuIstendi(ix.isValid() ? izgara_->Model()->KaynakSatir(ix.row()) : -1,
                                    e->globalPos());
}

// ---------------------------------------------------------------- column header

TIzgaraBasligi::TIzgaraBasligi(TVeriIzgarasi* izgara) : QHeaderView(Qt::Horizontal, izgara), izgara_(izgara) {
  setSectionsClickable(true);
  setSectionsMovable(true);
  setHighlightSections(false);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setMinimumSectionSize(8);
  // Tracking is needed so mouseMoveEvent fires without a pressed button and ustundeki_ follows the
  // mouse.
  setMouseTracking(true);
}

void TIzgaraBasligi::SetYukseklik(int y) {
  yukseklik_ = y;
  // Both the fixed height and sizeHint report yukseklik_, so layouts and the widget agree.
  setFixedHeight(y);
  updateGeometry();
}

QSize TIzgaraBasligi::sizeHint() const {
  QSize s = QHeaderView::sizeHint();
  s.setHeight(yukseklik_);
  return s;
}

QRect TIzgaraBasligi::FiltreDugmesi(int kolon) const {
  if (!izgara_->FiltreDugmeleri() || kolon < 0 || kolon >= izgara_->KolonSayisi()) return {};
  if (!izgara_->Kolon(kolon)->Filtrelenebilir() || isSectionHidden(kolon)) return {};
  const int x = sectionViewportPosition(kolon);
  const int w = sectionSize(kolon);
  if (w < 30) return {};
  // The button is 14×14, its right edge 4 px inside the section, and it is centred vertically. For
  // example, x=100, w=80 and height 40 give (162, 13, 14, 14). Sections under 30 px get no button.
  return QRect(x + w - 18, (height() - 14) / 2, 14, 14);
}

namespace {
// Lines the caption takes when wrapped at word boundaries in the width; 0 when a word alone is
// wider than the width.
int SatirSayisi(const QString& metin, const QFontMetrics& fm, int genislik) {
  int satir = 0;
  int dolu = 0;
  const int bosluk = fm.horizontalAdvance(QLatin1Char(' '));
  for (const QString& kelime : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const int w = fm.horizontalAdvance(kelime);
    if (w > genislik) return 0;
    // The first word always opens a line; a later word opens a new one when it no longer fits
    // after a space.
    if (satir == 0 || dolu + bosluk + w > genislik) {
      ++satir;
      dolu = w;
    } else {
      dolu += bosluk + w;
    }
  }
  return qMax(satir, 1);
}
}  // namespace

TMetinCizimi MetinYerlesimi(const QString& baslik, const QFont& yazi, const QSize& alan) {
  TMetinCizimi c;
  c.yazi = yazi;
  c.metin = baslik;
  c.bayraklar = Qt::AlignLeft | Qt::AlignVCenter;
  if (baslik.isEmpty()) return c;
  // A point-sized font reports pixelSize -1, so QFontInfo supplies the resolved pixel size.
  const int enBuyuk = yazi.pixelSize() > 0 ? yazi.pixelSize() : QFontInfo(yazi).pixelSize();
  // Sizes are tried from the largest down to 9 px. For a 13 px font that means 13, 12, 11, 10, 9.
  // When the font is already below 9 px, only its own size is tried.
  for (int boy = enBuyuk; boy >= qMin(9, enBuyuk); --boy) {
    QFont f = yazi;
    f.setPixelSize(boy);
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(baslik) <= alan.width() && fm.height() <= alan.height()) {
      c.yazi = f;
      return c;
    }
    const int satir = SatirSayisi(baslik, fm, alan.width());
    // Only exactly two wrapped lines are accepted, and they need lineSpacing plus one line height.
    // Three or more lines fall through to a smaller size even if they would fit.
    if (satir == 2 && fm.lineSpacing() + fm.height() <= alan.height()) {
      c.yazi = f;
      c.bayraklar |= Qt::TextWordWrap;
      return c;
    }
  }
  // Nothing fitted, so the caption is elided at the smallest size tried and marked not whole.
  QFont f = yazi;
  f.setPixelSize(qMin(9, enBuyuk));
  c.yazi = f;
  c.metin = QFontMetrics(f).elidedText(baslik, Qt::ElideRight, alan.width());
  c.tam = false;
  return c;
}

QRect TIzgaraBasligi::YaziAlani(int kolon, const QRect& rect, bool* dugme) const {
  QRect yazi = rect.adjusted(5, 2, -4, -2);
  const TIzgaraModeli* m = izgara_->Model();
  // The sort column gives up 11 px on the right for its arrow, which paintSection draws at
  // right()+3 and 8 px wide.
  if (m->SiraKolonu() == kolon) yazi.setRight(yazi.right() - 11);
  const QRect filtre = FiltreDugmesi(kolon);
  bool ciz = false;
  if (filtre.isValid()) {
    // A narrow column keeps its caption whole: its filter button shows under the mouse or
    // while it filters, like the grid's own filter buttons.
    const QRect dar = yazi.adjusted(0, 0, -19, 0);
    const TIzgaraKolonu* k = izgara_->Kolon(kolon);
    // The filter button takes 19 px only when the column is filtered, hovered, or its caption
    // still fits whole without that space. Otherwise the caption keeps the full width.
    ciz = m->Filtreli(kolon) || ustundeki_ == kolon || MetinYerlesimi(k->Baslik(), font(), dar.size()).tam;
    if (ciz) yazi = dar;
  }
  if (dugme) *dugme = ciz;
  return yazi;
}

TMetinCizimi TIzgaraBasligi::BaslikCizimi(int kolon) const {
  if (kolon < 0 || kolon >= izgara_->KolonSayisi()) return {};
  // The rectangle is rebuilt the way paintSection receives it, so the tooltip test sees the same
  // caption layout as the painted one.
  const QRect rect(sectionViewportPosition(kolon), 0, sectionSize(kolon), height());
  return MetinYerlesimi(izgara_->Kolon(kolon)->Baslik(), font(), YaziAlani(kolon, rect).size());
}

void TIzgaraBasligi::paintSection(QPainter* p, const QRect& rect, int kolon) const {
  if (!rect.isValid() || kolon < 0 || kolon >= izgara_->KolonSayisi()) return;
  const TIzgaraKolonu* k = izgara_->Kolon(kolon);
  TIzgaraModeli* m = izgara_->Model();
  p->save();
  QLinearGradient gr(rect.topLeft(), rect.bottomLeft());
  gr.setColorAt(0, QColor(250, 251, 253));
  gr.setColorAt(1, QColor(229, 233, 240));
  p->fillRect(rect, gr);
  p->setPen(QColor(190, 196, 206));
  p->drawLine(rect.topRight(), rect.bottomRight());
  p->drawLine(rect.bottomLeft(), rect.bottomRight());

  bool dugme = false;
  const QRect yazi = YaziAlani(kolon, rect, &dugme);
  if (dugme) {
    // rect.right() is x+w-1, so right()-17 equals FiltreDugmesi's x+w-18 and the icon lands on the
    // clickable area.
    const QRect fr(rect.right() - 17, rect.top() + (rect.height() - 14) / 2, 14, 14);
    FiltreIkonu(m->Filtreli(kolon)).paint(p, fr);
  }
  if (m->SiraKolonu() == kolon) {
    const int x = yazi.right() + 3;
    const int y = rect.center().y();
    QPolygon ok;
    // Ascending order draws an upward-pointing triangle, descending a downward one.
    if (m->SiraYonu() == Qt::AscendingOrder) ok << QPoint(x, y + 3) << QPoint(x + 8, y + 3) << QPoint(x + 4, y - 3);
    else ok << QPoint(x, y - 3) << QPoint(x + 8, y - 3) << QPoint(x + 4, y + 3);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(90, 90, 90));
    p->drawPolygon(ok);
  }
  p->setPen(QColor(30, 30, 30));
  const TMetinCizimi c = MetinYerlesimi(k->Baslik(), p->font(), yazi.size());
  p->setFont(c.yazi);
  p->drawText(yazi, c.bayraklar, c.metin);
  p->restore();
}

void TIzgaraBasligi::mouseMoveEvent(QMouseEvent* e) {
  const int kolon = logicalIndexAt(e->position().toPoint());
  // The header repaints only when the hovered section changes; off any section logicalIndexAt
  // gives -1.
  if (kolon != ustundeki_) {
    ustundeki_ = kolon;
    viewport()->update();
  }
  QHeaderView::mouseMoveEvent(e);
}

void TIzgaraBasligi::leaveEvent(QEvent* e) {
  if (ustundeki_ >= 0) {
    ustundeki_ = -1;
    viewport()->update();
  }
  QHeaderView::leaveEvent(e);
}

bool TIzgaraBasligi::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* h = static_cast<QHelpEvent*>(e);
    const int kolon = logicalIndexAt(h->pos());
    // The full caption is shown as a tooltip only when MetinYerlesimi shortened it.
    if (kolon >= 0 && kolon < izgara_->KolonSayisi() && !BaslikCizimi(kolon).tam) {
      QToolTip::showText(h->globalPos(), izgara_->Kolon(kolon)->Baslik(), viewport());
      return true;
    }
    // The event is reported as handled, so the base header shows no tooltip of its own.
    QToolTip::hideText();
    e->ignore();
    return true;
  }
  return QHeaderView::viewportEvent(e);
}

void TIzgaraBasligi::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    const QPoint yer = e->position().toPoint();
    const int kolon = logicalIndexAt(yer);
    const QRect r = FiltreDugmesi(kolon);
    // The hit area is widened by 2 px on each side and 4 px above and below, making 18×22. The
    // press is consumed, so no sort or section drag starts.
    if (r.isValid() && r.adjusted(-2, -4, 2, 4).contains(yer)) {
      izgara_->FiltrePenceresiAc(izgara_->Kolon(kolon));
      e->accept();
      return;
    }
  }
  QHeaderView::mousePressEvent(e);
}

void TIzgaraBasligi::contextMenuEvent(QContextMenuEvent* e) {
  // Any right click on the header opens the grid's column choice menu, whatever section it hits.
  izgara_->KolonSecimMenusu()->popup(e->globalPos());
}

// ---------------------------------------------------------------- row indicator

TSatirGostergesi::TSatirGostergesi(TVeriIzgarasi* izgara) : QHeaderView(Qt::Vertical, izgara), izgara_(izgara) {
  setSectionResizeMode(QHeaderView::Fixed);
  setSectionsClickable(false);
  setHighlightSections(false);
}

QSize TSatirGostergesi::sizeHint() const { return QSize(14, QHeaderView::sizeHint().height()); }

void TSatirGostergesi::paintSection(QPainter* p, const QRect& rect, int satir) const {
  p->save();
  p->fillRect(rect, QColor(236, 239, 244));
  p->setPen(QColor(200, 205, 214));
  p->drawLine(rect.topRight(), rect.bottomRight());
  p->drawLine(rect.bottomLeft(), rect.bottomRight());
  const QModelIndex cur = izgara_->Tablo()->currentIndex();
  // Only the current row gets the right-pointing triangle; the other rows get background and
  // borders only.
  if (cur.isValid() && cur.row() == satir) {
    const QPoint c = rect.center();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(40, 40, 40));
    p->drawPolygon(QPolygon({QPoint(c.x() - 3, c.y() - 5), QPoint(c.x() + 3, c.y()), QPoint(c.x() - 3, c.y() + 5)}));
  }
  p->restore();
}
