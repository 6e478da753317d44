// The in-memory catalogue of the stock search (stokkatalogu.h): reading it, following the change
// log, and writing a search's packet from it.

#include "stokkatalogu.h"

#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "ticaret_ortak.h"

// Oku reads column c of a row by its position, so this order must match the first 25 columns of
// kStokSecimi; the type decides how each cell is encoded.
const StokHamSutun kStokHamSutunlari[kStokHamAdet] = {
    {"DURUM", TFieldType::ftInteger},      {"OEM1", TFieldType::ftString},
    {"OEM2", TFieldType::ftString},        {"OEM3", TFieldType::ftString},
    {"BARKOD", TFieldType::ftString},      {"ADI", TFieldType::ftString},
    {"OEM4", TFieldType::ftString},        {"STOK_STOKNO", TFieldType::ftInteger},
    {"FINISHKOD", TFieldType::ftString},   {"URETICIKODU", TFieldType::ftString},
    {"MARKA", TFieldType::ftString},       {"RESIM", TFieldType::ftInteger},
    {"BARKOD_BARKODNO", TFieldType::ftInteger}, {"DIGERADI", TFieldType::ftString},
    {"DPKOD", TFieldType::ftString},       {"OEMNO", TFieldType::ftString},
    {"BIRIM", TFieldType::ftString},       {"MODEL", TFieldType::ftString},
    {"ANAGRUP", TFieldType::ftString},     {"OZELKOD", TFieldType::ftString},
    {"KALAN", TFieldType::ftFloat},        {"PKOD", TFieldType::ftString},
    {"KDV", TFieldType::ftFloat},          {"ALINANSIPARIS", TFieldType::ftFloat},
    {"VERILENSIPARIS", TFieldType::ftFloat}};

// The 25 raw columns in kStokHamSutunlari order, then FIYAT, KAMPFIYAT, K, Y and ESKIFIYAT at
// positions 25 to 29. OkumaSorgusu appends ARAMA at 30 and SIRA at 31, and Oku depends on these
// positions.
const char kStokSecimi[] =
    "s.DURUM, s.OEM1, s.OEM2, s.OEM3, s.BARKOD, s.ADI, s.OEM4, s.STOK_STOKNO, s.FINISHKOD, s.URETICIKODU, s.MARKA, "
    "s.RESIM, s.BARKOD_BARKODNO, s.DIGERADI, s.DPKOD, s.OEMNO, s.BIRIM, s.MODEL, s.ANAGRUP, s.OZELKOD, s.KALAN, "
    "s.PKOD, s.KDV, s.ALINANSIPARIS, s.VERILENSIPARIS, s.FIYAT, s.KAMPFIYAT, s.K, s.Y, s.ESKIFIYAT";

// ---- the computed price columns

StokFiyatSutunlari::StokFiyatSutunlari(PaketYazici& p, bool kampanyali, double nakit, double tek)
    : p_(p), kampanyali_(kampanyali), nakit_(nakit), tek_(tek) {
  // Sixteen computed columns are declared after whatever the packet already holds. Yaz writes them
  // for one row in this same order.
  cListe_ = p.Alan("LISTEFIYAT1", TFieldType::ftFloat);
  cKamp_ = p.Alan("KAMPFIYAT", TFieldType::ftFloat);
  cFiyat_ = p.Alan("FIYAT", TFieldType::ftFloat);
  cY_ = p.Alan("Y", TFieldType::ftInteger);
  cK_ = p.Alan("K", TFieldType::ftInteger);
  cYazi_ = p.Alan("INDIRIMYAZI", TFieldType::ftString);
  cNet_ = p.Alan("NETFIYAT", TFieldType::ftFloat);
  cKdvDahil_ = p.Alan("KDVDAHIL", TFieldType::ftFloat);
  cTek_ = p.Alan("TEKCEKIMFIYAT", TFieldType::ftFloat);
  cNakit_ = p.Alan("NAKITFIYAT", TFieldType::ftFloat);
  cInd_[0] = p.Alan("IND1", TFieldType::ftFloat);
  cInd_[1] = p.Alan("IND2", TFieldType::ftFloat);
  cInd_[2] = p.Alan("IND3", TFieldType::ftFloat);
  cInd_[3] = p.Alan("IND4", TFieldType::ftFloat);
  cIndirim_ = p.Alan("INDIRIM", TFieldType::ftFloat);
  cEski_ = p.Alan("ESKIFIYAT", TFieldType::ftFloat);
}

// Computes and writes every price column of one row from its list and campaign prices, its four
// discounts and its VAT rate. The cash and single-payment percentages given to the constructor are
// taken off the price with VAT.
void StokFiyatSutunlari::Yaz(const Girdi& g, const std::string* indirimYazisi) {
  const int k = static_cast<int>(g.k);
  // A campaign stock is sold at its campaign price; the customer's discounts do not stack.
  const bool kampanya = kampanyali_ && k > 0 && g.kamp > 0;
  const double fiyat = kampanya ? g.kamp : g.liste;
  double ind[4] = {g.ind[0], g.ind[1], g.ind[2], g.ind[3]};
  if (kampanya) ind[0] = ind[1] = ind[2] = ind[3] = 0;
  // With a campaign all four discounts are zero, so the net price is the campaign price itself
  // (rounded).
  const double net = Yuvarla2(ZincirIndirim(fiyat, ind[0], ind[1], ind[2], ind[3]));
  const double kdvDahil = Yuvarla2(net * (1.0 + g.kdv / 100.0));
  p_.Float(cListe_, g.liste);
  p_.Float(cKamp_, kampanya ? g.kamp : 0.0);
  p_.Float(cFiyat_, fiyat);
  p_.Int(cY_, g.y);
  p_.Int(cK_, kampanya ? k : 0);
  // For a campaign with list 200 and campaign 150, the text is '%' plus OranYazisi of round((1 -
  // 150/200) * 100) = 25. A caller's precomputed text replaces IndirimYazisi for non-campaign
  // rows.
  if (kampanya)
    p_.Text(cYazi_, g.liste > 0 ? u'%' + OranYazisi(std::round((1.0 - g.kamp / g.liste) * 100.0)) : QString());
  else if (indirimYazisi)
    p_.Text(cYazi_, std::string_view(*indirimYazisi));
  else
    p_.Text(cYazi_, IndirimYazisi(ind[0], ind[1], ind[2], ind[3]));
  p_.Float(cNet_, net);
  p_.Float(cKdvDahil_, kdvDahil);
  // Both percentages come off the price with VAT. For example, net 100 at 20% VAT gives 120.00,
  // and a 5% single-payment rate gives 114.00.
  p_.Float(cTek_, Yuvarla2(kdvDahil * (1.0 - tek_ / 100.0)));
  p_.Float(cNakit_, Yuvarla2(kdvDahil * (1.0 - nakit_ / 100.0)));
  for (int i = 0; i < 4; ++i) p_.Float(cInd_[i], ind[i]);
  // The total discount measured against the list price: net 150 on list 200 gives 25.00. A zero or
  // negative list price writes 0 instead of dividing.
  p_.Float(cIndirim_, g.liste > 0 ? Yuvarla2((1.0 - net / g.liste) * 100.0) : 0.0);
  p_.Float(cEski_, g.eski);
}

// ---- the catalogue

namespace {

// Cells one after another, each followed by a comma; cell i is metin[bas[i], bas[i + 1]).
struct HucreDizisi {
  // All cells of one column concatenated, each with its trailing comma.
  std::string metin;
  // bas starts with the start of cell 0, and Bitti appends each cell's end, so bas always holds
  // one entry more than there are cells.
  std::vector<std::uint32_t> bas{0};
  // Must be called once after each cell is appended. Offsets are 32-bit, so a column longer than
  // that throws instead of wrapping.
  void Bitti() {
    if (metin.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Katalog belleğe sığmıyor.");
    bas.push_back(static_cast<std::uint32_t>(metin.size()));
  }
  // The slice includes the cell's comma, so callers comparing against a new cell must compare it
  // with its comma too.
  std::string_view Hucre(std::size_t i) const { return std::string_view(metin).substr(bas[i], bas[i + 1] - bas[i]); }
  std::size_t Adet() const { return bas.size() - 1; }
};

struct StokSayilari {
  std::int64_t stokno = 0;
  StokFiyatSutunlari::Girdi fiyat;  // ind left zero: the customer's discounts come per search
  int anaGrup = 0;                  // index into the catalogue's main groups
};

// The columns of one stock as the catalogue keeps them (read by the select list + ARAMA, SIRA).
struct StokOkumasi {
  // The cells are already in packet encoding, so they can be copied into a packet unchanged.
  std::string hucre[kStokHamAdet];  // each with its comma
  std::string arama, sira, anaGrup;
  StokSayilari sayi;
};

// Turns one result row of OkumaSorgusu into packet cells and numbers. It throws invalid_argument
// when an integer column or Y does not fit in 32 bits, which aborts the read or update that called
// it.
StokOkumasi Oku(sqlite3_stmt* st) {
  StokOkumasi o;
  for (int c = 0; c < kStokHamAdet; ++c) {
    std::string& h = o.hucre[c];
    switch (kStokHamSutunlari[c].tur) {
      case TFieldType::ftString: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        PaketHucresi(h, t ? std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(st, c))) : std::string_view());
        break;
      }
      case TFieldType::ftInteger: {
        const std::int64_t v = sqlite3_column_int64(st, c);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
          throw std::invalid_argument(std::string(kStokHamSutunlari[c].ad) + " alanı 32 bitlik tamsayı; değer sığmıyor");
        PaketHucresi(h, v);
        break;
      }
      default:
        PaketHucresi(h, sqlite3_column_double(st, c));
    }
    // The comma on every cell lets a run of neighbouring rows be copied as one slice of the
    // column's text.
    h += ',';
  }
  auto metin = [&](int c) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st, c))) : std::string();
  };
  // Column 18 is ANAGRUP; 30 and 31 are ARAMA and SIRA, added after the select list.
  o.anaGrup = metin(18);
  o.arama = metin(30);
  o.sira = metin(31);
  o.sayi.stokno = sqlite3_column_int64(st, 7);
  o.sayi.fiyat.kdv = sqlite3_column_double(st, 22);
  o.sayi.fiyat.liste = sqlite3_column_double(st, 25);
  o.sayi.fiyat.kamp = sqlite3_column_double(st, 26);
  o.sayi.fiyat.k = sqlite3_column_int64(st, 27);
  o.sayi.fiyat.y = sqlite3_column_int64(st, 28);
  o.sayi.fiyat.eski = sqlite3_column_double(st, 29);
  if (o.sayi.fiyat.y < std::numeric_limits<std::int32_t>::min() || o.sayi.fiyat.y > std::numeric_limits<std::int32_t>::max())
    throw std::invalid_argument("Y alanı 32 bitlik tamsayı; değer sığmıyor");
  return o;
}

// Finalizing a null statement is a no-op in SQLite, so the failed-prepare path can finalize
// without checking.
class Hazir {  // a prepared statement finalized at scope end
 public:
  Hazir(sqlite3* db, const std::string& sql) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) {
      const std::string hata = sqlite3_errmsg(db);
      sqlite3_finalize(st_);
      throw std::runtime_error("Veritabanı hatası: " + hata);
    }
  }
  ~Hazir() { sqlite3_finalize(st_); }
  Hazir(const Hazir&) = delete;
  Hazir& operator=(const Hazir&) = delete;
  sqlite3_stmt* operator*() const { return st_; }
  // True for a row and false when done; any other result code throws with the connection's
  // message.
  bool Adim() {
    const int r = sqlite3_step(st_);
    if (r == SQLITE_ROW) return true;
    if (r == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("Veritabanı hatası: ") + sqlite3_errmsg(sqlite3_db_handle(st_)));
  }

 private:
  sqlite3_stmt* st_ = nullptr;
};

std::string OkumaSorgusu(const char* kosul) {
  return std::string("SELECT ") + kStokSecimi + ", s.ARAMA, s.SIRA FROM stoklar s " + kosul;
}

}  // namespace

// Immutable once published. Row i of every HucreDizisi and of sayilar describes the same stock, in
// SIRA then STOK_STOKNO order. The shared_ptr members let an updated copy share unchanged columns
// with the catalogue it came from.
class StokKatalogu {
 public:
  std::string kimlik;      // the database's catalogue identity
  std::int64_t surum = 0;  // the last change applied (stok_degisiklik.NO)
  std::shared_ptr<const HucreDizisi> hucre[kStokHamAdet];
  std::shared_ptr<const HucreDizisi> arama, sira;  // search texts and sort keys (with commas too)
  std::shared_ptr<const std::vector<StokSayilari>> sayilar;
  std::shared_ptr<const std::vector<std::string>> anaGruplar;
  std::shared_ptr<const std::vector<std::pair<std::int64_t, int>>> yer;  // (stock number, row), by number

  std::size_t Adet() const { return sayilar->size(); }
  // yer is sorted by (number, row), so pairing the number with INT_MIN finds its first entry. The
  // result is -1 when the number is absent.
  int Yer(std::int64_t stokno) const {
    auto it = std::lower_bound(yer->begin(), yer->end(), std::make_pair(stokno, std::numeric_limits<int>::min()));
    return it != yer->end() && it->first == stokno ? it->second : -1;
  }
};

namespace {

// Builds a whole catalogue from one ordered scan of stoklar. Each row is appended to every column,
// then the lookup table is sorted and the columns are published behind shared_ptrs.
std::shared_ptr<StokKatalogu> TumunuOku(sqlite3* db, const std::string& kimlik, std::int64_t surum) {
  // A full read may go over the whole file: through a mapping rather than page copies (a no-op once set).
  sqlite3_exec(db, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
  auto k = std::make_shared<StokKatalogu>();
  k->kimlik = kimlik;
  k->surum = surum;
  HucreDizisi hucre[kStokHamAdet], arama, sira;
  std::vector<StokSayilari> sayilar;
  std::vector<std::string> anaGruplar;
  std::unordered_map<std::string, int> grupNo;
  Hazir st(db, OkumaSorgusu("ORDER BY s.SIRA, s.STOK_STOKNO"));
  while (st.Adim()) {
    StokOkumasi o = Oku(*st);
    for (int c = 0; c < kStokHamAdet; ++c) {
      hucre[c].metin += o.hucre[c];
      hucre[c].Bitti();
    }
    (arama.metin += o.arama) += ',';
    arama.Bitti();
    (sira.metin += o.sira) += ',';
    sira.Bitti();
    // A group gets the next index only the first time it is seen; groups FREN, MOTOR, FREN get 0,
    // 1, 0.
    auto [it, yeni] = grupNo.try_emplace(o.anaGrup, static_cast<int>(anaGruplar.size()));
    if (yeni) anaGruplar.push_back(o.anaGrup);
    o.sayi.anaGrup = it->second;
    sayilar.push_back(o.sayi);
  }
  std::vector<std::pair<std::int64_t, int>> yer;
  yer.reserve(sayilar.size());
  for (std::size_t i = 0; i < sayilar.size(); ++i) yer.emplace_back(sayilar[i].stokno, static_cast<int>(i));
  // Sorted so Yer can binary-search; stock numbers are read as they come, without any uniqueness
  // check.
  std::sort(yer.begin(), yer.end());
  // kept for long: without the room the strings grew with
  for (HucreDizisi* d : {&arama, &sira}) d->metin.shrink_to_fit();
  for (int c = 0; c < kStokHamAdet; ++c) {
    hucre[c].metin.shrink_to_fit();
    k->hucre[c] = std::make_shared<HucreDizisi>(std::move(hucre[c]));
  }
  k->arama = std::make_shared<HucreDizisi>(std::move(arama));
  k->sira = std::make_shared<HucreDizisi>(std::move(sira));
  k->sayilar = std::make_shared<std::vector<StokSayilari>>(std::move(sayilar));
  k->anaGruplar = std::make_shared<std::vector<std::string>>(std::move(anaGruplar));
  k->yer = std::make_shared<std::vector<std::pair<std::int64_t, int>>>(std::move(yer));
  return k;
}

// The column d with the cells of some rows replaced (row -> new cell with its comma).
std::shared_ptr<const HucreDizisi> Degistir(const HucreDizisi& d, const std::map<int, std::string>& yeni) {
  // Builds a new column instead of editing d, because d may still be shared with a published
  // catalogue. yeni is a std::map, so rows are visited in ascending order.
  auto s = std::make_shared<HucreDizisi>();
  s->metin.reserve(d.metin.size() + 64);
  s->bas.reserve(d.bas.size());
  std::size_t onceki = 0;
  for (const auto& [satir, hucre] : yeni) {
    const auto r = static_cast<std::size_t>(satir);
    // Each push records the end of cell i at its new offset. For example, d = "a,bb,c," with bas
    // {0,2,5,7}, replacing row 1 by "xyz,", yields "a,xyz,c," with bas {0,2,6,8}.
    for (std::size_t i = onceki; i < r; ++i) s->bas.push_back(static_cast<std::uint32_t>(s->metin.size() + d.bas[i + 1] - d.bas[onceki]));
    s->metin.append(d.metin, d.bas[onceki], d.bas[r] - d.bas[onceki]);
    s->metin += hucre;
    s->Bitti();
    onceki = r + 1;
  }
  for (std::size_t i = onceki; i < d.Adet(); ++i) s->bas.push_back(static_cast<std::uint32_t>(s->metin.size() + d.bas[i + 1] - d.bas[onceki]));
  // The tail of the final loop: cells after the last replaced row are copied in one append, and
  // their ends were pushed by the loop above.
  s->metin.append(d.metin, d.bas[onceki], std::string::npos);
  return s;
}

// The changes of the log after k's version up to surum applied to a copy of k; nullptr when
// the catalogue must be read again (a stock came, went or moved in the order).
std::shared_ptr<StokKatalogu> DegisiklikleriUygula(sqlite3* db, const StokKatalogu& k, std::int64_t surum) {
  // Each stock touched by log entries after k's version up to surum, once; an update that changes
  // the number logs both numbers.
  std::vector<std::int64_t> stoklar;
  {
    Hazir st(db, "SELECT DISTINCT STOKNO FROM stok_degisiklik WHERE NO > ?1 AND NO <= ?2");
    sqlite3_bind_int64(*st, 1, k.surum);
    sqlite3_bind_int64(*st, 2, surum);
    while (st.Adim()) stoklar.push_back(sqlite3_column_int64(*st, 0));
  }
  std::map<int, std::string> hucre[kStokHamAdet], arama;
  std::map<int, StokSayilari> sayilar;
  auto anaGruplar = k.anaGruplar;
  Hazir st(db, OkumaSorgusu("WHERE s.STOK_STOKNO = ?1"));
  for (const std::int64_t no : stoklar) {
    const int satir = k.Yer(no);
    // The statement is reset before rebinding so that it can be stepped again for each stock.
    sqlite3_reset(*st);
    sqlite3_bind_int64(*st, 1, no);
    const bool var = st.Adim();
    // A stock that is neither in the catalogue nor in the table now was inserted and deleted in
    // between, and there is nothing to patch. A renumbered stock shows up as one number that has
    // gone and one that has newly appeared, which forces a full read.
    if (satir < 0 && !var) continue;  // came and went between two searches
    if (satir < 0 || !var) return nullptr;
    StokOkumasi o = Oku(*st);
    std::string sira = o.sira + ',';
    // Rows are stored in sort-key order, and patching cannot move a row, so a changed SIRA forces
    // a full read.
    if (k.sira->Hucre(static_cast<std::size_t>(satir)) != sira) return nullptr;
    for (int c = 0; c < kStokHamAdet; ++c)
      if (k.hucre[c]->Hucre(static_cast<std::size_t>(satir)) != o.hucre[c]) hucre[c][satir] = std::move(o.hucre[c]);
    o.arama += ',';
    if (k.arama->Hucre(static_cast<std::size_t>(satir)) != o.arama) arama[satir] = std::move(o.arama);
    // A new main group copies the group list before appending, so the older catalogue's list and
    // indices stay as they were.
    auto g = std::find(anaGruplar->begin(), anaGruplar->end(), o.anaGrup);
    if (g == anaGruplar->end()) {
      auto yeni = std::make_shared<std::vector<std::string>>(*anaGruplar);
      yeni->push_back(o.anaGrup);
      anaGruplar = yeni;
      g = anaGruplar->end() - 1;
    }
    o.sayi.anaGrup = static_cast<int>(g - anaGruplar->begin());
    sayilar[satir] = o.sayi;
  }
  // The copy shares every column with k; only the columns that have changed cells are replaced
  // below.
  auto y = std::make_shared<StokKatalogu>(k);
  y->surum = surum;
  y->anaGruplar = anaGruplar;
  for (int c = 0; c < kStokHamAdet; ++c)
    if (!hucre[c].empty()) y->hucre[c] = Degistir(*k.hucre[c], hucre[c]);
  if (!arama.empty()) y->arama = Degistir(*k.arama, arama);
  if (!sayilar.empty()) {
    auto s = std::make_shared<std::vector<StokSayilari>>(*k.sayilar);
    for (const auto& [satir, sayi] : sayilar) (*s)[static_cast<std::size_t>(satir)] = sayi;
    y->sayilar = s;
  }
  return y;
}

// The catalogues of the databases this process serves, by file and catalogue identity (a few at
// most: tests open many small databases one after another).
struct KatalogKaydi {
  // Held while one thread reads or patches; a thread that waits here then finds the newer
  // catalogue and returns it.
  std::mutex guncelleme;  // one thread brings a catalogue up to date; the others wait for it
  std::shared_ptr<const StokKatalogu> katalog;
};
std::mutex kayitKilidi;
// Kaydi moves an entry to the front when used and drops the back when more than four are held.
// Callers still holding a dropped entry keep it alive.
std::list<std::pair<std::string, std::shared_ptr<KatalogKaydi>>> kayitlar;  // most recently used first
constexpr std::size_t kEnFazlaKatalog = 4;
constexpr std::int64_t kEnFazlaDegisiklik = 5000;  // more changes at once: read it all again

// Returns the entry for this key, creating an empty one (no catalogue yet) when none exists.
std::shared_ptr<KatalogKaydi> Kaydi(const std::string& kimlik) {
  std::lock_guard<std::mutex> l(kayitKilidi);
  for (auto it = kayitlar.begin(); it != kayitlar.end(); ++it) {
    if (it->first == kimlik) {
      kayitlar.splice(kayitlar.begin(), kayitlar, it);
      return it->second;
    }
  }
  kayitlar.emplace_front(kimlik, std::make_shared<KatalogKaydi>());
  if (kayitlar.size() > kEnFazlaKatalog) kayitlar.pop_back();
  return kayitlar.front().second;
}

}  // namespace

// Returns a catalogue that is at least as new as the change log's last entry, or nullptr when the
// database has no log or no identity. The catalogue pointer is only read or written under
// kayitKilidi, and rebuilding is serialized per entry by guncelleme.
std::shared_ptr<const StokKatalogu> GuncelStokKatalogu(sqlite3* db) {
  std::string kimlik;
  std::int64_t surum = 0, enEski = 0;
  {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT (SELECT KIMLIK FROM katalog_kimligi), (SELECT IFNULL(MAX(NO), 0) FROM stok_degisiklik), "
                           "(SELECT IFNULL(MIN(NO), 0) FROM stok_degisiklik)",
                           -1, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      return nullptr;  // a database without the change log
    }
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0)) {
      kimlik = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      surum = sqlite3_column_int64(st, 1);
      enEski = sqlite3_column_int64(st, 2);
    }
    sqlite3_finalize(st);
    // A database with the tables but no identity row also gets no catalogue.
    if (kimlik.empty()) return nullptr;
  }
  // a copy of the file elsewhere carries the same identity: the path tells them apart
  const char* dosya = sqlite3_db_filename(db, "main");
  const auto kayit = Kaydi(std::string(dosya ? dosya : "") + '\n' + kimlik);
  {
    std::lock_guard<std::mutex> l(kayitKilidi);
    // Fast path: a catalogue at or past the log's last entry is returned without waiting on
    // guncelleme.
    if (kayit->katalog && kayit->katalog->surum >= surum) return kayit->katalog;
  }
  // From here on only one thread per catalogue reads or patches; the others block and then take
  // the second check below.
  std::lock_guard<std::mutex> g(kayit->guncelleme);
  std::shared_ptr<const StokKatalogu> eski;
  {
    std::lock_guard<std::mutex> l(kayitKilidi);
    eski = kayit->katalog;
  }
  // another search may have brought it up to date (or further) meanwhile
  if (eski && eski->surum >= surum) return eski;
  std::shared_ptr<const StokKatalogu> yeni;
  // the log still reaches back to the copy (the entries after it are all there)
  if (eski && surum - eski->surum <= kEnFazlaDegisiklik && enEski <= eski->surum + 1)
    yeni = DegisiklikleriUygula(db, *eski, surum);
  // A full read happens when there is no catalogue yet, when there are more than 5000 changes, or
  // when the log no longer reaches back. For example, with copy version 100 and oldest entry 150,
  // entries 101 to 149 are gone. It also happens when patching gives up.
  if (!yeni) yeni = TumunuOku(db, kimlik, surum);
  std::lock_guard<std::mutex> l(kayitKilidi);
  kayit->katalog = yeni;
  return yeni;
}

// Writes the packet for one search: the catalogue rows chosen, filtered by words, with the raw
// cells copied and the prices computed with this customer's discounts.
std::string KatalogPaketiYaz(const StokKatalogu& k, sqlite3* db, int carino, bool kampanyali, const QStringList& kelimeler,
                             bool hepsiAday, const std::vector<std::int64_t>& adaylar) {
  // the rows, in the lists' order
  std::vector<int> satirlar;
  // All rows are taken in catalogue order. Otherwise candidate numbers missing from the catalogue
  // are dropped, and duplicates collapse after sorting by row.
  if (hepsiAday) {
    satirlar.resize(k.Adet());
    for (std::size_t i = 0; i < satirlar.size(); ++i) satirlar[i] = static_cast<int>(i);
  } else {
    satirlar.reserve(adaylar.size());
    for (const std::int64_t no : adaylar)
      if (const int r = k.Yer(no); r >= 0) satirlar.push_back(r);
    std::sort(satirlar.begin(), satirlar.end());
    satirlar.erase(std::unique(satirlar.begin(), satirlar.end()), satirlar.end());
  }
  if (!kelimeler.isEmpty()) {
    std::vector<QByteArray> kelime;
    for (const QString& w : kelimeler) kelime.push_back(w.toUtf8());
    const HucreDizisi& arama = *k.arama;
    // A row stays only if every word occurs somewhere in its search text; the comma is cut first
    // so it cannot take part in a match.
    satirlar.erase(std::remove_if(satirlar.begin(), satirlar.end(),
                                  [&](int r) {
                                    std::string_view a = arama.Hucre(static_cast<std::size_t>(r));
                                    a.remove_suffix(1);  // its comma
                                    for (const QByteArray& w : kelime)
                                      if (a.find(std::string_view(w.constData(), static_cast<std::size_t>(w.size()))) ==
                                          std::string_view::npos)
                                        return true;
                                    return false;
                                  }),
                   satirlar.end());
  }

  // the customer's discounts for each main group, and their text
  const std::vector<std::string>& gruplar = *k.anaGruplar;
  // Groups without a discount row keep zeros; rows for groups the catalogue does not know are
  // skipped below.
  std::vector<std::array<double, 4>> ind(gruplar.size(), {0, 0, 0, 0});
  {
    std::unordered_map<std::string_view, std::size_t> grupNo;
    for (std::size_t i = 0; i < gruplar.size(); ++i) grupNo.emplace(gruplar[i], i);
    Hazir st(db, "SELECT ANAGRUP, IND1, IND2, IND3, IND4 FROM indirimler "
                 "WHERE GRUPNO = (SELECT INDIRIMGRUBU FROM cariler WHERE CARINO = ?1)");
    sqlite3_bind_int64(*st, 1, carino);
    while (st.Adim()) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(*st, 0));
      const auto it = grupNo.find(t ? std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(*st, 0))) : std::string_view());
      if (it == grupNo.end()) continue;
      for (int i = 0; i < 4; ++i) ind[it->second][static_cast<std::size_t>(i)] = sqlite3_column_double(*st, i + 1);
    }
  }
  // The discount text is computed once per group instead of once per row.
  std::vector<std::string> yazi(gruplar.size());
  for (std::size_t g = 0; g < gruplar.size(); ++g)
    yazi[g] = IndirimYazisi(ind[g][0], ind[g][1], ind[g][2], ind[g][3]).toStdString();

  PaketYazici p;
  // The raw columns come first, then the sixteen price columns that StokFiyatSutunlari declares.
  for (const StokHamSutun& h : kStokHamSutunlari) p.Alan(h.ad, h.tur);
  StokFiyatSutunlari fiyat(p, kampanyali, NakitIskonto(db), TekCekimIskonto(db));
  // the plain columns: runs of neighbouring rows copied at once
  for (int c = 0; c < kStokHamAdet; ++c) {
    const HucreDizisi& d = *k.hucre[c];
    // Rows are ascending here, so neighbours form runs. For rows {3,4,5,9}, cells [3,6) go as one
    // slice of 3 cells and cell 9 as one of 1.
    for (std::size_t i = 0; i < satirlar.size();) {
      std::size_t j = i + 1;
      while (j < satirlar.size() && satirlar[j] == satirlar[j - 1] + 1) ++j;
      const auto a = static_cast<std::size_t>(satirlar[i]), b = static_cast<std::size_t>(satirlar[j - 1]) + 1;
      p.HazirHucreler(c, std::string_view(d.metin).substr(d.bas[a], d.bas[b] - d.bas[a]), static_cast<std::int64_t>(b - a));
      i = j;
    }
  }
  const std::vector<StokSayilari>& sayilar = *k.sayilar;
  // Price columns are written row by row after all raw columns, using each row's group discounts
  // and the group's precomputed text.
  for (const int r : satirlar) {
    const StokSayilari& s = sayilar[static_cast<std::size_t>(r)];
    StokFiyatSutunlari::Girdi g = s.fiyat;
    const auto grup = static_cast<std::size_t>(s.anaGrup);
    for (int i = 0; i < 4; ++i) g.ind[i] = ind[grup][static_cast<std::size_t>(i)];
    fiyat.Yaz(g, &yazi[grup]);
  }
  return p.Bitir();
}

// Creates the catalogue identity once: 16 random bytes as hex. Triggers log the stock number of
// every insert, delete and update, and keep only entries within 20000 of the last one.
// AUTOINCREMENT keeps log numbers rising even after deletes, so a catalogue version is never
// reused.
void StokDegisiklikKaydiKur(sqlite3* db) {
  SqlCalistir(db, R"SQL(
CREATE TABLE IF NOT EXISTS katalog_kimligi (KIMLIK TEXT NOT NULL);
INSERT INTO katalog_kimligi(KIMLIK) SELECT lower(hex(randomblob(16))) WHERE NOT EXISTS (SELECT 1 FROM katalog_kimligi);
CREATE TABLE IF NOT EXISTS stok_degisiklik (NO INTEGER PRIMARY KEY AUTOINCREMENT, STOKNO INTEGER NOT NULL);
CREATE TRIGGER IF NOT EXISTS stoklar_degisiklik_ekle AFTER INSERT ON stoklar BEGIN
  INSERT INTO stok_degisiklik(STOKNO) VALUES(new.STOK_STOKNO);
  DELETE FROM stok_degisiklik WHERE NO <= (SELECT MAX(NO) FROM stok_degisiklik) - 20000;
END;
CREATE TRIGGER IF NOT EXISTS stoklar_degisiklik_sil AFTER DELETE ON stoklar BEGIN
  INSERT INTO stok_degisiklik(STOKNO) VALUES(old.STOK_STOKNO);
  DELETE FROM stok_degisiklik WHERE NO <= (SELECT MAX(NO) FROM stok_degisiklik) - 20000;
END;
CREATE TRIGGER IF NOT EXISTS stoklar_degisiklik_degis AFTER UPDATE ON stoklar BEGIN
  INSERT INTO stok_degisiklik(STOKNO) VALUES(old.STOK_STOKNO);
  INSERT INTO stok_degisiklik(STOKNO) SELECT new.STOK_STOKNO WHERE new.STOK_STOKNO <> old.STOK_STOKNO;
  DELETE FROM stok_degisiklik WHERE NO <= (SELECT MAX(NO) FROM stok_degisiklik) - 20000;
END;
)SQL");
}
