// The server program ends on SIGTERM within 2 seconds, whatever its clients are doing: open
// notification streams, slow senders, idle connections and a call still being worked on.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <thread>
#include <vector>

#include "platform/rpc/dsbaglanti.h"
#include "platform/rpc/dskanal.h"
#include "tests/ortak/hamsoket.h"
#include "tests/ortak/sunucusureci.h"

namespace {

TEST(Sonlanma, SigtermIkiSaniyeIcindeBitirir) {
  TSunucuSureci s;
  ASSERT_TRUE(s.Baslat()) << s.Hata().toStdString();
  std::vector<std::unique_ptr<HamSoket>> istemciler;
  for (int i = 0; i < 50; ++i) {
    istemciler.push_back(std::make_unique<HamSoket>(s.Port()));
    if (i % 3 == 0) istemciler.back()->Yaz("GET /datasnap/kanal/Kolmaren?id=x HTTP/1.1\r\nHost: a\r\n\r\n");
    if (i % 3 == 1) istemciler.back()->Yaz("POST /datasnap/rest/TServerMethods1/KayanYaziGetir HTTP/1.1\r\n");
  }
  ASSERT_TRUE(istemciler.front()->Bekle(": bagli", 5000));
  // a call the server is still working on (10 s delay)
  ASSERT_TRUE(s.HataKur(QStringLiteral("KayanYaziGetir"), QStringLiteral("gecikme"), 10000));
  HamSoket cagri(s.Port());
  cagri.Yaz("POST /datasnap/rest/TServerMethods1/KayanYaziGetir HTTP/1.1\r\nHost: a\r\nContent-Length: 13\r\n\r\n{\"params\":[]}");
  EXPECT_TRUE(s.Sonlandir(2000));
}

// The application port over TLS with a certificate made here: the client's calls and its
// notification stream reach an "https://" server.
TEST(Tls, IstemciHttpsSunucuyaUlasir) {
  QTemporaryDir dizin;
  const QString sertifika = dizin.filePath(QStringLiteral("sunucu.pem"));
  const QString anahtar = dizin.filePath(QStringLiteral("anahtar.pem"));
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                 QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                 QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                 QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"), anahtar,
                 QStringLiteral("-out"), sertifika});
  ASSERT_TRUE(openssl.waitForFinished(60000));
  ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

  TSunucuSureci s({QStringLiteral("--tls"), sertifika, anahtar});
  ASSERT_TRUE(s.Baslat()) << s.Hata().toStdString();
  TSQLConnection bag;
  s.Ayarla(bag);
  bag.Params.insert(QStringLiteral("HostName"), QStringLiteral("https://127.0.0.1"));
  bag.SertifikaDosyasi = sertifika;
  bag.Open();
  EXPECT_TRUE(bag.Cagir(QStringLiteral("SepetVer2"), "[1]").startsWith("{\"result\":[{\"rows\":"));
  TDSClientCallbackChannelManager kanal;
  kanal.ChannelName = QStringLiteral("Kolmaren");
  kanal.ManagerId = QStringLiteral("KolmarenId");
  kanal.HostName = QStringLiteral("https://127.0.0.1");
  kanal.Port = QString::number(s.Port());
  kanal.SertifikaDosyasi = sertifika;
  kanal.Kimlik = bag.Kimlik();
  kanal.Kullanici = bag.Kullanici();
  kanal.RegisterCallback(QStringLiteral("dinle"), [](const QJsonValue&) { return QJsonValue(true); });
  EXPECT_TRUE(QTest::qWaitFor([&] { return kanal.Bagli(); }, 10000));
  kanal.Durdur();
  // a plain-text client gets nothing from the TLS port; an unknown certificate is refused
  TSQLConnection duz;
  s.Ayarla(duz);
  EXPECT_THROW(duz.Open(), EDSHatasi);
  TSQLConnection tanimsiz;
  s.Ayarla(tanimsiz);
  tanimsiz.Params.insert(QStringLiteral("HostName"), QStringLiteral("https://127.0.0.1"));
  EXPECT_THROW(tanimsiz.Open(), EDSHatasi);
}

}  // namespace
