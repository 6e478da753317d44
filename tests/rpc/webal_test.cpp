// The plain web GET: answers, refusals and bounds against a small web host on a loopback port.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QString>
#include <atomic>
#include <future>
#include <thread>

#include "platform/rpc/webal.h"

namespace {

class WebSunucusu {
 public:
  WebSunucusu() {
    s_.Get("/ip.php", [](const httplib::Request&, httplib::Response& r) { r.set_content("85.105.1.2\n", "text/plain"); });
    s_.Get("/yok", [](const httplib::Request&, httplib::Response& r) {
      r.status = 404;
      r.set_content("yok", "text/plain");
    });
    s_.Get("/yonlendir", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ip.php"); });
    s_.Get("/buyuk", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(300 * 1024, 'x'), "application/octet-stream");
    });
    // A body that never ends (no length announced).
    s_.Get("/sonsuz", [](const httplib::Request&, httplib::Response& r) {
      // Each call writes another 16 KB and returns the write result, so the body goes on until
      // writing fails.
      r.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
        const std::string parca(16 * 1024, 'y');
        return sink.write(parca.data(), parca.size());
      });
    });
    // Announces 5000 bytes, sends 100 and closes.
    s_.Get("/yarim", [](const httplib::Request&, httplib::Response& r) {
      // Announces 5000 bytes. The call at offset 0 writes 100 bytes, and the next call (offset
      // 100) returns false, so the response ends 4900 bytes short.
      r.set_content_provider(5000, "application/octet-stream", [](size_t ofset, size_t, httplib::DataSink& sink) {
        if (ofset > 0) return false;
        const std::string parca(100, 'z');
        sink.write(parca.data(), parca.size());
        return true;
      });
    });
    // Answers only when the test lets it.
    s_.Get("/sessiz", [this](const httplib::Request&, httplib::Response& r) {
      // Blocks until the destructor fulfils the promise, which keeps this answer back for longer
      // than the 300 ms read limit used by the tests.
      birak_.wait();
      r.set_content("gec", "text/plain");
    });
    port_ = s_.bind_to_any_port("127.0.0.1");
    is_ = std::thread([this] { s_.listen_after_bind(); });
  }
  ~WebSunucusu() {
    // The promise is set before stop and join, so a /sessiz handler still waiting is released
    // before the server is stopped and its thread joined.
    birakici_.set_value();
    s_.stop();
    is_.join();
  }
  QString Adres(const char* yol) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(QLatin1String(yol)); }

 private:
  httplib::Server s_;
  int port_ = 0;
  std::thread is_;
  std::promise<void> birakici_;
  // Declared after birakici_ because members are initialized in declaration order. The
  // shared_future lets several handler calls wait on one promise.
  std::shared_future<void> birak_ = birakici_.get_future().share();
};

// A loopback port on which nobody listens: bound for a moment, then closed.
int KapaliPort() {
  // Binding with sin_port 0 lets the kernel choose a free port; getsockname reads it back, and
  // closing the socket leaves nobody listening there.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t boy = sizeof a;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &boy);
  ::close(s);
  return ntohs(a.sin_port);
}

}  // namespace

// Each case uses a fresh request with okumaMs 300, so the silent route fails quickly. Successes
// must return the body with status 200, and that includes the redirect, which must land on
// /ip.php's body. Failures only need DurumMetni to start with the expected text.
TEST(WebAl, CevaplarVeRetler) {
  WebSunucusu web;
  struct Durum {
    const char* ad;
    QString adres;
    qint64 enFazla;
    bool basarili;
    const char* beklenen;  // the body when it succeeds, else the start of the message
  };
  const Durum durumlar[] = {
      {"düz cevap", web.Adres("/ip.php"), 4096, true, "85.105.1.2\n"},
      {"yönlendirme", web.Adres("/yonlendir"), 4096, true, "85.105.1.2\n"},
      {"hata sayfası", web.Adres("/yok"), 4096, false, "HTTP 404 Not Found"},
      {"duyurulan boy sınırın üstünde", web.Adres("/buyuk"), 1000, false,
       "Yanıt izin verilen boyutu (1000 bayt) aşıyor (ayrıntı: "},
      {"bitmeyen gövde", web.Adres("/sonsuz"), 100000, false, "Yanıt izin verilen boyutu (100000 bayt) aşıyor (ayrıntı: "},
      {"yarım gövde", web.Adres("/yarim"), 100000, false, "127.0.0.1 ile bağlantı yanıt tamamlanmadan kesildi (ayrıntı: "},
      {"kapalı kapı", QStringLiteral("http://127.0.0.1:%1/ip.php").arg(KapaliPort()), 4096, false,
       "127.0.0.1 ile bağlantı kurulamadı (ayrıntı: "},
      {"sessiz sunucu", web.Adres("/sessiz"), 4096, false, "127.0.0.1 zamanında cevap vermedi (ayrıntı: "},
      {"geçersiz adres", QStringLiteral("ftp://127.0.0.1/ip.php"), 4096, false, "Geçersiz adres: ftp://127.0.0.1/ip.php"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    TWebIstegi istek;
    istek.adres = d.adres;
    istek.enFazlaBayt = d.enFazla;
    istek.okumaMs = 300;
    const TWebYaniti y = WebAl(istek);
    EXPECT_EQ(y.Basarili(), d.basarili);
    if (d.basarili) {
      EXPECT_EQ(y.govde, QByteArray(d.beklenen));
      EXPECT_EQ(y.durum, 200);
    } else {
      const QString metin = y.DurumMetni();
      EXPECT_TRUE(metin.startsWith(QString::fromUtf8(d.beklenen))) << metin.toStdString();
    }
  }
}

// The progress callback's last call must report both the bytes read and the total as the full 300
// KB, matching duyurulanUzunluk.
TEST(WebAl, IlerlemeSonundaButunuGosterir) {
  WebSunucusu web;
  TWebIstegi istek;
  istek.adres = web.Adres("/buyuk");
  qint64 sonOkunan = -1, sonToplam = -1;
  istek.ilerleme = [&](qint64 okunan, qint64 toplam) {
    sonOkunan = okunan;
    sonToplam = toplam;
  };
  const TWebYaniti y = WebAl(istek);
  ASSERT_TRUE(y.Basarili()) << y.DurumMetni().toStdString();
  EXPECT_EQ(y.govde.size(), 300 * 1024);
  EXPECT_EQ(y.duyurulanUzunluk, 300 * 1024);
  EXPECT_EQ(sonOkunan, 300 * 1024);
  EXPECT_EQ(sonToplam, 300 * 1024);
}

// The size limit is 2^40 so it cannot end the endless body first. The progress callback sets dur
// once more than 64 KB has arrived, and the result must be not tamam, with the cancel message.
TEST(WebAl, DurdurulanIstekIptalDer) {
  WebSunucusu web;
  std::atomic_bool dur{false};
  TWebIstegi istek;
  istek.adres = web.Adres("/sonsuz");
  istek.enFazlaBayt = qint64(1) << 40;
  istek.dur = &dur;
  istek.ilerleme = [&](qint64 okunan, qint64) {
    if (okunan > 64 * 1024) dur = true;
  };
  const TWebYaniti y = WebAl(istek);
  EXPECT_FALSE(y.tamam);
  EXPECT_EQ(y.hata, QStringLiteral("İptal edildi."));
}
