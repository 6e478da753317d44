#pragma once
// Documents the program saves and then shows: the bytes written under the given path through
// a temporary file renamed over it (an existing file of that name is replaced only when the
// whole content was written), and the desktop's default program opened on a file. Opening
// goes through a seam so tests see what would have been opened.

#include <QByteArray>
#include <QString>
#include <functional>

#include "session/belgekaydet.h"

// Writes veri to yol through a temporary file in the same folder. False (and yol untouched)
// when the folder cannot be written.
bool BelgeYaz(const QString& yol, const QByteArray& veri);

// Opening with the desktop's default program (a PDF viewer for a report) and its seam are the
// saved documents' own: BelgeAc and BelgeAciciKur.
using TBelgeAcici = BelgeAcici;
