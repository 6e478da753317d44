/*
 * Draws and manages a custom tab row and the page control built on it. SekmeBasligiCoz and
 * SekmeBasligiYaz carry a counter inside a caption as "count=name", and SekmeCiz paints one tab
 * with its icon, wrapped title and counter badge. TSekmeCubugu keeps the tabs, their visibility,
 * the selected index secili_ and the hovered index sicak_. It derives tab width and row count from
 * its width and sets its own height; selection changes from SeciliAta emit SeciliDegisti.
 * TSayfaKontrol adds each page to a QStackedWidget and to the bar together, so their indices
 * match, and switches pages on that signal.
 */
#include "mainwindow/sekmeciz.h"

#include <algorithm>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QVBoxLayout>

// "12=Yeni Stoklar" gives count 12 and title "Yeni Stoklar"; without '=' the whole text is the
// title and the count keeps its default.
TSekmeBasligi SekmeBasligiCoz(const QString& baslik) {
  TSekmeBasligi s;
  const qsizetype esit = baslik.indexOf(QLatin1Char('='));
  if (esit < 0) {
    s.baslik = baslik;
    return s;
  }
  bool tamam = false;
  // "abc=x" fails toInt, so the count is 0 and no badge is drawn.
  const int sayi = baslik.left(esit).trimmed().toInt(&tamam);
  // A counter that is not a whole number (or does not fit) draws no badge instead of failing.
  s.sayi = tamam ? sayi : 0;
  // The split is at the first '=', so a title may itself contain '='; at most 100 characters are
  // kept.
  s.baslik = baslik.mid(esit + 1, 100);
  return s;
}

// The inverse of SekmeBasligiCoz: (5, "Kampanyalı") gives "5=Kampanyalı".
QString SekmeBasligiYaz(qint64 sayi, const QString& ad) {
  return QString::number(sayi) + QLatin1Char('=') + ad;
}

void SekmeCiz(QPainter& p, const QRect& r, const QString& baslik, const QIcon& simge,
              TSekmeDurumu durum, const QWidget* w) {
  const TSekmeBasligi b = SekmeBasligiCoz(baslik);
  // With no widget there is no style, and the tab is only filled with a plain colour.
  QStyle* stil = w ? w->style() : nullptr;

  QStyleOptionTab opt;
  if (w) opt.initFrom(w);
  opt.rect = r;
  opt.shape = QTabBar::RoundedNorth;
  opt.position = QStyleOptionTab::Middle;
  // initFrom copies the widget's own states; clearing them lets durum alone decide selected and
  // hover.
  opt.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
  if (durum == TSekmeDurumu::Secili) opt.state |= QStyle::State_Selected;
  if (durum == TSekmeDurumu::Sicak) opt.state |= QStyle::State_MouseOver;
  if (stil) {
    // Some styles paint a selected tab down to the pane; with several rows that would cover
    // the tab below it.
    p.save();
    p.setClipRect(r);
    stil->drawControl(QStyle::CE_TabBarTabShape, &opt, &p, w);
    p.restore();
  } else {
    p.fillRect(r, durum == TSekmeDurumu::Secili ? QColor(Qt::white) : QColor(0xdc, 0xcf, 0xec));
  }

  // The content area is 5 px in from top and bottom, and the title area a further 3 px in from
  // each side.
  QRect alan = r.adjusted(0, 5, 0, -5);
  QRect yaziAlani = alan.adjusted(3, 0, -3, 0);
  if (!simge.isNull()) {
    // The icon sits 4 px from the left and is centred vertically.
    const int boy = r.width() < TSekmeCubugu::kGenislik ? 24 : 32;  // a narrowed tab leaves the title more room
    const QRect simgeAlani(r.left() + 4, r.top() + (r.height() - boy) / 2, boy, boy);
    simge.paint(&p, simgeAlani, Qt::AlignCenter,
                opt.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled);
    // The title starts 3 px right of the icon.
    yaziAlani.setLeft(simgeAlani.right() + 3);
  }

  // In a narrowed tab the counter would touch a title of two lines: the title moves down.
  if (b.sayi > 0 && r.width() < TSekmeCubugu::kGenislik) yaziAlani.setTop(yaziAlani.top() + 6);
  const QPalette pal = w ? w->palette() : QPalette();
  p.save();
  // A disabled widget draws its title in the palette's disabled colour.
  p.setPen(pal.color(opt.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled,
                     QPalette::WindowText));
  QFont yazi = w ? w->font() : p.font();
  // A word wider than the tab (a long title beside the icon) is drawn a little smaller rather
  // than cut at both edges.
  for (int i = 0; i < 4; ++i) {
    // The title is measured with the same wrap flags it is drawn with.
    const QRect gerek = QFontMetrics(yazi).boundingRect(yaziAlani, Qt::AlignCenter | Qt::TextWordWrap, b.baslik);
    if (gerek.width() <= yaziAlani.width() && gerek.height() <= yaziAlani.height()) break;
    // Each pass shrinks the font by 10%, at most 4 times: 10 pt goes to 9, 8.1, 7.29 and 6.56.
    // After the last shrink the title is drawn even if it still does not fit. Pixel-sized fonts
    // shrink by 9/10 but never below 8 px.
    if (yazi.pointSizeF() > 0) yazi.setPointSizeF(yazi.pointSizeF() * 0.9);
    else yazi.setPixelSize(std::max(8, yazi.pixelSize() * 9 / 10));
  }
  p.setFont(yazi);
  p.drawText(yaziAlani, Qt::AlignCenter | Qt::TextWordWrap, b.baslik);
  p.restore();

  if (b.sayi > 0) {
    // The badge box reaches 3 px past the content area at top and bottom and sits 2 px in from
    // each side; the count is drawn at its top right.
    const QRect sayiAlani = alan.adjusted(2, -3, -2, 3);
    p.save();
    QFont f = w ? w->font() : p.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(SekmeSayiRengi());
    p.drawText(sayiAlani, Qt::AlignTop | Qt::AlignRight,
               QLatin1Char('(') + QString::number(b.sayi) + QLatin1Char(')'));
    p.restore();
  }
}

// ---- tab row

TSekmeCubugu::TSekmeCubugu(QWidget* parent) : QWidget(parent) {
  // Tracking lets mouseMoveEvent follow the hovered tab without a button held down.
  setMouseTracking(true);
  // Tab focus lets the arrow keys of keyPressEvent reach the bar.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // One row plus the 2 px of the frame line, until Yerlesim knows the real width.
  setFixedHeight(kYukseklik + 2);
}

// The first tab becomes selected directly, with no SeciliDegisti, which is why
// TSayfaKontrol::SayfaEkle shows page 0 itself.
int TSekmeCubugu::SekmeEkle(const QString& baslik, const QIcon& simge) {
  sekmeler_.push_back({baslik, simge, true});
  const int i = Sayi() - 1;
  if (secili_ < 0) secili_ = i;
  Yerlesim();
  return i;
}

// Out-of-range indices are ignored.
void TSekmeCubugu::SekmeSil(int i) {
  if (i < 0 || i >= Sayi()) return;
  sekmeler_.erase(sekmeler_.begin() + i);
  // A removed selected tab passes the selection to the next visible tab after it.
  // SiradakiGorunur(i - 1, +1) starts at i, which now holds the following tab. With none after it,
  // nothing is selected and no signal is sent.
  if (secili_ == i) {
    secili_ = -1;
    SeciliAta(SiradakiGorunur(i - 1, +1));
  } else if (secili_ > i) {
    --secili_;
  }
  // Indices have shifted, so the hover mark is reset.
  sicak_ = -1;
  Yerlesim();
}

QString TSekmeCubugu::Baslik(int i) const {
  return i >= 0 && i < Sayi() ? sekmeler_[size_t(i)].baslik : QString();
}

// Only a repaint: tab widths do not depend on titles.
void TSekmeCubugu::BaslikAta(int i, const QString& baslik) {
  if (i < 0 || i >= Sayi()) return;
  sekmeler_[size_t(i)].baslik = baslik;
  update();
}

QIcon TSekmeCubugu::Simge(int i) const {
  return i >= 0 && i < Sayi() ? sekmeler_[size_t(i)].simge : QIcon();
}

void TSekmeCubugu::SimgeAta(int i, const QIcon& simge) {
  if (i < 0 || i >= Sayi()) return;
  sekmeler_[size_t(i)].simge = simge;
  update();
}

bool TSekmeCubugu::Gorunur(int i) const {
  return i >= 0 && i < Sayi() && sekmeler_[size_t(i)].gorunur;
}

void TSekmeCubugu::GorunurAta(int i, bool gorunur) {
  // Setting the same visibility again does nothing.
  if (i < 0 || i >= Sayi() || sekmeler_[size_t(i)].gorunur == gorunur) return;
  sekmeler_[size_t(i)].gorunur = gorunur;
  if (!gorunur && secili_ == i) {
    // Hiding the selected tab moves the selection to the next visible tab on the right, else on
    // the left. With none, -1 is emitted directly because SeciliAta rejects -1.
    int yeni = SiradakiGorunur(i, +1);
    if (yeni < 0) yeni = SiradakiGorunur(i, -1);
    secili_ = -1;
    if (yeni >= 0) SeciliAta(yeni);
    else emit SeciliDegisti(-1);
  } else if (gorunur && secili_ < 0) {
    SeciliAta(i);
  }
  Yerlesim();
}

void TSekmeCubugu::SeciliAta(int i) {
  // Out-of-range, hidden and already selected tabs are rejected, so SeciliDegisti fires only on a
  // real change.
  if (i < 0 || i >= Sayi() || !Gorunur(i) || i == secili_) return;
  secili_ = i;
  update();
  emit SeciliDegisti(i);
}

int TSekmeCubugu::GorunurSayisi() const {
  int n = 0;
  for (const auto& s : sekmeler_) n += s.gorunur ? 1 : 0;
  return n;
}

// The search starts at the neighbour, not at i itself; i = -1 with +1 scans from tab 0.
int TSekmeCubugu::SiradakiGorunur(int i, int yon) const {
  for (int k = i + yon; k >= 0 && k < Sayi(); k += yon) {
    if (sekmeler_[size_t(k)].gorunur) return k;
  }
  return -1;
}

int TSekmeCubugu::SekmeGenisligi(int w) const {
  // Narrower tabs keep the row to one line; below the narrowest, full tabs wrap into rows.
  const int n = GorunurSayisi();
  // All tabs at full width if they fit; else equal shares of w if each share is at least kEnDar;
  // else full width, wrapping into rows.
  if (n == 0 || n * kGenislik <= w || n * kEnDar > w) return kGenislik;
  return w / n;
}

int TSekmeCubugu::SatirSayisiFor(int w) const {
  const int n = GorunurSayisi();
  if (n == 0) return 1;
  // max(1, …) keeps a bar narrower than one tab at one tab per row instead of dividing by zero; 7
  // tabs at 3 per row give (7 + 2) / 3 = 3 rows.
  const int satirda = std::max(1, w / SekmeGenisligi(w));
  return (n + satirda - 1) / satirda;
}

// One kYukseklik per row plus 2 px for the frame line.
int TSekmeCubugu::heightForWidth(int w) const { return SatirSayisiFor(w) * kYukseklik + 2; }

QSize TSekmeCubugu::sizeHint() const {
  // The preferred width fits all visible tabs in one row, and at least one tab.
  return {std::max(1, GorunurSayisi()) * kGenislik, height()};
}

QSize TSekmeCubugu::minimumSizeHint() const { return {kGenislik, kYukseklik + 2}; }

QRect TSekmeCubugu::SekmeAlani(int i) const {
  // A hidden tab has an empty rectangle, so SekmeAt never finds it.
  if (!Gorunur(i)) return {};
  const int genislik = SekmeGenisligi(width());
  const int satirda = std::max(1, width() / genislik);
  auto siraBul = [&](int j) {
    int sira = 0;
    // A tab's position counts only the visible tabs before it.
    for (int k = 0; k < j; ++k) sira += sekmeler_[size_t(k)].gorunur ? 1 : 0;
    return sira;
  };
  const int sira = siraBul(i);
  int satir = sira / satirda;
  // The row of the selected tab sits at the bottom, next to its page; the rows below it
  // move up by one.
  if (Gorunur(secili_)) {
    // With 3 rows and the selection in row 0, row 0 is drawn as row 2 and rows 1 and 2 move up to
    // 0 and 1.
    const int seciliSatir = siraBul(secili_) / satirda;
    const int son = SatirSayisiFor(width()) - 1;
    if (satir == seciliSatir) {
      satir = son;
    } else if (satir > seciliSatir) {
      --satir;
    }
  }
  // The column comes from the position within its row.
  return {(sira % satirda) * genislik, satir * kYukseklik, genislik, kYukseklik};
}

int TSekmeCubugu::SekmeAt(const QPoint& nokta) const {
  for (int i = 0; i < Sayi(); ++i) {
    // The first tab whose rectangle holds the point wins.
    if (SekmeAlani(i).contains(nokta)) return i;
  }
  return -1;
}

void TSekmeCubugu::Yerlesim() {
  // Until the layout has given the bar its width, one row is the best guess; a wrong guess
  // here would make the whole window as tall as ten rows of tabs.
  const int h = testAttribute(Qt::WA_Resized) ? heightForWidth(width()) : kYukseklik + 2;
  // The height is set only when it changes, so an equal height starts no new layout pass.
  if (height() != h) setFixedHeight(h);
  update();
}

// The row count depends on the width, so every resize recomputes the height.
void TSekmeCubugu::resizeEvent(QResizeEvent*) { Yerlesim(); }

void TSekmeCubugu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Under the tabs, the frame line that joins them to the page.
  p.setPen(palette().color(QPalette::Mid));
  // The line is drawn first, so the tabs paint over it.
  p.drawLine(0, height() - 1, width(), height() - 1);
  for (int i = 0; i < Sayi(); ++i) {
    // The selected tab is skipped here and drawn after the loop.
    if (!Gorunur(i) || i == secili_) continue;
    SekmeCiz(p, SekmeAlani(i), sekmeler_[size_t(i)].baslik, sekmeler_[size_t(i)].simge,
             i == sicak_ ? TSekmeDurumu::Sicak : TSekmeDurumu::Normal, this);
  }
  if (Gorunur(secili_)) {  // the selected tab last, over its neighbours
    SekmeCiz(p, SekmeAlani(secili_), sekmeler_[size_t(secili_)].baslik,
             sekmeler_[size_t(secili_)].simge, TSekmeDurumu::Secili, this);
    if (hasFocus()) {
      QStyleOptionFocusRect odak;
      odak.initFrom(this);
      // The focus frame is 4 px inside the selected tab.
      odak.rect = SekmeAlani(secili_).adjusted(4, 4, -4, -4);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &odak, &p, this);
    }
  }
}

bool TSekmeCubugu::event(QEvent* e) {
  // The event is always taken here. Outside every tab the tooltip is hidden, and the tab's
  // rectangle ends the tooltip when the mouse leaves it.
  if (e->type() == QEvent::ToolTip) {
    // The whole title, for titles too long for the tab.
    auto* he = static_cast<QHelpEvent*>(e);
    const int i = SekmeAt(he->pos());
    if (i >= 0) {
      QToolTip::showText(he->globalPos(), SekmeBasligiCoz(Baslik(i)).baslik, this, SekmeAlani(i));
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(e);
}

void TSekmeCubugu::mousePressEvent(QMouseEvent* e) {
  // Only the left button selects.
  if (e->button() != Qt::LeftButton) return;
  const int i = SekmeAt(e->position().toPoint());
  if (i >= 0) SeciliAta(i);
}

void TSekmeCubugu::mouseMoveEvent(QMouseEvent* e) {
  const int i = SekmeAt(e->position().toPoint());
  // A repaint happens only when the hovered tab changes.
  if (i != sicak_) {
    sicak_ = i;
    update();
  }
}

void TSekmeCubugu::leaveEvent(QEvent*) {
  if (sicak_ >= 0) {
    sicak_ = -1;
    update();
  }
}

void TSekmeCubugu::keyPressEvent(QKeyEvent* e) {
  int yon = 0;
  if (e->key() == Qt::Key_Left) yon = -1;
  if (e->key() == Qt::Key_Right) yon = +1;
  if (yon == 0) {
    QWidget::keyPressEvent(e);
    return;
  }
  // Left and right skip hidden tabs and stop at the ends; other keys go to QWidget.
  const int i = SiradakiGorunur(secili_, yon);
  if (i >= 0) SeciliAta(i);
}

// ---- page control

TSayfaKontrol::TSayfaKontrol(QWidget* parent)
    : QWidget(parent), cubuk_(new TSekmeCubugu(this)), yigin_(new QStackedWidget(this)) {
  auto* dikey = new QVBoxLayout(this);
  dikey->setContentsMargins(0, 0, 0, 0);
  dikey->setSpacing(0);
  dikey->addWidget(cubuk_);
  // The stack gets the stretch, and the bar keeps its fixed height.
  dikey->addWidget(yigin_, 1);
  // Every page switch goes through Degistir, whether it comes from a click, a key or AktifAta.
  connect(cubuk_, &TSekmeCubugu::SeciliDegisti, this, &TSayfaKontrol::Degistir);
}

int TSayfaKontrol::SayfaEkle(QWidget* sayfa, const QString& baslik, const QIcon& simge) {
  // The page goes into the stack before the tab, so both get the same index.
  yigin_->addWidget(sayfa);
  const int i = cubuk_->SekmeEkle(baslik, simge);
  // The first page is shown here because its automatic selection sends no signal; SayfaGosterildi
  // is not emitted for it.
  if (i == 0) {
    yigin_->setCurrentIndex(0);
  }
  return i;
}

int TSayfaKontrol::Sayi() const { return cubuk_->Sayi(); }
QWidget* TSayfaKontrol::Sayfa(int i) const { return yigin_->widget(i); }
// An unknown page gives -1, which every bar method ignores.
int TSayfaKontrol::SayfaSirasi(QWidget* sayfa) const { return yigin_->indexOf(sayfa); }
QString TSayfaKontrol::Baslik(int i) const { return cubuk_->Baslik(i); }
void TSayfaKontrol::BaslikAta(int i, const QString& baslik) { cubuk_->BaslikAta(i, baslik); }
void TSayfaKontrol::BaslikAta(QWidget* sayfa, const QString& baslik) {
  cubuk_->BaslikAta(SayfaSirasi(sayfa), baslik);
}
void TSayfaKontrol::SayacYaz(QWidget* sayfa, qint64 sayi, const QString& ad) {
  // The counter goes into the caption as "count=name" for SekmeCiz to take apart.
  BaslikAta(sayfa, SekmeBasligiYaz(sayi, ad));
}
void TSayfaKontrol::SekmeGorunurAta(QWidget* sayfa, bool gorunur) {
  cubuk_->GorunurAta(SayfaSirasi(sayfa), gorunur);
}
bool TSayfaKontrol::SekmeGorunur(QWidget* sayfa) const {
  return cubuk_->Gorunur(SayfaSirasi(sayfa));
}
int TSayfaKontrol::AktifSira() const { return cubuk_->Secili(); }
QWidget* TSayfaKontrol::AktifSayfa() const {
  // Null while no tab is selected.
  return cubuk_->Secili() >= 0 ? yigin_->widget(cubuk_->Secili()) : nullptr;
}
void TSayfaKontrol::AktifAta(int i) { cubuk_->SeciliAta(i); }
void TSayfaKontrol::AktifAta(QWidget* sayfa) { cubuk_->SeciliAta(SayfaSirasi(sayfa)); }

void TSayfaKontrol::Degistir(int i) {
  QWidget* eski = yigin_->currentWidget();
  QWidget* yeni = i >= 0 ? yigin_->widget(i) : nullptr;
  // Reselecting the current page emits nothing.
  if (eski == yeni) return;
  if (eski) emit SayfaGizlendi(eski);
  if (yeni) {
    yigin_->setCurrentWidget(yeni);
  } else if (eski) {
    // With no tab left to show, the stack would keep the old page on screen, so it is hidden by
    // hand.
    eski->hide();
  }
  emit AktifDegisti(i);
  // Shown comes last, after the stack has switched, so a page reloading on it is already the
  // current widget.
  if (yeni) emit SayfaGosterildi(yeni);
}
