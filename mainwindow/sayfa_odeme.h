#pragma once
// The card payment page: each time it is shown, the current customer's balance is fetched and
// the portal's payment page for the customer opens in Chrome or Chromium when one is
// installed, otherwise in the desktop's default browser.

#include <QObject>
#include <QString>
#include <functional>

#include "mainwindow/sayfabaglami.h"

class QLabel;
class QPushButton;

// The payment page's address on the portal's web host webAdres (ending in "/"): the customer
// number in decimal, the customer's name and the balance text URL-encoded.
QString OdemeAdresi(const QString& webAdres, int carino, const QString& cariAdi, const QString& bakiye);

class TOdemeSayfasi : public QObject {
  Q_OBJECT
 public:
  // stokSayfasinaDon brings the stock list page forward (after a failed balance fetch).
  TOdemeSayfasi(const TSayfaBaglami& baglam, std::function<void()> stokSayfasinaDon, QObject* parent = nullptr);

  QLabel* bilgi;
  QPushButton* tekrarAc;  // opens the payment page again

  void ssShow();
  bool Calisiyor() const { return calisiyor_; }

 signals:
  // The page has been handled; adres is what was opened (empty when nothing was).
  void OdemeAcildi(const QString& adres);

 private:
  void Ac(const QString& bakiye);

  TSayfaBaglami baglam_;
  std::function<void()> stokSayfasinaDon_;
  bool calisiyor_ = false;
};
