// Writes happen once: the server does the work and the connection dies before its answer
// (fault "isleyip_kopar"). The client sends the write again with the same request identifier,
// the server answers the repeat with its first answer, and the caller sees the right outcome
// with the work stored once. Also the server's answer memory on its own.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <thread>

#include "platform/core/paket.h"
#include "platform/core/veriseti.h"
#include "server/istekhafizasi.h"
#include "session/baglantiu.h"
#include "session/proxim.h"
#include "tests/ortak/gomulusunucu.h"
#include "tests/ortak/httpistek.h"

namespace {

class TekSeferlik : public GomuluSunucuTesti {
 protected:
  static void SetUpTestSuite() { SunucuKur(QStringLiteral("tekseferlik.db"), 200); }
  void SetUp() override {
    GomuluSunucuTesti::SetUp();
    TSonucBilgisi* k = vekil_->BuyukGetir(QStringLiteral("DEMO-MUSTERI"));
    ASSERT_NE(k, nullptr);
    oturum_.Kopyala(k);
    vekil_->SepetHepsiniSil(Kopya());
    TClientDataSet stok;
    PaketiYukle(vekil_->StokAraGetirDravik(QStringLiteral("SANZIMAN"), Kopya()), stok);
    ASSERT_GT(stok.RecordCount(), 0);
    stok.First();
    stokno_ = stok.FieldByName(QStringLiteral("STOK_STOKNO"))->AsInteger();
    Admin("DELETE", "/admin/cagrilar");
  }
  void TearDown() override {
    Admin("DELETE", "/admin/hata");
    GomuluSunucuTesti::TearDown();
  }
  TSonucBilgisi* Kopya() {
    auto* k = new TSonucBilgisi();
    k->Kopyala(&oturum_);
    return k;
  }
  QByteArray Admin(const char* yontem, const char* yol, const QByteArray& govde = {}) {
    int durum = 0;
    const QByteArray c =
        HttpIstek(yontem, QStringLiteral("http://127.0.0.1:%1%2").arg(sunucu_->Port()).arg(QLatin1String(yol)), govde, &durum);
    EXPECT_EQ(durum, 200) << c.toStdString();
    return c;
  }
  void KopukYap(const char* yontem) {
    Admin("POST", "/admin/hata", QByteArray("{\"yontem\":\"") + yontem + "\",\"tur\":\"isleyip_kopar\",\"kez\":1}");
  }
  int CagriSayisi(const char* yontem) { return int(Admin("GET", "/admin/cagrilar").count(QByteArray("\"yontem\":\"") + yontem + '"')); }
  int SepetEkle(double miktar) {
    return vekil_->SepetEkle2(Kopya(), oturum_.CARINO(), stokno_, QStringLiteral("B"), QStringLiteral("Stok"), miktar, 20, 10,
                              0, oturum_.Sirano(), 0, 0, 0, 0);
  }
  std::unique_ptr<TClientDataSet> Sepet() {
    auto ds = std::make_unique<TClientDataSet>();
    PaketiYukle(vekil_->SepetVer2(oturum_.CARINO()), *ds);
    return ds;
  }
  int SiparisSayisi() {
    TClientDataSet ds;
    ReaderToDataSet(vekil_->OncekiSiparisler(oturum_.CARINO()), ds);
    int n = 0;
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName(QStringLiteral("IDNO"))->AsInteger() > 0) ++n;
    return n;
  }

  TSonucBilgisi oturum_;
  int stokno_ = 0;
};

// Each write: the connection is a kept-alive one (a read went first), the server commits and
// drops it; the call still succeeds, the work is there once, and the write reached the server
// twice (the second time answered from its memory).
TEST_F(TekSeferlik, IsleyipKoparanSunucudaYazmaBirKezSaklanir) {
  ASSERT_TRUE(bag_.IstekHafizasiVar());

  // a basket line
  Sepet();
  KopukYap("SepetEkle2");
  EXPECT_EQ(SepetEkle(3), 1);
  auto sepet = Sepet();
  ASSERT_EQ(sepet->RecordCount(), 1);
  EXPECT_EQ(sepet->FieldByName(QStringLiteral("MIKTAR"))->AsFloat(), 3.0);
  EXPECT_EQ(CagriSayisi("SepetEkle2"), 2);
  const int sirano = sepet->FieldByName(QStringLiteral("SIRANO"))->AsInteger();

  // a mark
  KopukYap("SepetSecimGuncelle");
  EXPECT_NO_THROW(vekil_->SepetSecimGuncelle(sirano, 0));
  EXPECT_EQ(Sepet()->FieldByName(QStringLiteral("SEC"))->AsInteger(), 0);
  EXPECT_EQ(CagriSayisi("SepetSecimGuncelle"), 2);
  vekil_->SepetSecimGuncelle(sirano, 1);

  // an order
  const int onceki = SiparisSayisi();
  TClientDataSet firmalar;
  ReaderToDataSet(vekil_->KargolarVer(3), firmalar);
  ASSERT_GT(firmalar.RecordCount(), 0);
  const int firma = firmalar.FieldByName(QStringLiteral("SIRANO"))->AsInteger();
  KopukYap("SiparisKaydetDravik");
  EXPECT_TRUE(vekil_->SiparisKaydetDravik(Kopya(), oturum_.CARINO(), 1, 3, QStringLiteral("Not"), oturum_.Sirano(), firma,
                                          0, QStringLiteral("Nakit")));
  EXPECT_EQ(SiparisSayisi(), onceki + 1);
  EXPECT_EQ(Sepet()->RecordCount(), 0);
  EXPECT_EQ(CagriSayisi("SiparisKaydetDravik"), 2);
}

// Every write of the catalogue carries an identifier of its own; reads carry none.
TEST_F(TekSeferlik, YazmalarKimlikTasir) {
  EXPECT_EQ(YontemCagriTuru(QStringLiteral("SiparisKaydetDravik")), TCagriTuru::Yazma);
  EXPECT_EQ(YontemCagriTuru(QStringLiteral("MailGonserCariNormal")), TCagriTuru::Yazma);
  EXPECT_EQ(YontemCagriTuru(QStringLiteral("StokAraGetirDravik")), TCagriTuru::Veri);
  EXPECT_EQ(YontemCagriTuru(QStringLiteral("KayanYaziGetir")), TCagriTuru::Kisa);
  SepetEkle(1);
  const QByteArray ilk = vekil_->SonIstekNo();
  SepetEkle(2);
  EXPECT_EQ(ilk.size(), 32);
  EXPECT_NE(vekil_->SonIstekNo(), ilk);
  // a caller repeating the user's write passes the identifier of the first try: done once
  vekil_->IstekNoKur(ilk);
  EXPECT_EQ(SepetEkle(1), 1);
  EXPECT_EQ(vekil_->SonIstekNo(), ilk);
  EXPECT_EQ(Sepet()->RecordCount(), 2);
}

// The memory itself: the first answer for a repeat, a repeat waiting for a running first, a
// reused identifier refused, failed answers not kept, the bounds.
TEST(IstekHafizasiTest, Kurallar) {
  IstekHafizasi::Sinirlar s;
  s.arayanBasinaKayit = 3;
  s.toplamKayit = 5;
  IstekHafizasi h(s);
  int isSayisi = 0;
  auto is = [&](int durum) {
    return [&, durum] {
      ++isSayisi;
      return IstekCevabi{durum, "{\"result\":[" + std::to_string(isSayisi) + "]}"};
    };
  };
  EXPECT_EQ(h.Yurut("a", "n1", "iz", is(200)).govde, "{\"result\":[1]}");
  EXPECT_EQ(h.Yurut("a", "n1", "iz", is(200)).govde, "{\"result\":[1]}");
  EXPECT_EQ(isSayisi, 1);
  // the same identifier of another caller is another request
  EXPECT_EQ(h.Yurut("b", "n1", "iz", is(200)).govde, "{\"result\":[2]}");

  struct Red {
    const char* no;
    const char* iz;
    int durum;
  } redler[] = {{"n1", "baska", 409}, {"x y", "iz", 400}, {"", "iz", 200}};
  for (const Red& r : redler) EXPECT_EQ(h.Yurut("a", r.no, r.iz, is(200)).durum, r.durum) << r.no;

  // a failed write kept nothing: its repeat runs again
  const int once = isSayisi;
  EXPECT_EQ(h.Yurut("a", "f1", "iz", is(500)).durum, 500);
  EXPECT_EQ(h.Yurut("a", "f1", "iz", is(200)).durum, 200);
  EXPECT_EQ(isSayisi, once + 2);

  // count bounds, per caller and in all: the oldest answers go first
  for (const char* no : {"k1", "k2", "k3", "k4"}) h.Yurut("c", no, "iz", is(200));
  EXPECT_LE(h.KayitSayisi(), 5u);
  const int sonra = isSayisi;
  h.Yurut("c", "k4", "iz", is(200));
  EXPECT_EQ(isSayisi, sonra);
  h.Yurut("c", "k1", "iz", is(200));  // beyond this caller's three
  h.Yurut("a", "n1", "iz", is(200));  // beyond the five in all
  EXPECT_EQ(isSayisi, sonra + 2);
  EXPECT_LE(h.KayitSayisi(), 5u);

  // an answer past its lifetime is gone
  IstekHafizasi::Sinirlar eskiyen;
  eskiyen.omur = std::chrono::milliseconds(-1);
  IstekHafizasi e(eskiyen);
  e.Yurut("a", "t1", "iz", is(200));
  e.Yurut("a", "t2", "iz", is(200));
  EXPECT_EQ(e.KayitSayisi(), 1u);
}

TEST(IstekHafizasiTest, TekrarIlkininBitmesiniBekler) {
  IstekHafizasi h;
  std::atomic<int> isSayisi{0};
  std::atomic<bool> basladi{false}, birak{false};
  IstekCevabi ikinci;
  std::thread ilk([&] {
    h.Yurut("a", "n", "iz", [&] {
      ++isSayisi;
      basladi = true;
      while (!birak) std::this_thread::yield();
      return IstekCevabi{200, "ilk"};
    });
  });
  while (!basladi) std::this_thread::yield();
  std::thread tekrar([&] { ikinci = h.Yurut("a", "n", "iz", [&] { ++isSayisi; return IstekCevabi{200, "ikinci"}; }); });
  birak = true;
  ilk.join();
  tekrar.join();
  EXPECT_EQ(isSayisi.load(), 1);
  EXPECT_EQ(ikinci.govde, "ilk");
}

}  // namespace

int main(int argc, char** argv) { return GomuluSunucuTestleri(argc, argv); }
