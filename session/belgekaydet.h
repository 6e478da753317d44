#pragma once
// Files the program saves from what the server sends (receipts, reports, downloaded documents).
// One rule for all of them: the name is a plain file name, the file goes only into the folder
// the window names, the bytes go to a temporary file in that folder that is renamed into place
// once every byte is written (a failed write leaves nothing behind), and the text of a failure
// is Turkish. No message box is shown here, so a worker may save; the caller shows hata.
//
//   const TBelgeKaydi k = BelgeKaydet(BelgelerKlasoru(), QStringLiteral("sanalposodeme17.pdf"), veri,
//                                     TVarOlanDosya::Degistir);
//   if (!k.tamam) MesajGoster(k.hata, mtHata, {mbOK}, mbOK);

#include <QByteArray>
#include <QString>

// A plain file name: not empty, at most 255 bytes in UTF-8, no folder part ("/" or "\"), no
// control or format characters, and neither starting nor ending with a dot or a blank (so not
// ".", "..", nor a hidden name).
bool DuzDosyaAdi(const QString& ad);

// The path of ad inside klasor when ad is a plain file name; empty otherwise.
QString KlasordekiYol(const QString& klasor, const QString& ad);

// The plain file name for a name the server chose (adi): folder parts, control characters and
// leading or trailing dots and blanks dropped, shortened to 255 bytes with the extension kept.
// When nothing usable is left (empty, ".", "..") the name is "Belge" + sirano with the extension
// of yedekAd (the list's own file path) when it has a sensible one.
QString BelgeDosyaAdi(const QString& adi, int sirano, const QString& yedekAd = {});

// What happens to a file of the same name already in the folder.
enum class TVarOlanDosya {
  Degistir,  // the window's own name (a receipt, a report): replaced once the new copy is whole
  Koru,      // a name from the server: the file stays; the same content is used as it is, other
             // content gets the next free name "ad (2).ext", "ad (3).ext" ...
};

struct TBelgeKaydi {
  bool tamam = false;
  QString yol;   // the file written (or, with Koru, the identical one already there)
  QString hata;  // the Turkish message of a failure, "Belge kaydedilemedi: ..."
};

// Writes veri as klasor/ad (the folder is created when missing). A name that is not plain, a
// folder that cannot be made, a folder in the file's place, a write or rename that fails: nothing
// is left behind and hata says why.
TBelgeKaydi BelgeKaydet(const QString& klasor, const QString& ad, const QByteArray& veri, TVarOlanDosya varOlan);
