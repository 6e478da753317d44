#pragma once
// The catalogue in memory for the stock search: every stock in the lists' order (SIRA,
// STOK_STOKNO) with its plain columns already written as packet text, its search text and the
// numbers its prices come from. A search then copies runs of ready cells and computes only the
// customer's prices, instead of reading, converting and formatting every row per request.
//
// The copy follows the database through the change log stok_degisiklik (triggers on stoklar
// record every stock inserted, changed or deleted): before a search the changes since the copy
// are applied, the changed stocks' cells only; a change of order (a new, deleted or renamed
// stock) or a log that no longer reaches back to the copy reads the catalogue again. Copies are
// immutable and shared: a search keeps the one it started with.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/paket.h"

struct sqlite3;
class Sorgu;

// The stock lists' columns that come straight from the stock table, in the grids' order, and
// the select list that reads them (s the stock table) followed by FIYAT, KAMPFIYAT, K, Y, ESKIFIYAT.
struct StokHamSutun {
  const char* ad;
  TFieldType tur;
};
inline constexpr int kStokHamAdet = 25;
extern const StokHamSutun kStokHamSutunlari[kStokHamAdet];
extern const char kStokSecimi[];

// The computed price columns of the stock lists (LISTEFIYAT1 ... ESKIFIYAT), declared on a
// writer after the plain ones; Yaz appends one stock's cells.
class StokFiyatSutunlari {
 public:
  struct Girdi {
    double kdv = 0, liste = 0, kamp = 0, eski = 0;
    std::int64_t k = 0, y = 0;
    double ind[4] = {0, 0, 0, 0};  // the customer's discounts for the stock's main group
  };
  StokFiyatSutunlari(PaketYazici& p, bool kampanyali, double nakit, double tek);
  // indirimYazisi: the discount text of ind when already known (UTF-8), else nullptr.
  void Yaz(const Girdi& g, const std::string* indirimYazisi = nullptr);

 private:
  PaketYazici& p_;
  bool kampanyali_;
  double nakit_, tek_;
  int cListe_, cKamp_, cFiyat_, cY_, cK_, cYazi_, cNet_, cKdvDahil_, cTek_, cNakit_, cInd_[4], cIndirim_, cEski_;
};

class StokKatalogu;

// The catalogue as of the database's current state, read or brought up to date first; nullptr
// when the database keeps no change log. Call inside a read transaction (the copy and what the
// caller reads next then belong to one moment).
std::shared_ptr<const StokKatalogu> GuncelStokKatalogu(sqlite3* db);

// The stock packet of a search over the catalogue: the stocks whose search text holds every word
// (folded), limited to adaylar (stock numbers, any order) unless hepsiAday, in the lists' order,
// priced for the customer; the same bytes as StokPaketiYaz with the matching condition.
std::string KatalogPaketiYaz(const StokKatalogu& k, sqlite3* db, int carino, bool kampanyali, const QStringList& kelimeler,
                             bool hepsiAday, const std::vector<std::int64_t>& adaylar);

// The change log's schema and triggers (idempotent; after the stocks are filled).
void StokDegisiklikKaydiKur(sqlite3* db);
