// The connection to the application server on libcurl: one easy handle per open connection,
// kept alive between the calls of one open/close span and freed by Close.
//
// Replies are bounded (EnBuyukCevapBayt) and no exception ever leaves a libcurl callback: a
// failure inside one is noted, the transfer is stopped and the failure reported after it.
// Writes go out on a connection of their own, so that libcurl never re-sends one by itself
// (it repeats a request once when a kept-alive connection dies before the answer).

#include "platform/rpc/dsbaglanti.h"

#include <curl/curl.h>

#include "platform/rpc/curlortak.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// Bytes the packet decoder may read past the end of a reply (simdjson's padding).
constexpr qsizetype kDolguBayt = 64;
// Of an error body, this much is read for its text.
constexpr qsizetype kHataMetniBayt = 500;

// What one transfer brought, filled by the callbacks (which never throw).
struct Aktarim {
  QByteArray govde;
  QByteArray icerikTuru;       // Content-Type of the reply
  bool hafizaDuyurusu = false; // the reply carried X-Dravik-Istek-Hafizasi
  qint64 sinir = 0;            // the most a reply may hold
  QElapsedTimer sonIlerleme;
  curl_off_t sonAlinan = -1;
  curl_off_t sonGonderilen = -1;
  int okumaSuresiMs = 0;
  bool zamanAsimi = false;
  bool sinirAsildi = false;
  bool bellekYetmedi = false;
};

bool BaslikMi(const QByteArray& satir, const char* ad, QByteArray* deger) {
  const qsizetype n = qsizetype(qstrlen(ad));
  if (satir.size() <= n || satir.at(n) != ':' || satir.left(n).toLower() != ad) return false;
  *deger = satir.mid(n + 1).trimmed();
  return true;
}

size_t BaslikAl(char* veri, size_t boy, size_t adet, void* kullanici) noexcept {
  auto* a = static_cast<Aktarim*>(kullanici);
  const size_t n = boy * adet;
  try {
    const QByteArray satir = QByteArray(veri, qsizetype(n)).trimmed();
    QByteArray deger;
    if (satir.startsWith("HTTP/")) {  // a new reply begins: forget what an earlier one said
      a->icerikTuru.clear();
      a->hafizaDuyurusu = false;
    } else if (BaslikMi(satir, "content-length", &deger)) {
      bool tamam = false;
      const qint64 uzunluk = deger.toLongLong(&tamam);
      if (tamam && uzunluk > a->sinir) {
        a->sinirAsildi = true;
        return 0;  // stops the transfer before any of the body is read
      }
      if (tamam && uzunluk > 0) a->govde.reserve(qsizetype(uzunluk) + kDolguBayt);
    } else if (BaslikMi(satir, "content-type", &deger)) {
      a->icerikTuru = deger.toLower();
    } else if (BaslikMi(satir, "x-dravik-istek-hafizasi", &deger)) {
      a->hafizaDuyurusu = !deger.isEmpty() && deger != "0";
    }
  } catch (...) {
    a->bellekYetmedi = true;
    return 0;
  }
  return n;
}

size_t GovdeAl(char* veri, size_t boy, size_t adet, void* kullanici) noexcept {
  auto* a = static_cast<Aktarim*>(kullanici);
  const size_t n = boy * adet;
  if (qint64(a->govde.size()) + qint64(n) > a->sinir) {
    a->sinirAsildi = true;  // an endless or oversized body stops here
    return 0;
  }
  try {
    a->govde.append(veri, qsizetype(n));
  } catch (...) {
    a->bellekYetmedi = true;
    return 0;
  }
  return n;
}

// Read timeout: the transfer is given up when neither side moved a byte for okumaSuresiMs.
int IlerlemeIzle(void* kullanici, curl_off_t, curl_off_t alinan, curl_off_t, curl_off_t gonderilen) noexcept {
  auto* a = static_cast<Aktarim*>(kullanici);
  if (alinan != a->sonAlinan || gonderilen != a->sonGonderilen) {
    a->sonAlinan = alinan;
    a->sonGonderilen = gonderilen;
    a->sonIlerleme.restart();
    return 0;
  }
  if (a->okumaSuresiMs > 0 && a->sonIlerleme.elapsed() > a->okumaSuresiMs) {
    a->zamanAsimi = true;
    return 1;
  }
  return 0;
}

// The request went out but its answer did not come back whole: the server may have done it.
bool CevapKayboldu(CURLcode kod, const Aktarim& a) {
  if (a.sinirAsildi || a.bellekYetmedi || a.zamanAsimi) return false;
  return kod == CURLE_GOT_NOTHING || kod == CURLE_RECV_ERROR || kod == CURLE_SEND_ERROR || kod == CURLE_PARTIAL_FILE;
}

QString BoyutMetni(qint64 bayt) {
  return bayt >= (1 << 20) ? QStringLiteral("%1 MB").arg(bayt >> 20) : QStringLiteral("%1 KB").arg(std::max<qint64>(1, bayt >> 10));
}

QString TasimaHatasiMetni(CURLcode kod, const Aktarim& a, const QString& host, const QString& port,
                          const char* ayrinti) {
  if (a.sinirAsildi)
    return QStringLiteral("Sunucunun cevabı izin verilen boyutu (%1) aşıyor; işlem durduruldu (%2:%3).")
        .arg(BoyutMetni(a.sinir), host, port);
  if (a.bellekYetmedi)
    return QStringLiteral("Sunucunun cevabı için bellek yetmedi; işlem durduruldu (%1:%2).").arg(host, port);
  if (a.zamanAsimi || kod == CURLE_OPERATION_TIMEDOUT)
    return QStringLiteral("Sunucu zamanında cevap vermedi (%1:%2).").arg(host, port);
  switch (kod) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
      return QStringLiteral("Sunucuya bağlanılamadı (%1:%2).").arg(host, port);
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
      return QStringLiteral("Sunucu bağlantısı beklenmedik şekilde kapandı (%1:%2).").arg(host, port);
    case CURLE_FILESIZE_EXCEEDED:
      return QStringLiteral("Sunucunun cevabı izin verilen boyutu (%1) aşıyor; işlem durduruldu (%2:%3).")
          .arg(BoyutMetni(a.sinir), host, port);
    default:
      return QStringLiteral("Sunucu ile iletişim hatası: %1")
          .arg(QString::fromUtf8(ayrinti && *ayrinti ? ayrinti : curl_easy_strerror(kod)));
  }
}

// The server's own text out of an error reply: {"error":"..."} (or {"error":{"message":..}},
// {"message":..}), else the body as text with any markup removed.
QString SunucuHataMetni(long durum, const QByteArray& icerikTuru, const QByteArray& govde) {
  QJsonParseError h{};
  const QJsonDocument belge = QJsonDocument::fromJson(govde, &h);
  if (h.error == QJsonParseError::NoError && belge.isObject()) {
    const QJsonObject o = belge.object();
    const QJsonValue hata = o.value(QStringLiteral("error"));
    QString metin = hata.isString() ? hata.toString() : hata.toObject().value(QStringLiteral("message")).toString();
    if (metin.isEmpty()) metin = o.value(QStringLiteral("message")).toString();
    if (!metin.trimmed().isEmpty()) return metin;
  } else {
    QString metin = QString::fromUtf8(govde.left(64 << 10));
    if (icerikTuru.contains("html") || metin.trimmed().startsWith(QLatin1Char('<'))) {
      static const QRegularExpression betik(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
      static const QRegularExpression etiket(QStringLiteral("<[^>]*>"));
      metin.remove(betik).replace(etiket, QStringLiteral(" "));
      metin.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
      metin.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
      metin.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }
    metin.removeIf([](QChar c) { return c.category() == QChar::Other_Control && !c.isSpace(); });
    metin = metin.simplified();
    if (metin.size() > kHataMetniBayt) metin = metin.left(kHataMetniBayt) + QStringLiteral("…");
    if (!metin.isEmpty()) return metin;
  }
  return QStringLiteral("Sunucu isteği yerine getiremedi (HTTP %1).").arg(durum);
}

// Marks the connection busy for one call; a second thread using the same connection at the
// same time gets an error instead of corrupting the handle.
class MesgulKilidi {
 public:
  explicit MesgulKilidi(std::atomic<bool>& b) : b_(b) {
    bool beklenen = false;
    if (!b_.compare_exchange_strong(beklenen, true))
      throw EDSHatasi(QStringLiteral("Bağlantı aynı anda iki iş parçacığından kullanılamaz."));
  }
  ~MesgulKilidi() { b_.store(false); }

 private:
  std::atomic<bool>& b_;
};

}  // namespace

QByteArray YeniIstekNo() {
  quint32 sayilar[4];
  QRandomGenerator::system()->fillRange(sayilar);
  return QByteArray(reinterpret_cast<const char*>(sayilar), sizeof sayilar).toHex();
}

struct TSQLConnection::Impl {
  CURL* curl = nullptr;
  char hata[CURL_ERROR_SIZE] = {};
  std::atomic<bool> mesgul{false};
  bool istekHafizasi = false;

  ~Impl() { Birak(); }
  void Birak() {
    if (curl) curl_easy_cleanup(curl);
    curl = nullptr;
  }
  // A new handle: what an earlier transfer left of a connection is closed with the old one.
  void Hazirla();
  QString sertifikaDosyasi;  // the connection's SertifikaDosyasi as of Open
  // One transfer on the handle; what came back is in a. toplamMs 0: no limit on the whole.
  CURLcode Aktar(const QByteArray& adres, const QByteArray* postGovde, curl_slist* basliklar, bool tazeBaglanti,
                 int baglanmaMs, int toplamMs, Aktarim& a);
};

void TSQLConnection::Impl::Hazirla() {
  Birak();
  CurlHazirla();
  CURL* c = curl_easy_init();
  if (!c) throw EDSHatasi(QStringLiteral("Bağlantı hazırlanamadı."));
  curl = c;
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TCP_NODELAY, 1L);
  curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
  TlsAyarla(c, sertifikaDosyasi);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hata);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &BaslikAl);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &GovdeAl);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &IlerlemeIzle);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
}

CURLcode TSQLConnection::Impl::Aktar(const QByteArray& adres, const QByteArray* postGovde, curl_slist* basliklar,
                                     bool tazeBaglanti, int baglanmaMs, int toplamMs, Aktarim& a) {
  CURL* c = curl;
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(baglanmaMs > 0 ? baglanmaMs : 5000));
  curl_easy_setopt(c, CURLOPT_URL, adres.constData());
  if (postGovde) {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, postGovde->constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(postGovde->size()));
  } else {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, basliklar);
  curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, tazeBaglanti ? 1L : 0L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(std::max(0, toplamMs)));
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(a.sinir));
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &a);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &a);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &a);
  a.sonIlerleme.start();
  hata[0] = 0;
  return curl_easy_perform(c);
}

TSQLConnection::TSQLConnection() : d(std::make_unique<Impl>()) {
  Params.insert(QStringLiteral("CommunicationProtocol"), QStringLiteral("tcp/ip"));
  Params.insert(QStringLiteral("HostName"), QStringLiteral("localhost"));
  Params.insert(QStringLiteral("Port"), QStringLiteral("9090"));
  Params.insert(QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/"));
  Params.insert(QStringLiteral("Filters"), QStringLiteral("{}"));
}

TSQLConnection::~TSQLConnection() = default;

void TSQLConnection::KimlikAyarla(const QString& bilgisayarKimligi, const QString& kullaniciAdi) {
  kimlik_ = bilgisayarKimligi;
  kullanici_ = kullaniciAdi;
}

QString TSQLConnection::TemelAdres() const {
  QString baglam = Params.value(QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/"));
  while (baglam.startsWith(QLatin1Char('/'))) baglam.remove(0, 1);
  if (!baglam.isEmpty() && !baglam.endsWith(QLatin1Char('/'))) baglam += QLatin1Char('/');
  return SunucuKoku(Params.value(QStringLiteral("HostName"), QStringLiteral("localhost")),
                    Params.value(QStringLiteral("Port"), QStringLiteral("9090"))) +
         baglam;
}

bool TSQLConnection::Connected() const { return d->curl != nullptr; }
bool TSQLConnection::IstekHafizasiVar() const { return d->istekHafizasi; }

void TSQLConnection::Close() {
  if (d->mesgul.load()) return;  // another thread is inside a call; it keeps the handle
  d->Birak();
}

void TSQLConnection::Open() {
  MesgulKilidi kilit(d->mesgul);
  const int acma = AcmaSuresiMs > 0 ? AcmaSuresiMs : 1800;
  d->sertifikaDosyasi = SertifikaDosyasi;
  d->Hazirla();
  d->istekHafizasi = false;

  Aktarim a;
  a.sinir = 1 << 20;  // the check's answer is a few bytes
  a.okumaSuresiMs = acma;
  const QByteArray adres = (TemelAdres() + QStringLiteral("ping")).toUtf8();
  const CURLcode kod = d->Aktar(adres, nullptr, nullptr, false, std::min(acma, ConnectTimeoutMs), acma, a);
  long durum = 0;
  curl_easy_getinfo(d->curl, CURLINFO_RESPONSE_CODE, &durum);
  if (kod != CURLE_OK || durum != 200) {
    const QString metin = kod != CURLE_OK
        ? TasimaHatasiMetni(kod, a, Params.value(QStringLiteral("HostName")), Params.value(QStringLiteral("Port")), d->hata)
        : QStringLiteral("Sunucu bağlantıyı kabul etmedi (HTTP %1).").arg(durum);
    d->Birak();
    throw EDSHatasi(metin);
  }
  d->istekHafizasi = a.hafizaDuyurusu;
}

std::unique_ptr<TSQLConnection> TSQLConnection::Clone() const {
  auto k = std::make_unique<TSQLConnection>();
  k->ConnectionName = ConnectionName;
  k->DriverName = DriverName;
  k->LoginPrompt = LoginPrompt;
  k->Params = Params;
  k->ConnectTimeoutMs = ConnectTimeoutMs;
  k->AcmaSuresiMs = AcmaSuresiMs;
  k->ReadTimeoutMs = ReadTimeoutMs;
  k->VeriReadTimeoutMs = VeriReadTimeoutMs;
  k->EnBuyukCevapBayt = EnBuyukCevapBayt;
  k->SertifikaDosyasi = SertifikaDosyasi;
  k->kimlik_ = kimlik_;
  k->kullanici_ = kullanici_;
  return k;
}

QByteArray TSQLConnection::Cagir(const QString& yontem, const QByteArray& girdilerJson, const TAktarimAyari& ayar) {
  MesgulKilidi kilit(d->mesgul);
  if (!d->curl) throw EDSHatasi(QStringLiteral("Sunucu bağlantısı açık değil."));

  QByteArray istek;
  istek.reserve(girdilerJson.size() + 16);
  istek.append("{\"params\":").append(girdilerJson.isEmpty() ? QByteArray("[]") : girdilerJson).append('}');

  struct Basliklar {
    curl_slist* l = nullptr;
    ~Basliklar() { curl_slist_free_all(l); }
  } basliklar;
  basliklar.l = curl_slist_append(nullptr, "Content-Type: application/json");
  basliklar.l = curl_slist_append(basliklar.l, "Expect:");
  if (!ayar.istekNo.isEmpty()) basliklar.l = curl_slist_append(basliklar.l, ("X-Dravik-Istek: " + ayar.istekNo).constData());
  basliklar.l = KimlikBasliklari(basliklar.l, kimlik_, kullanici_);

  const bool yazma = ayar.tur == TCagriTuru::Yazma;
  const QByteArray adres = (TemelAdres() + QStringLiteral("rest/TServerMethods1/") + yontem).toUtf8();
  auto aktar = [&](Aktarim& a) {
    a.sinir = EnBuyukCevapBayt > 0 ? EnBuyukCevapBayt : qint64(512) << 20;
    a.okumaSuresiMs = ayar.tur == TCagriTuru::Veri ? VeriReadTimeoutMs : ReadTimeoutMs;
    // a write never rides on a kept-alive connection: libcurl would send it again by itself
    // when that connection turned out to be dead
    return d->Aktar(adres, &istek, basliklar.l, yazma, ConnectTimeoutMs, 0, a);
  };
  // A write goes out on a new TCP connection (the handle is made anew, which also closes the
  // kept-alive one instead of leaving it idle on the server).
  if (yazma) d->Hazirla();
  auto a = std::make_unique<Aktarim>();
  CURLcode kod = aktar(*a);
  bool bilinmiyor = yazma && kod != CURLE_OK && CevapKayboldu(kod, *a);
  if (bilinmiyor && !ayar.istekNo.isEmpty() && d->istekHafizasi) {
    // The answer was lost after the request went out. This server keeps request identifiers,
    // so the same write with the same identifier is answered, not done, a second time.
    d->Hazirla();
    a = std::make_unique<Aktarim>();
    kod = aktar(*a);
    bilinmiyor = kod != CURLE_OK && (CevapKayboldu(kod, *a) || a->zamanAsimi);
  } else if (yazma && kod != CURLE_OK && a->zamanAsimi) {
    bilinmiyor = true;
  }
  if (kod != CURLE_OK) {
    QString metin = TasimaHatasiMetni(kod, *a, Params.value(QStringLiteral("HostName")),
                                      Params.value(QStringLiteral("Port")), d->hata);
    if (bilinmiyor) metin += QStringLiteral(" İşlemin sunucuda yapılıp yapılmadığı bilinmiyor.");
    // the TCP connection is closed with the old handle; the next call connects anew
    d->Hazirla();
    throw EDSHatasi(metin);
  }
  long durum = 0;
  curl_easy_getinfo(d->curl, CURLINFO_RESPONSE_CODE, &durum);
  if (durum != 200) throw EDSHatasi(SunucuHataMetni(durum, a->icerikTuru, a->govde));
  QByteArray govde = std::move(a->govde);
  if (govde.capacity() - govde.size() < kDolguBayt) govde.reserve(govde.size() + kDolguBayt);
  return govde;
}
