/*
 * Maps an account type number to the rules that change the main window, and applies them to a
 * grid's columns through KolonSun.
 */
#include "mainwindow/rolkurallari.h"

#include "platform/grid/kolontablosu.h"

TRolKurallari RolKurallari(int musteriTipi) {
  TRolKurallari r;
  // 1 and 2 add the customer button, reports, KALAN and the order columns. 3 only hides DURUM in
  // the basket. 4 drops the campaign page and columns. Any other value keeps the defaults.
  switch (musteriTipi) {
    case 1:
    case 2:
      r.musteritus = true;
      r.raporlar = true;
      r.kalanSutunu = true;
      r.siparisSutunlari = true;
      break;
    case 3:
      r.sepetDurumSutunu = false;
      break;
    case 4:
      r.kampanyaSayfasi = false;
      r.kampanyaSutunlari = false;
      break;
    default:
      break;
  }
  return r;
}

void RolKolonlariniUygula(TVeriIzgarasi& izgara, const TRolKurallari& r, TRolIzgarasi hangi) {
  KolonSun(izgara, "KALAN", r.kalanSutunu);
  if (hangi == TRolIzgarasi::Sepet) {
    if (!r.sepetDurumSutunu) KolonSun(izgara, "DURUM", false);
    return;
  }
  KolonSun(izgara, "ALINANSIPARIS", r.siparisSutunlari);
  KolonSun(izgara, "VERILENSIPARIS", r.siparisSutunlari);
  // The campaign grid always keeps K and KAMPFIYAT; in the other grids they are only withdrawn
  // here, never re-offered.
  if (!r.kampanyaSutunlari && hangi != TRolIzgarasi::Kampanya) {
    KolonSun(izgara, "K", false);
    KolonSun(izgara, "KAMPFIYAT", false);
  }
}
