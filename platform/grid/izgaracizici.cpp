/*
 * Item delegate that paints each grid cell according to the model's row type. Group heads draw an
 * arrow, caption and row count across the whole row. Group footers draw the group's summary for
 * the column. Data cells hand off to the column's custom drawing or draw by column kind. Text
 * cells that do not fit show their full text as a tooltip. KesikMetin and paint share the same
 * insets and fitting rules, so a tooltip appears exactly when the drawn text is cut.
 */
#include "platform/grid/izgaracizici.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionProgressBar>
#include <QTableView>
#include <QToolTip>
#include <QHelpEvent>

#include "platform/grid/izgara.h"
#include "platform/grid/izgaratablosu.h"

TIzgaraCizici::TIzgaraCizici(TVeriIzgarasi* izgara)
    : QStyledItemDelegate(izgara), izgara_(izgara), resimler_(64) {}

// Every cell asks for the grid's configured row height; the width of 80 is only a fallback.
QSize TIzgaraCizici::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return QSize(80, izgara_->SatirYuksekligi());
}

void TIzgaraCizici::GrupBasiCiz(QPainter* p, const QRect& r, const QModelIndex& ix) const {
  const TIzgaraStili& s = izgara_->Stil();
  TIzgaraModeli* m = izgara_->Model();
  QHeaderView* h = izgara_->Tablo()->horizontalHeader();
  // the whole row, of which this cell paints its own part
  const QRect satir(-h->offset(), r.top(), h->length(), r.height());
  p->save();
  p->setClipRect(r);
  p->fillRect(r, s.grupSatiri);
  const int g = m->GrupNo(ix.row());
  const QPoint c(satir.left() + 12, satir.center().y());
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(Qt::NoPen);
  p->setBrush(QColor(70, 70, 70));
  // An open group gets a downward triangle and a closed one a rightward triangle, both centred 12
  // pixels from the row's left edge.
  if (m->GrupAcik(g))
    p->drawPolygon(QPolygon({QPoint(c.x() - 5, c.y() - 3), QPoint(c.x() + 5, c.y() - 3), QPoint(c.x(), c.y() + 3)}));
  else
    p->drawPolygon(QPolygon({QPoint(c.x() - 3, c.y() - 5), QPoint(c.x() + 3, c.y()), QPoint(c.x() - 3, c.y() + 5)}));
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(s.yazi);
  const QString metin = ix.data(Qt::DisplayRole).toString() +
                        QStringLiteral(" (%1)").arg(m->GrupSatirSayisi(g));
  p->drawText(satir.adjusted(24, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, metin);
  p->setPen(s.cizgi);
  p->drawLine(r.bottomLeft(), r.bottomRight());
  p->restore();
}

bool TIzgaraCizici::SarilarakCizilir(const QString& t, const QStyleOptionViewItem& o, const QRect& tr,
                                     bool satirKaydir) const {
  // Text containing a line break is always wrapped.
  if (t.contains(QLatin1Char('\n'))) return true;
  if (!satirKaydir) return false;
  // wrapped only when every word fits the width
  for (const QString& w : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if (o.fontMetrics.horizontalAdvance(w) > tr.width()) return false;
  return true;
}

QString TIzgaraCizici::KesikMetin(const QStyleOptionViewItem& o, const QModelIndex& ix) const {
  TIzgaraModeli* m = izgara_->Model();
  // Only data rows of text or custom columns without custom drawing can be cut; every other case
  // returns an empty string, which means no tooltip.
  if (!ix.isValid() || m->SatirTuru(ix.row()) != TSatirTuru::Veri) return {};
  TIzgaraKolonu* k = m->Kolon(ix.column());
  if (k->OzelCizim() || (k->Tur() != TKolonTuru::Metin && k->Tur() != TKolonTuru::Ozel)) return {};
  const QString t = m->HucreMetni(m->KaynakSatir(ix.row()), ix.column());
  if (t.isEmpty()) return {};
  // Uses the same 4 by 2 pixel inset as paint.
  const QRect tr = o.rect.adjusted(4, 2, -4, -2);
  bool tam;
  if (SarilarakCizilir(t, o, tr, k->SatirKaydir()))
    tam = o.fontMetrics.boundingRect(tr, int(k->Hizalama()) | Qt::TextWordWrap, t).height() <= tr.height();
  else
    tam = o.fontMetrics.horizontalAdvance(t) <= tr.width() || MetinYerlesimi(t, o.font, tr.size()).tam;
  return tam ? QString() : t;
}

bool TIzgaraCizici::helpEvent(QHelpEvent* e, QAbstractItemView* v, const QStyleOptionViewItem& o,
                              const QModelIndex& ix) {
  if (e && v && e->type() == QEvent::ToolTip) {
    const QString t = KesikMetin(o, ix);
    // When the text fits, the base class handles the event, so any tooltip role the model provides
    // still shows.
    if (!t.isEmpty()) {
      QToolTip::showText(e->globalPos(), t, v->viewport(), o.rect);
      return true;
    }
  }
  return QStyledItemDelegate::helpEvent(e, v, o, ix);
}

void TIzgaraCizici::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& ix) const {
  TIzgaraModeli* m = izgara_->Model();
  const TIzgaraStili& s = izgara_->Stil();
  const QRect r = o.rect;
  const int g = ix.row();
  const TSatirTuru tur = m->SatirTuru(g);
  if (tur == TSatirTuru::GrupBasi) {
    GrupBasiCiz(p, r, ix);
    return;
  }
  if (tur == TSatirTuru::GrupSonu) {
    p->fillRect(r, s.grupAltSatiri);
    const QString t = m->GrupOzetMetni(m->GrupNo(g), ix.column());
    if (!t.isEmpty()) {
      p->save();
      QFont f = p->font();
      f.setBold(true);
      p->setFont(f);
      p->setPen(s.yazi);
      // The width of r.width() minus 8 matches the 4-pixel inset on each side. Eliding on the left
      // keeps the end of the summary visible.
      p->drawText(r.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                  QFontMetrics(f).elidedText(t, Qt::ElideLeft, r.width() - 8));
      p->restore();
    }
    p->setPen(s.cizgi);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    return;
  }

  TIzgaraKolonu* k = m->Kolon(ix.column());
  const int satir = m->KaynakSatir(g);
  const bool secili = o.state & QStyle::State_Selected;
  // Stripes alternate by shown row, not by data-set row, so they stay regular after sorting,
  // filtering or grouping.
  const QColor arka = secili ? s.seciliSatir : ((g % 2 == 0) ? s.ciftSatir : s.tekSatir);
  const QColor yazi = secili ? s.seciliYazi : s.yazi;

  if (k->OzelCizim()) {
    TCizimBilgisi b;
    b.painter = p;
    b.rect = r;
    b.satir = satir;
    b.gorunenSatir = g;
    b.secili = secili;
    b.odakli = o.state & QStyle::State_HasFocus;
    b.arkaPlan = arka;
    b.yaziRengi = yazi;
    // The painter state is saved around the callback so pen, brush or font changes it makes do not
    // leak into the grid lines drawn below.
    p->save();
    k->OzelCizim()(b);
    p->restore();
  } else {
    p->fillRect(r, arka);
    QStyle* st = izgara_->Tablo()->style();
    switch (k->Tur()) {
      case TKolonTuru::Metin:
      case TKolonTuru::Ozel: {
        const QString t = m->HucreMetni(satir, ix.column());
        if (!t.isEmpty()) {
          p->setPen(yazi);
          const QRect tr = r.adjusted(4, 2, -4, -2);
          if (SarilarakCizilir(t, o, tr, k->SatirKaydir())) {
            p->drawText(tr, int(k->Hizalama()) | Qt::TextWordWrap, t);
          } else if (o.fontMetrics.horizontalAdvance(t) <= tr.width()) {
            p->drawText(tr, int(k->Hizalama()), t);
          } else {
            // A barcode or a date a little wider than its column is drawn smaller, not cut.
            const TMetinCizimi c = MetinYerlesimi(t, o.font, tr.size());
            p->setFont(c.yazi);
            // Keeps MetinYerlesimi's flags except horizontal alignment, which comes from the
            // column.
            p->drawText(tr, (c.bayraklar & ~int(Qt::AlignHorizontal_Mask)) | int(k->Hizalama()), c.metin);
            p->setFont(o.font);
          }
        }
        break;
      }
      case TKolonTuru::Ikon: {
        const QIcon ikon = ix.data(Qt::DecorationRole).value<QIcon>();
        // The icon is at most 24 pixels and keeps 2 pixels of margin above and below in short
        // rows.
        const int boy = qMin(24, r.height() - 4);
        if (k->AciklamaGoster()) {
          QRect ir(r.left() + 4, r.top() + (r.height() - boy) / 2, boy, boy);
          if (!ikon.isNull()) ikon.paint(p, ir);
          p->setPen(yazi);
          p->drawText(r.adjusted(boy + 8, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      m->HucreMetni(satir, ix.column()));
        } else if (!ikon.isNull()) {
          ikon.paint(p, QRect(r.left() + (r.width() - boy) / 2, r.top() + (r.height() - boy) / 2, boy, boy));
        }
        break;
      }
      case TKolonTuru::Onay: {
        QStyleOptionButton b;
        const int boy = st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, izgara_->Tablo());
        b.rect = QRect(r.left() + (r.width() - boy) / 2, r.top() + (r.height() - boy) / 2, boy, boy);
        // Only a value equal to Qt::Checked draws as ticked; partially checked draws as off.
        b.state = QStyle::State_Enabled |
                  (ix.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        st->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, izgara_->Tablo());
        break;
      }
      case TKolonTuru::Dugme: {
        QStyleOptionButton b;
        const int h = qMin(r.height() - 6, 34);
        b.rect = QRect(r.left() + 3, r.top() + (r.height() - h) / 2, r.width() - 6, h);
        b.state = QStyle::State_Enabled | QStyle::State_Raised;
        b.icon = k->DugmeIkonu();
        // The button is at most 34 pixels tall. Its icon is 6 pixels smaller, capped at 24; for
        // example, a 30-pixel button gets a 24-pixel icon.
        b.iconSize = QSize(qMin(24, h - 6), qMin(24, h - 6));
        st->drawControl(QStyle::CE_PushButton, &b, p, izgara_->Tablo());
        break;
      }
      case TKolonTuru::Ilerleme: {
        QStyleOptionProgressBar b;
        const int h = qMin(r.height() - 8, 22);
        b.rect = QRect(r.left() + 4, r.top() + (r.height() - h) / 2, r.width() - 8, h);
        b.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        b.minimum = 0;
        b.maximum = 100;
        // The display value is read as a percentage from 0 to 100; for example, 42 draws a bar
        // labelled "42%".
        b.progress = ix.data(Qt::DisplayRole).toInt();
        b.textVisible = true;
        b.text = QStringLiteral("%1%").arg(b.progress);
        b.textAlignment = Qt::AlignCenter;
        st->drawControl(QStyle::CE_ProgressBar, &b, p, izgara_->Tablo());
        break;
      }
      case TKolonTuru::Resim: {
        QPixmap* px = resimler_.object(satir);
        // A picture is decoded from the raw field bytes only once while it stays cached. Bytes
        // that fail to load are cached as a null pixmap, which draws nothing and is not decoded
        // again.
        if (!px) {
          const QVariant v = m->HamDeger(satir, ix.column());
          QPixmap yeni;
          yeni.loadFromData(v.toByteArray());
          px = new QPixmap(yeni);
          resimler_.insert(satir, px);
        }
        if (!px->isNull()) {
          // Scaling keeps the aspect ratio inside a 2-pixel margin, and the picture is centred in
          // the cell.
          const QPixmap olcekli = px->scaled(r.size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
          p->drawPixmap(r.left() + (r.width() - olcekli.width()) / 2, r.top() + (r.height() - olcekli.height()) / 2,
                        olcekli);
        }
        break;
      }
    }
  }
  p->setPen(s.cizgi);
  // Only the right and bottom edges are drawn, so neighbouring cells share a single 1-pixel line.
  p->drawLine(r.topRight(), r.bottomRight());
  p->drawLine(r.bottomLeft(), r.bottomRight());
  if (izgara_->OdakCercevesi() && (o.state & QStyle::State_HasFocus)) {
    p->save();
    // The dotted focus frame is white on a selected row so it stays visible against the selection
    // colour.
    p->setPen(QPen(secili ? QColor(255, 255, 255) : QColor(60, 60, 60), 1, Qt::DotLine));
    p->drawRect(r.adjusted(1, 1, -2, -2));
    p->restore();
  }
}
