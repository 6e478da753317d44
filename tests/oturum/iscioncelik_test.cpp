// Worker threads run below the main thread: a pool thread of Async, a thread of its own that
// asks twice, and a thread started by a worker; the main thread itself is left as it is.
#include <QtCore/qtestsupport_core.h>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include "platform/core/iscioncelik.h"
#include "session/beklesinu.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The main thread's niceness as the scheduler has it.
int AnaNice() {
#ifdef __linux__
  return getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
#else
  return 0;
#endif
}

// Runs baslat, which must end by calling bitti(niceness seen by the work); waits for it.
int IsteGorulen(const std::function<void(std::function<void(int)>)>& baslat) {
  std::atomic<int> gorulen{-100};
  std::atomic<bool> bitti{false};
  baslat([&](int n) {
    gorulen = n;
    bitti = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return bitti.load(); }, 10000));
  return gorulen;
}

}  // namespace

TEST(IsciOnceligi, IscilerAnaIpligeYolVerir) {
  const int anaOnce = AnaNice();
#ifdef __linux__
  const int beklenen = std::min(19, anaOnce + kIsciNiceFarki) - anaOnce;
#else
  const int beklenen = 0;
#endif
  struct Durum {
    const char* ad;
    std::function<void(std::function<void(int)>)> baslat;
    int beklenen;
  } durumlar[] = {
      {"Async havuz işi",
       [](auto bitti) {
         Async([bitti] { bitti(AnaIpligeGoreNice()); })->Await([] {});
       },
       beklenen},
      {"kendi ipliği, iki kez isteyen",
       [](auto bitti) {
         std::thread([bitti] {
           IsciOnceliginiDusur();
           IsciOnceliginiDusur();
           bitti(AnaIpligeGoreNice());
         }).detach();
       },
       beklenen},
      {"işçinin açtığı iplik",
       [](auto bitti) {
         std::thread([bitti] {
           IsciOnceliginiDusur();
           std::thread([bitti] {
             IsciOnceliginiDusur();
             bitti(AnaIpligeGoreNice());
           }).join();
         }).detach();
       },
       beklenen},
      {"ana iplik", [](auto bitti) {
         IsciOnceliginiDusur();
         bitti(AnaIpligeGoreNice());
       },
       0},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    EXPECT_EQ(IsteGorulen(d.baslat), d.beklenen);
    EXPECT_EQ(AnaNice(), anaOnce);
  }
}
