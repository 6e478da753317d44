// Writing data packets: the JSON string writer and PaketYazici (declared in paket.h).
//
// The server writes up to 100,000 rows x 40 columns per answer, so a cell costs a few
// nanoseconds: cells are written into a small buffer of their column (the buffers of all columns
// stay in the cache while rows are written), numbers straight from their digits, the commonest
// amounts (at most four decimals) without the general shortest-text search, and texts copied 16
// bytes at a time while nothing in them needs escaping. A full buffer moves to the column's
// blocks, its texts checked as UTF-8 on the way; the answer is the blocks put together, in
// memory asked for in 2 MB pages when large (faulting in tens of MB 4 KB at a time costs more
// than writing them).

#include "platform/core/paket.h"

#include <simdjson.h>

#include <QString>

#include <charconv>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

const char kHex[] = "0123456789abcdef";

// Blocks from this size on (and answers from it on) are taken as parts of a large packet.
constexpr std::size_t kBuyukParca = std::size_t{256} << 10;
// The most a column's buffer holds (the columns' buffers together stay in the cache).
constexpr std::size_t kTampon = 4096;

// The escape of an ASCII byte that JSON does not allow raw in a string ('"', '\' or a control
// character), written at o; returns the end.
char* Kacis(char* o, unsigned char c) {
  *o++ = '\\';
  switch (c) {
    case '"': *o++ = '"'; break;
    case '\\': *o++ = '\\'; break;
    case '\n': *o++ = 'n'; break;
    case '\r': *o++ = 'r'; break;
    case '\t': *o++ = 't'; break;
    case '\b': *o++ = 'b'; break;
    case '\f': *o++ = 'f'; break;
    default:
      std::memcpy(o, "u00", 3);
      o[3] = kHex[c >> 4];
      o[4] = kHex[c & 15];
      o += 5;
  }
  return o;
}

#if defined(__SSE2__)
// 16 bytes at p when fewer belong to the text but all lie in the text's memory page (a read
// there cannot fault). The bytes after the text may belong to another block, freed or being
// written by another thread: the memory and thread checkers rightly count such a read, so an
// instrumented build copies the tail instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DRAVIK_SAYFA_ICI_OKUMA 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define DRAVIK_SAYFA_ICI_OKUMA 0
#endif
#endif
#ifndef DRAVIK_SAYFA_ICI_OKUMA
#define DRAVIK_SAYFA_ICI_OKUMA 1
#endif
inline __m128i OnAltiBayt(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
#endif

// s as a JSON string at o (room: 6 bytes per byte of s, plus 18): copied 16 bytes at a time up to
// a byte that needs an escape. Returns the end. Its UTF-8 is checked later, a buffer at a time.
char* MetinYazHizli(char* o, std::string_view s) {
  const char* p = s.data();
  const char* const son = p + s.size();
  *o++ = '"';
  while (p < son) {
#if defined(__SSE2__)
    const std::size_t kalan = static_cast<std::size_t>(son - p);
    __m128i b;
    if (kalan >= 16) {
      b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    } else if (DRAVIK_SAYFA_ICI_OKUMA && (reinterpret_cast<std::uintptr_t>(p) & 4095) <= 4096 - 16) {
      b = OnAltiBayt(p);  // the bytes after the text are not used; the page is the text's own
    } else {
      alignas(16) char kuyruk[16] = {};
      std::memcpy(kuyruk, p, kalan);
      b = _mm_load_si128(reinterpret_cast<const __m128i*>(kuyruk));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), b);
    const __m128i tirnak = _mm_set1_epi8('"'), ters = _mm_set1_epi8('\\'), kontrol = _mm_set1_epi8(0x1F);
    const __m128i k = _mm_cmpeq_epi8(_mm_max_epu8(b, kontrol), kontrol);  // bytes <= 0x1F
    const unsigned kacis = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, tirnak), _mm_cmpeq_epi8(b, ters)), k)));
    const std::size_t n = std::min<std::size_t>(kacis ? static_cast<std::size_t>(__builtin_ctz(kacis)) : 16, kalan);
    p += n;
    o += n;
    if (p >= son) break;
    if (n == 16) continue;
#endif
    const unsigned char c = static_cast<unsigned char>(*p++);
    if (c >= 0x20 && c != '"' && c != '\\')
      *o++ = static_cast<char>(c);
    else
      o = Kacis(o, c);
  }
  *o++ = '"';
  return o;
}

// Cells of a text column (JSON strings and nulls separated by commas) with the texts whose bytes
// are not valid UTF-8 repaired (U+FFFD for each bad sequence).
std::string HucreleriOnar(std::string_view hucreler) {
  std::string yeni;
  yeni.reserve(hucreler.size() + 64);
  const char* p = hucreler.data();
  const char* const son = p + hucreler.size();
  while (p < son) {
    if (*p != '"') {  // a comma or null
      yeni += *p++;
      continue;
    }
    const char* q = p + 1;
    while (q < son && *q != '"') q += *q == '\\' ? 2 : 1;
    const std::string_view ic(p + 1, static_cast<std::size_t>(q - p - 1));
    yeni += '"';
    if (simdjson::validate_utf8(ic.data(), ic.size())) {
      yeni.append(ic);
    } else {  // the escapes are ASCII: repairing the escaped text repairs the text
      const QByteArray onarilmis = QString::fromUtf8(ic.data(), static_cast<qsizetype>(ic.size())).toUtf8();
      yeni.append(onarilmis.constData(), static_cast<std::size_t>(onarilmis.size()));
    }
    yeni += '"';
    p = q + 1;
  }
  return yeni;
}

char* Sayi(char* o, std::int64_t v) { return std::to_chars(o, o + 24, v).ptr; }

// Digits of v at o; returns the end.
char* Rakamlar(char* o, std::uint64_t v) { return std::to_chars(o, o + 20, v).ptr; }

int BasamakSayisi(std::uint64_t v) {
  int n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

// A double as the shortest text that reads back to the same value (as std::to_chars writes it:
// plain or with an exponent, whichever is shorter, plain on a tie).
//
// Amounts and prices come first: a value from 0.001 up to 10^11 that is a whole number of
// ten-thousandths (10^13 and hundredths above that) is written from that number. Such a decimal
// has at most 15 significant digits, and two decimals that short lie further apart than the
// doubles around any value, so no other text with as few digits reads back to it: its digits are
// the shortest. Written plainly it is never longer than with an exponent, except whole numbers
// with many trailing zeros, checked below.
char* Sayi(char* o, double v) {
  if (!std::isfinite(v)) {
    std::memcpy(o, "null", 4);
    return o + 4;
  }
  const double m = std::fabs(v);
  if (m >= 1e-3 && m < 1e13) {
    const bool dort = m < 1e11;  // four decimals (below 10^15 in all)
    const double olcek = dort ? 1e4 : 1e2;
    // a candidate only: whatever its rounding, the check below decides
    const auto r = static_cast<std::uint64_t>(m * olcek + 0.5);
    if (static_cast<double>(r) / olcek == m) {
      char* const bas = o;
      if (v < 0) *o++ = '-';
      const std::uint64_t bolen = dort ? 10000 : 100;
      const std::uint64_t tam = r / bolen;
      const auto kes = static_cast<unsigned>(r % bolen);
      if (kes != 0) {
        o = Rakamlar(o, tam);
        *o++ = '.';
        if (dort) {
          o[0] = static_cast<char>('0' + kes / 1000);
          o[1] = static_cast<char>('0' + kes / 100 % 10);
          o[2] = static_cast<char>('0' + kes / 10 % 10);
          o[3] = static_cast<char>('0' + kes % 10);
          o += 4;
        } else {
          o[0] = static_cast<char>('0' + kes / 10);
          o[1] = static_cast<char>('0' + kes % 10);
          o += 2;
        }
        while (o[-1] == '0') --o;  // the fraction is not zero: this stops after the point
        return o;
      }
      // a whole number: plain unless the exponent form is shorter (many trailing zeros)
      std::uint64_t anlamli = tam;
      int sifir = 0;
      while (anlamli % 10 == 0) {
        anlamli /= 10;
        ++sifir;
      }
      const int basamak = BasamakSayisi(tam), anlamliBasamak = basamak - sifir;
      if (basamak <= anlamliBasamak + (anlamliBasamak > 1) + 4) return Rakamlar(o, tam);
      o = bas;  // the general writer below writes the sign itself
    }
  }
  return std::to_chars(o, o + 32, v).ptr;  // shortest text that reads back exactly
}

bool Kesirli(TFieldType t) {
  return t == TFieldType::ftFloat || t == TFieldType::ftCurrency || t == TFieldType::ftBCD ||
         t == TFieldType::ftDate || t == TFieldType::ftDateTime;
}

void Sayi(std::string& o, std::int64_t v) {
  char buf[24];
  o.append(buf, static_cast<std::size_t>(Sayi(buf, v) - buf));
}

}  // namespace

void JsonMetin(std::string& o, std::string_view s) {
  o += '"';
  std::size_t bas = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    o.append(s.data() + bas, i - bas);
    bas = i + 1;
    char k[8];
    o.append(k, static_cast<std::size_t>(Kacis(k, c) - k));
  }
  o.append(s.data() + bas, s.size() - bas);
  o += '"';
}

// ---- PaketYazici

void PaketYazici::SutunYok(int col) { throw std::out_of_range("Paket sütunu geçersiz: " + std::to_string(col)); }

void PaketYazici::TamponuBosalt(AlanBilgisi& a, std::size_t enAz) {
  const std::size_t dolu = a.tampon ? static_cast<std::size_t>(a.yaz - a.tampon.get()) : 0;
  if (dolu) {
    BlogaEkle(a, a.tampon.get(), dolu);
    a.yaz = a.tampon.get();  // moved (nothing is moved twice if a larger buffer cannot be had)
  }
  if (a.tamponKap < enAz || a.tamponKap < kTampon) {
    // small at first (most packets are a few rows), then a few pages
    const std::size_t kap = std::max(std::min(std::max<std::size_t>(a.tamponKap * 2, 256), kTampon), enAz);
    a.tampon.reset(new char[kap]);
    a.tamponKap = kap;
  }
  a.yaz = a.tampon.get();
  a.sinir = a.yaz + a.tamponKap;
}

void PaketYazici::BlogaEkle(AlanBilgisi& a, const char* p, std::size_t n) {
  // texts are checked as UTF-8 here, whole cells at a time, while they are still in the cache
  if (a.tur == TFieldType::ftString && !simdjson::validate_utf8(p, n)) {
    const std::string onarilmis = HucreleriOnar(std::string_view(p, n));
    p = onarilmis.data();
    n = onarilmis.size();
    BlogaEkle(a, p, n);
    return;
  }
  if (a.parca.empty() || a.parca.back().kap - a.parca.back().boy < n) {
    const std::size_t onceki = a.parca.empty() ? kTampon : a.parca.back().kap;
    const std::size_t kap = std::max(std::min<std::size_t>(onceki * 2, 1u << 20), n);
    Parca yeni{nullptr, 0, kap, {}};
    // a column this long belongs to a large packet: its blocks come from the writer's own memory
    if (kap >= kBuyukParca) yeni.veri = bellek_.Ayir(kap);
    if (!yeni.veri) {
      yeni.sahip.reset(new char[kap]);
      yeni.veri = yeni.sahip.get();
    }
    a.parca.push_back(std::move(yeni));
  }
  Parca& b = a.parca.back();
  std::memcpy(b.veri + b.boy, p, n);
  b.boy += n;
}

int PaketYazici::Alan(std::string_view ad, TFieldType tur, int boyut) {
  if (ad.empty()) throw std::invalid_argument("Alan adı boş olamaz");
  alanlar_.push_back(AlanBilgisi{std::string(ad), tur, boyut, {}, 0});
  return static_cast<int>(alanlar_.size()) - 1;
}

std::int64_t PaketYazici::Hucre(int col) const {
  return const_cast<PaketYazici*>(this)->Sutun(col).adet;
}

void PaketYazici::Null(int col) {
  AlanBilgisi& a = Sutun(col);
  char* o = Yer(a, 4);
  std::memcpy(o, "null", 4);
  Birak(a, o + 4);
}

void PaketYazici::Int(int col, std::int64_t v) {
  AlanBilgisi& a = Sutun(col);
  if (a.tur == TFieldType::ftInteger) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      throw std::invalid_argument(a.ad + " alanı 32 bitlik tamsayı; değer sığmıyor");
  } else if (a.tur != TFieldType::ftLargeint && !Kesirli(a.tur)) {
    throw std::invalid_argument(a.ad + " alanına tamsayı yazılamaz");
  }
  Birak(a, Sayi(Yer(a, 32), v));
}

void PaketYazici::Float(int col, double v) {
  AlanBilgisi& a = Sutun(col);
  if (!Kesirli(a.tur)) throw std::invalid_argument(a.ad + " alanına ondalıklı sayı yazılamaz");
  Birak(a, Sayi(Yer(a, 32), v));
}

void PaketYazici::Text(int col, std::string_view utf8) {
  AlanBilgisi& a = Sutun(col);
  if (a.tur != TFieldType::ftString) throw std::invalid_argument(a.ad + " alanına metin yazılamaz");
  Birak(a, MetinYazHizli(Yer(a, utf8.size() * 6 + 18), utf8));
}

void PaketYazici::Text(int col, const QString& v) {
  QByteArray u = v.toUtf8();
  Text(col, std::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}

void PaketYazici::Bytes(int col, std::string_view bayt) {
  AlanBilgisi& a = Sutun(col);
  if (a.tur != TFieldType::ftBlob) throw std::invalid_argument(a.ad + " alanına ikili veri yazılamaz");
  QByteArray b64 = QByteArray::fromRawData(bayt.data(), static_cast<qsizetype>(bayt.size())).toBase64();
  char* o = Yer(a, static_cast<std::size_t>(b64.size()) + 2);
  *o++ = '"';
  std::memcpy(o, b64.constData(), static_cast<std::size_t>(b64.size()));
  o += b64.size();
  *o++ = '"';
  Birak(a, o);
}

void PaketYazici::Bool(int col, bool v) {
  AlanBilgisi& a = Sutun(col);
  if (a.tur != TFieldType::ftBoolean) throw std::invalid_argument(a.ad + " alanına mantıksal değer yazılamaz");
  char* o = Yer(a, 5);
  const std::size_t n = v ? 4 : 5;
  std::memcpy(o, v ? "true" : "false", n);
  Birak(a, o + n);
}

void PaketYazici::HazirHucreler(int col, std::string_view hucreler, std::int64_t adet) {
  if (adet <= 0 || hucreler.empty()) return;
  AlanBilgisi& a = Sutun(col);
  // the cells end with a comma where this writer puts one before each cell
  const std::size_t n = hucreler.size() - 1;
  if (n < kTampon) {
    char* o = Yer(a, n);
    std::memcpy(o, hucreler.data(), n);
    Birak(a, o + n);
  } else {  // straight into the blocks
    TamponuBosalt(a, 0);
    BlogaEkle(a, ",", 1);
    BlogaEkle(a, hucreler.data(), n);
    ++a.adet;
  }
  a.adet += adet - 1;
}

void PaketHucresi(std::string& o, std::int64_t v) {
  char b[24];
  o.append(b, static_cast<std::size_t>(Sayi(b, v) - b));
}

void PaketHucresi(std::string& o, double v) {
  char b[40];
  o.append(b, static_cast<std::size_t>(Sayi(b, v) - b));
}

void PaketHucresi(std::string& o, std::string_view utf8) {
  QByteArray onarilmis;
  if (!simdjson::validate_utf8(utf8.data(), utf8.size())) {
    onarilmis = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUtf8();
    utf8 = std::string_view(onarilmis.constData(), static_cast<std::size_t>(onarilmis.size()));
  }
  const std::size_t bas = o.size();
  o.resize(bas + utf8.size() * 6 + 18);
  o.resize(static_cast<std::size_t>(MetinYazHizli(o.data() + bas, utf8) - o.data()));
}

std::string PaketYazici::Bitir() {
  std::int64_t satir = alanlar_.empty() ? 0 : alanlar_.front().adet;
  std::size_t boy = 64;  // with room for the call's answer around the packet (no copy to add it)
  for (auto& a : alanlar_) {
    if (a.adet != satir) throw std::logic_error("Paket sütunlarının uzunlukları farklı: " + a.ad);
    boy += a.ad.size() + 48;
    const std::size_t dolu = a.tampon ? static_cast<std::size_t>(a.yaz - a.tampon.get()) : 0;
    if (a.tur == TFieldType::ftString && !simdjson::validate_utf8(a.tampon.get(), dolu)) {
      BlogaEkle(a, a.tampon.get(), dolu);  // repaired on the way
    } else if (a.tampon) {  // the buffer's rest as the last block (its own memory)
      a.parca.push_back(Parca{a.tampon.get(), dolu, a.tamponKap, std::move(a.tampon)});
    }
    for (const auto& p : a.parca) boy += p.boy;
  }
  std::string o;
  o.reserve(boy);
  if (boy >= kBuyukParca) BuyukSayfaIste(o.data(), boy);  // before its pages are touched
  o += "{\"rows\":";
  Sayi(o, satir);
  o += ",\"fields\":[";
  for (std::size_t i = 0; i < alanlar_.size(); ++i) {
    const auto& a = alanlar_[i];
    if (i) o += ',';
    o += "{\"name\":";
    JsonMetin(o, a.ad);
    o += ",\"type\":\"";
    o += PaketTurAdi(a.tur);
    o += '"';
    if (a.boyut > 0) {
      o += ",\"size\":";
      Sayi(o, static_cast<std::int64_t>(a.boyut));
    }
    o += '}';
  }
  o += "],\"columns\":[";
  for (std::size_t i = 0; i < alanlar_.size(); ++i) {
    if (i) o += ',';
    o += '[';
    bool ilk = true;  // the comma before the first cell is not written out
    for (auto& p : alanlar_[i].parca) {
      if (p.boy) {
        o.append(p.veri + ilk, p.boy - ilk);
        ilk = false;
      }
      p = Parca{};
    }
    o += ']';
  }
  o += "]}";
  alanlar_.clear();
  bellek_ = TPaketBellegi();
  return o;
}
