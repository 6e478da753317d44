// The message seam: titles and captions, the fake handler, the hand-off from a worker thread
// and the fallback without a handler.
#include <QCoreApplication>
#include <QtCore/qtestsupport_core.h>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "session/mesajsahte.h"
#include "session/utils.h"

TEST(Mesaj, BasliklarVeDugmeler) {
  // Types 0 to 3 each have a title. An unknown type such as 9 is expected to give an empty title.
  const std::pair<int, const char*> basliklar[] = {{0, "Uyarı"}, {1, "Hata"}, {2, "Bilgi"}, {3, "Soru"}, {9, ""}};
  for (const auto& [tur, metin] : basliklar) EXPECT_EQ(MesajBasligi(tur), QString::fromUtf8(metin)) << tur;

  struct Dugme {
    TMsgDlgBtn b;
    const char* baslik;
    int sonuc;
  };
  // Each button maps to a caption and a result code. The "to all" and help buttons use the named
  // mr constants rather than plain numbers.
  const Dugme dugmeler[] = {
      {mbYes, "Evet", 6},          {mbNo, "Hayır", 7},          {mbOK, "Tamam", 1},  {mbCancel, "Vazgeç", 2},
      {mbAbort, "İptal", 3},       {mbRetry, "Tekrar", 4},      {mbIgnore, "Atla", 5},
      {mbYesToAll, "Tümüne Evet", mrYesToAll}, {mbNoToAll, "Tümüne Hayır", mrNoToAll}, {mbHelp, "Yardım", mrHelp},
  };
  for (const auto& d : dugmeler) {
    EXPECT_EQ(DugmeBasligi(d.b), QString::fromUtf8(d.baslik));
    EXPECT_EQ(DugmeSonucu(d.b), d.sonuc) << d.baslik;
  }
  const TMsgDlgButtons evetHayir{mbNo, mbYes};
  EXPECT_TRUE(evetHayir.Icerir(mbYes));
  EXPECT_FALSE(evetHayir.Icerir(mbOK));
  // Dugmeler lists the buttons in a fixed order, not the order they were given: {mbNo, mbYes}
  // comes back as Yes, then No.
  EXPECT_EQ(Dugmeler(evetHayir), (QList<TMsgDlgBtn>{mbYes, mbNo}));
  // The | operator adds a button, and two sets compare equal whatever order their buttons were
  // listed in.
  EXPECT_EQ(TMsgDlgButtons{mbOK} | mbCancel, (TMsgDlgButtons{mbCancel, mbOK}));
}

TEST(Mesaj, SahteKutularKaydedilirVeSiradanCevaplanir) {
  SahteMesajGosterici sahte;
  // Answers are queued and used one per box, first in, first out.
  sahte.Cevapla({mrYes, mrNo});
  EXPECT_EQ(MesajGoster(QStringLiteral("Silinsin mi?"), mtSoru, {mbYes, mbNo}, mbNo), mrYes);
  EXPECT_EQ(MesajGoster(QStringLiteral("Çıkılsın mı?"), mtSoru, {mbYes, mbNo}, mbYes), mrNo);
  // empty queue: the default button
  EXPECT_EQ(MesajGoster(QStringLiteral("Silinsin mi?"), mtSoru, {mbYes, mbNo}, mbNo), mrNo);
  EXPECT_EQ(MesajGoster(QStringLiteral("Kaydedildi"), mtBilgi, {mbOK}, mbOK), mrOk);
  // Every box is recorded, whether queued or defaulted, with its text, type, buttons, default and
  // the thread that showed it.
  const auto k = sahte.Kutular();
  ASSERT_EQ(k.size(), 4);
  EXPECT_EQ(k[1].metin, QStringLiteral("Çıkılsın mı?"));
  EXPECT_EQ(k[1].varsayilan, mbYes);
  EXPECT_EQ(k[3].tur, mtBilgi);
  EXPECT_EQ(k[3].butonlar, TMsgDlgButtons{mbOK});
  EXPECT_EQ(k[0].iplik, QCoreApplication::instance()->thread());
}

TEST(Mesaj, IscidenAnaIpligeDevredilir) {
  SahteMesajGosterici sahte;
  sahte.Cevapla(mrRetry);
  std::atomic<int> sonuc{-1};
  std::atomic<bool> bitti{false};
  // A plain std::thread with no event loop. MesajGoster called here must hand the box to the main
  // thread and wait for the answer.
  std::thread isci([&] {
    sonuc = MesajGoster(QStringLiteral("Tekrar denensin mi?"), mtHata, {mbRetry, mbCancel}, mbCancel);
    bitti = true;
  });
  // qWaitFor pumps the main loop, which is what lets the handed-off box be shown and answered.
  EXPECT_TRUE(QTest::qWaitFor([&] { return bitti.load(); }, 10000));
  isci.join();
  EXPECT_EQ(sonuc.load(), mrRetry);
  ASSERT_EQ(sahte.Kutular().size(), 1);
  // The box is recorded on the application's thread, not on the worker.
  EXPECT_EQ(sahte.Son().iplik, QCoreApplication::instance()->thread());
  EXPECT_EQ(sahte.Son().metin, QStringLiteral("Tekrar denensin mi?"));
}

TEST(Mesaj, GostericiYokkenVarsayilanDoner) {
  // The current handler is saved so that tests after this one still see the handler this test
  // found.
  const MesajGosterici onceki = MesajGostericiAl();
  MesajGostericiKur(nullptr);
  // With no handler installed, the default button's result comes back, e.g. mbNo gives mrNo.
  EXPECT_EQ(MesajGoster(QStringLiteral("deneme"), mtSoru, {mbYes, mbNo}, mbNo), mrNo);
  EXPECT_EQ(MesajGoster(QStringLiteral("deneme"), mtUyari, {mbOK}, mbOK), mrOk);
  MesajGostericiKur(onceki);
  {
    // Constructing the fake installs it as the handler. Leaving this block must bring back the
    // previous handler, as the check below confirms.
    SahteMesajGosterici ic;
    EXPECT_TRUE(static_cast<bool>(MesajGostericiAl()));
  }
  EXPECT_EQ(static_cast<bool>(MesajGostericiAl()), static_cast<bool>(onceki));  // restored
}
