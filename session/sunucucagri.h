#pragma once
// One server call, the way every window makes it: open the connection (up to 11 attempts),
// create a proxy on it, run the call, close the connection, and show a failure in one of the
// program's few ways. The window-level entry point is SunucuCagir (mainwindow/sayfabaglami.h);
// workers call BaglantidaCagir on their own clone.
//
//   int sonuc = 0;
//   if (SunucuCagir(baglam, [&](TServerMethods1Client& p) { sonuc = p.SepetEkle2(...); }))
//     ...use sonuc...

#include <QString>
#include <exception>
#include <functional>

class TSQLConnection;
class TServerMethods1Client;

// How an error raised by the call (not a failed connection) is shown.
enum class THataGosterimi {
  Sessiz,          // not shown; the caller reads TCagriSonucu::hata
  Baglanti,        // "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!" (kind "Hata")
  Metin,           // the error's own text, the server's message (kind "Hata")
  TurVeMetin,      // type name + ": " + text in a plain box
  HataTurVeMetin,  // "Hata: " + type name + ": " + text (kind "Hata")
};

// The type name of an error as the program shows it ("TDBXError", "EDatabaseError" ...).
QString HataTurAdi(const std::exception& e);
// The one formatter of an error's text for each way of showing it (empty for Sessiz).
QString HataMetni(const std::exception& e, THataGosterimi gosterim);
// The message kind each way of showing uses (mtHata, or the plain box).
int HataMesajTuru(THataGosterimi gosterim);

struct TCagriAyari {
  int bildir = 1;  // 1: a failed connection shows the connection message; 0: silent
  THataGosterimi hata = THataGosterimi::Metin;
};

struct TCagriSonucu {
  enum Durum { Tamam, BaglantiYok, Hata };
  Durum durum = Tamam;
  QString hata;  // the error's own text when durum is Hata
  explicit operator bool() const { return durum == Tamam; }
};

using TSunucuCagrisi = std::function<void(TServerMethods1Client&)>;

// Opens con with BaglantiAc(con, ayar.bildir), runs cagri on a proxy made on it, closes con in
// every case and shows an error of the call as ayar.hata says. Results are whatever cagri
// captured; they are complete only when the answer is Tamam. Runs on the thread that owns con.
TCagriSonucu BaglantidaCagir(TSQLConnection& con, const TSunucuCagrisi& cagri, const TCagriAyari& ayar = {});
