// Reading a call's input parameters, building an answer, and the table of methods.

#include "yontem.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <charconv>
#include <cmath>

#include "istekhafizasi.h"
#include "platform/core/paket.h"
#include "ticaret_ortak.h"
#include "session/baglantiu.h"
#include "session/kayitjson.h"

namespace {

// Turkish type names for the parameter errors; default covers Undefined, which is what a missing
// array element or object key reads as.
const char* TurAdi(const QJsonValue& v) {
  switch (v.type()) {
    case QJsonValue::Null: return "null";
    case QJsonValue::Bool: return "bool";
    case QJsonValue::Double: return "sayı";
    case QJsonValue::String: return "metin";
    case QJsonValue::Array: return "dizi";
    case QJsonValue::Object: return "nesne";
    default: return "yok";
  }
}

}  // namespace

// ---- Cagri

static QJsonValue Girdi(const Cagri& c, int i) {
  // The message gives the 1-based position: asking for index 2 of a two-item list reports "3.
  // parametre eksik".
  if (i < 0 || i >= c.girdiler.size())
    throw YontemHatasi(QStringLiteral("%1: %2. parametre eksik.").arg(c.yontem).arg(i + 1));
  return c.girdiler.at(i);
}

// Being noreturn lets the readers below go on after a failed check without returning a value.
[[noreturn]] static void TurHatasi(const Cagri& c, int i, const QJsonValue& v, const char* beklenen) {
  throw YontemHatasi(QStringLiteral("%1: %2. parametre %3 olmalı (gelen: %4).")
                         .arg(c.yontem)
                         .arg(i + 1)
                         .arg(QString::fromUtf8(beklenen), QString::fromUtf8(TurAdi(v))));
}

int Cagri::Int(int i) const {
  const QJsonValue v = Girdi(*this, i);
  // JSON numbers arrive as doubles: 3.0 reads as 3, while 3.5 or 2147483648 raise the "32 bit
  // tamsayı" error.
  if (!v.isDouble()) TurHatasi(*this, i, v, "tamsayı");
  const double d = v.toDouble();
  if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) TurHatasi(*this, i, v, "32 bit tamsayı");
  return int(d);
}

qint64 Cagri::Int64(int i) const {
  const QJsonValue v = Girdi(*this, i);
  if (!v.isDouble()) TurHatasi(*this, i, v, "tamsayı");
  const double d = v.toDouble();
  // 9007199254740992 is 2^53, the largest magnitude up to which every integer is exact in a
  // double, so larger values are refused rather than rounded.
  if (d != std::floor(d) || std::fabs(d) > 9007199254740992.0) TurHatasi(*this, i, v, "64 bit tamsayı");
  return qint64(d);
}

double Cagri::Float(int i) const {
  const QJsonValue v = Girdi(*this, i);
  if (!v.isDouble()) TurHatasi(*this, i, v, "sayı");
  return v.toDouble();
}

QString Cagri::Text(int i) const {
  const QJsonValue v = Girdi(*this, i);
  // null reads as a null QString, so callers see isEmpty() both for null and for "".
  if (v.isNull()) return QString();
  if (!v.isString()) TurHatasi(*this, i, v, "metin");
  return v.toString();
}

bool Cagri::Bool(int i) const {
  const QJsonValue v = Girdi(*this, i);
  if (!v.isBool()) TurHatasi(*this, i, v, "bool");
  return v.toBool();
}

// null gives nullptr; any std::exception from KayitJsonOku becomes a YontemHatasi naming the
// method and 1-based position, so the client gets a parameter error rather than the generic
// server-error text.
std::unique_ptr<TSonucBilgisi> Cagri::Oturum(int i) const {
  const QJsonValue v = Girdi(*this, i);
  if (v.isNull()) return nullptr;
  if (!v.isObject()) TurHatasi(*this, i, v, "oturum kaydı");
  try {
    return KayitJsonOku<TSonucBilgisi>(v);
  } catch (const std::exception& e) {
    throw YontemHatasi(QStringLiteral("%1: %2. parametre okunamadı: %3")
                           .arg(yontem)
                           .arg(i + 1)
                           .arg(QString::fromUtf8(e.what())));
  }
}

// ---- Yanit

void Yanit::Int(qint64 v) { ogeler_.push_back({Tur::Deger, std::to_string(v), {}}); }

void Yanit::Float(double v) {
  // NaN and the infinities have no JSON form, so they are written as null.
  if (!std::isfinite(v)) {
    Null();
    return;
  }
  char tampon[32];
  // to_chars without a precision gives the shortest text that reads back to the same double (0.1
  // gives "0.1"), which fits in 32 characters.
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
  ogeler_.push_back({Tur::Deger, std::string(tampon, r.ptr), {}});
}

void Yanit::Text(const QString& v) {
  const QByteArray u = v.toUtf8();
  std::string o;
  // The +2 is room for the two quotes; escapes can still grow the string.
  o.reserve(size_t(u.size()) + 2);
  JsonMetin(o, std::string_view(u.constData(), size_t(u.size())));
  ogeler_.push_back({Tur::Deger, std::move(o), {}});
}
void Yanit::Bool(bool v) { ogeler_.push_back({Tur::Deger, v ? "true" : "false", {}}); }
void Yanit::Null() { ogeler_.push_back({Tur::Deger, "null", {}}); }
// An empty text becomes null so the reply stays valid JSON.
void Yanit::Json(const std::string& json) { ogeler_.push_back({Tur::Deger, json.empty() ? "null" : json, {}}); }
void Yanit::Paket(std::string paketJson) { ogeler_.push_back({Tur::Paket, std::move(paketJson), {}}); }
// Stream bytes are kept raw and turned into base64 only when the body is built, so a short-stream
// fault can still cut them.
void Yanit::Akis(const QByteArray& baytlar) { ogeler_.push_back({Tur::Akis, {}, baytlar}); }

// ---- YontemTablosu

void YontemTablosu::Ekle(const QString& ad, YontemIsleyici isleyici, bool yazar) {
  // Registering a name again replaces its handler and writer flag in place, keeping its position,
  // and clears hakDenetimi, so HakDenetimiIste has to run after any later registration.
  for (auto& k : kayitlar_) {
    if (k.ad == ad) {
      k.isle = std::move(isleyici);
      k.yazar = yazar;
      k.hakDenetimi = false;
      return;
    }
  }
  kayitlar_.push_back({ad, std::move(isleyici), yazar});
}

void YontemTablosu::HakDenetimiIste() {
  // Marks only the entries present at this moment.
  for (auto& k : kayitlar_) k.hakDenetimi = true;
}

const YontemIsleyici* YontemTablosu::Bul(const QString& ad, bool* yazar, bool* hakDenetimi) const {
  for (const auto& k : kayitlar_) {
    if (k.ad == ad) {
      if (yazar) *yazar = k.yazar;
      if (hakDenetimi) *hakDenetimi = k.hakDenetimi;
      return &k.isle;
    }
  }
  return nullptr;
}

QStringList YontemTablosu::Adlar() const {
  QStringList l;
  for (const auto& k : kayitlar_) l << k.ad;
  return l;
}

// ---- running one call

std::string HataGovdesi(const QString& mesaj) {
  // QJsonDocument escapes the message, giving {"error":"..."}.
  return QJsonDocument(QJsonObject{{QStringLiteral("error"), mesaj}}).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

// The reply body of an answer: {"result":[...]} with packets written as they are. An answer of
// one packet (a search: tens of megabytes) becomes the body in place, without a copy.
std::string CevapGovdesi(Yanit& y, bool kisaAkis) {
  // The packet's string is moved out, so y must not be read afterwards.
  if (y.Ogeler().size() == 1 && y.Ogeler().front().tur == Yanit::Tur::Paket) {
    std::string g = std::move(y.Ogeler().front().json);
    g.insert(0, "{\"result\":[");
    g += "]}";
    return g;
  }
  size_t toplam = 16;
  // Estimate: base64 grows bytes by 4/3 and 16 per item covers commas and wrappers; a 300-byte
  // stream reserves 400 + 16.
  for (const auto& o : y.Ogeler()) toplam += o.json.size() + size_t(o.akis.size()) * 4 / 3 + 16;
  std::string g;
  g.reserve(toplam);
  g += "{\"result\":[";
  bool ilk = true;
  for (const auto& o : y.Ogeler()) {
    if (!ilk) g += ',';
    ilk = false;
    if (o.tur == Yanit::Tur::Akis) {
      // Under a short-stream fault each non-empty stream carries only its first half: 7 bytes send
      // 3.
      const QByteArray baytlar = kisaAkis && !o.akis.isEmpty() ? o.akis.left(o.akis.size() / 2) : o.akis;
      const QByteArray b64 = baytlar.toBase64();
      g += "{\"stream\":\"";
      g.append(b64.constData(), size_t(b64.size()));
      g += "\"}";
    } else {
      g += o.json;
    }
  }
  g += "]}";
  return g;
}

void GeriAl(sqlite3* db) {
  // Rolls back only when a transaction is open (autocommit off); db is null when ayar.veritabani()
  // threw.
  if (db && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

IstekCevabi Isle(const YontemIsleyici& isle, bool yazar, bool hakDenetimi, Cagri& cagri, const YurutmeAyari& ayar) {
  Yanit yanit;
  sqlite3* db = nullptr;
  // Writers take turns here, woken at once, instead of in SQLite's busy handler, whose sleeps
  // grow to 100 ms under contention.
  std::unique_lock<std::mutex> sira;
  // The lock is held for the whole call, commit included, and released when Isle returns.
  if (yazar && ayar.yazmaKilidi) sira = std::unique_lock<std::mutex>(*ayar.yazmaKilidi);
  try {
    db = ayar.veritabani();
    cagri.db = db;
    // BEGIN IMMEDIATE takes SQLite's write lock at the start; the rights check runs inside the
    // transaction, so a refused call is rolled back before the handler has changed anything.
    if (yazar) SqlCalistir(db, "BEGIN IMMEDIATE");
    if (hakDenetimi && ayar.hakDenetimi) ayar.hakDenetimi(cagri);
    isle(cagri, yanit);
    if (yazar) SqlCalistir(db, "COMMIT");
  } catch (const YontemHatasi& e) {
    // Every failure answers 500 after a rollback; a YontemHatasi text is sent as it is, any other
    // exception is wrapped with the method name.
    GeriAl(db);
    return {500, HataGovdesi(QString::fromStdString(e.what()))};
  } catch (const std::exception& e) {
    GeriAl(db);
    return {500, HataGovdesi(QStringLiteral("Sunucuda beklenmeyen bir hata oluştu (%1): %2")
                                 .arg(cagri.yontem, QString::fromStdString(e.what())))};
  } catch (...) {
    GeriAl(db);
    return {500, HataGovdesi(QStringLiteral("Sunucuda beklenmeyen bir hata oluştu (%1).").arg(cagri.yontem))};
  }
  // a read method must not leave a transaction open on this thread's connection
  GeriAl(db);
  return {200, CevapGovdesi(yanit, ayar.kisaAkis)};
}

}  // namespace

IstekCevabi YontemYurut(const YontemTablosu& tablo, Cagri& cagri, const YurutmeAyari& ayar) {
  bool yazar = false, hakDenetimi = false;
  const YontemIsleyici* isle = tablo.Bul(cagri.yontem, &yazar, &hakDenetimi);
  // The method name is checked before the body, so an unknown name gets 404 even when the body
  // could not be read.
  if (!isle) return {404, HataGovdesi(QStringLiteral("Sunucuda böyle bir yöntem yok: %1").arg(cagri.yontem))};
  if (!ayar.gecerliGovde)
    return {400, HataGovdesi(QStringLiteral("İstek gövdesi okunamadı: {\"params\":[...]} bekleniyordu."))};
  // Only a write with a request memory and a non-empty request number goes through the memory;
  // everything else runs directly.
  if (!yazar || !ayar.hafiza || ayar.istekNo.empty()) return Isle(*isle, yazar, hakDenetimi, cagri, ayar);
  // A write with a request identifier: a repeat of the same request gets the first answer.
  QCryptographicHash iz(QCryptographicHash::Sha256);
  iz.addData(cagri.yontem.toUtf8());
  // The newline separates the method name from the body bytes in the SHA-256 fingerprint. The
  // lambda captures by reference, so it is valid only during this call.
  iz.addData(QByteArrayView("\n", 1));
  iz.addData(QByteArrayView(ayar.govde.data(), qsizetype(ayar.govde.size())));
  return ayar.hafiza->Yurut(ayar.arayan, ayar.istekNo, iz.result().toStdString(),
                            [&] { return Isle(*isle, yazar, hakDenetimi, cagri, ayar); });
}
