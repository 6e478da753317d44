#pragma once
// The program's visual style: a purple-accented look on top of Qt's Fusion style.

class QApplication;
class QFont;

// Applies the style to the running application (Fusion with the look's buttons, the palette and a
// font that carries the Turkish letters). Returns false and leaves the default look in place
// when the style cannot be applied (no application object, Fusion not available).
bool GorunumUygula();

// True after a successful GorunumUygula(); the tab painter draws its own tabs only then.
bool GorunumEtkin();

// The font of the windows drawn bold: 13-pixel bold Tahoma (DejaVu Sans where Tahoma is missing).
QFont PencereYazisi();
