/*
 * Sends address, file and program requests through one installed handler, or through the desktop
 * services when none is installed; a mutex guards the handler.
 */
#include "session/disacici.h"

#include <QDesktopServices>
#include <QMutex>
#include <QProcess>
#include <QUrl>

namespace {
QMutex kilit;
TDisAcici& Kurulu() {
  static TDisAcici a;
  return a;
}

// The handler is copied under the lock and called outside it, so a handler may itself call
// DisAciciKur without deadlock.
bool Ac(const TDisAcma& istek) {
  TDisAcici a;
  {
    QMutexLocker k(&kilit);
    a = Kurulu();
  }
  if (a) return a(istek);
  switch (istek.tur) {
    case TDisAcma::Adres: return QDesktopServices::openUrl(QUrl(istek.hedef, QUrl::TolerantMode));
    case TDisAcma::Dosya: return QDesktopServices::openUrl(QUrl::fromLocalFile(istek.hedef));
    case TDisAcma::Program: return QProcess::startDetached(istek.hedef, istek.argumanlar);
  }
  return false;
}
}  // namespace

TDisAcici DisAciciKur(TDisAcici acici) {
  QMutexLocker k(&kilit);
  TDisAcici onceki = std::move(Kurulu());
  Kurulu() = std::move(acici);
  return onceki;
}

bool AdresAc(const QString& adres) { return Ac({TDisAcma::Adres, adres, {}}); }
bool DosyaAc(const QString& yol) { return Ac({TDisAcma::Dosya, yol, {}}); }
bool ProgramBaslat(const QString& program, const QStringList& argumanlar) {
  return Ac({TDisAcma::Program, program, argumanlar});
}
