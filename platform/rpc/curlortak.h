#pragma once
// libcurl's process-wide set-up, done once whichever thread opens the first transfer, and the
// pieces the connection and the notification channel share: the server's address (a host
// written "https://name" is reached over TLS), the TLS settings and the caller's identity headers.
#include <curl/curl.h>

#include <QString>
#include <QUrl>

inline void CurlHazirla() {
  static const bool hazir = (curl_global_init(CURL_GLOBAL_DEFAULT), true);
  (void)hazir;
}

// "http://host:port/" or, for a host given as "https://name", "https://name:port/".
inline QString SunucuKoku(QString host, const QString& port) {
  QString sema = QStringLiteral("http");
  if (host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    sema = QStringLiteral("https");
    host = host.mid(8);
  } else if (host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
    host = host.mid(7);
  }
  while (host.endsWith(QLatin1Char('/'))) host.chop(1);
  if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))) host = u'[' + host + u']';
  return QStringLiteral("%1://%2:%3/").arg(sema, host, port);
}

// Both schemes allowed; certificates are checked (against sertifikaDosyasi when given).
inline void TlsAyarla(CURL* c, const QString& sertifikaDosyasi) {
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  if (!sertifikaDosyasi.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, sertifikaDosyasi.toLocal8Bit().constData());
}

// X-Dravik-Kimlik (the computer identity) and X-Dravik-Kullanici (the user name, UTF-8
// percent-encoded), when known.
inline curl_slist* KimlikBasliklari(curl_slist* l, const QString& kimlik, const QString& kullanici) {
  if (kimlik.isEmpty()) return l;
  const QByteArray k = "X-Dravik-Kimlik: " + QUrl::toPercentEncoding(kimlik);
  const QByteArray u = "X-Dravik-Kullanici: " + QUrl::toPercentEncoding(kullanici);
  l = curl_slist_append(l, k.constData());
  return curl_slist_append(l, u.constData());
}
