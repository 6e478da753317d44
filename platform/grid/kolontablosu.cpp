/*
 * Turns a table of TKolonTanimi into grid columns, in table order, and toggles a column's
 * visibility together with its offer in the customisation.
 */
#include "platform/grid/kolontablosu.h"

#include "platform/grid/izgara.h"

void KolonlariKur(TVeriIzgarasi& izgara, const QString& onEk, std::span<const TKolonTanimi> kolonlar) {
  for (const TKolonTanimi& t : kolonlar) {
    const QString alan = t.alan ? QString::fromUtf8(t.alan) : QString();  // field names may hold Turkish letters
    // With no ad, the field name completes the column name after the prefix.
    const QString ad = onEk + (t.ad ? QString::fromUtf8(t.ad) : alan);
    TIzgaraKolonu* k = izgara.KolonEkle(ad, alan, t.baslik ? QString::fromUtf8(t.baslik) : QString());
    k->SetAgirlik(t.agirlik);
    k->SetGorunur(t.gorunur);
    k->SetSecenekte(t.secenekte);
    k->SetHizalama(t.hizalama);
    k->SetTur(t.tur);
    if (t.degerler) k->SetDegerListesi(t.degerler());
    k->SetAltOzet(t.altOzet);
    k->SetSatirKaydir(t.kaydir);
    // Ozel columns are never filterable or sortable, whatever the table says.
    if (t.tur == TKolonTuru::Ozel) {
      k->SetFiltrelenebilir(false);
      k->SetSiralanabilir(false);
    }
  }
}

void KolonSun(TVeriIzgarasi& izgara, const char* alanVeyaAd, bool goster) {
  // A name that matches no column is ignored.
  if (TIzgaraKolonu* k = izgara.KolonBul(QString::fromUtf8(alanVeyaAd))) {
    k->SetGorunur(goster);
    k->SetSecenekte(goster);
  }
}
