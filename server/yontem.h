#pragma once
// How a method of the reference server is registered, reads its input parameters and builds
// its answer, and how one call is run by name (YontemYurut): the reply body
// {"result":[outputs..., return value]} or {"error":...} (see docs/protocol.md). The HTTP
// transport (sunucu.cpp) hands each call to YontemYurut and writes what it returns.

#include <QJsonArray>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
class TSonucBilgisi;
class IstekHafizasi;
struct IstekCevabi;

// An error whose text reaches the client as the server's message.
class YontemHatasi : public std::runtime_error {
 public:
  explicit YontemHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}
};

// One incoming call.
struct Cagri {
  QString yontem;
  QJsonArray girdiler;  // input parameters by position
  sqlite3* db = nullptr; // the database connection of this call (a write method runs inside a transaction)

  // Readers by position; a missing or wrongly typed parameter throws YontemHatasi.
  int Int(int i) const;
  qint64 Int64(int i) const;
  double Float(int i) const;
  QString Text(int i) const;
  bool Bool(int i) const;
  std::unique_ptr<TSonucBilgisi> Oturum(int i) const;  // nullptr when the client sent null
};

// The answer: output parameters in declaration order, then the return value.
class Yanit {
 public:
  enum class Tur { Deger, Paket, Akis };
  void Int(qint64 v);
  void Float(double v);
  void Text(const QString& v);
  void Bool(bool v);
  void Null();
  void Json(const std::string& json);      // any ready JSON value (a record from KayitJsonYaz, ...)
  void Paket(std::string paketJson);       // table data (reader or packet), in the packet form
  void Akis(const QByteArray& baytlar);    // a stream's bytes; the size output is written separately with Int

  struct Oge { Tur tur; std::string json; QByteArray akis; };
  const std::vector<Oge>& Ogeler() const { return ogeler_; }
  std::vector<Oge>& Ogeler() { return ogeler_; }

 private:
  std::vector<Oge> ogeler_;
};

using YontemIsleyici = std::function<void(Cagri&, Yanit&)>;

class YontemTablosu {
 public:
  // yazar: the method writes; it runs inside one transaction, rolled back when it throws.
  // A handler registered over an existing one replaces it and does not keep its rights check.
  void Ekle(const QString& ad, YontemIsleyici isleyici, bool yazar = false);
  // The methods registered so far are checked against the caller's rights (yetki.h) at dispatch.
  void HakDenetimiIste();
  const YontemIsleyici* Bul(const QString& ad, bool* yazar = nullptr, bool* hakDenetimi = nullptr) const;
  QStringList Adlar() const;

 private:
  struct Kayit { QString ad; YontemIsleyici isle; bool yazar; bool hakDenetimi = false; };
  std::vector<Kayit> kayitlar_;
};

// Registration, one function per group of methods (called by the framework at start).
void TicaretYontemleriniKaydet(YontemTablosu& t);  // session, stocks, basket, orders, balances
void IcerikYontemleriniKaydet(YontemTablosu& t);   // header content, documents, statement, seller desk, reports, mails

// The reply body of an error: {"error":"<mesaj>"}.
std::string HataGovdesi(const QString& mesaj);

// How one call is run, besides its method name and inputs (Cagri).
struct YurutmeAyari {
  bool gecerliGovde = true;                  // the body was {"params":[...]} (else 400)
  bool kisaAkis = false;                     // fault "kisa_akis": streams carry half their bytes
  std::function<sqlite3*()> veritabani;      // this thread's database connection
  IstekHafizasi* hafiza = nullptr;           // answers of recent write calls (nullptr: none kept)
  std::string arayan;                        // who calls: the scope of istekNo
  std::string istekNo;                       // the X-Dravik-Istek header of a write call (may be empty)
  std::string_view govde;                    // the request body as received (tells a repeat apart)
  std::mutex* yazmaKilidi = nullptr;         // write methods take turns on it (nullptr: SQLite's lock alone)
  // The rights check of a method registered for it (YontemTablosu::HakDenetimiIste): run inside
  // the method's transaction, before it; throws YontemHatasi to refuse the call.
  std::function<void(Cagri&)> hakDenetimi;
};

// Runs one call by name: 404 for an unknown method, 400 for a bad body, a write method inside
// one transaction (rolled back when it throws) and answered at most once per request identifier,
// 500 {"error":...} with the method's message when it fails.
IstekCevabi YontemYurut(const YontemTablosu& tablo, Cagri& cagri, const YurutmeAyari& ayar);
