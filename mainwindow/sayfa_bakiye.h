#pragma once
// "Bakiyeler": the open balances window embedded in the page while the page is shown. Every
// showing builds a new window and loads the balances; hiding the page frees it.

#include <QObject>
#include <QPointer>

#include "mainwindow/sayfabaglami.h"

class Tbakiyesiparisler;

class TBakiyeSayfasi : public QObject {
  Q_OBJECT
 public:
  // baglam.sayfa is the page the window goes into.
  explicit TBakiyeSayfasi(const TSayfaBaglami& baglam, QObject* parent = nullptr);

  // The window embedded now; none while the page is hidden.
  QPointer<Tbakiyesiparisler> benimbakiyesiparisler;

  void sTabbakiyelerShow();
  void sTabbakiyelerHide();

 private:
  TSayfaBaglami baglam_;
};
