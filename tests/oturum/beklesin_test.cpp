// Async/Await: work on a pool thread, continuation on the calling thread after the work,
// captured state kept until then, owner guard.
#include <QCoreApplication>
#include <QtCore/qtestsupport_core.h>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

#include "session/beklesinu.h"

namespace {

// Pumps this thread's event loop through QTest::qWaitFor until kosul holds or ms runs out (10 s by
// default). This gives continuations queued to this thread a chance to run. It returns false on
// timeout.
bool Bekle(const std::function<bool()>& kosul, int ms = 10000) { return QTest::qWaitFor(kosul, ms); }

// Notes on which thread it is destroyed.
struct Iz {
  // Points at a slot owned by the test, which must outlive every shared_ptr copy that holds this
  // Iz.
  std::atomic<QThread*>* yer;
  ~Iz() { *yer = QThread::currentThread(); }
};

}  // namespace

TEST(Beklesin, IsHavuzdaDevamAnaIplikteIstenSonra) {
  QThread* ana = QThread::currentThread();
  std::atomic<QThread*> isIplik{nullptr};
  std::atomic<bool> isBitti{false};
  bool devamCalisti = false, devamdaIsBitmisti = false;
  QThread* devamIplik = nullptr;
  QString sonuc;  // written by the work, read by the continuation
  // Both lambdas capture this by value, so the string stays alive whichever side finishes first.
  auto paylasilan = std::make_shared<QString>();

  Async([&, paylasilan] {
    isIplik = QThread::currentThread();
    *paylasilan = QStringLiteral("tamam");
    isBitti = true;
  })->Await([&, paylasilan] {
    devamCalisti = true;
    devamIplik = QThread::currentThread();
    devamdaIsBitmisti = isBitti.load();
    sonuc = *paylasilan;
  });
  // Await returned at once; nothing ran here yet
  EXPECT_FALSE(devamCalisti);
  // ASSERT rather than EXPECT, so the thread checks below never read values the continuation has
  // not yet written.
  ASSERT_TRUE(Bekle([&] { return devamCalisti; }));
  EXPECT_NE(isIplik.load(), ana);
  EXPECT_NE(isIplik.load(), nullptr);
  // The continuation is expected back on the thread that called Await, here the test's main
  // thread.
  EXPECT_EQ(devamIplik, ana);
  // The work sets isBitti just before it returns. Seeing true here shows that the continuation
  // starts only after the work has ended.
  EXPECT_TRUE(devamdaIsBitmisti);
  EXPECT_EQ(sonuc, QStringLiteral("tamam"));
}

TEST(Beklesin, YakalananlarAnaIpliktekiDevamdanSonraBirakilir) {
  std::atomic<QThread*> yer{nullptr};
  bool devam = false;
  {
    // Once the inner block closes, the only owners of iz are the copies captured by the Async and
    // Await lambdas.
    auto iz = std::make_shared<Iz>(&yer);
    Async([iz] {})->Await([iz, &devam] { devam = true; });
  }  // the caller holds nothing any more
  // Still null right after the block, because the captures keep Iz alive until both lambdas are
  // released.
  EXPECT_EQ(yer.load(), nullptr);
  ASSERT_TRUE(Bekle([&] { return yer.load() != nullptr; }));
  EXPECT_TRUE(devam);
  // The destructor runs on the main thread, so the last capture is dropped after the continuation
  // there, not on the pool thread.
  EXPECT_EQ(yer.load(), QThread::currentThread());
}

TEST(Beklesin, SahipYokOlduysaDevamAtlanir) {
  struct Durum {
    bool sahibiSil;
    bool devamBeklenir;
  };
  // First case: the owner is deleted before the event loop is pumped, so the continuation must be
  // skipped. Second case: the owner is kept, so it must run.
  for (const Durum d : {Durum{true, false}, Durum{false, true}}) {
    SCOPED_TRACE(d.sahibiSil);
    auto* sahip = new QObject;
    std::atomic<bool> isBitti{false};
    std::atomic<bool> devam{false};
    std::atomic<QThread*> yer{nullptr};
    auto iz = std::make_shared<Iz>(&yer);
    Async([&isBitti] {
      isBitti = true;
    })->Await(sahip, [&devam, iz] { devam = true; });
    // Dropping the test's own reference leaves Iz alive only through the Await lambda. yer then
    // shows the continuation was settled, whether it ran or was skipped.
    iz.reset();
    if (d.sahibiSil) delete sahip;
    // The test waits on yer rather than devam, because devam never turns true when the owner was
    // deleted.
    ASSERT_TRUE(Bekle([&] { return yer.load() != nullptr; }));
    EXPECT_TRUE(isBitti.load());
    EXPECT_EQ(devam.load(), d.devamBeklenir);
    EXPECT_EQ(yer.load(), QThread::currentThread());
    // In the kept-owner case the owner is deleted only after the continuation has run.
    if (!d.sahibiSil) delete sahip;
  }
}

TEST(Beklesin, IsHatasiKacmazDevamYineCalisir) {
  bool devam = false;
  // One std::exception and one non-std throw (an int) are tried. Neither may escape the pool
  // thread, and the continuation must still run after each.
  Async([] { throw std::runtime_error("sunucu yok"); })->Await([&] { devam = true; });
  EXPECT_TRUE(Bekle([&] { return devam; }));
  bool devam2 = false;
  Async([] { throw 42; })->Await([&] { devam2 = true; });
  EXPECT_TRUE(Bekle([&] { return devam2; }));
}

TEST(Beklesin, CokSayidaIsSirayiKaristirmaz) {
  // each continuation sees exactly its own work's result
  constexpr int n = 50;
  std::vector<int> sonuclar(n, -1);
  int tamam = 0;
  for (int i = 0; i < n; ++i) {
    auto deger = std::make_shared<int>(-1);
    // Each work and continuation pair shares its own deger. A continuation that read another
    // work's value would show a wrong square, e.g. 9 at index 2.
    Async([deger, i] { *deger = i * i; })->Await([deger, i, &sonuclar, &tamam] {
      sonuclar[i] = *deger;
      ++tamam;
    });
  }
  // tamam is only touched by continuations on this thread, so a plain int is enough.
  ASSERT_TRUE(Bekle([&] { return tamam == n; }));
  for (int i = 0; i < n; ++i) EXPECT_EQ(sonuclar[i], i * i);
}

TEST(Beklesin, DevamAwaitCagiranIpliginOlayDongusundeCalisir) {
  QThread iplik;
  iplik.start();
  auto* baglam = new QObject;
  // baglam lives on iplik. The finished connection deletes it through deleteLater when the thread
  // stops.
  baglam->moveToThread(&iplik);
  QObject::connect(&iplik, &QThread::finished, baglam, &QObject::deleteLater);
  std::atomic<QThread*> devamIplik{nullptr};
  std::atomic<bool> bitti{false};
  // Await is called inside iplik, so the continuation must return to iplik's event loop, not to
  // the main thread.
  IpligeGonder(baglam, [&] {
    Async([] {})->Await([&] {
      devamIplik = QThread::currentThread();
      bitti = true;
    });
  });
  EXPECT_TRUE(Bekle([&] { return bitti.load(); }));
  EXPECT_EQ(devamIplik.load(), &iplik);
  iplik.quit();
  iplik.wait();
}

TEST(Beklesin, IpligeGonderBekleSonucuGetirir) {
  QThread iplik;
  iplik.start();
  auto* baglam = new QObject;
  baglam->moveToThread(&iplik);
  QObject::connect(&iplik, &QThread::finished, baglam, &QObject::deleteLater);
  QString sonuc;  // written in the other thread, read here after the wait
  QThread* calistigi = nullptr;
  // IpligeGonderBekle blocks until the function has run in baglam's thread, so the plain variables
  // can be read right after without a wait loop.
  IpligeGonderBekle(baglam, [&] {
    calistigi = QThread::currentThread();
    sonuc = QStringLiteral("tamam");
  });
  EXPECT_EQ(calistigi, &iplik);
  EXPECT_EQ(sonuc, QStringLiteral("tamam"));
  // In its own thread it runs at once.
  bool hemen = false;
  // The application object lives on this thread, so the function runs directly and hemen is
  // already true when the call returns.
  IpligeGonderBekle(QCoreApplication::instance(), [&] { hemen = true; });
  EXPECT_TRUE(hemen);
  iplik.quit();
  iplik.wait();
}
