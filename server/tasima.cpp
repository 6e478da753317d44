// The application server's HTTP transport: one event-loop thread owns every socket; a request
// is read under a deadline (head within bostaMs, body within govdeMs, both bounded in size),
// handed to the worker pool, and its answer written back by the loop. A notification stream
// stays on the loop with a write queue of its own and a comment line when quiet.

#include "tasima.h"

#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <stdexcept>
#include <thread>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

// Names are looked up in lower case because Tamam lowercases every header name. An absent header
// and an empty one both give an empty string.
std::string GelenIstek::Baslik(const std::string& kucukAd) const {
  auto it = basliklar.find(kucukAd);
  return it == basliklar.end() ? std::string() : it->second;
}

// A missing parameter gives an empty string; ParametreVar tells the two apart.
std::string GelenIstek::Parametre(const std::string& ad) const {
  auto it = sorgu.find(ad);
  return it == sorgu.end() ? std::string() : it->second;
}

// Decodes %XX when two hex digits follow, and copies a malformed or trailing % as is. '+' becomes
// a space only with artiBosluk. For example, "a%2Fb+c" gives "a/b c" with it and "a/b+c" without.
std::string YuzdeCoz(const std::string& metin, bool artiBosluk) {
  auto hane = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string s;
  s.reserve(metin.size());
  for (std::size_t i = 0; i < metin.size(); ++i) {
    const char c = metin[i];
    if (c == '%' && i + 2 < metin.size() && hane(metin[i + 1]) >= 0 && hane(metin[i + 2]) >= 0) {
      s += char(hane(metin[i + 1]) * 16 + hane(metin[i + 2]));
      i += 2;
    } else if (c == '+' && artiBosluk) {
      s += ' ';
    } else {
      s += c;
    }
  }
  return s;
}

namespace {

// The stream's status line and headers are written as raw bytes, ahead of the events, with the
// connection closing at the end.
const std::string kAkisBasi =
    "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\n"
    "Connection: close\r\n\r\n: bagli\n\n";
// Interim answer sent before reading a body the client holds back under Expect: 100-continue.
const std::string kDevam = "HTTP/1.1 100 Continue\r\n\r\n";

// The message is inserted as is, so callers pass fixed texts without quotes or backslashes.
std::string HataJson(const char* mesaj) { return std::string("{\"error\":\"") + mesaj + "\"}"; }

// Splits on '&' and then at each part's first '='. Empty parts are skipped, a part without '='
// gets an empty value, and emplace keeps the first of duplicate names. For example, "a=1&&b&a=2"
// gives a=1 and b="".
void SorguOku(const std::string& sorgu, std::map<std::string, std::string>& hedef) {
  std::size_t bas = 0;
  while (bas <= sorgu.size()) {
    std::size_t son = sorgu.find('&', bas);
    if (son == std::string::npos) son = sorgu.size();
    const std::string parca = sorgu.substr(bas, son - bas);
    if (!parca.empty()) {
      const std::size_t esit = parca.find('=');
      const std::string ad = YuzdeCoz(parca.substr(0, esit), true);
      const std::string deger = esit == std::string::npos ? std::string() : YuzdeCoz(parca.substr(esit + 1), true);
      hedef.emplace(ad, deger);
    }
    bas = son + 1;
  }
}

// The loop-side interface of a connection that a stream handle talks to.
class OturumTabani {
 public:
  virtual ~OturumTabani() = default;
  virtual void Yolla(std::string parca) = 0;
  virtual void Bitir() = 0;
};

// The handle given to the notification centre. Calls from any thread are posted to the loop, and
// only a weak pointer is held, so a handle that outlives its connection does nothing.
class AkisVekili : public OlayAkisi {
 public:
  AkisVekili(std::weak_ptr<OturumTabani> o, net::io_context& ioc) : o_(std::move(o)), ioc_(ioc) {}
  void Gonder(std::string parca) override {
    net::post(ioc_, [w = o_, p = std::move(parca)]() mutable {
      if (auto s = w.lock()) s->Yolla(std::move(p));
    });
  }
  void Kapat() override {
    net::post(ioc_, [w = o_] {
      if (auto s = w.lock()) s->Bitir();
    });
  }

 private:
  std::weak_ptr<OturumTabani> o_;
  net::io_context& ioc_;
};

}  // namespace

struct HttpTasima::Impl {
  TasimaAyarlari ayar;
  Isleyici isle;
  // Runs on the loop thread before the worker pool; true means it filled the answer.
  std::function<bool(const GelenIstek&, GidenCevap&)> hizli;
  std::string akisOneki;
  AkisAcici akisAc;
  // Run by the single loop thread, which owns every socket.
  std::unique_ptr<net::io_context> ioc;
  std::optional<net::ssl::context> ssl;
  std::unique_ptr<tcp::acceptor> kabul;
  // Delays the next accept after an accept error.
  std::unique_ptr<net::steady_timer> kabulBekle;
  std::unique_ptr<net::thread_pool> havuz;
  std::thread dongu;
  std::atomic<bool> durdu{false};
  // Number of live connection objects, counted by Oturum's constructor and destructor.
  std::atomic<int> acik{0};
  bool basladi = false;

  void KabulEt();
};

namespace {

// One connection, plain or TLS, kept alive by the shared pointers that its pending handlers
// capture. It is destroyed once no handler holds it.
template <class Akis>
class Oturum : public OturumTabani, public std::enable_shared_from_this<Oturum<Akis>> {
 public:
  template <class... A>
  Oturum(HttpTasima::Impl* t, tcp::socket soket, A&&... ek) : t_(t), akis_(std::move(soket), std::forward<A>(ek)...) {
    t_->acik.fetch_add(1);
    beast::error_code ec;
    const auto uc = beast::get_lowest_layer(akis_).socket().remote_endpoint(ec);
    // The remote address is read once; on error it stays empty.
    if (!ec) uzak_ = uc.address().to_string();
  }
  ~Oturum() override {
    // Unregisters a stream that ended without Bitir, for example when the loop is destroyed.
    if (birak_) birak_();
    t_->acik.fetch_sub(1);
  }

  // A TLS connection must finish its handshake within the idle deadline before the first request
  // is read.
  void Baslat() {
    if constexpr (std::is_same_v<Akis, beast::tcp_stream>) {
      Oku();
    } else {
      beast::get_lowest_layer(akis_).expires_after(std::chrono::milliseconds(t_->ayar.bostaMs));
      akis_.async_handshake(net::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
        if (ec) return self->Bitir();
        self->Oku();
      });
    }
  }

  // Runs on the loop thread. The byte count includes the piece being written; past
  // akisKuyrukSiniri the stream is closed. Only one write is ever in flight.
  void Yolla(std::string parca) override {
    if (kapandi_) return;
    kuyrukBayt_ += parca.size();
    kuyruk_.push_back(std::move(parca));
    if (kuyrukBayt_ > t_->ayar.akisKuyrukSiniri) return Bitir();  // the reader does not keep up
    if (!yaziyor_) SiradakiniYaz();
  }

  // Runs only once. The release function is moved out before being called, so a re-entrant call
  // finds it empty. Closing the socket makes pending reads, writes and the timer complete with
  // errors, so their handlers drop their references.
  void Bitir() override {
    if (kapandi_) return;
    kapandi_ = true;
    if (birak_) {
      auto b = std::move(birak_);
      birak_ = nullptr;
      b();
    }
    if (canli_) canli_->cancel();
    auto& alt = beast::get_lowest_layer(akis_);
    beast::error_code ec;
    alt.socket().shutdown(tcp::socket::shutdown_both, ec);
    alt.close();
  }

 private:
  beast::tcp_stream& Alt() { return beast::get_lowest_layer(akis_); }

  // A new parser is made for each request, with the size limits and the idle deadline covering the
  // head.
  void Oku() {
    if (kapandi_) return;
    ayristirici_.emplace();
    ayristirici_->header_limit(std::uint32_t(t_->ayar.basSiniri));
    ayristirici_->body_limit(t_->ayar.govdeSiniri);
    Alt().expires_after(std::chrono::milliseconds(t_->ayar.bostaMs));
    http::async_read_header(akis_, tampon_, *ayristirici_,
                            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->BasOkundu(ec); });
  }

  void BasOkundu(beast::error_code ec) {
    if (ec) return OkumaHatasi(ec);
    const auto& bas = ayristirici_->get();
    // The client holds back the body until it gets the interim answer, so that answer is written
    // before the body is read.
    if (beast::iequals(bas[http::field::expect], "100-continue") && !ayristirici_->is_done()) {
      net::async_write(akis_, net::buffer(kDevam), [self = this->shared_from_this()](beast::error_code e, std::size_t) {
        if (e) return self->Bitir();
        self->GovdeOku();
      });
      return;
    }
    GovdeOku();
  }

  // The body gets its own deadline, govdeMs, separate from the head's.
  void GovdeOku() {
    if (ayristirici_->is_done()) return Tamam();
    Alt().expires_after(std::chrono::milliseconds(t_->ayar.govdeMs));
    http::async_read(akis_, tampon_, *ayristirici_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->OkumaHatasi(ec);
      self->Tamam();
    });
  }

  // Size limits answer 413 or 431 and malformed HTTP answers 400, each closing after the answer. A
  // peer close mid-message, end of stream, socket errors and timeouts close silently. bad_target
  // serves only to name the HTTP error category.
  void OkumaHatasi(beast::error_code ec) {
    if (ec == http::error::body_limit) {
      GidenCevap c;
      c.durum = 413;
      c.govde = HataJson("İstek gövdesi çok büyük.");
      acikKalsin_ = false;
      return Yaz(std::move(c));
    }
    if (ec == http::error::header_limit) {
      GidenCevap c;
      c.durum = 431;
      c.govde = HataJson("İstek başlığı çok büyük.");
      acikKalsin_ = false;
      return Yaz(std::move(c));
    }
    if (ec.category() == http::make_error_code(http::error::bad_target).category() &&
        ec != http::error::end_of_stream && ec != http::error::partial_message) {
      GidenCevap c;
      c.durum = 400;
      c.govde = HataJson("İstek okunamadı.");
      acikKalsin_ = false;
      return Yaz(std::move(c));
    }
    Bitir();  // closed by the peer, too slow, or idle too long
  }

  void Tamam() {
    auto& istek = ayristirici_->get();
    GelenIstek h;
    h.yontem = std::string(istek.method_string());
    const std::string hedef(istek.target());
    // The path is split at the first '?'; the query after it is decoded into sorgu.
    const std::size_t soru = hedef.find('?');
    h.yol = hedef.substr(0, soru);
    if (soru != std::string::npos) SorguOku(hedef.substr(soru + 1), h.sorgu);
    for (const auto& alan : istek) {
      std::string ad(alan.name_string());
      for (char& c : ad) c = char(std::tolower(static_cast<unsigned char>(c)));
      // A repeated header name keeps the last value.
      h.basliklar[ad] = std::string(alan.value());
    }
    h.govde = std::move(istek.body());
    h.uzakAdres = uzak_;
    // Keep-alive and version are saved for the answer, which is written after the parser is gone.
    acikKalsin_ = istek.keep_alive();
    surum_ = istek.version();
    ayristirici_.reset();

    // Stream requests stay on the loop and never reach the worker pool.
    if (istek.method() == http::verb::get && !t_->akisOneki.empty() && h.yol.rfind(t_->akisOneki, 0) == 0)
      return AkisBaslat(h);

    if (t_->hizli) {
      GidenCevap c;
      if (t_->hizli(h, c)) return Yaz(std::move(c));
    }
    // No deadline while a worker runs the method, however long it takes.
    Alt().expires_never();
    auto self = this->shared_from_this();
    // The handler runs on the pool, and any exception becomes a generic 500. The answer is posted
    // back so that only the loop thread writes to the socket.
    net::post(*t_->havuz, [self, h = std::move(h)]() mutable {
      GidenCevap c;
      try {
        self->t_->isle(h, c);
      } catch (...) {
        c = GidenCevap();
        c.durum = 500;
        c.govde = HataJson("Sunucuda beklenmeyen bir hata oluştu.");
      }
      net::post(*self->t_->ioc, [self, c = std::move(c)]() mutable { self->Yaz(std::move(c)); });
    });
  }

  // A kopar answer closes the connection with nothing written.
  void Yaz(GidenCevap c) {
    if (kapandi_) return;
    if (c.kopar) return Bitir();
    // HTTP/1.1 is used when no version was recorded.
    cevap_.emplace(http::status(c.durum), surum_ ? surum_ : 11);
    cevap_->set(http::field::content_type, c.tur);
    for (const auto& [ad, deger] : c.basliklar) cevap_->set(ad, deger);
    cevap_->keep_alive(acikKalsin_);
    cevap_->body() = std::move(c.govde);
    cevap_->prepare_payload();
    Alt().expires_after(std::chrono::milliseconds(t_->ayar.yazmaMs));
    http::async_write(akis_, *cevap_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      self->cevap_.reset();
      // After an error or a non-keep-alive answer the connection closes; otherwise the next
      // request is read on it.
      if (ec || !self->acikKalsin_) return self->Bitir();
      self->Oku();
    });
  }

  // ---- notification stream

  void AkisBaslat(const GelenIstek& h) {
    // The handle holds only a weak pointer, so the connection's life stays with its own handlers.
    Alt().expires_never();
    auto vekil = std::make_shared<AkisVekili>(std::weak_ptr<OturumTabani>(this->shared_from_this()), *t_->ioc);
    birak_ = t_->akisAc(h, vekil);
    // The opener refused the path, so a 404 is written as an ordinary answer instead of a stream.
    if (!birak_) {
      GidenCevap c;
      c.durum = 404;
      c.govde = HataJson("Böyle bir bildirim kanalı yok.");
      return Yaz(std::move(c));
    }
    // The head is queued first, so it precedes any event posted by the notification centre.
    Yolla(kAkisBasi);
    canli_ = std::make_unique<net::steady_timer>(*t_->ioc);
    CanliKur();
    KapanisiBekle();
  }

  // Runs every canliMs. A write in flight for longer than yazmaMs closes the stream; an empty
  // queue gets a comment line, so a quiet stream still carries bytes.
  void CanliKur() {
    canli_->expires_after(std::chrono::milliseconds(t_->ayar.canliMs));
    canli_->async_wait([self = this->shared_from_this()](beast::error_code ec) {
      if (ec || self->kapandi_) return;
      // a reader that has taken nothing for the write deadline is gone
      if (self->yaziyor_ && std::chrono::steady_clock::now() - self->yazmaBasi_ >
                                std::chrono::milliseconds(self->t_->ayar.yazmaMs))
        return self->Bitir();
      if (self->kuyruk_.empty()) self->Yolla(": canli\n\n");
      self->CanliKur();
    });
  }

  // The client sends nothing on a stream; a completed read means it closed.
  void KapanisiBekle() {
    akis_.async_read_some(net::buffer(cop_), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Bitir();
      self->KapanisiBekle();
    });
  }

  // The front piece stays in the queue during the write, so the buffer handed to async_write stays
  // valid.
  void SiradakiniYaz() {
    yaziyor_ = true;
    yazmaBasi_ = std::chrono::steady_clock::now();
    net::async_write(akis_, net::buffer(kuyruk_.front()), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      self->yaziyor_ = false;
      // After Bitir the queue is left alone; the connection is going away.
      if (self->kapandi_) return;
      self->kuyrukBayt_ -= self->kuyruk_.front().size();
      self->kuyruk_.pop_front();
      if (ec) return self->Bitir();
      if (!self->kuyruk_.empty()) self->SiradakiniYaz();
    });
  }

  HttpTasima::Impl* t_;
  Akis akis_;
  std::string uzak_;
  beast::flat_buffer tampon_;  // bounded by the parser's head and body limits
  std::optional<http::request_parser<http::string_body>> ayristirici_;
  std::optional<http::response<http::string_body>> cevap_;
  // Whether the connection stays open after the current answer.
  bool acikKalsin_ = true;
  unsigned surum_ = 11;
  // Set once by Bitir; every entry point checks it first.
  bool kapandi_ = false;
  // stream
  std::function<void()> birak_;
  std::deque<std::string> kuyruk_;
  std::size_t kuyrukBayt_ = 0;
  bool yaziyor_ = false;
  // Start of the write in flight, which CanliKur checks against yazmaMs.
  std::chrono::steady_clock::time_point yazmaBasi_;
  std::unique_ptr<net::steady_timer> canli_;
  char cop_[256];
};

}  // namespace

// Each accepted connection is started and the accept re-armed. Once durdu is set no new accept is
// made.
void HttpTasima::Impl::KabulEt() {
  kabul->async_accept([this](beast::error_code ec, tcp::socket soket) {
    if (durdu.load()) return;
    if (ec) {
      // out of descriptors or similar: try again shortly instead of spinning
      kabulBekle->expires_after(std::chrono::milliseconds(50));
      kabulBekle->async_wait([this](beast::error_code e) {
        if (!e && !durdu.load()) KabulEt();
      });
      return;
    }
    beast::error_code e;
    // Small answers and stream events go out without Nagle's delay; a failure here is ignored.
    soket.set_option(tcp::no_delay(true), e);
    // With a TLS context every connection speaks TLS; without one, none does.
    if (ssl)
      std::make_shared<Oturum<beast::ssl_stream<beast::tcp_stream>>>(this, std::move(soket), *ssl)->Baslat();
    else
      std::make_shared<Oturum<beast::tcp_stream>>(this, std::move(soket))->Baslat();
    KabulEt();
  });
}

HttpTasima::HttpTasima(TasimaAyarlari ayar, Isleyici isle, std::string akisOneki, AkisAcici akisAc)
    : d(std::make_shared<Impl>()) {
  d->ayar = std::move(ayar);
  d->isle = std::move(isle);
  d->akisOneki = std::move(akisOneki);
  d->akisAc = std::move(akisAc);
}

HttpTasima::~HttpTasima() { Durdur(); }

// Sunucu sets it before Baslat; the loop thread reads it on each request.
void HttpTasima::HizliIsleyiciKur(std::function<bool(const GelenIstek&, GidenCevap&)> hizli) {
  d->hizli = std::move(hizli);
}

int HttpTasima::AcikBaglanti() const { return d->acik.load(); }

// A second call returns the port already bound.
int HttpTasima::Baslat() {
  if (d->basladi) return int(d->kabul->local_endpoint().port());
  d->ioc = std::make_unique<net::io_context>(1);
  // TLS is set up when either file is given, and only TLS 1.2 or newer is offered. A bad file
  // fails Baslat before any port opens.
  if (!d->ayar.sertifika.empty() || !d->ayar.anahtar.empty()) {
    try {
      d->ssl.emplace(net::ssl::context::tls_server);
      d->ssl->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                          net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 | net::ssl::context::no_tlsv1_1);
      d->ssl->use_certificate_chain_file(d->ayar.sertifika);
      d->ssl->use_private_key_file(d->ayar.anahtar, net::ssl::context::pem);
    } catch (const std::exception& e) {
      d->ssl.reset();
      throw std::runtime_error("Sertifika veya anahtar okunamadı (" + d->ayar.sertifika + ", " + d->ayar.anahtar +
                               "): " + e.what());
    }
  }
  try {
    // An address that is not numeric throws here and is reported with the address and port. Port 0
    // lets the system choose.
    const tcp::endpoint uc(net::ip::make_address(d->ayar.adres), static_cast<unsigned short>(d->ayar.port));
    d->kabul = std::make_unique<tcp::acceptor>(*d->ioc);
    d->kabul->open(uc.protocol());
    // no SO_REUSEPORT: a second server on a port in use must fail instead of sharing it
    d->kabul->set_option(net::socket_base::reuse_address(true));
    d->kabul->bind(uc);
    d->kabul->listen(net::socket_base::max_listen_connections);
  } catch (const std::exception& e) {
    d->kabul.reset();
    throw std::runtime_error("Sunucu portu açılamadı (" + d->ayar.adres + ":" + std::to_string(d->ayar.port) +
                             "): " + e.what());
  }
  d->kabulBekle = std::make_unique<net::steady_timer>(*d->ioc);
  // The worker pool always has at least one thread.
  d->havuz = std::make_unique<net::thread_pool>(std::size_t(std::max(1, d->ayar.isci)));
  d->KabulEt();
  d->dongu = std::thread([io = d->ioc.get()] {
    // run() returns only when stopped, since an accept is always pending. A throwing handler
    // restarts the loop instead of ending it.
    for (;;) {
      try {
        io->run();
        return;
      } catch (...) {
        // a handler's failure must not end the loop
      }
    }
  });
  d->basladi = true;
  return int(d->kabul->local_endpoint().port());
}

void HttpTasima::Durdur() {
  if (!d->basladi) return;
  // Cleared first, so a second call returns at once.
  d->basladi = false;
  d->durdu.store(true);
  d->ioc->stop();
  if (d->dongu.joinable()) d->dongu.join();
  // The pool is stopped after the loop has been joined. Answers that running handlers post to the
  // stopped loop are never written.
  d->havuz->stop();
  d->havuz->join();
  d->havuz.reset();
  d->kabulBekle.reset();
  d->kabul.reset();
  d->ioc.reset();  // destroys the connections still waiting, closing their sockets
}
