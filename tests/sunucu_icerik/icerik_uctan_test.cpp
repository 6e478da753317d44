// The content methods as the client meets them: an in-process server on an ephemeral loopback
// port, the client's proxy, its stream copy and its record and packet readers.

#include <gtest/gtest.h>

#include <QDate>

#include "icerik_ortam.h"
#include "platform/core/paket.h"
#include "platform/core/veriseti.h"
#include "platform/rpc/dsbaglanti.h"
#include "server/sunucu.h"
#include "session/baglantiu.h"
#include "session/mobilstokunit.h"
#include "session/proxim.h"
#include "tests/ortak/gomulusunucu.h"

namespace {

// Every test in this fixture talks to one server started for the whole suite, so data written by
// one test, such as a queued mail request, is still there for the tests that run after it.
class UctanUca : public GomuluSunucuTesti {
 protected:
  static void SetUpTestSuite() { SunucuKur(QStringLiteral("icerik.db"), 200); }

  // A fresh session copy for one call (the proxy frees it), on the computer of that demo user.
  static TSonucBilgisi* Oturum(int sirano, int carino, int saticiNo, int tip) {
    // The position is the sirano, so Oturum(1, ...) names the session MUSTERI on computer
    // DEMO-MUSTERI, and Oturum(2, ...) names it SATICI; sirano must stay between 0 and 3.
    static const char* const kKullanicilar[] = {"", "MUSTERI", "SATICI", "FIYATYETKILI"};
    auto* k = new TSonucBilgisi();
    k->SetADI(QString::fromLatin1(kKullanicilar[sirano]));
    // This computer id is the same one that MobilCariBilgisiGetir is asked about later in
    // SaticiMasasiVeMailIstegi.
    k->SetBILGISAYARID(QStringLiteral("DEMO-") + k->ADI());
    k->SetSirano(sirano);
    k->SetCARINO(carino);
    k->SetSaticiNo(saticiNo);
    k->SetMusteriTipi(tip);
    return k;
  }
};

}  // namespace

TEST_F(UctanUca, BaslikSayaclariVeResimler) {
  TClientDataSet balon;
  // The balloon query returns exactly one row, and its fourth field must match the proxy's
  // opening-ad count.
  ReaderToDataSet(vekil_->BalonGetir(Oturum(1, 1, 0, 0)), balon);
  ASSERT_EQ(balon.RecordCount(), 1);
  EXPECT_EQ(balon.Fields(3)->AsInteger(), vekil_->AcilisReklamAdet());
  EXPECT_EQ(balon.Fields(4)->DataType(), TFieldType::ftFloat);

  struct Durum {
    const char* ad;
    std::function<QIODevice*(qint64&)> cagri;
    QByteArray bas;
  };
  // Each image method is paired with the leading bytes its format's signature must start with.
  const std::vector<Durum> durumlar = {
      {"BannerResimVer", [&](qint64& b) { return vekil_->BannerResimVer(b); }, "\xFF\xD8\xFF"},
      {"BannerResimVer2", [&](qint64& b) { return vekil_->BannerResimVer2(b); }, "GIF89a"},
      {"BannerResimVer3", [&](qint64& b) { return vekil_->BannerResimVer3(b); }, "BM"},
  };
  for (const Durum& d : durumlar) {
    qint64 boy = 0;
    QByteArray kopya;
    QIODevice* akis = d.cagri(boy);  // the size is known only after the call
    // Matching the copy's length to boy shows that AkisKopyala read exactly the size the call
    // reported, no more and no less.
    ASSERT_TRUE(AkisKopyala(akis, boy, kopya)) << d.ad;
    EXPECT_EQ(kopya.size(), boy) << d.ad;
    EXPECT_TRUE(kopya.startsWith(d.bas)) << d.ad;
  }
  EXPECT_FALSE(vekil_->KayanYaziGetir().trimmed().isEmpty());
}

TEST_F(UctanUca, DuyurularVeDosyalar) {
  TAcilisEkranlariki* hepsi = vekil_->AcilisEkranlarVer2();
  ASSERT_NE(hepsi, nullptr);
  // The full list of screens must have as many entries as AcilisReklamAdet reports, the same count
  // the balloon row carries.
  ASSERT_EQ(int(hepsi->Ekranlar().size()), vekil_->AcilisReklamAdet());
  for (const auto& e : hepsi->Ekranlar())
    EXPECT_FALSE(QImage::fromData(QByteArray::fromHex(e->Resim().toLatin1()), "JPEG").isNull()) << e->SiraNo();
  TAcilisEkran* ilk = vekil_->AcilisREklamVer(0);
  ASSERT_NE(ilk, nullptr);
  EXPECT_EQ(ilk->Arama(), QStringLiteral("#KAMPANYA#"));

  TClientDataSet dosyalar;
  ReaderToDataSet(vekil_->DosyaListesi2(), dosyalar);
  ASSERT_GT(dosyalar.RecordCount(), 0);
  // After loading, the dataset sits on its first record, so the first listed file is the one
  // downloaded.
  const int sirano = dosyalar.FieldByName(QStringLiteral("SIRANO"))->AsInteger();
  qint64 boy = 0;
  QString ad;
  QByteArray kopya;
  QIODevice* belge = vekil_->BelgeIndir(sirano, boy, ad);
  ASSERT_TRUE(AkisKopyala(belge, boy, kopya));
  // The file name comes back through the out-parameter and has to equal the listed DOSYAYOL.
  EXPECT_EQ(ad, dosyalar.FieldByName(QStringLiteral("DOSYAYOL"))->AsString());
  EXPECT_TRUE(kopya.startsWith("%PDF"));

  TClientDataSet kamp;
  // kamp is reused, and each load replaces its records: the first argument pair gives no rows,
  // while (1, 0) gives some.
  PaketiYukle(vekil_->KampanyaliVer2(1, 4), kamp);
  EXPECT_EQ(kamp.RecordCount(), 0);
  PaketiYukle(vekil_->KampanyaliVer2(1, 0), kamp);
  EXPECT_GT(kamp.RecordCount(), 0);
  EXPECT_FALSE(vekil_->CariDurumVer(1).isEmpty());
}

TEST_F(UctanUca, EkstreFaturaTahsilatVeRaporlar) {
  TClientDataSet ekstre;
  ReaderToDataSet(vekil_->CariEkstreVer(1), ekstre);
  ASSERT_GT(ekstre.RecordCount(), 0);
  int fatura = 0;
  // The fatura == 0 condition ends the scan at the first statement line whose TURADI contains
  // "Fatura".
  for (ekstre.First(); !ekstre.Eof() && fatura == 0; ekstre.Next())
    if (ekstre.FieldByName(QStringLiteral("TURADI"))->AsString().contains(QStringLiteral("Fatura")))
      fatura = ekstre.FieldByName(QStringLiteral("IDNO"))->AsInteger();
  ASSERT_GT(fatura, 0);
  TClientDataSet satirlar, alt;
  ReaderToDataSet(vekil_->FaturaGetir(1, fatura), satirlar);
  ReaderToDataSet(vekil_->FaturaAltGetir(fatura), alt);
  EXPECT_GT(satirlar.RecordCount(), 0);
  ASSERT_EQ(alt.RecordCount(), 1);
  EXPECT_GT(alt.FieldByName(QStringLiteral("KDVDAHIL"))->AsFloat(), 0);

  // The date is turned into a whole-day serial counted from the QDate(1899, 12, 30) epoch and is
  // passed as both the start and the end of the range.
  const double bugun = double(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 1)));
  qint64 boy = 0;
  QByteArray pdf;
  QIODevice* rapor = vekil_->RaporGetir(6, 6, 2, 1, QStringLiteral("AHMET YILMAZ"), bugun, bugun, boy);
  ASSERT_TRUE(AkisKopyala(rapor, boy, pdf));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // an unknown report answers size 0: no content
  rapor = vekil_->RaporGetir(99, 99, 2, 1, QStringLiteral("."), bugun, bugun, boy);
  EXPECT_EQ(boy, 0);
  // With boy at 0, AkisKopyala reports failure, so pdf is not counted as filled.
  EXPECT_FALSE(AkisKopyala(rapor, boy, pdf));
}

TEST_F(UctanUca, SaticiMasasiVeMailIstegi) {
  TClientDataSet cariler;
  ReaderToDataSet(vekil_->CariAra(Oturum(2, 0, 1, 1), QString()), cariler);
  EXPECT_GT(cariler.RecordCount(), 0);
  TTusSonuclari* tus = vekil_->TusSonuclariVer(Oturum(2, 0, 1, 1));
  ASSERT_NE(tus, nullptr);
  TClientDataSet alindi;
  ReaderToDataSet(vekil_->CariSepetVer(Oturum(2, 0, 1, 1), 2), alindi);
  // The Alindi counter on the button results must equal the number of rows in the basket listing
  // fetched with 2.
  EXPECT_EQ(tus->Alindi(), alindi.RecordCount());

  // the returned record belongs to the proxy until the next call of the method: keep a copy
  TMobilCariBilgisi kopya;
  ASSERT_NE(vekil_->MobilCariBilgisiGetir(0, QStringLiteral("DEMO-MUSTERI")), nullptr);
  kopya.Kopyala(vekil_->MobilCariBilgisiGetir(0, QStringLiteral("DEMO-MUSTERI")));
  const TMobilCariBilgisi* cari = &kopya;
  EXPECT_EQ(cari->CARINO(), 1);
  // This call would replace the proxy-owned record, which is why the copy was taken first; an
  // unknown computer gives nullptr.
  EXPECT_EQ(vekil_->MobilCariBilgisiGetir(0, QStringLiteral("BILINMEYEN")), nullptr);

  // The message body holds a comma, quotes and a non-ASCII letter, so the stored request shows
  // whether text survives intact; the call answers 1.
  EXPECT_EQ(vekil_->MailGonserCariNormal(QStringLiteral("DEMO-MUSTERI"), QStringLiteral("Konu"), cari->CARIADI(),
                                         cari->ADRES1(), cari->ADRES2(), cari->ILCE(), cari->SEHIR(), cari->TEL1(),
                                         cari->FAX1(), cari->VERGIDAIRESI(), cari->VERGINO(), cari->YETKILI(),
                                         cari->KULLANICIADI(), cari->SIFRE(), cari->MAIL(), QString(),
                                         QStringLiteral("Merhaba,\"Sipariş durumu\"")),
            1);
  sqlite3* db = nullptr;
  // The test opens the server's database file directly to read the mail requests it has stored.
  ASSERT_EQ(sqlite3_open(sunucu_->VeritabaniYolu().toUtf8().constData(), &db), SQLITE_OK);
  const auto istekler = MailIstekleri(db);
  sqlite3_close(db);
  ASSERT_FALSE(istekler.empty());
  EXPECT_EQ(istekler.back().yontem, QStringLiteral("MailGonserCariNormal"));
  // The fields keep argument order: index 0 is the computer id, 1 the subject, and 2 the account
  // name.
  EXPECT_EQ(istekler.back().alanlar.value(2), cari->CARIADI());
  EXPECT_EQ(istekler.back().alanlar.last(), QStringLiteral("Merhaba,\"Sipariş durumu\""));
}

// main hands control to GomuluSunucuTestleri, which runs the test suites.
int main(int argc, char** argv) { return GomuluSunucuTestleri(argc, argv); }
