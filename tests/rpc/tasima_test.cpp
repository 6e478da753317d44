// The server's transport under many, slow and hostile clients: notification streams beyond the
// worker count, idle and slow connections closed while calls keep answering, request bodies
// bounded in every transfer encoding, the call log bounded in bytes, admin endpoints behind
// their option.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <memory>
#include <vector>

#include "denemesunucusu.h"
#include "server/cagrikaydi.h"
#include "server/tasima.h"
#include "tests/ortak/hamsoket.h"

namespace {

// Ends after the Content-Type line with no blank line. Callers add a length or transfer-encoding
// header and the blank line, or leave the head unfinished to act as a slow client.
std::string PostBasi(const char* yol) {
  return std::string("POST ") + yol + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
}

// Forty notification streams against eight workers. Each stream must first see ": bagli". A normal
// call must still be answered, /admin/bildir must report all 40 receivers, and each stream must
// get the message. Once the sockets close, the listener count must drop to 0 within 5 s.
TEST(Tasima, KanalSayisiIscilerdenFazlaOlsaDaCagrilarCevaplanir) {
  DenemeSunucusu s;  // 8 workers
  s.Baslat();
  std::vector<std::unique_ptr<HamSoket>> kanallar;
  for (int i = 0; i < 40; ++i) {
    kanallar.push_back(std::make_unique<HamSoket>(s.Port()));
    ASSERT_TRUE(kanallar.back()->Yaz("GET /datasnap/kanal/Kolmaren?id=KolmarenId HTTP/1.1\r\nHost: a\r\n\r\n"));
  }
  for (auto& k : kanallar) ASSERT_TRUE(k->Bekle(": bagli", 5000));

  auto bag = s.Baglanti(5000);
  bag->Open();
  EXPECT_TRUE(bag->Cagir(QStringLiteral("KayanYaziGetir"), "[]").startsWith("{\"result\":[\""));
  int durum = 0;
  const QByteArray alici = s.Istek("POST", QStringLiteral("/admin/bildir"), "{\"mesaj\":\"yenile\"}", &durum);
  EXPECT_EQ(durum, 200);
  EXPECT_EQ(alici, QByteArray("{\"alici\":40}"));
  for (auto& k : kanallar) EXPECT_TRUE(k->Bekle("\"mesaj\":\"yenile\"", 5000));
  kanallar.clear();
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.Istek("GET", QStringLiteral("/admin/dinleyiciler")) == "{\"sayi\":0}"; }, 5000));
}

// 150 idle sockets that send nothing and 150 that start a POST head and never finish it. The slow
// ones add one header line per pass of the loop while ten fresh connections each make a call that
// must be answered.
TEST(Tasima, YavasVeBostaBaglantilarKapanirCagrilarCevaplanmayaDevamEder) {
  DenemeSunucusu s;
  s.Baslat();
  std::vector<std::unique_ptr<HamSoket>> bosta, yavas;
  for (int i = 0; i < 150; ++i) {
    bosta.push_back(std::make_unique<HamSoket>(s.Port()));
    yavas.push_back(std::make_unique<HamSoket>(s.Port()));
    ASSERT_TRUE(yavas.back()->Yaz(PostBasi("/datasnap/rest/TServerMethods1/KayanYaziGetir")));
  }
  // meanwhile every call of a normal client is answered
  for (int i = 0; i < 10; ++i) {
    auto bag = s.Baglanti(3000);
    bag->Open();
    EXPECT_TRUE(bag->Cagir(QStringLiteral("KayanYaziGetir"), "[]").startsWith("{\"result\":[")) << i;
    // the slow ones dribble one more header line
    for (auto& y : yavas) y->Yaz("X-Yavas: 1\r\n");
  }
  // the server closes both kinds after a few seconds (idle 5 s, a request head within 5 s)
  for (auto& b : bosta) EXPECT_TRUE(b->KapandiMi(12000));
  for (auto& y : yavas) EXPECT_TRUE(y->KapandiMi(12000));
  // After the slow and idle sockets close, the open-connection count must fall to at most one
  // within 5 s.
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.sunucu->AcikBaglanti() <= 1; }, 5000)) << s.sunucu->AcikBaglanti();
}

// Drives HttpTasima directly with a 1024-byte body limit. The handler answers with the body length
// it received, and the stream handler returns an empty function.
TEST(Tasima, IstekGovdesiHerAktarimBicimindeSinirli) {
  TasimaAyarlari a;
  a.govdeSiniri = 1024;
  a.isci = 2;
  HttpTasima t(a, [](const GelenIstek& i, GidenCevap& c) { c.govde = std::to_string(i.govde.size()); }, "/kanal/",
               [](const GelenIstek&, std::shared_ptr<OlayAkisi>) { return std::function<void()>(); });
  const int port = t.Baslat();
  // Builds a chunked body in pieces of at most 300 bytes, each with its size in hex, ending with
  // the zero chunk. For example, 900 gives three "12c" chunks, and 5000 gives sixteen "12c" chunks
  // and one "c8".
  auto parcali = [](size_t n) {
    std::string g;
    for (size_t kalan = n; kalan > 0;) {
      const size_t p = std::min<size_t>(kalan, 300);
      char bas[16];
      snprintf(bas, sizeof bas, "%zx\r\n", p);
      g += bas + std::string(p, 'a') + "\r\n";
      kalan -= p;
    }
    return g + "0\r\n\r\n";
  };
  struct Durum {
    const char* ad;
    std::string istek;
    const char* beklenen;
  };
  // 500 and 900 bytes fit under 1024 and get 200. 2000 and 5000 bytes get 413 whether or not a
  // length is announced. A 40000-byte header line gets 431.
  const Durum durumlar[] = {
      {"uzunluklu kucuk", PostBasi("/x") + "Content-Length: 500\r\n\r\n" + std::string(500, 'a'), "200 OK"},
      {"uzunluklu buyuk", PostBasi("/x") + "Content-Length: 2000\r\n\r\n" + std::string(2000, 'a'), "413 "},
      {"parcali kucuk", PostBasi("/x") + "Transfer-Encoding: chunked\r\n\r\n" + parcali(900), "200 OK"},
      {"parcali buyuk", PostBasi("/x") + "Transfer-Encoding: chunked\r\n\r\n" + parcali(5000), "413 "},
      {"dev baslik", PostBasi("/x") + "X-Dolgu: " + std::string(40000, 'b') + "\r\n\r\n", "431 "},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // A fresh socket for each case, so a connection closed after a refusal cannot affect the next
    // case.
    HamSoket k(port);
    k.Yaz(d.istek);
    EXPECT_TRUE(k.Bekle(d.beklenen, 5000)) << k.Alinan();
  }
  t.Durdur();
}

// Two hundred entries, each with a 100000-character text, against a 20000-byte limit. The total
// must stay within the limit and the long text must be cut to kEnUzunMetin characters plus "…",
// while the object parameter keeps its fields. The newest line is read as the next-to-last split
// element, the text being taken to end with a newline.
TEST(Tasima, CagriKaydiBaytlaSinirliUzunMetinKesilir) {
  CagriKaydi kayit({}, 20000);
  const QString uzun(100000, u'x');
  const QJsonObject oturum{{"type", "baglantiu.TSonucBilgisi"}, {"fields", QJsonObject{{"FADI", "MUSTERI"}}}};
  for (int i = 0; i < 200; ++i) kayit.Ekle(QStringLiteral("StokAraGetirDravik"), {uzun + QString::number(i), oturum});
  EXPECT_LE(kayit.Bayt(), 20000);
  const QList<QByteArray> satirlar = kayit.Satirlar().split('\n');
  ASSERT_GE(satirlar.size(), 3);
  const QJsonObject son = QJsonDocument::fromJson(satirlar.at(satirlar.size() - 2)).object();
  const QJsonArray p = son.value(QStringLiteral("params")).toArray();
  EXPECT_TRUE(p.at(0).toString().startsWith(QString(CagriKaydi::kEnUzunMetin, u'x') + QStringLiteral("…")));
  EXPECT_EQ(p.at(1).toObject().value("fields").toObject().value("FADI").toString(), QStringLiteral("MUSTERI"));
}

// Even with a 100000-byte parameter, a call to an unknown method gets 404 and adds nothing to the
// call log.
TEST(Tasima, BilinmeyenYontemKaydaGirmez) {
  DenemeSunucusu s;
  s.Baslat();
  int durum = 0;
  s.Istek("POST", QStringLiteral("/datasnap/rest/TServerMethods1/BoyleBirYontemYok"),
          "{\"params\":[\"" + QByteArray(100000, 'x') + "\"]}", &durum);
  EXPECT_EQ(durum, 404);
  EXPECT_TRUE(s.Istek("GET", QStringLiteral("/admin/cagrilar")).isEmpty());
}

// Each case starts its own server and checks only the status line. The admin endpoint gives 404
// when off and 200 when on without a key. With a key set it gives 403 unless X-Dravik-Yonetim
// matches exactly.
TEST(Tasima, YonetimUclariSecenekleAcilirAnahtarIster) {
  struct Durum {
    const char* ad;
    bool yonetim;
    const char* anahtar;
    QByteArray baslik;
    int beklenen;
  };
  const Durum durumlar[] = {
      {"kapali", false, "", {}, 404},
      {"acik", true, "", {}, 200},
      {"anahtarsiz istek", true, "gizli", {}, 403},
      {"yanlis anahtar", true, "gizli", "X-Dravik-Yonetim: baska", 403},
      {"dogru anahtar", true, "gizli", "X-Dravik-Yonetim: gizli", 200},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    SunucuAyarlari a;
    a.port = 0;
    a.veri.stokAdedi = 20;
    a.yonetim = d.yonetim;
    a.yonetimAnahtari = QString::fromLatin1(d.anahtar);
    Sunucu s(a);
    s.Baslat();
    HamSoket k(s.Port());
    // The extra header line is sent only when the case has one; the blank line always ends the
    // head.
    k.Yaz("GET /admin/cagrilar HTTP/1.1\r\nHost: a\r\n" + (d.baslik.isEmpty() ? std::string() : d.baslik.toStdString() + "\r\n") + "\r\n");
    EXPECT_TRUE(k.Bekle("HTTP/1.1 " + std::to_string(d.beklenen), 5000)) << k.Alinan();
  }
  // never on an address others can reach without a key
  SunucuAyarlari a;
  a.port = 0;
  a.adres = QStringLiteral("0.0.0.0");
  a.yonetim = true;
  Sunucu s(a);
  EXPECT_THROW(s.Baslat(), std::runtime_error);
}

}  // namespace
