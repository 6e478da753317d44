#include "desk/belgeac.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {
TBelgeAcici& Acici() {
  static TBelgeAcici a;
  return a;
}
}  // namespace

bool BelgeYaz(const QString& yol, const QByteArray& veri) {
  QDir().mkpath(QFileInfo(yol).absolutePath());
  QSaveFile f(yol);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(veri) != veri.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool BelgeAc(const QString& yol) {
  if (Acici()) return Acici()(yol);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

void BelgeAciciKur(TBelgeAcici acici) { Acici() = std::move(acici); }
