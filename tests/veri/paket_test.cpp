/*
 * Exercises the packet writer and reader as a pair. OrnekDoldur fills a set with every field type,
 * the extreme values of each, and a null row; PaketYaz writes it to JSON, PaketiYukle reads that
 * JSON into a fresh set, and AyniOlmali compares the two cell by cell. Further tests cover where
 * the packet sits inside a reply envelope, the rejection of malformed and truncated input (which
 * must leave the target set closed and empty), and the change signals a load emits. The
 * PaketYazici tests check that writing cell by cell in any order yields the same packet, that
 * wrong-type writes throw, and that float and text output has an exact expected form.
 */
#include "platform/core/paket.h"

#include <gtest/gtest.h>

#include <vector>

#include <charconv>

#include <random>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/oletarih.h"

namespace {

// Every type, the awkward values of each, and a null in every column.
void OrnekDoldur(TClientDataSet& ds) {
  // Field order fixes the column indexes used by the Set*At calls below; ADI is the only field
  // given a size.
  ds.AddField("STOKNO", TFieldType::ftInteger);
  ds.AddField("BUYUK", TFieldType::ftLargeint);
  ds.AddField("FIYAT", TFieldType::ftFloat);
  ds.AddField("TUTAR", TFieldType::ftCurrency);
  ds.AddField("ORAN", TFieldType::ftBCD);
  ds.AddField("ADI", TFieldType::ftString, 60);
  ds.AddField("SEC", TFieldType::ftBoolean);
  ds.AddField("GUN", TFieldType::ftDate);
  ds.AddField("ZAMAN", TFieldType::ftDateTime);
  ds.AddField("RESIM", TFieldType::ftBlob);
  // One initializer per filled row; i32 is held as qint64 because both integer columns are written
  // through SetIntAt.
  const struct {
    qint64 i32, i64;
    double f, para, oran;
    const char* metin;
    bool b;
    double gun, zaman;
    QByteArray bayt;
  } satirlar[] = {
      {std::numeric_limits<int>::min(), std::numeric_limits<qint64>::min(), 0.1, 1234567.89, 18.5,
       "Şişe \"büyük\" \\ yol/ğüİı", true, 45000, 45000.75, QByteArray("\x00\x01\xff\x80", 4)},
      {std::numeric_limits<int>::max(), std::numeric_limits<qint64>::max(), 1e300, -0.01, 0, "satır\nsonu\t\r\x01\x1f",
       false, -1, -1.25, QByteArray()},
      {0, 0, 5e-324, 0, -3.5, "😀 emoji ve \xe2\x80\xa8 ayırıcı", false, 0, 0.5, QByteArray(1000, 'x')},
      {-1, -1, -0.0, 1e15, 1.0 / 3.0, "", true, 2958465, 2958465.999988426, QByteArray("=", 1)},
  };
  // AppendRows must come first: the Set*At calls only write into rows that already exist.
  ds.AppendRows(5);  // the fifth row stays null
  int r = 0;
  for (const auto& s : satirlar) {
    ds.SetIntAt(r, 0, s.i32);
    ds.SetIntAt(r, 1, s.i64);
    ds.SetFloatAt(r, 2, s.f);
    ds.SetFloatAt(r, 3, s.para);
    ds.SetFloatAt(r, 4, s.oran);
    ds.SetUtf8At(r, 5, s.metin, std::strlen(s.metin));
    // The bool is stored as an integer, and the date and time values below as doubles, in the
    // matching columns.
    ds.SetIntAt(r, 6, s.b);
    ds.SetFloatAt(r, 7, s.gun);
    ds.SetFloatAt(r, 8, s.zaman);
    ds.SetBytesAt(r, 9, s.bayt);
    ++r;
  }
  // Open comes last, after all rows are filled.
  ds.Open();
}

// Compares two sets field by field: names, types and sizes, then null flags row by row, then
// values. Texts and blobs are compared as bytes, integer and bool fields through IntAt, and every
// other type as the raw bits of a double, so 0.0 against -0.0 or any last-bit difference counts as
// a mismatch.
void AyniOlmali(const TClientDataSet& a, const TClientDataSet& b) {
  ASSERT_EQ(a.FieldCount(), b.FieldCount());
  ASSERT_EQ(a.RecordCount(), b.RecordCount());
  for (int c = 0; c < a.FieldCount(); ++c) {
    EXPECT_EQ(a.Fields(c)->FieldName(), b.Fields(c)->FieldName());
    EXPECT_EQ(a.Fields(c)->DataType(), b.Fields(c)->DataType()) << c;
    EXPECT_EQ(a.Fields(c)->Size(), b.Fields(c)->Size()) << c;
    for (int r = 0; r < a.RecordCount(); ++r) {
      ASSERT_EQ(a.IsNullAt(r, c), b.IsNullAt(r, c)) << r << "," << c;
      // A null cell has no value to compare, so once both flags agree the value read is skipped.
      if (a.IsNullAt(r, c)) continue;
      switch (a.Fields(c)->DataType()) {
        case TFieldType::ftString:
        case TFieldType::ftBlob: EXPECT_EQ(a.Utf8At(r, c), b.Utf8At(r, c)) << r << "," << c; break;
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftBoolean: EXPECT_EQ(a.IntAt(r, c), b.IntAt(r, c)) << r << "," << c; break;
        default: {
          const double x = a.FloatAt(r, c), y = b.FloatAt(r, c);
          EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << r << "," << c << " " << x << " " << y;  // bit for bit
        }
      }
    }
  }
}

// Copies s into a buffer with 128 spare bytes reserved after it. The tests pair this with
// fromRawData, which has no room beyond the data, so the reader is fed both kinds of buffer.
QByteArray Dolgulu(const std::string& s) {
  QByteArray b;
  b.reserve(static_cast<qsizetype>(s.size()) + 128);
  b.append(s.data(), static_cast<qsizetype>(s.size()));
  return b;
}

TEST(Paket, HerTurGidipGelir) {
  TClientDataSet kaynak;
  OrnekDoldur(kaynak);
  const std::string json = PaketYaz(kaynak);
  // texts travel as raw UTF-8; only what JSON requires is escaped
  EXPECT_NE(json.find("Şişe \\\"büyük\\\" \\\\ yol/ğüİı"), std::string::npos);
  EXPECT_NE(json.find("\\u0001\\u001f"), std::string::npos);
  // The all-null fifth row is counted in rows.
  EXPECT_NE(json.find("\"rows\":5"), std::string::npos);

  // The fromRawData buffer points into json, which stays alive for the whole loop.
  for (QByteArray bayt : {Dolgulu(json), QByteArray::fromRawData(json.data(), static_cast<qsizetype>(json.size()))}) {
    TClientDataSet hedef;
    PaketiYukle(TVeriPaketi(bayt), hedef);
    EXPECT_TRUE(hedef.Active());
    // After a load, the cursor is on the first record.
    EXPECT_EQ(hedef.RecNo(), 1);
    AyniOlmali(kaynak, hedef);
    // Writing the loaded set must reproduce the original bytes exactly, so the round trip loses
    // nothing and the writer's output is deterministic.
    EXPECT_EQ(PaketYaz(hedef), json);
  }
}

// konum is the index of the packet inside the envelope's result array; -1 means the bytes are the
// packet itself. The elements before that index are only skipped, and a null at the index leaves
// the set closed. In the third case, the "result" member nested inside extra is not read as the
// envelope's.
TEST(Paket, YanitZarfindakiYer) {
  PaketYazici y;
  y.Alan("A", TFieldType::ftInteger);
  y.Int(0, 7);
  const std::string p = y.Bitir();
  const struct {
    std::string yanit;
    int konum;
    bool acik;
  } durumlar[] = {
      {"{\"result\":[" + p + "]}", 0, true},
      {"{\"error\":null,\"result\":[5,\"x\",{\"a\":[1,2]}," + p + ",true]}", 3, true},
      {"{\"result\":[" + p + ",null],\"extra\":{\"result\":1}}", 1, false},
      {"{\"result\":[null]}", 0, false},
      {"null", -1, false},
      {" \n" + p + " \n", -1, true},
  };
  for (const auto& d : durumlar) {
    TClientDataSet ds;
    // The set starts open with a different field, so a successful load must replace that field and
    // a null load must clear it.
    ds.AddField("ESKI", TFieldType::ftString);
    ds.Open();
    PaketiYukle(TVeriPaketi(QByteArray::fromStdString(d.yanit), d.konum), ds);
    EXPECT_EQ(ds.Active(), d.acik) << d.yanit;
    if (d.acik) {
      ASSERT_EQ(ds.RecordCount(), 1);
      EXPECT_EQ(ds.FieldByName("A")->AsInteger(), 7);
      EXPECT_EQ(ds.FindField("ESKI"), nullptr);
    } else {
      EXPECT_EQ(ds.FieldCount(), 0);
      EXPECT_EQ(ds.RecordCount(), 0);
    }
  }
}

TEST(Paket, VeriPaketiBaytlariPaylasir) {
  // A default-constructed packet is empty.
  EXPECT_TRUE(TVeriPaketi().Bos());
  const QByteArray yanit("{\"result\":[null]}");
  TVeriPaketi p(yanit, 0);
  EXPECT_FALSE(p.Bos());
  EXPECT_EQ(p.Konum(), 0);
  // Comparing constData shows the packet and its copy share the reply's bytes instead of
  // duplicating them.
  EXPECT_EQ(p.Bayt().constData(), yanit.constData());  // no copy of the reply
  TVeriPaketi kopya = p;
  EXPECT_EQ(kopya.Bayt().constData(), yanit.constData());
}

TEST(Paket, UyeSirasiSerbest) {
  TClientDataSet ds;
  // Members appear in any order, unknown members at both levels (yeni, surum) are ignored, and
  // size is read from a field entry.
  PaketiYukle(TVeriPaketi(QByteArray(
                  R"({"columns":[[1,null],["a","b"]],"fields":[{"type":"int","name":"X"},{"name":"Y","type":"text","size":3,"yeni":true}],"rows":2,"surum":1})")),
              ds);
  ASSERT_EQ(ds.RecordCount(), 2);
  EXPECT_EQ(ds.IntAt(0, 0), 1);
  EXPECT_TRUE(ds.IsNullAt(1, 0));
  EXPECT_EQ(ds.TextAt(1, 1), "b");
  EXPECT_EQ(ds.Fields(1)->Size(), 3);
}

TEST(Paket, YuklemeTekBildirimVerir) {
  TClientDataSet kaynak;
  OrnekDoldur(kaynak);
  TClientDataSet ds;
  int veri = 0, diger = 0;
  // Only DataChanged should fire during a load, exactly once; RecordChanged and CurrentChanged
  // feed a shared counter that must stay 0.
  QObject::connect(&ds, &TClientDataSet::DataChanged, [&] { ++veri; });
  QObject::connect(&ds, &TClientDataSet::RecordChanged, [&](int) { ++diger; });
  QObject::connect(&ds, &TClientDataSet::CurrentChanged, [&](int) { ++diger; });
  PaketiYukle(TVeriPaketi(QByteArray::fromStdString(PaketYaz(kaynak))), ds);
  EXPECT_EQ(veri, 1);
  EXPECT_EQ(diger, 0);
  // Controls disabled during the load must be enabled again afterwards.
  EXPECT_FALSE(ds.ControlsDisabled());
}

TEST(Paket, BozukPaketlerReddedilir) {
  // gecerli is a valid two-row packet that many cases cut, extend or wrap in an envelope.
  const char* gecerli = R"({"rows":2,"fields":[{"name":"A","type":"int"},{"name":"B","type":"text"}],"columns":[[1,2],["x","y"]]})";
  const struct {
    const char* ad;
    std::string json;
    int konum;
  } durumlar[] = {
      {"boş", "", -1},
      {"JSON değil", "merhaba", -1},
      {"dizi", "[1,2]", -1},
      {"sayı", "5", -1},
      {"rows yok", R"({"fields":[{"name":"A","type":"int"}],"columns":[[1]]})", -1},
      {"fields yok", R"({"rows":1,"columns":[[1]]})", -1},
      {"columns yok", R"({"rows":1,"fields":[{"name":"A","type":"int"}]})", -1},
      {"rows eksi", R"({"rows":-1,"fields":[],"columns":[]})", -1},
      {"rows metin", R"({"rows":"2","fields":[],"columns":[]})", -1},
      {"rows çok büyük", R"({"rows":4000000000,"fields":[{"name":"A","type":"int"}],"columns":[[1]]})", -1},
      {"rows boya uymuyor", R"({"rows":1000000,"fields":[{"name":"A","type":"int"}],"columns":[[1]]})", -1},
      {"alansız satır", R"({"rows":3,"fields":[],"columns":[]})", -1},
      {"kısa sütun", R"({"rows":2,"fields":[{"name":"A","type":"int"}],"columns":[[1]]})", -1},
      {"uzun sütun", R"({"rows":1,"fields":[{"name":"A","type":"int"}],"columns":[[1,2]]})", -1},
      {"eksik sütun", R"({"rows":1,"fields":[{"name":"A","type":"int"},{"name":"B","type":"int"}],"columns":[[1]]})", -1},
      {"fazla sütun", R"({"rows":1,"fields":[{"name":"A","type":"int"}],"columns":[[1],[2]]})", -1},
      {"sütun dizi değil", R"({"rows":1,"fields":[{"name":"A","type":"int"}],"columns":[1]})", -1},
      {"bilinmeyen tür", R"({"rows":1,"fields":[{"name":"A","type":"money"}],"columns":[[1]]})", -1},
      {"ad yok", R"({"rows":1,"fields":[{"type":"int"}],"columns":[[1]]})", -1},
      {"boş ad", R"({"rows":1,"fields":[{"name":"","type":"int"}],"columns":[[1]]})", -1},
      {"tür yok", R"({"rows":1,"fields":[{"name":"A"}],"columns":[[1]]})", -1},
      {"aynı ad", R"({"rows":1,"fields":[{"name":"A","type":"int"},{"name":"a","type":"int"}],"columns":[[1],[2]]})", -1},
      {"int'te metin", R"({"rows":1,"fields":[{"name":"A","type":"int"}],"columns":[["1"]]})", -1},
      {"int'te kesir", R"({"rows":1,"fields":[{"name":"A","type":"int"}],"columns":[[1.5]]})", -1},
      {"int taşıyor", R"({"rows":1,"fields":[{"name":"A","type":"int"}],"columns":[[2147483648]]})", -1},
      {"largeint taşıyor", R"({"rows":1,"fields":[{"name":"A","type":"largeint"}],"columns":[[9223372036854775808]]})", -1},
      {"metinde sayı", R"({"rows":1,"fields":[{"name":"A","type":"text"}],"columns":[[1]]})", -1},
      {"bool'da sayı", R"({"rows":1,"fields":[{"name":"A","type":"bool"}],"columns":[[1]]})", -1},
      {"float'ta metin", R"({"rows":1,"fields":[{"name":"A","type":"float"}],"columns":[["1,5"]]})", -1},
      {"float taşıyor", R"({"rows":1,"fields":[{"name":"A","type":"float"}],"columns":[[1e400]]})", -1},
      {"tarihte nesne", R"({"rows":1,"fields":[{"name":"A","type":"date"}],"columns":[[{}]]})", -1},
      {"bozuk base64", R"({"rows":1,"fields":[{"name":"A","type":"blob"}],"columns":[["!!!"]]})", -1},
      {"bozuk UTF-8", std::string(R"({"rows":1,"fields":[{"name":"A","type":"text"}],"columns":[[")") + "\xc3\x28" + "\"]]}", -1},
      {"alan adında bozuk UTF-8", std::string(R"({"rows":1,"fields":[{"name":"A\xff","type":"int"}],"columns":[[1]]})"), -1},
      {"bilinmeyen üyede bozuk UTF-8", std::string(R"({"x":"\xc3","rows":1,"fields":[{"name":"A","type":"int"}],"columns":[[1]]})"), -1},
      {"atlanan sonuçta bozuk UTF-8", std::string(R"({"result":["\xc3",)") + gecerli + "]}", 1},
      {"kesik", std::string(gecerli).substr(0, 60), -1},
      {"kapanmamış", std::string(gecerli, std::strlen(gecerli) - 1), -1},
      {"fazla veri", std::string(gecerli) + " {}", -1},
      {"zarfsız konum", gecerli, 0},
      {"result yok", std::string(R"({"error":"x"})"), 0},
      {"result dizi değil", std::string(R"({"result":{}})"), 0},
      {"konum dışarıda", std::string(R"({"result":[)") + gecerli + "]}", 1},
      {"konumda sayı", std::string(R"({"result":[)") + gecerli + ",5]}", 1},
      {"kesik zarf", std::string(R"({"result":[)") + gecerli + ",", 0},
  };
  for (const auto& d : durumlar) {
    TClientDataSet ds;
    // Each case loads into a filled, open set; the error message only needs to start with "Veri
    // paketi".
    OrnekDoldur(ds);  // a loaded set: a failed load must leave it closed and empty
    try {
      PaketiYukle(TVeriPaketi(QByteArray::fromStdString(d.json), d.konum), ds);
      ADD_FAILURE() << "kabul edildi: " << d.ad;
    } catch (const EPaketHatasi& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Veri paketi", 0), 0u) << d.ad << ": " << e.what();
    }
    EXPECT_FALSE(ds.Active()) << d.ad;
    EXPECT_EQ(ds.FieldCount(), 0) << d.ad;
    EXPECT_EQ(ds.RecordCount(), 0) << d.ad;
    // Controls must also be enabled again after a failed load.
    EXPECT_FALSE(ds.ControlsDisabled()) << d.ad;
  }
}

// Every prefix of a full envelope reply, from 0 bytes up to one byte short, must throw and leave
// no fields. Example: n = 0 is empty input, and n = 1 is just "{". The whole reply then loads and
// must match the source.
TEST(Paket, HerKesikBoyReddedilir) {
  TClientDataSet kaynak;
  OrnekDoldur(kaynak);
  const std::string json = "{\"result\":[" + PaketYaz(kaynak) + "]}";
  for (std::size_t n = 0; n < json.size(); ++n) {
    TClientDataSet ds;
    EXPECT_THROW(PaketiYukle(TVeriPaketi(QByteArray::fromStdString(json.substr(0, n)), 0), ds), EPaketHatasi) << n;
    EXPECT_EQ(ds.FieldCount(), 0);
  }
  TClientDataSet ds;
  PaketiYukle(TVeriPaketi(QByteArray::fromStdString(json), 0), ds);
  AyniOlmali(kaynak, ds);
}

TEST(PaketYazici, SatirSatirVeSutunSutunAyniPaket) {
  // Both writers must declare the same fields in the same order before any cells are written.
  auto alanlar = [](PaketYazici& y) {
    y.Alan("NO", TFieldType::ftInteger);
    y.Alan("ADI", TFieldType::ftString, 20);
    y.Alan("FIYAT", TFieldType::ftCurrency);
  };
  PaketYazici satirSatir, sutunSutun;
  alanlar(satirSatir);
  alanlar(sutunSutun);
  for (int r = 0; r < 3; ++r) {
    satirSatir.Int(0, r);
    satirSatir.Text(1, QString("ürün %1").arg(r));
    if (r == 1) satirSatir.Null(2);
    else satirSatir.Float(2, r + 0.25);
  }
  // Cells go to each column in call order, so filling column by column gives the same rows as
  // filling row by row.
  for (int r = 0; r < 3; ++r) sutunSutun.Int(0, r);
  for (int r = 0; r < 3; ++r) sutunSutun.Text(1, QString("ürün %1").arg(r));
  sutunSutun.Float(2, 0.25);
  sutunSutun.Null(2);
  sutunSutun.Float(2, 2.25);
  // Hucre(2) counts the cells written to column 2 so far, the null included: 0.25, null, 2.25
  // gives 3.
  EXPECT_EQ(satirSatir.Hucre(2), 3);
  const std::string a = satirSatir.Bitir();
  EXPECT_EQ(a, sutunSutun.Bitir());
  // Integers are written as "int", currency as "currency", and a text field's size appears only
  // when one was given.
  EXPECT_EQ(a,
            R"({"rows":3,"fields":[{"name":"NO","type":"int"},{"name":"ADI","type":"text","size":20},)"
            R"({"name":"FIYAT","type":"currency"}],"columns":[[0,1,2],["ürün 0","ürün 1","ürün 2"],[0.25,null,2.25]]})");
}

TEST(PaketYazici, YanlisKullanimlar) {
  PaketYazici y;
  const int no = y.Alan("NO", TFieldType::ftInteger);
  const int ad = y.Alan("AD", TFieldType::ftString);
  const int b = y.Alan("B", TFieldType::ftBoolean);
  // Each write is checked against its column's type: text or a float into an int column, a value
  // beyond the 32-bit range such as 1 << 40, and an int or bool into a text column all throw
  // invalid_argument.
  EXPECT_THROW(y.Text(no, std::string_view("x")), std::invalid_argument);
  EXPECT_THROW(y.Float(no, 1.5), std::invalid_argument);
  EXPECT_THROW(y.Int(no, 1LL << 40), std::invalid_argument);
  EXPECT_THROW(y.Int(ad, 1), std::invalid_argument);
  EXPECT_THROW(y.Bool(ad, true), std::invalid_argument);
  EXPECT_THROW(y.Int(b, 1), std::invalid_argument);
  // Column 7 does not exist, since only three fields are declared.
  EXPECT_THROW(y.Null(7), std::out_of_range);
  EXPECT_THROW(y.Alan("", TFieldType::ftInteger), std::invalid_argument);
  // After this, column 0 holds one cell and the others none, so Bitir has unequal column lengths.
  y.Int(no, 1);
  EXPECT_THROW(y.Bitir(), std::logic_error);  // columns of different lengths
}

TEST(PaketYazici, OzelDegerler) {
  PaketYazici y;
  y.Alan("F", TFieldType::ftFloat);
  y.Alan("M", TFieldType::ftString);
  // NaN has no JSON form, so it is written as null.
  y.Float(0, std::nan(""));
  y.Text(1, std::string_view("a\xff" "b"));  // not UTF-8: repaired, the packet stays readable
  y.Float(0, 0.5);
  y.Text(1, std::string_view("\0", 1));
  y.Null(0);
  y.Text(1, "düz");  // a literal picks the UTF-8 form
  const std::string json = y.Bitir();
  TClientDataSet ds;
  PaketiYukle(TVeriPaketi(QByteArray::fromStdString(json)), ds);
  EXPECT_TRUE(ds.IsNullAt(0, 0));  // JSON has no NaN
  // The invalid byte between a and b is replaced, exactly as the expected text shows.
  EXPECT_EQ(ds.TextAt(0, 1), QString::fromUtf8("a\xef\xbf\xbd" "b"));
  EXPECT_EQ(ds.FloatAt(1, 0), 0.5);
  EXPECT_EQ(ds.Utf8At(1, 1), std::string_view("\0", 1));
  EXPECT_NE(json.find("\\u0000"), std::string::npos);
  EXPECT_EQ(ds.TextAt(2, 1), "düz");
}

// The column part of a one-column packet: what the writer wrote for the cells.
std::string TekSutunYazisi(const std::string& json) {
  // The 12 skipped characters are "columns":[[ itself, and the 3 dropped at the end are the
  // closing ]]}. Example: {"...","columns":[[1.5]]} yields "1.5"; this only works for a one-column
  // packet.
  const std::size_t bas = json.find("\"columns\":[[") + 12;
  return json.substr(bas, json.size() - 3 - bas);
}

TEST(PaketYazici, KesirlerEnKisaYaziyla) {
  // the shortest text that reads back, as std::to_chars writes it (with an exponent when shorter)
  std::vector<double> degerler = {0.0, -0.0, 1, -1, 0.01, -0.01, 0.1, 0.5, 1.15, 2.675, 12.3, 19.99, 100, 1000,
                                  100000, -100000, 1e6, 120000, 1200000, 123000000, 1e12, 9999999999999.99,
                                  1e13, 12345678901234.5, 1.18 * 3, 123456.78 * 1.18, 5e-324, 1e300, -45000.75,
                                  0.07, 1e15, 0.001, 4.35, 1e-2, 64.999999999999};
  // A fixed seed gives the same values on every run.
  std::mt19937_64 rng(15);
  for (int i = 0; i < 20000; ++i) {
    const double olcek = std::pow(10.0, static_cast<double>(rng() % 16));
    // olcek is 10^k for k from 0 to 15, and dividing by 100 leaves at most two decimals. Example:
    // k = 4 with a draw of 1234 gives 12.34, which becomes -12340 when i % 3 is 0.
    const double v = static_cast<double>(rng() % static_cast<std::uint64_t>(olcek)) / 100.0;
    degerler.push_back(i % 3 ? v : -v * 1000);
  }
  for (const double v : degerler) {
    PaketYazici y;
    y.Alan("F", TFieldType::ftFloat);
    y.Float(0, v);
    char beklenen[64];
    // to_chars with no format argument writes the shortest text that reads back exactly, and this
    // is what the writer must match.
    const auto r = std::to_chars(beklenen, beklenen + sizeof beklenen, v);
    ASSERT_EQ(TekSutunYazisi(y.Bitir()), std::string(beklenen, r.ptr)) << v;
  }
}

TEST(PaketYazici, MetinlerKacisVeOnarimla) {
  // texts around the 16-byte steps of the writer, with escapes, Turkish letters and bad bytes
  const std::string metinler[] = {"", "a", "0123456789abcde", "0123456789abcdef", "0123456789abcdefg",
                                  "ŞİŞE ÇELİK ĞÜÖ ışık", "0123456789abcdeŞ", "0123456789abcdefğ", "tırnak \" ters \\ /",
                                  std::string("kontrol \x01\x1f\n\t\r\b\f", 16), "a\xff" "b", "0123456789abcde\xc3",
                                  "\xc3\x28 yarım", "\xed\xa0\x80 vekil", "😀 ve \xf0\x9f\x98", "\x80\x80\x80",
                                  std::string(40, 'x') + "\xc3" + std::string(40, 'y') + "\"", "null"};
  PaketYazici y;
  y.Alan("M", TFieldType::ftString);
  std::string beklenen;
  // The expected text repairs each input through a QString round trip, escapes it with JsonMetin,
  // and joins the cells with commas, so the writer must apply the same repair and the same
  // escaping.
  for (const std::string& m : metinler) {
    y.Text(0, m);
    const QByteArray onarilmis = QString::fromUtf8(m.data(), static_cast<qsizetype>(m.size())).toUtf8();
    if (!beklenen.empty()) beklenen += ',';
    JsonMetin(beklenen, std::string_view(onarilmis.constData(), static_cast<std::size_t>(onarilmis.size())));
  }
  y.Null(0);
  beklenen += ",null";
  const std::string json = y.Bitir();
  EXPECT_EQ(TekSutunYazisi(json), beklenen);
  TClientDataSet ds;
  PaketiYukle(TVeriPaketi(QByteArray::fromStdString(json)), ds);
  // The whole column, trailing null included, must load back.
  EXPECT_EQ(ds.RecordCount(), static_cast<int>(std::size(metinler)) + 1);
}

TEST(PaketYazici, CYereliSayilariDegistirmez) {
  // The old locale name is copied into a std::string because the next setlocale call may overwrite
  // the buffer that setlocale returns.
  const std::string eski = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "tr_TR.UTF-8");
  PaketYazici y;
  y.Alan("F", TFieldType::ftFloat);
  y.Float(0, 1234.5);
  const std::string json = y.Bitir();
  // The locale is restored before the check, so the rest of the test run is unaffected.
  std::setlocale(LC_NUMERIC, eski.c_str());
  // The decimal point must stay a dot under a locale that uses a decimal comma.
  EXPECT_NE(json.find("[[1234.5]]"), std::string::npos) << json;
}

TEST(PaketYazici, BosPaket) {
  PaketYazici y;
  const std::string json = y.Bitir();
  // A writer with no fields still produces a complete packet, with rows 0.
  EXPECT_EQ(json, R"({"rows":0,"fields":[],"columns":[]})");
  TClientDataSet ds;
  PaketiYukle(TVeriPaketi(QByteArray::fromStdString(json)), ds);
  // The empty packet loads into an active set with no fields and no records.
  EXPECT_TRUE(ds.Active());
  EXPECT_EQ(ds.FieldCount(), 0);
  EXPECT_EQ(ds.RecordCount(), 0);

  TClientDataSet kapali;
  // Writing a closed, never-filled set produces the same empty packet.
  EXPECT_EQ(PaketYaz(kapali), json);
}

}  // namespace
