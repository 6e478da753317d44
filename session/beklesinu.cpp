#include "session/beklesinu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <exception>

#include "platform/core/iscioncelik.h"
#include "platform/core/teslim.h"

namespace {

// What travels from Await to the continuation. Everything captured is released on the
// calling thread, right after the continuation, whoever drops the last reference.
struct Gorev {
  std::shared_ptr<TAwait> tutucu;
  std::function<void()> is;
  std::function<void()> devam;
  QPointer<QObject> sahip;
  bool sahipli = false;

  void Calistir() {
    try {
      if (is) is();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Async: iş hatası: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "Async: iş hatası\n");
    }
  }

  void Bitir() {
    if (!sahipli || sahip) {
      try {
        if (devam) devam();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "Async: devam hatası: %s\n", e.what());
      } catch (...) {
        std::fprintf(stderr, "Async: devam hatası\n");
      }
    }
    is = nullptr;
    devam = nullptr;
    tutucu.reset();
  }
};

// Receives one piece of work as a posted event in its thread and runs it there. The hand-off is
// marked on the object's own address, which the receiving side knows before it reads anything
// handed over (a closure posted through Qt would be read before any mark could be taken).
class TTeslimAlici : public QObject {
 public:
  explicit TTeslimAlici(std::function<void()> is) : is_(std::move(is)) {}
  // On the sending thread: everything written so far goes with the event.
  void Gonder() {
    auto* olay = new QEvent(QEvent::User);
    TeslimEt(this);
    QCoreApplication::postEvent(this, olay);
  }

 protected:
  bool event(QEvent* e) override {
    TeslimAl(this);
    if (e->type() != QEvent::User) return QObject::event(e);
    std::function<void()> is = std::move(is_);
    is_ = nullptr;
    try {
      if (is) is();
    } catch (const std::exception& h) {
      std::fprintf(stderr, "Async: devam hatası: %s\n", h.what());
    } catch (...) {
      std::fprintf(stderr, "Async: devam hatası\n");
    }
    is = nullptr;
    deleteLater();
    return true;
  }

 private:
  std::function<void()> is_;
};

class TIsCalistirici : public QRunnable {
 public:
  TIsCalistirici(std::shared_ptr<Gorev> g, TTeslimAlici* alici) : gorev_(std::move(g)), alici_(alici) {
    setAutoDelete(true);
    TeslimEt(this);
  }
  void run() override {
    TeslimAl(this);
    IsciOnceliginiDusur();
    gorev_->Calistir();
    gorev_.reset();
    alici_->Gonder();
  }

 private:
  std::shared_ptr<Gorev> gorev_;
  TTeslimAlici* alici_;  // deletes itself after the continuation
};

}  // namespace

std::shared_ptr<IAwait> Async(std::function<void()> is) { return std::make_shared<TAwait>(std::move(is)); }

void TAwait::Await(std::function<void()> devam) { Baslat(nullptr, false, std::move(devam)); }

void TAwait::Await(QObject* sahip, std::function<void()> devam) { Baslat(sahip, true, std::move(devam)); }

void TAwait::Baslat(QObject* sahip, bool sahipli, std::function<void()> devam) {
  auto g = std::make_shared<Gorev>();
  g->tutucu = shared_from_this();
  g->is = std::move(FAsync);  // the task owns the work from now on
  FAsync = nullptr;
  g->devam = std::move(devam);
  g->sahip = sahip;
  g->sahipli = sahipli;
  auto* alici = new TTeslimAlici([g] { g->Bitir(); });  // affinity: the thread calling Await
  QThreadPool::globalInstance()->start(new TIsCalistirici(std::move(g), alici));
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
  IpligeGonder(hedef, [b, is = std::move(is)] {
    is();
    std::lock_guard<std::mutex> k(b->kilit);
    b->bitti = true;
    b->kosul.notify_all();
  });
  std::unique_lock<std::mutex> k(b->kilit);
  b->kosul.wait(k, [&] { return b->bitti; });
}
