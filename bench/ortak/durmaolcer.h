#pragma once
// The main thread's longest stall while some work runs: a 1 ms timer ticks on the main thread,
// and each gap between two ticks is measured twice, by the wall clock and by the main thread's
// own processor time. On a busy machine the wall gap also holds the time the thread waited for
// a core; the processor-time gap is what the main thread itself did between two ticks and
// hardly depends on the load (it misses only a thread that blocks, which the wall gap shows).
//
//   TDurmaOlcer d;            // starts ticking
//   ... run the event loop ...
//   const TDurma s = d.Bitir();   // the gap up to now counts too
//   s.ms, s.islemciMs

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <functional>

#include <time.h>

struct TDurma {
  double ms = 0;         // the longest gap by the wall clock
  double islemciMs = 0;  // the longest gap by the main thread's processor time
  double sonuMs = 0;     // from the start to the end of the longest wall gap (where to look for it)
};

class TDurmaOlcer {
 public:
  TDurmaOlcer() {
    nabiz_.setTimerType(Qt::PreciseTimer);
    nabiz_.setInterval(1);
    QObject::connect(&nabiz_, &QTimer::timeout, [this] { Tik(); });
    saat_.start();
    islemciSon_ = IslemciNs();
    nabiz_.start();
  }

  TDurmaOlcer(const TDurmaOlcer&) = delete;
  TDurmaOlcer& operator=(const TDurmaOlcer&) = delete;

  // Ends the watch (the gap since the last tick is counted) and gives the longest gaps.
  TDurma Bitir() {
    if (nabiz_.isActive()) {
      Tik();
      nabiz_.stop();
    }
    return {enUzun_ / 1e6, enUzunIslemci_ / 1e6, enUzunSonu_ / 1e6};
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
  static qint64 IslemciNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
  }

  void Tik() {
    const qint64 simdi = saat_.nsecsElapsed();
    const qint64 islemci = IslemciNs();
    if (simdi - son_ > enUzun_) {
      enUzun_ = simdi - son_;
      enUzunSonu_ = simdi;
    }
    enUzunIslemci_ = std::max(enUzunIslemci_, islemci - islemciSon_);
    son_ = simdi;
    islemciSon_ = islemci;
  }

  QTimer nabiz_;
  QElapsedTimer saat_;
  qint64 son_ = 0, islemciSon_ = 0;
  qint64 enUzun_ = 0, enUzunIslemci_ = 0, enUzunSonu_ = 0;
};
