/*
 * Keeps one message handler behind a mutex and routes each message to it on the application's
 * thread. Without a handler or an application object, the message is printed to stderr and the
 * default button's code is returned. Helpers map the buttons and kinds to result codes and Turkish
 * captions.
 */
#include "platform/core/mesaj.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <cstdio>

#include "platform/core/iplikteslim.h"

namespace {

QMutex mesajKilidi;
// Built on first use and shared by every thread through the mutex below.
MesajGosterici& Gosterici() {
  static MesajGosterici g;
  return g;
}

// This order is the order Dugmeler returns: {mbHelp, mbOK} gives OK, then Help.
constexpr TMsgDlgBtn tumDugmeler[] = {mbYes,   mbNo,     mbOK,       mbCancel,  mbAbort,
                                      mbRetry, mbIgnore, mbYesToAll, mbNoToAll, mbHelp};

}  // namespace

QList<TMsgDlgBtn> Dugmeler(TMsgDlgButtons butonlar) {
  QList<TMsgDlgBtn> l;
  for (TMsgDlgBtn b : tumDugmeler)
    if (butonlar.Icerir(b)) l << b;
  return l;
}

int DugmeSonucu(TMsgDlgBtn b) {
  switch (b) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbYesToAll: return mrYesToAll;
    case mbNoToAll: return mrNoToAll;
    case mbHelp: return mrHelp;
  }
  // Reached only for a value that is none of the enum's names.
  return mrNone;
}

QString DugmeBasligi(TMsgDlgBtn b) {
  switch (b) {
    case mbYes: return QStringLiteral("Evet");
    case mbNo: return QStringLiteral("Hayır");
    case mbOK: return QStringLiteral("Tamam");
    case mbCancel: return QStringLiteral("Vazgeç");
    case mbAbort: return QStringLiteral("İptal");
    case mbRetry: return QStringLiteral("Tekrar");
    case mbIgnore: return QStringLiteral("Atla");
    case mbYesToAll: return QStringLiteral("Tümüne Evet");
    case mbNoToAll: return QStringLiteral("Tümüne Hayır");
    case mbHelp: return QStringLiteral("Yardım");
  }
  return {};
}

QString MesajBasligi(int tur) {
  switch (tur) {
    case mtUyari: return QStringLiteral("Uyarı");
    case mtHata: return QStringLiteral("Hata");
    case mtBilgi: return QStringLiteral("Bilgi");
    case mtSoru: return QStringLiteral("Soru");
    default: return {};
  }
}

void MesajGostericiKur(MesajGosterici gosterici) {
  QMutexLocker kilit(&mesajKilidi);
  Gosterici() = std::move(gosterici);
}

MesajGosterici MesajGostericiAl() {
  QMutexLocker kilit(&mesajKilidi);
  // Returns a copy, so the handler later runs without the lock held and may itself install
  // another.
  return Gosterici();
}

int MesajGoster(const QString& metin, int tur, TMsgDlgButtons butonlar, TMsgDlgBtn varsayilan) {
  const MesajIstegi istek{metin, tur, butonlar, varsayilan};
  const MesajGosterici g = MesajGostericiAl();
  QCoreApplication* uyg = QCoreApplication::instance();
  if (!g || !uyg) {
    const QString baslik = MesajBasligi(tur);
    std::fprintf(stderr, "%s%s%s\n", qUtf8Printable(baslik), baslik.isEmpty() ? "" : ": ", qUtf8Printable(metin));
    // Console fallback: kind mtHata prints "Hata: <text>", while an unknown kind prints the text
    // alone.
    return DugmeSonucu(varsayilan);
  }
  if (QThread::currentThread() == uyg->thread()) return g(istek);
  // From a worker: the box is shown by the main thread while this thread waits.
  int sonuc = DugmeSonucu(varsayilan);
  // Capturing by reference holds because IpligeGonderBekle returns only after the closure has run
  // on the main thread.
  IpligeGonderBekle(uyg, [&] { sonuc = g(istek); });
  return sonuc;
}
