#pragma once
// Memory for large packets. A packet of 100,000 rows is tens of MB written once into fresh
// memory; faulting that in 4 KB pages costs more than writing it, so large buffers ask the
// system for 2 MB pages (where it gives them; elsewhere this changes nothing).

#include <cstddef>
#include <memory>
#include <vector>

// Asks for large pages over the part of [p, p+n) that holds whole ones (before it is touched).
void BuyukSayfaIste(void* p, std::size_t n);

// Blocks carved one after another from chunks mapped for the owner (large pages asked for);
// all of it is given back together when the owner goes.
class TPaketBellegi {
 public:
  // n bytes (not zero-filled); nullptr when the system has no memory to map.
  char* Ayir(std::size_t n);

 private:
  struct Silici {
    std::size_t boy;
    void operator()(char* p) const;
  };
  std::vector<std::unique_ptr<char, Silici>> parcalar_;
  char* bos_ = nullptr;
  std::size_t kalan_ = 0;
};
