#pragma once
// "Bakiye Siparişler": the open order balances of one customer (every order line not yet
// delivered in full), their totals and the focused line's order footer; delete a balance,
// change its quantity and, for sellers with price authority, its price and discount rate.
//
// Three openers: embedded in the main window's "Bakiyeler" page, modal from the previous
// orders' "Sipariş Bakiyeleriniz", and maximised modal from the customer desk for a customer
// chosen there:
//
//   TSonucBilgisi musteri;  musteri.Kopyala(oturum);  musteri.SetCARINO(secilen);
//   BakiyeSiparisleriniGoster(this, bagim, &musteri, TBakiyeAcilisi::Masa);

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class TClientDataSet;
class TSQLConnection;
class TSiparisDipAyrinti;
class TSiparisDipPaneli;
class TSonucBilgisi;
class TServerMethods1Client;
class TVeriIzgarasi;

// Where the window is opened from.
enum class TBakiyeAcilisi {
  Sayfa,  // the main window's "Bakiyeler" page
  Menu,   // "Sipariş Bakiyeleriniz" of the previous-orders page
  Masa,   // "Bakiyelerini Göster" of the customer desk
};

// The columns and commands each opener shows for an account type.
struct TBakiyeGorunumu {
  bool ilkFiyat = false;    // "İlk Fiyat" and the command "Fiyat Değiştir"
  bool eldeki = false;      // "Eldeki"
  bool siparisler = false;  // ALINANSIPARIS and VERILENSIPARIS
  bool durum = true;        // "Durum"
};
TBakiyeGorunumu BakiyeGorunumu(TBakiyeAcilisi acilis, int musteriTipi);

class Tbakiyesiparisler : public QDialog {
  Q_OBJECT
 public:
  // bagim and bilgi stay the opener's: every call opens and closes bagim, bilgi's FCARINO
  // selects the customer and its copies go with the writes.
  Tbakiyesiparisler(QWidget* AOwner, TSQLConnection* bagim, TSonucBilgisi* bilgi);
  ~Tbakiyesiparisler() override;

  TSQLConnection* bagim;
  TSonucBilgisi* bilgi;
  TClientDataSet* bakiyesepet;                // the balance rows
  std::unique_ptr<TSiparisDipAyrinti> asagi;  // the focused row's order footer
  TVeriIzgarasi* cxGrid2;                     // view cxGridDBTableView1
  QWidget* Panel2;                            // status legend
  TSiparisDipPaneli* Panel1;                  // order facts, notes, totals, buttons
  QPushButton* Button1;  // "Kapat"
  QPushButton* Button2;  // "Excel Kaydet"
  QMenu* PopupMenu1;
  QAction* B1;  // "Bakiyeyi Sil"
  QAction* B2;  // "Bakiye Değiştir"
  QAction* F1;  // "Fiyat Değiştir"

  void GorunumUygula(const TBakiyeGorunumu& g);
  // Loads the balances (BakiyelerVer2) and their totals; false, after the message, when the
  // call failed (the list stays as it was).
  bool BakiyeAlalim();
  void Goster();  // left edge 50, the screen's size less 100 and 150
  // Borderless inside a page, its own "Kapat" hidden; the page's layout holds it.
  void SayfayaYerlestir(QWidget* sayfa);

  void B1Click();  // "Bakiyeyi Sil"
  void B2Click();  // "Bakiye Değiştir"
  void F1Click();  // "Fiyat Değiştir"
  void Button1Click() { close(); }
  void Button2Click();
  // Width by weight on a screen wider than 1152 pixels, else columns fitted to content.
  void BakiyeKolonlariDuzenle();
  void BakiyeKolonlariDuzenle(int ekranGenisligi);
  void reject() override;

 signals:
  void DipYazildi();  // the footer of the focused row was written

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void BakiyeToplamHesapla();
  void BakiyeDipYaz();
  bool BakiyeDipGetir(int idno);
  void OdakDegisti(int satir);
  // One write followed by the reload; then, when given, yapildi for a result above 0 and
  // yapilamadi for a refusal (0). A failed call shows its own message only.
  void BakiyeYaz(const std::function<int(TServerMethods1Client&)>& yaz, const QString& yapildi = {},
                 const QString& yapilamadi = {});

  bool gomulu_ = false;
  bool yukleniyor_ = false;
};

// Builds the window for an opener other than the page, loads it and shows it modally
// (maximised for the desk); returns the dialog's result.
int BakiyeSiparisleriniGoster(QWidget* sahip, TSQLConnection* bagim, TSonucBilgisi* bilgi, TBakiyeAcilisi acilis);
