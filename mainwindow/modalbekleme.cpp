/*
 * Runs a piece of work on a temporary thread while the main thread spins a local event loop, so
 * painting, timers and queued hand-overs continue. An application-wide event filter exists only
 * for the length of the loop. It drops user input except input to a modal window that became
 * active after the wait began. A count of active waits answers ModalBekliyor. An exception from
 * the work is captured on the worker and rethrown on the caller's thread after the thread is
 * joined.
 */
#include "mainwindow/modalbekleme.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <exception>

#include "platform/controls/mesgulgosterge.h"
#include "platform/core/iscioncelik.h"

namespace {

// A count rather than a flag, since the local loop can run events that start another wait inside
// it.
int bekleyenSayisi = 0;

bool KullaniciGirdisi(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// Drops the user's input to every window but a modal one opened after the wait began.
class TGirdiEngeli : public QObject {
 public:
  TGirdiEngeli() : oncekiModal_(QApplication::activeModalWidget()) { qApp->installEventFilter(this); }
  ~TGirdiEngeli() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (!KullaniciGirdisi(olay->type()) || YeniModalaAit(nesne)) return false;
    // Returning true swallows the event, and ignore leaves a close request unaccepted.
    olay->ignore();  // a close request stays unanswered: the window stays open
    return true;
  }

 private:
  bool YeniModalaAit(QObject* nesne) const {
    QWidget* modal = QApplication::activeModalWidget();
    // A modal already active when the wait began gets no exemption; only a newer one does.
    if (!modal || modal == oncekiModal_) return false;
    if (auto* w = qobject_cast<QWidget*>(nesne)) return w == modal || modal->isAncestorOf(w);
    // Some input is delivered to the QWindow rather than a widget, so the modal's native window is
    // matched too.
    if (auto* p = qobject_cast<QWindow*>(nesne)) return p == modal->windowHandle();
    return false;
  }

  QPointer<QWidget> oncekiModal_;
};

}  // namespace

bool ModalBekliyor() { return bekleyenSayisi > 0; }

void ModalBekle(const std::function<void()>& is, TMesgulGosterge* mesgul) {
  auto* uyg = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!uyg || QThread::currentThread() != uyg->thread()) {
    is();
    return;
  }
  std::exception_ptr hata;
  QThread* isci = QThread::create([&] {
    IsciOnceliginiDusur();  // the waiting window gets a core first
    try {
      is();
    } catch (...) {
      hata = std::current_exception();
    }
  });
  QEventLoop dongu;
  QObject::connect(isci, &QThread::finished, &dongu, &QEventLoop::quit, Qt::QueuedConnection);
  QPointer<TMesgulGosterge> gosterge(mesgul);
  // Only an indicator that was hidden is started here and stopped afterwards, so one the caller
  // already showed is left running.
  const bool gostergeyiBiz = gosterge && gosterge->isHidden();
  if (gostergeyiBiz) gosterge->Baslat();
  {
    TGirdiEngeli engel;
    ++bekleyenSayisi;
    isci->start();
    // The worker may end before the loop runs; the queued quit reaches the loop either way.
    dongu.exec();
    --bekleyenSayisi;
  }
  // finished has already quit the loop, but wait ensures the thread has fully returned before it
  // is deleted.
  isci->wait();
  delete isci;
  if (gostergeyiBiz && gosterge) gosterge->Durdur();
  if (hata) std::rethrow_exception(hata);
}
