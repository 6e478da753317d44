#pragma once
// "Fiyat Değiştir": a new unit price and discount rate for an open balance, with the net and
// VAT-inclusive prices worked out on every key release (VAT fixed at 18 %). The opener sets
// the two edits, shows the dialog modally and on OK reads Fiyat() and Iskonto().

#include <QDialog>

class QLabel;
class QPushButton;
class TTutarEdit;

// The net price: the price less the rate when the rate is above 0.
double NetFiyatHesapla(double fiyat, double oran);

class Tfiyatdegistir : public QDialog {
  Q_OBJECT
 public:
  explicit Tfiyatdegistir(QWidget* AOwner = nullptr);

  TTutarEdit* _fiyat;    // "Fiyat:"
  TTutarEdit* _iskonto;  // "İndirim Oranı %:", at most 100
  QLabel* LBLNET;        // net price
  QLabel* LABELKDV;      // VAT-inclusive price
  QPushButton* Button1;  // "Değiştir": OK
  QPushButton* Button2;  // "Vazgeç": Cancel

  double Fiyat() const;
  double Iskonto() const;  // never above 100
  void FiyatHesapla();
  void reject() override;

  static constexpr double EnYuksekIskonto = 100;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
};
