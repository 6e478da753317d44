// Hostile and broken replies against the connection: a reply announcing more than the limit,
// an endless body, error bodies of every form, a silent server; after each the same
// connection object makes a normal call. A write whose answer is lost is never sent again by
// the transport on its own.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "hamsunucu.h"
#include "platform/rpc/dsbaglanti.h"

namespace {

const QByteArray kPing = HamSunucu::Yanit(200, "application/json", "{\"result\":[\"pong\"]}");
const QByteArray kSonuc = HamSunucu::Yanit(200, "application/json", "{\"result\":[7]}");

std::unique_ptr<TSQLConnection> Baglanti(const HamSunucu& s) {
  auto b = std::make_unique<TSQLConnection>();
  b->Params.insert(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
  b->Params.insert(QStringLiteral("Port"), QString::number(s.Port()));
  b->ReadTimeoutMs = 400;
  b->EnBuyukCevapBayt = 1 << 20;
  return b;
}

QString HataMetni(const std::function<void()>& is) {
  try {
    is();
  } catch (const EDSHatasi& e) {
    return e.Mesaj();
  }
  return QStringLiteral("(hata yok)");
}

struct KotuCevap {
  const char* ad;
  HamSunucu::Cevap cevap;
  QString beklenen;  // the message, or its beginning when it ends with "*"
};

TEST(Sinirlar, KotuCevaplarAnlasilirHataVerirBaglantiKullanilirKalir) {
  const KotuCevap durumlar[] = {
      {"17 GB duyuran cevap",
       {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 17000000000\r\n\r\n{\"result\":["},
       QStringLiteral("Sunucunun cevabı izin verilen boyutu (1 MB) aşıyor; işlem durduruldu*")},
      {"sonu gelmeyen gövde",
       {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"result\":[\"", true, false, "x"},
       QStringLiteral("Sunucunun cevabı izin verilen boyutu (1 MB) aşıyor; işlem durduruldu*")},
      {"düz metin 500",
       {HamSunucu::Yanit(500, "text/plain; charset=utf-8", "Veritabanı kilitli, lütfen bekleyin.\n")},
       QStringLiteral("Veritabanı kilitli, lütfen bekleyin.")},
      {"HTML 502",
       {HamSunucu::Yanit(502, "text/html", "<html><head><style>p{}</style></head><body><h1>Ağ geçidi</h1>"
                                           "<p>Sunucu bakımda &amp; kapalı</p></body></html>")},
       QStringLiteral("Ağ geçidi Sunucu bakımda & kapalı")},
      {"JSON message 503", {HamSunucu::Yanit(503, "application/json", "{\"message\":\"Bakım çalışması\"}")},
       QStringLiteral("Bakım çalışması")},
      {"boş 500", {HamSunucu::Yanit(500, "text/plain", "")}, QStringLiteral("Sunucu isteği yerine getiremedi (HTTP 500).")},
      {"sessiz sunucu", {{}, false, true}, QStringLiteral("Sunucu zamanında cevap vermedi*")},
  };
  for (const KotuCevap& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // request 0: the connection check; 1: the bad answer; then normal answers
    HamSunucu s([&](int sira, const QByteArray&) {
      return sira == 0 ? HamSunucu::Cevap{kPing} : sira == 1 ? d.cevap : HamSunucu::Cevap{kSonuc};
    });
    auto b = Baglanti(s);
    b->Open();
    const QString metin = HataMetni([&] { b->Cagir(QStringLiteral("Deneme"), "[]"); });
    if (d.beklenen.endsWith(u'*'))
      EXPECT_TRUE(metin.startsWith(d.beklenen.chopped(1))) << metin.toStdString();
    else
      EXPECT_EQ(metin, d.beklenen);
    EXPECT_TRUE(b->Connected());
    EXPECT_EQ(b->Cagir(QStringLiteral("Deneme"), "[]"), QByteArray("{\"result\":[7]}"));
  }
}

TEST(Sinirlar, SiniraKadarOlanCevapAlinir) {
  const QByteArray govde = "{\"result\":[\"" + QByteArray((1 << 20) - 15, 'a') + "\"]}";
  ASSERT_EQ(govde.size(), 1 << 20);
  HamSunucu s([&](int sira, const QByteArray&) {
    return HamSunucu::Cevap{sira == 0 ? kPing : HamSunucu::Yanit(200, "application/json", govde)};
  });
  auto b = Baglanti(s);
  b->Open();
  EXPECT_EQ(b->Cagir(QStringLiteral("Deneme"), "[]").size(), govde.size());
  // the default limit leaves room for the largest real answers (a 100,000-row search is ~65 MB)
  EXPECT_EQ(TSQLConnection().EnBuyukCevapBayt, qint64(512) << 20);
}

// A server that accepts and never answers: one opening attempt ends within its own limit
// (AcmaSuresiMs, well under the default 1.8 s here shortened), not the 5 s connect limit.
TEST(Sinirlar, SessizSunucudaAcmaKendiSuresindeBiter) {
  EXPECT_LE(TSQLConnection().AcmaSuresiMs, 2000);
  HamSunucu s([](int, const QByteArray&) { return HamSunucu::Cevap{{}, false, true}; });
  auto b = Baglanti(s);
  b->AcmaSuresiMs = 300;
  b->ConnectTimeoutMs = 5000;
  QElapsedTimer t;
  t.start();
  const QString metin = HataMetni([&] { b->Open(); });
  EXPECT_TRUE(metin.startsWith(QStringLiteral("Sunucu zamanında cevap vermedi"))) << metin.toStdString();
  EXPECT_LT(t.elapsed(), 4000);  // a hang check, not a speed goal
  EXPECT_FALSE(b->Connected());
}

// Each kind of call has its own silence limit: table data may wait longer than a small call.
TEST(Sinirlar, CagriTurununOkumaSuresi) {
  HamSunucu s([](int sira, const QByteArray&) {
    return sira == 0 ? HamSunucu::Cevap{kPing} : HamSunucu::Cevap{{}, false, true};
  });
  auto b = Baglanti(s);
  b->ReadTimeoutMs = 200;
  b->VeriReadTimeoutMs = 200000;
  b->Open();
  const QString kisa = HataMetni([&] { b->Cagir(QStringLiteral("Deneme"), "[]", {TCagriTuru::Kisa, {}}); });
  EXPECT_TRUE(kisa.startsWith(QStringLiteral("Sunucu zamanında cevap vermedi"))) << kisa.toStdString();
  EXPECT_LT(TSQLConnection().ReadTimeoutMs, 60000);
  EXPECT_LT(TSQLConnection().VeriReadTimeoutMs, 60000);
}

// The connection dies after the write went out and before any answer. libcurl would send the
// request again on a new connection when the dead one had been kept alive; a write must not be.
TEST(Sinirlar, CevabiKaybolanYazmaSessizceTekrarlanmaz) {
  std::atomic<int> yazmalar{0};
  HamSunucu s([&](int, const QByteArray& istek) {
    if (istek.startsWith("GET")) return HamSunucu::Cevap{kPing};
    if (istek.contains("/Okuma")) return HamSunucu::Cevap{kSonuc};
    ++yazmalar;
    return HamSunucu::Cevap{{}, true};  // closes without an answer
  });
  auto b = Baglanti(s);
  b->Open();
  EXPECT_FALSE(b->IstekHafizasiVar());
  b->Cagir(QStringLiteral("Okuma"), "[]");  // the connection is now a kept-alive one
  const QString metin = HataMetni([&] { b->Cagir(QStringLiteral("Yazma"), "[]", {TCagriTuru::Yazma, YeniIstekNo()}); });
  EXPECT_EQ(metin.toStdString(),
            QStringLiteral("Sunucu bağlantısı beklenmedik şekilde kapandı (127.0.0.1:%1). İşlemin sunucuda yapılıp "
                           "yapılmadığı bilinmiyor.").arg(s.Port()).toStdString());
  EXPECT_EQ(yazmalar.load(), 1);  // this server keeps no request identifiers: no second try
  EXPECT_EQ(b->Cagir(QStringLiteral("Okuma"), "[]"), QByteArray("{\"result\":[7]}"));
}

TEST(Sinirlar, IstekNumarasi) {
  const QByteArray a = YeniIstekNo(), b = YeniIstekNo();
  EXPECT_EQ(a.size(), 32);
  EXPECT_NE(a, b);
  EXPECT_TRUE(QByteArray::fromHex(a).toHex() == a);
  // the header goes out with the write
  QByteArray gelen;
  HamSunucu s([&](int sira, const QByteArray& istek) {
    if (sira > 0) gelen = istek;
    return HamSunucu::Cevap{sira == 0 ? kPing : kSonuc};
  });
  auto k = Baglanti(s);
  k->Open();
  k->Cagir(QStringLiteral("Yazma"), "[]", {TCagriTuru::Yazma, a});
  EXPECT_TRUE(gelen.contains("\r\nX-Dravik-Istek: " + a + "\r\n")) << gelen.toStdString();
}

}  // namespace
