#pragma once
// Where a downloaded document is saved: the name the server gives is reduced to a plain file
// name, the file goes only into the folder it is meant for, through a temporary file renamed
// at the end, and never over a file that is already there.

#include <QByteArray>
#include <QString>

// The plain file name for the server's name adi: folder parts, control characters and leading
// or trailing dots and blanks dropped, at most 255 bytes (the extension kept). When nothing
// usable is left (empty, ".", "..") the name is "Belge" + sirano with the extension of
// yedekAd (the list's own file path) when it has a sensible one.
QString BelgeDosyaAdi(const QString& adi, int sirano, const QString& yedekAd = {});

struct TBelgeKaydi {
  bool tamam = false;
  QString yol;   // the file written (or the identical one already there)
  QString hata;  // why it could not be written
};

// Writes veri as klasor/ad (ad a plain name from BelgeDosyaAdi). An existing file of that name
// with the same content is used as it is; any other existing file is left alone and the
// document gets the next free name "ad (2).ext", "ad (3).ext" ... The folder is created when
// missing; the bytes go to a temporary file in the folder that is renamed when complete.
TBelgeKaydi BelgeKaydet(const QString& klasor, const QString& ad, const QByteArray& veri);
