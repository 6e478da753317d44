#pragma once
// The boxes under the grids of the document windows: a box of captions with their values
// ("Sipariş Bilgileri", "Evrak Bilgileri", "Tutar"), and the order footer the order and
// open-balances windows share (order facts, the two notes, the totals and the two buttons).

class QDialog;
class QHBoxLayout;
#include <QString>
#include <vector>

#include <QWidget>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TSiparisDipAyrinti;
struct TSiparisToplamlari;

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
// The "Değiştir" / "Vazgeç" row of the balance edit dialogs, right-aligned: Button1 closes the
// dialog with OK, Button2 with cancel.
QHBoxLayout* DegistirVazgecDugmeleri(QDialog* d, QPushButton*& Button1, QPushButton*& Button2);
QPushButton* AltDugme(QWidget* ebeveyn, const QString& metin, const char* ad, int simge);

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
class TVeriIzgarasi;
void BelgeIzgarasiKur(TVeriIzgarasi& izgara);
