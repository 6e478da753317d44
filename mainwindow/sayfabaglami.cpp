/*
 * Reads session facts, falling back to 0 when there is no session. Captions and activation go
 * through the page control only when both it and the page are set. A server call runs on a clone
 * of the main connection while the window waits modally.
 */
#include "mainwindow/sayfabaglami.h"

#include <QLineEdit>

#include "mainwindow/modalbekleme.h"
#include "mainwindow/sekmeciz.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"

int TSayfaBaglami::CariNo() const { return oturum ? oturum->CARINO() : 0; }
int TSayfaBaglami::KullaniciNo() const { return oturum ? oturum->Sirano() : 0; }
int TSayfaBaglami::MusteriTipi() const { return oturum ? oturum->MusteriTipi() : 0; }
// The leading :: selects the free function of the same name.
TSonucBilgisi* TSayfaBaglami::OturumKopyasi() const { return ::OturumKopyasi(oturum); }

void TSayfaBaglami::SayacYaz(qint64 sayi, const QString& ad) const {
  if (sayfalar && sayfa) sayfalar->SayacYaz(sayfa, sayi, ad);
}

void TSayfaBaglami::BaslikYaz(const QString& baslik) const {
  if (sayfalar && sayfa) sayfalar->BaslikAta(sayfa, baslik);
}

void TSayfaBaglami::Etkinlestir() const {
  // The active page changes only when it differs, so an already active page is left alone.
  if (sayfalar && sayfa && sayfalar->AktifSayfa() != sayfa) sayfalar->AktifAta(sayfa);
}

bool TSayfaBaglami::Etkin() const { return sayfalar && sayfa && sayfalar->AktifSayfa() == sayfa; }

void TSayfaBaglami::AramayaDon() const {
  if (!arama || !arama->isEnabled()) return;
  arama->selectAll();
  arama->setFocus();
}

// The copy keeps the connection, session, window, page control and search box; only the page and
// the busy indicator change, and the busy indicator is null unless one is given.
TSayfaBaglami TSayfaBaglami::Sayfasi(QWidget* digerSayfa, TMesgulGosterge* digerMesgul) const {
  TSayfaBaglami b = *this;
  b.sayfa = digerSayfa;
  b.mesgul = digerMesgul;
  return b;
}

TCagriSonucu SunucuCagir(const TSayfaBaglami& baglam, const TSunucuCagrisi& cagri, const TCagriAyari& ayar) {
  if (!baglam.baglanti) return {TCagriSonucu::BaglantiYok, {}};
  // Each call gets its own clone, so the worker never shares the main window's connection.
  std::unique_ptr<TSQLConnection> klon = baglam.baglanti->Clone();
  // The call runs off the main thread; the window waits modally and keeps painting.
  TCagriSonucu s;
  // s is captured by reference and returned once the modal wait ends.
  ModalBekle([&] { s = BaglantidaCagir(*klon, cagri, ayar); }, baglam.mesgul);
  return s;
}
