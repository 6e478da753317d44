#pragma once
// The parts the document windows are built of: the grid on top of each window, a box of
// captions with their values ("Sipariş Bilgileri", "Evrak Bilgileri", "Tutar"), the order
// footer the order and open-balances windows share (order facts, the two notes, the totals and
// the two buttons), the bottom rows of buttons, and the frame of the balance edit dialogs.

#include <QString>
#include <QWidget>
#include <span>
#include <vector>

class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TClientDataSet;
class TSiparisDipAyrinti;
class TVeriIzgarasi;
struct TKolonTanimi;
struct TSiparisToplamlari;

// The grid a document window shows on top: the read-only document look (BelgeIzgarasiKur), the
// columns kolonlar under the view name gorunum, bound to veri, as the stretching first row of
// the window's margin-less column. dikey receives that column for the rows below the grid.
TVeriIzgarasi* BelgeIzgarasiEkle(QDialog* pencere, QVBoxLayout*& dikey, const char* ad, const QString& gorunum,
                                 std::span<const TKolonTanimi> kolonlar, TClientDataSet* veri);

// A caption beside a value, right-aligned.
QLabel* BaslikEtiketi(QWidget* ebeveyn, const char* metin);

// One caption of a box and the label that shows its value (named ad).
struct TBilgiSatiri {
  const char* baslik;
  QLabel** deger;
  const char* ad;
};

// A group box of caption/value rows; amounts (tutarlar) are right-aligned and bold in the
// last row.
QGroupBox* BilgiKutusu(QWidget* ebeveyn, const QString& baslik, const std::vector<TBilgiSatiri>& satirlar,
                       bool tutarlar = false);

// The five totals rows "Toplam:", "İndirim Toplam:", "Ara Toplam:", "Vergi:", "Genel Toplam:".
QGroupBox* ToplamKutusu(QWidget* ebeveyn, QLabel*& aratoplaml, QLabel*& indiriml, QLabel*& nettutarl, QLabel*& vergil,
                        QLabel*& geneltoplaml);

// A push button of the windows' bottom row.
QPushButton* AltDugme(QWidget* ebeveyn, const QString& metin, const char* ad, int simge);

// The buttons at the right of a footer, top to bottom: the closing button "Kapat" (named
// kapatAdi) and "Excel Kaydet" (Button2).
QVBoxLayout* KapatExcelSutunu(QWidget* ebeveyn, QPushButton*& kapat, const char* kapatAdi, QPushButton*& Button2);

// The bottom strip "Panel1" of a list window: "Excel Kaydet" (Button2) and the closing button
// "Kapat" (named kapatAdi) at its right. The strip's layout is a QHBoxLayout; a window may put
// more at its left.
QWidget* ExcelKapatSeridi(QWidget* ebeveyn, QPushButton*& Button2, QPushButton*& kapat, const char* kapatAdi);

// The frame of the balance edit dialogs: name, title and size of the tool window, a column
// with the caption grid (returned, rows spaced by satirAraligi) above a stretch and the
// right-aligned "Değiştir" / "Vazgeç" row: Button1 closes the dialog with OK, Button2 with
// cancel.
QGridLayout* DegistirPenceresiKur(QDialog* d, const char* ad, const QString& baslik, int en, int boy, int satirAraligi,
                                  QPushButton*& Button1, QPushButton*& Button2);

class TSiparisDipPaneli : public QWidget {
  Q_OBJECT
 public:
  explicit TSiparisDipPaneli(QWidget* parent = nullptr);

  QGroupBox* GroupBox1;  // "Sipariş Bilgileri"
  QLabel* _sipdurun;
  QLabel* _teslimcinsi;
  QLabel* _kargocinsi;
  QLabel* _kargo;
  QLabel* _veren;
  QGroupBox* GroupBox2;  // "Mesajınız:"
  QPlainTextEdit* _sizin;
  QGroupBox* GroupBox3;  // "Siparişi Alanın Notu:"
  QPlainTextEdit* _bizim;
  QGroupBox* GroupBox4;  // "Tutar"
  QLabel* aratoplaml;
  QLabel* indiriml;
  QLabel* nettutarl;
  QLabel* vergil;
  QLabel* geneltoplaml;
  QPushButton* Button1;  // "Kapat"
  QPushButton* Button2;  // "Excel Kaydet"

  void ToplamlariYaz(const TSiparisToplamlari& t);
  // The footer record's facts and messages; alaninNotu goes into _bizim.
  void BilgileriYaz(const TSiparisDipAyrinti& dip, const QString& alaninNotu);
};

// Places a window on its screen: left edge sol, top ust (centred when below 0), width the
// screen's width less enPayi, height the screen's height less boyPayi.
void EkranaYerlestir(QWidget* pencere, int sol, int ust, int enPayi, int boyPayi);

// A window larger than its screen's work area is made as large as that area (smaller screens
// than the window's own size, 1024 x 700 for example).
void EkranaSigdir(QWidget* pencere);

// The read-only grid look every document window shares: 40-pixel rows and headers, header
// filters, incremental search, a footer, no grouping.
void BelgeIzgarasiKur(TVeriIzgarasi& izgara);
