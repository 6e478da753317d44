#pragma once
// Everything the program hands to the desktop goes through here: a web address or a file opened
// with the program the desktop associates with it, and a program started with arguments (the
// payment page's browser). Tests install a handler that records the request instead.

#include <QString>
#include <QStringList>
#include <functional>

struct TDisAcma {
  enum Tur { Adres, Dosya, Program } tur = Adres;
  QString hedef;         // the address, the file's path or the program's path
  QStringList argumanlar;  // a program's arguments
};
using TDisAcici = std::function<bool(const TDisAcma&)>;

// Installs the handler (nullptr: the desktop's own services again); returns the previous one.
TDisAcici DisAciciKur(TDisAcici acici);

bool AdresAc(const QString& adres);  // the desktop's default browser
bool DosyaAc(const QString& yol);    // the program associated with the file
bool ProgramBaslat(const QString& program, const QStringList& argumanlar);
