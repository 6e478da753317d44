/*
 * Turns a name given by the server into a single file-name component and writes bytes under a
 * folder without overwriting other files. Temizle strips folder parts, control and format
 * characters, and leading or trailing dots and blanks. Kisalt trims the stem so the whole name
 * fits in 255 UTF-8 bytes, keeping the extension. BelgeKaydet refuses any name that Temizle would
 * change, then tries numbered names, reuses an existing file with identical content, and writes
 * through QSaveFile.
 */
#include "mainwindow/belgekaydet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int kEnUzunAd = 255;  // bytes of a file name on the usual file systems
constexpr int kEnUzunUzanti = 16;

bool Yasak(QChar c) {
  return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
         c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString Temizle(QString ad) {
  ad.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // For example, "a\b/c.pdf" becomes "a/b/c.pdf" and then "c.pdf". With no slash, lastIndexOf
  // gives -1, so the whole name is kept.
  ad = ad.mid(ad.lastIndexOf(QLatin1Char('/')) + 1);
  QString s;
  s.reserve(ad.size());
  for (QChar c : ad)
    if (!Yasak(c)) s.append(c);
  auto kenar = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
  qsizetype bas = 0, son = s.size();
  while (bas < son && kenar(s.at(bas))) ++bas;
  while (son > bas && kenar(s.at(son - 1))) --son;
  return s.mid(bas, son - bas);
}

// The extension with its dot, when it is short and has no blanks; otherwise empty.
QString Uzanti(const QString& ad) {
  const qsizetype n = ad.lastIndexOf(QLatin1Char('.'));
  // No dot, or a dot only at index 0 as in ".bashrc", means there is no extension; "a." yields a
  // one-character suffix, which the size check rejects.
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
  if (!govde.isEmpty() && govde.back().isHighSurrogate()) govde.chop(1);
  return govde + uzanti;
}

bool AyniIcerik(const QString& yol, const QByteArray& veri) {
  QFileInfo f(yol);
  // A symlink never counts as identical, and the sizes are compared before any bytes are read.
  if (!f.isFile() || f.isSymLink() || f.size() != veri.size()) return false;
  QFile d(yol);
  return d.open(QIODevice::ReadOnly) && d.readAll() == veri;
}

bool Dolu(const QString& yol) {
  const QFileInfo f(yol);
  // A dangling symlink reports exists() as false, so isSymLink keeps its name counted as taken.
  return f.exists() || f.isSymLink();
}

}  // namespace

QString BelgeDosyaAdi(const QString& adi, int sirano, const QString& yedekAd) {
  const QString ad = Temizle(adi);
  if (!ad.isEmpty()) return Kisalt(ad);
  return QStringLiteral("Belge") + QString::number(sirano) + Uzanti(Temizle(yedekAd));
}

TBelgeKaydi BelgeKaydet(const QString& klasor, const QString& ad, const QByteArray& veri) {
  TBelgeKaydi k;
  const QString duz = Temizle(ad);
  // A name that Temizle would alter, such as one holding a folder part, is refused rather than
  // changed.
  if (duz.isEmpty() || duz != ad) {
    k.hata = QStringLiteral("Geçersiz dosya adı");
    return k;
  }
  QDir dizin(klasor);
  if (!dizin.mkpath(QStringLiteral("."))) {
    k.hata = QStringLiteral("Klasör oluşturulamadı: ") + QDir::toNativeSeparators(klasor);
    return k;
  }
  const QString uzanti = Uzanti(ad);
  const QString govde = ad.left(ad.size() - uzanti.size());
  QString yol = dizin.filePath(ad);
  // Each taken name is first checked for identical content; otherwise the next name tried is "stem
  // (n).ext" for n from 2, so "a.pdf" leads to "a (2).pdf". The search gives up after 9999.
  for (int n = 2; Dolu(yol); ++n) {
    if (AyniIcerik(yol, veri)) {
      k.tamam = true;
      k.yol = yol;
      return k;
    }
    if (n > 9999) {
      k.hata = QStringLiteral("Boş bir dosya adı bulunamadı: ") + ad;
      return k;
    }
    yol = dizin.filePath(Kisalt(govde + QStringLiteral(" (%1)").arg(n) + uzanti));
  }
  // Never outside the folder, whatever the name held.
  if (QFileInfo(yol).absoluteDir() != QDir(dizin.absolutePath())) {
    k.hata = QStringLiteral("Geçersiz dosya adı");
    return k;
  }
  // QSaveFile writes to a temporary file, and commit renames it into place only when every byte
  // has been written.
  QSaveFile dosya(yol);
  if (!dosya.open(QIODevice::WriteOnly) || dosya.write(veri) != veri.size() || !dosya.commit()) {
    k.hata = dosya.errorString();
    return k;
  }
  k.tamam = true;
  k.yol = yol;
  return k;
}
