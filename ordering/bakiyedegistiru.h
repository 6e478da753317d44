#pragma once
// "Bakiye Değiştir": the facts of one open balance and its new quantity. The opener writes
// the labels, shows the dialog modally and on OK reads the whole-number value of adet.

#include <QDialog>

class QLabel;
class QPushButton;
class TTamSayiSpin;

class Tbakiyedegistir : public QDialog {
  Q_OBJECT
 public:
  explicit Tbakiyedegistir(QWidget* AOwner = nullptr);

  QLabel* barkod;
  QLabel* adi;
  QLabel* finishkod;
  QLabel* marka;
  QLabel* model;
  QLabel* alinansiparis;
  QLabel* teslimedilen;
  QLabel* Label8;  // "Elimizde:" (stays when the value is hidden)
  QLabel* elimizde;
  QLabel* eskibakiye;
  TTamSayiSpin* adet;    // "Yeni bakiye:", 1 to 1000
  QPushButton* Button1;  // "Değiştir": OK
  QPushButton* Button2;  // "Vazgeç": Cancel

  // Enter in the quantity: swallowed; closes with OK only when the quantity is above 0.
  void adetKeyDown();
  void reject() override;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
};
