#pragma once
// Connection to the application server: the settings the program sets on it, open/close,
// clone, and the blocking call that the proxy makes through it.
// One thread at a time uses a connection; a worker uses its own clone.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <memory>
#include <stdexcept>

// An error of a remote call: the server refused or failed the call (its message text),
// the connection broke, or the answer could not be read.
class EDSHatasi : public std::runtime_error {
 public:
  explicit EDSHatasi(const QString& mesaj, const char* tur = "TDBXError")
      : std::runtime_error(mesaj.toStdString()), tur_(tur) {}
  QString Mesaj() const { return QString::fromStdString(what()); }
  const char* TurAdi() const { return tur_; }  // type name shown by handlers that print "type: text"
 private:
  const char* tur_;
};

// The kind of a remote call: how long the server may stay silent, and whether it writes.
enum class TCagriTuru {
  Kisa,   // small answers (records, texts, numbers, short lists): silence limit ReadTimeoutMs
  Veri,   // table data and streams the server may take a while to build: VeriReadTimeoutMs
  Yazma,  // writes: ReadTimeoutMs; never sent twice by the transport on its own
};

struct TAktarimAyari {
  TCagriTuru tur = TCagriTuru::Kisa;
  // A write's request identifier, sent as "X-Dravik-Istek"; empty: none. When the answer of a
  // write is lost (the connection closed after the request went out) and the server has said
  // that it keeps request identifiers, the write is sent once more with the same identifier:
  // such a server answers a repeat with its first answer instead of doing the work again.
  QByteArray istekNo;
};

// A new request identifier: a random 128-bit number in 32 lower-case hex digits.
QByteArray YeniIstekNo();

class TSQLConnection {
 public:
  TSQLConnection();
  ~TSQLConnection();
  TSQLConnection(const TSQLConnection&) = delete;
  TSQLConnection& operator=(const TSQLConnection&) = delete;

  // Settings (defaults as the program sets them).
  QString ConnectionName = QStringLiteral("DataSnapCONNECTION");
  QString DriverName = QStringLiteral("DataSnap");
  bool LoginPrompt = false;
  // "CommunicationProtocol" "tcp/ip", "HostName", "Port" "9090", "DatasnapContext" "datasnap/", "Filters" "{}"
  QMap<QString, QString> Params;
  int ConnectTimeoutMs = 5000;     // connecting for a call
  int AcmaSuresiMs = 1800;         // one opening attempt (connect and the server's check) as a whole
  int ReadTimeoutMs = 15000;       // a call is given up when no byte moved for this long ...
  int VeriReadTimeoutMs = 30000;   // ... or this long for table data and streams (TCagriTuru::Veri)
  qint64 EnBuyukCevapBayt = qint64(512) << 20;  // a larger reply is refused and the transfer stopped

  // PEM file of the certificates an https server ("https://name" as HostName) is checked
  // against; empty: the system's.
  QString SertifikaDosyasi;

  // Who calls: sent with every call (X-Dravik-Kimlik, X-Dravik-Kullanici) from the next Open on;
  // set once the login has the session record. Clone copies it.
  void KimlikAyarla(const QString& bilgisayarKimligi, const QString& kullaniciAdi);
  QString Kimlik() const { return kimlik_; }
  QString Kullanici() const { return kullanici_; }

  // Opens the connection: asks the server's connection check, within AcmaSuresiMs.
  void Open();   // throws EDSHatasi when the server cannot be reached
  void Close();  // never throws
  bool Connected() const;

  // A new connection object with the same driver and settings, closed.
  std::unique_ptr<TSQLConnection> Clone() const;

  // One remote call: POST of the input parameters (a JSON array text) to the method;
  // returns the whole answer body. Throws EDSHatasi with the server's message (whatever the
  // form of the error body: JSON, plain text, HTML) or a Turkish transport text on failure.
  // After a transport failure the TCP connection is closed and the next call opens a new one.
  // The connection must be open.
  QByteArray Cagir(const QString& yontem, const QByteArray& girdilerJson, const TAktarimAyari& ayar = {});

  // The server said at the last Open that it keeps request identifiers (see TAktarimAyari).
  bool IstekHafizasiVar() const;

  // The underlying connection the proxy is created on (this object itself).
  TSQLConnection* DBXConnection() { return this; }

  // Plain GET on the server's port (used by the notification channel and tests).
  QString TemelAdres() const;  // "http://host:port/" + context

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
  QString kimlik_, kullanici_;
};
