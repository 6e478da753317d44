#pragma once
// "Evrak Ayrıntısı" of an invoice: its lines, its document facts and its totals. The opener
// fills fatura and alt, calls EnIyile and shows the window modally.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TClientDataSet;
class TVeriIzgarasi;

class Tayrinti_fatura : public QDialog {
  Q_OBJECT
 public:
  explicit Tayrinti_fatura(QWidget* AOwner = nullptr);

  TClientDataSet* fatura;  // the invoice lines, shown in the grid
  TClientDataSet* alt;     // one row of totals: TOPLAM, TOPLAMINDIRIM, MATRAH, KDVTUTAR, KDVDAHIL
  TVeriIzgarasi* cxGrid1;
  QGroupBox* GroupBox1;  // "Evrak Bilgileri"
  QLabel* _evrakcinsi;
  QLabel* _saticiadi;
  QLabel* _tarih;
  QLabel* _evrakno;
  QLabel* _vadegun;
  QGroupBox* GroupBox2;  // "Tutar"
  QLabel* aratoplaml;
  QLabel* indiriml;
  QLabel* nettutarl;
  QLabel* vergil;
  QLabel* geneltoplaml;
  QPushButton* Kapat;    // "Kapat"
  QPushButton* Button2;  // "Excel Kaydet"

  void EnIyile();  // columns fitted to their content, then OzetYaz
  void OzetYaz();  // totals, document facts, window size, number formats
  void KapatClick() { close(); }
  void Button2Click();
};
