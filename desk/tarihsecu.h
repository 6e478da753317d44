#pragma once
// Date picker "Tarih Seç": one or two days asked before a customer report is fetched. Only
// "Seç" gives OK; closing the window any other way gives Cancel. The picked values are whole
// days.

#include <QDate>
#include <QDialog>

class QLabel;
class QPushButton;
class TTarihSecici;

class Ttarihsec : public QDialog {
  Q_OBJECT
 public:
  explicit Ttarihsec(QWidget* AOwner = nullptr);

  QLabel* Label1;                 // "Tarih 1:"
  TTarihSecici* DateTimePicker1;
  QLabel* Label2;                 // "Tarih 1:" (both labels read the same)
  TTarihSecici* DateTimePicker2;
  QPushButton* Button1;           // "Seç"

  // Asks for one day only: the second label and picker are hidden.
  void TekTarih();
  QDate Tarih1() const;
  QDate Tarih2() const;

  void Button1Click() { accept(); }

 protected:
  void showEvent(QShowEvent* e) override;
};
