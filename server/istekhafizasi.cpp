#include "istekhafizasi.h"

#include "yontem.h"

#include <QString>
#include <algorithm>
#include <exception>

namespace {

bool GecerliIstekNo(const std::string& no) {
  if (no.empty() || no.size() > 64) return false;
  return std::all_of(no.begin(), no.end(), [](unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
  });
}

IstekCevabi Hata(int durum, const QString& mesaj) { return {durum, HataGovdesi(mesaj)}; }

}  // namespace

void IstekHafizasi::Sil(const std::shared_ptr<Kayit>& k) {
  if (k->silindi) return;
  k->silindi = true;
  --kayitSayisi_;
  bayt_ -= k->cevap.govde.size();
  auto a = arayanlar_.find(k->arayan);
  if (a == arayanlar_.end()) return;
  auto it = a->second.find(k->no);
  if (it != a->second.end() && it->second == k) a->second.erase(it);
  if (a->second.empty()) arayanlar_.erase(a);
}

void IstekHafizasi::Buda(Saat::time_point simdi) {
  // Oldest first: answers past their lifetime, and the oldest ones while at the bounds (room for
  // the one about to be added). A
  // request still running stops the pruning (it is among the newest; its repeat may wait for it).
  while (!sira_.empty()) {
    const std::shared_ptr<Kayit>& k = sira_.front();
    if (!k->silindi) {
      const bool fazla = kayitSayisi_ >= s_.toplamKayit || bayt_ > s_.toplamBayt || simdi - k->zaman > s_.omur;
      if (!fazla || !k->bitti) break;
      Sil(k);
    }
    sira_.pop_front();
  }
}

void IstekHafizasi::ArayanSiniri(const std::string& arayan) {
  auto a = arayanlar_.find(arayan);
  if (a == arayanlar_.end() || a->second.size() < s_.arayanBasinaKayit) return;
  // this caller's oldest finished answer makes room
  for (const auto& k : sira_) {
    if (!k->silindi && k->bitti && k->arayan == arayan) {
      Sil(k);
      return;
    }
  }
}

IstekCevabi IstekHafizasi::Yurut(const std::string& arayanTam, const std::string& istekNo, const std::string& parmakIzi,
                                 const std::function<IstekCevabi()>& is) {
  if (istekNo.empty()) return is();
  const std::string arayan = arayanTam.substr(0, 128);  // a caller's name sent by the client is bounded too
  if (!GecerliIstekNo(istekNo))
    return Hata(400, QStringLiteral("İstek numarası geçersiz: 1 ile 64 arasında harf, rakam, '-' veya '_' olmalı."));

  std::shared_ptr<Kayit> kayit;
  {
    std::unique_lock<std::mutex> k(kilit_);
    const Saat::time_point simdi = Saat::now();
    Buda(simdi);
    auto& kayitlar = arayanlar_[arayan];
    const auto it = kayitlar.find(istekNo);
    if (it != kayitlar.end()) {
      std::shared_ptr<Kayit> onceki = it->second;
      if (onceki->parmakIzi != parmakIzi)
        return Hata(409, QStringLiteral("Bu istek numarası başka bir istek için kullanılmış."));
      if (!bitti_.wait_for(k, s_.beklemeSiniri, [&] { return onceki->bitti; }))
        return Hata(409, QStringLiteral("Aynı istek sunucuda hâlâ işleniyor; biraz sonra tekrar deneyin."));
      return onceki->cevap;
    }
    ArayanSiniri(arayan);
    kayit = std::make_shared<Kayit>();
    kayit->arayan = arayan;
    kayit->no = istekNo;
    kayit->parmakIzi = parmakIzi;
    kayit->zaman = simdi;
    arayanlar_[arayan].emplace(istekNo, kayit);
    sira_.push_back(kayit);
    ++kayitSayisi_;
  }

  IstekCevabi cevap;
  std::exception_ptr hata;
  try {
    cevap = is();
  } catch (...) {
    hata = std::current_exception();
    cevap = Hata(500, QStringLiteral("Sunucuda beklenmeyen bir hata oluştu."));
  }
  {
    std::lock_guard<std::mutex> k(kilit_);
    kayit->cevap = cevap;
    kayit->bitti = true;
    if (!kayit->silindi) bayt_ += cevap.govde.size();
    // nothing of a failed write was kept: a repeat runs it again (one waiting now gets this answer)
    if (hata || cevap.durum != 200 || cevap.govde.size() > s_.enBuyukGovde) Sil(kayit);
  }
  bitti_.notify_all();
  if (hata) std::rethrow_exception(hata);
  return cevap;
}

std::size_t IstekHafizasi::KayitSayisi() const {
  std::lock_guard<std::mutex> k(kilit_);
  return kayitSayisi_;
}
