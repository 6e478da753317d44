/*
 * Checks a window for faults a program can detect: grids that scroll sideways, cut captions and
 * values, too few rows in view, English or wrongly decoded texts, and windows larger than the
 * screen. It also saves a window's picture. GorunenMetinler gathers the texts a user reads, which
 * both IngilizceMetinler and DilDenetle scan. KesikDegerler decides for each column whether its
 * values must stay whole, and asks HucreCizimi how each cell in view is drawn. IzgaralariDenetle
 * joins that with the scroll, row and caption checks, and every finding goes into the caller's
 * TDenetimRaporu as an error or a note, keyed by the window's name.
 */
#include "tests/ekran/ekran_denetimi.h"

#include <QAbstractButton>
#include <algorithm>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>

#include "mainwindow/sekmeciz.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgaramodeli.h"
#include "platform/grid/izgaratablosu.h"

namespace {

// English words that must never reach a Turkish user: Qt's own dialog and button texts and
// the transport library's error names.
const char* const kIngilizce[] = {"Look in", "File name", "Files of type", "Save", "Cancel", "Open",
                                  "Yes", "Error", "Warning", "Directory", "Filename", "Read",
                                  "Write", "Connection", "Unknown", "Detail View", "List View",
                                  "Create New Folder", "Parent Directory", "Close"};

// Starts with the window title. Then, for each descendant the window would show, it takes the text
// its kind carries: a label's text, a button's text, a group box's title or a line edit's
// placeholder. It also takes each tab caption (through SekmeBasligiCoz), each visible grid column
// caption and any tooltip.
QStringList GorunenMetinler(QWidget* pencere) {
  QStringList l{pencere->windowTitle()};
  for (QWidget* w : pencere->findChildren<QWidget*>()) {
    // isVisibleTo is judged against the window, so a control on a hidden page is skipped even
    // before the window itself is shown.
    if (!w->isVisibleTo(pencere)) continue;
    if (auto* e = qobject_cast<QLabel*>(w)) l << e->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) l << b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) l << g->title();
    else if (auto* d = qobject_cast<QLineEdit*>(w)) l << d->placeholderText();
    // These are tested apart from the chain above, so a tab bar or grid adds its captions whatever
    // that chain matched.
    if (auto* s = qobject_cast<TSekmeCubugu*>(w))
      for (int i = 0; i < s->Sayi(); ++i) l << SekmeBasligiCoz(s->Baslik(i)).baslik;
    if (auto* iz = qobject_cast<TVeriIzgarasi*>(w))
      for (TIzgaraKolonu* k : iz->GorunurKolonlar()) l << k->Baslik();
    if (!w->toolTip().isEmpty()) l << w->toolTip();
  }
  // Menus are read separately because their actions are not widgets; every QMenu child counts, but
  // only its visible actions.
  for (QMenu* m : pencere->findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (a->isVisible()) l << a->text();
  return l;
}

// Below this width a caption may be shortened (its tooltip shows it whole).
constexpr int kDarKolon = 72;

// Rows every list with data shows whole (fewer when it has fewer): never a single one.
constexpr int kEnAzSatir = 2;

// An amount, a date or a code: a text without letters ("1.234,56", "12.12.2026", "8690140012345").
bool HarfsizMetin(const QString& t) {
  // An empty text is not counted. "1.234,56" has no letter and passes; "AB-12" fails at its first
  // letter.
  return !t.isEmpty() && std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

// How the grid's cell painter draws the text in the rectangle: whole in the grid's font (on
// one line, or word-wrapped in a column that wraps when each word fits), whole in a smaller
// font, or cut.
enum class TCizim { Tam, Kucuk, Kesik };
// Tries in order: one line in the given font; word-wrapping when the column wraps or the text has
// a line break; and last MetinYerlesimi at the area's size, whose tam means the smaller font draws
// it whole. Word-wrapping counts only when every word fits the width. Example: a 120-pixel text in
// an 80-pixel wrapping area, every word under 80 pixels and two lines fitting the height, gives
// Tam.
TCizim HucreCizimi(const QString& t, const QFont& yazi, const QRect& alan, bool kaydir) {
  const QFontMetrics fm(yazi);
  if (fm.horizontalAdvance(t) <= alan.width()) return TCizim::Tam;
  if (kaydir || t.contains(u'\n')) {
    bool sigar = true;
    for (const QString& k : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      sigar = sigar && fm.horizontalAdvance(k) <= alan.width();
    // Once every word fits, a wrapped text that is too tall is reported cut without trying the
    // smaller font.
    if (sigar) return fm.boundingRect(alan, Qt::TextWordWrap, t).height() <= alan.height() ? TCizim::Tam : TCizim::Kesik;
  }
  return MetinYerlesimi(t, yazi, alan.size()).tam ? TCizim::Kucuk : TCizim::Kesik;
}

}  // namespace

QStringList KesikDegerler(const TVeriIzgarasi& izgara, QStringList* kucuk) {
  QStringList bulunan;
  const QTableView* t = izgara.Tablo();
  const TIzgaraModeli* m = izgara.Model();
  // rowAt gives -1 where no row lies. A negative ilk means an empty view, and the row loop then
  // runs no row. A negative son means the rows end above the viewport's bottom, so the model's
  // last row is the last one in view.
  const int ilk = t->rowAt(0);
  int son = t->rowAt(t->viewport()->height() - 1);
  if (son < 0) son = m->rowCount() - 1;
  // The part of ne before '|' is the caption and the rest is the phrase. A cut value goes to the
  // result, and a smaller-font value goes to kucuk when it is given. Returns true when anything
  // was reported, which ends the row scan for that column.
  auto bildir = [&](TCizim c, const QString& ne, const QString& metin, int genislik, int gerek) {
    if (c == TCizim::Tam) return false;
    const QString s = QStringLiteral("\"%1\" %2 \"%3\" %4 (%5 piksel, %6 gerek)")
                          .arg(ne.section(u'|', 0, 0), ne.section(u'|', 1), metin,
                               c == TCizim::Kesik ? QStringLiteral("kesik") : QStringLiteral("küçük yazıyla"))
                          .arg(genislik).arg(gerek);
    if (c == TCizim::Kesik) bulunan << s;
    else if (kucuk) *kucuk << s;
    return true;
  };
  for (TIzgaraKolonu* k : izgara.GorunurKolonlar()) {
    const int c = izgara.KolonIndeksi(k);
    // Only plain text columns that the grid paints itself are judged.
    if (k->Tur() != TKolonTuru::Metin || k->OzelCizim()) continue;
    // A column of amounts, dates or codes: a number or date field, or no value with a letter.
    bool degerKolonu = m->SayisalKolon(c) || m->TarihKolonu(c);
    // Scans every model row, not only those in view. Non-data rows count as empty, and the first
    // value with a letter marks a description column and stops the scan.
    if (!degerKolonu) {
      degerKolonu = true;
      for (int g = 0; g < m->rowCount() && degerKolonu; ++g) {
        const QString metin = m->SatirTuru(g) == TSatirTuru::Veri ? m->HucreMetni(m->KaynakSatir(g), c) : QString();
        degerKolonu = metin.isEmpty() || HarfsizMetin(metin);
      }
    }
    if (!degerKolonu) continue;
    // Stops at the first reported row, so each column yields at most one line for its cells.
    for (int g = qMax(0, ilk); ilk >= 0 && g <= son; ++g) {
      if (m->SatirTuru(g) != TSatirTuru::Veri) continue;
      const QString metin = m->HucreMetni(m->KaynakSatir(g), c);
      if (metin.isEmpty()) continue;
      // The cell less 4 pixels on the left and right and 2 pixels top and bottom: a 100×24 cell
      // gives 92×20.
      const QRect alan = t->visualRect(m->index(g, c)).adjusted(4, 2, -4, -2);
      if (bildir(HucreCizimi(metin, t->font(), alan, k->SatirKaydir()), k->Baslik() + QStringLiteral("|kolonunda"), metin,
                 alan.width(), QFontMetrics(t->font()).horizontalAdvance(metin)))
        break;
    }
    // The footer's sum box: two pixels of border and four of margin on each side, bold.
    const QWidget* alt = izgara.AltBilgi();
    // The footer is checked only when the column has a summary and the footer exists and is shown.
    if (k->AltOzet() != TOzetTuru::Yok && alt && alt->isVisible()) {
      QFont kalin = alt->font();
      kalin.setBold(true);
      const QFontMetrics fm(kalin);
      const QString ozet = m->OzetMetni(c);
      // 2 border and 4 margin on each side make 12: a 110-pixel column gives a 98-pixel area one
      // bold line high.
      const QRect alan(0, 0, izgara.KolonGenisligi(k) - 12, fm.height());
      bildir(HucreCizimi(ozet, kalin, alan, false), k->Baslik() + QStringLiteral("|kolonunun toplamı"), ozet, alan.width(),
             fm.horizontalAdvance(ozet));
    }
  }
  return bulunan;
}

// Whole rows by integer division: a 300-pixel viewport with 28-pixel rows gives 10. A row height
// of zero or less gives 0.
int GorunenSatirSayisi(const TVeriIzgarasi& izgara) {
  const int satir = izgara.SatirYuksekligi();
  return satir > 0 ? izgara.Tablo()->viewport()->height() / satir : 0;
}

void IzgaralariDenetle(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor,
                       const std::function<bool(const TVeriIzgarasi*)>& yanaKayabilir) {
  for (TVeriIzgarasi* iz : pencere->findChildren<TVeriIzgarasi*>()) {
    if (!iz->isVisible()) continue;
    const QString izAd = ad + u'/' + iz->objectName();
    // With an empty callback, sideways scrolling is always an error.
    if (iz->YatayKaydiriyor()) {
      if (yanaKayabilir && yanaKayabilir(iz))
        rapor.Not(izAd, QStringLiteral("yana kayıyor (bu listede olabilir)"));
      else
        rapor.Hata(izAd, QStringLiteral("yana kayıyor"));
    }
    const int kayit = iz->Tablo()->model() ? iz->Tablo()->model()->rowCount() : 0;
    const int gorunen = GorunenSatirSayisi(*iz);
    // Rows taller than half the viewport mark a picture list, which is only noted. Otherwise the
    // grid must show min(records, 2) rows: 1 record needs 1 row, and 5 records need 2.
    if (iz->SatirYuksekligi() * 2 > iz->Tablo()->viewport()->height())
      rapor.Not(izAd, QStringLiteral("resim listesi, %1 satır görünüyor").arg(gorunen));
    else if (gorunen < qMin(kayit, kEnAzSatir))
      rapor.Hata(izAd, QStringLiteral("%1 satırdan %2 tanesi görünüyor").arg(kayit).arg(gorunen));
    for (TIzgaraKolonu* k : iz->GorunurKolonlar()) {
      // Captions drawn whole pass. Cut captions are notes when the column is under 72 pixels and
      // errors when it is 72 or more.
      if (iz->BaslikTam(k)) continue;
      // A narrow (weight-one) column may shorten its caption; the header's tooltip shows it.
      if (iz->KolonGenisligi(k) < kDarKolon)
        rapor.Not(izAd, QStringLiteral("\"%1\" kısaltıldı (tamamı ipucunda)").arg(k->Baslik()));
      else
        rapor.Hata(izAd, QStringLiteral("\"%1\" başlığı kesik (%2 piksel)").arg(k->Baslik()).arg(iz->KolonGenisligi(k)));
    }
    // Cut values fail the run; smaller-font values only become notes.
    QStringList kucuk;
    for (const QString& kesik : KesikDegerler(*iz, &kucuk)) rapor.Hata(izAd, kesik);
    for (const QString& k : kucuk) rapor.Not(izAd, k);
  }
}

QStringList IngilizceMetinler(QWidget* pencere) {
  QStringList bulunan;
  for (const QString& metin : GorunenMetinler(pencere)) {
    QString duz = metin;
    // Removing '&' strips mnemonic markers, so "&Save" is matched as "Save".
    duz.remove(u'&');
    for (const char* k : kIngilizce) {
      // Word boundaries match "Open" in "Open file" but not in "Opened", and escaping keeps the
      // word literal. A text is appended once per matching word, so duplicates are removed
      // afterwards.
      const QRegularExpression r(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QLatin1String(k))));
      if (r.match(duz).hasMatch()) bulunan << duz;
    }
  }
  bulunan.removeDuplicates();
  return bulunan;
}

void DilDenetle(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor) {
  for (const QString& m : IngilizceMetinler(pencere)) rapor.Hata(ad, QStringLiteral("İngilizce metin: \"%1\"").arg(m));
  // A Turkish letter's UTF-8 bytes read as Latin-1 ("Ã¼" for "ü", "Ä±" for "ı", "Å" for "ş").
  static const QRegularExpression bozuk(QStringLiteral("[\u00c3\u00c4\u00c5][\u0080-\u00bf]"));
  // Every visible text is scanned a second time, this time for a lead character followed by one in
  // the continuation range.
  for (const QString& m : GorunenMetinler(pencere))
    if (m.contains(bozuk)) rapor.Hata(ad, QStringLiteral("bozuk kodlanmış metin: \"%1\"").arg(m));
}

// Without a screen nothing is checked. An error arises when the current size exceeds the work
// area, or when the minimum size hint is wider than the work area, which no resizing could cure.
void EkranaSigiyor(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor) {
  QScreen* ekran = pencere->screen();
  if (!ekran) return;
  const QRect alan = ekran->availableGeometry();
  if (pencere->width() > alan.width() || pencere->height() > alan.height())
    rapor.Hata(ad, QStringLiteral("%1x%2 pencere %3x%4 ekrana sığmıyor")
                       .arg(pencere->width()).arg(pencere->height()).arg(alan.width()).arg(alan.height()));
  if (pencere->minimumSizeHint().width() > alan.width())
    rapor.Hata(ad, QStringLiteral("en az %1 piksel genişlik istiyor").arg(pencere->minimumSizeHint().width()));
}

QString ResimKaydet(QWidget* pencere, const QString& klasor, const QString& ad) {
  // Creates the folder when missing and saves the widget's rendering as <ad>.png; the path is
  // returned as built.
  QDir().mkpath(klasor);
  const QString yol = klasor + u'/' + ad + QStringLiteral(".png");
  pencere->grab().save(yol);
  return yol;
}
