// The notification channel on libcurl's multi interface: one long GET of server-sent events,
// woken at once for a stop; reconnects with a growing wait after a drop. Lines and events are
// bounded (EnBuyukOlayBayt); the write callback never throws.

#include "platform/rpc/dskanal.h"

#include <curl/curl.h>

#include "platform/rpc/curlortak.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace {


// Adapts a std::function to a named callback for the name-and-function RegisterCallback overload;
// an empty function answers true.
class TIslevCallback : public TDBXNamedCallback {
 public:
  TIslevCallback(const QString& ad, std::function<QJsonValue(const QJsonValue&)> f)
      : TDBXNamedCallback(ad), f_(std::move(f)) {}
  QJsonValue Execute(const QJsonValue& arg) override { return f_ ? f_(arg) : QJsonValue(true); }

 private:
  std::function<QJsonValue(const QJsonValue&)> f_;
};

}  // namespace

// State shared by the caller's thread (register, unregister, stop) and the channel thread. kilit
// guards the callback map and keeps curl_multi_add/remove_handle apart from curl_multi_wakeup; the
// flags and counters are atomics. tampon, veri and sonBayt are touched only on the channel thread,
// from the write callback and AkisOku.
struct TDSClientCallbackChannelManager::Impl {
  TDSClientCallbackChannelManager* sahip = nullptr;
  mutable std::mutex kilit;
  std::condition_variable kosul;
  // Keyed by name; shared_ptr lets Dagit copy the list and call it outside the lock, and a
  // callback removed meanwhile stays alive until its call returns.
  std::map<QString, std::shared_ptr<TDBXNamedCallback>> geriCagirmalar;
  std::thread is;
  std::atomic<bool> dur{false};
  std::atomic<bool> bagli{false};
  std::atomic<int> baglantiSayisi{0};
  std::atomic<int> asimSayisi{0};
  CURLM* coklu = nullptr;  // valid while the thread runs; guarded by kilit for wake-ups

  // the event being read
  QByteArray tampon;
  // Data lines of the current event joined with '\n'; tampon holds the part of a line whose end
  // has not arrived yet.
  QByteArray veri;
  // Set on every chunk; AkisOku ends the stream once it is older than SessizlikSiniriMs.
  std::chrono::steady_clock::time_point sonBayt;

  static size_t AkisVerisi(char* p, size_t boy, size_t adet, void* k) noexcept;
  bool Ekle(const char* p, size_t n);
  void Calis();
  bool AkisOku(const QByteArray& adres);
  void SatirIsle(const QByteArray& satir);
  void Dagit(const QByteArray& json);
  void Baslat();
  void Bitir();
};

// libcurl's write callback: never throws; false from Ekle stops the stream (it is opened again).
size_t TDSClientCallbackChannelManager::Impl::AkisVerisi(char* p, size_t boy, size_t adet, void* k) noexcept {
  auto* d = static_cast<Impl*>(k);
  const size_t n = boy * adet;
  d->sonBayt = std::chrono::steady_clock::now();
  bool devam = false;
  try {
    devam = d->Ekle(p, n);
  } catch (...) {
    devam = false;
  }
  // Returning anything but n makes libcurl end the transfer with a write error, so a stop or an
  // over-limit ends the stream and curl_multi_perform then reports no running transfer.
  return devam && !d->dur.load() ? n : 0;
}

bool TDSClientCallbackChannelManager::Impl::Ekle(const char* p, size_t n) {
  // At least 1024 bytes, even when EnBuyukOlayBayt is set smaller, zero or negative.
  const qsizetype sinir = std::max<qsizetype>(1024, sahip->EnBuyukOlayBayt);
  qsizetype bas = 0;
  qsizetype kalan = qsizetype(n);
  while (kalan > 0) {
    // never hold more than the limit: take the bytes up to the next line end at most
    const char* son = static_cast<const char*>(memchr(p + bas, '\n', size_t(kalan)));
    const qsizetype parca = son ? qsizetype(son - (p + bas)) + 1 : kalan;
    // A line may take sinir + 2 bytes, room for a "\r\n" that is chopped later, and what is
    // already held may not pass sinir. Example with sinir 1024: a 1026-byte line of 1024 bytes
    // plus "\r\n" passes, since 1026 is not above 1026.
    if (tampon.size() + parca > sinir + 2 || veri.size() + tampon.size() > sinir) {
      asimSayisi.fetch_add(1);
      return false;
    }
    tampon.append(p + bas, parca);
    bas += parca;
    kalan -= parca;
    if (!son) break;
    // The line is moved out and tampon set to a fresh array, so the next line starts empty.
    QByteArray satir = std::move(tampon);
    tampon = QByteArray();
    satir.chop(1);
    if (satir.endsWith('\r')) satir.chop(1);
    SatirIsle(satir);
    // Checked after SatirIsle because that is where a data line grows veri; a blank line has
    // already dispatched and cleared it.
    if (veri.size() > sinir) {
      asimSayisi.fetch_add(1);
      return false;
    }
  }
  return true;
}

// Handles a subset of server-sent events. A blank line ends the event and dispatches it when it
// has data. A ':' comment line reading "bagli" marks that the server registered this listener.
// "data:" lines lose one leading space and are joined. All other fields are ignored.
void TDSClientCallbackChannelManager::Impl::SatirIsle(const QByteArray& satir) {
  if (satir.isEmpty()) {  // end of an event
    if (!veri.isEmpty()) Dagit(veri);
    veri.clear();
    return;
  }
  if (satir.startsWith(':')) {
    if (satir.mid(1).trimmed() == "bagli") bagli.store(true);
    return;
  }
  if (satir.startsWith("data:")) {
    QByteArray parca = satir.mid(5);
    if (parca.startsWith(' ')) parca.remove(0, 1);
    if (!veri.isEmpty()) veri.append('\n');
    veri.append(parca);
  }
}

// Valid JSON reaches the callbacks as an object or array; anything else is passed on as the raw
// text in a string. Every registered callback gets every event. The callbacks run without the
// lock, so one may register or unregister.
void TDSClientCallbackChannelManager::Impl::Dagit(const QByteArray& json) {
  QJsonParseError h{};
  const QJsonDocument belge = QJsonDocument::fromJson(json, &h);
  QJsonValue deger;
  if (h.error == QJsonParseError::NoError) deger = belge.isObject() ? QJsonValue(belge.object()) : QJsonValue(belge.array());
  else deger = QJsonValue(QString::fromUtf8(json));
  std::vector<std::shared_ptr<TDBXNamedCallback>> liste;
  {
    std::lock_guard<std::mutex> k(kilit);
    for (auto& [ad, cb] : geriCagirmalar) liste.push_back(cb);
  }
  for (auto& cb : liste) {
    try {
      cb->Execute(deger);
    } catch (...) {
      // a callback's failure must not end the channel
    }
  }
}

// Reads one stream. The easy handle is added to the multi handle, and perform and poll repeat
// until the transfer ends, a stop is asked or the silence limit passes. Returns true only when the
// server confirmed the listener, answered 200 and no event went over the limit.
bool TDSClientCallbackChannelManager::Impl::AkisOku(const QByteArray& adres) {
  CURL* c = curl_easy_init();
  if (!c) return false;
  // Cleared so bytes left from a dropped stream do not join the new one.
  tampon = QByteArray();
  veri = QByteArray();
  curl_easy_setopt(c, CURLOPT_URL, adres.constData());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(sahip->ConnectTimeoutMs));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AkisVerisi);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
  TlsAyarla(c, sahip->SertifikaDosyasi);
  curl_slist* basliklar = curl_slist_append(nullptr, "Accept: text/event-stream");
  basliklar = KimlikBasliklari(basliklar, sahip->Kimlik, sahip->Kullanici);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
  {
    std::lock_guard<std::mutex> k(kilit);
    curl_multi_add_handle(coklu, c);
  }
  // Counted before connecting, so failed attempts count too.
  baglantiSayisi.fetch_add(1);
  // Silence counts from the start, so a server that never sends a byte is dropped after
  // SessizlikSiniriMs, up to one poll later.
  sonBayt = std::chrono::steady_clock::now();
  bool veriGeldi = false;
  const int oncekiAsim = asimSayisi.load();
  int calisan = 1;
  while (!dur.load()) {
    curl_multi_perform(coklu, &calisan);
    if (calisan == 0) break;
    // Waits up to one second; socket activity or curl_multi_wakeup from Bitir returns it sooner.
    curl_multi_poll(coklu, nullptr, 0, 1000, nullptr);
    if (bagli.load()) veriGeldi = true;
    const auto sessiz = std::chrono::steady_clock::now() - sonBayt;
    if (sessiz > std::chrono::milliseconds(sahip->SessizlikSiniriMs)) break;
  }
  long durum = 0;
  // Stays 0 when no answer arrived.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &durum);
  {
    std::lock_guard<std::mutex> k(kilit);
    curl_multi_remove_handle(coklu, c);
  }
  curl_easy_cleanup(c);
  curl_slist_free_all(basliklar);
  // Bagli() reads false between streams.
  bagli.store(false);
  // a stream dropped for its size does not count as a good one: the waits keep growing
  return veriGeldi && durum == 200 && asimSayisi.load() == oncekiAsim;
}

// Builds root + context + "kanal/" + encoded channel name + "?id=" + encoded manager id. The
// context loses its leading slashes and gains a trailing one unless it is empty; for example
// "/datasnap" becomes "datasnap/". Each drop waits bekleme, and Bitir can cut that wait short
// through kosul.
void TDSClientCallbackChannelManager::Impl::Calis() {
  QString baglam = sahip->DSContext;
  while (baglam.startsWith(QLatin1Char('/'))) baglam.remove(0, 1);
  if (!baglam.isEmpty() && !baglam.endsWith(QLatin1Char('/'))) baglam += QLatin1Char('/');
  const QByteArray adres =
      (SunucuKoku(sahip->HostName, sahip->Port) + QStringLiteral("%1kanal/%2?id=%3"))
          .arg(baglam,
               QString::fromLatin1(QUrl::toPercentEncoding(sahip->ChannelName)),
               QString::fromLatin1(QUrl::toPercentEncoding(sahip->ManagerId)))
          .toUtf8();
  int bekleme = std::max(10, sahip->YenidenDenemeMs);
  while (!dur.load()) {
    if (AkisOku(adres)) bekleme = std::max(10, sahip->YenidenDenemeMs);  // it was up: start again quickly
    if (dur.load()) break;
    std::unique_lock<std::mutex> k(kilit);
    kosul.wait_for(k, std::chrono::milliseconds(bekleme), [&] { return dur.load(); });
    // Doubles up to EnUzunBeklemeMs: 500, 1000, 2000, 4000, 5000, 5000. When the wait already
    // exceeds that cap (YenidenDenemeMs 8000, cap 5000) it stays at 8000. A good stream resets it
    // (306).
    bekleme = std::min(bekleme * 2, std::max(bekleme, sahip->EnUzunBeklemeMs));
  }
}

// Does nothing while a thread is listening, or when called on the channel thread itself. A thread
// told to stop from inside a callback is still joinable; it is joined and its multi handle freed
// here before a new one starts.
void TDSClientCallbackChannelManager::Impl::Baslat() {
  if (is.joinable()) {
    if (!dur.load() || is.get_id() == std::this_thread::get_id()) return;
    is.join();  // a stop asked from a callback: finish it before starting again
    curl_multi_cleanup(coklu);
    coklu = nullptr;
  }
  CurlHazirla();
  dur.store(false);
  // Created before the thread starts, because Calis uses it at once.
  coklu = curl_multi_init();
  is = std::thread([this] { Calis(); });
}

// dur is set before the wake-ups so the woken poll and wait see it. On the channel thread the
// thread cannot join itself; it leaves its loops after the callback returns, and the join happens
// in the next Baslat.
void TDSClientCallbackChannelManager::Impl::Bitir() {
  if (!is.joinable()) return;
  dur.store(true);
  {
    std::lock_guard<std::mutex> k(kilit);
    if (coklu) curl_multi_wakeup(coklu);
  }
  kosul.notify_all();
  if (is.get_id() == std::this_thread::get_id()) return;  // asked from a callback: joined later
  is.join();
  curl_multi_cleanup(coklu);
  coklu = nullptr;
}

TDSClientCallbackChannelManager::TDSClientCallbackChannelManager() : d(std::make_unique<Impl>()) {
  d->sahip = this;
}

TDSClientCallbackChannelManager::~TDSClientCallbackChannelManager() { Durdur(); }

// The parameter owns the callback, so a null or duplicate-named one refused here is destroyed on
// return.
bool TDSClientCallbackChannelManager::RegisterCallback(std::unique_ptr<TDBXNamedCallback> callback) {
  if (!callback) return false;
  {
    std::lock_guard<std::mutex> k(d->kilit);
    const QString ad = callback->Name;
    if (d->geriCagirmalar.count(ad)) return false;
    d->geriCagirmalar.emplace(ad, std::shared_ptr<TDBXNamedCallback>(std::move(callback)));
  }
  // Outside the lock; this starts the thread only when none is listening, including after a
  // Durdur.
  d->Baslat();
  return true;
}

bool TDSClientCallbackChannelManager::RegisterCallback(const QString& name,
                                                       std::function<QJsonValue(const QJsonValue&)> islev) {
  return RegisterCallback(std::make_unique<TIslevCallback>(name, std::move(islev)));
}

bool TDSClientCallbackChannelManager::UnregisterCallback(const QString& name) {
  bool bos = false;
  {
    std::lock_guard<std::mutex> k(d->kilit);
    if (!d->geriCagirmalar.erase(name)) return false;
    bos = d->geriCagirmalar.empty();
  }
  // Outside the lock, since joining while holding kilit would deadlock with the thread's own use
  // of it.
  if (bos) d->Bitir();
  return true;
}

void TDSClientCallbackChannelManager::Durdur() { d->Bitir(); }
bool TDSClientCallbackChannelManager::Bagli() const { return d->bagli.load(); }
// The counters are never reset, not even when listening restarts.
int TDSClientCallbackChannelManager::BaglantiSayisi() const { return d->baglantiSayisi.load(); }
int TDSClientCallbackChannelManager::AsimSayisi() const { return d->asimSayisi.load(); }
