// The notification channel: registration, delivery on the channel's thread, reconnection after
// the server went away, stop.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QtCore/qtestsupport_core.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "denemesunucusu.h"
#include "hamsunucu.h"
#include "platform/rpc/dskanal.h"

namespace {

// Collects delivered values under a mutex and records the thread of the latest delivery. Bekle
// blocks until at least adet values have arrived, or returns false once ms has passed.
struct Toplayici {
  std::mutex m;
  std::condition_variable k;
  std::vector<QJsonValue> gelenler;
  std::thread::id isParcacigi;
  QJsonValue Ekle(const QJsonValue& v) {
    std::lock_guard<std::mutex> l(m);
    gelenler.push_back(v);
    isParcacigi = std::this_thread::get_id();
    k.notify_all();
    return QJsonValue(true);
  }
  bool Bekle(size_t adet, int ms) {
    std::unique_lock<std::mutex> l(m);
    return k.wait_for(l, std::chrono::milliseconds(ms), [&] { return gelenler.size() >= adet; });
  }
};

// qWaitFor polls the condition and processes Qt events between tries, giving up after ms.
bool Bekle(const std::function<bool()>& kosul, int ms) { return QTest::qWaitFor(kosul, ms); }

// Short reconnect timings let the reconnection tests see several attempts within their waits.
void Ayarla(TDSClientCallbackChannelManager& kanal, int port) {
  kanal.ChannelName = QStringLiteral("Kolmaren");
  kanal.ManagerId = QStringLiteral("KolmarenId");
  kanal.HostName = QStringLiteral("127.0.0.1");
  kanal.Port = QString::number(port);
  kanal.YenidenDenemeMs = 100;
  kanal.EnUzunBeklemeMs = 400;
}

// Returns the server's "alici" count, or -1 on a non-200 status. A failed request therefore never
// passes for "no listeners", which is 0.
int Bildir(DenemeSunucusu& s, const QByteArray& mesaj) {
  int durum = 0;
  const QByteArray c = s.Istek("POST", QStringLiteral("/admin/bildir"), "{\"mesaj\":" + mesaj + "}", &durum);
  return durum == 200 ? QJsonDocument::fromJson(c).object().value(QStringLiteral("alici")).toInt() : -1;
}

// Delivery wraps the payload in an object with the keys "mesaj" and "kanal". The callback runs on
// a thread other than the test's thread.
TEST(Kanal, BildirimKendiIsParcacigindaUlasir) {
  DenemeSunucusu s;
  s.Baslat();
  Toplayici t;
  TDSClientCallbackChannelManager kanal;
  Ayarla(kanal, s.Port());
  ASSERT_TRUE(kanal.RegisterCallback(QStringLiteral("Kolmaren"), [&](const QJsonValue& v) { return t.Ekle(v); }));
  EXPECT_FALSE(kanal.RegisterCallback(QStringLiteral("Kolmaren"), nullptr));  // one callback per name
  ASSERT_TRUE(Bekle([&] { return kanal.Bagli(); }, 5000));
  EXPECT_EQ(Bildir(s, "\"yenile\""), 1);
  EXPECT_EQ(Bildir(s, "{\"sayfa\":\"sepet\",\"adet\":2}"), 1);
  ASSERT_TRUE(t.Bekle(2, 5000));
  EXPECT_EQ(t.gelenler[0].toObject().value(QStringLiteral("mesaj")).toString(), QStringLiteral("yenile"));
  EXPECT_EQ(t.gelenler[0].toObject().value(QStringLiteral("kanal")).toString(), QStringLiteral("Kolmaren"));
  EXPECT_EQ(t.gelenler[1].toObject().value(QStringLiteral("mesaj")).toObject().value(QStringLiteral("adet")).toInt(), 2);
  EXPECT_NE(t.isParcacigi, std::this_thread::get_id());

  // unregistering the last callback stops listening; the server forgets the listener
  EXPECT_TRUE(kanal.UnregisterCallback(QStringLiteral("Kolmaren")));
  EXPECT_FALSE(kanal.UnregisterCallback(QStringLiteral("Kolmaren")));
  // The server notices the lost listener only after some delay, so the test polls until a
  // notification reaches zero recipients.
  EXPECT_TRUE(Bekle([&] { return Bildir(s, "\"x\"") == 0; }, 8000));
}

TEST(Kanal, SunucuGidipGelinceYenidenBaglanir) {
  auto s = std::make_unique<DenemeSunucusu>();
  s->Baslat();
  const int port = s->Port();
  Toplayici t;
  TDSClientCallbackChannelManager kanal;
  Ayarla(kanal, port);
  kanal.RegisterCallback(QStringLiteral("Kolmaren"), [&](const QJsonValue& v) { return t.Ekle(v); });
  ASSERT_TRUE(Bekle([&] { return kanal.Bagli(); }, 5000));
  s.reset();  // the server goes away
  // After the server is destroyed, the channel must report itself disconnected.
  EXPECT_TRUE(Bekle([&] { return !kanal.Bagli(); }, 5000));

  s = std::make_unique<DenemeSunucusu>(port);  // and comes back on the same port
  s->Baslat();
  ASSERT_TRUE(Bekle([&] { return kanal.Bagli(); }, 8000));
  // A count of at least 2 shows the channel made a new connection to the restarted server.
  EXPECT_GE(kanal.BaglantiSayisi(), 2);
  EXPECT_EQ(Bildir(*s, "\"tekrar\""), 1);
  ASSERT_TRUE(t.Bekle(1, 5000));
  EXPECT_EQ(t.gelenler[0].toObject().value(QStringLiteral("mesaj")).toString(), QStringLiteral("tekrar"));
}

TEST(Kanal, UlasilamayanSunucudaDurdurmaBeklemez) {
  TDSClientCallbackChannelManager kanal;
  Ayarla(kanal, 1);  // nothing listens on port 1
  kanal.RegisterCallback(QStringLiteral("Kolmaren"), [](const QJsonValue&) { return QJsonValue(true); });
  // the first attempt has failed and the channel is waiting for or making the next one
  ASSERT_TRUE(Bekle([&] { return kanal.BaglantiSayisi() >= 2; }, 5000));
  EXPECT_FALSE(kanal.Bagli());
  QElapsedTimer t;
  t.start();
  kanal.Durdur();
  EXPECT_LT(t.elapsed(), 2000);
}

// A server that sends an endless line, or an event of endless data lines: the channel holds no
// more than its limit, drops the stream and opens it again later.
TEST(Kanal, SonuGelmeyenOlaySinirdaKesilir) {
  // The first tekrar has no newline, so it makes one endless line. The second repeats whole data
  // lines, so the event never ends. HamSunucu writes tekrar until the client disconnects.
  const QByteArray bas = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n: bagli\n\nevent: bildirim\n";
  for (const QByteArray& tekrar : {QByteArray("data: xxxxxxxxxxxxxxxx"), QByteArray("data: [1,2,3]\n")}) {
    SCOPED_TRACE(tekrar.toStdString());
    HamSunucu s([&](int, const QByteArray&) { return HamSunucu::Cevap{bas, false, false, tekrar}; });
    std::atomic<int> gelen{0};
    TDSClientCallbackChannelManager kanal;
    Ayarla(kanal, s.Port());
    // The limit drops to 64 KiB so it is exceeded quickly.
    kanal.EnBuyukOlayBayt = 64 << 10;
    kanal.RegisterCallback(QStringLiteral("Kolmaren"), [&](const QJsonValue&) {
      ++gelen;
      return QJsonValue(true);
    });
    // At least two overruns and two connections show the stream was dropped and reopened, not
    // dropped only once.
    EXPECT_TRUE(Bekle([&] { return kanal.AsimSayisi() >= 2 && kanal.BaglantiSayisi() >= 2; }, 10000));
    kanal.Durdur();
    // A cut-off event is never delivered, not even in part.
    EXPECT_EQ(gelen.load(), 0);
  }
  // The default limit is 4 MiB, that is 4 << 20 = 4194304 bytes.
  EXPECT_EQ(TDSClientCallbackChannelManager().EnBuyukOlayBayt, qsizetype(4) << 20);
}

}  // namespace
