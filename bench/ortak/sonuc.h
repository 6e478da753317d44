#pragma once
// The last line of every benchmark: "SONUC <name> key=value ...", its figures and goals on one
// line so that a script can compare runs (keys and values hold no blanks). "derleme" names the
// build type the figures come from: benchmarks are meant for a Release tree of their own
// (cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release).

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#ifndef DRAVIK_DERLEME
#define DRAVIK_DERLEME "bilinmiyor"
#endif

class TSonucSatiri {
 public:
  explicit TSonucSatiri(std::string ad) : ad_(std::move(ad)) { Ekle("derleme", std::string(DRAVIK_DERLEME)); }

  TSonucSatiri& Ekle(const std::string& anahtar, double deger, int basamak = 1) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", basamak, deger);
    return Ekle(anahtar, std::string(b));
  }
  TSonucSatiri& Ekle(const std::string& anahtar, long long deger) { return Ekle(anahtar, std::to_string(deger)); }
  TSonucSatiri& Ekle(const std::string& anahtar, int deger) { return Ekle(anahtar, std::to_string(deger)); }
  TSonucSatiri& Ekle(const std::string& anahtar, std::string deger) {
    for (char& c : deger)
      if (c == ' ' || c == '\t' || c == '\n') c = '_';
    ciftler_.emplace_back(anahtar, std::move(deger));
    return *this;
  }
  // Printed last, then flushed.
  void Yaz() const {
    std::printf("SONUC %s", ad_.c_str());
    for (const auto& [a, d] : ciftler_) std::printf(" %s=%s", a.c_str(), d.c_str());
    std::printf("\n");
    std::fflush(stdout);
  }

 private:
  std::string ad_;
  std::vector<std::pair<std::string, std::string>> ciftler_;
};
