// Stock search with Turkish folding, the customer's prices in the stock packet, pictures.

#include <QImage>
#include <sqlite3.h>

#include "katlama.h"
#include "ticaret_ortak.h"
#include "ticaret_test_ortak.h"

namespace {

// The fixture's database handle db is shared by the helpers and by tests that read or change
// tables directly.
class StokTest : public TicaretTest {
 protected:
  // Runs the stock search as the given user, MUSTERI by default, and loads the returned packet
  // into a dataset.
  std::unique_ptr<TClientDataSet> Ara(const QString& metin, const QString& kullanici = QStringLiteral("MUSTERI")) {
    return Paket(QStringLiteral("StokAraGetirDravik"), {metin, OturumJson(Oturum(kullanici))});
  }
  // Runs one SQL statement and returns the first column of its first row, or -1 when no row comes
  // back. Statements that return no rows also give -1, so tests use this to run their UPDATE,
  // INSERT and DELETE and ignore the result.
  qint64 Say(const QString& sql) {
    sqlite3_stmt* st = nullptr;
    const QByteArray u = sql.toUtf8();
    sqlite3_prepare_v2(db, u.constData(), -1, &st, nullptr);
    const qint64 v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return v;
  }
};

// Applies each positive rate to what is left, so the discounts compound. For example, 100 with
// rates 10 and 5 gives 90, then 85.5, not 85. Zero or negative rates are skipped.
double Zincir(double x, double a, double b, double c, double d) {
  for (double r : {a, b, c, d})
    if (r > 0) x -= x * r / 100;
  return x;
}
// Rounds to two decimals. The 1e-7 nudge matters for cases like 1.005: times 100 it comes out as
// 100.49999999999999 in double, and with the nudge it rounds to 101, giving 1.01 instead of 1.00.
double Y2(double x) { return std::round(x * 100 + 1e-7) / 100; }

TEST_F(StokTest, TurkceHarflerVeBuyukKucukHarfKatlanir) {
  // Every spelling of a word finds the same stocks as the plain capital spelling the search box sends.
  struct Durum { const char* yazilan; const char* duz; };
  const Durum durumlar[] = {
      {"şanzıman", "SANZIMAN"}, {"ŞANZIMAN", "SANZIMAN"}, {"ışık", "ISIK"},  {"IŞIK", "ISIK"},
      {"Işık", "ISIK"},          {"dişki", "DISKI"},        {"DİSKİ", "DISKI"}, {"müşürü", "MUSURU"},
      {"SOĞUTMA", "SOGUTMA"},    {"göğüs", "GOGUS"},
  };
  // Only the counts are compared here. The rows themselves are checked below for one word.
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.yazilan);
    auto a = Ara(QString::fromUtf8(d.yazilan));
    auto b = Ara(QString::fromUtf8(d.duz));
    EXPECT_EQ(a->RecordCount(), b->RecordCount());
  }
  auto sanziman = Ara(QStringLiteral("şanzıman"));
  ASSERT_GT(sanziman->RecordCount(), 0);
  for (int i = 0; i < sanziman->RecordCount(); ++i)
    EXPECT_TRUE(TurkceKatla(TextAl(*sanziman, i, "ADI")).contains(QStringLiteral("sanziman")));
  // SQLite's LIKE folds only ASCII case, so this raw count uses the capital Turkish spelling. The
  // search must find exactly as many rows as there are names written that way.
  EXPECT_EQ(sanziman->RecordCount(), Say(QStringLiteral("SELECT COUNT(*) FROM stoklar WHERE ADI LIKE '%ŞANZIMAN%'")));
  auto isik = Ara(QStringLiteral("ISIK"));
  ASSERT_GT(isik->RecordCount(), 0);
  // The plain ASCII spelling must reach a name stored with Ş and dotless I.
  EXPECT_TRUE(TextAl(*isik, 0, "ADI").contains(QStringLiteral("IŞIK")));
}

TEST_F(StokTest, SonuclarTurkceAlfabetikSirada) {
  // "%" returns the whole catalogue, which gives many neighbouring pairs to check.
  auto ds = Ara(QStringLiteral("%"));
  ASSERT_GT(ds->RecordCount(), 1);
  bool cIleS = false;  // some "Ç..." or "Ş..." name follows a plain "C..." / "S..." name
  for (int i = 1; i < ds->RecordCount(); ++i) {
    const QString once = TextAl(*ds, i - 1, "ADI"), simdi = TextAl(*ds, i, "ADI");
    // "Less or equal" allows names with equal keys to stand side by side.
    EXPECT_LE(TurkceSiraAnahtari(once), TurkceSiraAnahtari(simdi)) << i;
    // In plain byte order, a Ç or Ş name never comes straight after a C or S name, because D..Z
    // names would fall between them. Seeing such a pair shows the Turkish order is really in use.
    if ((once.startsWith(u'C') && simdi.startsWith(u'Ç')) || (once.startsWith(u'S') && simdi.startsWith(u'Ş')))
      cIleS = true;
  }
  EXPECT_TRUE(cIleS);
}

// Several words must all match: adding "doblo" narrows the "fren" hits, and each remaining name
// holds both words.
TEST_F(StokTest, KelimelerinHepsiEslesmeli) {
  auto fren = Ara(QStringLiteral("FREN"));
  auto frenDoblo = Ara(QStringLiteral("fren doblo"));
  ASSERT_GT(frenDoblo->RecordCount(), 0);
  EXPECT_LT(frenDoblo->RecordCount(), fren->RecordCount());
  for (int i = 0; i < frenDoblo->RecordCount(); ++i) {
    const QString adi = TurkceKatla(TextAl(*frenDoblo, i, "ADI"));
    EXPECT_TRUE(adi.contains(QStringLiteral("fren")) && adi.contains(QStringLiteral("doblo"))) << adi.toStdString();
  }
  // A single unknown word empties the result, even next to a common one.
  EXPECT_EQ(Ara(QStringLiteral("FREN ZZQQXX"))->RecordCount(), 0);
  // a pasted page of text is answered (with nothing), not refused
  QStringList uzun;
  for (int i = 0; i < 2000; ++i) uzun << QStringLiteral("kelime%1").arg(i);
  // With 2000 distinct unknown words, the all-words rule leaves nothing. The call must still
  // return a packet, since a refusal would fail the test.
  EXPECT_EQ(Ara(uzun.join(u' '))->RecordCount(), 0);
  // half a megabyte of 60,000 words is cut off before any folding (it used to take seconds)
  QStringList cokUzun;
  for (int i = 0; i < 60000; ++i) cokUzun << QStringLiteral("w%1").arg(i, 6, 10, QChar(u'0'));
  EXPECT_EQ(Ara(cokUzun.join(u' '))->RecordCount(), 0);
  // Repeats and words contained in "frenler" drop out, so this matches the single-word search.
  EXPECT_EQ(Ara(QStringLiteral("fren fren FREN frenler"))->RecordCount(), Ara(QStringLiteral("FRENLER"))->RecordCount());
}

TEST_F(StokTest, DizinliAramaDuzTaramayleAyniPaketiVerir) {
  // The trigram index only narrows the rows: for every kind of text (narrow and wide results,
  // words shorter than three letters, codes, quotes, Turkish letters, wildcards, nothing found)
  // the answer is byte for byte the packet of a plain scan over every stock's search text.
  const char* metinler[] = {"FREN",     "fren doblo", "1.6",   "şanzıman", "869",     "CO-",     "co- 1.6",
                            "DP1",      "ON",         "A",     "ari ler",  "FORD VW", "%",       "* *",
                            "",         "ZZQQXX",     "\"",    "a\"b",     "İ ı",     "vw 1.6 tdi", "1.6 % ford"};
  const TSonucBilgisi oturum = Oturum(QStringLiteral("MUSTERI"));
  for (const char* m : metinler) {
    SCOPED_TRACE(m);
    const QString metin = QString::fromUtf8(m);
    const Yanit y = Cagir(QStringLiteral("StokAraGetirDravik"), {metin, OturumJson(oturum)});
    ASSERT_EQ(y.Ogeler().size(), 1u);
    bool hepsi = false;
    // The test builds the plain-scan query from the same word list the server uses. Each word
    // becomes an instr test on the stock's ARAMA text, and placeholder numbers start at ?2 to
    // match the binding callback below.
    const QStringList kelimeler = AramaKelimeleri(metin, &hepsi);
    QStringList parcalar;
    for (int i = 0; i < kelimeler.size(); ++i) parcalar << QStringLiteral("instr(s.ARAMA, ?%1) > 0").arg(i + 2);
    // With no words, "1" keeps every row when hepsi is set, and "0" keeps none for blank text.
    const QString kosul = kelimeler.isEmpty() ? (hepsi ? QStringLiteral("1") : QStringLiteral("0"))
                                              : parcalar.join(QStringLiteral(" AND "));
    const std::string duz = StokPaketiYaz(db, oturum.CARINO(), true, kosul, [&](Sorgu& s) {
      for (int i = 0; i < kelimeler.size(); ++i) s.Bagla(i + 2, kelimeler[i]);
    });
    // The two answers are compared as raw JSON strings, so even a difference in order or number
    // formatting counts.
    EXPECT_TRUE(y.Ogeler()[0].json == duz) << "dizinli " << y.Ogeler()[0].json.size() << " bayt, düz " << duz.size();
  }
}

TEST_F(StokTest, StokDegisinceAramaCevabiDuzTaramaylaAyniKalir) {
  // The search answers from a copy of the catalogue in memory; after each kind of change to the
  // stocks its answer is still byte for byte the plain query's, for the whole list and a narrow one.
  const TSonucBilgisi oturum = Oturum(QStringLiteral("MUSTERI"));
  // Same comparison as the test above. The condition here uses "1" when there are no words,
  // because the texts passed ("%" and "FREN") never yield the blank case.
  auto ayni = [&](const char* metin) {
    SCOPED_TRACE(metin);
    const QString m = QString::fromUtf8(metin);
    const Yanit y = Cagir(QStringLiteral("StokAraGetirDravik"), {m, OturumJson(oturum)});
    ASSERT_EQ(y.Ogeler().size(), 1u);
    bool hepsi = false;
    const QStringList kelimeler = AramaKelimeleri(m, &hepsi);
    QStringList parcalar;
    for (int i = 0; i < kelimeler.size(); ++i) parcalar << QStringLiteral("instr(s.ARAMA, ?%1) > 0").arg(i + 2);
    const QString kosul = kelimeler.isEmpty() ? QStringLiteral("1") : parcalar.join(QStringLiteral(" AND "));
    const std::string duz = StokPaketiYaz(db, oturum.CARINO(), true, kosul, [&](Sorgu& s) {
      for (int i = 0; i < kelimeler.size(); ++i) s.Bagla(i + 2, kelimeler[i]);
    });
    EXPECT_TRUE(y.Ogeler()[0].json == duz) << "katalog " << y.Ogeler()[0].json.size() << " bayt, düz " << duz.size();
  };
  ayni("%");  // the copy is made here
  // The changes cover order counts, a price and campaign flag, a group renamed together with a
  // quoted name, new discount rows per group, a changed search text, an empty SIRA, a new stock, a
  // deleted one, and a change to every row.
  const char* degisiklikler[] = {
      "UPDATE stoklar SET ALINANSIPARIS = ALINANSIPARIS + 3 WHERE STOK_STOKNO IN (2, 40, 41)",
      "UPDATE stoklar SET FIYAT = 123.45, KAMPFIYAT = 99.9, K = 1, KDV = 10 WHERE STOK_STOKNO = 5",
      "UPDATE stoklar SET ANAGRUP = 'YENİ GRUP', ADI = ADI || ' \"tırnak\"' WHERE STOK_STOKNO = 6",
      "INSERT INTO indirimler(GRUPNO, ANAGRUP, IND1, IND2) SELECT DISTINCT INDIRIMGRUBU, 'YENİ GRUP', 12.5, 3 FROM cariler",
      "UPDATE stoklar SET ADI = CAST(x'4652454e20c3' AS TEXT) || ADI, ARAMA = 'fren ' || ARAMA WHERE STOK_STOKNO = 8",
      "UPDATE stoklar SET SIRA = '' WHERE STOK_STOKNO = 9",
      "INSERT INTO stoklar(STOK_STOKNO, ADI, ARAMA, SIRA, FIYAT) VALUES(900002, 'FREN YENİ', 'fren yeni', 'fren', 7.5)",
      "DELETE FROM stoklar WHERE STOK_STOKNO = 3",
      "UPDATE stoklar SET KALAN = KALAN + 1",
  };
  for (const char* sql : degisiklikler) {
    SCOPED_TRACE(sql);
    char* hata = nullptr;
    // Each change runs directly on the database, outside the server; the SQLite message is shown
    // on failure.
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &hata), SQLITE_OK) << (hata ? hata : "");
    // Both the whole list and a narrow search are checked after every single change, not only at
    // the end.
    ayni("%");
    ayni("FREN");
  }
}

TEST_F(StokTest, AramaDiziniStokDegisincePesinden) {
  // A stock whose search text changes, a new one and a deleted one are found (or not) at once.
  auto say = [&](const char* metin) { return Ara(QString::fromUtf8(metin))->RecordCount(); };
  // The made-up word must match nothing before the changes, so each count below comes only from
  // that step.
  ASSERT_EQ(say("QXWZV"), 0);
  // Say runs the UPDATE; its -1 result is ignored.
  Say(QStringLiteral("UPDATE stoklar SET ARAMA = ARAMA || ' qxwzv' WHERE STOK_STOKNO = 7"));
  EXPECT_EQ(say("QXWZV"), 1);
  Say(QStringLiteral("INSERT INTO stoklar(STOK_STOKNO, ADI, ARAMA, SIRA) VALUES(900001, 'YENİ', 'yeni qxwzv', 'x')"));
  EXPECT_EQ(say("QXWZV"), 2);
  // Deleting stock 7 removes one of the two hits. The two-word search then finds only the new
  // stock, whose search text holds both words.
  Say(QStringLiteral("DELETE FROM stoklar WHERE STOK_STOKNO = 7"));
  EXPECT_EQ(say("QXWZV"), 1);
  EXPECT_EQ(say("yeni qxwzv"), 1);
}

TEST_F(StokTest, KodBarkodVeOemIleBulunur) {
  sqlite3_stmt* st = nullptr;
  // A stock whose OEM1 holds a hyphen is picked, so the hyphen-free spelling differs from what is
  // stored.
  sqlite3_prepare_v2(db, "SELECT STOK_STOKNO, BARKOD, OEM1, FINISHKOD FROM stoklar WHERE OEM1 LIKE '%-%' LIMIT 1", -1,
                     &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  const qint64 no = sqlite3_column_int64(st, 0);
  const QString barkod = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
  const QString oem = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
  const QString finish = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
  sqlite3_finalize(st);
  const QString oemDuz = QString(oem).remove(u'-');
  // The stock is searched by barcode, stored OEM, OEM without hyphens, lowercase OEM and finish
  // code.
  for (const QString& metin : {barkod, oem, oemDuz, oem.toLower(), finish}) {
    SCOPED_TRACE(metin.toStdString());
    auto ds = Ara(metin);
    // SatirBul returns a negative value when the stock is absent. The picked stock only has to be
    // among the hits, not the only one.
    EXPECT_GE(SatirBul(*ds, "STOK_STOKNO", no), 0);
  }
}

TEST_F(StokTest, JokerHepsiniBosMetinHicbiriniVerir) {
  // Both wildcards must give the same full 600 rows. Spaces alone give none.
  EXPECT_EQ(Ara(QStringLiteral("%"))->RecordCount(), 600);
  EXPECT_EQ(Ara(QStringLiteral("*"))->RecordCount(), 600);
  EXPECT_EQ(Ara(QStringLiteral("   "))->RecordCount(), 0);
  // a common letter matches a good share of the catalogue (the benchmarks use it)
  EXPECT_GT(Ara(QStringLiteral("A"))->RecordCount(), 300);
}

TEST_F(StokTest, FiyatlarMusteriyeGoreVeTutarli) {
  auto ds = Ara(QStringLiteral("%"));
  const char* const alanlar[] = {
      "STOK_STOKNO", "BARKOD", "ADI", "MARKA", "MODEL", "FINISHKOD", "OEM1", "OEM2", "OEM3", "OEM4", "OEMNO",
      "URETICIKODU", "DIGERADI", "DPKOD", "PKOD", "BIRIM", "ANAGRUP", "OZELKOD", "KDV", "FIYAT", "IND1", "IND2",
      "IND3", "IND4", "INDIRIMYAZI", "INDIRIM", "K", "Y", "DURUM", "RESIM", "KALAN", "ALINANSIPARIS",
      "VERILENSIPARIS", "NETFIYAT", "KDVDAHIL", "LISTEFIYAT1", "KAMPFIYAT", "ESKIFIYAT", "TEKCEKIMFIYAT",
      "NAKITFIYAT", "BARKOD_BARKODNO"};
  // Every field listed must exist in the packet, and two of them are checked for their types.
  for (const char* a : alanlar) EXPECT_NE(ds->FindField(QString::fromLatin1(a)), nullptr) << a;
  EXPECT_EQ(ds->FieldByName(QStringLiteral("STOK_STOKNO"))->DataType(), TFieldType::ftInteger);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("NETFIYAT"))->DataType(), TFieldType::ftFloat);

  int kampanya = 0, indirimli = 0;
  for (int i = 0; i < ds->RecordCount(); ++i) {
    const double fiyat = FloatAl(*ds, i, "FIYAT");
    const double net = FloatAl(*ds, i, "NETFIYAT");
    const double kdv = FloatAl(*ds, i, "KDV");
    const double i1 = FloatAl(*ds, i, "IND1"), i2 = FloatAl(*ds, i, "IND2");
    const double i3 = FloatAl(*ds, i, "IND3"), i4 = FloatAl(*ds, i, "IND4");
    // The net price is the list price after the chained discounts, rounded to cents. For example,
    // FIYAT 100 with IND1 10 and IND2 5 gives 85.5.
    EXPECT_NEAR(net, Y2(Zincir(fiyat, i1, i2, i3, i4)), 0.001) << i;
    const double kdvDahil = FloatAl(*ds, i, "KDVDAHIL");
    // VAT is added to the net price. For example, 85.5 at 20% gives 102.6.
    EXPECT_NEAR(kdvDahil, Y2(net * (1 + kdv / 100)), 0.001) << i;
    // Single-payment price is 1.5% off the VAT-inclusive price: 102.6 gives 101.061, which rounds
    // to 101.06. Cash price is 3% off: 102.6 gives 99.522, which rounds to 99.52.
    EXPECT_NEAR(FloatAl(*ds, i, "TEKCEKIMFIYAT"), Y2(kdvDahil * (1 - 1.5 / 100)), 0.001);
    EXPECT_NEAR(FloatAl(*ds, i, "NAKITFIYAT"), Y2(kdvDahil * (1 - 3.0 / 100)), 0.001);
    // A campaign row (K > 0) sells at KAMPFIYAT below the list price, with no discount rates, and
    // its INDIRIMYAZI starts with '%'.
    if (IntAl(*ds, i, "K") > 0) {
      ++kampanya;
      EXPECT_DOUBLE_EQ(fiyat, FloatAl(*ds, i, "KAMPFIYAT"));
      EXPECT_LT(fiyat, FloatAl(*ds, i, "LISTEFIYAT1"));
      EXPECT_EQ(i1 + i2 + i3 + i4, 0.0);
      EXPECT_TRUE(TextAl(*ds, i, "INDIRIMYAZI").startsWith(u'%'));
    } else {
      EXPECT_DOUBLE_EQ(fiyat, FloatAl(*ds, i, "LISTEFIYAT1"));
      EXPECT_EQ(FloatAl(*ds, i, "KAMPFIYAT"), 0.0);
      if (i1 > 0) ++indirimli;
    }
  }
  // Both branches must have run at least once, or the checks above would prove nothing.
  EXPECT_GT(kampanya, 0);
  EXPECT_GT(indirimli, 0);
}

TEST_F(StokTest, IndirimGrubuFarkliMusteriFarkliNetFiyat) {
  // The demo customer (group 2: three chained rates) and a customer of group 4 (no discounts).
  sqlite3_exec(db, "UPDATE cariler SET INDIRIMGRUBU = 4 WHERE CARINO = 2", nullptr, nullptr, nullptr);
  auto musteri = Ara(QStringLiteral("FİLTRESİ"));
  auto kisitli = Ara(QStringLiteral("FİLTRESİ"), QStringLiteral("KISITLI"));
  ASSERT_EQ(musteri->RecordCount(), kisitli->RecordCount());
  ASSERT_GT(musteri->RecordCount(), 0);
  for (int i = 0; i < musteri->RecordCount(); ++i) {
    // Campaign rows are skipped because their price ignores discount groups.
    if (IntAl(*musteri, i, "K") > 0) continue;
    EXPECT_LT(FloatAl(*musteri, i, "NETFIYAT"), FloatAl(*kisitli, i, "NETFIYAT"));
    // In a group without discounts, the net price equals FIYAT and there is no discount text.
    EXPECT_EQ(FloatAl(*kisitli, i, "NETFIYAT"), FloatAl(*kisitli, i, "FIYAT"));
    EXPECT_EQ(TextAl(*kisitli, i, "INDIRIMYAZI"), QString());
    EXPECT_FALSE(TextAl(*musteri, i, "INDIRIMYAZI").isEmpty());
  }
}

TEST_F(StokTest, KampanyasizMusteriListeFiyatiGorur) {
  auto normal = Ara(QStringLiteral("%"));
  auto kampanyasiz = Ara(QStringLiteral("%"), QStringLiteral("KAMPANYASIZ"));
  // Rows are paired by index, as both users search the same text.
  ASSERT_EQ(normal->RecordCount(), kampanyasiz->RecordCount());
  int kampanyaliStok = 0;
  for (int i = 0; i < kampanyasiz->RecordCount(); ++i) {
    EXPECT_EQ(IntAl(*kampanyasiz, i, "K"), 0);
    EXPECT_EQ(FloatAl(*kampanyasiz, i, "KAMPFIYAT"), 0.0);
    EXPECT_DOUBLE_EQ(FloatAl(*kampanyasiz, i, "FIYAT"), FloatAl(*kampanyasiz, i, "LISTEFIYAT1"));
    if (IntAl(*normal, i, "K") > 0) {
      ++kampanyaliStok;
      // Where the normal user sees a campaign, the campaign-less user pays that row's list price.
      EXPECT_DOUBLE_EQ(FloatAl(*kampanyasiz, i, "FIYAT"), FloatAl(*normal, i, "LISTEFIYAT1"));
    }
  }
  EXPECT_GT(kampanyaliStok, 0);
}

TEST_F(StokTest, ResimlerGecerliJpegVeOnbellekte) {
  sqlite3_stmt* st = nullptr;
  // One query picks one stock with a picture and one without.
  sqlite3_prepare_v2(db, "SELECT (SELECT STOK_STOKNO FROM stoklar WHERE RESIM = 1 LIMIT 1), "
                         "(SELECT STOK_STOKNO FROM stoklar WHERE RESIM = 0 LIMIT 1)", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  const int var = sqlite3_column_int(st, 0), yok = sqlite3_column_int(st, 1);
  sqlite3_finalize(st);

  const QByteArray jpeg = StokResmi(db, var);
  ASSERT_GE(jpeg.size(), 1200);  // the client ignores shorter answers
  // A JPEG starts with the FF D8 marker and ends with FF D9.
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
  EXPECT_TRUE(jpeg.endsWith("\xFF\xD9"));
  QImage img;
  ASSERT_TRUE(img.loadFromData(jpeg, "JPG"));
  EXPECT_EQ(img.size(), QSize(480, 360));
  EXPECT_EQ(StokResmi(db, var), jpeg);              // from the cache
  // After two fetches the cache table holds exactly one row for this stock, so the repeat did not
  // add another.
  EXPECT_EQ(Say(QStringLiteral("SELECT COUNT(*) FROM resimler WHERE STOKNO = %1").arg(var)), 1);

  struct Durum { int stokno; bool var; };
  // Pictures are also fetched over the wire for a stock with a picture, one without, stock 0 and a
  // number absent from the catalogue.
  for (const Durum d : {Durum{var, true}, Durum{yok, false}, Durum{0, false}, Durum{999999, false}}) {
    Yanit y = Cagir(QStringLiteral("ResimVer5"), {d.stokno});
    // ResimVer5 answers with two items: JSON holding the stream's length as decimal text, then the
    // stream itself.
    ASSERT_EQ(y.Ogeler().size(), 2u);
    EXPECT_EQ(y.Ogeler()[1].tur, Yanit::Tur::Akis);
    EXPECT_EQ(y.Ogeler()[0].json, std::to_string(y.Ogeler()[1].akis.size()));
    // The stream must be non-empty only for the stock that has a picture.
    EXPECT_EQ(!y.Ogeler()[1].akis.isEmpty(), d.var) << d.stokno;
  }
}

TEST_F(StokTest, FarkliStoklarFarkliResim) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT STOK_STOKNO FROM stoklar WHERE RESIM = 1 LIMIT 2", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  const int a = sqlite3_column_int(st, 0);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  const int b = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  // Two different stocks must not get the same picture bytes.
  EXPECT_NE(StokResmi(db, a), StokResmi(db, b));
}

}  // namespace
