#pragma once
// Plain synchronous web GET on libcurl, for the login's address lookup, the update download and
// the stock pictures. Runs on the calling (worker) thread; follows redirects; bounded in time
// (connect, and no byte moved for okumaMs) and in size (enFazlaBayt). Errors come back as
// Turkish texts with the transport's detail after them; nothing is thrown.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <functional>

struct TWebIstegi {
  QString adres;
  int baglanmaMs = 15000;
  int okumaMs = 15000;  // given up when no byte moved for this long
  // The largest body accepted; a longer one (announced or received) fails the request.
  qint64 enFazlaBayt = 4 * 1024 * 1024;
  QList<QPair<QByteArray, QByteArray>> basliklar;
  // Called with (bytes read so far, total length or 0 when the host announces none), each
  // time the count moves.
  std::function<void(qint64, qint64)> ilerleme;
  const std::atomic_bool* dur = nullptr;  // true stops the transfer
};

struct TWebYaniti {
  bool tamam = false;  // a complete answer arrived (any status)
  int durum = 0;       // HTTP status code
  QByteArray govde;
  QString hata;        // what went wrong, for a message, when tamam is false
  qint64 duyurulanUzunluk = -1;  // Content-Length of an unencoded body, -1 when not given
  QString neden;                 // the status line's reason text
  // A complete success answer: status 2xx and the whole announced body.
  bool Basarili() const {
    return tamam && durum >= 200 && durum < 300 && (duyurulanUzunluk < 0 || duyurulanUzunluk == govde.size());
  }
  QString DurumMetni() const;  // "HTTP 404" and the reason, or the error, for messages
};

TWebYaniti WebAl(const TWebIstegi& istek);
