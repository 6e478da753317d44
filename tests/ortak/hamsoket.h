#pragma once
// Plain loopback sockets for the tests that play slow, idle or listening clients: connect,
// send what the test says, and see what the server sent or whether it closed. Header only.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

class HamSoket {
 public:
  explicit HamSoket(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) Kapat();
  }
  ~HamSoket() { Kapat(); }
  HamSoket(const HamSoket&) = delete;
  HamSoket& operator=(const HamSoket&) = delete;

  bool Acik() const { return fd_ >= 0; }
  bool Yaz(const std::string& s) {
    return fd_ >= 0 && ::send(fd_, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size());
  }
  // Reads until the text arrived (true) or ms passed / the server closed (false).
  bool Bekle(const std::string& aranan, int ms) {
    const auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (alinan_.find(aranan) == std::string::npos) {
      const int kalan = int(std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now()).count());
      if (kalan <= 0 || !Oku(kalan)) return false;
    }
    return true;
  }
  // Whether the server closed the connection within ms (what it sent before is kept).
  bool KapandiMi(int ms) {
    const auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const int kalan = int(std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now()).count());
      if (kalan < 0) return false;
      if (!Oku(kalan)) return kapandi_;
    }
  }
  const std::string& Alinan() const { return alinan_; }
  void Bosalt() {  // takes what has arrived, without waiting
    while (Oku(0)) {
    }
  }
  int Fd() const { return fd_; }
  void Kapat() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  // One read within ms; false on timeout or close (kapandi_ set on close).
  bool Oku(int ms) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    char tampon[4096];
    const ssize_t n = ::recv(fd_, tampon, sizeof tampon, 0);
    if (n <= 0) {
      kapandi_ = true;
      return false;
    }
    alinan_.append(tampon, size_t(n));
    return true;
  }
  int fd_ = -1;
  bool kapandi_ = false;
  std::string alinan_;
};
