#pragma once
// HTTP/1.1 transport of the application server on Boost.Asio/Beast. One event loop holds every
// connection, kept-alive calls and notification streams alike, so a waiting client costs a
// socket and a few kilobytes, never a thread; the request handlers run on a worker pool.
// Idle connections and slow senders are closed after a few seconds, request heads and bodies
// are bounded whatever their transfer encoding, and TLS is optional.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct GelenIstek {
  std::string yontem;                            // "GET", "POST", ...
  std::string yol;                               // the path, without the query
  std::map<std::string, std::string> sorgu;      // query parameters, decoded
  std::map<std::string, std::string> basliklar;  // header names in lower case
  std::string govde;
  std::string uzakAdres;                         // the peer's address

  std::string Baslik(const std::string& kucukAd) const;
  std::string Parametre(const std::string& ad) const;
  bool ParametreVar(const std::string& ad) const { return sorgu.count(ad) > 0; }
};

struct GidenCevap {
  int durum = 200;
  std::string tur = "application/json; charset=utf-8";
  std::string govde;
  bool kopar = false;  // close the connection without any answer
  std::vector<std::pair<std::string, std::string>> basliklar;  // further headers of the answer
};

// An open notification stream. Gonder queues one piece of the stream (thread-safe); Kapat ends it.
class OlayAkisi {
 public:
  virtual ~OlayAkisi() = default;
  virtual void Gonder(std::string parca) = 0;
  virtual void Kapat() = 0;
};

struct TasimaAyarlari {
  std::string adres = "127.0.0.1";
  int port = 0;                           // 0: the system chooses
  int isci = 16;                          // worker threads for the handlers
  std::size_t govdeSiniri = std::size_t(64) << 20;  // request body, also when chunked
  std::size_t basSiniri = 16 << 10;       // request line and headers
  int bostaMs = 5000;                     // an idle connection, or a request head, within this
  int govdeMs = 10000;                    // a request body within this
  int yazmaMs = 60000;                    // an answer must be taken within this
  int canliMs = 5000;                     // comment line on quiet streams
  std::size_t akisKuyrukSiniri = std::size_t(4) << 20;  // a stream whose reader lags this far is closed
  std::string sertifika, anahtar;         // PEM files; both given: TLS only
};

class HttpTasima {
 public:
  using Isleyici = std::function<void(const GelenIstek&, GidenCevap&)>;
  // Registers a stream and returns what to run when it ends; called on the event loop.
  using AkisAcici = std::function<std::function<void()>(const GelenIstek&, std::shared_ptr<OlayAkisi>)>;

  // isle: every request except GET under akisOneki, run on a worker thread.
  HttpTasima(TasimaAyarlari ayar, Isleyici isle, std::string akisOneki, AkisAcici akisAc);
  ~HttpTasima();
  HttpTasima(const HttpTasima&) = delete;
  HttpTasima& operator=(const HttpTasima&) = delete;

  // A handler run on the event loop itself, before a request goes to the pool: it must not
  // block; true when it answered. For answers that need no work (a connection check). Set
  // before Baslat.
  void HizliIsleyiciKur(std::function<bool(const GelenIstek&, GidenCevap&)> hizli);

  // Binds and starts serving; returns the port. Throws std::runtime_error with a Turkish text.
  int Baslat();
  // Closes every connection and waits for running handlers. Idempotent.
  void Durdur();
  int AcikBaglanti() const;  // open connections (streams included)

  struct Impl;  // the event loop, its connections and the worker pool (tasima.cpp)

 private:
  std::shared_ptr<Impl> d;
};

// "%C3%A7" -> bytes; '+' stays '+' unless artiBosluk.
std::string YuzdeCoz(const std::string& metin, bool artiBosluk = false);
