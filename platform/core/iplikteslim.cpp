/*
 * Moves a closure to another thread's event loop by wrapping it in a self-deleting receiver
 * object. That object is moved to the target thread and posted a user event; the waiting variant
 * blocks on a condition variable until the closure has run.
 */
#include "platform/core/iplikteslim.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>

#include "platform/core/teslim.h"

void YakalayarakCalistir(const std::function<void()>& is, const char* ne) {
  try {
    if (is) is();
  } catch (const std::exception& h) {
    std::fprintf(stderr, "%s: %s\n", ne, h.what());
  } catch (...) {
    std::fprintf(stderr, "%s\n", ne);
  }
}

void TTeslimAlici::Gonder() {
  auto* olay = new QEvent(QEvent::User);
  // The mark is taken before posting, since the other thread may handle the event as soon as it is
  // queued.
  TeslimEt(this);
  QCoreApplication::postEvent(this, olay);
}

bool TTeslimAlici::event(QEvent* e) {
  TeslimAl(this);
  if (e->type() != QEvent::User) return QObject::event(e);
  std::function<void()> is = std::move(is_);
  is_ = nullptr;
  YakalayarakCalistir(is, "Async: devam hatası");
  is = nullptr;
  deleteLater();
  return true;
}

void IpligeGonder(QObject* hedef, std::function<void()> is) {
  auto* alici = new TTeslimAlici(std::move(is));
  if (hedef->thread() != QThread::currentThread()) alici->moveToThread(hedef->thread());
  alici->Gonder();
}

void IpligeGonderBekle(QObject* hedef, std::function<void()> is) {
  if (hedef->thread() == QThread::currentThread()) {
    is();
    return;
  }
  struct Bekleme {
    std::mutex kilit;
    std::condition_variable kosul;
    bool bitti = false;
  };
  auto b = std::make_shared<Bekleme>();
  // The state is shared so it outlives whichever side finishes last. The flag is read under the
  // lock, so a notify that comes before the wait is not lost.
  IpligeGonder(hedef, [b, is = std::move(is)] {
    is();
    std::lock_guard<std::mutex> k(b->kilit);
    b->bitti = true;
    b->kosul.notify_all();
  });
  std::unique_lock<std::mutex> k(b->kilit);
  b->kosul.wait(k, [&] { return b->bitti; });
}
