/*
 * Runs the built server as a child process for end-to-end tests and drives its admin endpoints
 * over HTTP. Baslat starts it on OS-chosen loopback ports with a database in the object's
 * temporary folder, then reads its standard output until a "DINLIYOR port=… web=…" line yields
 * both ports. port_ stays 0 until then, so Adres, Ayarla and the admin requests only make sense
 * after a successful Baslat. Durdur, Sonlandir and Oldur each end by releasing surec_, after which
 * Baslat can start a fresh process on the same temporary folder. The admin helpers send JSON to
 * admin/ paths and count only HTTP status 200 as success.
 */
#include "tests/ortak/sunucusureci.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "platform/rpc/dsbaglanti.h"
#include "tests/ortak/httpistek.h"

TSunucuSureci::TSunucuSureci(QStringList ekArgumanlar) : ekler_(std::move(ekArgumanlar)) {}

TSunucuSureci::~TSunucuSureci() { Durdur(); }

QString TSunucuSureci::SunucuProgrami() { return QStringLiteral(DRAVIK_SUNUCU_YOLU); }
QString TSunucuSureci::Adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }
QString TSunucuSureci::WebAdres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(webPort_); }
qint64 TSunucuSureci::Pid() const { return surec_ ? surec_->processId() : 0; }
QString TSunucuSureci::VeritabaniYolu() const { return dizin_.filePath(QStringLiteral("sunucu.db")); }

// An existing process object counts as started: it returns true without checking that the process
// still runs and without re-reading the ports.
bool TSunucuSureci::Baslat(int beklemeMs) {
  if (surec_) return true;
  if (!dizin_.isValid()) {
    hata_ = QStringLiteral("geçici klasör oluşturulamadı");
    return false;
  }
  surec_ = std::make_unique<QProcess>();
  // The server's stderr goes straight to the test's stderr, while stdout stays readable here for
  // the ready line.
  surec_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // the server ends with the test process even when a test aborts
  surec_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  // Port 0 for both listeners lets the OS pick free ports, so the real numbers are known only from
  // the ready line; the extra arguments are appended after these fixed ones.
  QStringList arg{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--web-port"), QStringLiteral("0"),
                  QStringLiteral("--adres"), QStringLiteral("127.0.0.1"), QStringLiteral("--db"), VeritabaniYolu(),
                  QStringLiteral("--yonetim")};
  arg += ekler_;
  surec_->start(SunucuProgrami(), arg);
  if (!surec_->waitForStarted(10000)) {
    hata_ = QStringLiteral("sunucu başlatılamadı: %1").arg(surec_->errorString());
    surec_.reset();
    return false;
  }
  // Output is accumulated and the whole buffer is matched again on each pass, so a line split
  // across reads still matches; "DINLIYOR port=41233 web=41234" gives port_ 41233 and webPort_
  // 41234.
  static const QRegularExpression satirDeseni(QStringLiteral("DINLIYOR port=(\\d+) web=(\\d+)"));
  QByteArray cikti;
  QElapsedTimer sure;
  sure.start();
  while (sure.elapsed() < beklemeMs) {
    // A server that has exited stops the wait early and falls through to the error, with its
    // output attached.
    if (surec_->state() == QProcess::NotRunning) break;
    // Each wait is capped at 200 ms, so the elapsed-time check still runs while the server prints
    // nothing.
    surec_->waitForReadyRead(200);
    cikti += surec_->readAllStandardOutput();
    const auto m = satirDeseni.match(QString::fromUtf8(cikti));
    if (m.hasMatch()) {
      port_ = m.captured(1).toInt();
      webPort_ = m.captured(2).toInt();
      return true;
    }
  }
  // On a timeout or an early exit, Hata carries everything read so far, and Durdur leaves surec_
  // empty again.
  hata_ = QStringLiteral("sunucu hazır olmadı (çıktı: %1)").arg(QString::fromUtf8(cikti));
  Durdur();
  return false;
}

// SIGTERM comes first; only if the process is still alive after 5 s does SIGKILL follow, with its
// own 5 s wait.
void TSunucuSureci::Durdur() {
  if (!surec_) return;
  if (surec_->state() != QProcess::NotRunning) {
    surec_->terminate();
    if (!surec_->waitForFinished(5000)) {
      surec_->kill();
      surec_->waitForFinished(5000);
    }
  }
  surec_.reset();
}

// The result tells only whether SIGTERM alone ended the server within beklemeMs; the Durdur call
// after it still kills a survivor, so no process remains either way.
bool TSunucuSureci::Sonlandir(int beklemeMs) {
  if (!surec_) return true;
  surec_->terminate();
  const bool bitti = surec_->waitForFinished(beklemeMs);
  Durdur();
  return bitti;
}

// There is no SIGTERM phase, so the server gets no chance to shut down in order.
void TSunucuSureci::Oldur() {
  if (!surec_) return;
  surec_->kill();
  surec_->waitForFinished(5000);
  surec_.reset();
}

// This only fills in the parameters and identity; the caller still has to open the connection.
void TSunucuSureci::Ayarla(TSQLConnection& baglanti, const QString& kimlik, const QString& kullanici) const {
  baglanti.Params.insert(QStringLiteral("HostName"), Host());
  baglanti.Params.insert(QStringLiteral("Port"), QString::number(port_));
  baglanti.KimlikAyarla(kimlik, kullanici);
}

QByteArray TSunucuSureci::Istek(const QByteArray& yontem, const QString& adres, const QByteArray& govde, int* durum) const {
  return HttpIstek(yontem, adres, govde, durum, 30000);
}

// Sends a compact body such as {"yontem":"X","tur":"Y","ms":0,"mesaj":"","kez":1}.
bool TSunucuSureci::HataKur(const QString& yontem, const QString& tur, int ms, const QString& mesaj, int kez) {
  const QJsonObject o{{QStringLiteral("yontem"), yontem}, {QStringLiteral("tur"), tur}, {QStringLiteral("ms"), ms},
                      {QStringLiteral("mesaj"), mesaj}, {QStringLiteral("kez"), kez}};
  int durum = 0;
  Istek("POST", Adres() + QStringLiteral("admin/hata"), QJsonDocument(o).toJson(QJsonDocument::Compact), &durum);
  // durum stays 0 when there is no answer, so an unreachable server also gives false.
  return durum == 200;
}

bool TSunucuSureci::HatalariTemizle() {
  int durum = 0;
  Istek("DELETE", Adres() + QStringLiteral("admin/hata"), {}, &durum);
  return durum == 200;
}

// The call log is parsed as one JSON object per line; blank lines are skipped, and a line that is
// not a JSON object adds an empty object.
QList<QJsonObject> TSunucuSureci::Cagrilar() {
  QList<QJsonObject> l;
  const QByteArray govde = Get(QStringLiteral("admin/cagrilar"));
  for (const QByteArray& satir : govde.split('\n'))
    if (!satir.trimmed().isEmpty()) l << QJsonDocument::fromJson(satir).object();
  return l;
}

QList<QJsonObject> TSunucuSureci::Mailler() {
  QList<QJsonObject> l;
  // A body that is not a JSON array yields an empty list.
  for (const QJsonValue& v : QJsonDocument::fromJson(Get(QStringLiteral("admin/mailler"))).array()) l << v.toObject();
  return l;
}

bool TSunucuSureci::CagrilariTemizle() {
  int durum = 0;
  Istek("DELETE", Adres() + QStringLiteral("admin/cagrilar"), {}, &durum);
  return durum == 200;
}

int TSunucuSureci::Bildir(const QJsonValue& mesaj, const QString& kanal) {
  const QJsonObject o{{QStringLiteral("mesaj"), mesaj}, {QStringLiteral("kanal"), kanal}};
  int durum = 0;
  const QByteArray c = Istek("POST", Adres() + QStringLiteral("admin/bildir"), QJsonDocument(o).toJson(QJsonDocument::Compact), &durum);
  // Both a rejected request and an answer without an "alici" field give -1.
  if (durum != 200) return -1;
  return QJsonDocument::fromJson(c).object().value(QStringLiteral("alici")).toInt(-1);
}

int TSunucuSureci::DinleyiciSayisi(const QString& kanal) {
  const QByteArray c = Get(QStringLiteral("admin/dinleyiciler?kanal=") + kanal);
  // -1 when there is no answer or the answer has no "sayi" field.
  return QJsonDocument::fromJson(c).object().value(QStringLiteral("sayi")).toInt(-1);
}
