#pragma once
// A loopback HTTP server that answers with raw bytes as a test tells it: for hostile and broken
// replies the reference server never sends (a huge announced length, an endless body, a plain
// text error page, silence). Each accepted connection is served on its own thread: the request
// is read (headers and the announced body), then the answer of its turn is written; the
// connection stays open for the next request unless the answer closes it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HamSunucu {
 public:
  // What to do with one request: write bytes, then keep the connection or close it; or write
  // nothing and keep waiting (a silent server); or write bytes endlessly until the client goes.
  struct Cevap {
    QByteArray baytlar;
    bool kapat = false;
    bool sessiz = false;
    QByteArray tekrar;  // after baytlar, these bytes again and again until the client goes
  };
  using Senaryo = std::function<Cevap(int sira, const QByteArray& istek)>;

  explicit HamSunucu(Senaryo senaryo) : senaryo_(std::move(senaryo)) {
    dinleyen_ = socket(AF_INET, SOCK_STREAM, 0);
    int evet = 1;
    setsockopt(dinleyen_, SOL_SOCKET, SO_REUSEADDR, &evet, sizeof evet);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(dinleyen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(dinleyen_, 16);
    socklen_t l = sizeof a;
    getsockname(dinleyen_, reinterpret_cast<sockaddr*>(&a), &l);
    port_ = ntohs(a.sin_port);
    kabul_ = std::thread([this] { Kabul(); });
  }
  ~HamSunucu() {
    dur_ = true;
    shutdown(dinleyen_, SHUT_RDWR);
    close(dinleyen_);
    kabul_.join();
    {
      std::lock_guard<std::mutex> k(kilit_);
      for (int fd : baglantilar_) shutdown(fd, SHUT_RDWR);
    }
    for (auto& t : isler_) t.join();
  }

  int Port() const { return port_; }
  int IstekSayisi() const { return sayac_.load(); }
  int BaglantiSayisi() const { return baglantiSayisi_.load(); }

  // A complete answer with a body and its length.
  static QByteArray Yanit(int durum, const QByteArray& tur, const QByteArray& govde, const char* ek = "") {
    return "HTTP/1.1 " + QByteArray::number(durum) + " X\r\nContent-Type: " + tur +
           "\r\nContent-Length: " + QByteArray::number(govde.size()) + "\r\n" + ek + "\r\n" + govde;
  }

 private:
  void Kabul() {
    while (!dur_) {
      const int fd = accept(dinleyen_, nullptr, nullptr);
      if (fd < 0) return;
      std::lock_guard<std::mutex> k(kilit_);
      baglantilar_.push_back(fd);
      ++baglantiSayisi_;
      isler_.emplace_back([this, fd] { Hizmet(fd); });
    }
  }

  // One request: the header block, then as many body bytes as Content-Length says.
  bool IstekOku(int fd, QByteArray& tampon, QByteArray& istek) {
    for (;;) {
      const qsizetype son = tampon.indexOf("\r\n\r\n");
      if (son >= 0) {
        qsizetype uzunluk = 0;
        const QByteArray baslik = tampon.left(son).toLower();
        const qsizetype i = baslik.indexOf("content-length:");
        if (i >= 0) uzunluk = baslik.mid(i + 15, baslik.indexOf('\r', i) - i - 15).trimmed().toLongLong();
        if (tampon.size() >= son + 4 + uzunluk) {
          istek = tampon.left(son + 4 + uzunluk);
          tampon.remove(0, son + 4 + uzunluk);
          return true;
        }
      }
      char parca[4096];
      const ssize_t n = recv(fd, parca, sizeof parca, 0);
      if (n <= 0) return false;
      tampon.append(parca, qsizetype(n));
    }
  }

  bool Yaz(int fd, const QByteArray& b) {
    qsizetype gonderilen = 0;
    while (gonderilen < b.size()) {
      const ssize_t n = send(fd, b.constData() + gonderilen, size_t(b.size() - gonderilen), MSG_NOSIGNAL);
      if (n <= 0) return false;
      gonderilen += n;
    }
    return true;
  }

  void Hizmet(int fd) {
    QByteArray tampon, istek;
    while (!dur_ && IstekOku(fd, tampon, istek)) {
      const Cevap c = senaryo_(sayac_.fetch_add(1), istek);
      if (c.sessiz) {
        char b;
        while (!dur_ && recv(fd, &b, 1, 0) > 0) {
        }
        break;
      }
      if (!Yaz(fd, c.baytlar)) break;
      if (!c.tekrar.isEmpty()) {
        QByteArray parca;
        while (parca.size() < (64 << 10)) parca += c.tekrar;
        while (!dur_ && Yaz(fd, parca)) {
        }
        break;
      }
      if (c.kapat) break;
    }
    shutdown(fd, SHUT_RDWR);
    std::lock_guard<std::mutex> k(kilit_);
    std::erase(baglantilar_, fd);
    close(fd);
  }

  Senaryo senaryo_;
  int dinleyen_ = -1;
  int port_ = 0;
  std::atomic<bool> dur_{false};
  std::atomic<int> sayac_{0};
  std::atomic<int> baglantiSayisi_{0};
  std::thread kabul_;
  std::mutex kilit_;
  std::vector<int> baglantilar_;
  std::list<std::thread> isler_;
};
