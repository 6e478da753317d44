#pragma once
// Shared helpers of the program: the computer's identity and local facts, folders, the
// connection opener (the message box seam is platform/core/mesaj.h), data-set helpers, URL encoding, the browser
// locator and the discount step.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/core/mesaj.h"

class TClientDataSet;
class TSQLConnection;

// ---------------------------------------------------------------- order payment

// How an order is paid.
enum TSiparisSonuc { sNormal = 0, sTekCEkim = 1, sNakit = 2 };

// Cash and single-charge discount rates in percent.
struct TSiparisIndirimler {
  double NakitFiyatIskonto = 0;
  double TekCekimFiyatIskonto = 0;
};

// The amount less the percentage when the percentage is above 0; otherwise the amount. No rounding.
double IskontoDus(double tutar, double yuzde);

// ---------------------------------------------------------------- identity and machine

QString BilgisayarIdAl();   // disk serial, else adapter address; spaces removed; never throws
QString DiskSeriNoAl();     // serial of the first physical disk, upper-cased; empty when none
QString MacAdresiAl();      // "00-1A-2B-3C-4D-5E" or empty
QString BilgisayarAdiAl();  // host name; empty on error (longer names are kept whole)
QString KullaniciAdiAl();   // signed-in user; empty on error (longer names are kept whole)
QString YerelIpAl();        // first IPv4 address of the host name, else "127.0.0.1"

// ---------------------------------------------------------------- folders (no trailing slash)

QString AyarKlasoru();      // <XDG config home>/dravik, created when missing
QString BelgelerKlasoru();  // the user's documents folder (XDG), else ~/Documents, else home
QString MasaustuKlasoru();  // the user's desktop folder (XDG), else ~/Desktop, else home

// ---------------------------------------------------------------- connection opener

// Closes the connection, then tries to open it up to 11 times, 500 ms apart. With bildir 1
// a failure shows "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!" once. True when open.
bool BaglantiAc(TSQLConnection& con, int bildir);

// The pause between attempts (milliseconds); nullptr restores the default (QThread::msleep).
void BaglantiAcBeklemeKur(std::function<void(int ms)> bekle);
inline constexpr int BaglantiAcDenemeSayisi = 11;
inline constexpr int BaglantiAcBeklemeMs = 500;
inline const char* const BaglantiKurulamiyorMetni = "Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!";

// ---------------------------------------------------------------- data-set helpers

bool VeriVarmi(TClientDataSet* ds);    // open and has rows
bool SeciliVarmi(TClientDataSet* ds);  // moves to the first row whose "SEC" is 1
void FloatAlanBicimle(TClientDataSet* ds);  // float fields show "#,###,##0.00"
inline bool VeriVarmi(TClientDataSet& ds) { return VeriVarmi(&ds); }
inline bool SeciliVarmi(TClientDataSet& ds) { return SeciliVarmi(&ds); }
inline void FloatAlanBicimle(TClientDataSet& ds) { FloatAlanBicimle(&ds); }

// ---------------------------------------------------------------- text and files

// Percent-encodes the UTF-8 bytes; letters, digits and "-._~" stay as they are.
QString UrlKodla(const QString& metin);

// Full path of the Chrome (or Chromium) browser, or empty.
QString ChromeYoluBul();
QStringList ChromeAdaylari();                          // the places looked at, in order
QString IlkVarOlanDosya(const QStringList& adaylar);   // first existing file, or empty
