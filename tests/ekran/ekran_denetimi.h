#pragma once
// What the screenshot program checks in a window, independent of the window: the grids
// (sideways scrolling, captions, rows in view), the texts a user reads (no English word from a
// short list) and the window's place on the screen. Each check adds its findings to a report.

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TVeriIzgarasi;

struct TDenetimRaporu {
  QStringList hatalar;  // each a finding that fails the run
  QStringList notlar;   // for the reader of the run's output
  void Hata(const QString& pencere, const QString& metin) { hatalar << pencere + QStringLiteral(": ") + metin; }
  void Not(const QString& pencere, const QString& metin) { notlar << pencere + QStringLiteral(": ") + metin; }
};

// Rows of the grid that are whole in its view.
int GorunenSatirSayisi(const TVeriIzgarasi& izgara);

// Every visible grid of the window: no sideways scrolling (where `yanaKayabilir` says the list
// may scroll, because its layout fits the columns to their content or keeps every value whole in
// a window of many amount columns, it is only noted), two rows or
// more in view when it has them (a list of pictures, rows taller than half its view, scrolls by
// pixel and is left out), and each visible caption drawn whole, or (a single word in a narrow
// column) shortened with its whole text as the header's tooltip; no value cut (KesikDegerler).
void IzgaralariDenetle(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor,
                       const std::function<bool(const TVeriIzgarasi*)>& yanaKayabilir = {});

// The values of the grid cut in its view: for the rows in view, every cell of an amount,
// quantity, date or code column (a number or date field, or a text without letters such as a
// barcode: a column none of whose values has a letter) that the grid's painter cuts ("1.21…"), and every footer sum it cuts; a value the
// painter draws whole in a smaller font is added to `kucuk` (for the reader). Description
// columns, and code columns with letters in some values, are left out: they may shorten a long
// text (the cell then gives its whole text as a tooltip). One line per column, with its first
// such value and the widths.
QStringList KesikDegerler(const TVeriIzgarasi& izgara, QStringList* kucuk = nullptr);

// Texts of the window's visible controls (labels, buttons, titles, group boxes, menus, grid
// captions, tab captions) in which an English word of the short list stands; DilDenetle also
// fails texts whose Turkish letters were decoded wrongly ("TÃ¼rÃ¼").
QStringList IngilizceMetinler(QWidget* pencere);
void DilDenetle(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor);

// The window lies on the screen's work area and is not wider than it.
void EkranaSigiyor(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor);

// A top-level window's frame drawn into a PNG under klasor; returns the file's path.
QString ResimKaydet(QWidget* pencere, const QString& klasor, const QString& ad);
