#pragma once
// "Sipariş Hareketleri": every order line of the customer for one stock, or for all stocks
// (stokno 0). The opener gives the window its own connection, the session record and the
// stock number, shows the columns of the account type, then calls Getir and Goster and shows
// it modally; when Getir fails the window is not shown.

#include <QDialog>
#include <memory>

class QPushButton;
class TClientDataSet;
class TSQLConnection;
class TSonucBilgisi;
class TVeriIzgarasi;

class Ttumsiparisler : public QDialog {
  Q_OBJECT
 public:
  explicit Ttumsiparisler(QWidget* AOwner = nullptr);
  ~Ttumsiparisler() override;

  TClientDataSet* bakiyesepet;            // the order lines
  TVeriIzgarasi* cxGrid1;                 // view cxGridDBTableView1
  std::unique_ptr<TSQLConnection> bagim;  // the window's own connection
  TSonucBilgisi* bilgi = nullptr;         // the session record (never owned)
  int stokno = 0;                         // 0: every stock
  QPushButton* Button1;  // "Kapat"
  QPushButton* Button2;  // "Excel Kaydet"

  // Loads the lines (TumSiparislerVer); false, after its message, when that failed.
  bool Getir();
  void Goster();  // left and top 50, the screen's size less 100 and 150
  void Button1Click() { close(); }
  void Button2Click();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
};
