// Start-up figures against the reference server: program start (application, style, main
// window) to the login window shown, and the login to a populated main window (header,
// counters, banners, scrolling text). Prints milliseconds; median of several rounds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/ortak/sonuc.h"
#include "mainwindow/Unit1.h"
#include "platform/controls/gorunum.h"
#include "platform/controls/mesajkutusu.h"
#include "session/girisformu.h"
#include "session/programayarlari.h"
#include "tests/ortak/sunucusureci.h"

namespace {
// Upper-middle median: with 7 rounds it picks index 3, the 4th smallest. Empty input gives 0.
double Orta(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer baslangic;
  baslangic.start();
  // The offscreen platform is used only when the caller has not chosen one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir ayar;
  // Set before QApplication exists, so the program's settings go to a temporary directory that is
  // removed when main returns.
  qputenv("XDG_CONFIG_HOME", ayar.path().toUtf8());
  QApplication uyg(argc, argv);
  GorunumUygula();
  MesajKutusuKur();
  // Counts from the start of main through application, style and message-box setup.
  const double uygulamaMs = baslangic.nsecsElapsed() / 1e6;

  TSunucuSureci srv;
  if (!srv.Baslat()) {
    std::fprintf(stderr, "sunucu başlamadı: %s\n", qPrintable(srv.Hata()));
    return 1;
  }
  QDir().mkpath(ayar.path() + "/dravik");
  {
    QFile f(ayar.path() + "/dravik/ayar.ini");
    f.open(QIODevice::WriteOnly);
    // The saved user, password and remember flag are written with CRLF line endings into the
    // temporary settings tree.
    f.write(QStringLiteral("[kullanici]\r\nisim=MUSTERI\r\nsifre=1234\r\nhatırla=1\r\n").toUtf8());
  }
  TProgramAyarlari& a = ProgramAyarlari();
  // Settings point at the test server's host, port and web addresses, with automatic login on.
  a.SunucuHost = srv.Host();
  a.SunucuPort = QString::number(srv.Port());
  a.WebAdres = srv.WebAdres();
  a.UreticiAdres = srv.WebAdres();
  a.Kimlik = QStringLiteral("DEMO-MUSTERI");
  a.OtomatikGiris = true;
  ProgramiBitirKur([] {});

  const int turlar = 7;
  std::vector<double> girisPenceresi, anaPencere;
  for (int t = 0; t < turlar; ++t) {
    QElapsedTimer sure;
    sure.start();
    double gorundu = -1;
    double girisBasildi = -1;
    QTimer gozcu;
    QObject::connect(&gozcu, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<Tgirisform*>(w); g && g->isVisible()) {
          if (gorundu < 0) gorundu = sure.nsecsElapsed() / 1e6;
          if (girisBasildi < 0 && !g->Button1->isEnabled()) girisBasildi = sure.nsecsElapsed() / 1e6;
        }
    });
    // With interval 0 the timer fires whenever the event loop is idle, so it keeps checking while
    // FormCreate spins the loop. It records when the login window first shows and when its Button1
    // first goes disabled.
    gozcu.start(0);
    TForm1 f;
    // A failed login ends the run with exit code 1.
    if (!f.FormCreate()) {
      std::fprintf(stderr, "giriş başarısız\n");
      return 1;
    }
    gozcu.stop();
    // The spy is created before show, so a YuklemeBitti emitted during show is not missed.
    QSignalSpy bitti(&f, &TForm1::YuklemeBitti);
    f.show();
    // Waits at most 60 s for the main window's load to finish.
    if (!bitti.wait(60000)) {
      std::fprintf(stderr, "yükleme bitmedi\n");
      return 1;
    }
    const double son = sure.nsecsElapsed() / 1e6;
    girisPenceresi.push_back(gorundu);
    // Measured from the moment Button1 was disabled, e.g. 900 - 350 = 550 ms. If that moment was
    // never seen (-1), the max with 0 measures from the start of the round.
    anaPencere.push_back(son - std::max(0.0, girisBasildi));
  }
  std::printf("uygulama ve görünüm hazır: %.1f ms\n", uygulamaMs);
  std::printf("ana pencere oluşturma -> giriş penceresi görünür (ortanca, %d tur): %.1f ms\n", turlar,
              Orta(girisPenceresi));
  // Only the first round is added to the application start-up time.
  std::printf("program başı -> giriş penceresi (ilk tur): %.1f ms\n", uygulamaMs + girisPenceresi.front());
  std::printf("\"Giriş\" -> dolu ana pencere (başlık, sayaçlar, afişler; ortanca, %d tur): %.1f ms\n", turlar,
              Orta(anaPencere));
  TSonucSatiri("acilis")
      .Ekle("uygulama_ms", uygulamaMs)
      .Ekle("giris_penceresi_ms", Orta(girisPenceresi))
      .Ekle("ilk_giris_penceresi_ms", uygulamaMs + girisPenceresi.front())
      .Ekle("ana_pencere_ms", Orta(anaPencere))
      .Ekle("tur", turlar)
      .Yaz();
  return 0;
}
