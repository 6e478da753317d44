#pragma once
// The seller's customer desk "Cari Seçimi": order-status buttons with their counts, the search
// box, the seller's customers in a grid with the focused one's details beside it, the customer
// reports and the open balances from the grid's popup menu. "Seç" writes the chosen customer
// into the opener's session record and closes with OK; "Vazgeç" ends the program.
//
// Opening it (the login and the main window's "Başka Cari Seç" do this):
//   Tseccari d(owner);
//   d.bag = connection; d.bilgim = session;   // neither owned
//   d.SepetSayisiYaz(); d.TusSonuclari();      // the button counts (they arrive in the background)
//   d.exec();
//
// Lists, counts and reports are fetched on workers with their own clone of the connection; the
// window stays responsive and never receives an answer after it is gone.

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "mainwindow/sayfabaglami.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TClientDataSet;
class TMesgulGosterge;
class TSQLConnection;
class TSonucBilgisi;
class TVeriIzgarasi;

// The report file's name for a report number and a customer number: "rapor" + (r + c) + ".pdf"
// (saved in the documents folder).
QString RaporDosyaAdi(int raporNo, int cariNo);

class Tseccari : public QDialog {
  Q_OBJECT
 public:
  explicit Tseccari(QWidget* AOwner = nullptr);
  ~Tseccari() override;

  TSQLConnection* bag = nullptr;   // the opener's connection, not owned
  TSonucBilgisi* bilgim = nullptr; // the opener's session record itself; "Seç" writes into it
  TClientDataSet* CARILER;         // the rows of the last search or list

  // --- status buttons: the count is the caption, the hint says what they list
  QToolButton* sBitBtn2;           // all customers
  QToolButton* sepettus;           // 1
  QToolButton* alinditus;          // 2
  QToolButton* onaylanditus;       // 3
  QToolButton* goruldutus;         // 4
  QToolButton* parcalihazirlandi;  // 5
  QToolButton* hazirlanditus;      // 6
  QToolButton* sevktus;            // 7
  QLineEdit* NEdit1;
  TMesgulGosterge* mesgul;         // turns while a list loads
  TVeriIzgarasi* cxGrid1;          // the view cxGrid1DBTableView1 on CARILER

  // --- information panel "Cari Bilgileri"
  QGroupBox* GroupBox1;
  QLabel* carikod;
  QLabel* cariadi;
  QLabel* yetkili;
  QLabel* ozelkod;
  QLabel* anagrup;
  QLabel* altgrup;
  QLabel* adres1;
  QLabel* adres2;
  QLabel* ilce;
  QLabel* vergi;
  QLabel* telefon1;
  QLabel* telefon2;
  QLabel* fax1;
  QLabel* fax2;
  QLabel* gsm;
  QLabel* email;
  QLabel* indirim;
  QLabel* vade;
  QLabel* bakiye;

  QPushButton* Button1;  // "Seç"
  QPushButton* Button2;  // "Vazgeç"
  QMenu* PopupMenu1;
  QAction* C1;                        // "Cari Özeti Göster"
  QAction* B1;                        // "Bakiyelerini Göster"
  QAction* CariAlSatTablosuSatcl1;    // "Cari Alış Satış Tablosu (Satıcılı)"
  QAction* CariTopluAlacakVadeleri1;  // "Cari Toplu Alacak Vadeleri"

  // --- captions of the buttons (called once by the opener before the desk is shown)
  void SepetSayisiYaz();
  void TusSonuclari();

  // --- lists: the answer replaces the grid's rows when it arrives
  void CariListele();               // the text of NEdit1
  void CariSepetListele(int n);     // 1..7, one per status button
  bool Yukleniyor() const { return yukleme_ > 0; }

  void CariSec();                   // "Seç" and a double click
  void Button2Click();              // "Vazgeç": the program ends
  void sBitBtn2Click();

  // --- reports: fetched in the background, saved as "rapor<r+c>.pdf" in the documents folder
  // and opened with the desktop's PDF viewer.
  void RaporGoster(int raporNo, int cariNo, const QDate& tarih1, const QDate& tarih2, const QString& saticiAdi);
  void C1Click();
  void CariAlSatTablosuSatcl1Click();
  void CariTopluAlacakVadeleri1Click();
  void B1Click();

  // The search text as it is sent: every "ı" made "i", blanks trimmed.
  static QString AramaMetni(const QString& yazilan);

  // Replaces the opening of a customer's balances window (tests); unset, "Bakiyelerini Göster"
  // opens the open balances window maximised and modal for the focused customer.
  static std::function<void(Tseccari* masa, int carino)> BakiyeAcici;

 signals:
  void ListeYuklendi(bool basarili);  // a search or list has ended
  void SayilarYazildi();              // a button count has arrived
  void RaporBitti(const QString& yol, bool acildi);

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void UstKur(QWidget* ust);
  void PaneliKur();
  void MenuKur();
  void Listele(std::function<void(TServerMethods1Client&, TClientDataSet&)> cagri, bool aramayaDon);
  void PaneliDoldur(int satir);
  int OdakCariNo() const;  // CARINO of the focused row, -1 when none
  QString OdakMetni(const char* alan) const;
  // Asks for one or two days; false when the picker was not closed with "Seç".
  bool TarihSor(bool ikiTarih, QDate& t1, QDate& t2);
  TSayfaBaglami Baglam() const;

  int yukleme_ = 0;
  bool boyutlandi_ = false;
};
