#pragma once
// The main thread's longest stall while some work runs: a 1 ms timer ticks on the main thread,
// and each gap between two ticks is measured by the wall clock and by the main thread's own
// processor time. Of the longest wall gap, the time the main thread stood ready but waited
// for a core is read from the scheduler (Linux: /proc/thread-self/schedstat).
//
// Beside it a thread that does nothing but sleep 1 ms at a time is watched over the same
// window ("boş iş parçacığı"): its longest gap is what the machine alone costs any thread.
// On a shared virtual machine that is not small: a host that takes the processor away while
// a thread is current charges that time to the thread as processor time (mostly system time),
// so even the do-nothing thread shows gaps of 10-30 ms "processor time" under load. A main-thread
// figure near the do-nothing thread's comes from the machine, not from the program.
//
//   TDurmaOlcer d;            // starts ticking
//   ... run the event loop ...
//   const TDurma s = d.Bitir();   // the gap up to now counts too
//   s.ms, s.islemciMs, s.kuyrukMs, s.bosMs, s.bosIslemciMs

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

struct TDurma {
  double ms = 0;            // the longest gap by the wall clock
  double islemciMs = 0;     // the longest gap by the main thread's processor time
  double sonuMs = 0;        // from the start to the end of the longest wall gap (where to look for it)
  double kuyrukMs = 0;      // of the longest wall gap: ready to run, waiting for a core
  double bosMs = 0;         // the do-nothing thread's longest gap over the same time, wall clock
  double bosIslemciMs = 0;  // ... and by its own processor time
};

namespace durmaolcer {

inline qint64 Ns(clockid_t saat) {
  timespec t{};
  clock_gettime(saat, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A thread that sleeps 1 ms at a time and measures its own gaps, from construction to Bitir.
class TBosIplik {
 public:
  TBosIplik() : iplik_([this] { Calis(); }) {}
  TBosIplik(const TBosIplik&) = delete;
  TBosIplik& operator=(const TBosIplik&) = delete;
  ~TBosIplik() { Bitir(); }

  void Bitir() {
    dur_ = true;
    if (iplik_.joinable()) iplik_.join();
  }
  double EnUzunMs() const { return enUzun_ / 1e6; }
  double EnUzunIslemciMs() const { return enUzunIslemci_ / 1e6; }

 private:
  void Calis() {
    qint64 son = Ns(CLOCK_MONOTONIC), islemciSon = Ns(CLOCK_THREAD_CPUTIME_ID);
    const timespec bir{0, 1000000};
    while (!dur_) {
      nanosleep(&bir, nullptr);
      const qint64 simdi = Ns(CLOCK_MONOTONIC), islemci = Ns(CLOCK_THREAD_CPUTIME_ID);
      enUzun_ = std::max(enUzun_, simdi - son);
      enUzunIslemci_ = std::max(enUzunIslemci_, islemci - islemciSon);
      son = simdi;
      islemciSon = islemci;
    }
  }

  std::atomic<bool> dur_{false};
  qint64 enUzun_ = 0, enUzunIslemci_ = 0;  // written by the thread, read after the join
  std::thread iplik_;
};

// The calling thread's time spent waiting on the run queue, in ns (0 where it cannot be read).
class TKuyrukSayaci {
 public:
  TKuyrukSayaci() : fd_(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
  TKuyrukSayaci(const TKuyrukSayaci&) = delete;
  TKuyrukSayaci& operator=(const TKuyrukSayaci&) = delete;
  ~TKuyrukSayaci() {
    if (fd_ >= 0) ::close(fd_);
  }

  // "<on the processor> <waiting on the run queue> <time slices>"
  qint64 Ns() const {
    if (fd_ < 0) return 0;
    char metin[96];
    const ssize_t n = ::pread(fd_, metin, sizeof metin - 1, 0);
    if (n <= 0) return 0;
    metin[n] = 0;
    char* son = nullptr;
    std::strtoll(metin, &son, 10);
    return std::strtoll(son, nullptr, 10);
  }

 private:
  int fd_;
};

}  // namespace durmaolcer

class TDurmaOlcer {
 public:
  TDurmaOlcer() {
    nabiz_.setTimerType(Qt::PreciseTimer);
    nabiz_.setInterval(1);
    QObject::connect(&nabiz_, &QTimer::timeout, [this] { Tik(); });
    saat_.start();
    islemciSon_ = durmaolcer::Ns(CLOCK_THREAD_CPUTIME_ID);
    kuyrukSon_ = kuyruk_.Ns();
    nabiz_.start();
  }

  TDurmaOlcer(const TDurmaOlcer&) = delete;
  TDurmaOlcer& operator=(const TDurmaOlcer&) = delete;

  // Ends the watch (the gap since the last tick is counted) and gives the longest gaps.
  TDurma Bitir() {
    if (nabiz_.isActive()) {
      Tik();
      nabiz_.stop();
      bos_.Bitir();
    }
    return {enUzun_ / 1e6,        enUzunIslemci_ / 1e6, enUzunSonu_ / 1e6,
            enUzunKuyruk_ / 1e6, bos_.EnUzunMs(),      bos_.EnUzunIslemciMs()};
  }

  // The longest stalls while is runs on the main thread (spinning the event loop as it likes).
  static TDurma Olc(const std::function<void()>& is) {
    TDurmaOlcer d;
    is();
    return d.Bitir();
  }

  // The same watch over an idle wait: what the machine's scheduling alone costs the main
  // thread (and whatever earlier work still leaves to the event loop).
  static TDurma Bosta(int ms = 2000) {
    return Olc([ms] {
      QEventLoop d;
      QTimer::singleShot(ms, &d, &QEventLoop::quit);
      d.exec();
    });
  }

 private:
  void Tik() {
    const qint64 simdi = saat_.nsecsElapsed();
    const qint64 islemci = durmaolcer::Ns(CLOCK_THREAD_CPUTIME_ID);
    const qint64 kuyruk = kuyruk_.Ns();
    if (simdi - son_ > enUzun_) {
      enUzun_ = simdi - son_;
      enUzunSonu_ = simdi;
      enUzunKuyruk_ = kuyruk - kuyrukSon_;
    }
    enUzunIslemci_ = std::max(enUzunIslemci_, islemci - islemciSon_);
    son_ = simdi;
    islemciSon_ = islemci;
    kuyrukSon_ = kuyruk;
  }

  QTimer nabiz_;
  QElapsedTimer saat_;
  durmaolcer::TKuyrukSayaci kuyruk_;
  durmaolcer::TBosIplik bos_;
  qint64 son_ = 0, islemciSon_ = 0, kuyrukSon_ = 0;
  qint64 enUzun_ = 0, enUzunIslemci_ = 0, enUzunSonu_ = 0, enUzunKuyruk_ = 0;
};
