#pragma once
// Shared parts of the document and history window tests: the main window against a reference
// server (the stock and basket tests' fixture), the first statement row of a kind, and a
// documents folder of the test's own.

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "mainwindow/belgeacici.h"
#include "mainwindow/sayfa_bakiye.h"
#include "mainwindow/sayfa_ekstre.h"
#include "mainwindow/sayfa_onceki.h"
#include "session/kimlik.h"
#include "tests/stoksepet/stoksepet_ortak.h"

namespace belgeler {

using stoksepet::Bekle;
using stoksepet::Cagrilari;
using stoksepet::ModalCevapla;

// Shows a page of the main window and waits for its background load to end.
template <class Sayfa>
bool SayfaYukle(stoksepet::Ortam& o, QWidget* sayfa, Sayfa* nesne) {
  bool bitti = false;
  auto c = QObject::connect(nesne, &Sayfa::YuklemeBitti, [&](bool) { bitti = true; });
  o.form->sPageControl1->AktifAta(sayfa);
  const bool sonuc = Bekle([&] { return bitti; });
  QObject::disconnect(c);
  return sonuc;
}

// The row of the first statement line whose type name satisfies the condition, -1 when none.
template <class Kosul>
int EkstreSatiri(TClientDataSet& ekstre, Kosul kosul) {
  const TField* tur = ekstre.FindField(QStringLiteral("TURADI"));
  for (int r = 0; tur && r < ekstre.RecordCount(); ++r)
    if (kosul(ekstre.TextAt(r, tur->Index()), ekstre, r)) return r;
  return -1;
}

// A home folder of the test's own with a "Documents" folder: BelgelerKlasoru() points there.
class TBelgeKlasoru {
 public:
  TBelgeKlasoru() {
    QDir(ev_.path()).mkpath(QStringLiteral("Documents"));
    KimlikKaynaklari k = KimlikKaynaklariAl();
    const QString ev = ev_.path();
    k.evKlasoru = [ev] { return ev; };
    k.ayarKoku = [ev] { return ev + QStringLiteral("/.config"); };
    KimlikKaynaklariKur(k);
  }
  ~TBelgeKlasoru() { KimlikKaynaklariSifirla(); }
  QString Yol() const { return ev_.path() + QStringLiteral("/Documents"); }

 private:
  QTemporaryDir ev_;
};

}  // namespace belgeler
