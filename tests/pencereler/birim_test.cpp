// Pure rules of the windows: account-type rules, the command line, the download's progress
// text and the page counters' number text.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "mainwindow/rolkurallari.h"
#include "mainwindow/yukleme.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "session/dosyaindiru.h"
#include "session/programayarlari.h"
#include "platform/controls/ceviriler.h"

// Type 2 behaves like 1, and 3 hides the basket state column. Type 4 drops the campaign page and
// columns. An unknown type such as 9 gets the same rules as 0.
TEST(RolKurallari, EachAccountType) {
  struct Durum {
    int tip;
    bool musteritus, raporlar, kalan, siparis, durum, kampanyaSayfasi, kampanyaSutunlari;
  };
  const Durum durumlar[] = {
      {0, false, false, false, false, true, true, true},
      {1, true, true, true, true, true, true, true},
      {2, true, true, true, true, true, true, true},
      {3, false, false, false, false, false, true, true},
      {4, false, false, false, false, true, false, false},
      {9, false, false, false, false, true, true, true},
  };
  for (const Durum& d : durumlar) {
    const TRolKurallari r = RolKurallari(d.tip);
    SCOPED_TRACE(d.tip);
    EXPECT_EQ(r.musteritus, d.musteritus);
    EXPECT_EQ(r.raporlar, d.raporlar);
    EXPECT_EQ(r.kalanSutunu, d.kalan);
    EXPECT_EQ(r.siparisSutunlari, d.siparis);
    EXPECT_EQ(r.sepetDurumSutunu, d.durum);
    EXPECT_EQ(r.kampanyaSayfasi, d.kampanyaSayfasi);
    EXPECT_EQ(r.kampanyaSutunlari, d.kampanyaSutunlari);
  }
}

TEST(KomutSatiri, OverridesAndRejects) {
  struct Durum {
    QStringList arg;
    bool tamam;
    QString host, port, web, uretici, kimlik;
    bool otomatik;
  };
  // A default-constructed settings object supplies the values that unused options must leave
  // unchanged.
  const TProgramAyarlari varsayilan;
  // Web and producer addresses gain a trailing slash, and "[::1]:9091" loses its brackets to give
  // host "::1". Rejected: port 0, port 70000, an empty host, an ftp scheme, a non-URL and an
  // unknown option.
  const Durum durumlar[] = {
      {{}, true, varsayilan.SunucuHost, "9090", varsayilan.WebAdres, varsayilan.UreticiAdres, "", false},
      {{"--sunucu", "127.0.0.1:4567", "--web", "http://127.0.0.1:80/portal", "--uretici", "https://u.example.com",
        "--kimlik", "DEMO-MUSTERI", "--otomatik-giris"},
       true, "127.0.0.1", "4567", "http://127.0.0.1:80/portal/", "https://u.example.com/", "DEMO-MUSTERI", true},
      {{"--sunucu", "sunucu.local"}, true, "sunucu.local", "9090", varsayilan.WebAdres, varsayilan.UreticiAdres, "", false},
      {{"--sunucu", "[::1]:9091"}, true, "::1", "9091", varsayilan.WebAdres, varsayilan.UreticiAdres, "", false},
      {{"--sunucu", "host:0"}, false},
      {{"--sunucu", "host:70000"}, false},
      {{"--sunucu", ":9090"}, false},
      {{"--web", "ftp://x/"}, false},
      {{"--uretici", "yok"}, false},
      {{"--bilinmeyen"}, false},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.arg.join(' ').toStdString());
    // The global settings are reset before each case, so one case's overrides cannot leak into the
    // next.
    ProgramAyarlari() = TProgramAyarlari{};
    QString hata;
    // The program name is prepended as the first argument, the way the real command line arrives.
    const bool tamam = KomutSatiriniUygula(QStringList{"DravikB2B"} + d.arg, &hata);
    EXPECT_EQ(tamam, d.tamam) << hata.toStdString();
    // On any failure, only the presence of an error message is checked.
    if (!tamam || !d.tamam) {
      EXPECT_FALSE(hata.isEmpty());
      continue;
    }
    const TProgramAyarlari& a = ProgramAyarlari();
    EXPECT_EQ(a.SunucuHost, d.host);
    EXPECT_EQ(a.SunucuPort, d.port);
    EXPECT_EQ(a.WebAdres, d.web);
    EXPECT_EQ(a.UreticiAdres, d.uretici);
    EXPECT_EQ(a.Kimlik, d.kimlik);
    EXPECT_EQ(a.OtomatikGiris, d.otomatik);
  }
  // The default settings are left behind for the tests that run after this one.
  ProgramAyarlari() = TProgramAyarlari{};
}

TEST(KomutSatiri, HelpNamesEveryOption) {
  QString yardim;
  // A null error pointer is accepted here, and the third argument receives the help text.
  ASSERT_TRUE(KomutSatiriniUygula({"DravikB2B"}, nullptr, &yardim));
  for (const char* s : {"--sunucu <HOST:PORT>", "--web <URL>", "--uretici <URL>", "--kimlik", "--otomatik-giris"})
    EXPECT_TRUE(yardim.contains(QLatin1String(s))) << s;
}

TEST(Indirme, ProgressTextUnderRegionalSettings) {
  struct Durum {
    TFormatSettings ayar;
    qint64 okunan, toplam;
    const char* metin;
  };
  // mb is 1,048,576 bytes, so 262144 bytes show as 0,25 Mb.
  const qint64 mb = 1024 * 1024;
  // For 1 of 3 bytes the percent is 33,33, yet both sizes round to 0,00 Mb. The last row uses
  // sizes above 4 GiB, which qint64 holds.
  const Durum durumlar[] = {
      {TFormatSettings::Turkce(), 3 * mb / 2, 3 * mb, "Bilgi: %50,00  İndirilen: 1,50/3,00 Mb"},
      {TFormatSettings::Turkce(), 0, 262144, "Bilgi: %0,00  İndirilen: 0,00/0,25 Mb"},
      {TFormatSettings::Turkce(), 262144, 262144, "Bilgi: %100,00  İndirilen: 0,25/0,25 Mb"},
      {TFormatSettings::Turkce(), 1, 3, "Bilgi: %33,33  İndirilen: 0,00/0,00 Mb"},
      {TFormatSettings::Ingilizce(), 3 * mb / 2, 3 * mb, "Bilgi: %50.00  İndirilen: 1.50/3.00 Mb"},
      {TFormatSettings::Turkce(), 1536 * mb, 3072 * mb, "Bilgi: %50,00  İndirilen: 1536,00/3072,00 Mb"},
  };
  // The global format settings are saved and restored, so the cases' locale switches do not leak.
  const TFormatSettings onceki = BicimAyarlari();
  for (const Durum& d : durumlar) {
    BicimAyarlariKur(d.ayar);
    EXPECT_EQ(Tdosyaindir::IlerlemeMetni(d.okunan, d.toplam), QString::fromUtf8(d.metin));
  }
  BicimAyarlariKur(onceki);
}

TEST(Sayac, NumberTextOfCounterValues) {
  const TFormatSettings onceki = BicimAyarlari();
  BicimAyarlariKur(TFormatSettings::Turkce());
  TClientDataSet ds;
  ds.AddField("a", TFieldType::ftInteger);
  ds.AddField("b", TFieldType::ftLargeint);
  ds.AddField("c", TFieldType::ftFloat);
  ds.AddField("d", TFieldType::ftFloat);
  ds.AddField("e", TFieldType::ftFloat);
  const int r = ds.AppendRow();
  ds.SetIntAt(r, 0, 12345);
  ds.SetIntAt(r, 1, 7);
  ds.SetFloatAt(r, 2, 7.0);
  ds.SetFloatAt(r, 3, 2.5);
  ds.SetFloatAt(r, 4, -3.0);
  ds.Open();
  ds.First();
  // Under Turkish settings, 2.5 prints as "2,5", while whole floats such as 7.0 and -3.0 drop
  // their decimal part.
  const char* beklenen[] = {"12345", "7", "7", "2,5", "-3"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SayacMetni(ds.Fields(i)), QString::fromUtf8(beklenen[i])) << i;
  BicimAyarlariKur(onceki);
}

// Qt's own texts (file dialogs, file errors) come in Turkish once the translations are loaded.
TEST(Ceviriler, QtTextsInTurkish) {
  int argc = 1;
  char ad[] = "birim_test";
  char* argv[] = {ad, nullptr};
  // Loading translations needs an application object, and this one lives only for this test.
  QCoreApplication uygulama(argc, argv);
  // On failure, the folder that was searched is printed.
  ASSERT_TRUE(CevirileriYukle()) << qPrintable(CeviriKlasoru());
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Dosya a&dı:"));
  EXPECT_EQ(QCoreApplication::translate("QSaveFile", "Filename refers to a directory"),
            QStringLiteral("Dosya adı bir dizini ifade eder"));
}
