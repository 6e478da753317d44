#pragma once
// "Cari Ekstre": the customer's account statement, loaded in the background every time the
// page is shown, with the running balance worked out here in the server's row order (the
// grid cannot be sorted), and the document behind a row opened from the context menu or a
// double click.

#include <QObject>

#include "mainwindow/sayfabaglami.h"

class QAction;
class QMenu;
class TClientDataSet;
class TVeriIzgarasi;

// The running balance: from 0, every row in the set's order adds BORC - ALACAK and gets the
// balance in BAKIYE and in D "B" (owed), "A" (in credit) or a space. Nothing for an empty set.
void EkstreBakiyeHesapla(TClientDataSet& ekstre);

class TEkstreSayfasi : public QObject {
  Q_OBJECT
 public:
  // baglam.sayfa is the page the grid goes into, baglam.mesgul its busy animation.
  explicit TEkstreSayfasi(const TSayfaBaglami& baglam, QObject* parent = nullptr);

  TClientDataSet* EKSTRE;  // the statement (owned by the page)
  TVeriIzgarasi* cxGrid5;  // view cxGridDBTableView4 on EKSTRE
  QMenu* popekstre;
  QAction* H1;  // "Hareket İncele"

  // Starts the background load; a showing while a load runs waits for that load instead.
  void sccariekstreShow();
  bool Yukleniyor() const { return yukleniyor_; }
  void H1Click();  // also the grid's double click

 signals:
  void YuklemeBitti(bool basarili);

 private:
  void EkstreGetir();

  TSayfaBaglami baglam_;
  bool yukleniyor_ = false;
};
