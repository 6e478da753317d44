#pragma once
// The message box seam: buttons, result codes and message kinds, and MesajGoster, which hands a
// message to the installed handler (the program's message box, or a test's fake) on the main
// thread.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>


enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbYesToAll, mbNoToAll, mbHelp };

// A set of buttons: TMsgDlgButtons{mbYes, mbNo}.
class TMsgDlgButtons {
 public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> l) {
    for (TMsgDlgBtn b : l) bitler_ |= bit(b);
  }
  constexpr bool Icerir(TMsgDlgBtn b) const { return (bitler_ & bit(b)) != 0; }
  constexpr bool contains(TMsgDlgBtn b) const { return Icerir(b); }
  constexpr TMsgDlgButtons& operator|=(TMsgDlgBtn b) { bitler_ |= bit(b); return *this; }
  constexpr TMsgDlgButtons operator|(TMsgDlgBtn b) const { TMsgDlgButtons s = *this; s |= b; return s; }
  constexpr bool Bos() const { return bitler_ == 0; }
  constexpr std::uint32_t Bitler() const { return bitler_; }
  constexpr bool operator==(const TMsgDlgButtons&) const = default;

 private:
  static constexpr std::uint32_t bit(TMsgDlgBtn b) { return 1u << static_cast<unsigned>(b); }
  std::uint32_t bitler_ = 0;
};

// The buttons of a box in their display order (Yes, No, OK, Cancel, Abort, Retry, Ignore,
// Yes to all, No to all, Help).
QList<TMsgDlgBtn> Dugmeler(TMsgDlgButtons butonlar);

// Result codes of the pressed button.
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
              mrNo = 7, mrHelp = 9, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14;

// Message kinds.
constexpr int mtUyari = 0, mtHata = 1, mtBilgi = 2, mtSoru = 3;

int DugmeSonucu(TMsgDlgBtn b);        // mbOK -> mrOk ...
QString DugmeBasligi(TMsgDlgBtn b);   // "Evet", "Hayır", "Tamam", "Vazgeç", ...
QString MesajBasligi(int tur);        // "Uyarı", "Hata", "Bilgi", "Soru"; empty for other kinds

struct MesajIstegi {
  QString metin;
  int tur = 0;
  TMsgDlgButtons butonlar;
  TMsgDlgBtn varsayilan = mbOK;
};
using MesajGosterici = std::function<int(const MesajIstegi&)>;

// Installs the handler that shows the boxes (the GUI's message box, or a test fake);
// nullptr removes it. MesajGostericiAl gives the installed one (to restore it later).
void MesajGostericiKur(MesajGosterici gosterici);
MesajGosterici MesajGostericiAl();

// Shows a message and returns the pressed button's code. The handler always runs on the
// main thread: a call from another thread is handed over and waits for the answer. With
// no handler (or no application object) the text goes to stderr and the default button's
// code is returned.
int MesajGoster(const QString& metin, int tur, TMsgDlgButtons butonlar, TMsgDlgBtn varsayilan);
