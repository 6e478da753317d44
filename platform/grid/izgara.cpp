/*
 * Implements the data grid widget: a QTableView set up with the grid's own model, header, row
 * indicator, cell painter and footer, plus a corner button that opens the column chooser. Table
 * rows map to data set records through the model's GorunenSatir and KaynakSatir. The table's
 * current row and the data set's RecNo follow each other both ways, and senkron_ stops each move
 * from echoing back. Column widths come from weights (AgirligaGoreDagit), from fitting the width
 * (GenisligeSigdir) or from content (EnUygunGenislik), all bounded by least widths measured on
 * sampled rows. Keys open and close groups and build an incremental search kept in arama_.
 */
#include "platform/grid/izgara.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/grid/izgaraaltbilgi.h"
#include "platform/grid/izgaracizici.h"
#include "platform/grid/izgarafiltre.h"
#include "platform/grid/izgaratablosu.h"

TVeriIzgarasi::TVeriIzgarasi(QWidget* parent) : QWidget(parent) {
  model_ = new TIzgaraModeli(this);
  tablo_ = new TIzgaraTablosu(this);
  baslik_ = new TIzgaraBasligi(this);
  gosterge_ = new TSatirGostergesi(this);
  cizici_ = new TIzgaraCizici(this);
  alt_ = new TIzgaraAltBilgi(this);

  tablo_->setHorizontalHeader(baslik_);
  tablo_->setVerticalHeader(gosterge_);
  tablo_->setModel(model_);
  tablo_->setItemDelegate(cizici_);
  tablo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tablo_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tablo_->setSelectionMode(QAbstractItemView::SingleSelection);
  tablo_->setShowGrid(false);
  tablo_->setWordWrap(true);
  tablo_->setCornerButtonEnabled(false);
  tablo_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  tablo_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  gosterge_->setDefaultSectionSize(40);
  gosterge_->setMinimumSectionSize(8);
  baslik_->SetYukseklik(40);

  koseDugmesi_ = new QToolButton(tablo_);
  koseDugmesi_->setAutoRaise(true);
  koseDugmesi_->setToolTip(QStringLiteral("Kolonlar"));
  koseDugmesi_->setText(QStringLiteral("≡"));
  koseDugmesi_->setFocusPolicy(Qt::NoFocus);
  connect(koseDugmesi_, &QToolButton::clicked, this, [this] {
    KolonSecimMenusu()->popup(koseDugmesi_->mapToGlobal(QPoint(0, koseDugmesi_->height())));
  });

  auto* yerlesim = new QVBoxLayout(this);
  yerlesim->setContentsMargins(0, 0, 0, 0);
  yerlesim->setSpacing(0);
  yerlesim->addWidget(tablo_);
  yerlesim->addWidget(alt_);
  alt_->hide();

  connect(baslik_, &QHeaderView::sectionClicked, this, &TVeriIzgarasi::BaslikTiklandi);
  const auto altGuncelle = [this] { alt_->update(); };
  connect(baslik_, &QHeaderView::sectionResized, this, [this] {
    alt_->update();
    // genislikKuruluyor_ is set only while the layout code itself resizes, so any other resize
    // drops the remembered weight layout and ModelYenilendi stops reapplying it.
    if (!genislikKuruluyor_) agirlikDuzeni_.reset();  // the widths were set another way
  });
  connect(baslik_, &QHeaderView::sectionMoved, this, altGuncelle);
  connect(baslik_, &QHeaderView::geometriesChanged, this, [this] {
    alt_->update();
    KoseDugmesiYerlestir();
  });
  connect(tablo_->horizontalScrollBar(), &QScrollBar::valueChanged, this, altGuncelle);
  connect(model_, &TIzgaraModeli::OzetlerDegisti, this, altGuncelle);
  connect(model_, &TIzgaraModeli::KolonDegisti, this, &TVeriIzgarasi::KolonGorunurlugu);
  connect(model_, &QAbstractItemModel::modelReset, this, &TVeriIzgarasi::ModelYenilendi);
  // Runs before the reset, while the old rows are still in the model.
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { cizici_->ResimleriUnut(); });
  connect(tablo_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TVeriIzgarasi::GecerliDegisti);
  // The viewport's resizes reach eventFilter, which places the corner button and refits the
  // widths.
  tablo_->viewport()->installEventFilter(this);
}

TVeriIzgarasi::~TVeriIzgarasi() {
  // The table goes first, while this object is whole: its header and scroll bar signal as they
  // are taken down, and nothing of this grid may answer them any more.
  QObject::disconnect(dsBaglanti_);
  tablo_->viewport()->removeEventFilter(this);
  baslik_->disconnect(this);
  tablo_->horizontalScrollBar()->disconnect(this);
  tablo_->selectionModel()->disconnect(this);
  model_->disconnect(this);
  delete tablo_;
}

QTableView* TVeriIzgarasi::Tablo() const { return tablo_; }
QWidget* TVeriIzgarasi::AltBilgi() const { return alt_; }

// ---------------------------------------------------------------- columns

TIzgaraKolonu* TVeriIzgarasi::KolonEkle(const QString& ad, const QString& alanAdi, const QString& baslik) {
  TIzgaraKolonu* k = model_->KolonEkle(ad, alanAdi, baslik);
  // A new column is the model's last and starts 100 pixels wide.
  baslik_->resizeSection(model_->KolonSayisi() - 1, 100);
  return k;
}

int TVeriIzgarasi::KolonSayisi() const { return model_->KolonSayisi(); }
TIzgaraKolonu* TVeriIzgarasi::Kolon(int i) const { return model_->Kolon(i); }
TIzgaraKolonu* TVeriIzgarasi::KolonBul(const QString& ad) const { return model_->KolonBul(ad); }
int TVeriIzgarasi::KolonIndeksi(const TIzgaraKolonu* k) const { return model_->KolonIndeksi(k); }

int TVeriIzgarasi::KolonGenisligi(const TIzgaraKolonu* k) const {
  const int c = KolonIndeksi(k);
  return c < 0 ? 0 : baslik_->sectionSize(c);
}

void TVeriIzgarasi::SetKolonGenisligi(TIzgaraKolonu* k, int genislik) {
  const int c = KolonIndeksi(k);
  if (c < 0 || !k->Gorunur()) return;
  baslik_->resizeSection(c, qMax(0, genislik));
}

QList<TIzgaraKolonu*> TVeriIzgarasi::GorunurKolonlar() const {
  QList<TIzgaraKolonu*> l;
  // Walks header positions in visual order, so the list follows columns the user has moved;
  // logical indexes outside the model are skipped.
  for (int v = 0; v < baslik_->count(); ++v) {
    const int c = baslik_->logicalIndex(v);
    if (c >= 0 && c < KolonSayisi() && Kolon(c)->Gorunur()) l << Kolon(c);
  }
  return l;
}

void TVeriIzgarasi::KolonGorunurlugu(int kolon) {
  if (kolon < 0 || kolon >= KolonSayisi()) return;
  const bool gizli = !Kolon(kolon)->Gorunur();
  // KolonlarDegisti is sent only when the hidden state really changes; the repaint happens either
  // way.
  if (baslik_->isSectionHidden(kolon) != gizli) {
    baslik_->setSectionHidden(kolon, gizli);
    emit KolonlarDegisti();
  }
  baslik_->viewport()->update();
  alt_->update();
}

// ---------------------------------------------------------------- data set

void TVeriIzgarasi::SetVeriSeti(TClientDataSet* ds) {
  // The old data set's connection goes first, and the search text is dropped since it was typed
  // against the old rows.
  QObject::disconnect(dsBaglanti_);
  ds_ = ds;
  arama_.clear();
  if (ds) dsBaglanti_ = connect(ds, &TClientDataSet::CurrentChanged, this, &TVeriIzgarasi::VeriSetiKaydiDegisti);
  model_->SetVeriSeti(ds);
}

TClientDataSet* TVeriIzgarasi::VeriSeti() const { return ds_; }

void TVeriIzgarasi::BeginUpdate() {
  // Counted: only the outermost pair switches painting off and on, while the model sees every
  // level.
  if (guncelleme_++ == 0) {
    tablo_->setUpdatesEnabled(false);
    alt_->setUpdatesEnabled(false);
  }
  model_->BeginUpdate();
}

void TVeriIzgarasi::EndUpdate() {
  if (guncelleme_ == 0) return;
  model_->EndUpdate();
  if (--guncelleme_ == 0) {
    tablo_->setUpdatesEnabled(true);
    alt_->setUpdatesEnabled(true);
    alt_->update();
  }
}

void TVeriIzgarasi::ModelYenilendi() {
  // the focused row follows the data set's current record
  for (int c = 0; c < KolonSayisi(); ++c) baslik_->setSectionHidden(c, !Kolon(c)->Gorunur());
  // RecNo is 1-based and the model's source rows 0-based: record 5 is row 4.
  if (ds_ && ds_->Active() && ds_->RecNo() > 0) VeriSetiKaydiDegisti(ds_->RecNo() - 1);
  alt_->update();
  // Laid out by weight before the rows came: widened where the values in view need it (a
  // look at those rows only, so that handing the grid its rows stays cheap).
  if (agirlikDuzeni_ && !model_->Guncelleniyor()) {
    // Skipped while the model is inside BeginUpdate; at most one relayout runs, when the first
    // too-narrow visible column is met.
    const std::vector<int> enAz = EnAzGenislikler(true);
    for (int c = 0; c < KolonSayisi(); ++c)
      if (Kolon(c)->Gorunur() && baslik_->sectionSize(c) < enAz[std::size_t(c)]) {
        // A copy of the remembered layout is passed, so the arguments do not refer into
        // agirlikDuzeni_, which AgirligaGoreDagit assigns anew.
        const TAgirlikDuzeni d = *agirlikDuzeni_;
        AgirligaGoreDagit(d.ayrilan, d.sabit, enAz);
        break;
      }
  }
}

void TVeriIzgarasi::VeriSetiKaydiDegisti(int satir) {
  // Ignores moves that the grid itself caused (senkron_) and those during a bulk update.
  if (senkron_ || model_->Guncelleniyor()) return;
  const int g = model_->GorunenSatir(satir);
  const int g0 = tablo_->currentIndex().row();
  // Nothing to do when the record has no shown row or is already current.
  if (g < 0 || g == g0) return;
  int c = tablo_->currentIndex().column();
  // Keeps the current column when it is shown, else the first visible one (0 when none is).
  if (c < 0 || baslik_->isSectionHidden(c)) {
    const auto l = GorunurKolonlar();
    c = l.isEmpty() ? 0 : KolonIndeksi(l.first());
  }
  // senkron_ keeps GecerliDegisti from writing the same position back to the data set.
  senkron_ = true;
  tablo_->setCurrentIndex(model_->index(g, c));
  senkron_ = false;
}

void TVeriIzgarasi::GecerliDegisti(const QModelIndex& yeni, const QModelIndex& eski) {
  // The row indicator is repainted on every move; a move within the same row ends here.
  gosterge_->viewport()->update();
  if (yeni.row() == eski.row()) return;
  const int satir = yeni.isValid() ? model_->KaynakSatir(yeni.row()) : -1;
  // The data set follows the table unless the move came from the data set; OdakDegisti carries the
  // source row, -1 when no cell is current.
  if (!senkron_ && ds_ && satir >= 0 && ds_->RecNo() != satir + 1) {
    senkron_ = true;
    ds_->SetRecNo(satir + 1);
    senkron_ = false;
  }
  emit OdakDegisti(satir);
}

// ---------------------------------------------------------------- look and options

void TVeriIzgarasi::SetSatirYuksekligi(int piksel) {
  // The least height follows heights below 8, e.g. 6 pixels gives a least of 6, so the default can
  // always be reached.
  gosterge_->setMinimumSectionSize(qMin(8, piksel));
  gosterge_->setDefaultSectionSize(piksel);
}
int TVeriIzgarasi::SatirYuksekligi() const { return gosterge_->defaultSectionSize(); }
void TVeriIzgarasi::SetBaslikYuksekligi(int piksel) { baslik_->SetYukseklik(piksel); }
int TVeriIzgarasi::BaslikYuksekligi() const { return baslik_->Yukseklik(); }
void TVeriIzgarasi::SetBaslikGoster(bool g) { baslik_->setVisible(g); }
void TVeriIzgarasi::SetSatirGostergesi(bool g) {
  gosterge_->setVisible(g);
  KoseDugmesiYerlestir();
}
// isHidden reports the setting even while the grid itself is not on screen, which isVisible would
// not.
bool TVeriIzgarasi::SatirGostergesi() const { return !gosterge_->isHidden(); }
void TVeriIzgarasi::SetAltBilgiGoster(bool g) { alt_->setVisible(g); }
bool TVeriIzgarasi::AltBilgiGoster() const { return !alt_->isHidden(); }
void TVeriIzgarasi::SetSiralamaAcik(bool a) {
  siralamaAcik_ = a;
  if (!a && model_->SiraKolonu() >= 0) model_->Sirala(-1, Qt::AscendingOrder);
}
void TVeriIzgarasi::SetFiltreDugmeleri(bool a) {
  filtreDugmeleri_ = a;
  baslik_->viewport()->update();
}
void TVeriIzgarasi::SetKolonTasima(bool a) { baslik_->setSectionsMovable(a); }
void TVeriIzgarasi::SetKolonBoyutlama(bool a) {
  baslik_->setSectionResizeMode(a ? QHeaderView::Interactive : QHeaderView::Fixed);
}
void TVeriIzgarasi::SetOdakCercevesi(bool g) {
  odakCercevesi_ = g;
  tablo_->viewport()->update();
}
void TVeriIzgarasi::SetPikselKaydirma(bool p) {
  tablo_->setVerticalScrollMode(p ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem);
}
void TVeriIzgarasi::SetStil(const TIzgaraStili& s) {
  stil_ = s;
  tablo_->viewport()->update();
  alt_->update();
}

QColor TVeriIzgarasi::SatirArkaPlani(int kaynakSatir, bool secili) const {
  if (secili) return stil_.seciliSatir;
  const int g = model_->GorunenSatir(kaynakSatir);
  // Stripes follow the shown row, so filtering or sorting keeps them alternating; a row without a
  // shown position falls back to its source index. Selection wins over both.
  return ((g < 0 ? kaynakSatir : g) % 2 == 0) ? stil_.ciftSatir : stil_.tekSatir;
}

void TVeriIzgarasi::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  KoseDugmesiYerlestir();
}

void TVeriIzgarasi::KoseDugmesiYerlestir() {
  // The button covers the header corner only when both the header and the row indicator show; it
  // is at least 14 pixels wide and raised above the table's own children.
  const bool var = !gosterge_->isHidden() && !baslik_->isHidden();
  koseDugmesi_->setVisible(var);
  if (!var) return;
  const int f = tablo_->frameWidth();
  koseDugmesi_->setGeometry(f, f, qMax(14, gosterge_->width()), baslik_->height());
  koseDugmesi_->raise();
}

// ---------------------------------------------------------------- focus

int TVeriIzgarasi::OdakSatiri() const {
  const QModelIndex ix = tablo_->currentIndex();
  return ix.isValid() ? model_->KaynakSatir(ix.row()) : -1;
}

void TVeriIzgarasi::SetOdakSatiri(int kaynakSatir) {
  const int g = model_->GorunenSatir(kaynakSatir);
  // A record with no shown row is ignored, leaving the focus where it was.
  if (g < 0) return;
  int c = tablo_->currentIndex().column();
  if (c < 0 || baslik_->isSectionHidden(c)) {
    const auto l = GorunurKolonlar();
    c = l.isEmpty() ? 0 : KolonIndeksi(l.first());
  }
  tablo_->setCurrentIndex(model_->index(g, c));
  tablo_->scrollTo(model_->index(g, c));
}

TIzgaraKolonu* TVeriIzgarasi::OdakKolonu() const {
  const int c = tablo_->currentIndex().column();
  return c >= 0 && c < KolonSayisi() ? Kolon(c) : nullptr;
}

void TVeriIzgarasi::SetOdakKolonu(TIzgaraKolonu* k) {
  const int c = KolonIndeksi(k);
  if (c < 0) return;
  // Without a current row the focus goes to row 0 when the model has rows; the search restarts
  // because it runs in one column.
  int g = tablo_->currentIndex().row();
  if (g < 0) g = 0;
  if (g < model_->rowCount()) tablo_->setCurrentIndex(model_->index(g, c));
  arama_.clear();
}

// ---------------------------------------------------------------- filter, sort, groups

void TVeriIzgarasi::FiltreKur(TIzgaraKolonu* k, const QStringList& degerler) {
  model_->FiltreKur(KolonIndeksi(k), degerler);
  baslik_->viewport()->update();
}

void TVeriIzgarasi::FiltreTemizle() {
  model_->FiltreTemizle();
  baslik_->viewport()->update();
}

void TVeriIzgarasi::Sirala(TIzgaraKolonu* k, Qt::SortOrder yon) {
  model_->Sirala(k ? KolonIndeksi(k) : -1, yon);
  baslik_->viewport()->update();
}

void TVeriIzgarasi::BaslikTiklandi(int kolon) {
  if (!siralamaAcik_ || kolon < 0 || kolon >= KolonSayisi() || !Kolon(kolon)->Siralanabilir()) return;
  // A click on the column sorted ascending sorts it descending; any other click, including one on
  // a descending column, sorts ascending.
  const Qt::SortOrder yon = (model_->SiraKolonu() == kolon && model_->SiraYonu() == Qt::AscendingOrder)
                                ? Qt::DescendingOrder : Qt::AscendingOrder;
  model_->Sirala(kolon, yon);
  baslik_->viewport()->update();
}

void TVeriIzgarasi::Grupla(TIzgaraKolonu* k) { model_->Grupla(k ? KolonIndeksi(k) : -1); }
void TVeriIzgarasi::GruplariDaralt() { model_->TumGruplar(false); }
void TVeriIzgarasi::GruplariGenislet() { model_->TumGruplar(true); }

QWidget* TVeriIzgarasi::FiltrePenceresiAc(TIzgaraKolonu* k) {
  const int c = KolonIndeksi(k);
  // No window when the column is unknown, filter buttons are off or the column is not filterable;
  // the window opens under the column's header section.
  if (c < 0 || !filtreDugmeleri_ || !k->Filtrelenebilir()) return nullptr;
  auto* p = new TIzgaraFiltrePenceresi(this, k);
  const QPoint yer(baslik_->sectionViewportPosition(c), baslik_->height());
  p->move(baslik_->mapToGlobal(yer));
  p->show();
  return p;
}

QMenu* TVeriIzgarasi::KolonSecimMenusu() {
  // One menu, found again by its object name, is rebuilt on each call so the checks show the
  // current visibility; only columns offered in the chooser get an entry.
  auto* menu = findChild<QMenu*>(QStringLiteral("kolonSecimMenusu"), Qt::FindDirectChildrenOnly);
  if (!menu) {
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("kolonSecimMenusu"));
  }
  menu->clear();
  for (int c = 0; c < KolonSayisi(); ++c) {
    TIzgaraKolonu* k = Kolon(c);
    if (!k->Secenekte()) continue;
    QAction* a = menu->addAction(k->Baslik());
    a->setCheckable(true);
    a->setChecked(k->Gorunur());
    connect(a, &QAction::toggled, this, [this, k](bool acik) {
      k->SetGorunur(acik);
      // A column shown again while narrower than 20 pixels gets 100, so it does not stay
      // invisible.
      if (acik && KolonGenisligi(k) < 20) SetKolonGenisligi(k, 100);
    });
  }
  return menu;
}

// ---------------------------------------------------------------- layout

namespace {
// An amount, a date or a code: a value without letters ("1.234,56", "12.12.2026", "8690140012345").
bool Harfsiz(const QString& t) {
  // Empty text has no letters, so it counts as letterless; "12.12.2026" is letterless, "Adet 5" is
  // not.
  return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

// Which columns keep their least width when `alan` pixels are spread over them by their
// shares: a column whose share falls short of its least width keeps that width and the others
// share what is left, until every share holds. When even the least widths do not fit, every
// column keeps its least width.
std::vector<bool> EnAzdaKalanlar(const std::vector<double>& pay, const std::vector<int>& enAz, int alan) {
  std::vector<bool> sabit(pay.size(), false);
  // Columns only ever become fixed, so the loop ends after at most one pass per column plus one.
  // Example: alan 300, shares 1:1:1, least widths 150, 50, 50: the first pass gives 100 each and
  // fixes the first; the second spreads 150 over two as 75 each, both at least 50, and stops.
  for (bool degisti = true; degisti;) {
    degisti = false;
    double serbest = 0;
    int kalan = alan;
    for (std::size_t i = 0; i < pay.size(); ++i) {
      if (sabit[i]) kalan -= enAz[i];
      else serbest += pay[i];
    }
    for (std::size_t i = 0; i < pay.size(); ++i) {
      // With no room left or no free share, every column still free is fixed.
      if (sabit[i] || (serbest > 0 && kalan > 0 && pay[i] * kalan / serbest >= enAz[i])) continue;
      sabit[i] = true;
      degisti = true;
    }
  }
  return sabit;
}
}  // namespace

std::vector<int> TVeriIzgarasi::OrnekSatirlar(bool yalnizGorunen) const {
  // the first rows, the visible ones and some spread over the rest
  const int n = model_->rowCount();
  std::vector<int> ornek;
  const int ust = tablo_->rowAt(0);
  if (yalnizGorunen) {
    const int alt = tablo_->rowAt(tablo_->viewport()->height() - 1);
    for (int g = std::max(0, ust); ust >= 0 && g <= (alt < 0 ? n - 1 : alt); ++g) ornek.push_back(g);
    return ornek;
  }
  for (int g = 0; g < std::min(n, 100); ++g) ornek.push_back(g);
  if (ust >= 0)
    for (int g = ust; g < std::min(n, ust + 50); ++g) ornek.push_back(g);
  if (n > 100)
    for (int i = 1; i <= 100; ++i) ornek.push_back(int((qint64(n - 1) * i) / 100));
  std::sort(ornek.begin(), ornek.end());
  ornek.erase(std::unique(ornek.begin(), ornek.end()), ornek.end());
  return ornek;
}

std::vector<int> TVeriIzgarasi::EnAzGenislikler(bool yalnizGorunen) const {
  const QFontMetrics fm = tablo_->fontMetrics();
  QFont kalin = alt_->font();
  kalin.setBold(true);
  const QFontMetrics afm(kalin);
  const std::vector<int> ornek = OrnekSatirlar(yalnizGorunen);
  // A description gives way down to about ten characters (or its widest text, when shorter),
  // so that it can still be read.
  const int metinEnAz = fm.averageCharWidth() * 10 + 9;
  const int bosEnAz = fm.averageCharWidth() * 4 + 9;  // a column without values yet
  std::vector<int> enAz(std::size_t(KolonSayisi()), 0);
  for (int c = 0; c < KolonSayisi(); ++c) {
    const TIzgaraKolonu* k = Kolon(c);
    if (!k->Gorunur()) continue;
    int& w = enAz[std::size_t(c)];
    switch (k->Tur()) {
      // Kinds with fixed content get fixed least widths; an icon showing its description also
      // needs room for the text.
      case TKolonTuru::Ikon: w = k->AciklamaGoster() ? metinEnAz + 28 : 28; continue;
      case TKolonTuru::Onay: w = 24; continue;
      case TKolonTuru::Dugme: w = 40; continue;
      case TKolonTuru::Ilerleme: w = 60; continue;
      case TKolonTuru::Resim: w = 40; continue;
      case TKolonTuru::Ozel:
      case TKolonTuru::Metin: break;
    }
    w = metinEnAz;
    if (k->OzelCizim()) continue;
    // Cells have four pixels of margin on each side and a border line; a footer sum box six.
    const bool deger = model_->SayisalKolon(c) || model_->TarihKolonu(c);
    int gerek = model_->TarihKolonu(c) ? fm.horizontalAdvance(QStringLiteral("00.00.0000")) + 9 : 0;
    bool harfli = false;
    for (int g : ornek) {
      const int r = model_->KaynakSatir(g);
      if (r < 0) continue;
      const QString t = model_->HucreMetni(r, c);
      if (t.isEmpty()) continue;
      gerek = std::max(gerek, fm.horizontalAdvance(t) + 9);
      // A text with letters in a column that is neither numeric nor a date marks the column a
      // description, capped at metinEnAz; the loop stops once that cap is reached, as the result
      // cannot grow further.
      harfli = harfli || (!deger && !Harfsiz(t));
      if (harfli && gerek >= metinEnAz) break;
    }
    if (harfli) {
      w = std::min(metinEnAz, gerek);
    } else {
      // Value columns get their widest sampled text whole, at least bosEnAz, and wide enough for
      // the bold footer summary.
      if (k->AltOzet() != TOzetTuru::Yok) gerek = std::max(gerek, afm.horizontalAdvance(model_->OzetMetni(c)) + 13);
      w = std::max(gerek, bosEnAz);
    }
  }
  return enAz;
}

int TVeriIzgarasi::AgirligaGoreDagit(int ayrilan, const QHash<const TIzgaraKolonu*, int>& sabit) {
  return AgirligaGoreDagit(ayrilan, sabit, EnAzGenislikler());
}

int TVeriIzgarasi::AgirligaGoreDagit(int ayrilan, const QHash<const TIzgaraKolonu*, int>& sabit,
                                     const std::vector<int>& tumEnAz) {
  // Marks the resizes below as the layout's own for the sectionResized handler, and remembers the
  // layout for ModelYenilendi.
  const QScopedValueRollback<bool> kuruluyor(genislikKuruluyor_, true);
  agirlikDuzeni_ = TAgirlikDuzeni{ayrilan, sabit};
  int sabitToplam = 0;
  std::vector<int> kolonlar;  // the visible columns that share by weight
  for (int c = 0; c < KolonSayisi(); ++c) {
    const TIzgaraKolonu* k = Kolon(c);
    if (!k->Gorunur()) continue;
    // Visible fixed columns take their given width, columns with a weight share the rest, and
    // visible columns without weight shrink to 0; hidden columns are left alone.
    if (sabit.contains(k)) sabitToplam += sabit.value(k);
    else if (k->Agirlik() > 0) kolonlar.push_back(c);
    else baslik_->resizeSection(c, 0);
  }
  for (auto i = sabit.begin(); i != sabit.end(); ++i)
    if (i.key()->Gorunur()) baslik_->resizeSection(KolonIndeksi(i.key()), i.value());
  if (kolonlar.empty()) return 0;
  const int gosterge = gosterge_->isHidden() ? 0 : gosterge_->sizeHint().width();
  // The room shared is the grid's width less ayrilan, the shown row indicator and the fixed
  // widths.
  const int alan = width() - ayrilan - gosterge - sabitToplam;
  // No value is cut: a column whose weight gives it less than its values need keeps that
  // width, and the descriptions give way; when even that is too wide the grid scrolls sideways.
  std::vector<double> pay;
  std::vector<int> enAz;
  for (int c : kolonlar) {
    pay.push_back(Kolon(c)->Agirlik());
    enAz.push_back(tumEnAz[std::size_t(c)]);
  }
  const std::vector<bool> enAzda = EnAzdaKalanlar(pay, enAz, alan);
  int serbest = 0;
  int kalan = alan;
  for (std::size_t i = 0; i < kolonlar.size(); ++i) {
    if (enAzda[i]) kalan -= enAz[i];
    else serbest += Kolon(kolonlar[i])->Agirlik();
  }
  // Widths are whole multiples of one unit: weights 1 and 2 over 605 pixels give a unit of 201,
  // widths 201 and 402, and 2 pixels left unused; the unit is returned.
  const int birim = serbest > 0 ? qMax(0, kalan / serbest) : 0;
  for (std::size_t i = 0; i < kolonlar.size(); ++i)
    baslik_->resizeSection(kolonlar[i], enAzda[i] ? enAz[i] : Kolon(kolonlar[i])->Agirlik() * birim);
  return birim;
}

void TVeriIzgarasi::TasarsaSigdir() {
  int toplam = 0;
  for (int c = 0; c < KolonSayisi(); ++c)
    if (Kolon(c)->Gorunur()) toplam += baslik_->sectionSize(c);
  // A vertical scroll bar that is still to come (rows loaded a moment ago) is counted already.
  const QScrollBar* dikey = tablo_->verticalScrollBar();
  const int alan = tablo_->viewport()->width() -
                   (dikey->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
  if (toplam > alan) GenisligeSigdir(alan);
}

bool TVeriIzgarasi::YatayKaydiriyor() const {
  const QScrollBar* k = tablo_->horizontalScrollBar();
  return k->maximum() > k->minimum();
}

bool TVeriIzgarasi::BaslikTam(const TIzgaraKolonu* k) const { return baslik_->BaslikCizimi(KolonIndeksi(k)).tam; }

namespace {
// The width a caption needs: where the header is high enough for two lines, a caption of
// several words breaks at the blank that gives the narrowest two lines ("Masraf / Toplamı"),
// so that the width goes to the column's values.
int BaslikGenisligi(const QString& baslik, const QFontMetrics& fm, int yukseklik) {
  int w = fm.horizontalAdvance(baslik);
  // Two lines need lineSpacing plus height; a lower header measures the caption on one line.
  if (fm.lineSpacing() + fm.height() > yukseklik) return w;
  // Each blank is tried as the break, keeping the narrowest wider half: "Masraf Toplamı" needs the
  // wider of "Masraf" and "Toplamı".
  for (int i = baslik.indexOf(u' '); i > 0; i = baslik.indexOf(u' ', i + 1))
    w = std::min(w, std::max(fm.horizontalAdvance(baslik.left(i)), fm.horizontalAdvance(baslik.mid(i + 1))));
  return w;
}
}  // namespace

void TVeriIzgarasi::EnUygunGenislik() {
  const std::vector<int> ornek = OrnekSatirlar();
  const QFontMetrics fm = tablo_->fontMetrics();
  QFont kalin = baslik_->font();
  const QFontMetrics bfm(kalin);
  for (int c = 0; c < KolonSayisi(); ++c) {
    TIzgaraKolonu* k = Kolon(c);
    if (!k->Gorunur()) continue;
    // The caption is measured for the header height less 4, with 16 pixels of padding, 18 for a
    // filter button and 12 for the sort mark.
    int w = BaslikGenisligi(k->Baslik(), bfm, baslik_->height() - 4) + 16 +
            (filtreDugmeleri_ && k->Filtrelenebilir() ? 18 : 0) + (siralamaAcik_ ? 12 : 0);
    switch (k->Tur()) {
      case TKolonTuru::Ikon: w = std::max(w, k->AciklamaGoster() ? 120 : 36); break;
      case TKolonTuru::Onay: w = std::max(w, 32); break;
      case TKolonTuru::Dugme: w = std::max(w, 48); break;
      case TKolonTuru::Ilerleme: w = std::max(w, 90); break;
      case TKolonTuru::Resim: w = std::max(w, KolonGenisligi(k)); break;
      default:
        for (int g : ornek) {
          const int r = model_->KaynakSatir(g);
          if (r < 0) continue;
          const QString t = model_->HucreMetni(r, c);
          int tw = 0;
          // Multi-line texts count by their widest line, and each text counts at most 600 pixels
          // with its margin.
          for (const QString& s : t.split(QLatin1Char('\n'))) tw = std::max(tw, fm.horizontalAdvance(s));
          w = std::max(w, std::min(tw + 12, 600));
        }
        if (k->AltOzet() != TOzetTuru::Yok) {
          QFont f = alt_->font();
          f.setBold(true);
          w = std::max(w, QFontMetrics(f).horizontalAdvance(model_->OzetMetni(c)) + 20);
        }
    }
    baslik_->resizeSection(c, w);
  }
}

// ---------------------------------------------------------------- keys, mouse, search

bool TVeriIzgarasi::AramaKarakteri(const QString& yazi) {
  QModelIndex cur = tablo_->currentIndex();
  int c = cur.column();
  // Searches in the current column, or the first visible one when none is current; with no visible
  // column the key is not taken.
  if (c < 0 || baslik_->isSectionHidden(c)) {
    const auto l = GorunurKolonlar();
    if (l.isEmpty()) return false;
    c = KolonIndeksi(l.first());
  }
  const QString aday = arama_ + yazi;
  // The extended text is kept only when a row matches, so a key without a match leaves both the
  // search and the focus as they were.
  const int g = model_->AramaBul(c, aday, cur.isValid() ? cur.row() : 0);
  if (g < 0) return false;
  arama_ = aday;
  const QModelIndex ix = model_->index(g, c);
  tablo_->setCurrentIndex(ix);
  tablo_->scrollTo(ix);
  return true;
}

bool TVeriIzgarasi::TusBasildi(QKeyEvent* e) {
  const QModelIndex cur = tablo_->currentIndex();
  // On a group heading, plus or Right opens and minus or Left closes the group; these keys never
  // reach the search.
  if (cur.isValid() && model_->SatirTuru(cur.row()) == TSatirTuru::GrupBasi) {
    const int grup = model_->GrupNo(cur.row());
    if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Right) {
      model_->SetGrupAcik(grup, true);
      return true;
    }
    if (e->key() == Qt::Key_Minus || e->key() == Qt::Key_Left) {
      model_->SetGrupAcik(grup, false);
      return true;
    }
  }
  // Ctrl or Alt combinations, or search turned off, end any search and leave the key to the table.
  if (!artimliArama_ || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    arama_.clear();
    return false;
  }
  if (e->key() == Qt::Key_Backspace && !arama_.isEmpty()) {
    arama_.chop(1);
    // The shortened text is searched afresh; arama_ is cleared first because AramaKarakteri
    // appends to it, so "abc" becomes a new search for "ab".
    if (!arama_.isEmpty()) {
      const QString s = arama_;
      arama_.clear();
      AramaKarakteri(s);
    }
    return true;
  }
  if (e->key() == Qt::Key_Escape && !arama_.isEmpty()) {
    arama_.clear();
    return true;
  }
  const QString t = e->text();
  // A blank can extend a search but not start one.
  if (!t.isEmpty() && t.at(0).isPrint() && !(t.at(0).isSpace() && arama_.isEmpty())) {
    AramaKarakteri(t);
    return true;
  }
  arama_.clear();
  return false;
}

void TVeriIzgarasi::FareBasildi(const QModelIndex& ix, const QPoint& yer) {
  if (!ix.isValid()) return;
  const TSatirTuru tur = model_->SatirTuru(ix.row());
  if (tur == TSatirTuru::GrupBasi) {
    const QRect r = tablo_->visualRect(ix);
    // The expander is the row's first 24 pixels from the header's scrolled start, so it moves with
    // horizontal scrolling.
    const int x0 = -baslik_->offset();
    if (yer.x() >= x0 && yer.x() < x0 + 24 && r.contains(yer)) {
      const int g = model_->GrupNo(ix.row());
      model_->SetGrupAcik(g, !model_->GrupAcik(g));
    }
    return;
  }
  if (tur != TSatirTuru::Veri) return;
  TIzgaraKolonu* k = Kolon(ix.column());
  const int satir = model_->KaynakSatir(ix.row());
  if (k->Tur() == TKolonTuru::Onay) emit OnayTiklandi(satir, k);
  else if (k->Tur() == TKolonTuru::Dugme) emit DugmeTiklandi(satir, k);
}

void TVeriIzgarasi::SetOtomatikGenislik(bool a) {
  otomatikGenislik_ = a;  // the grid scrolls sideways only when the values need more than its width
  // From then on every viewport resize refits the widths through eventFilter.
  if (a) GenisligeSigdir();
}

void TVeriIzgarasi::GenisligeSigdir(int alan) {
  if (alan < 0) alan = tablo_->viewport()->width();
  std::vector<int> gorunur;
  for (int c = 0; c < KolonSayisi(); ++c)
    if (Kolon(c)->Gorunur()) gorunur.push_back(c);
  if (gorunur.empty() || alan <= 0) return;
  // The widths keep their proportions, but no column goes below what its values need: the
  // descriptions give way, and when even that is too wide the grid scrolls sideways.
  const std::vector<int> tumEnAz = EnAzGenislikler();
  std::vector<double> pay;
  std::vector<int> enAz;
  for (int c : gorunur) {
    // Current widths are the shares, at least 1, so a zero-wide column still gets a part.
    pay.push_back(std::max(1, baslik_->sectionSize(c)));
    enAz.push_back(tumEnAz[std::size_t(c)]);
  }
  const std::vector<bool> enAzda = EnAzdaKalanlar(pay, enAz, alan);
  qint64 toplam = 0;
  int kalan = alan;
  std::size_t sonSerbest = gorunur.size();
  for (std::size_t i = 0; i < gorunur.size(); ++i) {
    if (enAzda[i]) {
      kalan -= enAz[i];
    } else {
      toplam += qint64(pay[i]);
      sonSerbest = i;
    }
  }
  const int paylasilan = std::max(0, kalan);
  for (std::size_t i = 0; i < gorunur.size(); ++i) {
    int w = enAz[i];
    if (!enAzda[i]) {
      // The last free column takes what is left, so the free widths add up exactly: shares 1:1:1
      // over 100 pixels give 33, 33 and 34.
      w = (i == sonSerbest) ? kalan : int(qint64(pay[i]) * paylasilan / std::max<qint64>(1, toplam));
      kalan -= w;
    }
    baslik_->resizeSection(gorunur[i], std::max(1, w));
  }
}

bool TVeriIzgarasi::eventFilter(QObject* o, QEvent* e) {
  if (o == tablo_->viewport() && e->type() == QEvent::Resize) {
    KoseDugmesiYerlestir();
    if (otomatikGenislik_) GenisligeSigdir();
  }
  return QWidget::eventFilter(o, e);
}
