// The reference server's framework: the application port on the event-driven transport
// (tasima.h), the web-host port, dispatch of the remote methods by name with the rights check,
// one SQLite connection per worker thread, write methods in one transaction, the call log,
// fault injection, the admin endpoints and the notification streams.

#include "sunucu.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <atomic>
#include <mutex>
#include <chrono>
#include <condition_variable>
#include <stdexcept>
#include <thread>

#include "bildirim.h"
#include "cagrikaydi.h"
#include "hatalar.h"
#include "icerik.h"
#include "istekhafizasi.h"
#include "tasima.h"
#include "webhost.h"
#include "yetki.h"
#include "yontem.h"

namespace {

// ---- one database connection per worker thread

struct IsParcacigiVeritabani {
  // Path this thread's connection was opened on; BuIsParcacigininVeritabani compares it on each
  // call, so a thread later asked for another path closes the old connection and opens a new one.
  std::string yol;
  sqlite3* db = nullptr;
  // The object is thread_local, so this runs at thread exit and closes that thread's connection.
  ~IsParcacigiVeritabani() { Kapat(); }
  // Nulls the handle after closing, so a second call or the destructor after an explicit close
  // does nothing.
  void Kapat() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }
};

// Runs one or more SQL statements with no result rows. On failure it takes exec's message, or the
// connection's last error when exec gave none, frees exec's buffer, and throws, so callers need
// only catch std::runtime_error.
void Calistir(sqlite3* db, const char* sql) {
  char* hata = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
    const std::string metin = hata ? hata : sqlite3_errmsg(db);
    sqlite3_free(hata);
    throw std::runtime_error("Veritabanı hatası: " + metin);
  }
}

// Opens the file read-write and creates it when absent. NOMUTEX is used because each connection
// made here serves a single thread, either a worker through BuIsParcacigininVeritabani or the
// checkpoint thread.
sqlite3* VeritabaniAc(const std::string& yol) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(yol.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open can still hand back a handle that must be closed; a null handle means SQLite
    // could not allocate one.
    const std::string metin = db ? sqlite3_errmsg(db) : "bellek yetersiz";
    sqlite3_close_v2(db);
    throw std::runtime_error("Veritabanı açılamadı (" + yol + "): " + metin);
  }
  // Another connection's lock is waited on for up to 15 seconds before a statement fails as busy.
  sqlite3_busy_timeout(db, 15000);
  Calistir(db, "PRAGMA synchronous=FULL");
  // The write-ahead log is copied into the database by the server's own checkpoint thread, not
  // by the write that happens to fill it (which would hold every other write meanwhile).
  Calistir(db, "PRAGMA wal_autocheckpoint=0");
  return db;
}

// Each worker thread opens its connection on its first call and keeps it for the thread's life, so
// a method never shares a connection with another thread.
sqlite3* BuIsParcacigininVeritabani(const std::string& yol) {
  thread_local IsParcacigiVeritabani vt;
  if (vt.db && vt.yol != yol) vt.Kapat();
  if (!vt.db) {
    vt.db = VeritabaniAc(yol);
    vt.yol = yol;
  }
  return vt.db;
}

// ---- faults that act on the connection itself

// Closes a web-host caller's socket without an answer: the worker's later writes fail and the
// client sees a connection closed with nothing received.
void BaglantiyiKopar(const httplib::Request& req) {
  // Walks the process's open descriptors to find the socket of this request by its two port
  // numbers.
  DIR* dizin = opendir("/proc/self/fd");
  if (!dizin) return;
  while (dirent* g = readdir(dizin)) {
    const int fd = atoi(g->d_name);
    // Descriptors 0 to 2 are the standard streams and are never the caller's socket.
    if (fd <= 2) continue;
    sockaddr_storage yerel{}, uzak{};
    socklen_t y = sizeof yerel, u = sizeof uzak;
    // Descriptors that are not connected sockets fail either call and are skipped.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&yerel), &y) != 0) continue;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&uzak), &u) != 0) continue;
    // Gives the port in host order for IPv4 or IPv6 and -1 for any other family, so such a socket
    // never matches.
    auto port = [](const sockaddr_storage& a) {
      if (a.ss_family == AF_INET) return int(ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port));
      if (a.ss_family == AF_INET6) return int(ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port));
      return -1;
    };
    // Both the local and the remote port must match, and only the first match is shut down.
    if (port(yerel) == req.local_port && port(uzak) == req.remote_port) {
      // Shutdown ends the traffic but leaves the descriptor open, so the web host's own later
      // close still acts on a descriptor it owns.
      shutdown(fd, SHUT_RDWR);
      break;
    }
  }
  closedir(dizin);
}

// Sets the status, the body and the JSON content type of an answer in one step.
void JsonYaz(GidenCevap& res, int durum, std::string govde) {
  res.durum = durum;
  res.govde = std::move(govde);
  res.tur = "application/json; charset=utf-8";
}

// Accepts any 127.x address, IPv6 ::1 and the name localhost in any case. Baslat uses it to decide
// whether admin endpoints need a key.
bool Loopback(const QString& adres) {
  return adres == QLatin1String("127.0.0.1") || adres == QLatin1String("::1") || adres.startsWith(QLatin1String("127.")) ||
         adres.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

// Sleeps in steps of at most 20 ms, so a delay fault ends soon after Durdur sets the flag. For
// example, ms = 5000 gives up to 250 checks, and ms = 10 gives one 10 ms step.
void Uyu(int ms, const std::atomic<bool>& durdu) {
  const auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!durdu.load() && std::chrono::steady_clock::now() < son)
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 20)));
}

}  // namespace

struct Sunucu::Impl {
  SunucuAyarlari ayar;
  // Set by Baslat; every thread's connection and the checkpoint thread open this same file.
  std::string vtYolu;
  // Holds the temporary directory for the server's life when no database path was given.
  std::unique_ptr<QTemporaryDir> geciciDizin;
  YontemTablosu tablo;
  HataTablosu hatalar;
  std::unique_ptr<CagriKaydi> kayit;
  IstekHafizasi istekHafizasi;
  BildirimMerkezi bildirim;
  std::unique_ptr<HttpTasima> api;
  httplib::Server web;
  std::thread webIs;
  int port = 0, webPort = 0;
  // Set by Durdur and read by the checkpoint thread and by delay faults.
  std::atomic<bool> durdu{false};
  std::thread denetimNoktasi;  // copies the write-ahead log into the database now and then
  // Guards the checkpoint thread's wait, so the flag set in Durdur under this lock cannot slip in
  // between its check and its sleep.
  std::mutex durmaKilidi;
  std::condition_variable durmaIsareti;
  void DenetimNoktalari();
  bool basladi = false;
  // Handed to YontemYurut, which takes it for write methods.
  std::mutex yazmaKilidi;  // one write method at a time

  // Returns the connection of whichever thread calls it, opening that connection on first use.
  sqlite3* Vt() { return BuIsParcacigininVeritabani(vtYolu); }
  void WebKur();
  void Isle(const GelenIstek& req, GidenCevap& res);
  bool Yonetim(const GelenIstek& req, GidenCevap& res);
  // The connection check's answer; it tells how long write answers are remembered.
  void Pong(GidenCevap& res) {
    // The header carries the lifetime of remembered write answers in whole seconds.
    res.basliklar.emplace_back(kIstekHafizasiBasligi, std::to_string(istekHafizasi.SureSaniye()));
    JsonYaz(res, 200, "{\"result\":[\"pong\"]}");
  }
  std::function<void()> KanalAc(const GelenIstek& req, std::shared_ptr<OlayAkisi> akis);
  void YontemCagir(const GelenIstek& req, GidenCevap& res, const QString& ad);
};

void Sunucu::Impl::YontemCagir(const GelenIstek& req, GidenCevap& res, const QString& ad) {
  // an unknown method is answered before its body is read or logged
  if (!tablo.Bul(ad)) return JsonYaz(res, 404, HataGovdesi(QStringLiteral("Sunucuda böyle bir yöntem yok: %1").arg(ad)));

  // fromRawData refers to the request body without copying it, and the body outlives the parse.
  QJsonParseError pe{};
  const QJsonDocument belge = QJsonDocument::fromJson(QByteArray::fromRawData(req.govde.data(), qsizetype(req.govde.size())), &pe);
  // The body is valid when it is a JSON object whose params field is an array or absent. Otherwise
  // the arguments stay empty, and gecerliGovde tells YontemYurut the body was bad.
  const bool gecerli = pe.error == QJsonParseError::NoError && belge.isObject() &&
                       (belge.object().value(QStringLiteral("params")).isArray() ||
                        belge.object().value(QStringLiteral("params")).isUndefined());
  Cagri cagri;
  cagri.yontem = ad;
  if (gecerli) cagri.girdiler = belge.object().value(QStringLiteral("params")).toArray();
  // Every known method is logged with its arguments, including calls that a fault then answers or
  // drops.
  kayit->Ekle(ad, cagri.girdiler);

  YurutmeAyari ayar;
  bool kopar = false;
  // Gecikme delays and then runs the call normally. Hata answers 500 without running it,
  // BaglantiReddet closes without running it, and BozukCevap sends cut-off JSON with status 200.
  // KisaAkis and IsleyipKopar run the call with their setting.
  if (auto h = hatalar.Al(ad)) {
    switch (h->tur) {
      case HataTuru::Gecikme: Uyu(h->ms, durdu); break;
      case HataTuru::Hata: return JsonYaz(res, 500, HataGovdesi(h->mesaj));
      case HataTuru::KisaAkis: ayar.kisaAkis = true; break;
      case HataTuru::BaglantiReddet: res.kopar = true; return;
      case HataTuru::BozukCevap: return JsonYaz(res, 200, "{\"result\":[1,{\"stream\":");
      case HataTuru::IsleyipKopar: kopar = true; break;
    }
  }

  // The identity headers are percent-decoded and trimmed for the rights check. arayan below keeps
  // the raw header, or the remote address when that header is absent.
  const QString kimlik = QString::fromUtf8(YuzdeCoz(req.Baslik("x-dravik-kimlik"))).trimmed();
  const QString kullanici = QString::fromUtf8(YuzdeCoz(req.Baslik("x-dravik-kullanici"))).trimmed();
  ayar.gecerliGovde = gecerli;
  // The connection is fetched when the method asks for it, on the thread running it.
  ayar.veritabani = [this] { return Vt(); };
  ayar.hafiza = &istekHafizasi;
  ayar.istekNo = req.Baslik("x-dravik-istek");
  ayar.arayan = req.Baslik("x-dravik-kimlik");
  if (ayar.arayan.empty()) ayar.arayan = req.uzakAdres;
  ayar.govde = req.govde;
  ayar.yazmaKilidi = &yazmaKilidi;
  // The rights check is given the call's own connection together with the decoded identity and
  // user.
  ayar.hakDenetimi = [&](Cagri& c) { YetkiDenetle(c.db, c, kimlik, kullanici); };
  IstekCevabi cevap = YontemYurut(tablo, cagri, ayar);
  if (kopar) {  // the work is done; its answer never leaves
    res.kopar = true;
    return;
  }
  JsonYaz(res, cevap.durum, std::move(cevap.govde));
}

// The path must be /datasnap/kanal/ followed by letters, digits or underscores. Otherwise the
// empty function makes the transport answer 404.
std::function<void()> Sunucu::Impl::KanalAc(const GelenIstek& req, std::shared_ptr<OlayAkisi> akis) {
  static const QRegularExpression kAd(QStringLiteral("^/datasnap/kanal/([A-Za-z0-9_]+)$"));
  const auto m = kAd.match(QString::fromStdString(req.yol));
  if (!m.hasMatch()) return {};
  // Registers the stream under the channel name and the id query parameter; the returned function
  // unregisters it when the transport ends the stream.
  const std::uint64_t no = bildirim.Kaydol(m.captured(1), QString::fromStdString(req.Parametre("id")), std::move(akis));
  return [this, no] { bildirim.Birak(no); };
}

void Sunucu::Impl::Isle(const GelenIstek& req, GidenCevap& res) {
  static const std::string kYontemOneki = "/datasnap/rest/TServerMethods1/";
  // A ping arrives here only when a ping fault is set, because the transport's fast handler
  // answers it otherwise.
  if (req.yol == "/datasnap/ping" && req.yontem == "GET") {
    if (auto h = hatalar.Al(QStringLiteral("ping"))) {
      if (h->tur == HataTuru::Gecikme) Uyu(h->ms, durdu);
      else if (h->tur == HataTuru::BaglantiReddet || h->tur == HataTuru::IsleyipKopar) {
        res.kopar = true;
        return;
      } else return JsonYaz(res, 500, HataGovdesi(h->mesaj));
    }
    return Pong(res);
  }
  if (req.yol.rfind(kYontemOneki, 0) == 0 && req.yontem == "POST") {
    const std::string ad = req.yol.substr(kYontemOneki.size());
    // A name must be 1 to 128 letters, digits or underscores. For example, a path ending in
    // "Stok.Ara" fails on the dot and falls through to the 404 below.
    const bool adUygun = !ad.empty() && ad.size() <= 128 &&
                         std::all_of(ad.begin(), ad.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    if (adUygun) return YontemCagir(req, res, QString::fromStdString(ad));
  }
  // Admin paths are answered only when Yonetim claims them; otherwise they get the same 404 as any
  // unknown path.
  if (req.yol.rfind("/admin/", 0) == 0 && Yonetim(req, res)) return;
  JsonYaz(res, 404, HataGovdesi(QStringLiteral("Bulunamadı: %1").arg(QString::fromStdString(req.yol))));
}

// The admin endpoints; false when the path is not one of them (or they are off).
bool Sunucu::Impl::Yonetim(const GelenIstek& req, GidenCevap& res) {
  // With the endpoints off, every admin path becomes an ordinary 404.
  if (!ayar.yonetim) return false;
  // When a key is set, any admin path with a missing or different header gets 403, even one that
  // is not an endpoint.
  if (!ayar.yonetimAnahtari.isEmpty() &&
      QString::fromStdString(req.Baslik("x-dravik-yonetim")) != ayar.yonetimAnahtari) {
    JsonYaz(res, 403, HataGovdesi(QStringLiteral("Yönetim isteği için geçerli bir anahtar gerekli.")));
    return true;
  }
  const std::string& y = req.yol;
  const std::string& v = req.yontem;
  if (y == "/admin/cagrilar" && v == "GET") {
    // The call log is returned as newline-delimited JSON, one call per line.
    res.govde = kayit->Satirlar().toStdString();
    res.tur = "application/x-ndjson; charset=utf-8";
  } else if (y == "/admin/cagrilar" && v == "DELETE") {
    kayit->Temizle();
    JsonYaz(res, 200, "{\"tamam\":true}");
  } else if (y == "/admin/hata" && v == "POST") {
    try {
      QString anahtar;
      // Invalid JSON yields an empty object. HataTanimiOku sets anahtar to the name the fault
      // attaches to, and its exceptions become a 400 with their text.
      const HataTanimi h = HataTanimiOku(QJsonDocument::fromJson(QByteArray::fromStdString(req.govde)).object(), &anahtar);
      hatalar.Kur(anahtar, h);
      JsonYaz(res, 200, "{\"tamam\":true}");
    } catch (const std::exception& e) {
      JsonYaz(res, 400, HataGovdesi(QString::fromUtf8(e.what())));
    }
  } else if (y == "/admin/hata" && v == "DELETE") {
    hatalar.Temizle();
    JsonYaz(res, 200, "{\"tamam\":true}");
  } else if (y == "/admin/hata" && v == "GET") {
    JsonYaz(res, 200, QJsonDocument(hatalar.Durum()).toJson(QJsonDocument::Compact).toStdString());
  } else if (y == "/admin/bildir" && v == "POST") {
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(req.govde)).object();
    // Without a kanal field the event goes to the Kolmaren channel. The answer reports how many
    // listeners received it.
    const QString kanal = o.value(QStringLiteral("kanal")).toString(QStringLiteral("Kolmaren"));
    const QJsonObject olay{{QStringLiteral("kanal"), kanal}, {QStringLiteral("mesaj"), o.value(QStringLiteral("mesaj"))}};
    const int n = bildirim.Yayinla(kanal, QJsonDocument(olay).toJson(QJsonDocument::Compact).toStdString());
    JsonYaz(res, 200, "{\"alici\":" + std::to_string(n) + "}");
  } else if (y == "/admin/dinleyiciler" && v == "GET") {
    const QString kanal = req.ParametreVar("kanal") ? QString::fromStdString(req.Parametre("kanal")) : QStringLiteral("Kolmaren");
    JsonYaz(res, 200, "{\"sayi\":" + std::to_string(bildirim.DinleyiciSayisi(kanal)) + "}");
  } else if (y == "/admin/mailler" && v == "GET") {
    // Mail requests are stored, never sent: tests read them here.
    QJsonArray liste;
    for (const IcerikMail& m : MailIstekleri(Vt()))
      liste.append(QJsonObject{{QStringLiteral("sirano"), m.sirano},
                               {QStringLiteral("yontem"), m.yontem},
                               {QStringLiteral("alanlar"), QJsonArray::fromStringList(m.alanlar)}});
    JsonYaz(res, 200, QJsonDocument(liste).toJson(QJsonDocument::Compact).toStdString());
  } else if (y == "/admin/yontemler" && v == "GET") {
    JsonYaz(res, 200, QJsonDocument(QJsonArray::fromStringList(tablo.Adlar())).toJson(QJsonDocument::Compact).toStdString());
  } else {
    return false;
  }
  return true;
}

// Opens its own connection on this thread; if the open fails, the thread ends and no checkpoints
// run.
void Sunucu::Impl::DenetimNoktalari() {
  sqlite3* db = nullptr;
  try {
    db = VeritabaniAc(vtYolu);
  } catch (const std::exception&) {
    return;
  }
  std::unique_lock<std::mutex> l(durmaKilidi);
  // Every 250 ms until durdu is set. The predicate returns true once it is set, and that ends the
  // loop.
  while (!durmaIsareti.wait_for(l, std::chrono::milliseconds(250), [this] { return durdu.load(); })) {
    // The lock is released during the checkpoint, so Durdur's store is never held up behind one.
    l.unlock();
    // passive: it takes no lock a write or a read waits for; what it cannot copy yet waits for the next turn
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    l.lock();
  }
  sqlite3_close_v2(db);
}

// The web pages share the fault table and the per-thread connections. kopar lets a web fault drop
// a caller through BaglantiyiKopar.
void Sunucu::Impl::WebKur() {
  WebOrtami ortam;
  ortam.hatalar = &hatalar;
  ortam.veritabani = [this] { return Vt(); };
  ortam.kopar = &BaglantiyiKopar;
  WebSayfalariniKur(web, ortam);
}

// The methods are registered and the rights check is required for them before any port is open;
// Yontemler lets tests add more before Baslat.
Sunucu::Sunucu(SunucuAyarlari ayar) : d(std::make_unique<Impl>()) {
  d->ayar = std::move(ayar);
  TicaretYontemleriniKaydet(d->tablo);
  IcerikYontemleriniKaydet(d->tablo);
  d->tablo.HakDenetimiIste();
}

Sunucu::~Sunucu() { Durdur(); }

YontemTablosu& Sunucu::Yontemler() { return d->tablo; }
int Sunucu::Port() const { return d->port; }
int Sunucu::WebPort() const { return d->webPort; }
// Reports 0 before Baslat has created the transport.
int Sunucu::AcikBaglanti() const { return d->api ? d->api->AcikBaglanti() : 0; }

void Sunucu::Baslat() {
  // A second call does nothing.
  if (d->basladi) return;
  ::signal(SIGPIPE, SIG_IGN);
  if (d->ayar.yonetim && !Loopback(d->ayar.adres) && d->ayar.yonetimAnahtari.isEmpty())
    throw std::runtime_error("Yönetim uçları loopback dışındaki bir adreste ancak bir anahtarla açılabilir (--yonetim-anahtari).");
  if (d->ayar.sertifika.isEmpty() != d->ayar.anahtar.isEmpty())
    throw std::runtime_error("TLS için sertifika ve anahtar dosyası birlikte verilmeli.");
  QString yol = d->ayar.veritabaniYolu;
  // Each thread opens its own connection, and each in-memory connection would see a separate empty
  // database.
  if (yol == QLatin1String(":memory:") || yol.startsWith(QLatin1String("file::memory:")) || yol.contains(QLatin1String("mode=memory")))
    throw std::runtime_error("Bellekte veritabanı kullanılamaz: her iş parçacığı kendi bağlantısını açar; bir dosya yolu verin.");
  if (yol.isEmpty()) {
    d->geciciDizin = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/dravik-sunucu-XXXXXX"));
    if (!d->geciciDizin->isValid()) throw std::runtime_error("Geçici klasör oluşturulamadı.");
    yol = d->geciciDizin->filePath(QStringLiteral("dravik.db"));
  }
  d->vtYolu = yol.toStdString();

  {
    // A setup connection switches the file to WAL mode, which the file keeps, and fills schema and
    // data. On failure it rolls back any open transaction and closes before rethrowing.
    sqlite3* db = VeritabaniAc(d->vtYolu);
    try {
      Calistir(db, "PRAGMA journal_mode=WAL");
      VeritabaniKur(db, d->ayar.veri);
      IcerikVerisiKur(db, d->ayar.veri);
    } catch (...) {
      if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close_v2(db);
      throw;
    }
    sqlite3_close_v2(db);
  }

  d->kayit = std::make_unique<CagriKaydi>(d->ayar.cagriKaydiYolu);
  d->WebKur();

  TasimaAyarlari t;
  t.adres = d->ayar.adres.toStdString();
  t.port = d->ayar.port;
  // The transport always gets at least 4 workers.
  t.isci = std::max(4, d->ayar.isciSayisi);
  t.sertifika = d->ayar.sertifika.toStdString();
  t.anahtar = d->ayar.anahtar.toStdString();
  d->api = std::make_unique<HttpTasima>(
      t, [this](const GelenIstek& req, GidenCevap& res) { d->Isle(req, res); }, "/datasnap/kanal/",
      [this](const GelenIstek& req, std::shared_ptr<OlayAkisi> akis) { return d->KanalAc(req, std::move(akis)); });
  // the connection check of every call answers on the loop unless a fault is set for it
  d->api->HizliIsleyiciKur([this](const GelenIstek& req, GidenCevap& res) {
    // Returning false hands the request on to the worker pool and Isle. This happens for anything
    // but a plain GET ping, and for a ping while a ping fault is set.
    if (req.yol != "/datasnap/ping" || req.yontem != "GET" || d->hatalar.Var(QStringLiteral("ping"))) return false;
    d->Pong(res);
    return true;
  });
  // Bound port; with port 0 it is the one the system chose.
  d->port = d->api->Baslat();

  // the web-host pages: short requests of a browser or the client's downloads
  const size_t isci = size_t(std::max(4, std::min(d->ayar.isciSayisi, 16)));
  d->web.new_task_queue = [isci] { return new httplib::ThreadPool(isci); };
  d->web.set_tcp_nodelay(true);
  d->web.set_socket_options([](int sock) {
    int evet = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &evet, sizeof evet);
  });
  // Keep-alive 2 s, read 5 s, write 30 s, bodies up to 1 MiB.
  d->web.set_keep_alive_timeout(2);
  d->web.set_read_timeout(5);
  d->web.set_write_timeout(30);
  d->web.set_payload_max_length(size_t(1) << 20);
  const std::string adres = d->ayar.adres.toStdString();
  // Port 0 takes whatever bind_to_any_port returns. A fixed port gives that port on success and -1
  // on failure.
  d->webPort = d->ayar.webPort == 0 ? d->web.bind_to_any_port(adres)
                                    : (d->web.bind_to_port(adres, d->ayar.webPort) ? d->ayar.webPort : -1);
  if (d->webPort <= 0) {
    // The application transport is already serving, so it is stopped before the failure is
    // reported.
    d->api->Durdur();
    throw std::runtime_error("Web portu açılamadı: " + std::to_string(d->ayar.webPort));
  }
  // The checkpoint thread starts only after both ports are bound, so a failed Baslat leaves no
  // thread behind.
  d->webIs = std::thread([this] { d->web.listen_after_bind(); });
  d->denetimNoktasi = std::thread([this] { d->DenetimNoktalari(); });
  d->basladi = true;
}

void Sunucu::Durdur() {
  if (!d->basladi) return;
  {
    // Stored under the checkpoint thread's lock so its wait sees the change, then woken at once.
    std::lock_guard<std::mutex> l(d->durmaKilidi);
    d->durdu.store(true);
  }
  d->durmaIsareti.notify_all();
  // The checkpoint thread is joined first, then the streams are ended, then the application
  // transport and the web host stop.
  if (d->denetimNoktasi.joinable()) d->denetimNoktasi.join();
  d->bildirim.HepsiniBitir();
  d->api->Durdur();
  d->web.stop();
  if (d->webIs.joinable()) d->webIs.join();
  d->basladi = false;
}
