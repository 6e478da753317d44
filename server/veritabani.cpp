/*
 * Creates and fills the server's SQLite database in one pass, and keeps small records of users and
 * their computers. VeritabaniKur runs everything inside a single BEGIN IMMEDIATE transaction: the
 * schema in kSema, the SIRA sort key for an older catalogue, demo data for an empty file, the
 * trigram search index and the stock change log. Any exception rolls all of it back and is
 * rethrown. The order is fixed: the index on SIRA needs the column first, and the search index and
 * change log are set up after the demo stocks so that those stocks are indexed in one build.
 * BilgisayarKaydet and KullaniciNoBul are used both during setup and by callers elsewhere.
 */
#include "veritabani.h"

#include "demoveri.h"
#include "katlama.h"
#include "stokkatalogu.h"
#include "ticaret_ortak.h"
#include "yontem.h"

#include <sqlite3.h>

namespace {

// One statement per table; see veritabani.h for what each holds.
const char* const kSema = R"SQL(
CREATE TABLE IF NOT EXISTS ayarlar (
  AD TEXT PRIMARY KEY,
  DEGER TEXT NOT NULL DEFAULT '');

CREATE TABLE IF NOT EXISTS saticilar (
  SATICINO INTEGER PRIMARY KEY,
  ADI TEXT NOT NULL DEFAULT '',
  TELEFON TEXT NOT NULL DEFAULT '',
  MAIL TEXT NOT NULL DEFAULT '');

CREATE TABLE IF NOT EXISTS kullanicilar (
  SIRANO INTEGER PRIMARY KEY,
  ADI TEXT NOT NULL UNIQUE,
  SIFRE TEXT NOT NULL DEFAULT '',
  AKTIF INTEGER NOT NULL DEFAULT 1,
  MUSTERITIPI INTEGER NOT NULL DEFAULT 0,
  CARINO INTEGER NOT NULL DEFAULT 0,
  SATICINO INTEGER NOT NULL DEFAULT 0,
  MAIL TEXT NOT NULL DEFAULT '',
  ADSOYAD TEXT NOT NULL DEFAULT '');

CREATE TABLE IF NOT EXISTS bilgisayarlar (
  KIMLIK TEXT PRIMARY KEY,
  KULLANICINO INTEGER NOT NULL,
  SURUM INTEGER);

CREATE TABLE IF NOT EXISTS cariler (
  CARINO INTEGER PRIMARY KEY,
  CARIKOD TEXT NOT NULL DEFAULT '',
  CARIADI TEXT NOT NULL DEFAULT '',
  SATICINO INTEGER NOT NULL DEFAULT 0,
  ADRES1 TEXT NOT NULL DEFAULT '',
  ADRES2 TEXT NOT NULL DEFAULT '',
  ILCE TEXT NOT NULL DEFAULT '',
  SEHIR TEXT NOT NULL DEFAULT '',
  TELEFON TEXT NOT NULL DEFAULT '',
  FAX TEXT NOT NULL DEFAULT '',
  VERGIDAIRESI TEXT NOT NULL DEFAULT '',
  VERGINO TEXT NOT NULL DEFAULT '',
  YETKILI TEXT NOT NULL DEFAULT '',
  MAIL TEXT NOT NULL DEFAULT '',
  KARGOAMBAR TEXT NOT NULL DEFAULT '',
  BAKIYE REAL NOT NULL DEFAULT 0,
  VADEGECIKME INTEGER NOT NULL DEFAULT 0,
  INDIRIMGRUBU INTEGER NOT NULL DEFAULT 1,
  AKTIF INTEGER NOT NULL DEFAULT 1);
CREATE INDEX IF NOT EXISTS cariler_satici ON cariler(SATICINO);

CREATE TABLE IF NOT EXISTS indirimler (
  GRUPNO INTEGER NOT NULL,
  ANAGRUP TEXT NOT NULL,
  IND1 REAL NOT NULL DEFAULT 0,
  IND2 REAL NOT NULL DEFAULT 0,
  IND3 REAL NOT NULL DEFAULT 0,
  IND4 REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (GRUPNO, ANAGRUP));

CREATE TABLE IF NOT EXISTS stoklar (
  STOK_STOKNO INTEGER PRIMARY KEY,
  BARKOD TEXT NOT NULL DEFAULT '',
  BARKOD_BARKODNO INTEGER NOT NULL DEFAULT 0,
  ADI TEXT NOT NULL DEFAULT '',
  MARKA TEXT NOT NULL DEFAULT '',
  MODEL TEXT NOT NULL DEFAULT '',
  FINISHKOD TEXT NOT NULL DEFAULT '',
  OEM1 TEXT NOT NULL DEFAULT '',
  OEM2 TEXT NOT NULL DEFAULT '',
  OEM3 TEXT NOT NULL DEFAULT '',
  OEM4 TEXT NOT NULL DEFAULT '',
  OEMNO TEXT NOT NULL DEFAULT '',
  URETICIKODU TEXT NOT NULL DEFAULT '',
  DIGERADI TEXT NOT NULL DEFAULT '',
  DPKOD TEXT NOT NULL DEFAULT '',
  PKOD TEXT NOT NULL DEFAULT '',
  BIRIM TEXT NOT NULL DEFAULT 'ADET',
  ANAGRUP TEXT NOT NULL DEFAULT '',
  OZELKOD TEXT NOT NULL DEFAULT '',
  KDV REAL NOT NULL DEFAULT 20,
  FIYAT REAL NOT NULL DEFAULT 0,
  ESKIFIYAT REAL NOT NULL DEFAULT 0,
  KAMPFIYAT REAL NOT NULL DEFAULT 0,
  K INTEGER NOT NULL DEFAULT 0,
  Y INTEGER NOT NULL DEFAULT 0,
  DURUM INTEGER NOT NULL DEFAULT 1,
  RESIM INTEGER NOT NULL DEFAULT 0,
  KALAN REAL NOT NULL DEFAULT 0,
  ALINANSIPARIS REAL NOT NULL DEFAULT 0,
  VERILENSIPARIS REAL NOT NULL DEFAULT 0,
  ARAMA TEXT NOT NULL DEFAULT '',
  SIRA TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS stoklar_barkod ON stoklar(BARKOD);

CREATE TABLE IF NOT EXISTS resimler (
  STOKNO INTEGER PRIMARY KEY,
  JPEG BLOB NOT NULL);

CREATE TABLE IF NOT EXISTS teslimler (
  SIRANO INTEGER PRIMARY KEY,
  ADI TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS kargoturleri (
  SIRANO INTEGER PRIMARY KEY,
  ADI TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS kargolar (
  SIRANO INTEGER PRIMARY KEY,
  TURNO INTEGER NOT NULL,
  ADI TEXT NOT NULL,
  UYARI TEXT NOT NULL DEFAULT '');

CREATE TABLE IF NOT EXISTS sepet (
  SIRANO INTEGER PRIMARY KEY AUTOINCREMENT,
  CARINO INTEGER NOT NULL,
  STOKNO INTEGER NOT NULL,
  BARKOD TEXT NOT NULL DEFAULT '',
  STOKADI TEXT NOT NULL DEFAULT '',
  MIKTAR REAL NOT NULL DEFAULT 0,
  KDV REAL NOT NULL DEFAULT 0,
  BIRIMFIYAT REAL NOT NULL DEFAULT 0,
  IND1 REAL NOT NULL DEFAULT 0,
  IND2 REAL NOT NULL DEFAULT 0,
  IND3 REAL NOT NULL DEFAULT 0,
  IND4 REAL NOT NULL DEFAULT 0,
  K INTEGER NOT NULL DEFAULT 0,
  VERENID INTEGER NOT NULL DEFAULT 0,
  SEC INTEGER NOT NULL DEFAULT 1,
  VERILISTARIHI REAL NOT NULL DEFAULT 0,
  SAAT TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS sepet_cari ON sepet(CARINO);

CREATE TABLE IF NOT EXISTS siparisler (
  IDNO INTEGER PRIMARY KEY AUTOINCREMENT,
  CARINO INTEGER NOT NULL,
  TARIH REAL NOT NULL,
  SAAT TEXT NOT NULL DEFAULT '',
  VERENID INTEGER NOT NULL DEFAULT 0,
  VEREN TEXT NOT NULL DEFAULT '',
  TESLIMID INTEGER NOT NULL DEFAULT 0,
  KARGOID INTEGER NOT NULL DEFAULT 0,
  KARGOFIRMAID INTEGER NOT NULL DEFAULT 0,
  ACIKLAMA TEXT NOT NULL DEFAULT '',
  EKINDIRIM REAL NOT NULL DEFAULT 0,
  ODEMEBILGI TEXT NOT NULL DEFAULT '',
  DURUMNO INTEGER NOT NULL DEFAULT 0,
  DURUM TEXT NOT NULL DEFAULT 'Alındı',
  BIZIMMESAJ TEXT NOT NULL DEFAULT '',
  SATICINOTU TEXT NOT NULL DEFAULT '',
  KUR TEXT NOT NULL DEFAULT 'TL',
  KURTL REAL NOT NULL DEFAULT 1);
CREATE INDEX IF NOT EXISTS siparisler_cari ON siparisler(CARINO);

CREATE TABLE IF NOT EXISTS siparissatirlari (
  STOKHAR_NO INTEGER PRIMARY KEY AUTOINCREMENT,
  IDNO INTEGER NOT NULL,
  SEPETSIRANO INTEGER NOT NULL DEFAULT 0,
  CARINO INTEGER NOT NULL,
  STOKNO INTEGER NOT NULL,
  BARKOD TEXT NOT NULL DEFAULT '',
  STOKADI TEXT NOT NULL DEFAULT '',
  MIKTAR REAL NOT NULL DEFAULT 0,
  KDV REAL NOT NULL DEFAULT 0,
  BIRIMFIYAT REAL NOT NULL DEFAULT 0,
  ILKFIYAT REAL NOT NULL DEFAULT 0,
  IND1 REAL NOT NULL DEFAULT 0,
  IND2 REAL NOT NULL DEFAULT 0,
  IND3 REAL NOT NULL DEFAULT 0,
  IND4 REAL NOT NULL DEFAULT 0,
  TESLIMEDILEN REAL NOT NULL DEFAULT 0,
  KALAN REAL NOT NULL DEFAULT 0,
  VERENID INTEGER NOT NULL DEFAULT 0,
  VERILISTARIHI REAL NOT NULL DEFAULT 0,
  SAAT TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS siparissatirlari_siparis ON siparissatirlari(IDNO);
CREATE INDEX IF NOT EXISTS siparissatirlari_cari ON siparissatirlari(CARINO, STOKNO);
)SQL";

// The search index over the folded search texts: every three letters of ARAMA (trigrams, FTS5),
// kept by triggers as stocks come, go or change their search text. It only narrows the rows; the
// search still checks each word in ARAMA itself (so "detail=none", the smallest form, is enough).
void AramaDiziniKur(sqlite3* db) {
  // The check looks only at the name. Once stok_ara exists, the whole script below is skipped, so
  // its triggers are assumed to exist as well and are never created again.
  if (TekSayi(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'stok_ara'") > 0) return;
  // With external content, 'rebuild' indexes every current stoklar row at once. From then on the
  // triggers keep the index in step. Deleting an entry needs the old ARAMA text so its trigrams
  // can be removed. The update trigger fires only when the stock number or ARAMA changes, so price
  // or quantity updates never touch the index.
  SqlCalistir(db, R"SQL(
CREATE VIRTUAL TABLE stok_ara USING fts5(ARAMA, content='stoklar', content_rowid='STOK_STOKNO',
                                         tokenize='trigram case_sensitive 1', detail=none);
INSERT INTO stok_ara(stok_ara) VALUES('rebuild');
CREATE TRIGGER stoklar_ara_ekle AFTER INSERT ON stoklar BEGIN
  INSERT INTO stok_ara(rowid, ARAMA) VALUES(new.STOK_STOKNO, new.ARAMA);
END;
CREATE TRIGGER stoklar_ara_sil AFTER DELETE ON stoklar BEGIN
  INSERT INTO stok_ara(stok_ara, rowid, ARAMA) VALUES('delete', old.STOK_STOKNO, old.ARAMA);
END;
CREATE TRIGGER stoklar_ara_degis AFTER UPDATE OF STOK_STOKNO, ARAMA ON stoklar BEGIN
  INSERT INTO stok_ara(stok_ara, rowid, ARAMA) VALUES('delete', old.STOK_STOKNO, old.ARAMA);
  INSERT INTO stok_ara(rowid, ARAMA) VALUES(new.STOK_STOKNO, new.ARAMA);
END;
)SQL");
}

}  // namespace

void VeritabaniKur(sqlite3* db, const VeriAyarlari& ayar) {
  // One transaction for the schema and the data: one write to disk, and never half a database.
  SqlCalistir(db, "BEGIN IMMEDIATE");
  // Whatever throws inside, the rollback below undoes the schema and data written so far, and the
  // same exception reaches the caller.
  try {
    SqlCalistir(db, kSema);
    // kSema creates a new stoklar with SIRA already in it, and CREATE TABLE IF NOT EXISTS leaves
    // an existing table as it is. So this count is zero only for a file whose stoklar was created
    // without the column.
    if (TekSayi(db, "SELECT COUNT(*) FROM pragma_table_info('stoklar') WHERE name = 'SIRA'") == 0) {
      // A catalogue written before the sort key existed gets it now.
      SqlCalistir(db, "ALTER TABLE stoklar ADD COLUMN SIRA TEXT NOT NULL DEFAULT ''");
      // Rows are read and rewritten within the same open transaction, one UPDATE per stock.
      Sorgu oku(db, "SELECT STOK_STOKNO, ADI FROM stoklar");
      Sorgu yaz(db, "UPDATE stoklar SET SIRA = ? WHERE STOK_STOKNO = ?");
      while (oku.Adim()) {
        // Each stock's key is derived from its name alone. The chained Bagla calls bind the key to
        // ?1 and the stock number to ?2 before running the statement.
        yaz.Bagla(1, TurkceSiraAnahtari(oku.Text(1))).Bagla(2, oku.Int(0)).Calistir();
        // Resetting the statement lets the next row bind and run it again. Without the reset, only
        // the first row would be updated.
        yaz.Sifirla();
      }
    }
    // After the key column exists (a catalogue of an older file gets it just above).
    SqlCalistir(db, "CREATE INDEX IF NOT EXISTS stoklar_sira ON stoklar(SIRA, STOK_STOKNO)");
    // Any row in kullanicilar marks the file as already filled, so demo data is never loaded
    // twice.
    if (TekSayi(db, "SELECT COUNT(*) FROM kullanicilar") > 0) {
      // Already filled: only make sure the configured demo identity maps to the demo customer.
      if (!ayar.demoKimlik.isEmpty()) {
        // If no MUSTERI user exists, the result is 0 and no computer record is written.
        const int musteri = KullaniciNoBul(db, QStringLiteral("MUSTERI"));
        if (musteri > 0) BilgisayarKaydet(db, ayar.demoKimlik, musteri);
      }
    } else {
      // Runs only on an empty kullanicilar table, inside the same transaction, so a failure leaves
      // no half-filled file.
      DemoVeriDoldur(db, ayar);
    }
    AramaDiziniKur(db);  // after the demo stocks: one build of the index instead of one insert per stock
    StokDegisiklikKaydiKur(db);  // likewise: the demo stocks are not logged one by one
    // Only at this point do the schema, the sort keys, the demo data and the index become visible,
    // all together.
    SqlCalistir(db, "COMMIT");
  } catch (...) {
    // The rollback's result is ignored, so a rollback failure cannot replace the exception that is
    // rethrown below.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Ties a computer identity to a user. Registering the same KIMLIK again moves it to the new user
// and version instead of failing on the primary key.
void BilgisayarKaydet(sqlite3* db, const QString& kimlik, int kullaniciNo, int surum) {
  Sorgu s(db,
          "INSERT INTO bilgisayarlar(KIMLIK, KULLANICINO, SURUM) VALUES(?, ?, ?) "
          "ON CONFLICT(KIMLIK) DO UPDATE SET KULLANICINO = excluded.KULLANICINO, SURUM = excluded.SURUM");
  // excluded holds the values this INSERT proposed, so a conflicting row takes exactly the ones
  // bound here.
  s.Bagla(1, kimlik).Bagla(2, kullaniciNo);
  // A version of 0 or below is stored as NULL rather than as the number. For example, surum 0
  // leaves SURUM empty, while surum 3 stores 3.
  if (surum > 0)
    s.Bagla(3, surum);
  else
    s.BaglaNull(3);
  s.Calistir();
}

// The version is stored as decimal text in ayarlar under the name SURUM. For example, 12 is stored
// as "12".
void SunulanSurumAyarla(sqlite3* db, int surum) { AyarYaz(db, QStringLiteral("SURUM"), QString::number(surum)); }

// ADI is UNIQUE, so at most one row can match. An unknown name gives 0, which callers such as
// VeritabaniKur treat as "no such user".
int KullaniciNoBul(sqlite3* db, const QString& adi) {
  Sorgu s(db, "SELECT SIRANO FROM kullanicilar WHERE ADI = ?");
  s.Bagla(1, adi);
  return s.Adim() ? static_cast<int>(s.Int(0)) : 0;
}
