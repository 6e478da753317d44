/*
 * Applies the program's purple look: a proxy style over Fusion that draws button panels itself, an
 * application palette built from the accent colours, and DejaVu Sans standing in for Tahoma as the
 * application font. GorunumUygula needs the QApplication to exist already. It returns false and
 * changes nothing when there is no QApplication or when Fusion cannot be created. GorunumEtkin
 * reports whether it has succeeded. PencereYazisi asks for Tahoma, which the substitution maps to
 * DejaVu Sans once the look is applied.
 */
#include "platform/controls/gorunum.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Only a successful GorunumUygula sets this, and nothing clears it.
bool etkin = false;

// Accent colours of the look.
const QColor kMor(0x6a, 0x3d, 0x9a);       // selection, default buttons
const QColor kAcikMor(0xe9, 0xe0, 0xf3);   // window background
const QColor kKoyuMor(0x3b, 0x1f, 0x5c);   // text on light surfaces
const QColor kMorVurgu(0x8e, 0x5c, 0xc4);  // hover

QPalette Palet() {
  QPalette p;
  p.setColor(QPalette::Window, kAcikMor);
  p.setColor(QPalette::WindowText, kKoyuMor);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf0, 0xfa));
  p.setColor(QPalette::ToolTipBase, QColor(0xfd, 0xfb, 0xff));
  p.setColor(QPalette::ToolTipText, kKoyuMor);
  p.setColor(QPalette::PlaceholderText, QColor(0x8c, 0x80, 0x99));
  p.setColor(QPalette::Text, QColor(0x22, 0x18, 0x2c));
  p.setColor(QPalette::Button, QColor(0xdc, 0xcf, 0xec));
  p.setColor(QPalette::ButtonText, kKoyuMor);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Light, QColor(0xf7, 0xf2, 0xfc));
  p.setColor(QPalette::Midlight, QColor(0xe4, 0xd8, 0xf1));
  p.setColor(QPalette::Mid, QColor(0xb3, 0x9c, 0xcf));
  p.setColor(QPalette::Dark, QColor(0x7d, 0x62, 0x9c));
  p.setColor(QPalette::Shadow, QColor(0x2a, 0x16, 0x40));
  p.setColor(QPalette::Highlight, kMor);
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Link, kMor);
  p.setColor(QPalette::LinkVisited, kMorVurgu);
  // setColor with a role alone sets every colour group, so these disabled overrides must come
  // after the roles above or they would be overwritten.
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9a, 0x90, 0xa6));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0x90, 0xa6));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0x90, 0xa6));
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xb3, 0x9c, 0xcf));
  return p;
}

// The look's own drawing of buttons on top of Fusion. No application style sheet: under one,
// Qt stops handing a window's font down to its controls, and the main window's bold font
// would never reach them.
class TMorStil : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    // Every command-button panel is drawn here. Tool-button panels are drawn here only when
    // raised, sunken, checked or hovered; idle flat tool buttons fall through to Fusion.
    if (pe == PE_PanelButtonCommand || (pe == PE_PanelButtonTool && (o->state & (State_Raised | State_Sunken | State_On | State_MouseOver)))) {
      DugmeCiz(o, p, o->rect);
      return;
    }
    QProxyStyle::drawPrimitive(pe, o, p, w);
  }

 private:
  static void DugmeCiz(const QStyleOption* o, QPainter* p, const QRect& r) {
    const bool etkin = o->state & State_Enabled;
    const bool basili = o->state & (State_Sunken | State_On);
    const bool ustunde = etkin && (o->state & State_MouseOver);
    const bool odak = o->state & State_HasFocus;
    // Only QStyleOptionButton carries DefaultButton, so a tool button's option never counts as the
    // default button.
    const auto* d = qstyleoption_cast<const QStyleOptionButton*>(o);
    const bool varsayilan = d && (d->features & QStyleOptionButton::DefaultButton);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // A pressed or checked button gets one flat colour. The hover gradient is used only when the
    // button is enabled.
    if (basili) {
      g.setColorAt(0, QColor(0xc9, 0xb0, 0xe6));
      g.setColorAt(1, QColor(0xc9, 0xb0, 0xe6));
    } else if (ustunde) {
      g.setColorAt(0, QColor(0xee, 0xe3, 0xfa));
      g.setColorAt(1, QColor(0xe4, 0xd4, 0xf6));
    } else {
      g.setColorAt(0, QColor(0xf3, 0xec, 0xfa));
      g.setColorAt(1, QColor(0xd9, 0xc8, 0xee));
    }
    // An enabled default or focused button gets a 2-pixel border in kMor. Other enabled buttons
    // get a 1-pixel border in kMorVurgu, and disabled buttons a grey one.
    const bool kalin = etkin && (varsayilan || odak);
    QPen kalem(etkin ? (kalin ? kMor : kMorVurgu) : QColor(0xc9, 0xbd, 0xd8), kalin ? 2 : 1);
    p->setPen(kalem);
    p->setBrush(g);
    // The stroke is centred on the path, so the rectangle is inset by half the pen width to keep
    // it inside r. With a 2-pixel pen, y is 1 and every side moves in by 1.
    const qreal y = kalem.widthF() / 2;
    p->drawRoundedRect(QRectF(r).adjusted(y, y, -y, -y), 4, 4);
    p->restore();
  }
};

}  // namespace

bool GorunumUygula() {
  auto* uygulama = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!uygulama) return false;
  // create returns null when the Fusion style is not available. The proxy built on the next line
  // takes ownership of it.
  QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion"));
  if (!stil) return false;
  QApplication::setStyle(new TMorStil(stil));
  QApplication::setPalette(Palet());

  // DejaVu Sans carries every Turkish letter and stands in for Tahoma, the windows' own font.
  QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
  // Keep the size the platform chose.
  QFont yazi = QApplication::font();
  // The family changes only when DejaVu Sans is installed; otherwise the platform's family stays
  // as it was.
  if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
    yazi.setFamily(QStringLiteral("DejaVu Sans"));
  }
  yazi.setStyleStrategy(QFont::PreferAntialias);
  QApplication::setFont(yazi);
  etkin = true;
  return true;
}

bool GorunumEtkin() { return etkin; }

QFont PencereYazisi() {
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(13);
  f.setBold(true);
  return f;
}
