/*
 * Fetches one URL with a GET on libcurl's easy interface, on the calling thread, and keeps the
 * whole body in memory. WebAl checks the address, builds the handle and its header list, and
 * passes one Aktarim record to three callbacks. BaslikAl reads each status line and header,
 * GovdeAl appends body bytes up to the size limit, and IlerlemeIzle applies the stop flag and the
 * silence limit and reports progress. A callback that refuses sets a flag in Aktarim before it
 * aborts, so HataMetni can tell size, memory, timeout and stop cases apart from libcurl's own
 * codes.
 */
#include "platform/rpc/webal.h"

#include <curl/curl.h>

#include <QElapsedTimer>
#include <QUrl>
#include <memory>

#include "platform/rpc/curlortak.h"

namespace {

// Per-transfer state on WebAl's stack; every callback reaches it through its user-data pointer.
struct Aktarim {
  const TWebIstegi* istek = nullptr;
  CURL* curl = nullptr;
  QByteArray govde;
  // Content-Length of the current answer; -1 when none was given or it did not parse.
  qint64 duyurulan = -1;
  bool kodlu = false;  // Content-Encoding given: the announced length is not the body's
  QString neden;
  bool fazla = false;  // more than enFazlaBayt announced or received
  bool bellek = false;
  bool zamanAsimi = false;
  QElapsedTimer sonIlerleme;
  // Starts at -1 so the first progress call counts as movement.
  curl_off_t sonAlinan = -1;

  // A null dur means the transfer cannot be stopped from outside.
  bool Durdu() const { return istek->dur && istek->dur->load(); }
};

// Each answer (a redirect's too) starts with its status line; the headers of the last one count.
size_t BaslikOku(Aktarim* a, char* veri, size_t n) {
  const QByteArray satir = QByteArray(veri, qsizetype(n)).trimmed();
  if (satir.startsWith("HTTP/")) {
    // Each status line starts a new answer, so the body, length and encoding of a redirect do not
    // carry over.
    a->govde.clear();
    a->duyurulan = -1;
    a->kodlu = false;
    const QList<QByteArray> parca = satir.split(' ');
    // The text after the second space: "HTTP/1.1 404 Not Found" gives mid(8 + 3 + 2) = "Not
    // Found". "HTTP/2 200" has two parts and gets an empty reason.
    a->neden = parca.size() > 2 ? QString::fromLatin1(satir.mid(parca[0].size() + parca[1].size() + 2)) : QString();
    return n;
  }
  const qsizetype iki = satir.indexOf(':');
  // Skips lines with no colon or a leading one, such as the blank line that ends the headers.
  if (iki <= 0) return n;
  const QByteArray ad = satir.left(iki).trimmed().toLower();
  if (ad == "content-length") {
    bool tamam = false;
    const qint64 uzunluk = satir.mid(iki + 1).trimmed().toLongLong(&tamam);
    a->duyurulan = tamam && uzunluk >= 0 ? uzunluk : -1;
    if (a->duyurulan > a->istek->enFazlaBayt) {
      a->fazla = true;
      // Returning less than n makes libcurl abort with a write error; fazla makes HataMetni report
      // it as a size error.
      return 0;  // refused before a byte of the body is read
    }
  } else if (ad == "content-encoding") {
    // The decoded length differs from Content-Length, so WebAl drops the announced length for an
    // encoded body (655).
    a->kodlu = true;
  }
  return n;
}

size_t BaslikAl(char* veri, size_t boy, size_t adet, void* kullanici) {
  auto* a = static_cast<Aktarim*>(kullanici);
  try {
    return BaslikOku(a, veri, boy * adet);
  } catch (...) {  // nothing may be thrown through the C library
    a->bellek = true;
    return 0;
  }
}

size_t GovdeAl(char* veri, size_t boy, size_t adet, void* kullanici) {
  auto* a = static_cast<Aktarim*>(kullanici);
  const size_t n = boy * adet;
  if (a->Durdu()) return 0;
  // The sum is in qint64. With the 4 MiB default, a chunk that brings the total to 4194305 is
  // refused whole, while exactly 4194304 is accepted.
  if (qint64(a->govde.size()) + qint64(n) > a->istek->enFazlaBayt) {
    a->fazla = true;
    return 0;
  }
  try {
    a->govde.append(veri, qsizetype(n));
  } catch (...) {  // nothing may be thrown through the C library
    a->bellek = true;
    return 0;
  }
  return n;
}

// A nonzero return aborts the transfer.
int IlerlemeIzle(void* kullanici, curl_off_t toplam, curl_off_t alinan, curl_off_t, curl_off_t) {
  auto* a = static_cast<Aktarim*>(kullanici);
  if (a->Durdu()) return 1;
  // The read timeout counts from the connection; connecting has its own limit.
  curl_off_t baglandi = 0;
  curl_easy_getinfo(a->curl, CURLINFO_CONNECT_TIME_T, &baglandi);
  // Until connected the timer restarts, so connecting is bound only by baglanmaMs.
  if (baglandi == 0) {
    a->sonIlerleme.restart();
    return 0;
  }
  // Only a change in the received count resets the silence timer.
  if (alinan != a->sonAlinan) {
    a->sonAlinan = alinan;
    a->sonIlerleme.restart();
    if (a->istek->ilerleme) {
      try {
        a->istek->ilerleme(qint64(alinan), qint64(toplam));
      } catch (...) {
        // A throwing progress handler aborts the transfer instead of escaping into libcurl.
        return 1;
      }
    }
    return 0;
  }
  // okumaMs of zero or below turns the silence limit off.
  if (a->istek->okumaMs > 0 && a->sonIlerleme.elapsed() > a->istek->okumaMs) {
    a->zamanAsimi = true;
    return 1;
  }
  return 0;
}

// A stop beats every other cause, then the size, memory and timeout flags, then libcurl codes
// grouped into Turkish texts. The detail comes from the error buffer, or curl_easy_strerror when
// that is empty.
QString HataMetni(CURLcode kod, const Aktarim& a, const QString& host, const char* ayrinti) {
  const QString detay = QString::fromUtf8(ayrinti && *ayrinti ? ayrinti : curl_easy_strerror(kod));
  QString metin;
  if (a.Durdu()) return QStringLiteral("İptal edildi.");
  if (a.fazla)
    metin = QStringLiteral("Yanıt izin verilen boyutu (%1 bayt) aşıyor").arg(a.istek->enFazlaBayt);
  else if (a.bellek)
    metin = QStringLiteral("Yanıt için bellek yetmedi");
  else if (a.zamanAsimi || kod == CURLE_OPERATION_TIMEDOUT)
    metin = QStringLiteral("%1 zamanında cevap vermedi").arg(host);
  else if (kod == CURLE_COULDNT_RESOLVE_HOST || kod == CURLE_COULDNT_RESOLVE_PROXY)
    metin = QStringLiteral("%1 adresi bulunamadı").arg(host);
  else if (kod == CURLE_COULDNT_CONNECT)
    metin = QStringLiteral("%1 ile bağlantı kurulamadı").arg(host);
  else if (kod == CURLE_PARTIAL_FILE || kod == CURLE_RECV_ERROR || kod == CURLE_GOT_NOTHING || kod == CURLE_SEND_ERROR)
    metin = QStringLiteral("%1 ile bağlantı yanıt tamamlanmadan kesildi").arg(host);
  else if (kod == CURLE_SSL_CONNECT_ERROR || kod == CURLE_PEER_FAILED_VERIFICATION || kod == CURLE_SSL_CACERT_BADFILE)
    metin = QStringLiteral("%1 ile güvenli bağlantı kurulamadı").arg(host);
  else if (kod == CURLE_TOO_MANY_REDIRECTS)
    metin = QStringLiteral("%1 çok fazla yönlendirme yaptı").arg(host);
  else
    metin = QStringLiteral("%1 ile iletişim hatası").arg(host);
  return metin + QStringLiteral(" (ayrıntı: %1)").arg(detay);
}

}  // namespace

QString TWebYaniti::DurumMetni() const {
  if (!tamam) return hata;
  QString s = QStringLiteral("HTTP %1").arg(durum);
  if (!neden.isEmpty()) s += QLatin1Char(' ') + neden;
  // A 2xx answer whose body is shorter or longer than announced reads "Eksik yanıt:
  // received/announced".
  if (durum >= 200 && durum < 300 && duyurulanUzunluk >= 0 && duyurulanUzunluk != govde.size())
    s = QStringLiteral("Eksik yanıt: %1/%2 bayt").arg(govde.size()).arg(duyurulanUzunluk);
  return s;
}

TWebYaniti WebAl(const TWebIstegi& istek) {
  TWebYaniti y;
  const QUrl url(istek.adres);
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
    y.hata = QStringLiteral("Geçersiz adres: %1").arg(istek.adres);
    return y;
  }
  CurlHazirla();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), &curl_easy_cleanup);
  if (!c) {
    y.hata = QStringLiteral("İstek hazırlanamadı.");
    return y;
  }
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> basliklar(nullptr, &curl_slist_free_all);
  QByteArray kodlama;  // Accept-Encoding goes through libcurl, which then decodes the body
  // Accept-Encoding is kept out of the header list and given to CURLOPT_ACCEPT_ENCODING, so
  // libcurl decodes the body.
  for (const auto& [ad, deger] : istek.basliklar) {
    if (ad.toLower() == "accept-encoding") {
      kodlama = deger;
      continue;
    }
    curl_slist* yeni = curl_slist_append(basliklar.get(), (ad + ": " + deger).constData());
    // When an append fails, the remaining headers are dropped and the request goes on.
    if (!yeni) break;
    // Released first because append returns the same head for a non-empty list, and reset to that
    // same pointer would free it.
    basliklar.release();
    basliklar.reset(yeni);
  }

  Aktarim a;
  a.istek = &istek;
  a.curl = c.get();
  a.sonIlerleme.start();
  char ayrinti[CURL_ERROR_SIZE] = {};
  const QByteArray adres = url.toEncoded();
  CURL* h = c.get();
  curl_easy_setopt(h, CURLOPT_URL, adres.constData());
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
  // A baglanmaMs of zero or below falls back to 15000.
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(istek.baglanmaMs > 0 ? istek.baglanmaMs : 15000));
  // Lets libcurl refuse a body announced as too large; 645 maps its error to the size message.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(istek.enFazlaBayt));
  curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, kodlama.constData());  // "" offers every decoder
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, basliklar.get());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, ayrinti);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &BaslikAl);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &a);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &GovdeAl);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &a);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &IlerlemeIzle);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &a);
  // Without this, libcurl never calls IlerlemeIzle, and neither the stop flag nor the silence
  // limit would act.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

  const CURLcode kod = curl_easy_perform(h);
  if (kod == CURLE_FILESIZE_EXCEEDED) a.fazla = true;
  if (kod != CURLE_OK) {
    y.hata = HataMetni(kod, a, url.host(), ayrinti);
    return y;
  }
  long durum = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &durum);
  // True for any status, 404 included; Basarili separates success.
  y.tamam = true;
  y.durum = int(durum);
  y.govde = std::move(a.govde);
  y.duyurulanUzunluk = a.kodlu ? -1 : a.duyurulan;
  y.neden = a.neden;
  return y;
}
