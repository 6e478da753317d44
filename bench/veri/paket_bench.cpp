// Builds a packet of 100,000 rows x 40 columns (10 integer, 15 float, 15 Turkish text),
// decodes it into a data set and compares the time with a plain copy of the same values
// ("the floor"). Prints wire MB/s, the ratio, and the resident memory of the data set, and checks
// every decoded cell against the values written.
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <time.h>

#include "bench/ortak/sonuc.h"
#include "platform/core/paket.h"

namespace {

constexpr int kSatir = 100000;
// Ten, fifteen and fifteen columns make the 40 fields checked after decoding.
constexpr int kTam = 10, kKesirli = 15, kMetin = 15;

// Matches the line by the prefix ad and parses with atol from one character past it, skipping the
// padding: "VmRSS:     51234 kB" gives 51234. Returns -1 when no line matches.
long DurumKB(const char* ad) {  // a line of /proc/self/status in kB
  std::ifstream f("/proc/self/status");
  std::string satir;
  const std::size_t n = std::strlen(ad);
  while (std::getline(f, satir))
    if (satir.compare(0, n, ad) == 0) return std::atol(satir.c_str() + n + 1);
  return -1;
}

double Saniye(std::chrono::steady_clock::time_point bas) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
}

double IslemciSaniye() {  // CPU time of this thread: steadier than wall time on a busy machine
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Kaynak {
  std::vector<std::vector<std::int32_t>> tam;
  std::vector<std::vector<double>> kesirli;
  std::vector<std::vector<std::string>> metin;
};

// The seed is fixed, so a second call yields the same values; the cell check after decoding relies
// on this.
Kaynak Uret() {
  static const char* kelimeler[] = {"ÇELİK", "VİDA",  "şişe",   "DÜĞME",  "ÖRGÜ",   "IŞIK",  "Ağaç",  "SOMUN",
                                    "RULMAN", "KAYIŞ", "CONTA", "FİLTRE", "POMPA", "ÜÇGEN", "yağ",   "MİL",
                                    "DİŞLİ", "ŞAFT",  "Gövde",  "KAPAK"};
  std::mt19937_64 rng(20261211);
  Kaynak k;
  k.tam.assign(kTam, std::vector<std::int32_t>(kSatir));
  k.kesirli.assign(kKesirli, std::vector<double>(kSatir));
  k.metin.assign(kMetin, std::vector<std::string>(kSatir));
  for (auto& c : k.tam)
    for (auto& v : c) v = static_cast<std::int32_t>(rng() % 2000000) - 1000;
  for (int c = 0; c < kKesirli; ++c)
    for (auto& v : k.kesirli[c]) {
      double x = static_cast<double>(rng() % 100000000) / 100.0;  // prices with two decimals
      // Columns 2, 5, 8, 11 and 14 are scaled by 1.18, so their values lose the two-decimal form.
      v = c % 3 == 2 ? x * 1.18 : x;                              // and computed amounts
    }
  for (auto& c : k.metin)
    for (auto& v : c) {
      // Each text is 2 to 5 words from the list, joined by single spaces.
      int n = 2 + static_cast<int>(rng() % 4);
      for (int i = 0; i < n; ++i) {
        if (i) v += ' ';
        v += kelimeler[rng() % 20];
      }
    }
  return k;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const long rssBaslangic = DurumKB("VmRSS:");

  QByteArray bayt;
  // Minimums start at 1e9 so the first run always replaces them.
  double yazmaSn = 1e9, yazmaCpu = 1e9, ilkYazmaSn = 0, tabanSn = 1e9, tabanCpu = 1e9;
  {
    Kaynak k = Uret();
    // the first write also maps its memory; a server writes packet after packet: best of three
    std::string json;
    auto bas = std::chrono::steady_clock::now();
    for (int tekrar = 0; tekrar < 3; ++tekrar) {
      json = std::string();
      // Each round restarts the clock, so only one write is timed, including the field setup.
      bas = std::chrono::steady_clock::now();
      const double yazmaBas = IslemciSaniye();
      PaketYazici y;
      for (int c = 0; c < kTam; ++c) y.Alan("TAM" + std::to_string(c), TFieldType::ftInteger);
      for (int c = 0; c < kKesirli; ++c) y.Alan("TUTAR" + std::to_string(c), TFieldType::ftFloat);
      for (int c = 0; c < kMetin; ++c) y.Alan("ADI" + std::to_string(c), TFieldType::ftString, 60);
      for (int r = 0; r < kSatir; ++r) {
        int col = 0;
        for (int c = 0; c < kTam; ++c) y.Int(col++, k.tam[c][r]);
        for (int c = 0; c < kKesirli; ++c) y.Float(col++, k.kesirli[c][r]);
        for (int c = 0; c < kMetin; ++c) y.Text(col++, k.metin[c][r]);
      }
      json = y.Bitir();
      const double sn = Saniye(bas), cpu = IslemciSaniye() - yazmaBas;
      if (tekrar == 0) ilkYazmaSn = sn;
      yazmaSn = std::min(yazmaSn, sn);
      yazmaCpu = std::min(yazmaCpu, cpu);
    }
    bayt.reserve(static_cast<qsizetype>(json.size()) + 64);  // room for the parser's padding
    bayt.append(json.data(), static_cast<qsizetype>(json.size()));

    // The floor: the same values copied into fresh vectors, texts into one buffer per column
    // reserved to the exact size (the best a copy can do).
    std::vector<std::size_t> metinBayt(kMetin);
    for (int c = 0; c < kMetin; ++c)
      for (const auto& s : k.metin[c]) metinBayt[c] += s.size();
    for (int tekrar = 0; tekrar < 3; ++tekrar) {
      bas = std::chrono::steady_clock::now();
      const double cpu = IslemciSaniye();
      std::vector<std::vector<std::int32_t>> t(kTam);
      std::vector<std::vector<double>> f(kKesirli);
      std::vector<std::vector<char>> m(kMetin);
      // o holds each row's start offset into its column's buffer m.
      std::vector<std::vector<std::uint32_t>> o(kMetin);
      for (int c = 0; c < kTam; ++c) t[c] = k.tam[c];
      for (int c = 0; c < kKesirli; ++c) f[c] = k.kesirli[c];
      for (int c = 0; c < kMetin; ++c) {
        o[c].reserve(kSatir + 1);
        m[c].reserve(metinBayt[c]);
        for (const auto& s : k.metin[c]) {
          o[c].push_back(static_cast<std::uint32_t>(m[c].size()));
          m[c].insert(m[c].end(), s.begin(), s.end());
        }
      }
      tabanSn = std::min(tabanSn, Saniye(bas));
      tabanCpu = std::min(tabanCpu, IslemciSaniye() - cpu);
    }
  }

  const double mb = static_cast<double>(bayt.size()) / 1e6;
  TClientDataSet ds;
  double yuklemeSn = 1e9, yuklemeCpu = 1e9;
  // argv[1] sets how many decodes run, at least 1; the best time and the best CPU time are kept
  // separately.
  const int yuklemeTekrari = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;  // more for profiling
  for (int tekrar = 0; tekrar < yuklemeTekrari; ++tekrar) {
    auto bas = std::chrono::steady_clock::now();
    const double cpu = IslemciSaniye();
    PaketiYukle(TVeriPaketi(bayt), ds);
    yuklemeSn = std::min(yuklemeSn, Saniye(bas));
    yuklemeCpu = std::min(yuklemeCpu, IslemciSaniye() - cpu);
  }
  // A wrong row or field count ends the run before any figure is printed.
  if (ds.RecordCount() != kSatir || ds.FieldCount() != 40) {
    std::printf("HATA: %d satır, %d alan\n", ds.RecordCount(), ds.FieldCount());
    return 1;
  }
  // The packet bytes are dropped before VmRSS is read, so the figure reflects the data set rather
  // than its input.
  bayt = QByteArray();
  const long rssVeriSeti = DurumKB("VmRSS:");

  // the decoded cells must be the values written (checked after the memory figure, from the same seed)
  {
    // The values are regenerated only now so the source vectors do not inflate the memory figure.
    const Kaynak k = Uret();
    long yanlis = 0;
    for (int r = 0; r < kSatir; ++r) {
      int col = 0;
      // A null cell or a differing value counts as one wrong cell; floats are compared exactly, so
      // the decoded double must equal the double written.
      for (int c = 0; c < kTam; ++c, ++col) yanlis += ds.IsNullAt(r, col) || ds.IntAt(r, col) != k.tam[c][r];
      for (int c = 0; c < kKesirli; ++c, ++col) yanlis += ds.IsNullAt(r, col) || ds.FloatAt(r, col) != k.kesirli[c][r];
      for (int c = 0; c < kMetin; ++c, ++col) yanlis += ds.IsNullAt(r, col) || ds.Utf8At(r, col) != k.metin[c][r];
    }
    if (yanlis) {
      std::printf("HATA: %ld hücre yazılandan farklı okundu\n", yanlis);
      return 1;
    }
  }

  std::printf("paket: %d satır x 40 sütun (10 tamsayı, 15 ondalıklı, 15 metin), %.1f MB\n", kSatir, mb);
  std::printf("yazma (PaketYazici, üç yazmanın en iyisi): %.3f s, %.0f MB/s (işlemci süresiyle %.3f s, %.0f MB/s); "
              "ilk yazma %.3f s, %.0f MB/s\n",
              yazmaSn, mb / yazmaSn, yazmaCpu, mb / yazmaCpu, ilkYazmaSn, mb / ilkYazmaSn);
  std::printf("yükleme (PaketiYukle): %.3f s, %.0f MB/s (işlemci süresiyle %.0f MB/s)\n", yuklemeSn, mb / yuklemeSn,
              mb / yuklemeCpu);
  std::printf("taban (aynı değerlerin düz kopyası): %.3f s, %.0f MB/s\n", tabanSn, mb / tabanSn);
  // The ratio is decode time over floor time in wall and in CPU terms; 1.5 is the goal.
  std::printf("oran yükleme/taban: %.2f (hedef <= 1.5); işlemci süresiyle %.3f / %.3f s = %.2f\n",
              yuklemeSn / tabanSn, yuklemeCpu, tabanCpu, yuklemeCpu / tabanCpu);
  std::printf("veri setinin tuttuğu bellek: %.1f MB\n", static_cast<double>(ds.BellekKullanimi()) / 1e6);
  // The difference is measured against the resident size at start, before the source was
  // generated, and its goal is under 80 MB.
  std::printf("yerleşik bellek: başlangıç %.1f MB, yalnız veri seti varken %.1f MB (fark %.1f MB, hedef < 80), "
              "en yüksek %.1f MB\n",
              rssBaslangic / 1024.0, rssVeriSeti / 1024.0, (rssVeriSeti - rssBaslangic) / 1024.0,
              DurumKB("VmHWM:") / 1024.0);
  std::printf("hedef: yazma >= 1000 MB/s, yükleme <= 1.5 x taban\n");
  // The same figures go into one result line, with goals for write speed, ratio and memory.
  TSonucSatiri("paket")
      .Ekle("mb", mb)
      .Ekle("yazma_mbs", mb / yazmaSn, 0)
      .Ekle("yazma_islemci_mbs", mb / yazmaCpu, 0)
      .Ekle("ilk_yazma_mbs", mb / ilkYazmaSn, 0)
      .Ekle("yukleme_s", yuklemeSn, 3)
      .Ekle("yukleme_islemci_s", yuklemeCpu, 3)
      .Ekle("taban_s", tabanSn, 3)
      .Ekle("taban_islemci_s", tabanCpu, 3)
      .Ekle("oran", yuklemeSn / tabanSn, 2)
      .Ekle("oran_islemci", yuklemeCpu / tabanCpu, 2)
      .Ekle("bellek_fark_mb", (rssVeriSeti - rssBaslangic) / 1024.0)
      .Ekle("hedef_yazma_mbs", 1000)
      .Ekle("hedef_oran", 1.5, 2)
      .Ekle("hedef_bellek_fark_mb", 80)
      .Yaz();
  return 0;
}
