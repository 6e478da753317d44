// The campaign page: the published-stock page with the campaign list's columns.
#include "mainwindow/sayfa_yeniler.h"
#include "platform/grid/izgaraikonlari.h"
#include "session/proxim.h"

namespace {

// The campaign grid's columns in their order.
const TKolonTanimi kKampanyaKolonlari[] = {
    {"BARKOD", "Barkod", 2, Goster, Sun},
    {"ADI", "Açıklama", 3, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Sayi},
    {"RESIM", "Resim", 1, Goster, Sun, Orta, TKolonTuru::Ikon, ResimDegerListesi},
    {"BIRIM", "Birim", 1, Goster, Sun},
    {"MARKA", "Marka", 2, Goster, Sun},
    {"ESKIFIYAT", "Liste Fiyatı", 2, Goster, Sun, Sag},
    {"FIYAT", "Kampanyalı Fiyatı", 2, Goster, Sun, Sag},
    {"Y", "Yeni", 1, Goster, Sun, Orta, TKolonTuru::Ikon, YeniDegerListesi},
    {"K", "Kampanyalı", 1, Goster, Sun, Orta, TKolonTuru::Ikon, KampanyaDegerListesi},
    {"INDIRIMYAZI", "İndirim Oran", 2, Goster, Sun, Orta},
    {"NETFIYAT", "Net Fiyatı", 2, Goster, Sun, Sag},
    {"KDVDAHIL", "KDV Dahil Fiyat", 2, Goster, Sun, Sag},
    {"DURUM", "Durum", 1, Goster, Sun, Orta, TKolonTuru::Ikon, DurumDegerListesi},
    {"OEM1", "Oem1", 2, Gizle, Sun},
    {"OEM2", "Oem2", 2, Gizle, Sun},
    {"OEM3", "Oem3", 2, Gizle, Sun},
    {"OEM4", "Oem4", 2, Gizle, Sun},
    {"FINISHKOD", "Finish Kod", 2, Gizle, Sun},
    {"URETICIKODU", "Üretici Kod", 2, Gizle, Sun},
    {"DIGERADI", "Diğer Adı", 3, Gizle, Sun},
    {"OEMNO", "Oem No", 2, Gizle, Sun},
    {"MODEL", "Model", 2, Gizle, Sun},
    {"ANAGRUP", "Ana Grup", 2, Gizle, Sun},
    {"OZELKOD", "Özel Kod", 2, Gizle, Sun},
    {"KDV", nullptr, 1, Gizle, Sun},
    {"STOK_STOKNO", nullptr, 1, Gizle, Sunma},
    {"BARKOD_BARKODNO", nullptr, 1, Gizle, Sunma},
    {"DPKOD", nullptr, 2, Gizle, Sunma},
    {"KALAN", nullptr, 1, Gizle, Sunma},
    {"PKOD", nullptr, 1, Gizle, Sunma},
    {"ALINANSIPARIS", nullptr, 1, Gizle, Sunma},
    {"VERILENSIPARIS", nullptr, 1, Gizle, Sunma},
    {"INDIRIM", "İndirim Oran", 1, Gizle, Sunma},
};

// The second argument of KampanyaliVer2 carries the account type.
const TYayinSayfaTanimi kKampanyaSayfasi = {
    "kampstok", "cxkampanyali", "cxGridDBTableViewkampanyali", kKampanyaKolonlari, "Kampanyalı",
    TSepetListesi::Kampanya, TRolIzgarasi::Kampanya, true,
    [](TServerMethods1Client& p, int carino, int musteriTipi) { return p.KampanyaliVer2(carino, musteriTipi); }};

}  // namespace

// Builds the campaign page as a TYayinStokSayfasi driven entirely by kKampanyaSayfasi. That table
// supplies the object and grid names, the column table above and the caption "Kampanyalı". It also
// gives the campaign kinds of basket list and role grid, and a loader that calls KampanyaliVer2
// with the customer number and the account type. The basket writer yazici is handed to the page
// unchanged.
TYayinStokSayfasi* KampanyaSayfasiKur(const TSayfaBaglami& baglam, TSepetYazici& yazici, QObject* parent) {
  // The new page gets parent as its QObject parent, so with a parent it is deleted along with it;
  // with a null parent the caller must delete it.
  return new TYayinStokSayfasi(baglam, kKampanyaSayfasi, yazici, parent);
}
