#pragma once
// Rights of a call. Who calls is decided from the server's own records: the computer identity
// and user name of the session record the call carries, or, for calls without one, of the
// identity headers (X-Dravik-Kimlik, X-Dravik-Kullanici). What the record claims about the
// account type, customer or seller is never believed: a customer reaches only his own customer
// number, a seller only his customers, and only account type 2 changes prices.

#include <QString>

struct Cagri;
struct sqlite3;

// The caller as the server's records know him.
struct Arayan {
  bool var = false;
  int kullaniciNo = 0;
  int musteriTipi = 0;  // 0 customer, 1 seller, 2 seller with price authority, 3, 4 customers
  int carino = 0;       // a customer's own account (0 for sellers)
  int saticiNo = 0;     // a seller's number; for a customer, his seller's
  QString adi;
  bool Satici() const { return musteriTipi == 1 || musteriTipi == 2; }
};

// The registered user of a computer identity with this user name; var false when none.
Arayan ArayanBul(sqlite3* db, const QString& kimlik, const QString& kullanici);

// Whether the caller may work on this customer number (0: no customer chosen, sellers only).
bool CariErisimi(sqlite3* db, const Arayan& a, int carino);

// Checks the call against the caller's rights and writes the server's facts (user, account
// type, seller; a customer's own number) into the session records it carries, so the method
// works with them. Throws YontemHatasi with a Turkish text, before any change, when the call
// is outside the caller's rights. baslikKimlik/baslikKullanici: the identity headers (may be
// empty).
void YetkiDenetle(sqlite3* db, Cagri& c, const QString& baslikKimlik, const QString& baslikKullanici);
