// Figures of the server's demo data and stock search: time to generate the large catalogue,
// time and packet size of searches that match all, many and few stocks.
//
//   bench_ticaret [stok adedi, default 100000]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <vector>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "bench/ortak/sonuc.h"
#include "platform/core/paket.h"
#include "session/kayitjson.h"
#include "veritabani.h"
#include "yontem.h"

// Times how long generating the demo catalogue takes on a fresh SQLite file in a temporary
// directory. It then calls the StokAraGetirDravik handler from the method table directly on that
// database for six texts, five runs each, and reports each text's median time, the packet size and
// the row count decoded from the first run's packet. Finally it times fetching the pictures of
// stocks 1 to 50 twice and writes all figures through TSonucSatiri.
int main(int argc, char** argv) {
  QGuiApplication uyg(argc, argv);
  const int adet = argc > 1 ? std::atoi(argv[1]) : 100000;
  QTemporaryDir dizin;
  sqlite3* db = nullptr;
  sqlite3_open(dizin.filePath(QStringLiteral("bench.sqlite")).toUtf8().constData(), &db);

  VeriAyarlari ayar;
  ayar.stokAdedi = adet;
  QElapsedTimer t;
  t.start();
  VeritabaniKur(db, ayar);
  std::printf("demo data, %d stocks: %lld ms\n", adet, static_cast<long long>(t.elapsed()));

  YontemTablosu tablo;
  TicaretYontemleriniKaydet(tablo);
  const YontemIsleyici* ara = tablo.Bul(QStringLiteral("StokAraGetirDravik"));
  TSonucBilgisi k;
  // The session record given to every search carries only customer number 1, written into the
  // call's inputs as JSON by KayitJsonYaz.
  k.SetCARINO(1);
  // the method as the server runs it (no HTTP): median of 5 runs per text
  TSonucSatiri sonuc("sunucu_arama");
  sonuc.Ekle("stok", adet);
  const struct {
    const char* ad;
    const char* metin;
  } aramalar[] = {{"hepsi", "%"}, {"a", "A"}, {"fren", "FREN"}, {"sanziman_doblo", "ŞANZIMAN DOBLO"},
                  {"kod", "04465"}, {"yok", "ZZQQXX"}};
  for (const auto& a : aramalar) {
    std::vector<double> sure;
    int satir = 0;
    std::size_t bayt = 0;
    for (int tekrar = 0; tekrar < 5; ++tekrar) {
      Cagri c;
      c.yontem = QStringLiteral("StokAraGetirDravik");
      c.girdiler = {QString::fromUtf8(a.metin), KayitJsonYaz(&k)};
      c.db = db;
      Yanit y;
      QElapsedTimer s;
      s.start();
      (*ara)(c, y);
      sure.push_back(s.nsecsElapsed() / 1e6);
      // The packet is the answer's last item; bayt is overwritten on each run, so the printed size
      // is that of the fifth run.
      bayt = y.Ogeler().back().json.size();
      // Decoding happens once, after the clock has been read, so it never enters the timed figures
      // and only supplies the row count.
      if (tekrar == 0) {
        TClientDataSet ds;
        PaketiYukle(TVeriPaketi(QByteArray::fromStdString(y.Ogeler().back().json)), ds);
        satir = ds.RecordCount();
      }
    }
    std::sort(sure.begin(), sure.end());
    // After sorting five durations, index 2 is the middle one: for 3.1, 3.4, 3.5, 4.0 and 9.2 ms
    // the median printed is 3.5.
    std::printf("search \"%s\": %d rows, %zu packet bytes, %.1f ms (median of 5)\n", a.metin, satir, bayt, sure[2]);
    sonuc.Ekle(std::string("satir_") + a.ad, satir).Ekle(std::string("ms_") + a.ad, sure[2]);
  }
  t.restart();
  int resim = 0;
  // Counts the stocks whose picture comes back non-empty; the second loop repeats the same 50
  // numbers, and its time is printed as the cached figure.
  for (int no = 1; no <= 50; ++no) resim += StokResmi(db, no).isEmpty() ? 0 : 1;
  std::printf("pictures: %d of the first 50 stocks drawn in %lld ms\n", resim, static_cast<long long>(t.elapsed()));
  t.restart();
  for (int no = 1; no <= 50; ++no) StokResmi(db, no);
  std::printf("pictures again (cache): %lld ms\n", static_cast<long long>(t.elapsed()));
  sqlite3_close(db);
  sonuc.Yaz();
  return 0;
}
