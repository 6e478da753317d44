#pragma once
// Files the program saves from what the server sends (receipts, reports, documents): written
// only inside the folder the window names, under a name the program builds, through a
// temporary file that is renamed into place once every byte is written, so that a failed
// write leaves no partial file; and opened with the desktop's default program through a seam
// tests replace.
//
//   const QString yol = BelgeKaydet(BelgelerKlasoru(), QStringLiteral("sanalposodeme17.pdf"), veri);
//   if (!yol.isEmpty()) BelgeAc(yol);

#include <QByteArray>
#include <QString>
#include <functional>

// A plain file name: not empty, no folder part ("/" or "\"), not "." or "..", no control
// characters and not starting with a dot (no hidden or relative names).
bool DuzDosyaAdi(const QString& ad);

// The path of ad inside klasor when ad is a plain file name; empty otherwise.
QString KlasordekiYol(const QString& klasor, const QString& ad);

// Writes veri to klasor/ad (the folder is created when missing) and returns the path; on
// failure (a name that is not plain, a folder that cannot be made, a write or rename that
// fails) nothing is left behind, the Turkish message is shown with MesajGoster, returned in
// hata, and the result is empty.
QString BelgeKaydet(const QString& klasor, const QString& ad, const QByteArray& veri, QString* hata = nullptr);

// Opens a saved file with the desktop's default program. The opener is a seam: tests install
// one that records the path; nullptr restores the desktop's.
using BelgeAcici = std::function<bool(const QString& yol)>;
void BelgeAciciKur(BelgeAcici acici);
bool BelgeAc(const QString& yol);
