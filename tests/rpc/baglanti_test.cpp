// The connection: open/close, the server's error text, refused and broken connections, a
// silent server, malformed answers, clones on two threads.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QtCore/qtestsupport_core.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <thread>

#include "denemesunucusu.h"

namespace {

// One server is shared by every test in the suite and started once. Each test clears the server's
// call log before it runs and removes injected errors after it runs, so an error a test sets up
// with HataKur (some repeat forever, with kez 0) cannot reach the next test.
class BaglantiTest : public ::testing::Test {
 protected:
  // DenemeTopla adds two integers. DenemeHata throws a method error whose text carries the first
  // argument and non-ASCII letters, so the tests check that the text arrives unchanged.
  // DenemeCokme throws a plain std::runtime_error, which the server reports with its own wording.
  static void SetUpTestSuite() {
    s = new DenemeSunucusu;
    s->Yontemler().Ekle(QStringLiteral("DenemeTopla"), [](Cagri& c, Yanit& y) { y.Int(c.Int(0) + c.Int(1)); });
    s->Yontemler().Ekle(QStringLiteral("DenemeHata"), [](Cagri& c, Yanit&) {
      throw YontemHatasi(QStringLiteral("Stok bulunamadı: %1 (çğıöşü)").arg(c.Text(0)));
    });
    s->Yontemler().Ekle(QStringLiteral("DenemeCokme"), [](Cagri&, Yanit&) { throw std::runtime_error("beklenmedik"); });
    s->Baslat();
  }
  static void TearDownTestSuite() {
    delete s;
    s = nullptr;
  }
  // Clearing the log here lets the wait in AyniBaglantiIkinciIsParcacigindanReddedilir see only
  // that test's own call.
  void SetUp() override { s->Istek("DELETE", QStringLiteral("/admin/cagrilar")); }
  void TearDown() override { s->Istek("DELETE", QStringLiteral("/admin/hata")); }
  static DenemeSunucusu* s;
};
DenemeSunucusu* BaglantiTest::s = nullptr;

// A loopback port on which nobody listens.
int BosPort() {
  // Binding to port 0 makes the kernel choose a free loopback port, which getsockname reads back.
  // The socket is closed without listen(), so a connect to that port right after is refused.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t l = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
  close(fd);
  return ntohs(a.sin_port);
}

// A new connection starts closed. Results come wrapped as {"result":[n]}, so 2+40 gives [42]. Once
// Close has run, a call throws instead of opening the connection again.
TEST_F(BaglantiTest, AcCagirKapat) {
  auto b = s->Baglanti();
  EXPECT_FALSE(b->Connected());
  b->Open();
  EXPECT_TRUE(b->Connected());
  EXPECT_EQ(b->Cagir(QStringLiteral("DenemeTopla"), "[2,40]"), QByteArray("{\"result\":[42]}"));
  // the kept-alive connection serves the next call too
  EXPECT_EQ(b->Cagir(QStringLiteral("DenemeTopla"), "[-5,5]"), QByteArray("{\"result\":[0]}"));
  b->Close();
  EXPECT_FALSE(b->Connected());
  EXPECT_THROW(b->Cagir(QStringLiteral("DenemeTopla"), "[1,1]"), EDSHatasi);
}

// The body must have at least 64 bytes of unused capacity past its end. For the 14-byte body
// {"result":[3]}, that means a capacity of at least 78.
TEST_F(BaglantiTest, CevapPaketCozucusuIcinDolguluGelir) {
  auto b = s->Baglanti();
  b->Open();
  const QByteArray c = b->Cagir(QStringLiteral("DenemeTopla"), "[1,2]");
  EXPECT_GE(c.capacity() - c.size(), 64);
}

// This checks the defaults of a fresh connection, then a clone of an open one. The clone copies
// Params and ReadTimeoutMs but starts closed. Its base address joins the host, the port and the
// default context datasnap/.
TEST_F(BaglantiTest, AyarlarVeKopya) {
  TSQLConnection b;
  EXPECT_EQ(b.ConnectionName, QStringLiteral("DataSnapCONNECTION"));
  EXPECT_EQ(b.DriverName, QStringLiteral("DataSnap"));
  EXPECT_FALSE(b.LoginPrompt);
  EXPECT_EQ(b.Params.value(QStringLiteral("CommunicationProtocol")), QStringLiteral("tcp/ip"));
  EXPECT_EQ(b.Params.value(QStringLiteral("Port")), QStringLiteral("9090"));
  EXPECT_EQ(b.Params.value(QStringLiteral("DatasnapContext")), QStringLiteral("datasnap/"));
  EXPECT_EQ(b.Params.value(QStringLiteral("Filters")), QStringLiteral("{}"));

  auto acik = s->Baglanti(1234);
  acik->Open();
  auto k = acik->Clone();
  EXPECT_FALSE(k->Connected());
  EXPECT_EQ(k->Params, acik->Params);
  EXPECT_EQ(k->ReadTimeoutMs, 1234);
  EXPECT_EQ(k->TemelAdres(), QStringLiteral("http://127.0.0.1:%1/datasnap/").arg(s->Port()));
}

// Each row pairs a failing call with the exact text of the client exception. Argument errors name
// the 1-based position and the kind received. Both 1.5 and 3000000000 fail, because the second is
// above 2147483647. ADD_FAILURE catches a call that returned normally.
TEST_F(BaglantiTest, SunucununHataMetniCagiranaUlasir) {
  auto b = s->Baglanti();
  b->Open();
  struct Durum {
    const char* yontem;
    const char* girdi;
    QString metin;
  } durumlar[] = {
      {"DenemeHata", "[\"A-12\"]", QStringLiteral("Stok bulunamadı: A-12 (çğıöşü)")},
      {"DenemeTopla", "[1,\"iki\"]", QStringLiteral("DenemeTopla: 2. parametre tamsayı olmalı (gelen: metin).")},
      {"DenemeTopla", "[1]", QStringLiteral("DenemeTopla: 2. parametre eksik.")},
      {"DenemeTopla", "[1.5,1]", QStringLiteral("DenemeTopla: 1. parametre 32 bit tamsayı olmalı (gelen: sayı).")},
      {"DenemeTopla", "[1,3000000000]", QStringLiteral("DenemeTopla: 2. parametre 32 bit tamsayı olmalı (gelen: sayı).")},
      {"YokBoyleBirYontem", "[]", QStringLiteral("Sunucuda böyle bir yöntem yok: YokBoyleBirYontem")},
      {"DenemeCokme", "[]", QStringLiteral("Sunucuda beklenmeyen bir hata oluştu (DenemeCokme): beklenmedik")},
  };
  for (const auto& d : durumlar) {
    try {
      b->Cagir(QString::fromLatin1(d.yontem), d.girdi);
      ADD_FAILURE() << d.yontem << " hata vermedi";
    } catch (const EDSHatasi& e) {
      EXPECT_EQ(e.Mesaj(), d.metin) << d.yontem;
    }
  }
  // an injected error carries the given text; the next call is normal again
  s->HataKur(QStringLiteral("DenemeTopla"), "hata", 0, QStringLiteral("Sepet kilitli"));
  try {
    b->Cagir(QStringLiteral("DenemeTopla"), "[1,1]");
    ADD_FAILURE();
  } catch (const EDSHatasi& e) {
    EXPECT_EQ(e.Mesaj(), QStringLiteral("Sepet kilitli"));
  }
  // HataKur defaults to kez 1, so the injected error fires once and this call succeeds.
  EXPECT_EQ(b->Cagir(QStringLiteral("DenemeTopla"), "[1,1]"), QByteArray("{\"result\":[2]}"));
}

// The port comes from BosPort, so the connect is refused. The failed Open must throw with this
// wording and leave the object not connected.
TEST_F(BaglantiTest, UlasilamayanSunucudaAcmaHataVerir) {
  TSQLConnection b;
  b.Params.insert(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
  b.Params.insert(QStringLiteral("Port"), QString::number(BosPort()));
  try {
    b.Open();
    ADD_FAILURE() << "açıldı";
  } catch (const EDSHatasi& e) {
    EXPECT_TRUE(e.Mesaj().startsWith(QStringLiteral("Sunucuya bağlanılamadı"))) << e.Mesaj().toStdString();
  }
  EXPECT_FALSE(b.Connected());
}

TEST_F(BaglantiTest, CevapsizKapananBaglanti) {
  auto b = s->Baglanti();
  b->Open();
  // every attempt is refused (the transport retries once on a fresh connection by itself)
  s->HataKur(QStringLiteral("DenemeTopla"), "baglanti_reddet", 0, {}, 0);
  try {
    b->Cagir(QStringLiteral("DenemeTopla"), "[1,1]");
    ADD_FAILURE();
  } catch (const EDSHatasi& e) {
    EXPECT_TRUE(e.Mesaj().startsWith(QStringLiteral("Sunucu bağlantısı beklenmedik şekilde kapandı"))) << e.Mesaj().toStdString();
  }
  // the same connection object recovers on the next call (a new TCP connection)
  s->Istek("DELETE", QStringLiteral("/admin/hata"));
  // After the refusal is cleared, the same object serves calls again without a new Open.
  EXPECT_EQ(b->Cagir(QStringLiteral("DenemeTopla"), "[3,4]"), QByteArray("{\"result\":[7]}"));

  // With ping refused, a fresh connection's Open fails. So Open does more than open a socket, and
  // a failed Open leaves the object not connected.
  s->HataKur(QStringLiteral("ping"), "baglanti_reddet", 0, {}, 0);
  auto b2 = s->Baglanti();
  EXPECT_THROW(b2->Open(), EDSHatasi);
  EXPECT_FALSE(b2->Connected());
}

// ReadTimeoutMs is 1200 and the server delays 8000 ms. An elapsed time under 6000 shows the client
// gave up on its own timer rather than waiting for the server's answer.
TEST_F(BaglantiTest, SessizSunucuOkumaSuresindeKesilir) {
  auto b = s->Baglanti(1200);
  b->Open();
  s->HataKur(QStringLiteral("DenemeTopla"), "gecikme", 8000);
  QElapsedTimer t;
  t.start();
  try {
    b->Cagir(QStringLiteral("DenemeTopla"), "[1,1]");
    ADD_FAILURE();
  } catch (const EDSHatasi& e) {
    EXPECT_TRUE(e.Mesaj().startsWith(QStringLiteral("Sunucu zamanında cevap vermedi"))) << e.Mesaj().toStdString();
  }
  EXPECT_LT(t.elapsed(), 6000);
  // a short delay under the limit is only slow
  s->HataKur(QStringLiteral("DenemeTopla"), "gecikme", 300);
  EXPECT_EQ(b->Cagir(QStringLiteral("DenemeTopla"), "[1,1]"), QByteArray("{\"result\":[2]}"));
}

// Two clones of one connection are opened and used from separate threads at the same time. Their
// inputs do not overlap (0..49 and 1000..1049), so a reply crossed between threads shows up as a
// wrong sum. Exceptions are caught and counted, so none can leave the thread.
TEST_F(BaglantiTest, IkiKopyaIkiIsParcacigindaAyniAnda) {
  auto ana = s->Baglanti();
  std::atomic<int> hatalar{0};
  auto is = [&](int taban) {
    auto k = ana->Clone();
    try {
      k->Open();
      for (int i = 0; i < 50; ++i) {
        // For example, taban 1000 and i 3 send [1003,1] and expect {"result":[1004]}.
        const QByteArray beklenen = "{\"result\":[" + QByteArray::number(taban + i + 1) + "]}";
        if (k->Cagir(QStringLiteral("DenemeTopla"), "[" + QByteArray::number(taban + i) + ",1]") != beklenen) ++hatalar;
      }
      k->Close();
    } catch (...) {
      ++hatalar;
    }
  };
  std::thread a(is, 0), c(is, 1000);
  a.join();
  c.join();
  EXPECT_EQ(hatalar.load(), 0);
}

// A single connection is shared by two threads. While the delayed call runs on the background
// thread, a second call from the main thread must throw the concurrent-use error.
TEST_F(BaglantiTest, AyniBaglantiIkinciIsParcacigindanReddedilir) {
  auto b = s->Baglanti();
  b->Open();
  s->HataKur(QStringLiteral("DenemeTopla"), "gecikme", 1500);
  // The thread captures b by reference, so it is joined before the test returns and b is
  // destroyed.
  std::thread yavas([&] { b->Cagir(QStringLiteral("DenemeTopla"), "[1,1]"); });
  // wait until the slow call has reached the server
  EXPECT_TRUE(QTest::qWaitFor([&] { return s->Istek("GET", QStringLiteral("/admin/cagrilar")).contains("DenemeTopla"); }, 5000));
  try {
    b->Cagir(QStringLiteral("DenemeTopla"), "[2,2]");
    ADD_FAILURE();
  } catch (const EDSHatasi& e) {
    EXPECT_EQ(e.Mesaj(), QStringLiteral("Bağlantı aynı anda iki iş parçacığından kullanılamaz."));
  }
  yavas.join();
}

TEST_F(BaglantiTest, BozukCevap) {
  auto b = s->Baglanti();
  b->Open();
  s->HataKur(QStringLiteral("DenemeTopla"), "bozuk_cevap");
  // the transport hands the body on; the proxy's reader rejects it (see the proxy tests)
  const QByteArray c = b->Cagir(QStringLiteral("DenemeTopla"), "[1,1]");
  // The call returned normally, and a null document shows the corrupt body came back to the caller
  // as it is.
  EXPECT_TRUE(QJsonDocument::fromJson(c).isNull());
}

}  // namespace
