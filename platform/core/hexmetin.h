#pragma once
// Pictures sent as hexadecimal text (two digits per byte) back to their bytes.

#include <QByteArray>
#include <QString>

// Reads the text two characters at a time, each pair a hexadecimal byte; a last single
// character is read as a one-digit number. A character that is not a hexadecimal digit throws
// EDonusumHatasi (the load that met it ends with that text).
QByteArray HexMetniCoz(const QString& metin);
