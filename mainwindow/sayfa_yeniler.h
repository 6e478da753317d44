#pragma once
// The pages of stocks the supplier publishes, new stocks and campaign stocks: the list loaded
// in the background every time the page is shown, its columns as data with their weights, the
// width rule, the counter in the caption and the double-click into the basket writer.

#include <QObject>
#include <QString>
#include <span>

#include "mainwindow/rolkurallari.h"
#include "mainwindow/sayfabaglami.h"
#include "mainwindow/sepetyazici.h"
#include "platform/core/paket.h"
#include "platform/grid/kolontablosu.h"

class TClientDataSet;
class TServerMethods1Client;
class TVeriIzgarasi;

// What sets the two pages apart.
struct TYayinSayfaTanimi {
  const char* veriAdi;      // the data set: "YENILER", "kampstok"
  const char* izgaraAdi;    // the grid: "cxGrid6", "cxkampanyali"
  const char* gorunumAdi;   // prefix of the columns' names: "cxGridDBTableView5" ...
  std::span<const TKolonTanimi> kolonlar;
  const char* sayacAdi;     // the caption's name after the count: "Yeni Stoklar", "Kampanyalı"
  TSepetListesi liste;      // the basket writer's opener for this list
  TRolIzgarasi rol;         // the account-type rules for this grid
  bool yalnizEtkinkenDuzenle;  // the width rule runs only while the grid is enabled
  // The server call: the list for the customer (carino) and the account type.
  TVeriPaketi (*cagri)(TServerMethods1Client& p, int carino, int musteriTipi);
};

class TYayinStokSayfasi : public QObject {
  Q_OBJECT
 public:
  TYayinStokSayfasi(const TSayfaBaglami& baglam, const TYayinSayfaTanimi& tanim, TSepetYazici& yazici,
                    QObject* parent = nullptr);

  TClientDataSet* veri;   // the list (owned by the page)
  TVeriIzgarasi* izgara;

  void SayfaGosterildi();  // the page was shown: reload
  void Yukle();
  bool Yukleniyor() const { return yukleniyor_; }
  void IzgaraResize();     // the width rule
  void CiftTiklandi();     // add or change the focused stock in the basket
  void RolleriUygula(const TRolKurallari& r);

 signals:
  void YuklemeBitti(bool basarili);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  TSayfaBaglami baglam_;
  TYayinSayfaTanimi tanim_;
  TSepetYazici& yazici_;
  bool yukleniyor_ = false;
};

// The new-stocks page (YenilerVer2) and the campaign page (KampanyaliVer2).
TYayinStokSayfasi* YeniStokSayfasiKur(const TSayfaBaglami& baglam, TSepetYazici& yazici, QObject* parent);
TYayinStokSayfasi* KampanyaSayfasiKur(const TSayfaBaglami& baglam, TSepetYazici& yazici, QObject* parent);
