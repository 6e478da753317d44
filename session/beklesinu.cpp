#include "session/beklesinu.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include "platform/core/iplikteslim.h"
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

  void Calistir() { YakalayarakCalistir(is, "Async: iş hatası"); }

  void Bitir() {
    if (!sahipli || sahip) YakalayarakCalistir(devam, "Async: devam hatası");
    is = nullptr;
    devam = nullptr;
    tutucu.reset();
  }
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
