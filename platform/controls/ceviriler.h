#pragma once
// Qt's own texts in Turkish: the file dialogs ("Farklı Kaydet", "Dosya adı"), the standard
// buttons and the library's error texts come from Qt's Turkish translations (the Debian package
// qt6-translations-l10n).

#include <QString>

// Installs the Turkish translations of Qt into the running application. Returns false when
// they are not installed (Qt's texts then stay English); the program goes on either way.
bool CevirileriYukle();

// Where the translations were looked for (for messages).
QString CeviriKlasoru();
