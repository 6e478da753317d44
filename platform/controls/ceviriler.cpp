#include "platform/controls/ceviriler.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString CeviriKlasoru() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool CevirileriYukle() {
  auto* uygulama = QCoreApplication::instance();
  if (!uygulama) return false;
  bool yuklendi = false;
  for (const char* ad : {"qtbase_tr", "qt_tr"}) {
    auto* ceviri = new QTranslator(uygulama);
    if (ceviri->load(QLatin1String(ad), CeviriKlasoru()) && QCoreApplication::installTranslator(ceviri)) {
      yuklendi = true;
      // qt_tr is the meta file over qtbase_tr and the rest; one of the two is enough.
      break;
    }
    delete ceviri;
  }
  return yuklendi;
}
