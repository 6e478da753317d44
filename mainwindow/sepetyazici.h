#pragma once
// The basket writer: how a stock of any list enters or changes in the basket. Every list that
// adds to the basket (the stock list; the new-stock, campaign and open-balance lists) calls
// EkleVeyaDegistir with its data set and kind; the writer decides between a new line and a
// change of the line already in the basket, fills and shows the stock dialog, writes the line
// with SepetEkle2 or SepetGuncelle2 and reloads the basket through the operation it was given.

#include <QObject>
#include <functional>

#include "mainwindow/sayfabaglami.h"

class QString;
class TClientDataSet;
class TOrantiliResim;
class Tstokayarinti;

// The kind of list a stock comes from: it decides the dialog's captions, discounts and picture.
enum class TSepetListesi { Stok, YeniStok, Kampanya };

class TSepetYazici : public QObject {
  Q_OBJECT
 public:
  // sepet: the basket page's data set; sepetYukle: the basket page's reload (data and totals).
  TSepetYazici(const TSayfaBaglami& baglam, TClientDataSet& sepet, std::function<void()> sepetYukle,
               QObject* parent = nullptr);

  // Add or change: positions liste on the stock, loads the basket when it is not open yet, then
  // changes the stock's basket line when there is one, else opens the list's own opener.
  void EkleVeyaDegistir(TClientDataSet& liste, int stokno, TSepetListesi tur);

  // --- openers (modal stock dialog); liste is positioned on the stock first
  void StokSepeteEkle(TClientDataSet& liste, int stokno);
  void YeniStokSepeteEkle(TClientDataSet& liste, int stokno);
  void KampanyaliSepeteEkle(TClientDataSet& liste, int stokno);
  void SepetSatirDegistir(int sirano);

  // The basket's reload after a write that failed (no second connection message); without it
  // a failed write reloads with the ordinary reload.
  void HatadaYenileKur(std::function<void()> yenile) { hatadaYenile_ = std::move(yenile); }

  // --- writers; a result of 1 reloads the basket, a failure reloads it through HatadaYenileKur's
  void SepeteYaz(TClientDataSet& D, double fiyat, double miktar);
  bool SepetGuncelleYaz(int sirano, double fiyat, double miktar);  // false when the call failed

  // The stock's picture (ResimVer5) into a picture control; errors as "type: text".
  void StokResmiAl(int stokno, TOrantiliResim* resim);

  // The basket's reload, for the lists that show a change of the basket.
  void SepetYukle() { if (sepetYukle_) sepetYukle_(); }

 private:
  // The new-stock and campaign openers: the picture is fetched before the dialog opens and the
  // dialog gets neither the stock number nor the discount rates.
  void ResmiOnceAlipEkle(TClientDataSet& D, int stokno, const QString& indirimOnEki, bool kampanya);
  bool DialogOnayi(Tstokayarinti& d, double& fiyat, double& miktar);
  void DialogDoldur(Tstokayarinti& d, TClientDataSet& D, const QString& indirimOnEki, bool kampanyaListesi);

  TSayfaBaglami baglam_;
  TClientDataSet& sepet_;
  std::function<void()> sepetYukle_;
  std::function<void()> hatadaYenile_;

  void YazimSonu(const TCagriSonucu& c, int sonuc);
};
