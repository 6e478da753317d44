#pragma once
// Reports window "Raporlar" of the sellers: over a range of days, the orders received
// ("Alınan Siparişler", grouped by seller, each group with its total and count) and the stocks
// sold ("Satılan Stoklar"), each list with its footer and "Excel Kaydet". "Göster" loads the
// page in front in the background; the other page keeps what it showed.

#include <QDialog>
#include <memory>

class QPushButton;
class QTabWidget;
class QWidget;
class TClientDataSet;
class TMesgulGosterge;
class TSQLConnection;
class TSonucBilgisi;
class TTarihSecici;
class TVeriIzgarasi;

class Traporform : public QDialog {
  Q_OBJECT
 public:
  explicit Traporform(QWidget* AOwner = nullptr);
  ~Traporform() override;

  std::unique_ptr<TSQLConnection> bag;  // a clone of the main connection, made by the opener for this window
  TSonucBilgisi* sbilgi = nullptr;      // the main window's session record (not owned)

  TTarihSecici* tarih1;
  TTarihSecici* tarih2;
  QPushButton* Button1;   // "Göster"
  QPushButton* Button2;   // "Excel Kaydet"
  TMesgulGosterge* mesgul;
  QTabWidget* PageControl1;
  QWidget* tabsiparis;    // "Alınan Siparişler"
  QWidget* tabstok;       // "Satılan Stoklar"
  TClientDataSet* siparis;
  TClientDataSet* stok;
  TVeriIzgarasi* cxGrid1;  // orders, the view cxGrid1DBTableView1
  TVeriIzgarasi* cxGrid2;  // stocks, the view cxGridDBTableView1

  void Button1Click();     // loads the page in front
  void Button2Click();     // the page in front to a spreadsheet
  bool Yukleniyor() const { return yukleniyor_; }

 signals:
  void Yuklendi(bool basarili);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  void showEvent(QShowEvent* e) override;

 private:
  TVeriIzgarasi* IzgaraKur(QWidget* sayfa, const char* ad);
  bool yukleniyor_ = false;
};
