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

void IstekHafizasi::Buda(Arayan& a, Saat::time_point simdi) {
  // Answers older than their lifetime go; so do the oldest ones beyond the count. A request
  // still running is never dropped (its repeat may be waiting for it).
  std::size_t dolasilan = 0;
  while (!a.sira.empty() && dolasilan < a.sira.size()) {
    auto [zaman, no] = a.sira.front();
    const auto it = a.kayitlar.find(no);
    const bool eski = simdi - zaman > s_.omur;
    const bool fazla = a.kayitlar.size() >= s_.arayanBasinaKayit;
    if (it == a.kayitlar.end()) {
      a.sira.pop_front();
      continue;
    }
    if (!eski && !fazla) break;
    a.sira.pop_front();
    if (it->second->bitti) {
      a.kayitlar.erase(it);
    } else {
      a.sira.emplace_back(zaman, no);
      ++dolasilan;
    }
  }
}

void IstekHafizasi::ArayanYerAc(const std::string& yeni) {
  if (arayanlar_.count(yeni) || arayanlar_.size() < s_.arayanSayisi) return;
  // the caller unheard of for the longest time, with nothing running, makes room
  auto enEski = arayanlar_.end();
  for (auto it = arayanlar_.begin(); it != arayanlar_.end(); ++it) {
    const bool calisan = std::any_of(it->second.kayitlar.begin(), it->second.kayitlar.end(),
                                     [](const auto& k) { return !k.second->bitti; });
    if (!calisan && (enEski == arayanlar_.end() || it->second.sonKullanim < enEski->second.sonKullanim)) enEski = it;
  }
  if (enEski != arayanlar_.end()) arayanlar_.erase(enEski);
}

IstekCevabi IstekHafizasi::Yurut(const std::string& arayan, const std::string& istekNo, const std::string& parmakIzi,
                                 const std::function<IstekCevabi()>& is) {
  if (istekNo.empty()) return is();
  if (!GecerliIstekNo(istekNo))
    return Hata(400, QStringLiteral("İstek numarası geçersiz: 1 ile 64 arasında harf, rakam, '-' veya '_' olmalı."));

  std::shared_ptr<Kayit> kayit;
  {
    std::unique_lock<std::mutex> k(kilit_);
    const Saat::time_point simdi = Saat::now();
    ArayanYerAc(arayan);
    Arayan& a = arayanlar_[arayan];
    a.sonKullanim = simdi;
    Buda(a, simdi);
    const auto it = a.kayitlar.find(istekNo);
    if (it != a.kayitlar.end()) {
      std::shared_ptr<Kayit> onceki = it->second;
      if (onceki->parmakIzi != parmakIzi)
        return Hata(409, QStringLiteral("Bu istek numarası başka bir istek için kullanılmış."));
      if (!bitti_.wait_for(k, s_.beklemeSiniri, [&] { return onceki->bitti; }))
        return Hata(409, QStringLiteral("Aynı istek sunucuda hâlâ işleniyor; biraz sonra tekrar deneyin."));
      return onceki->cevap;
    }
    kayit = std::make_shared<Kayit>();
    kayit->parmakIzi = parmakIzi;
    kayit->zaman = simdi;
    a.kayitlar.emplace(istekNo, kayit);
    a.sira.emplace_back(simdi, istekNo);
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
    const bool sakla = !hata && cevap.durum == 200 && cevap.govde.size() <= s_.enBuyukGovde;
    auto a = arayanlar_.find(arayan);
    if (sakla) {
      kayit->cevap = cevap;
    } else if (a != arayanlar_.end()) {
      // nothing of a failed write was kept: a repeat runs it again
      auto it = a->second.kayitlar.find(istekNo);
      if (it != a->second.kayitlar.end() && it->second == kayit) a->second.kayitlar.erase(it);
      kayit->cevap = cevap;
    }
    kayit->bitti = true;
  }
  bitti_.notify_all();
  if (hata) std::rethrow_exception(hata);
  return cevap;
}

std::size_t IstekHafizasi::KayitSayisi() const {
  std::lock_guard<std::mutex> k(kilit_);
  std::size_t n = 0;
  for (const auto& [ad, a] : arayanlar_) n += a.kayitlar.size();
  return n;
}
