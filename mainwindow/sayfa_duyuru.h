#pragma once
// The announcements page: the supplier's opening screens as one large picture per row, each
// with its link, loaded in the background every time the page is shown. A double-click follows
// the row's link through the window's link rule.

#include <QObject>
#include <QString>
#include <functional>

#include "mainwindow/sayfabaglami.h"

class TClientDataSet;
class TVeriIzgarasi;

class TDuyuruSayfasi : public QObject {
  Q_OBJECT
 public:
  // baglantiIzle follows a link word (the main window's DuyuruBaglantisiIzle).
  TDuyuruSayfasi(const TSayfaBaglami& baglam, std::function<void(const QString&)> baglantiIzle,
                 QObject* parent = nullptr);

  TClientDataSet* duyurular;  // RESIM (picture bytes), BASLIK, ARAMA
  TVeriIzgarasi* cxGridduyuru;

  void sTabSheetduyuruShow() { DuyurularGetir(); }
  void DuyurularGetir();
  bool Yukleniyor() const { return yukleniyor_; }
  void cxGridduyuruBandedDuyuruDblClick();

 signals:
  void YuklemeBitti(bool basarili);

 private:
  TSayfaBaglami baglam_;
  std::function<void(const QString&)> baglantiIzle_;
  bool yukleniyor_ = false;
};
