#pragma once
// Hands a piece of work to another thread's event loop so that a thread checker sees the
// hand-off (teslim.h): a closure posted through Qt would be read before any mark could be taken.

#include <QObject>
#include <functional>

// Runs is (when set); an exception that escapes it is written to stderr as "<ne>: <text>"
// instead of crossing the event loop or the thread pool.
void YakalayarakCalistir(const std::function<void()>& is, const char* ne);

// Receives one piece of work as a posted event in its thread and runs it there. The hand-off is
// marked on the object's own address, which the receiving side knows before it reads anything
// handed over. It deletes itself after the work.
class TTeslimAlici : public QObject {
 public:
  explicit TTeslimAlici(std::function<void()> is) : is_(std::move(is)) {}
  // On the sending thread: everything written so far goes with the event.
  void Gonder();

 protected:
  bool event(QEvent* e) override;

 private:
  std::function<void()> is_;
};

// Runs is later in hedef's thread, through that thread's event loop (hedef must still exist when
// this is called; is checks for itself whatever may be gone by the time it runs). Unlike a
// queued invokeMethod, the hand-off is visible to a thread checker.
void IpligeGonder(QObject* hedef, std::function<void()> is);
// The same, and waits until it has run (runs it at once when called in hedef's thread).
void IpligeGonderBekle(QObject* hedef, std::function<void()> is);
