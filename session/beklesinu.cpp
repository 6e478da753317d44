#include "session/beklesinu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <cstdio>
#include <exception>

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

// Lives in the calling thread and receives the continuation as a posted event. Both hand-offs
// are marked on an address the receiving side knows without reading what was handed over: the
// worker's own runnable, and this object.
class TDevamAlici : public QObject {
 public:
  explicit TDevamAlici(std::shared_ptr<Gorev> g) : gorev_(std::move(g)) {}
  void Gonder() {
    TeslimEt(this);
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }

 protected:
  bool event(QEvent* e) override {
    TeslimAl(this);
    if (e->type() != QEvent::User) return QObject::event(e);
    std::shared_ptr<Gorev> g = std::move(gorev_);
    g->Bitir();
    deleteLater();
    return true;
  }

 private:
  std::shared_ptr<Gorev> gorev_;
};

class TIsCalistirici : public QRunnable {
 public:
  TIsCalistirici(std::shared_ptr<Gorev> g, TDevamAlici* alici) : gorev_(std::move(g)), alici_(alici) {
    setAutoDelete(true);
    TeslimEt(this);
  }
  void run() override {
    TeslimAl(this);
    gorev_->Calistir();
    gorev_.reset();
    alici_->Gonder();
  }

 private:
  std::shared_ptr<Gorev> gorev_;
  TDevamAlici* alici_;  // deletes itself after the continuation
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
  auto* alici = new TDevamAlici(g);  // affinity: the thread calling Await
  QThreadPool::globalInstance()->start(new TIsCalistirici(std::move(g), alici));
}
