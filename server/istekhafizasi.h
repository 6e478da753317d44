#pragma once
// The answers of recent write calls, kept by their request identifier (header X-Dravik-Istek)
// for each caller: a repeat of an identifier gets the first answer and the work is not done
// again. A repeat that arrives while the first is still running waits for its answer. Bounded
// in time and in count per caller; only successful answers are kept (a failed write keeps
// nothing, so running it again is safe).

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// The request identifier a client sends with a write call.
inline constexpr char kIstekBasligi[] = "X-Dravik-Istek";
// Sent with the answer of the connection check: this server keeps request identifiers (the value
// is how long, in seconds), so a client may repeat a write whose answer was lost.
inline constexpr char kIstekHafizasiBasligi[] = "X-Dravik-Istek-Hafizasi";

struct IstekCevabi {
  int durum = 200;
  std::string govde;
};

class IstekHafizasi {
 public:
  struct Sinirlar {
    std::chrono::milliseconds omur = std::chrono::minutes(10);      // how long an answer is kept
    std::size_t arayanBasinaKayit = 10000;                           // answers kept per caller
    std::size_t toplamKayit = 100000;                                // answers kept, all callers
    std::size_t toplamBayt = std::size_t(64) << 20;                  // bytes of the answers kept
    std::size_t enBuyukGovde = std::size_t(64) << 10;                // larger answers are not kept
    std::chrono::milliseconds beklemeSiniri = std::chrono::minutes(2);  // a repeat waits for the first this long
  };
  IstekHafizasi() : IstekHafizasi(Sinirlar{}) {}
  explicit IstekHafizasi(Sinirlar s) : s_(s) {}

  // Runs is once for (arayan, istekNo) and returns its answer; a repeat gets the answer kept.
  // parmakIzi tells whether a repeat is the same request (method and body): the same identifier
  // with another request is refused. An empty istekNo runs is without remembering anything; an
  // identifier that is not 1 to 64 letters, digits, '-' or '_' is refused with 400.
  IstekCevabi Yurut(const std::string& arayan, const std::string& istekNo, const std::string& parmakIzi,
                    const std::function<IstekCevabi()>& is);

  std::size_t KayitSayisi() const;  // answers kept (and requests running), all callers
  int SureSaniye() const { return int(std::chrono::duration_cast<std::chrono::seconds>(s_.omur).count()); }

 private:
  using Saat = std::chrono::steady_clock;
  struct Kayit {
    std::string arayan, no, parmakIzi;
    bool bitti = false;
    bool silindi = false;
    IstekCevabi cevap;
    Saat::time_point zaman;
  };
  void Sil(const std::shared_ptr<Kayit>& k);
  void Buda(Saat::time_point simdi);
  void ArayanSiniri(const std::string& arayan);

  Sinirlar s_;
  mutable std::mutex kilit_;
  std::condition_variable bitti_;
  std::map<std::string, std::unordered_map<std::string, std::shared_ptr<Kayit>>> arayanlar_;
  std::deque<std::shared_ptr<Kayit>> sira_;  // every entry, oldest first (removed ones are skipped)
  std::size_t kayitSayisi_ = 0;
  std::size_t bayt_ = 0;
};
