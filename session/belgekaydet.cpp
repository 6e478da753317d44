#include "session/belgekaydet.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include "session/utils.h"

namespace {

BelgeAcici& Acici() {
  static BelgeAcici a;
  return a;
}

QString Basarisiz(QString* hata, const QString& metin) {
  if (hata) *hata = metin;
  MesajGoster(metin, mtHata, {mbOK}, mbOK);
  return {};
}

}  // namespace

bool DuzDosyaAdi(const QString& ad) {
  if (ad.isEmpty() || ad.startsWith(QLatin1Char('.'))) return false;
  for (const QChar c : ad)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) return false;
  return true;
}

QString KlasordekiYol(const QString& klasor, const QString& ad) {
  if (klasor.isEmpty() || !DuzDosyaAdi(ad)) return {};
  return QDir::cleanPath(klasor) + QLatin1Char('/') + ad;
}

QString BelgeKaydet(const QString& klasor, const QString& ad, const QByteArray& veri, QString* hata) {
  const QString yol = KlasordekiYol(klasor, ad);
  const QString gosterilen = QDir::toNativeSeparators(yol.isEmpty() ? klasor + QLatin1Char('/') + ad : yol);
  if (yol.isEmpty()) return Basarisiz(hata, QStringLiteral("Belge kaydedilemedi: \"%1\" geçerli bir dosya adı değil.").arg(ad));
  if (!QDir().mkpath(klasor))
    return Basarisiz(hata, QStringLiteral("Belge kaydedilemedi: \"%1\" klasörü oluşturulamadı.")
                               .arg(QDir::toNativeSeparators(klasor)));
  if (QFileInfo(yol).isDir())
    return Basarisiz(hata, QStringLiteral("Belge kaydedilemedi: \"%1\" bir klasörün adı.").arg(gosterilen));
  QSaveFile dosya(yol);
  if (!dosya.open(QIODevice::WriteOnly))
    return Basarisiz(hata, QStringLiteral("Belge kaydedilemedi: \"%1\" yazılamıyor.").arg(gosterilen));
  if (dosya.write(veri) != veri.size() || !dosya.commit()) {
    dosya.cancelWriting();
    return Basarisiz(hata, QStringLiteral("Belge kaydedilemedi: \"%1\" yazılırken hata oluştu.").arg(gosterilen));
  }
  return yol;
}

void BelgeAciciKur(BelgeAcici acici) { Acici() = std::move(acici); }

bool BelgeAc(const QString& yol) {
  if (Acici()) return Acici()(yol);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}
