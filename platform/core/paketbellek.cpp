#include "platform/core/paketbellek.h"

#include <algorithm>
#include <cstdint>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kBuyukSayfa = std::size_t{2} << 20;
constexpr std::size_t kParca = std::size_t{32} << 20;  // what one mapping holds at least

}  // namespace

void BuyukSayfaIste(void* p, std::size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const auto adres = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t bas = (adres + kBuyukSayfa - 1) & ~(kBuyukSayfa - 1);
  const std::uintptr_t son = (adres + n) & ~(kBuyukSayfa - 1);
  if (son > bas) madvise(reinterpret_cast<void*>(bas), son - bas, MADV_HUGEPAGE);  // only a wish
#else
  (void)p, (void)n;
#endif
}

void TPaketBellegi::Silici::operator()(char* p) const {
#if defined(__unix__)
  munmap(p, boy);
#else
  delete[] p;
#endif
}

char* TPaketBellegi::Ayir(std::size_t n) {
  // Blocks written side by side (a packet's columns, row by row) should not start at the same
  // place of a page: the cache would hold them in the same few sets. Each block is followed by a
  // gap of a page and a few cache lines.
  n = ((n + 63) & ~std::size_t{63}) + 4096 + 192;
  if (n > kalan_) {
    const std::size_t boy = (std::max(n, kParca) + kBuyukSayfa - 1) & ~(kBuyukSayfa - 1);
#if defined(__unix__)
    // mapped with a large page's room to spare, so that the chunk can start on one
    void* m = mmap(nullptr, boy + kBuyukSayfa, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return nullptr;
    const auto adres = reinterpret_cast<std::uintptr_t>(m);
    const std::uintptr_t bas = (adres + kBuyukSayfa - 1) & ~(kBuyukSayfa - 1);
    if (bas > adres) munmap(m, bas - adres);
    if (const std::size_t kuyruk = adres + kBuyukSayfa - bas) munmap(reinterpret_cast<void*>(bas + boy), kuyruk);
    char* yer = reinterpret_cast<char*>(bas);
    BuyukSayfaIste(yer, boy);
#else
    char* yer = new (std::nothrow) char[boy];
    if (!yer) return nullptr;
#endif
    parcalar_.emplace_back(yer, Silici{boy});
    bos_ = yer;
    kalan_ = boy;
  }
  char* p = bos_;
  bos_ += n;
  kalan_ -= n;
  return p;
}
