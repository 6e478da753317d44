// The client proxy: marshals the inputs by position, makes the call through the connection and
// reads the outputs and the return value from the reply's "result" array.

#include "session/proxim.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/core/veriseti.h"
#include "session/baglantiu.h"
#include "session/kayitjson.h"
#include "session/mobilstokunit.h"

// ---- input parameters as a JSON array text

class TParametreYazici {
 public:
  // sahip: the session copy passed in is freed once written.
  explicit TParametreYazici(bool sahip) : sahip_(sahip) { metin_.append('['); }
  // Writes one input by its type: int, double, text or the session copy.
  template <class T>
  void Yaz(const T& v) {
    // Writes one value, after a comma unless it is the first. An int is written in decimal. A text
    // is wrapped in a one-element JSON array and the brackets are cut off, which leaves it quoted
    // and escaped, so a"b becomes "a\"b". Any type but int, double, QString and TSonucBilgisi*
    // stops the build, so a bool or qint64 input must be converted first. For example, Yaz(5) then
    // Yaz(QString("x")) gives [5,"x"].
    if constexpr (std::is_same_v<T, int>) {
      Ayrac().append(QByteArray::number(v));
    } else if constexpr (std::is_same_v<T, double>) {
      Float(v);
    } else if constexpr (std::is_same_v<T, QString>) {
      Ayrac().append(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
    } else {
      static_assert(std::is_same_v<T, TSonucBilgisi*>, "no wire form for this input type");
      // When the writer owns its inputs, birak frees the session copy at the end of this branch,
      // after its JSON text has been appended; otherwise it holds nothing.
      std::unique_ptr<TSonucBilgisi> birak(sahip_ ? v : nullptr);
      Ayrac().append(QByteArray::fromStdString(KayitJsonMetni(v)));
    }
  }
  // Returns a closed copy, so the text being built stays open and Metin may be called more than
  // once.
  QByteArray Metin() const { return metin_ + ']'; }

 private:
  // JSON has no NaN or infinity, so those go out as null. std::to_chars gives the shortest text
  // that reads back to the same double, with a dot whatever the locale. 0.1 is written as 0.1, and
  // 32 bytes hold any such form.
  void Float(double v) {
    if (!std::isfinite(v)) {
      Ayrac().append("null");
      return;
    }
    char tampon[32];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    Ayrac().append(tampon, qsizetype(r.ptr - tampon));
  }
  // A buffer longer than 1 means something already follows the opening bracket, so a comma is due.
  QByteArray& Ayrac() {
    if (metin_.size() > 1) metin_.append(',');
    return metin_;
  }
  bool sahip_;
  QByteArray metin_;
};

// ---- the reply's "result" array, for methods without table data

namespace {

// Parses one reply and checks its shape once: it must be an object whose result member is an
// array, or the constructor throws with the command's name. The readers index the array from 0 and
// throw on a wrong type, and the message counts positions from 1.
class TSonucDizisi {
 public:
  TSonucDizisi(const QByteArray& cevap, const QString& komut) : komut_(komut) {
    QJsonParseError hata{};
    const QJsonDocument belge = QJsonDocument::fromJson(cevap, &hata);
    if (hata.error != QJsonParseError::NoError || !belge.isObject() ||
        !belge.object().value(QStringLiteral("result")).isArray())
      throw EDSHatasi(QStringLiteral("Sunucunun cevabı okunamadı (%1).").arg(komut_));
    dizi_ = belge.object().value(QStringLiteral("result")).toArray();
  }

  // JSON numbers arrive as doubles. A fraction or a value outside the int range throws instead of
  // being cut, so 2.5 or 3000000000 is an error and 7.0 gives 7.
  int Int(int i) const {
    const double d = Sayi(i);
    if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) Bozuk(i);
    return int(d);
  }
  // Above 2^53 (9007199254740992) a double no longer holds every integer, so larger magnitudes
  // throw rather than return a rounded count.
  qint64 Int64(int i) const {
    const double d = Sayi(i);
    if (d != std::floor(d) || std::fabs(d) > 9007199254740992.0) Bozuk(i);
    return qint64(d);
  }
  // Only a JSON true or false passes; 0 or 1 throws.
  bool Bool(int i) const {
    const QJsonValue v = Deger(i);
    if (!v.isBool()) Bozuk(i);
    return v.toBool();
  }
  // A JSON null reads as a null QString; any other non-string throws.
  QString Text(int i) const {
    const QJsonValue v = Deger(i);
    if (v.isNull()) return QString();
    if (!v.isString()) Bozuk(i);
    return v.toString();
  }
  // A null value gives an empty buffer. Otherwise the value must be an object with a base64 text
  // in stream; a non-object reads as empty and so fails that check. Decoding stops at the first
  // bad character and throws. The buffer is opened for reading either way.
  std::unique_ptr<QBuffer> Akis(int i) const {
    const QJsonValue v = Deger(i);
    auto akis = std::make_unique<QBuffer>();
    if (!v.isNull()) {
      const QJsonValue b64 = v.toObject().value(QStringLiteral("stream"));
      if (!b64.isString()) Bozuk(i);
      auto cozum = QByteArray::fromBase64Encoding(b64.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
      if (!cozum) Bozuk(i);
      akis->setData(*cozum);
    }
    akis->open(QIODevice::ReadOnly);
    return akis;
  }
  template <class T>
  std::unique_ptr<T> Kayit(int i) const {
    // Only record-format errors are rewrapped with the command's name; other exceptions pass
    // through unchanged.
    try {
      return KayitJsonOku<T>(Deger(i));
    } catch (const EKayitHatasi& e) {
      throw EDSHatasi(QStringLiteral("Sunucunun gönderdiği kayıt okunamadı (%1): %2").arg(komut_, e.Mesaj()));
    }
  }

 private:
  QJsonValue Deger(int i) const {
    // An index past the end of the array counts as a malformed reply.
    if (i >= dizi_.size()) Bozuk(i);
    return dizi_.at(i);
  }
  double Sayi(int i) const {
    const QJsonValue v = Deger(i);
    if (!v.isDouble()) Bozuk(i);
    return v.toDouble();
  }
  // Never returns, so callers need no value after a failed check; position i is reported as i + 1.
  [[noreturn]] void Bozuk(int i) const {
    throw EDSHatasi(QStringLiteral("Sunucunun cevabı beklenen biçimde değil (%1, %2. değer).").arg(komut_).arg(i + 1));
  }
  QString komut_;
  QJsonArray dizi_;
};

// ---- what a call returns, kept by the command where the proxy owns it

TSonucDizisi Sonuc(const TDBXCommand& komut, const QByteArray& cevap) { return TSonucDizisi(cevap, komut.Text); }

// The whole reply is handed on as the package, unparsed here. It is returned by value, so the
// command keeps nothing of it.
TVeriPaketi Paket(QByteArray cevap) { return TVeriPaketi(std::move(cevap), 0); }

// The reader is kept by the command and the caller gets a borrowed pointer; the next reader stored
// for the same command frees this one.
TDBXReader* Okuyucu(TDBXCommand& komut, QByteArray cevap) {
  komut.okuyucu = std::make_unique<TDBXReader>(std::move(cevap), 0);
  return komut.okuyucu.get();
}

template <class T>
T* Kayit(TDBXCommand& komut, const QByteArray& cevap) {
  // The record sits at position 0 and is kept in the command's kayit. The returned pointer is
  // borrowed and lasts only while the command holds it.
  auto kayit = Sonuc(komut, cevap).Kayit<T>(0);
  T* sonuc = kayit.get();
  komut.kayit = std::shared_ptr<T>(std::move(kayit));
  return sonuc;
}

// A stream with its size: the size first, then (when asked for) the name, then the stream; what
// was read stays set even when a later value is bad.
QIODevice* Akis(TDBXCommand& komut, const TSonucDizisi& s, qint64& boy, QString* adi = nullptr) {
  // When a name is asked for, as in BelgeIndir, the stream is read from position 2; without one it
  // is read from 1. The buffer is kept by the command, and the returned pointer is borrowed.
  boy = s.Int64(0);
  if (adi) *adi = s.Text(1);
  komut.akis = s.Akis(adi ? 2 : 1);
  return komut.akis.get();
}

}  // namespace

// ---- helpers

TCagriTuru YontemCagriTuru(const QString& yontem) {
  // Sorts a method by its exact, case-sensitive name: a name in yazanlar is Yazma, one in veriler
  // is Veri, and any other is Kisa. KargoVer, for instance, is in neither and is Kisa. The sets
  // are built once, on the first call.
  static const QSet<QString> yazanlar{
      QStringLiteral("SepetEkle2"),        QStringLiteral("SepetGuncelle2"),     QStringLiteral("SepetSatirSil"),
      QStringLiteral("SepetHepsiniSil"),   QStringLiteral("SepetSecimGuncelle"), QStringLiteral("SiparisKaydetDravik"),
      QStringLiteral("BakiyeDuzenle"),     QStringLiteral("BakiyeDegistir"),     QStringLiteral("BakiyeFiyatDegistir"),
      QStringLiteral("MailGonserCari"),    QStringLiteral("MailGonserCariNormal")};
  // table data and streams: the server may take a while before the first byte (a large search)
  static const QSet<QString> veriler{
      QStringLiteral("StokAraGetirDravik"), QStringLiteral("SepetVer2"),         QStringLiteral("YenilerVer2"),
      QStringLiteral("KampanyaliVer2"),     QStringLiteral("OncekiSiparisler"),  QStringLiteral("CariEkstreVer"),
      QStringLiteral("SiparisAyrintisi2"),  QStringLiteral("FaturaGetir"),       QStringLiteral("TumSiparislerVer"),
      QStringLiteral("BakiyelerVer2"),      QStringLiteral("CariAra"),           QStringLiteral("CariSepetVer"),
      QStringLiteral("RaporGetir"),         QStringLiteral("RaporAlinanSiparisler"),
      QStringLiteral("RaporEnCokSatilanStoklar"), QStringLiteral("BelgeIndir"), QStringLiteral("SAnalPosPdfVer"),
      QStringLiteral("ResimVer5"),          QStringLiteral("BannerResimVer"),    QStringLiteral("BannerResimVer2"),
      QStringLiteral("BannerResimVer3"),    QStringLiteral("AcilisEkranlarVer2"), QStringLiteral("AcilisREklamVer")};
  if (yazanlar.contains(yontem)) return TCagriTuru::Yazma;
  if (veriler.contains(yontem)) return TCagriTuru::Veri;
  return TCagriTuru::Kisa;
}

// A null reader loads the package from the JSON text null. Controls stay off during the load; a
// std::exception turns them back on and is rethrown as EDSHatasi carrying its message.
void ReaderToDataSet(TDBXReader* okuyucu, TClientDataSet& ds) {
  ds.DisableControls();
  try {
    PaketiYukle(okuyucu ? okuyucu->Paket() : TVeriPaketi(QByteArrayLiteral("null")), ds);
  } catch (const std::exception& e) {
    ds.EnableControls();
    throw EDSHatasi(QStringLiteral("Sunucunun gönderdiği tablo okunamadı: %1").arg(QString::fromUtf8(e.what())));
  }
  ds.EnableControls();
}

// Copies a stream whose size the server announced. The target is cleared first, so every false
// return leaves it empty, and a null stream or a size of 0 or less gives false. The stream is read
// from its start in 1024-byte blocks until a short read, calling blokSonrasi after each block
// including the last. With boy 2500 the reads are 1024, 1024 and 452: three calls, and success.
// With boy 2048 a third read of 0 bytes ends the loop. Any total other than boy gives false.
bool AkisKopyala(QIODevice* akis, const qint64& boy, QByteArray& hedef, const std::function<void()>& blokSonrasi) {
  hedef.clear();
  if (!akis || boy <= 0) return false;
  if (!akis->isOpen() && !akis->open(QIODevice::ReadOnly)) return false;
  if (!akis->isSequential()) akis->seek(0);
  QByteArray bellek;
  char tampon[1024];
  for (;;) {
    const qint64 n = akis->read(tampon, sizeof tampon);
    if (n > 0) bellek.append(tampon, qsizetype(n));
    if (blokSonrasi) blokSonrasi();
    if (n < qint64(sizeof tampon)) break;
  }
  if (bellek.size() != boy) return false;
  hedef = std::move(bellek);
  return true;
}

// ---- proxy

TServerMethods1Client::TServerMethods1Client(TSQLConnection* baglanti) : TServerMethods1Client(baglanti, true) {}

// instanceOwner goes to every TParametreYazici this proxy makes. When it is true, each
// TSonucBilgisi* passed to a method is freed once written, so the caller must not use it after the
// call. The one-argument constructor sets it true.
TServerMethods1Client::TServerMethods1Client(TSQLConnection* baglanti, bool instanceOwner)
    : FDBXConnection(baglanti), FInstanceOwner(instanceOwner) {}

TServerMethods1Client::~TServerMethods1Client() = default;

// Each method's command is made on its first call and reused afterwards, so a proxy keeps one
// command per method.
TDBXCommand& TServerMethods1Client::Komut(std::unique_ptr<TDBXCommand>& alan, const QString& yontem) {
  if (!alan) alan = std::make_unique<TDBXCommand>(yontem);
  return *alan;
}

// SonuclariBirak and the run count come before the connection check, so both happen even when the
// call then throws. Only Yazma calls carry a request number. A number stored in FSonrakiIstekNo is
// used by the next write call and then cleared; otherwise YeniIstekNo makes one. FSonIstekNo keeps
// the number last used.
QByteArray TServerMethods1Client::Calistir(TDBXCommand& komut, const TParametreYazici& p) {
  komut.SonuclariBirak();
  ++komut.CalismaSayisi;
  if (!FDBXConnection) throw EDSHatasi(QStringLiteral("Sunucu bağlantısı verilmedi."));
  TAktarimAyari ayar;
  ayar.tur = komut.Tur;
  if (ayar.tur == TCagriTuru::Yazma) {
    ayar.istekNo = FSonrakiIstekNo.isEmpty() ? YeniIstekNo() : FSonrakiIstekNo;
    FSonrakiIstekNo.clear();
    FSonIstekNo = ayar.istekNo;
  }
  return FDBXConnection->Cagir(komut.Yontem, p.Metin(), ayar);
}

// The fold writes the inputs in argument order, which is the positional order the reply is matched
// against; a method with no inputs sends [].
template <class... Girdiler>
QByteArray TServerMethods1Client::Cagir(TDBXCommand& komut, const Girdiler&... girdiler) {
  TParametreYazici p(FInstanceOwner);
  (p.Yaz(girdiler), ...);
  return Calistir(komut, p);
}

// ---- one operation per remote method: the inputs in order, then what the answer holds

TSonucBilgisi* TServerMethods1Client::BuyukGetir(const QString& idsi) {
  TDBXCommand& komut = Komut(FBuyukGetirCommand, QStringLiteral("BuyukGetir"));
  // Borrowed record: valid only while this proxy's BuyukGetir command holds it.
  return Kayit<TSonucBilgisi>(komut, Cagir(komut, idsi));
}

TVeriPaketi TServerMethods1Client::StokAraGetirDravik(const QString& kod, TSonucBilgisi* bilgi) {
  TDBXCommand& komut = Komut(FStokAraGetirDravikCommand, QStringLiteral("StokAraGetirDravik"));
  // The table comes back whole as a package; the code's text comes before the session record in
  // the input array.
  return Paket(Cagir(komut, kod, bilgi));
}

QIODevice* TServerMethods1Client::ResimVer5(int stokno, qint64& boy) {
  TDBXCommand& komut = Komut(FResimVer5Command, QStringLiteral("ResimVer5"));
  // A picture reply holds the size and then the stream, with no name.
  return Akis(komut, Sonuc(komut, Cagir(komut, stokno)), boy);
}

TVeriPaketi TServerMethods1Client::SepetVer2(int carino) {
  TDBXCommand& komut = Komut(FSepetVer2Command, QStringLiteral("SepetVer2"));
  return Paket(Cagir(komut, carino));
}

int TServerMethods1Client::SepetEkle2(TSonucBilgisi* bilgim, int carino, int stokno, const QString& barkod, const QString& stokadi, double miktar, double kdv, double fiyat, double ind1, int verenid, int k, double ind2, double ind3, double ind4) {
  TDBXCommand& komut = Komut(FSepetEkle2Command, QStringLiteral("SepetEkle2"));
  // Fourteen inputs in exactly this order; the server answers with one integer at position 0.
  return Sonuc(komut, Cagir(komut, bilgim, carino, stokno, barkod, stokadi, miktar, kdv, fiyat, ind1, verenid, k, ind2, ind3, ind4)).Int(0);
}

int TServerMethods1Client::SepetGuncelle2(TSonucBilgisi* bilgim, int carino, int stokno, const QString& barkod, const QString& stokadi, double miktar, double kdv, double fiyat, double ind1, int verenid, int _sepetsirano, double ind2, double ind3, double ind4) {
  TDBXCommand& komut = Komut(FSepetGuncelle2Command, QStringLiteral("SepetGuncelle2"));
  // Same fourteen positions as SepetEkle2, with _sepetsirano where SepetEkle2 sends k.
  return Sonuc(komut, Cagir(komut, bilgim, carino, stokno, barkod, stokadi, miktar, kdv, fiyat, ind1, verenid, _sepetsirano, ind2, ind3, ind4)).Int(0);
}

int TServerMethods1Client::SepetSatirSil(TSonucBilgisi* bilgi, int satirno, const QString& aciklamam) {
  TDBXCommand& komut = Komut(FSepetSatirSilCommand, QStringLiteral("SepetSatirSil"));
  return Sonuc(komut, Cagir(komut, bilgi, satirno, aciklamam)).Int(0);
}

int TServerMethods1Client::SepetHepsiniSil(TSonucBilgisi* bilgi) {
  TDBXCommand& komut = Komut(FSepetHepsiniSilCommand, QStringLiteral("SepetHepsiniSil"));
  return Sonuc(komut, Cagir(komut, bilgi)).Int(0);
}

void TServerMethods1Client::SepetSecimGuncelle(int sirano, int secim) {
  TDBXCommand& komut = Komut(FSepetSecimGuncelleCommand, QStringLiteral("SepetSecimGuncelle"));
  // The reply is still parsed, so a malformed one throws even though no value is returned.
  Sonuc(komut, Cagir(komut, sirano, secim));
}

QString TServerMethods1Client::EkfiyatIndirimVer() {
  TDBXCommand& komut = Komut(FEkfiyatIndirimVerCommand, QStringLiteral("EkfiyatIndirimVer"));
  return Sonuc(komut, Cagir(komut)).Text(0);
}

QString TServerMethods1Client::CariVadeGunGecmismiBul(int carino) {
  TDBXCommand& komut = Komut(FCariVadeGunGecmismiBulCommand, QStringLiteral("CariVadeGunGecmismiBul"));
  return Sonuc(komut, Cagir(komut, carino)).Text(0);
}

bool TServerMethods1Client::SiparisKaydetDravik(TSonucBilgisi* BB, int _carino, int _teslim, int _kargo, const QString& _aciklama, int _verenid, int _kargoyeni, double ekindirim, const QString& ebilgi) {
  TDBXCommand& komut = Komut(FSiparisKaydetDravikCommand, QStringLiteral("SiparisKaydetDravik"));
  // The result must be a JSON boolean; a numeric 1 throws.
  return Sonuc(komut, Cagir(komut, BB, _carino, _teslim, _kargo, _aciklama, _verenid, _kargoyeni, ekindirim, ebilgi)).Bool(0);
}

TDBXReader* TServerMethods1Client::TeslimVer() {
  TDBXCommand& komut = Komut(FTeslimVerCommand, QStringLiteral("TeslimVer"));
  // Reader calls like this one do not parse the reply here; it goes to the reader unchecked.
  return Okuyucu(komut, Cagir(komut));
}

TDBXReader* TServerMethods1Client::KargoVer() {
  TDBXCommand& komut = Komut(FKargoVerCommand, QStringLiteral("KargoVer"));
  return Okuyucu(komut, Cagir(komut));
}

TDBXReader* TServerMethods1Client::KargolarVer(int gn) {
  TDBXCommand& komut = Komut(FKargolarVerCommand, QStringLiteral("KargolarVer"));
  return Okuyucu(komut, Cagir(komut, gn));
}

TDBXReader* TServerMethods1Client::OncekiSiparisler(int carino) {
  TDBXCommand& komut = Komut(FOncekiSiparislerCommand, QStringLiteral("OncekiSiparisler"));
  return Okuyucu(komut, Cagir(komut, carino));
}

TDBXReader* TServerMethods1Client::CariEkstreVer(int carino) {
  TDBXCommand& komut = Komut(FCariEkstreVerCommand, QStringLiteral("CariEkstreVer"));
  return Okuyucu(komut, Cagir(komut, carino));
}

TDBXReader* TServerMethods1Client::SiparisAyrintisi2(int carino, int idnosu) {
  TDBXCommand& komut = Komut(FSiparisAyrintisi2Command, QStringLiteral("SiparisAyrintisi2"));
  return Okuyucu(komut, Cagir(komut, carino, idnosu));
}

TSiparisDipAyrinti* TServerMethods1Client::SiparisAytintisiDip(int carino, int siranosu) {
  TDBXCommand& komut = Komut(FSiparisAytintisiDipCommand, QStringLiteral("SiparisAytintisiDip"));
  // The record type differs from the session record, but it is read at position 0 like the others.
  return Kayit<TSiparisDipAyrinti>(komut, Cagir(komut, carino, siranosu));
}

TDBXReader* TServerMethods1Client::FaturaGetir(int carino, int idnosu) {
  TDBXCommand& komut = Komut(FFaturaGetirCommand, QStringLiteral("FaturaGetir"));
  return Okuyucu(komut, Cagir(komut, carino, idnosu));
}

TDBXReader* TServerMethods1Client::FaturaAltGetir(int idnosu) {
  TDBXCommand& komut = Komut(FFaturaAltGetirCommand, QStringLiteral("FaturaAltGetir"));
  return Okuyucu(komut, Cagir(komut, idnosu));
}

TDBXReader* TServerMethods1Client::Tahsilat(int idnosu) {
  TDBXCommand& komut = Komut(FTahsilatCommand, QStringLiteral("Tahsilat"));
  return Okuyucu(komut, Cagir(komut, idnosu));
}

int TServerMethods1Client::SanalposSiranoVer(int idnosu) {
  TDBXCommand& komut = Komut(FSanalposSiranoVerCommand, QStringLiteral("SanalposSiranoVer"));
  return Sonuc(komut, Cagir(komut, idnosu)).Int(0);
}

QIODevice* TServerMethods1Client::SAnalPosPdfVer(int sirano, qint64& boy) {
  TDBXCommand& komut = Komut(FSAnalPosPdfVerCommand, QStringLiteral("SAnalPosPdfVer"));
  return Akis(komut, Sonuc(komut, Cagir(komut, sirano)), boy);
}

TDBXReader* TServerMethods1Client::TumSiparislerVer(int carino, int stokno) {
  TDBXCommand& komut = Komut(FTumSiparislerVerCommand, QStringLiteral("TumSiparislerVer"));
  return Okuyucu(komut, Cagir(komut, carino, stokno));
}

TDBXReader* TServerMethods1Client::BakiyelerVer2(int carino) {
  TDBXCommand& komut = Komut(FBakiyelerVer2Command, QStringLiteral("BakiyelerVer2"));
  return Okuyucu(komut, Cagir(komut, carino));
}

int TServerMethods1Client::BakiyeDuzenle(TSonucBilgisi* k, int stokno, int sepetsirano, int siparissirano, double Adet, double Bakiye, const QString& barkod) {
  TDBXCommand& komut = Komut(FBakiyeDuzenleCommand, QStringLiteral("BakiyeDuzenle"));
  return Sonuc(komut, Cagir(komut, k, stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod)).Int(0);
}

int TServerMethods1Client::BakiyeDegistir(TSonucBilgisi* k, int stokno, int sepetsirano, int siparissirano, double Adet, double Bakiye, const QString& barkod) {
  TDBXCommand& komut = Komut(FBakiyeDegistirCommand, QStringLiteral("BakiyeDegistir"));
  return Sonuc(komut, Cagir(komut, k, stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod)).Int(0);
}

int TServerMethods1Client::BakiyeFiyatDegistir(TSonucBilgisi* k, int stokno, int sepetsirano, int siparissirano, double Adet, double Bakiye, const QString& barkod, double fiyat, double ind) {
  TDBXCommand& komut = Komut(FBakiyeFiyatDegistirCommand, QStringLiteral("BakiyeFiyatDegistir"));
  // Same first seven inputs as BakiyeDegistir, then fiyat and ind.
  return Sonuc(komut, Cagir(komut, k, stokno, sepetsirano, siparissirano, Adet, Bakiye, barkod, fiyat, ind)).Int(0);
}

TDBXReader* TServerMethods1Client::BalonGetir(TSonucBilgisi* bil) {
  TDBXCommand& komut = Komut(FBalonGetirCommand, QStringLiteral("BalonGetir"));
  return Okuyucu(komut, Cagir(komut, bil));
}

QString TServerMethods1Client::KayanYaziGetir() {
  TDBXCommand& komut = Komut(FKayanYaziGetirCommand, QStringLiteral("KayanYaziGetir"));
  return Sonuc(komut, Cagir(komut)).Text(0);
}

QIODevice* TServerMethods1Client::BannerResimVer(qint64& size) {
  TDBXCommand& komut = Komut(FBannerResimVerCommand, QStringLiteral("BannerResimVer"));
  // All three banner calls take no input and read a size and a stream.
  return Akis(komut, Sonuc(komut, Cagir(komut)), size);
}

QIODevice* TServerMethods1Client::BannerResimVer2(qint64& size) {
  TDBXCommand& komut = Komut(FBannerResimVer2Command, QStringLiteral("BannerResimVer2"));
  return Akis(komut, Sonuc(komut, Cagir(komut)), size);
}

QIODevice* TServerMethods1Client::BannerResimVer3(qint64& size) {
  TDBXCommand& komut = Komut(FBannerResimVer3Command, QStringLiteral("BannerResimVer3"));
  return Akis(komut, Sonuc(komut, Cagir(komut)), size);
}

int TServerMethods1Client::AcilisReklamAdet() {
  TDBXCommand& komut = Komut(FAcilisReklamAdetCommand, QStringLiteral("AcilisReklamAdet"));
  return Sonuc(komut, Cagir(komut)).Int(0);
}

TAcilisEkran* TServerMethods1Client::AcilisREklamVer(int sira) {
  TDBXCommand& komut = Komut(FAcilisREklamVerCommand, QStringLiteral("AcilisREklamVer"));
  // sira is written as an int; the record comes back at position 0.
  return Kayit<TAcilisEkran>(komut, Cagir(komut, sira));
}

TAcilisEkranlariki* TServerMethods1Client::AcilisEkranlarVer2() {
  TDBXCommand& komut = Komut(FAcilisEkranlarVer2Command, QStringLiteral("AcilisEkranlarVer2"));
  return Kayit<TAcilisEkranlariki>(komut, Cagir(komut));
}

TVeriPaketi TServerMethods1Client::YenilerVer2(int carino) {
  TDBXCommand& komut = Komut(FYenilerVer2Command, QStringLiteral("YenilerVer2"));
  return Paket(Cagir(komut, carino));
}

TVeriPaketi TServerMethods1Client::KampanyaliVer2(int cario, int satici) {
  TDBXCommand& komut = Komut(FKampanyaliVer2Command, QStringLiteral("KampanyaliVer2"));
  return Paket(Cagir(komut, cario, satici));
}

TDBXReader* TServerMethods1Client::DosyaListesi2() {
  TDBXCommand& komut = Komut(FDosyaListesi2Command, QStringLiteral("DosyaListesi2"));
  return Okuyucu(komut, Cagir(komut));
}

QIODevice* TServerMethods1Client::BelgeIndir(int sirano, qint64& size, QString& adi) {
  TDBXCommand& komut = Komut(FBelgeIndirCommand, QStringLiteral("BelgeIndir"));
  // The only stream call with a name: size, name, then stream, so the stream is at position 2.
  return Akis(komut, Sonuc(komut, Cagir(komut, sirano)), size, &adi);
}

QString TServerMethods1Client::CariDurumVer(int carino) {
  TDBXCommand& komut = Komut(FCariDurumVerCommand, QStringLiteral("CariDurumVer"));
  return Sonuc(komut, Cagir(komut, carino)).Text(0);
}

TDBXReader* TServerMethods1Client::CariAra(TSonucBilgisi* bil, const QString& aranan) {
  TDBXCommand& komut = Komut(FCariAraCommand, QStringLiteral("CariAra"));
  return Okuyucu(komut, Cagir(komut, bil, aranan));
}

TDBXReader* TServerMethods1Client::CariSepetVer(TSonucBilgisi* bil, int n) {
  TDBXCommand& komut = Komut(FCariSepetVerCommand, QStringLiteral("CariSepetVer"));
  return Okuyucu(komut, Cagir(komut, bil, n));
}

int TServerMethods1Client::SepetSayisi(TSonucBilgisi* bil) {
  TDBXCommand& komut = Komut(FSepetSayisiCommand, QStringLiteral("SepetSayisi"));
  return Sonuc(komut, Cagir(komut, bil)).Int(0);
}

TTusSonuclari* TServerMethods1Client::TusSonuclariVer(TSonucBilgisi* bil) {
  TDBXCommand& komut = Komut(FTusSonuclariVerCommand, QStringLiteral("TusSonuclariVer"));
  return Kayit<TTusSonuclari>(komut, Cagir(komut, bil));
}

QIODevice* TServerMethods1Client::RaporGetir(int raporno, int bolum, int idno, int carino, const QString& saticiadi, double tarih1, double tarih2, qint64& size) {
  TDBXCommand& komut = Komut(FRaporGetirCommand, QStringLiteral("RaporGetir"));
  // Dates travel as doubles through Float; a NaN date would be sent as null.
  return Akis(komut, Sonuc(komut, Cagir(komut, raporno, bolum, idno, carino, saticiadi, tarih1, tarih2)), size);
}

TDBXReader* TServerMethods1Client::RaporAlinanSiparisler(TSonucBilgisi* bilgi, double tarih1, double tarih2) {
  TDBXCommand& komut = Komut(FRaporAlinanSiparislerCommand, QStringLiteral("RaporAlinanSiparisler"));
  return Okuyucu(komut, Cagir(komut, bilgi, tarih1, tarih2));
}

TDBXReader* TServerMethods1Client::RaporEnCokSatilanStoklar(TSonucBilgisi* bilgi, double tarih1, double tarih2) {
  TDBXCommand& komut = Komut(FRaporEnCokSatilanStoklarCommand, QStringLiteral("RaporEnCokSatilanStoklar"));
  return Okuyucu(komut, Cagir(komut, bilgi, tarih1, tarih2));
}

TMobilCariBilgisi* TServerMethods1Client::MobilCariBilgisiGetir(int sirano, const QString& _idsi) {
  TDBXCommand& komut = Komut(FMobilCariBilgisiGetirCommand, QStringLiteral("MobilCariBilgisiGetir"));
  return Kayit<TMobilCariBilgisi>(komut, Cagir(komut, sirano, _idsi));
}

int TServerMethods1Client::MailGonserCari(const QString& idsi, const QString& baslik, const QString& firmaadi, const QString& adres1, const QString& adres2, const QString& ilce, const QString& sehir, const QString& telefon, const QString& fax, const QString& vd, const QString& vn, const QString& yetkili, const QString& kullaniciadi, const QString& sifre, const QString& mail, const QString& kargoambar) {
  TDBXCommand& komut = Komut(FMailGonserCariCommand, QStringLiteral("MailGonserCari"));
  // Sixteen text inputs, all written as quoted JSON strings in this order.
  return Sonuc(komut, Cagir(komut, idsi, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar)).Int(0);
}

int TServerMethods1Client::MailGonserCariNormal(const QString& idsi, const QString& baslik, const QString& firmaadi, const QString& adres1, const QString& adres2, const QString& ilce, const QString& sehir, const QString& telefon, const QString& fax, const QString& vd, const QString& vn, const QString& yetkili, const QString& kullaniciadi, const QString& sifre, const QString& mail, const QString& kargoambar, const QString& konu) {
  TDBXCommand& komut = Komut(FMailGonserCariNormalCommand, QStringLiteral("MailGonserCariNormal"));
  // The same sixteen texts as MailGonserCari followed by konu, seventeen in all.
  return Sonuc(komut, Cagir(komut, idsi, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, vn, yetkili, kullaniciadi, sifre, mail, kargoambar, konu)).Int(0);
}
