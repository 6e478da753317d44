// The stock search as the user sees it: from Enter in the search box to the grid attached
// again with the count in the page caption, for about 1,000, 10,000 and 100,000 stocks, and where
// that time goes: the server's own time and the transfer (curl's clock, fetching the same answer
// from the same server), the decode (PaketiYukle of that answer), the attach (the main thread's
// hand-over: from the loaded set reaching the page's set to the caption written); and the main
// thread's longest stall meanwhile, up to the new rows painted, measured by a 1 ms timer by the
// wall clock and by the main thread's processor time (bench/ortak/durmaolcer.h).
//
//   QT_QPA_PLATFORM=offscreen stokarama_bench [--tekrar N] [--stoklar N (catalogue size, default 100000)]
//                                              [--db PATH (a catalogue made before by dravik-server --stoklar N)]
//
// Goals: Enter -> grid within 300 ms for 100,000 stocks and 50 ms for about 10,000; no
// main-thread stall over 50 ms. Medians of N runs (default 5); the stalls are the longest of all.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "mainwindow/Unit1.h"
#include "mainwindow/sayfa_stok.h"
#include "mainwindow/sekmeciz.h"
#include "platform/core/veriseti.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/kayitjson.h"
#include "session/mesajsahte.h"
#include "session/proxim.h"
#include "tests/ortak/sunucusureci.h"
#include "bench/ortak/aramaolcum.h"
#include "bench/ortak/durmaolcer.h"
#include "bench/ortak/sonuc.h"
#include "platform/core/paket.h"

namespace {

using namespace aramaolcum;

struct Olcum {
  double ms = 0;
  double baglamaMs = 0;  // from the page's set taking the loaded rows to the caption written
  double enUzunDurma = 0;    // wall clock
  double enUzunIslemci = 0;  // the main thread's processor time
  int satir = 0;
};

// Enter in the search box; waits for the continuation; the main thread is watched meanwhile.
Olcum Ara(TForm1& f, const QString& metin) {
  Olcum o;
  f.araedit->setText(metin);
  bool bitti = false;
  qint64 teslim = -1;
  QElapsedTimer saat;
  auto c = QObject::connect(f.StokSayfasi, &TStokSayfasi::AramaBitti, [&](bool) {
    bitti = true;
    if (teslim >= 0) o.baglamaMs = (saat.nsecsElapsed() - teslim) / 1e6;
  });
  auto v = QObject::connect(f.stok, &TClientDataSet::DataChanged, [&] {
    if (teslim < 0) teslim = saat.nsecsElapsed();
  });
  saat.start();
  const TDurma d = TDurmaOlcer::Olc([&] {
    QTest::keyClick(f.araedit, Qt::Key_Return);
    while (!bitti) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    o.ms = saat.nsecsElapsed() / 1e6;
    // The grid's first painting of the new rows belongs to the search too.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  });
  o.enUzunDurma = d.ms;
  o.enUzunIslemci = d.islemciMs;
  QObject::disconnect(c);
  QObject::disconnect(v);
  o.satir = f.stok->RecordCount();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication uyg(argc, argv);
  const int tekrar = TekrarSayisi(uyg.arguments());

  const QStringList arg = uyg.arguments();
  const int stokIndeksi = arg.indexOf(QStringLiteral("--stoklar"));
  const int stoklar = stokIndeksi > 0 && stokIndeksi + 1 < arg.size() ? std::max(1000, arg[stokIndeksi + 1].toInt()) : 100000;
  std::printf("sunucu hazırlanıyor (--stoklar %d)...\n", stoklar);
  std::fflush(stdout);
  QStringList sunucuArg{QStringLiteral("--stoklar"), QString::number(stoklar)};
  const int dbIndeksi = arg.indexOf(QStringLiteral("--db"));
  if (dbIndeksi > 0 && dbIndeksi + 1 < arg.size()) sunucuArg << QStringLiteral("--db") << arg[dbIndeksi + 1];
  TSunucuSureci sunucu(sunucuArg);
  if (!sunucu.Baslat(900000)) {
    std::fprintf(stderr, "sunucu başlamadı: %s\n", qPrintable(sunucu.Hata()));
    return 1;
  }
  SahteMesajGosterici mesaj;
  TForm1 f;
  sunucu.Ayarla(*f.bagc);
  {
    TSQLConnection bag;
    sunucu.Ayarla(bag);
    bag.Open();
    TServerMethods1Client p(&bag);
    TSonucBilgisi* k = p.BuyukGetir(QStringLiteral("DEMO-MUSTERI"));
    if (!k) return 1;
    f.sbilgi->Kopyala(k);
  }
  f.resize(1350, 710);
  f.show();

  // The search texts closest to each row target, among a few candidates.
  const QStringList adaylar = {QStringLiteral("BOSCH 1.6"), QStringLiteral("VALEO 1.6"), QStringLiteral("BOSCH FORD"),
                               QStringLiteral("VALEO FORD"), QStringLiteral("BOSCH FIAT"), QStringLiteral("FILTRE"),
                               QStringLiteral("FREN FORD"), QStringLiteral("FIAT"), QStringLiteral("VALEO"),
                               QStringLiteral("FREN BOSCH"), QStringLiteral("BOSCH"), QStringLiteral("FORD"),
                               QStringLiteral("RENAULT"), QStringLiteral("TOYOTA"), QStringLiteral("% %"),
                               QStringLiteral("%%%"), QStringLiteral("* *")};
  std::vector<std::pair<QString, int>> sayilar;
  for (const QString& a : adaylar) sayilar.emplace_back(a, Ara(f, a).satir);
  std::printf("aday metinler:");
  for (const auto& [a, n] : sayilar) std::printf(" \"%s\"=%d", qPrintable(a), n);
  std::printf("\n");

  std::printf("\n%-7s %-13s %7s | %8s %8s %8s %8s | %8s %8s | %8s %8s\n", "hedef", "metin", "satır", "sunucu", "aktarım",
              "çözme", "bağlama", "toplam", "curl", "durma", "işlemci");
  std::printf("%-7s %-13s %7s | %8s %8s %8s %8s | %8s %8s | %8s %8s\n", "", "", "", "ms", "ms", "ms", "ms", "ms", "ms", "ms",
              "ms");
  TSonucSatiri sonuc("stokarama");
  std::printf("yük: %s", qPrintable(QString::fromLatin1([] {
                QFile f(QStringLiteral("/proc/loadavg"));
                return f.open(QIODevice::ReadOnly) ? f.readLine() : QByteArray("?\n");
              }())));
  double enUzun = 0, enUzunIslemci = 0;
  std::vector<int> hedefler = {1000, 10000, 100000};
  while (hedefler.size() > 1 && hedefler.back() > stoklar) hedefler.pop_back();
  if (stoklar > hedefler.back()) hedefler.push_back(stoklar);  // the whole catalogue ("% %")
  for (const int hedef : hedefler) {
    const QString metin = EnYakinMetin(sayilar, hedef);
    QTemporaryFile govde, cevap;
    AramaGovdesiYaz(govde, metin, f.sbilgi.get());
    cevap.open();

    std::vector<double> enter, baglama, durma, durmaIslemci, curl, sunucuMs, aktarim, cozme;
    int satir = 0;
    for (int t = 0; t < tekrar; ++t) {
      const Olcum o = Ara(f, metin);
      satir = o.satir;
      enter.push_back(o.ms);
      baglama.push_back(o.baglamaMs);
      durma.push_back(o.enUzunDurma);
      durmaIslemci.push_back(o.enUzunIslemci);
      const CurlOlcumu c = CurlIleOlc(sunucu, govde.fileName(), t == 0 ? cevap.fileName() : QString());
      curl.push_back(c.toplamMs);
      sunucuMs.push_back(c.sunucuMs);
      aktarim.push_back(c.aktarimMs);
    }
    {  // the decode of the same answer, as the search's worker does it
      QFile dosya(cevap.fileName());
      dosya.open(QIODevice::ReadOnly);
      const QByteArray bayt = dosya.readAll();
      for (int t = 0; t < tekrar; ++t) {
        TClientDataSet ds;
        QElapsedTimer z;
        z.start();
        PaketiYukle(TVeriPaketi(bayt, 0), ds);
        cozme.push_back(z.nsecsElapsed() / 1e6);
      }
    }
    const double d = *std::max_element(durma.begin(), durma.end());
    enUzun = std::max(enUzun, d);
    const double di = *std::max_element(durmaIslemci.begin(), durmaIslemci.end());
    enUzunIslemci = std::max(enUzunIslemci, di);
    const double e = Ortanca(enter), b = Ortanca(baglama), c = Ortanca(curl), sm = Ortanca(sunucuMs),
                 a = Ortanca(aktarim), z = Ortanca(cozme);
    std::printf("%-7d %-13s %7d | %8.1f %8.1f %8.1f %8.1f | %8.1f %8.1f | %8.1f %8.1f\n", hedef,
                qPrintable(u'"' + metin + u'"'), satir, sm, a, z, b, e, c, d, di);
    std::fflush(stdout);
    const std::string k = "_" + std::to_string(hedef);
    sonuc.Ekle("satir" + k, satir).Ekle("sunucu" + k, sm).Ekle("aktarim" + k, a).Ekle("cozme" + k, z)
        .Ekle("baglama" + k, b).Ekle("toplam" + k, e).Ekle("curl" + k, c);
  }
  const TDurma bos = TDurmaOlcer::Bosta();
  std::printf("\nboşta 2 s bekleme: %.1f ms (işlemci %.1f; aynı anda boş bir iş parçacığı %.1f ms)\n", bos.ms,
              bos.islemciMs, bos.bosMs);
  std::printf("başlık: %s\n", qPrintable(f.sPageControl1->Baslik(0)));
  std::printf("hedef: enter->grid <= 300 ms (100.000), <= 50 ms (10.000), ana iş parçacığı durması <= 50 ms; "
              "en uzun: %.1f ms (işlemci zamanıyla %.1f ms)\n", enUzun, enUzunIslemci);
  sonuc.Ekle("durma_enuzun", enUzun).Ekle("durma_islemci_enuzun", enUzunIslemci)
      .Ekle("bosta_ms", bos.ms).Ekle("tekrar", tekrar).Ekle("stoklar", stoklar);
  sonuc.Ekle("hedef_toplam_100000", 300).Ekle("hedef_toplam_10000", 50).Ekle("hedef_durma", 50);
  sonuc.Yaz();
  return 0;
}
