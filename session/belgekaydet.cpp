/*
 * Turns names the server chose into plain file names and writes document bytes into one folder.
 * Temizle strips folder parts, forbidden characters and edge dots or blanks, and Kisalt trims a
 * name to the byte limit while keeping the extension found by Uzanti. DuzDosyaAdi accepts a name
 * only when Temizle leaves it unchanged. BelgeKaydet builds the path with KlasordekiYol, picks or
 * clears the target according to TVarOlanDosya, checks that the target is still in the folder, and
 * writes through QSaveFile.
 */
#include "session/belgekaydet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int kEnUzunAd = 255;  // bytes of a file name on the usual file systems
constexpr int kEnUzunUzanti = 16;
constexpr int kEnCokDeneme = 9999;  // "ad (2).ext" ... "ad (9999).ext"

bool Yasak(QChar c) {
  return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
         c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool Kenar(QChar c) { return c == QLatin1Char('.') || c.isSpace(); }

// The last path part of ad without forbidden characters and without dots and blanks at its ends.
QString Temizle(QString ad) {
  // Backslashes count as separators too, so "..\a\b.pdf" keeps only "b.pdf"; with no separator,
  // lastIndexOf gives -1 and the whole name stays.
  ad.replace(QLatin1Char('\\'), QLatin1Char('/'));
  ad = ad.mid(ad.lastIndexOf(QLatin1Char('/')) + 1);
  QString s;
  s.reserve(ad.size());
  for (QChar c : ad)
    if (!Yasak(c)) s.append(c);
  // Edges are trimmed after the forbidden characters are removed, so ".", ".." and " . " all end
  // up empty.
  qsizetype bas = 0, son = s.size();
  while (bas < son && Kenar(s.at(bas))) ++bas;
  while (son > bas && Kenar(s.at(son - 1))) --son;
  return s.mid(bas, son - bas);
}

// The extension with its dot, when it is short and has no blanks; otherwise empty.
QString Uzanti(const QString& ad) {
  const qsizetype n = ad.lastIndexOf(QLatin1Char('.'));
  // n is 0 for a name like ".pdf", which then has no extension; "a.tar.gz" gives ".gz", and "a."
  // gives nothing because "." is shorter than two characters.
  if (n <= 0) return {};
  const QString u = ad.mid(n);
  if (u.size() < 2 || u.size() > kEnUzunUzanti) return {};
  for (QChar c : u)
    if (c.isSpace()) return {};
  return u;
}

// Shortens the name part so that the whole name fits in kEnUzunAd bytes.
QString Kisalt(const QString& ad) {
  if (ad.toUtf8().size() <= kEnUzunAd) return ad;
  const QString uzanti = Uzanti(ad);
  QString govde = ad.left(ad.size() - uzanti.size());
  while (!govde.isEmpty() && (govde + uzanti).toUtf8().size() > kEnUzunAd) govde.chop(1);
  // A chop can stop between the two halves of a surrogate pair, so a lone high half is dropped as
  // well.
  if (!govde.isEmpty() && govde.back().isHighSurrogate()) govde.chop(1);
  return govde + uzanti;
}

bool AyniIcerik(const QString& yol, const QByteArray& veri) {
  const QFileInfo f(yol);
  // A link, or a file of a different size, never counts as the same content, so only a regular
  // file is reused.
  if (!f.isFile() || f.isSymLink() || f.size() != veri.size()) return false;
  QFile d(yol);
  return d.open(QIODevice::ReadOnly) && d.readAll() == veri;
}

bool Dolu(const QString& yol) {
  const QFileInfo f(yol);
  // isSymLink catches a link whose target is gone, which exists() reports as missing.
  return f.exists() || f.isSymLink();
}

TBelgeKaydi Basarisiz(const QString& neden) {
  TBelgeKaydi k;
  k.hata = QStringLiteral("Belge kaydedilemedi: ") + neden;
  return k;
}

QString Gosterilen(const QString& yol) { return QDir::toNativeSeparators(yol); }

}  // namespace

bool DuzDosyaAdi(const QString& ad) {
  return !ad.isEmpty() && ad.toUtf8().size() <= kEnUzunAd && Temizle(ad) == ad;
}

QString KlasordekiYol(const QString& klasor, const QString& ad) {
  if (klasor.isEmpty() || !DuzDosyaAdi(ad)) return {};
  return QDir::cleanPath(klasor) + QLatin1Char('/') + ad;
}

QString BelgeDosyaAdi(const QString& adi, int sirano, const QString& yedekAd) {
  const QString ad = Temizle(adi);
  if (!ad.isEmpty()) return Kisalt(ad);
  // Example: adi "../", sirano 3 and yedekAd "C:\lists\x.xlsx" give "Belge3.xlsx".
  return QStringLiteral("Belge") + QString::number(sirano) + Uzanti(Temizle(yedekAd));
}

TBelgeKaydi BelgeKaydet(const QString& klasor, const QString& ad, const QByteArray& veri, TVarOlanDosya varOlan) {
  QString yol = KlasordekiYol(klasor, ad);
  if (yol.isEmpty()) return Basarisiz(QStringLiteral("\"%1\" geçerli bir dosya adı değil.").arg(ad));
  const QDir dizin(QDir::cleanPath(klasor));
  if (!QDir().mkpath(dizin.path()))
    return Basarisiz(QStringLiteral("\"%1\" klasörü oluşturulamadı.").arg(Gosterilen(klasor)));

  if (varOlan == TVarOlanDosya::Koru) {
    const QString uzanti = Uzanti(ad);
    const QString govde = ad.left(ad.size() - uzanti.size());
    // Tries "ad (2).ext" up to "ad (9999).ext", each shortened by Kisalt so that the suffix still
    // fits the byte limit; an identical file met on the way is returned instead of a new copy.
    for (int n = 2; Dolu(yol); ++n) {
      if (AyniIcerik(yol, veri)) return {true, yol, {}};
      if (n > kEnCokDeneme)
        return Basarisiz(QStringLiteral("\"%1\" için boş bir dosya adı bulunamadı.").arg(Gosterilen(yol)));
      yol = dizin.filePath(Kisalt(govde + QStringLiteral(" (%1)").arg(n) + uzanti));
    }
  } else if (QFileInfo(yol).isSymLink() && !QFile::remove(yol)) {
    // A link in the file's place is replaced, never written through to where it points.
    return Basarisiz(QStringLiteral("\"%1\" yazılamıyor.").arg(Gosterilen(yol)));
  }
  // Never outside the folder, whatever the name held.
  if (QFileInfo(yol).absoluteDir() != QDir(dizin.absolutePath()))
    return Basarisiz(QStringLiteral("\"%1\" geçerli bir dosya adı değil.").arg(ad));
  if (QFileInfo(yol).isDir()) return Basarisiz(QStringLiteral("\"%1\" bir klasörün adı.").arg(Gosterilen(yol)));

  QSaveFile dosya(yol);
  if (!dosya.open(QIODevice::WriteOnly)) return Basarisiz(QStringLiteral("\"%1\" yazılamıyor.").arg(Gosterilen(yol)));
  if (dosya.write(veri) != veri.size() || !dosya.commit()) {
    dosya.cancelWriting();
    return Basarisiz(QStringLiteral("\"%1\" yazılırken hata oluştu.").arg(Gosterilen(yol)));
  }
  return {true, yol, {}};
}
