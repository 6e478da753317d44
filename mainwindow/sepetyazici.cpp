/*
 * Puts a stock from one of the lists into the basket, or changes the line it already has there.
 * EkleVeyaDegistir positions the list, opens the basket data set when needed and looks the stock
 * up in it. A found line goes to SepetSatirDegistir; otherwise the list kind picks one of three
 * openers. Each opener fills the modal stock dialog from a data set row and, on OK, hands price
 * and quantity to SepeteYaz (SepetEkle2) or SepetGuncelleYaz (SepetGuncelle2). YazimSonu then
 * reloads the shared basket data set through the page's reload or the failure reload.
 */
#include "mainwindow/sepetyazici.h"

#include <QImage>
#include <memory>

#include "mainwindow/alanoku.h"
#include "ordering/orantiliresim.h"
#include "ordering/stokayarintiU.h"
#include "platform/controls/tamsayispin.h"
#include "platform/controls/tutaredit.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "session/baglantiu.h"
#include "session/proxim.h"

namespace {
using alanoku::Metin;
using alanoku::Sayi;
using alanoku::Tamsayi;

// False when the list is closed or has no row with this stock number; the openers then return
// without showing a dialog, so the row they read is the stock's own.
bool StokaGit(TClientDataSet& liste, int stokno) {
  return liste.Active() && liste.Locate(QStringLiteral("STOK_STOKNO"), stokno);
}
}  // namespace

TSepetYazici::TSepetYazici(const TSayfaBaglami& baglam, TClientDataSet& sepet, std::function<void()> sepetYukle,
                           QObject* parent)
    : QObject(parent), baglam_(baglam), sepet_(sepet), sepetYukle_(std::move(sepetYukle)) {
  setObjectName(QStringLiteral("SepetYazici"));
}

void TSepetYazici::EkleVeyaDegistir(TClientDataSet& liste, int stokno, TSepetListesi tur) {
  // The Locate result is ignored here; the openers locate again through StokaGit and stop when the
  // stock is missing.
  if (liste.FindField(QStringLiteral("STOK_STOKNO"))) liste.Locate(QStringLiteral("STOK_STOKNO"), stokno);
  // Loading first means that a stock already in a basket that was never opened is still found and
  // changed, not added a second time.
  if (!sepet_.Active()) SepetYukle();
  if (sepet_.Active() && sepet_.FindField(QStringLiteral("STOKNO")) &&
      sepet_.Locate(QStringLiteral("STOKNO"), stokno)) {
    // The existing line is edited through its SIRANO, so one stock keeps one basket line.
    SepetSatirDegistir(Tamsayi(&sepet_, "SIRANO"));
    return;
  }
  switch (tur) {
    case TSepetListesi::YeniStok: YeniStokSepeteEkle(liste, stokno); break;
    case TSepetListesi::Kampanya: KampanyaliSepeteEkle(liste, stokno); break;
    case TSepetListesi::Stok: StokSepeteEkle(liste, stokno); break;
  }
}

// Returns false on anything but OK and leaves fiyat and miktar as they were. The quantity is
// parsed from the spin box's text as a float first, so a typed 2.5 stays 2.5; only text that does
// not parse falls back to the spin's integer value.
bool TSepetYazici::DialogOnayi(Tstokayarinti& d, double& fiyat, double& miktar) {
  if (d.exec() != mrOk) return false;
  double m = 0;
  miktar = TryStrToFloat(d.adet->cleanText(), m) ? m : double(d.adet->value());
  fiyat = d.birimfiyat->Deger();
  return true;
}

void TSepetYazici::DialogDoldur(Tstokayarinti& d, TClientDataSet& D, const QString& indirimOnEki,
                                bool kampanyaListesi) {
  d.kdvoran = Sayi(&D, "KDV");
  d.barkod->setText(Metin(&D, "BARKOD"));
  d.adi->setText(Metin(&D, "ADI"));
  d.marka->setText(Metin(&D, "MARKA"));
  d.finishkod->setText(Metin(&D, "FINISHKOD"));
  d.model->setText(Metin(&D, "MODEL"));
  d.birimfiyat->DegerAta(Sayi(&D, "FIYAT"));
  d.FiyatKilidiAyarla(baglam_.MusteriTipi(), kampanyaListesi);
  // A campaign list, or any row whose K column is above 0, gets the campaign captions; a
  // stock-list row with K = 1 therefore shows "Kampanyalı Fiyat:", and indirimOnEki is not used.
  if (kampanyaListesi || Sayi(&D, "K") > 0) {
    d.Label2->setText(QStringLiteral("Kampanyalı Fiyat:"));
    d.indirimoran->setText(QStringLiteral("Kampanyalı ") + Metin(&D, "INDIRIMYAZI"));
  } else {
    d.indirimoran->setText(indirimOnEki + Metin(&D, "INDIRIMYAZI"));
  }
}

// Unlike the other two openers, this one gives the dialog the stock number and the row's four
// discount rates, and it fetches no picture.
void TSepetYazici::StokSepeteEkle(TClientDataSet& D, int stokno) {
  if (!StokaGit(D, stokno)) return;
  Tstokayarinti d(baglam_.pencere);
  d._stokno = stokno;
  DialogDoldur(d, D, QStringLiteral("İndirim: %"), false);
  d.ind1 = Sayi(&D, "IND1");
  d.ind2 = Sayi(&D, "IND2");
  d.ind3 = Sayi(&D, "IND3");
  d.ind4 = Sayi(&D, "IND4");
  double fiyat = 0, miktar = 0;
  // SepeteYaz takes the stock number, VAT, K and discounts from D's current row, so D must still
  // be on this stock when the dialog closes; only price and quantity come from the dialog.
  if (DialogOnayi(d, fiyat, miktar)) SepeteYaz(D, fiyat, miktar);
}

void TSepetYazici::YeniStokSepeteEkle(TClientDataSet& D, int stokno) {
  ResmiOnceAlipEkle(D, stokno, QStringLiteral("İndirim:  % "), false);
}

// The empty prefix is never shown, because kampanya = true selects the campaign caption in
// DialogDoldur.
void TSepetYazici::KampanyaliSepeteEkle(TClientDataSet& D, int stokno) { ResmiOnceAlipEkle(D, stokno, {}, true); }

void TSepetYazici::ResmiOnceAlipEkle(TClientDataSet& D, int stokno, const QString& indirimOnEki, bool kampanya) {
  if (!StokaGit(D, stokno)) return;
  Tstokayarinti d(baglam_.pencere);
  // The picture call runs before the dialog opens; a missing or undecodable picture leaves Image1
  // as it was, and the dialog still opens.
  StokResmiAl(stokno, d.Image1);
  DialogDoldur(d, D, indirimOnEki, kampanya);
  double fiyat = 0, miktar = 0;
  if (DialogOnayi(d, fiyat, miktar)) SepeteYaz(D, fiyat, miktar);
}

// Fills the dialog from the basket line, whose columns are named differently from the lists'
// (STOKADI, INDIRIMORANI1..4, BIRIMFIYAT, MIKTAR). Nothing happens when the basket is closed or
// has no line with this SIRANO.
void TSepetYazici::SepetSatirDegistir(int sirano) {
  TClientDataSet* S = &sepet_;
  if (!S->Active() || !S->Locate(QStringLiteral("SIRANO"), sirano)) return;
  Tstokayarinti d(baglam_.pencere);
  d._stokno = Tamsayi(S, "STOKNO");
  d.kdvoran = Sayi(S, "KDV");
  d.barkod->setText(Metin(S, "BARKOD"));
  d.adi->setText(Metin(S, "STOKADI"));
  d.marka->setText(Metin(S, "MARKA"));
  d.finishkod->setText(Metin(S, "FINISHKOD"));
  d.model->setText(Metin(S, "MODEL"));
  d.ind1 = Sayi(S, "INDIRIMORANI1");
  d.ind2 = Sayi(S, "INDIRIMORANI2");
  d.ind3 = Sayi(S, "INDIRIMORANI3");
  d.ind4 = Sayi(S, "INDIRIMORANI4");
  d.indirimoran->setText(QStringLiteral("İndirim: %") + Metin(S, "INDIRIMYAZI"));
  d.birimfiyat->DegerAta(Sayi(S, "BIRIMFIYAT"));
  d.FiyatKilidiAyarla(baglam_.MusteriTipi(), false);
  // The quantity is cut to a whole number for the spin box, so a line of 2.5 opens as 2.
  d.adet->DegerAta(int(Sayi(S, "MIKTAR")));
  double fiyat = 0, miktar = 0;
  if (!DialogOnayi(d, fiyat, miktar)) return;
  // The basket may have been reloaded while the dialog was open: write the line by its number.
  if (!S->Active() || !S->Locate(QStringLiteral("SIRANO"), sirano)) return;
  // A call that reached the server reloads here whatever its result; with result 1, this is a
  // second reload after the one in YazimSonu.
  if (SepetGuncelleYaz(sirano, fiyat, miktar)) SepetYukle();
}

void TSepetYazici::SepeteYaz(TClientDataSet& D, double fiyat, double miktar) {
  // The row's values as the user last saw them, read before the call.
  const int stokno = Tamsayi(&D, "STOK_STOKNO"), kdv = Tamsayi(&D, "KDV"), k = Tamsayi(&D, "K");
  const QString barkod = Metin(&D, "BARKOD"), adi = Metin(&D, "ADI");
  const double ind1 = Sayi(&D, "IND1"), ind2 = Sayi(&D, "IND2"), ind3 = Sayi(&D, "IND3"), ind4 = Sayi(&D, "IND4");
  int sonuc = 0;
  const TCagriSonucu c = SunucuCagir(baglam_, [&](TServerMethods1Client& p) {
    sonuc = p.SepetEkle2(baglam_.OturumKopyasi(), baglam_.CariNo(), stokno, barkod, adi, miktar, kdv, fiyat, ind1,
                         baglam_.KullaniciNo(), k, ind2, ind3, ind4);
  });
  YazimSonu(c, sonuc);
}

// Reads barcode, name, VAT and discounts from the basket's current row, which SepetSatirDegistir
// has just located; the stock number goes as 0, and sirano names the line.
bool TSepetYazici::SepetGuncelleYaz(int sirano, double fiyat, double miktar) {
  TClientDataSet* S = &sepet_;
  const QString barkod = Metin(S, "BARKOD"), adi = Metin(S, "STOKADI");
  const int kdv = Tamsayi(S, "KDV");
  const double ind1 = Sayi(S, "INDIRIMORANI1"), ind2 = Sayi(S, "INDIRIMORANI2"), ind3 = Sayi(S, "INDIRIMORANI3"),
               ind4 = Sayi(S, "INDIRIMORANI4");
  int sonuc = 0;
  const TCagriSonucu c = SunucuCagir(baglam_, [&](TServerMethods1Client& p) {
    sonuc = p.SepetGuncelle2(baglam_.OturumKopyasi(), baglam_.CariNo(), 0, barkod, adi, miktar, kdv, fiyat, ind1,
                             baglam_.KullaniciNo(), sirano, ind2, ind3, ind4);
  });
  YazimSonu(c, sonuc);
  return bool(c);
}

// Result 1 reloads through the ordinary reload, and any other result of a call that went through
// reloads nothing. A failed call reloads through hatadaYenile_ when it is set.
void TSepetYazici::YazimSonu(const TCagriSonucu& c, int sonuc) {
  if (c && sonuc == 1) SepetYukle();
  // The answer may have been lost after the server stored the line: show the server's basket.
  else if (!c) hatadaYenile_ ? hatadaYenile_() : SepetYukle();
}

void TSepetYazici::StokResmiAl(int stokno, TOrantiliResim* resim) {
  QByteArray kopya;
  SunucuCagir(
      baglam_,
      [&](TServerMethods1Client& p) {
        qint64 boy = 0;
        QIODevice* akis = p.ResimVer5(stokno, boy);
        // An announced length of 0, or a copy that fails, leaves the buffer empty.
        if (boy == 0 || !AkisKopyala(akis, boy, kopya)) kopya.clear();
      },
      {1, THataGosterimi::TurVeMetin});
  QImage r;
  // Only JPEG data is decoded; an empty buffer, other data or a null control leave the picture
  // unchanged.
  if (!kopya.isEmpty() && r.loadFromData(kopya, "JPEG") && resim) resim->ResimAta(r);
}
