#pragma once
// "Sipariş Ayrıntısı": the lines, totals and footer of one earlier order. The opener fills
// sepet and asagi, calls SepetHesapla and shows the window modally.

#include <QDialog>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TClientDataSet;
class TSiparisDipAyrinti;
class TSiparisDipPaneli;
class TVeriIzgarasi;

class Tayrinti_siparis : public QDialog {
  Q_OBJECT
 public:
  explicit Tayrinti_siparis(QWidget* AOwner = nullptr);
  ~Tayrinti_siparis() override;

  TClientDataSet* sepet;                      // the order's lines (filled by the opener)
  std::unique_ptr<TSiparisDipAyrinti> asagi;  // the order's footer (filled by the opener)
  TVeriIzgarasi* cxGrid2;                     // view cxGridDBTableView1 on sepet
  TSiparisDipPaneli* Panel1;                  // order facts, notes, totals, buttons
  QLabel* aratoplaml;
  QLabel* indiriml;
  QLabel* nettutarl;
  QLabel* vergil;
  QLabel* geneltoplaml;
  QPlainTextEdit* _bizim;
  QPushButton* Button1;  // "Kapat"
  QPushButton* Button2;  // "Excel Kaydet"

  void SepetHesapla();         // totals, then DipYaz
  void DipYaz();               // footer labels and notes, window size
  void KolonGenislikAyarla();  // column widths by weight
  void Button1Click() { close(); }
  void Button2Click();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
};
