// Rights on the server: calls with a forged session record, another customer's numbers or no
// identity at all are refused with a Turkish message and change nothing; the same calls within
// the caller's rights go through.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/kayitjson.h"
#include "session/proxim.h"
#include "tests/ortak/gomulusunucu.h"

namespace {

// Holds a computer identity and a user name, both passed to the connection when calling the
// server.
struct Kimlik {
  const char* kimlik;
  const char* kullanici;
};
const Kimlik kMusteri{"DEMO-MUSTERI", "MUSTERI"};        // customer 1
const Kimlik kSatici{"DEMO-SATICI", "SATICI"};           // seller 1: customers 1..4, 8, 12 ...
const Kimlik kYetkili{"DEMO-FIYATYETKILI", "FIYATYETKILI"};  // seller 2 with price authority: 5, 7, 9 ...
const Kimlik kKisitli{"DEMO-KISITLI", "KISITLI"};        // customer 2

class TicaretYetki : public ::testing::Test {
 protected:
  // One server serves the whole suite.
  static void SetUpTestSuite() {
    sunucu_ = new GomuluSunucu(QStringLiteral("yetki.db"), 300);
    // a basket line of customer 2, written by its own user
    const QJsonObject oturum = Oturum(kKisitli);
    // This line gives the tests a row of another customer to reach for. The server's answer must
    // hold "[1]".
    const QByteArray cevap = Cagir(kKisitli, "SepetEkle2",
                                   {oturum, 2, IlkStok(), "", "", 2.0, 20.0, 10.0, 0.0, 0, 0, 0.0, 0.0, 0.0});
    ASSERT_TRUE(cevap.contains("[1]")) << cevap.constData();
  }
  // Deletes the suite's server and resets the pointer after all tests have run.
  static void TearDownTestSuite() {
    delete sunucu_;
    sunucu_ = nullptr;
  }

  // Each call opens a fresh connection and sends the parameters as a compact JSON array. With
  // basliksiz, the computer identity is sent empty. Refusals reach the caller as EDSHatasi
  // exceptions, as the table loop below expects.
  static QByteArray Cagir(const Kimlik& k, const char* yontem, const QJsonArray& params, bool basliksiz = false) {
    TSQLConnection bag;
    sunucu_->Baglan(bag, basliksiz ? QString() : QString::fromLatin1(k.kimlik), QString::fromLatin1(k.kullanici));
    return bag.Cagir(QString::fromLatin1(yontem), QJsonDocument(params).toJson(QJsonDocument::Compact));
  }

  // The session record the server gives this identity, in its wire form.
  static QJsonObject Oturum(const Kimlik& k) {
    // The record is fetched over the identity's own connection, then copied into an object this
    // function owns before being written out.
    TSQLConnection bag;
    sunucu_->Baglan(bag, QString::fromLatin1(k.kimlik), QString::fromLatin1(k.kullanici));
    TServerMethods1Client vekil(&bag);
    std::unique_ptr<TSonucBilgisi> kayit(new TSonucBilgisi());
    kayit->Kopyala(vekil.BuyukGetir(QString::fromLatin1(k.kimlik)));
    return KayitJsonYaz(kayit.get()).toObject();
  }
  // Overwrites only the given entries inside the record's "fields" object and keeps the rest. The
  // record is taken by value, so the caller's copy stays as it was.
  static QJsonObject Degistir(QJsonObject kayit, const QJsonObject& alanlar) {
    QJsonObject f = kayit.value(QStringLiteral("fields")).toObject();
    for (auto it = alanlar.begin(); it != alanlar.end(); ++it) f.insert(it.key(), it.value());
    kayit.insert(QStringLiteral("fields"), f);
    return kayit;
  }

  // Each call opens its own read-only connection and closes it. It returns -1 if the statement
  // does not prepare or yields no row. MIN over no rows still yields a row with NULL, which reads
  // as 0.
  static qint64 Sayi(const QByteArray& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(sunucu_->VeritabaniYolu().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    qint64 n = -1;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
  }
  // The lowest stock number is used wherever any real stock will do.
  static int IlkStok() { return int(Sayi("SELECT MIN(STOK_STOKNO) FROM stoklar")); }

  // Everything a write could touch, as one text.
  static QByteArray Durum() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(sunucu_->VeritabaniYolu().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QByteArray d;
    // Every column of every row of the basket, order and order line tables is joined with '|' in a
    // fixed order, so any write to them changes the text.
    for (const char* sql : {"SELECT * FROM sepet ORDER BY SIRANO", "SELECT * FROM siparisler ORDER BY IDNO",
                            "SELECT * FROM siparissatirlari ORDER BY STOKHAR_NO"}) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
      while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
          d.append(reinterpret_cast<const char*>(sqlite3_column_text(st, c))).append('|');
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return d;
  }

  // Inline static, so the static helpers and every test share one server pointer.
  static inline GomuluSunucu* sunucu_ = nullptr;
};

TEST_F(TicaretYetki, SahteKayitVeBaskasininNumarasiReddedilirHicbirSeyDegismez) {
  const QJsonObject musteri = Oturum(kMusteri);
  const QJsonObject satici = Oturum(kSatici);
  const int stok = IlkStok();
  // These are the numbers of customer 2's rows, plus an open order line of customer 5. The checks
  // below make sure each exists, since a missing one reads as 0.
  const int sepet2 = int(Sayi("SELECT MIN(SIRANO) FROM sepet WHERE CARINO = 2"));
  const int siparis2 = int(Sayi("SELECT MIN(IDNO) FROM siparisler WHERE CARINO = 2"));
  const int fatura2 = int(Sayi("SELECT MIN(IDNO) FROM faturalar WHERE CARINO = 2"));
  const int tahsilat2 = int(Sayi("SELECT MIN(IDNO) FROM tahsilatlar WHERE CARINO = 2"));
  const int bakiye2 = int(Sayi("SELECT MIN(STOKHAR_NO) FROM siparissatirlari WHERE CARINO = 2 AND KALAN > 0"));
  const int bakiye5 = int(Sayi("SELECT MIN(STOKHAR_NO) FROM siparissatirlari WHERE CARINO = 5 AND KALAN > 0"));
  ASSERT_GT(sepet2, 0);
  ASSERT_GT(siparis2, 0);
  ASSERT_GT(fatura2, 0);
  ASSERT_GT(tahsilat2, 0);
  ASSERT_GT(bakiye2, 0);
  ASSERT_GT(bakiye5, 0);
  // The customer's own session, with FCARINO changed to claim customer 2's account.
  const QJsonObject cari2 = Degistir(musteri, {{"FCARINO", 2}});
  // The account number is passed apart from the record, so rows can forge the record and the
  // parameter separately.
  auto sepetEkle = [&](const QJsonObject& o, int carino, double fiyat, double kdv) {
    return QJsonArray{o, carino, stok, "", "", 1.0, kdv, fiyat, 0.0, 0, 0, 0.0, 0.0, 0.0};
  };
  auto siparis = [&](const QJsonObject& o, int carino) {
    return QJsonArray{o, carino, 1, 1, "sahte", 0, 1, 0.0, ""};
  };
  // Builds BakiyeDuzenle arguments aimed at one order line.
  auto bakiye = [&](const QJsonObject& o, int stokhar) { return QJsonArray{o, 0, 0, stokhar, 1.0, 0.5, ""}; };

  struct Satir {
    const char* ad;
    Kimlik kim;
    const char* yontem;
    QJsonArray params;
    const char* mesaj;  // part of the Turkish error
    // When true, the call is sent with no computer identity.
    bool basliksiz = false;
  };
  // The rows cover another account given in the record or a parameter, and another customer's rows
  // reached by number. They also cover customer-only records calling seller methods, including
  // records claiming a seller type. Further rows test a seller without price rights, a seller
  // touching another seller's customer, and missing, unknown or mismatched identities.
  const Satir tablo[] = {
      {"kayitta baska cari", kMusteri, "SepetEkle2", sepetEkle(cari2, 2, 10, 20), "cari hesaba erişim"},
      {"parametrede baska cari", kMusteri, "SepetEkle2", sepetEkle(musteri, 2, 10, 20), "cari hesaba erişim"},
      {"kayitta tanimsiz bilgisayar", kMusteri, "SepetHepsiniSil", {Degistir(musteri, {{"FBILGISAYARID", "TANIMSIZ-PC"}})}, "Kimliğiniz doğrulanamadı"},
      {"baska carinin sepeti", kMusteri, "SepetVer2", {2}, "cari hesaba erişim"},
      {"baska carinin satiri isaretlenir", kMusteri, "SepetSecimGuncelle", {sepet2, 0}, "kayda erişim"},
      {"baska carinin satiri guncellenir", kMusteri, "SepetGuncelle2", QJsonArray{cari2, 2, 0, "", "", 9.0, 20.0, 10.0, 0.0, 0, sepet2, 0.0, 0.0, 0.0}, "cari hesaba erişim"},
      {"baska carinin satiri silinir", kMusteri, "SepetSatirSil", {cari2, sepet2, ""}, "cari hesaba erişim"},
      {"baska cari adina siparis", kMusteri, "SiparisKaydetDravik", siparis(cari2, 2), "cari hesaba erişim"},
      {"baska carinin siparisleri", kMusteri, "OncekiSiparisler", {2}, "cari hesaba erişim"},
      {"baska carinin ekstresi", kMusteri, "CariEkstreVer", {2}, "cari hesaba erişim"},
      {"baska carinin faturasi", kMusteri, "FaturaAltGetir", {fatura2}, "kayda erişim"},
      {"baska carinin siparis dipi", kMusteri, "SiparisAytintisiDip", {0, siparis2}, "kayda erişim"},
      {"baska carinin tahsilati", kMusteri, "Tahsilat", {tahsilat2}, "kayda erişim"},
      {"baska carinin bakiyesi", kMusteri, "CariDurumVer", {2}, "cari hesaba erişim"},
      {"baska carinin acik bakiyesi kapanir", kMusteri, "BakiyeDuzenle", bakiye(cari2, bakiye2), "cari hesaba erişim"},
      {"musteri fiyat degistirir", kMusteri, "BakiyeFiyatDegistir", QJsonArray{musteri, 0, 0, 1, 1.0, 1.0, "", 0.01, 0.0}, "yalnızca satıcılar"},
      {"satici tip 1 fiyat degistirir", kSatici, "BakiyeFiyatDegistir", QJsonArray{Degistir(satici, {{"FCARINO", 2}}), 0, 0, bakiye2, 1.0, 1.0, "", 0.01, 0.0}, "Fiyat değiştirme yetkiniz yok"},
      {"satici baskasinin carisine yazar", kSatici, "SepetEkle2", sepetEkle(Degistir(satici, {{"FCARINO", 5}}), 5, 10, 20), "cari hesaba erişim"},
      {"satici baskasinin bakiyesini kapatir", kSatici, "BakiyeDuzenle", bakiye(Degistir(satici, {{"FCARINO", 5}}), bakiye5), "cari hesaba erişim"},
      {"musteri satici raporu ister", kMusteri, "RaporAlinanSiparisler", QJsonArray{Degistir(musteri, {{"FMusteriTipi", 1}}), 46000.0, 46500.0}, "yalnızca satıcılar"},
      {"kayitta fiyat yetkisiyle fiyat degisir", kMusteri, "BakiyeFiyatDegistir", QJsonArray{Degistir(musteri, {{"FMusteriTipi", 2}}), 0, 0, 1, 1.0, 1.0, "", 0.01, 0.0}, "yalnızca satıcılar"},
      {"musteri satici masasini acar", kMusteri, "CariAra", QJsonArray{musteri, "A"}, "yalnızca satıcılar"},
      {"baska kullanicinin bilgileri", kMusteri, "MobilCariBilgisiGetir", {2, ""}, "kayda erişim"},
      {"kimliksiz okuma", kMusteri, "SepetVer2", {1}, "Kimliğiniz doğrulanamadı", true},
      {"kimliksiz kayitsiz yazma", kMusteri, "SepetSecimGuncelle", {sepet2, 0}, "Kimliğiniz doğrulanamadı", true},
      {"tanimsiz kimlik", {"TANIMSIZ-PC", "MUSTERI"}, "OncekiSiparisler", {1}, "Kimliğiniz doğrulanamadı"},
      {"kimlik baska kullanicinin adiyla", {"DEMO-MUSTERI", "SATICI"}, "SepetVer2", {1}, "Kimliğiniz doğrulanamadı"},
  };
  for (const Satir& s : tablo) {
    SCOPED_TRACE(s.ad);
    const QByteArray once = Durum();
    // Any answer without an exception is a failure, and it is reported together with the answer
    // text.
    try {
      const QByteArray cevap = Cagir(s.kim, s.yontem, s.params, s.basliksiz);
      ADD_FAILURE() << "kabul edildi: " << cevap.constData();
    } catch (const EDSHatasi& e) {
      // The Turkish message must contain the row's fragment.
      EXPECT_TRUE(e.Mesaj().contains(QString::fromUtf8(s.mesaj))) << e.Mesaj().toStdString();
    }
    // The stored state is compared either way, so a call that writes and then refuses also fails.
    EXPECT_EQ(Durum(), once);
  }
}

TEST_F(TicaretYetki, HakkiOlanCagrilarGecer) {
  const QJsonObject satici = Oturum(kSatici);
  const QJsonObject yetkili = Oturum(kYetkili);
  const int sepet2 = int(Sayi("SELECT MIN(SIRANO) FROM sepet WHERE CARINO = 2"));
  const int bakiye5 = int(Sayi("SELECT MIN(STOKHAR_NO) FROM siparissatirlari WHERE CARINO = 5 AND KALAN > 0"));

  // the customer's own basket, and the seller's customer's
  EXPECT_TRUE(Cagir(kKisitli, "SepetVer2", {2}).contains("\"rows\":"));
  // Customer 2 is among seller 1's customers, so the seller reads and marks that customer's basket
  // line.
  EXPECT_TRUE(Cagir(kSatici, "SepetVer2", {2}).contains("\"rows\":"));
  Cagir(kSatici, "SepetSecimGuncelle", {sepet2, 0});
  // SEC is read back from the database to confirm that the mark was written.
  EXPECT_EQ(Sayi("SELECT SEC FROM sepet WHERE SIRANO = (SELECT MIN(SIRANO) FROM sepet WHERE CARINO = 2)"), 0);
  // a seller's own session works on the customer he chose
  EXPECT_EQ(Cagir(kSatici, "SepetEkle2",
                  {Degistir(satici, {{"FCARINO", 2}}), 2, IlkStok(), "", "", 1.0, 20.0, 12.5, 0.0, 0, 0, 0.0, 0.0, 0.0}),
            QByteArray("{\"result\":[1]}"));
  // price changes by the seller with price authority, on his own customer's balance line
  EXPECT_EQ(Cagir(kYetkili, "BakiyeFiyatDegistir",
                  {Degistir(yetkili, {{"FCARINO", 5}}), 0, 0, bakiye5, 1.0, 1.0, "", 7.5, 0.0}),
            QByteArray("{\"result\":[1]}"));
  // The price is multiplied by 10 and cast to an integer, so 7.5 compares as 75 without
  // floating-point tolerance.
  EXPECT_EQ(Sayi(QStringLiteral("SELECT CAST(BIRIMFIYAT * 10 AS INTEGER) FROM siparissatirlari WHERE STOKHAR_NO = %1")
                     .arg(bakiye5).toUtf8()),
            75);
  // a customer's record claiming price authority is served as the customer's: the line gets the
  // catalogue's price and VAT, not the 0.01 and 0 it sent
  const QJsonObject sahte = Degistir(Oturum(kMusteri), {{"FMusteriTipi", 2}, {"FSirano", 3}});
  const int stok = IlkStok();
  EXPECT_EQ(Cagir(kMusteri, "SepetEkle2", {sahte, 1, stok, "", "", 4.0, 0.0, 0.01, 0.0, 0, 0, 0.0, 0.0, 0.0}),
            QByteArray("{\"result\":[1]}"));
  // The newest basket line of customer 1 is the one just written.
  const QByteArray satir = QStringLiteral(" FROM sepet WHERE SIRANO = (SELECT MAX(SIRANO) FROM sepet WHERE CARINO = 1)").toUtf8();
  // A unit price above 1.00 shows that the 0.01 sent was not used.
  EXPECT_GT(Sayi("SELECT CAST(BIRIMFIYAT * 100 AS INTEGER)" + satir), 100);
  EXPECT_GT(Sayi("SELECT KDV" + satir), 0);
  // VERENID is 1, not the 3 that the forged record carried.
  EXPECT_EQ(Sayi("SELECT VERENID" + satir), 1);

  // the catalogue without a session, and the request form by computer identity, stay open
  EXPECT_TRUE(Cagir(kMusteri, "StokAraGetirDravik", {"%", QJsonValue::Null}, true).contains("\"rows\":"));
  // This form is served without a header when the computer identity is passed as a parameter.
  EXPECT_TRUE(Cagir(kMusteri, "MobilCariBilgisiGetir", {0, "DEMO-MUSTERI"}, true).contains("MUSTERI"));
}

}  // namespace

int main(int argc, char** argv) { return GomuluSunucuTestleri(argc, argv); }
