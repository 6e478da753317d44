#pragma once
// What each account type changes on the main window, and the one helper through which every
// list grid applies it to its columns.

class TVeriIzgarasi;

struct TRolKurallari {
  bool musteritus = false;          // "Başka Cari Seç"
  bool raporlar = false;            // menu item "Raporlar"
  bool kalanSutunu = false;         // KALAN in the stock, new-stock, campaign and basket grids
  bool siparisSutunlari = false;    // ALINANSIPARIS and VERILENSIPARIS in the stock, new-stock and campaign grids
  bool sepetDurumSutunu = true;     // DURUM in the basket grid
  bool kampanyaSayfasi = true;      // page "Kampanyalı Stoklar"
  bool kampanyaSutunlari = true;    // K and KAMPFIYAT in the stock and new-stock grids
};

TRolKurallari RolKurallari(int musteriTipi);

// The list grids the rules speak of.
enum class TRolIzgarasi { Stok, YeniStok, Kampanya, Sepet };

// Shows or hides (and offers or withdraws) the columns the rules name for this grid.
void RolKolonlariniUygula(TVeriIzgarasi& izgara, const TRolKurallari& r, TRolIzgarasi hangi);
