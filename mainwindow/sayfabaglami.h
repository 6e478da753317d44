#pragma once
// What a page or side window of the main window gets instead of the main window itself: the
// connection and the session record (both owned by the main window, never by the page), the
// window that owns the dialogs it opens, the page control for its caption and switching, its
// busy indicator, the window's search box and the message seam. A page can be built with a context and a server alone.
//
// Server calls of a window go through SunucuCagir with its context:
//
//   int sonuc = 0;
//   if (SunucuCagir(baglam, [&](TServerMethods1Client& p) { sonuc = p.SepetEkle2(...); })) ...

#include <QPointer>
#include <QString>
#include <memory>

#include "session/sunucucagri.h"
#include "session/utils.h"

class QLineEdit;
class QWidget;
class TMesgulGosterge;
class TSQLConnection;
class TSayfaKontrol;
class TSonucBilgisi;

struct TSayfaBaglami {
  TSQLConnection* baglanti = nullptr;  // the main window's connection; cloned for every call
  TSonucBilgisi* oturum = nullptr;     // the session record; calls get copies of it
  QWidget* pencere = nullptr;          // owner of the dialogs the page opens
  TSayfaKontrol* sayfalar = nullptr;   // captions and switching; null for side windows
  QWidget* sayfa = nullptr;            // this page of sayfalar (null for side windows)
  TMesgulGosterge* mesgul = nullptr;   // the page's busy indicator, may be null
  QLineEdit* arama = nullptr;          // the window's search box, may be null

  // --- session facts every page reads
  int CariNo() const;       // FCARINO, 0 without a session
  int KullaniciNo() const;  // FSirano (the user's own number)
  int MusteriTipi() const;  // FMusteriTipi
  TSonucBilgisi* OturumKopyasi() const;  // a fresh copy for one call (the call frees it)

  // --- page control: this page's caption and activation (nothing without a page control)
  void SayacYaz(qint64 sayi, const QString& ad) const;  // "count=name"
  void BaslikYaz(const QString& baslik) const;
  void Etkinlestir() const;  // makes this page the active one
  bool Etkin() const;        // this page is the active one

  // Selects the search box's text and focuses it, when there is one and it is enabled.
  void AramayaDon() const;

  // --- messages go through the program's seam
  int Mesaj(const QString& metin, int tur, TMsgDlgButtons butonlar = {mbOK}, TMsgDlgBtn varsayilan = mbOK) const {
    return MesajGoster(metin, tur, butonlar, varsayilan);
  }

  // The same context for another page of the same window.
  TSayfaBaglami Sayfasi(QWidget* digerSayfa, TMesgulGosterge* digerMesgul = nullptr) const;
};

// The window's server call: opens a clone of the context's connection (up to 11 attempts), runs
// cagri on a proxy, closes it, and shows a failure as ayar says (by default the connection
// message and the error's own text). Results are those cagri captured, complete when the answer
// is Tamam. cagri runs on a worker thread while the window waits modally (mainwindow/modalbekleme.h):
// it fills only what it captured by itself (a set of its own, plain values), never a shown control.
TCagriSonucu SunucuCagir(const TSayfaBaglami& baglam, const TSunucuCagrisi& cagri, const TCagriAyari& ayar = {});
