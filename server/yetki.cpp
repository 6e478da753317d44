// The rights table of the remote methods and the checks made before a method runs.

#include "yetki.h"

#include <QJsonObject>

#include "session/baglantiu.h"
#include "ticaret_ortak.h"
#include "yontem.h"

namespace {

const QString kKimlikYok = QStringLiteral(
    "Kimliğiniz doğrulanamadı: bu bilgisayar ve kullanıcı adı için kayıtlı bir oturum yok. Lütfen yeniden giriş yapın.");
const QString kCariYetkisiYok = QStringLiteral("Bu cari hesaba erişim yetkiniz yok.");
const QString kKayitYetkisiYok = QStringLiteral("Bu kayda erişim yetkiniz yok.");
const QString kSaticiIcin = QStringLiteral("Bu işlem yalnızca satıcılar içindir.");
const QString kFiyatYetkisiYok = QStringLiteral("Fiyat değiştirme yetkiniz yok.");

// Records that belong to one customer, looked up by the number a call names.
enum class Nesne { Yok, SepetSatiri, Siparis, Fatura, Tahsilat, SanalPosEvrak, SanalPos };

const char* NesneSorgusu(Nesne n) {
  switch (n) {
    case Nesne::SepetSatiri: return "SELECT CARINO FROM sepet WHERE SIRANO = ?";
    case Nesne::Siparis: return "SELECT CARINO FROM siparisler WHERE IDNO = ?";
    case Nesne::Fatura: return "SELECT CARINO FROM faturalar WHERE IDNO = ?";
    case Nesne::Tahsilat: return "SELECT CARINO FROM tahsilatlar WHERE IDNO = ? LIMIT 1";
    case Nesne::SanalPosEvrak: return "SELECT CARINO FROM sanalpos WHERE IDNO = ? LIMIT 1";
    case Nesne::SanalPos: return "SELECT CARINO FROM sanalpos WHERE SIRANO = ?";
    case Nesne::Yok: break;
  }
  return nullptr;
}

enum class Kim { Herkes, Oturumlu, Satici, FiyatYetkili };

struct Kural {
  const char* yontem;
  Kim kim;
  int oturum = -1;  // position of the session record
  int cari = -1;    // position of a customer number
  Nesne nesne = Nesne::Yok;
  int nesneSira = -1;  // position of the record's number
  int tip = -1;        // position of an account type the client passes (the server's is put there)
};

// Methods not listed here (the header content, pictures, choice lists, files, mail requests)
// are open to everyone, as before the login.
const Kural kKurallar[] = {
    {"StokAraGetirDravik", Kim::Herkes, 1},
    {"SepetVer2", Kim::Oturumlu, -1, 0},
    {"SepetEkle2", Kim::Oturumlu, 0, 1},
    {"SepetGuncelle2", Kim::Oturumlu, 0, 1},
    {"SepetSatirSil", Kim::Oturumlu, 0},
    {"SepetHepsiniSil", Kim::Oturumlu, 0},
    {"SepetSecimGuncelle", Kim::Oturumlu, -1, -1, Nesne::SepetSatiri, 0},
    {"CariVadeGunGecmismiBul", Kim::Oturumlu, -1, 0},
    {"SiparisKaydetDravik", Kim::Oturumlu, 0, 1},
    {"OncekiSiparisler", Kim::Oturumlu, -1, 0},
    {"CariEkstreVer", Kim::Oturumlu, -1, 0},
    {"SiparisAyrintisi2", Kim::Oturumlu, -1, 0, Nesne::Siparis, 1},
    {"SiparisAytintisiDip", Kim::Oturumlu, -1, -1, Nesne::Siparis, 1},
    {"FaturaGetir", Kim::Oturumlu, -1, 0, Nesne::Fatura, 1},
    {"FaturaAltGetir", Kim::Oturumlu, -1, -1, Nesne::Fatura, 0},
    {"Tahsilat", Kim::Oturumlu, -1, -1, Nesne::Tahsilat, 0},
    {"SanalposSiranoVer", Kim::Oturumlu, -1, -1, Nesne::SanalPosEvrak, 0},
    {"SAnalPosPdfVer", Kim::Oturumlu, -1, -1, Nesne::SanalPos, 0},
    {"TumSiparislerVer", Kim::Oturumlu, -1, 0},
    {"BakiyelerVer2", Kim::Oturumlu, -1, 0},
    {"BakiyeDuzenle", Kim::Oturumlu, 0},
    {"BakiyeDegistir", Kim::Oturumlu, 0},
    {"BakiyeFiyatDegistir", Kim::FiyatYetkili, 0},
    {"BalonGetir", Kim::Oturumlu, 0},
    {"YenilerVer2", Kim::Oturumlu, -1, 0},
    {"KampanyaliVer2", Kim::Oturumlu, -1, 0, Nesne::Yok, -1, 1},
    {"CariDurumVer", Kim::Oturumlu, -1, 0},
    {"CariAra", Kim::Satici, 0},
    {"CariSepetVer", Kim::Satici, 0},
    {"SepetSayisi", Kim::Satici, 0},
    {"TusSonuclariVer", Kim::Satici, 0},
    {"RaporAlinanSiparisler", Kim::Satici, 0},
    {"RaporEnCokSatilanStoklar", Kim::Satici, 0},
    {"RaporGetir", Kim::Oturumlu, -1, 3},
};

const Kural* KuralBul(const QString& yontem) {
  for (const Kural& k : kKurallar)
    if (yontem == QLatin1String(k.yontem)) return &k;
  return nullptr;
}

int SayiAl(const Cagri& c, int i) { return c.Int(i); }

void Yerlestir(Cagri& c, int i, const QJsonValue& v) {
  if (i >= 0 && i < c.girdiler.size()) c.girdiler[i] = v;
}

// The session record at position i: who it names, checked against the headers, and the
// server's facts written into it. Returns the caller.
Arayan OturumDenetle(sqlite3* db, Cagri& c, int i, const QString& hKimlik, const QString& hKullanici) {
  const QJsonValue v = i < c.girdiler.size() ? c.girdiler.at(i) : QJsonValue();
  if (!v.isObject()) {
    if (v.isNull() || v.isUndefined()) return {};
    c.Oturum(i);  // throws the usual parameter error
  }
  QJsonObject kayit = v.toObject();
  QJsonObject alanlar = kayit.value(QStringLiteral("fields")).toObject();
  QString kimlik = alanlar.value(QStringLiteral("FBILGISAYARID")).toString().trimmed();
  QString kullanici = alanlar.value(QStringLiteral("FADI")).toString().trimmed();
  if (kimlik.isEmpty()) {  // a record without its computer: the headers say who calls
    kimlik = hKimlik;
    kullanici = hKullanici;
  }
  const Arayan a = ArayanBul(db, kimlik, kullanici);
  if (!a.var) throw YontemHatasi(kKimlikYok);
  const int carino = alanlar.value(QStringLiteral("FCARINO")).toInt();
  if (!a.Satici()) {
    if (carino != a.carino) throw YontemHatasi(kCariYetkisiYok);
  } else if (!CariErisimi(db, a, carino)) {
    throw YontemHatasi(kCariYetkisiYok);
  }
  alanlar.insert(QStringLiteral("FSirano"), a.kullaniciNo);
  alanlar.insert(QStringLiteral("FMusteriTipi"), a.musteriTipi);
  alanlar.insert(QStringLiteral("FSaticiNo"), a.saticiNo);
  alanlar.insert(QStringLiteral("FCARINO"), carino);
  alanlar.insert(QStringLiteral("FADI"), a.adi);
  kayit.insert(QStringLiteral("fields"), alanlar);
  Yerlestir(c, i, kayit);
  return a;
}

}  // namespace

Arayan ArayanBul(sqlite3* db, const QString& kimlik, const QString& kullanici) {
  Arayan a;
  if (kimlik.trimmed().isEmpty() || kullanici.trimmed().isEmpty()) return a;
  Sorgu s(db,
          "SELECT u.SIRANO, u.MUSTERITIPI, u.CARINO, "
          "CASE WHEN u.SATICINO > 0 THEN u.SATICINO ELSE IFNULL(cr.SATICINO, 0) END, u.ADI FROM bilgisayarlar b "
          "JOIN kullanicilar u ON u.SIRANO = b.KULLANICINO LEFT JOIN cariler cr ON cr.CARINO = u.CARINO "
          "WHERE b.KIMLIK = ? AND u.ADI = ?");
  s.Bagla(1, kimlik.trimmed()).Bagla(2, kullanici.trimmed());
  if (!s.Adim()) return a;
  a.var = true;
  a.kullaniciNo = int(s.Int(0));
  a.musteriTipi = int(s.Int(1));
  a.adi = s.Text(4);
  a.saticiNo = int(s.Int(3));  // a customer's: his seller's, as the session record shows it
  if (!a.Satici()) a.carino = int(s.Int(2));
  return a;
}

bool CariErisimi(sqlite3* db, const Arayan& a, int carino) {
  if (!a.var) return false;
  if (!a.Satici()) return carino == a.carino;
  if (carino == 0) return true;
  if (a.saticiNo <= 0) return false;
  Sorgu s(db, "SELECT 1 FROM cariler WHERE CARINO = ? AND SATICINO = ?");
  s.Bagla(1, carino).Bagla(2, a.saticiNo);
  return s.Adim();
}

void YetkiDenetle(sqlite3* db, Cagri& c, const QString& hKimlik, const QString& hKullanici) {
  if (c.yontem == QLatin1String("MobilCariBilgisiGetir")) {
    // by computer identity: the request forms before a login; by user number: only one's own
    if (!c.Text(1).trimmed().isEmpty()) return;
    const Arayan a = ArayanBul(db, hKimlik, hKullanici);
    if (!a.var) throw YontemHatasi(kKimlikYok);
    if (SayiAl(c, 0) != a.kullaniciNo) throw YontemHatasi(kKayitYetkisiYok);
    return;
  }
  const Kural* k = KuralBul(c.yontem);
  if (!k) return;

  Arayan a;
  if (k->oturum >= 0) a = OturumDenetle(db, c, k->oturum, hKimlik, hKullanici);
  if (!a.var) {
    if (k->kim == Kim::Herkes) return;  // no session: the plain catalogue
    if (k->oturum >= 0) throw YontemHatasi(kKimlikYok);
    a = ArayanBul(db, hKimlik, hKullanici);
    if (!a.var) throw YontemHatasi(kKimlikYok);
  }
  if ((k->kim == Kim::Satici || k->kim == Kim::FiyatYetkili) && !a.Satici()) throw YontemHatasi(kSaticiIcin);
  if (k->kim == Kim::FiyatYetkili && a.musteriTipi != 2) throw YontemHatasi(kFiyatYetkisiYok);
  if (k->cari >= 0 && !CariErisimi(db, a, SayiAl(c, k->cari))) throw YontemHatasi(kCariYetkisiYok);
  if (k->nesne != Nesne::Yok) {
    Sorgu s(db, NesneSorgusu(k->nesne));
    s.Bagla(1, SayiAl(c, k->nesneSira));
    // an unknown number changes and shows nothing; a known one must be reachable
    if (s.Adim() && !CariErisimi(db, a, int(s.Int(0)))) throw YontemHatasi(kKayitYetkisiYok);
  }
  if (k->tip >= 0) {
    // the account type the client passes may narrow what is shown, never widen it
    const int verilen = SayiAl(c, k->tip);
    if (a.musteriTipi == 4 || ((verilen == 1 || verilen == 2) && !a.Satici())) Yerlestir(c, k->tip, a.musteriTipi);
  }
  if (c.yontem == QLatin1String("RaporGetir")) {
    // the report is made for the caller: his user number, and a seller's own name
    Yerlestir(c, 2, a.kullaniciNo);
    if (a.Satici() && SayiAl(c, 3) == 0) Yerlestir(c, 4, a.adi);
  }
}
