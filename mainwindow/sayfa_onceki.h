#pragma once
// "Önceki Siparişler": the customer's earlier orders, loaded in the background every time the
// page is shown, and the context menu that opens an order's detail, the open balances and
// the order movements of every stock.

#include <QObject>

#include "mainwindow/sayfabaglami.h"

class QAction;
class QMenu;
class TClientDataSet;
class TVeriIzgarasi;

class TOncekiSayfasi : public QObject {
  Q_OBJECT
 public:
  // baglam.sayfa is the page the grid goes into, baglam.mesgul its busy animation.
  explicit TOncekiSayfasi(const TSayfaBaglami& baglam, QObject* parent = nullptr);

  TClientDataSet* ONCEKILER;  // the earlier orders (owned by the page)
  TVeriIzgarasi* cxGrid3;     // view cxGridDBTableView2 on ONCEKILER
  QMenu* poponceki;
  QAction* S1;                     // "Siparişi İncele"
  QAction* SipariBakiyeleriniz1;   // "Sipariş Bakiyeleriniz"
  QAction* T1;                     // "Tüm Siparişler"

  // Starts the background load; a showing while a load runs waits for that load instead.
  void soncekiShow();
  bool Yukleniyor() const { return yukleniyor_; }
  void S1Click();  // also the grid's double click
  void SipariBakiyeleriniz1Click();
  void T1Click();

 signals:
  void YuklemeBitti(bool basarili);

 private:
  void OncekileriGetir();

  TSayfaBaglami baglam_;
  bool yukleniyor_ = false;
};
