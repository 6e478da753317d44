// Load benchmark of the reference server: N dealers online at once, each with its notification
// stream open, each acting every few seconds as the client does (open, call, close): searches
// (up to the whole catalogue of 10,000 stocks), basket loads and writes, marks, an order now
// and then, page loads. A notification goes out every few seconds. Afterwards the database is
// read to check that every acknowledged write is there exactly once.
//
//   sunucu_yuk_bench [--bayi N] [--sure SANIYE] [--stoklar N] [--isci N] [--sunucu-isci N]
//   (--isci: the benchmark's calling threads; --sunucu-isci: the server's worker threads)
//
// Prints per kind of call the count and latency percentiles, the errors, the resident size of
// the server over time, and a last line "SONUC sunucu_yuk key=value ...".

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "platform/rpc/dsbaglanti.h"
#include "tests/ortak/hamsoket.h"
#include "tests/ortak/sunucusureci.h"

namespace {

// Returns the integer after the named flag, raised to at least 1, or the default when the flag is
// absent, sits at index 0 or has no following argument. Examples: "--bayi 0" and "--bayi x" both
// give 1; "--bayi" as the last argument gives the default.
int Secenek(const QStringList& a, const char* ad, int varsayilan) {
  const int i = a.indexOf(QString::fromLatin1(ad));
  return i > 0 && i + 1 < a.size() ? std::max(1, a[i + 1].toInt()) : varsayilan;
}

// Milliseconds on the steady clock; only differences between two values are used, so the clock's
// epoch never matters.
double SimdiMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Results shared by all calling threads. Every member is written under kilit, either through Sure
// and Hata or by locking kilit directly, and main reads them only after joining the threads.
struct Olcumler {
  std::mutex kilit;
  std::map<std::string, std::vector<double>> sureler;
  std::map<std::string, int> hatalar;
  std::vector<std::string> hataOrnekleri;
  std::vector<double> eklenenler;  // quantities of acknowledged basket lines (each unique)
  std::vector<QString> siparisler; // notes of acknowledged orders (each unique)
  int bosSiparis = 0;              // orders answered false: nothing was marked

  void Sure(const std::string& tur, double ms) {
    std::lock_guard<std::mutex> k(kilit);
    sureler[tur].push_back(ms);
  }
  void Hata(const std::string& tur, const std::string& metin) {
    std::lock_guard<std::mutex> k(kilit);
    ++hatalar[tur];
    // Only the first ten error texts are kept as samples, while hatalar still counts every error.
    if (hataOrnekleri.size() < 10) hataOrnekleri.push_back(tur + ": " + metin);
  }
};

// Sorts v in place and returns the element at index floor(p·n), clamped to the last. Example: 200
// samples with p 0.99 give index 198, and 3 samples with p 0.5 give index 1; an empty vector gives
// 0.
double Yuzdelik(std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// Returns the number on the VmRSS line of the process's /proc status file, in kB, or -1 if the
// file cannot be opened or has no such line.
long RssKb(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/status").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& satir : f.readAll().split('\n'))
    if (satir.startsWith("VmRSS:")) return satir.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// The dealers: customers 1000.. with users BAYI<i> on computers BAYI-<i>.
bool BayileriKaydet(const QString& yol, int adet) {
  sqlite3* db = nullptr;
  if (sqlite3_open(yol.toUtf8().constData(), &db) != SQLITE_OK) return false;
  // All dealers go into one transaction. The loop stops at the first failing statement; COMMIT is
  // then skipped and false is returned.
  bool tamam = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (int i = 0; i < adet && tamam; ++i) {
    // Dealer i gets number 1000+i as customer, user and computer key, and discount group 1 + i %
    // 4, so the groups cycle 1 to 4: dealer 1005 (i = 5) gets group 2.
    const QByteArray sql = QStringLiteral(
        "INSERT INTO cariler(CARINO, CARIKOD, CARIADI, SATICINO, INDIRIMGRUBU) VALUES(%1, '120.B%1', 'BAYİ %1 LTD. ŞTİ.', 1, %2);"
        "INSERT INTO kullanicilar(SIRANO, ADI, SIFRE, AKTIF, MUSTERITIPI, CARINO) VALUES(%1, 'BAYI%1', '1234', 1, 0, %1);"
        "INSERT INTO bilgisayarlar(KIMLIK, KULLANICINO) VALUES('BAYI-%1', %1);")
                               .arg(1000 + i)
                               .arg(1 + i % 4)
                               .toUtf8();
    tamam = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  tamam = tamam && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return tamam;
}

// One simulated dealer. After login each dealer belongs to exactly one worker thread (index modulo
// worker count), which alone touches its fields.
struct Bayi {
  int no = 0;
  QString kimlik, kullanici;
  QJsonObject oturum;
  std::vector<int> satirlar;  // basket line numbers seen at the last load
  double sonraki = 0;         // when it acts next (ms)
};

// Compact JSON text of the array, used as the parameter list of every call.
QByteArray Json(const QJsonArray& a) { return QJsonDocument(a).toJson(QJsonDocument::Compact); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication uyg(argc, argv);
  const QStringList arg = uyg.arguments();
  // Defaults are 1000 dealers, 60 s, 10,000 stocks and 64 calling threads; each value given is
  // raised to at least 1.
  const int bayiSayisi = Secenek(arg, "--bayi", 1000);
  const int sureSn = Secenek(arg, "--sure", 60);
  const int stoklar = Secenek(arg, "--stoklar", 10000);
  const int isciSayisi = Secenek(arg, "--isci", 64);

  // the database with the dealers, then the server on it
  QTemporaryDir dizin;
  const QString vtYolu = dizin.filePath(QStringLiteral("yuk.db"));
  {
    // This first server run only produces the catalogue database for the stock count. It is
    // stopped and its file copied, so the dealers can be inserted before the measured server opens
    // the copy.
    TSunucuSureci hazirlik({QStringLiteral("--stoklar"), QString::number(stoklar)});
    if (!hazirlik.Baslat()) {
      std::fprintf(stderr, "sunucu başlamadı: %s\n", qPrintable(hazirlik.Hata()));
      return 1;
    }
    hazirlik.Durdur();
    if (!QFile::copy(hazirlik.VeritabaniYolu(), vtYolu) || !BayileriKaydet(vtYolu, bayiSayisi)) {
      std::fprintf(stderr, "bayiler kaydedilemedi\n");
      return 1;
    }
  }
  // The measured server runs on the copy; --isci is passed only when --sunucu-isci is present,
  // with 32 if its value is missing.
  QStringList sunucuArg{QStringLiteral("--db"), vtYolu, QStringLiteral("--stoklar"), QString::number(stoklar)};
  if (arg.contains(QStringLiteral("--sunucu-isci")))
    sunucuArg << QStringLiteral("--isci") << QString::number(Secenek(arg, "--sunucu-isci", 32));
  TSunucuSureci sunucu(sunucuArg);
  if (!sunucu.Baslat()) {
    std::fprintf(stderr, "sunucu başlamadı: %s\n", qPrintable(sunucu.Hata()));
    return 1;
  }
  // Baseline resident size, read before any dealer connects.
  const long rssBas = RssKb(sunucu.Pid());

  std::vector<Bayi> bayiler(static_cast<size_t>(bayiSayisi));
  for (int i = 0; i < bayiSayisi; ++i) {
    Bayi& b = bayiler[size_t(i)];
    b.no = 1000 + i;
    b.kimlik = QStringLiteral("BAYI-%1").arg(b.no);
    b.kullanici = QStringLiteral("BAYI%1").arg(b.no);
  }

  // every dealer's notification stream
  std::vector<std::unique_ptr<HamSoket>> kanallar;
  // Each dealer gets a raw socket that sends an event-stream GET carrying its computer and user
  // headers; the sockets stay open until after the workers stop.
  for (const Bayi& b : bayiler) {
    kanallar.push_back(std::make_unique<HamSoket>(sunucu.Port()));
    kanallar.back()->Yaz(("GET /datasnap/kanal/Kolmaren?id=KolmarenId HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                          "Accept: text/event-stream\r\nX-Dravik-Kimlik: " + b.kimlik.toStdString() +
                          "\r\nX-Dravik-Kullanici: " + b.kullanici.toStdString() + "\r\n\r\n"));
  }
  int bagliKanal = 0;
  // A stream counts as connected only if ": bagli" arrives within the 20000 wait; the exit code
  // needs every stream connected.
  for (auto& k : kanallar) bagliKanal += k->Bekle(": bagli", 20000) ? 1 : 0;
  std::printf("bayi=%d kanal=%d stok=%d sure=%ds isci=%d\n", bayiSayisi, bagliKanal, stoklar, sureSn, isciSayisi);
  std::fflush(stdout);

  Olcumler o;
  std::atomic<bool> dur{false};
  // Shared across threads to make basket quantities and order notes unique.
  std::atomic<long> sayac{0};
  // The last entry "%" is reached only through the zar < 3 branch, because zar % 7 yields 0 to 6:
  // zar 10 searches "VALEO 1.6".
  const QStringList aramalar = {QStringLiteral("FREN"), QStringLiteral("BOSCH FORD"), QStringLiteral("FILTRE"),
                                QStringLiteral("VALEO 1.6"), QStringLiteral("FIAT"), QStringLiteral("TOYOTA"),
                                QStringLiteral("RENAULT"), QStringLiteral("%")};
  // The clock starts before the logins below, so their time is part of the run's length and of
  // cagri_s.
  const double basla = SimdiMs();

  // the session records, as the login gets them
  {
    TSQLConnection bag;
    sunucu.Ayarla(bag);
    bag.Open();
    for (Bayi& b : bayiler) {
      // One connection fetches every dealer's session record; result[0] of the reply becomes
      // oturum, which searches, basket adds, orders and BalonGetir send back.
      const QByteArray c = bag.Cagir(QStringLiteral("BuyukGetir"), Json({b.kimlik}));
      b.oturum = QJsonDocument::fromJson(c).object().value(QStringLiteral("result")).toArray().at(0).toObject();
    }
  }

  // Worker sira serves dealers sira, sira+N, and so on. With 1000 dealers and 64 workers, workers
  // 0 to 39 get 16 dealers each and workers 40 to 63 get 15. The seed depends only on sira, so
  // each worker draws the same sequence of random numbers on every run.
  auto isci = [&](int sira) {
    std::mt19937 r(unsigned(sira) * 7919u + 1);
    std::vector<Bayi*> benim;
    for (size_t i = size_t(sira); i < bayiler.size(); i += size_t(isciSayisi)) benim.push_back(&bayiler[i]);
    // The first actions are spread over the first 5 s so the dealers do not all start together.
    for (Bayi* b : benim) b->sonraki = SimdiMs() + std::uniform_real_distribution<double>(0, 5000)(r);
    while (!dur.load()) {
      // Picks the dealer whose next action is due soonest.
      Bayi* b = *std::min_element(benim.begin(), benim.end(), [](Bayi* x, Bayi* y) { return x->sonraki < y->sonraki; });
      const double bekle = b->sonraki - SimdiMs();
      if (bekle > 0) {
        // Sleeps at most 200 ms so that dur is noticed quickly: 750.4 ms left sleeps 200 ms, 120.7
        // ms left sleeps 121 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(200, int(bekle) + 1)));
        continue;
      }
      // The next time is set from now, before the call runs.
      b->sonraki = SimdiMs() + std::uniform_real_distribution<double>(2000, 8000)(r);  // think time
      // The dice pick the action: 0–29 search (0–2 the whole catalogue), 30–54 basket load, 55–74
      // basket add, 75–84 mark, 85–89 order, 90–99 page loads.
      const int zar = std::uniform_int_distribution<int>(0, 99)(r);
      // tur starts as "baglan", so an exception thrown by Open is counted as a connection error.
      std::string tur = "baglan";
      // Each action opens its own connection and closes it at the end, with a 30 s read timeout.
      TSQLConnection bag;
      sunucu.Ayarla(bag, b->kimlik, b->kullanici);
      bag.ReadTimeoutMs = 30000;
      try {
        double t0 = SimdiMs();
        bag.Open();
        // Connecting is timed apart from the call; the call's clock restarts just after.
        o.Sure("baglan", SimdiMs() - t0);
        t0 = SimdiMs();
        if (zar < 30) {
          const QString metin = zar < 3 ? QStringLiteral("%") : aramalar[zar % (aramalar.size() - 1)];
          tur = zar < 3 ? "arama_tum" : "arama";
          bag.Cagir(QStringLiteral("StokAraGetirDravik"), Json({metin, b->oturum}));
        } else if (zar < 55) {
          tur = "sepet_yukle";
          // Reads result[0] of SepetVer2 as a column packet: it finds the index of the field named
          // SIRANO in "fields" and takes the array at that index in "columns" as the line numbers.
          const QJsonObject p = QJsonDocument::fromJson(bag.Cagir(QStringLiteral("SepetVer2"), Json({b->no})))
                                    .object().value(QStringLiteral("result")).toArray().at(0).toObject();
          const QJsonArray alanlar = p.value(QStringLiteral("fields")).toArray();
          b->satirlar.clear();
          for (int c = 0; c < alanlar.size(); ++c)
            if (alanlar.at(c).toObject().value(QStringLiteral("name")).toString() == QLatin1String("SIRANO"))
              for (const QJsonValue v : p.value(QStringLiteral("columns")).toArray().at(c).toArray()) b->satirlar.push_back(v.toInt());
        } else if (zar < 75) {
          tur = "sepet_ekle";
          // The quantity is 1,000,000 plus the counter, so the first add writes 1000000 and the
          // next 1000001; the final check looks each of them up.
          const double miktar = double(1000000 + sayac.fetch_add(1));  // unique: finds the line afterwards
          const int stok = std::uniform_int_distribution<int>(1, stoklar)(r);
          const QByteArray c = bag.Cagir(QStringLiteral("SepetEkle2"),
                                         Json({b->oturum, b->no, stok, "", "", miktar, 20.0, 10.0, 0.0, 0, 0, 0.0, 0.0, 0.0}));
          // Only the exact reply with result 1 is acknowledged; any other reply is recorded as an
          // error together with its text.
          if (c == "{\"result\":[1]}") {
            std::lock_guard<std::mutex> k(o.kilit);
            o.eklenenler.push_back(miktar);
          } else {
            o.Hata(tur, c.toStdString());
          }
        } else if (zar < 85) {
          tur = "sepet_isaret";  // a line seen at the last load (or the basket's load first)
          // With no lines seen yet, the action becomes a basket load recorded as sepet_yukle;
          // otherwise zar picks a seen line and sets its selection to zar % 2.
          if (b->satirlar.empty()) tur = "sepet_yukle", bag.Cagir(QStringLiteral("SepetVer2"), Json({b->no}));
          else bag.Cagir(QStringLiteral("SepetSecimGuncelle"), Json({b->satirlar[size_t(zar) % b->satirlar.size()], zar % 2}));
        } else if (zar < 90) {
          tur = "siparis";
          const QString not_ = QStringLiteral("yuk-%1").arg(sayac.fetch_add(1));
          const QByteArray c = bag.Cagir(QStringLiteral("SiparisKaydetDravik"), Json({b->oturum, b->no, 1, 1, not_, 0, 1, 0.0, ""}));
          std::lock_guard<std::mutex> k(o.kilit);
          // A true reply records the note as a written order; any other reply counts in
          // bosSiparis.
          if (c == "{\"result\":[true]}") o.siparisler.push_back(not_);
          else ++o.bosSiparis;
        } else {
          tur = "sayfa";
          // 90–93 previous orders, 94–96 the account statement, 97–99 BalonGetir.
          if (zar < 94) bag.Cagir(QStringLiteral("OncekiSiparisler"), Json({b->no}));
          else if (zar < 97) bag.Cagir(QStringLiteral("CariEkstreVer"), Json({b->no}));
          else bag.Cagir(QStringLiteral("BalonGetir"), Json({b->oturum}));
        }
        // Only calls that return without throwing enter the latency figures.
        o.Sure(tur, SimdiMs() - t0);
      } catch (const std::exception& e) {
        o.Hata(tur, e.what());
      }
      // Runs after the catch as well, so a failed action still closes its connection.
      bag.Close();
    }
  };

  std::vector<std::thread> isciler;
  for (int i = 0; i < isciSayisi; ++i) isciler.emplace_back(isci, i);

  // notifications every 5 s and the server's resident size every 5 s
  std::vector<long> rss;
  int gonderilen = 0;
  const qint64 pid = sunucu.Pid();
  while (SimdiMs() - basla < sureSn * 1000.0) {
    const double hedef = SimdiMs() + 5000;
    // A notification counts as sent only when Bildir returns a non-negative value; each stream is
    // later checked against this count.
    if (sunucu.Bildir(QStringLiteral("yenile")) >= 0) ++gonderilen;
    rss.push_back(RssKb(pid));
    // take what the streams bring meanwhile
    std::vector<pollfd> p;
    for (auto& k : kanallar) p.push_back({k->Fd(), POLLIN, 0});
    while (SimdiMs() < hedef) {
      // Waits up to 200 ms on all streams; a timeout or error just loops until the 5 s mark, and
      // every readable stream is drained.
      if (::poll(p.data(), p.size(), 200) <= 0) continue;
      for (size_t i = 0; i < p.size(); ++i)
        if (p[i].revents) kanallar[i]->Bosalt();
    }
  }
  // Workers see the flag only between actions, so join waits for each worker's current call to
  // end.
  dur.store(true);
  for (auto& t : isciler) t.join();
  const double toplamSn = (SimdiMs() - basla) / 1000.0;
  int eksikBildirim = 0;
  for (auto& k : kanallar) {
    k->Bosalt();
    size_t n = 0;
    // Counts the "event: bildirim" lines in everything the stream received; a stream with fewer
    // than were sent counts as missing.
    for (size_t p = k->Alinan().find("event: bildirim"); p != std::string::npos; p = k->Alinan().find("event: bildirim", p + 1)) ++n;
    if (int(n) < gonderilen) ++eksikBildirim;
  }
  // The streams are closed before the last resident size is read.
  kanallar.clear();
  const long rssSon = RssKb(pid);
  sunucu.Durdur();

  // every acknowledged write exactly once
  int tekrar = 0, kayip = 0;
  {
    sqlite3* db = nullptr;
    // The database is read after the server has stopped, directly from the file.
    sqlite3_open_v2(vtYolu.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // Both tables are summed, so a quantity found in either counts; 0 means lost and more than 1
    // means duplicated.
    sqlite3_prepare_v2(db, "SELECT (SELECT COUNT(*) FROM sepet WHERE MIKTAR = ?1) + "
                           "(SELECT COUNT(*) FROM siparissatirlari WHERE MIKTAR = ?1)", -1, &st, nullptr);
    for (double m : o.eklenenler) {
      sqlite3_bind_double(st, 1, m);
      const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
      sqlite3_reset(st);
      if (n == 0) ++kayip;
      if (n > 1) ++tekrar;
    }
    sqlite3_finalize(st);
    // Each acknowledged order note must match exactly one order's ACIKLAMA.
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM siparisler WHERE ACIKLAMA = ?", -1, &st, nullptr);
    for (const QString& s : o.siparisler) {
      const QByteArray u = s.toUtf8();
      sqlite3_bind_text(st, 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
      const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
      sqlite3_reset(st);
      if (n == 0) ++kayip;
      if (n > 1) ++tekrar;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
  }

  long cagri = 0;
  int hata = 0;
  std::printf("%-13s %7s %8s %8s %8s %8s\n", "tur", "adet", "p50_ms", "p95_ms", "p99_ms", "en_ms");
  std::map<std::string, double> p99;
  for (auto& [tur, v] : o.sureler) {
    cagri += long(v.size());
    // The declarators run in order, so v is already sorted when d takes v.back(), which is the
    // largest value.
    const double a = Yuzdelik(v, 0.5), b = Yuzdelik(v, 0.95), c = Yuzdelik(v, 0.99), d = v.empty() ? 0 : v.back();
    p99[tur] = c;
    std::printf("%-13s %7zu %8.1f %8.1f %8.1f %8.1f\n", tur.c_str(), v.size(), a, b, c, d);
  }
  for (auto& [tur, n] : o.hatalar) {
    hata += n;
    std::printf("hata %-13s %d\n", tur.c_str(), n);
  }
  for (const auto& h : o.hataOrnekleri) std::printf("  %s\n", h.c_str());
  std::printf("yazma: sepet satiri %zu, siparis %zu (isaretsiz sepet: %d); tekrar %d, kayip %d\n", o.eklenenler.size(),
              o.siparisler.size(), o.bosSiparis, tekrar, kayip);
  std::printf("bildirim: %d gonderildi, eksik alan kanal %d\n", gonderilen, eksikBildirim);
  std::printf("rss_kb: basta %ld", rssBas);
  for (long k : rss) std::printf(" %ld", k);
  std::printf(" sonda %ld\n", rssSon);
  // Basket and search figures are the worst p99 among their kinds; a kind with no samples adds 0.
  const double p99Sepet = std::max({p99["sepet_yukle"], p99["sepet_ekle"], p99["sepet_isaret"]});
  const double p99Arama = std::max(p99["arama"], p99["arama_tum"]);
  const size_t yarim = rss.size() / 2;
  // Peak of the first half of the samples, at least the first one: 11 samples give yarim 5 and
  // indices 0 to 4.
  const long rssIlkYari = rss.empty() ? 0 : *std::max_element(rss.begin(), rss.begin() + long(std::max<size_t>(yarim, 1)));
  std::printf("SONUC sunucu_yuk bayi=%d kanal=%d sure_s=%.0f cagri=%ld cagri_s=%.1f hata=%d tekrar=%d kayip=%d "
              "eksik_bildirim=%d p99_sepet_ms=%.1f p99_arama_ms=%.1f p99_arama_tum_ms=%.1f rss_ilk_yari_mb=%.1f "
              "rss_son_mb=%.1f\n",
              bayiSayisi, bagliKanal, toplamSn, cagri, double(cagri) / toplamSn, hata, tekrar, kayip, eksikBildirim,
              p99Sepet, p99Arama, p99["arama_tum"], double(rssIlkYari) / 1024.0, double(rssSon) / 1024.0);
  // Exits 0 only with no error, no duplicate or lost write, and every stream connected.
  return hata == 0 && tekrar == 0 && kayip == 0 && bagliKanal == bayiSayisi ? 0 : 1;
}
