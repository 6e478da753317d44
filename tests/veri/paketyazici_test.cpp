// The packet writer's text against a plain reference writer: numbers as std::to_chars writes
// them, texts repaired and escaped cell by cell, cells joined by commas. The writer takes
// shortcuts (amounts written from their digits, cells gathered in per-column buffers and blocks,
// large packets in memory of their own); none of them may change a byte.
#include "platform/core/paket.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

// The text of a float cell by the protocol's rule: the shortest text that reads back, null when
// not finite.
std::string KesirYazisi(double v) {
  if (!std::isfinite(v)) return "null";
  char b[64];
  return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
}

std::string MetinYazisi(std::string_view s) {
  const QByteArray onarilmis = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUtf8();
  std::string o;
  JsonMetin(o, std::string_view(onarilmis.constData(), static_cast<std::size_t>(onarilmis.size())));
  return o;
}

// The column part of a one-column packet.
std::string TekSutun(const std::string& json) {
  const std::size_t bas = json.find("\"columns\":[[") + 12;
  return json.substr(bas, json.size() - 3 - bas);
}

TEST(PaketYaziciKaynak, KesirlerBaytBaytAyni) {
  const double enKucuk = std::numeric_limits<double>::denorm_min();
  std::vector<double> degerler = {
      0.0, -0.0, 0.001, -0.001, 0.0001, 0.0005, 0.00099999, 0.0012, 0.00125, 0.01, 0.07, 0.1, 0.125, 0.3,
      1.0001, 1.18, 2.675, 19.99, 100.5, 1234.5678, -1234.5678, 123.45 * 1.18, 99999.99 * 1.18,
      99999999999.9999, 99999999999.99995, 1e11, 100000000000.01, 123456789012.34, 9999999999999.99, 1e13,
      12345678901234.5, 120000, 1200000, 1e15, 1e16, 1e21, 1e22, 1e23, 4.35, 64.999999999999, 0.1 + 0.2,
      1.0 / 3, 2.0 / 3, 45000.75, 45000.123456789, std::nextafter(0.01, 1.0), std::nextafter(0.01, 0.0),
      std::nextafter(1e11, 0.0), enKucuk, -enKucuk, std::numeric_limits<double>::min(),
      std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::epsilon(), std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  // amounts and prices as a server computes them: whole hundredths and ten-thousandths of every
  // size, rates applied to them, and values just beside them
  std::mt19937_64 rng(1515);
  for (int i = 0; i < 200000; ++i) {
    const double olcek = std::pow(10.0, static_cast<double>(rng() % 17));
    const double tam = static_cast<double>(rng() % static_cast<std::uint64_t>(olcek));
    double v = tam / (i % 2 ? 100.0 : 10000.0);
    if (i % 5 == 1) v *= 1.18;
    if (i % 7 == 3) v = std::nextafter(v, i % 3 ? 1e300 : -1e300);
    if (i % 11 == 4) v /= 1e6;
    degerler.push_back(i % 4 == 2 ? -v : v);
  }
  PaketYazici y;
  y.Alan("F", TFieldType::ftFloat);
  std::string beklenen;
  for (const double v : degerler) {
    y.Float(0, v);
    if (!beklenen.empty()) beklenen += ',';
    beklenen += KesirYazisi(v);
  }
  const std::string yazilan = TekSutun(y.Bitir());
  ASSERT_EQ(yazilan.size(), beklenen.size());
  // the first differing cell, for a readable failure
  for (std::size_t i = 0, bas = 0; i < degerler.size(); ++i) {
    const std::size_t son = std::min(beklenen.find(',', bas), beklenen.size());
    ASSERT_EQ(yazilan.compare(bas, son - bas, beklenen, bas, son - bas), 0)
        << "değer " << degerler[i] << ": " << beklenen.substr(bas, son - bas);
    bas = son + 1;
  }
  EXPECT_EQ(yazilan, beklenen);
}

// A cell of the reference table: null, an integer, a float or a text.
using Hucre = std::variant<std::monostate, std::int64_t, double, std::string>;

std::string HucreYazisi(const Hucre& h) {
  if (std::holds_alternative<std::monostate>(h)) return "null";
  if (const auto* i = std::get_if<std::int64_t>(&h)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&h)) return KesirYazisi(*d);
  return MetinYazisi(std::get<std::string>(h));
}

// Texts awkward for a writer that copies 16 bytes at a time and checks UTF-8 a block at a time.
std::string Metin(std::mt19937_64& rng, int row) {
  static const std::string parcalar[] = {"ŞİŞE", "çelik", " ", "\"", "\\", "/", "\n", std::string("\0", 1),
                                         "\x1f", "\xff", "\xc3", "\xe2\x82", "😀", "null", "0123456789abcdef"};
  std::string s;
  const int n = row % 997 == 5 ? 3000 : static_cast<int>(rng() % 12);  // now and then longer than a buffer
  for (int i = 0; i < n; ++i) s += parcalar[rng() % std::size(parcalar)];
  return s;
}

TEST(PaketYaziciKaynak, BuyukPaketSatirSatirAyni) {
  // enough rows for every column to pass its buffer, its small blocks and the large ones
  constexpr int kSatir = 60000;
  const struct {
    const char* ad;
    TFieldType tur;
  } alanlar[] = {{"NO", TFieldType::ftInteger}, {"BUYUK", TFieldType::ftLargeint}, {"FIYAT", TFieldType::ftFloat},
                 {"ADI", TFieldType::ftString}, {"TARIH", TFieldType::ftDateTime}, {"HAZIR", TFieldType::ftFloat}};
  constexpr int kAlan = static_cast<int>(std::size(alanlar));
  std::mt19937_64 rng(15);
  std::vector<std::vector<Hucre>> tablo(kAlan);
  for (int r = 0; r < kSatir; ++r) {
    const bool bos = rng() % 9 == 0;
    tablo[0].push_back(bos ? Hucre{} : Hucre{static_cast<std::int64_t>(static_cast<std::int32_t>(rng()))});
    tablo[1].push_back(r % 5 == 0 ? Hucre{std::numeric_limits<std::int64_t>::min() + r}
                                  : Hucre{static_cast<std::int64_t>(rng())});
    tablo[2].push_back(bos ? Hucre{} : Hucre{static_cast<double>(rng() % 10000000) / 100.0 * (r % 3 ? 1.0 : 1.18)});
    tablo[3].push_back(r % 13 == 0 ? Hucre{} : Hucre{Metin(rng, r)});
    tablo[4].push_back(Hucre{45000.0 + static_cast<double>(rng() % 86400) / 86400.0});
    tablo[5].push_back(Hucre{static_cast<double>(rng() % 100000) / 100.0});
  }
  PaketYazici y;
  for (const auto& a : alanlar) y.Alan(a.ad, a.tur);
  std::vector<std::string> hazir;  // the last column comes as cells written ahead, in runs
  for (int r = 0; r < kSatir; ++r) {
    for (int c = 0; c + 1 < kAlan; ++c) {
      const Hucre& h = tablo[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      if (std::holds_alternative<std::monostate>(h)) y.Null(c);
      else if (const auto* i = std::get_if<std::int64_t>(&h)) y.Int(c, *i);
      else if (const auto* d = std::get_if<double>(&h)) y.Float(c, *d);
      else y.Text(c, std::string_view(std::get<std::string>(h)));
    }
  }
  // runs of 1, 7 and 20,000 cells: short ones through the buffer, long ones straight into blocks
  for (int r = 0; r < kSatir;) {
    const int adet = std::min(kSatir - r, r % 3 == 0 ? 1 : r % 3 == 1 ? 7 : 20000);
    std::string hucreler;
    for (int i = r; i < r + adet; ++i) {
      PaketHucresi(hucreler, std::get<double>(tablo[kAlan - 1][static_cast<std::size_t>(i)]));
      hucreler += ',';
    }
    y.HazirHucreler(kAlan - 1, hucreler, adet);
    r += adet;
  }

  std::string beklenen = "{\"rows\":" + std::to_string(kSatir) + ",\"fields\":[";
  for (int c = 0; c < kAlan; ++c) {
    if (c) beklenen += ',';
    beklenen += std::string("{\"name\":\"") + alanlar[c].ad + "\",\"type\":\"" + PaketTurAdi(alanlar[c].tur) + "\"}";
  }
  beklenen += "],\"columns\":[";
  for (int c = 0; c < kAlan; ++c) {
    beklenen += c ? ",[" : "[";
    for (int r = 0; r < kSatir; ++r) {
      if (r) beklenen += ',';
      beklenen += HucreYazisi(tablo[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]);
    }
    beklenen += ']';
  }
  beklenen += "]}";
  const std::string yazilan = y.Bitir();
  ASSERT_EQ(yazilan.size(), beklenen.size());
  EXPECT_TRUE(yazilan == beklenen);  // megabytes: not printed

  // the writer is empty again and writes the next packet from scratch
  y.Alan("NO", TFieldType::ftInteger);
  y.Int(0, 7);
  EXPECT_EQ(y.Bitir(), R"({"rows":1,"fields":[{"name":"NO","type":"int"}],"columns":[[7]]})");
}

}  // namespace
