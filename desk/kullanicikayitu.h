#pragma once
// The password-change request: the firm's details (prefilled from the server's record for this
// computer), the user name, the new password, the mail address, the cargo depot and the
// contact person, sent to the supplier as one request. The form stays open after sending.

#include <QDialog>
#include <memory>

#include "mainwindow/sayfabaglami.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TSQLConnection;
class TSonucBilgisi;

class Tkullanicikayit : public QDialog {
  Q_OBJECT
 public:
  explicit Tkullanicikayit(QWidget* AOwner = nullptr);
  ~Tkullanicikayit() override;

  // Clones the context's connection, copies its session record and fills the fields.
  void Ac(const TSayfaBaglami& baglam);

  std::unique_ptr<TSQLConnection> con;
  std::unique_ptr<TSonucBilgisi> Bilgim;
  QLabel* lblid;
  QLineEdit *firmaadi, *adres1, *adres2, *ilce, *sehir, *telefon, *fax, *vd, *vn, *yetkili, *kullaniciadi, *sifre,
      *mail, *kargoambar;
  QPushButton* Button2;  // "Gönder"
  QPushButton* Button1;  // "Kapat"

  // Sends the request; false when a check failed or nothing was sent.
  bool Button2Click();
  void Button1Click() { reject(); }
};
