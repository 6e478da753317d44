// Stock search, the customer's stock prices and stock pictures.

#include "katlama.h"
#include "stokkatalogu.h"
#include "ticaret_ortak.h"
#include "ticaret_yontemleri.h"
#include "veritabani.h"
#include "yontem.h"

#include "platform/core/paket.h"
#include "session/baglantiu.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "demoveri.h"

void MetinYaz(PaketYazici& p, int col, const Sorgu& s, int scol) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s.Ham(), scol));
  if (!t) {
    p.Text(col, std::string_view());
    return;
  }
  p.Text(col, std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(s.Ham(), scol))));
}

static double SayiAyari(sqlite3* db, const char* ad, double bos) {
  QString m = AyarOku(db, QString::fromLatin1(ad)).trimmed();
  m.replace(u',', u'.');
  bool ok = false;
  const double v = m.toDouble(&ok);
  return ok ? v : bos;
}

double NakitIskonto(sqlite3* db) { return SayiAyari(db, "NAKITISKONTO", 0); }
double TekCekimIskonto(sqlite3* db) { return SayiAyari(db, "TEKCEKIMISKONTO", 0); }

std::string StokPaketiYaz(sqlite3* db, int carino, bool kampanyali, const QString& kosul,
                          const std::function<void(Sorgu&)>& bagla, const QString& sirala) {
  const QString sql = QStringLiteral(
                          "SELECT %3, "
                          "IFNULL(i.IND1, 0), IFNULL(i.IND2, 0), IFNULL(i.IND3, 0), IFNULL(i.IND4, 0) "
                          "FROM stoklar s "
                          "LEFT JOIN indirimler i ON i.GRUPNO = (SELECT INDIRIMGRUBU FROM cariler WHERE CARINO = ?1) "
                          "AND i.ANAGRUP = s.ANAGRUP "
                          "WHERE %1 ORDER BY %2")
                          .arg(kosul.isEmpty() ? QStringLiteral("1") : kosul, sirala, QLatin1String(kStokSecimi));
  const QByteArray sqlU = sql.toUtf8();
  Sorgu s(db, sqlU.constData());
  s.Bagla(1, carino);
  if (bagla) bagla(s);

  PaketYazici p;
  // Columns 0..24 come straight from the query, in the stock grid's order.
  for (const StokHamSutun& h : kStokHamSutunlari) p.Alan(h.ad, h.tur);
  StokFiyatSutunlari fiyat(p, kampanyali, NakitIskonto(db), TekCekimIskonto(db));
  while (s.Adim()) {
    for (int c = 0; c < kStokHamAdet; ++c) {
      if (kStokHamSutunlari[c].tur == TFieldType::ftString)
        MetinYaz(p, c, s, c);
      else if (kStokHamSutunlari[c].tur == TFieldType::ftInteger)
        p.Int(c, s.Int(c));
      else
        p.Float(c, s.Float(c));
    }
    StokFiyatSutunlari::Girdi g;
    g.kdv = s.Float(22);
    g.liste = s.Float(25);
    g.kamp = s.Float(26);
    g.k = s.Int(27);
    g.y = s.Int(28);
    g.eski = s.Float(29);
    for (int i = 0; i < 4; ++i) g.ind[i] = s.Float(30 + i);
    fiyat.Yaz(g);
  }
  return p.Bitir();
}

// StokAraGetirDravik(kod text, bilgi session) -> packet.
// Every word of the text must occur in the stock's folded search text (name, brand, model,
// other name, barcode, finish/OEM/maker codes; codes also without their punctuation).
// "%" or "*" alone lists the whole catalogue; a blank text lists nothing.
// A text longer than kEnUzunArama characters lists nothing and is not looked at further.
static constexpr int kEnFazlaKelime = 60;
static constexpr qsizetype kEnUzunArama = 1000;

// The trigram index's query for the words: every three letters of every word of three or more
// letters (each a quoted term); empty when no word is that long.
static QString UcluSorgu(const QStringList& kelimeler) {
  QStringList ucluler;
  for (const QString& k : kelimeler) {
    const QList<uint> harf = k.toUcs4();
    for (qsizetype i = 0; i + 3 <= harf.size(); ++i) {
      QString u = QString::fromUcs4(reinterpret_cast<const char32_t*>(harf.constData() + i), 3);
      u.replace(u'"', QStringLiteral("\"\""));
      u = u'"' + u + u'"';
      if (!ucluler.contains(u)) ucluler << u;
    }
  }
  return ucluler.join(QStringLiteral(" AND "));
}

// The condition of a search over the stocks "s", its texts bound from ?2 on. Every word is
// checked in the search text itself; the trigram index first narrows the rows to those holding
// all three-letter pieces of the words. A narrow result is looked up through the index and sorted;
// a wide one (a quarter of the catalogue or more) is read in the order of the sort key's index,
// which needs no sorting.
namespace {
struct AramaKosulu {
  QString kosul;
  QStringList metinler;  // bound to ?2, ?3 ...
};
}  // namespace

static AramaKosulu StokAramaKosulu(sqlite3* db, const QString& kod) {
  if (kod.size() > kEnUzunArama) return {QStringLiteral("0"), {}};
  bool hepsi = false;
  const QStringList kelimeler = AramaKelimeleri(kod, &hepsi, kEnFazlaKelime + 1);
  // No stock's search text holds that many different words (and SQL would refuse the query).
  if (kelimeler.size() > kEnFazlaKelime) return {QStringLiteral("0"), {}};
  if (kelimeler.isEmpty()) return {hepsi ? QStringLiteral("1") : QStringLiteral("0"), {}};
  AramaKosulu k;
  QStringList parcalar;
  const QString uclu = UcluSorgu(kelimeler);
  if (!uclu.isEmpty()) {
    Sorgu say(db, "SELECT COUNT(*) FROM stok_ara WHERE stok_ara MATCH ?");
    say.Bagla(1, uclu);
    const qint64 aday = say.Adim() ? say.Int(0) : 0;
    const qint64 katalog = TekSayi(db, "SELECT MAX(STOK_STOKNO) FROM stoklar");
    if (aday == 0) return {QStringLiteral("0"), {}};
    // "+" keeps the stock number from choosing the plan: then the sort key's index does
    parcalar << QStringLiteral("%1s.STOK_STOKNO IN (SELECT rowid FROM stok_ara WHERE stok_ara MATCH ?2)")
                    .arg(aday * 4 >= katalog ? QStringLiteral("+") : QString());
    k.metinler << uclu;
  }
  for (const QString& kelime : kelimeler) {
    k.metinler << kelime;
    parcalar << QStringLiteral("instr(s.ARAMA, ?%1) > 0").arg(k.metinler.size() + 1);
  }
  k.kosul = parcalar.join(QStringLiteral(" AND "));
  return k;
}

// The stocks holding every three-letter piece of the words, by the trigram index.
static std::vector<std::int64_t> UcluAdaylar(sqlite3* db, const QString& uclu) {
  std::vector<std::int64_t> adaylar;
  Sorgu s(db, "SELECT rowid FROM stok_ara WHERE stok_ara MATCH ?");
  s.Bagla(1, uclu);
  while (s.Adim()) adaylar.push_back(s.Int(0));
  return adaylar;
}

namespace {
// One read transaction for a search (unless the caller has one): the catalogue's version, the
// trigram index and the discounts are read at one moment.
class OkumaIslemi {
 public:
  explicit OkumaIslemi(sqlite3* db) : db_(db), bizim_(sqlite3_get_autocommit(db) != 0) {
    if (bizim_) SqlCalistir(db, "BEGIN");
  }
  ~OkumaIslemi() {
    if (bizim_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  OkumaIslemi(const OkumaIslemi&) = delete;
  OkumaIslemi& operator=(const OkumaIslemi&) = delete;

 private:
  sqlite3* db_;
  bool bizim_;
};
}  // namespace

static void StokAraGetirDravik(Cagri& c, Yanit& y) {
  const auto bilgi = c.Oturum(1);
  const int carino = bilgi ? bilgi->CARINO() : 0;
  const bool kampanyali = !bilgi || Kampanyali(bilgi->MusteriTipi());
  const QString kod = c.Text(0);
  OkumaIslemi islem(c.db);
  if (const auto katalog = GuncelStokKatalogu(c.db)) {
    // the rows from the catalogue in memory: the same answer as the query below
    bool hepsi = false;
    QStringList kelimeler;
    if (kod.size() <= kEnUzunArama) kelimeler = AramaKelimeleri(kod, &hepsi, kEnFazlaKelime + 1);
    std::vector<std::int64_t> adaylar;
    bool hepsiAday = false;
    if (kelimeler.size() > kEnFazlaKelime || (kelimeler.isEmpty() && !hepsi)) {
      // nothing matches
    } else if (const QString uclu = UcluSorgu(kelimeler); !uclu.isEmpty()) {
      adaylar = UcluAdaylar(c.db, uclu);
    } else {
      hepsiAday = true;
    }
    y.Paket(KatalogPaketiYaz(*katalog, c.db, carino, kampanyali, kelimeler, hepsiAday, adaylar));
    return;
  }
  // A search may read the whole catalogue: the connection reads the file through a mapping rather
  // than copying it page by page (a no-op once set).
  sqlite3_exec(c.db, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
  const AramaKosulu k = StokAramaKosulu(c.db, kod);
  y.Paket(StokPaketiYaz(c.db, carino, kampanyali, k.kosul, [&](Sorgu& s) {
    for (int i = 0; i < k.metinler.size(); ++i) s.Bagla(i + 2, k.metinler[i]);
  }));
}

namespace {

// A picture of a spare part: a deterministic drawing from the stock number (no text, so no
// font machinery is needed), 480 x 360, JPEG.
QByteArray ResimCiz(int stokno, const QString& anaGrup) {
  DemoRastgele r(0x5EED0000ull + static_cast<std::uint64_t>(stokno) * 7919u);
  QImage img(480, 360, QImage::Format_RGB32);
  const QColor zemin1 = QColor::fromHsv(r.Aralik(0, 359), r.Aralik(10, 40), 245);
  const QColor zemin2 = QColor::fromHsv(r.Aralik(0, 359), r.Aralik(20, 60), 200);
  {
    QPainter boya(&img);
    boya.setRenderHint(QPainter::Antialiasing);
    QLinearGradient zemin(0, 0, 480, 360);
    zemin.setColorAt(0, zemin1);
    zemin.setColorAt(1, zemin2);
    boya.fillRect(img.rect(), zemin);
    const QColor metal = QColor::fromHsv(r.Aralik(190, 230), r.Aralik(0, 40), r.Aralik(120, 200));
    const QColor vurgu = QColor::fromHsv(r.Aralik(0, 359), r.Aralik(150, 255), r.Aralik(150, 230));
    const int tur = (qHash(anaGrup) + static_cast<uint>(stokno)) % 3;
    boya.setPen(QPen(metal.darker(160), 3));
    if (tur == 0) {
      // a disc with bolt holes
      QRadialGradient g(240, 180, 150, 200, 140);
      g.setColorAt(0, metal.lighter(150));
      g.setColorAt(1, metal.darker(130));
      boya.setBrush(g);
      boya.drawEllipse(QPointF(240, 180), 150, 150);
      boya.setBrush(zemin1);
      boya.drawEllipse(QPointF(240, 180), 45, 45);
      const int delik = r.Aralik(4, 6);
      boya.setBrush(metal.darker(200));
      for (int i = 0; i < delik; ++i) {
        const double a = 2 * M_PI * i / delik;
        boya.drawEllipse(QPointF(240 + 80 * std::cos(a), 180 + 80 * std::sin(a)), 12, 12);
      }
    } else if (tur == 1) {
      // a box-shaped part with ribs
      QLinearGradient g(60, 80, 420, 300);
      g.setColorAt(0, metal.lighter(140));
      g.setColorAt(1, metal.darker(140));
      boya.setBrush(g);
      boya.drawRoundedRect(QRectF(70, 90, 340, 190), 24, 24);
      boya.setPen(QPen(metal.darker(200), 4));
      const int kaburga = r.Aralik(5, 11);
      for (int i = 1; i < kaburga; ++i) {
        const double x = 70 + 340.0 * i / kaburga;
        boya.drawLine(QPointF(x, 105), QPointF(x, 265));
      }
    } else {
      // a shaft with two joints
      QLinearGradient g(0, 150, 0, 210);
      g.setColorAt(0, metal.lighter(160));
      g.setColorAt(1, metal.darker(150));
      boya.setBrush(g);
      boya.drawRoundedRect(QRectF(60, 160, 360, 40), 18, 18);
      boya.setBrush(metal.darker(120));
      boya.drawEllipse(QPointF(70, 180), 50, 50);
      boya.drawEllipse(QPointF(410, 180), 50, 50);
    }
    boya.setPen(Qt::NoPen);
    boya.setBrush(vurgu);
    boya.drawRect(QRectF(0, 330, 480, 30));
    // fine grain so the picture is not trivially small
    for (int i = 0; i < 1500; ++i) {
      const int x = r.Aralik(0, 479), yy = r.Aralik(0, 329);
      img.setPixelColor(x, yy, img.pixelColor(x, yy).darker(r.Aralik(105, 125)));
    }
  }
  QByteArray bayt;
  QBuffer tampon(&bayt);
  tampon.open(QIODevice::WriteOnly);
  QImageWriter yazici(&tampon, "jpg");
  yazici.setQuality(85);
  if (!yazici.write(img)) return {};
  return bayt;
}

}  // namespace

QByteArray StokResmi(sqlite3* db, int stokno) {
  {
    Sorgu s(db, "SELECT JPEG FROM resimler WHERE STOKNO = ?");
    s.Bagla(1, stokno);
    if (s.Adim()) {
      const void* p = sqlite3_column_blob(s.Ham(), 0);
      return QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(s.Ham(), 0));
    }
  }
  QString anaGrup;
  {
    Sorgu s(db, "SELECT ANAGRUP FROM stoklar WHERE STOK_STOKNO = ? AND RESIM = 1");
    s.Bagla(1, stokno);
    if (!s.Adim()) return {};
    anaGrup = s.Text(0);
  }
  const QByteArray jpeg = ResimCiz(stokno, anaGrup);
  if (jpeg.isEmpty()) return {};
  // The cache is an optimisation: a read-only moment of the database must not lose the picture.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO resimler(STOKNO, JPEG) VALUES(?, ?)", -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_int(st, 1, stokno);
    sqlite3_bind_blob(st, 2, jpeg.constData(), static_cast<int>(jpeg.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
  }
  sqlite3_finalize(st);
  return jpeg;
}

// ResimVer5(stokno int, out boy size) -> stream; size 0 and no bytes when there is no picture.
static void ResimVer5(Cagri& c, Yanit& y) {
  const QByteArray jpeg = StokResmi(c.db, c.Int(0));
  y.Int(jpeg.size());
  y.Akis(jpeg);
}

void StokYontemleriniKaydet(YontemTablosu& t) {
  t.Ekle(QStringLiteral("StokAraGetirDravik"), StokAraGetirDravik);
  t.Ekle(QStringLiteral("ResimVer5"), ResimVer5);
}
