#pragma once
// "Evrak Ayrıntı" of a collection or payment: its rows and, for a card payment taken through
// the virtual POS, the receipt as a PDF saved in the documents folder and opened. The opener
// fills TAH, calls EnIyile, shows "PDF Al" when the payment has a virtual-POS number, hands
// over con and sirano and shows the window modally.

#include <QDialog>
#include <QString>

class QPushButton;
class TClientDataSet;
class TSQLConnection;
class TVeriIzgarasi;

class Tayrinti_tahsilat : public QDialog {
  Q_OBJECT
 public:
  explicit Tayrinti_tahsilat(QWidget* AOwner = nullptr);

  TClientDataSet* TAH;  // the collection's rows (filled by the opener)
  TVeriIzgarasi* cxGrid1;
  TSQLConnection* con = nullptr;  // the opener's connection (never owned)
  int sirano = 0;                 // the virtual-POS number, 0 when there is none
  QPushButton* Kapat;     // "Kapat"
  QPushButton* Button2;   // "Excel Kaydet"
  QPushButton* belgeyaz;  // "PDF Al", hidden unless the opener shows it

  void EnIyile();  // number formats of TAH
  // Fetches the receipt, saves it in the documents folder and opens it. Returns the saved
  // path, empty when nothing was saved (a failed call or a receipt that arrived short stay
  // silent; a file that cannot be written is reported).
  QString belgeyazClick();
  void KapatClick() { close(); }
  void Button2Click();

  // The receipt's file name: "sanalposodeme" + the number + ".pdf".
  static QString MakbuzDosyaAdi(int sirano);
};
