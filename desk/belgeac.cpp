/*
 * Writes bytes to a path, creating missing folders, through a save file committed only after a
 * complete write.
 */
#include "desk/belgeac.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

