/*
 * Opens a callback channel to the server at the host and port found in the given connection's
 * Params, and registers one callback on it named kKanal. When the server calls that callback on
 * the channel's thread, the callback only hands geldi to IpligeGonder together with the
 * application object. Impl holds the channel manager. The constructor configures and registers,
 * the destructor unregisters and stops, and Dinliyor asks the manager whether it is connected.
 */
#include "mainwindow/bildirim.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/rpc/dsbaglanti.h"
#include "platform/rpc/dskanal.h"
#include "session/beklesinu.h"

namespace {
const QString kKanal = QStringLiteral("Kolmaren");

// The notification callback: runs on the channel's thread, only queues the reload.
class TGeriBildirim : public TDBXNamedCallback {
 public:
  TGeriBildirim(const QString& ad, std::function<void()> geldi) : TDBXNamedCallback(ad), geldi_(std::move(geldi)) {}
  QJsonValue Execute(const QJsonValue&) override {
    // The answer is true at once; geldi itself is not run inside Execute.
    GeriBildirimAlQue();
    return QJsonValue(true);
  }

 private:
  void GeriBildirimAlQue() {
    // With no application object the notification is dropped.
    if (QCoreApplication* a = QCoreApplication::instance())
      IpligeGonder(a, geldi_);
  }
  std::function<void()> geldi_;
};
}  // namespace

struct TGeriBildirimKanali::Impl {
  TDSClientCallbackChannelManager DSClientCallbackChannelManager1;
};

TGeriBildirimKanali::TGeriBildirimKanali(const TSQLConnection& baglanti, std::function<void()> geldi)
    : d(std::make_unique<Impl>()) {
  auto& m = d->DSClientCallbackChannelManager1;
  m.CommunicationProtocol = QStringLiteral("tcp/ip");
  m.ChannelName = kKanal;
  m.ManagerId = QStringLiteral("KolmarenId");
  m.HostName = baglanti.Params.value(QStringLiteral("HostName"));
  m.Port = baglanti.Params.value(QStringLiteral("Port"));
  m.SertifikaDosyasi = baglanti.SertifikaDosyasi;
  m.Kimlik = baglanti.Kimlik();
  m.Kullanici = baglanti.Kullanici();
  m.RegisterCallback(std::make_unique<TGeriBildirim>(kKanal, std::move(geldi)));
}

TGeriBildirimKanali::~TGeriBildirimKanali() {
  // Removed by the same channel name it was registered under.
  d->DSClientCallbackChannelManager1.UnregisterCallback(kKanal);
  d->DSClientCallbackChannelManager1.Durdur();
}

bool TGeriBildirimKanali::Dinliyor() const { return d->DSClientCallbackChannelManager1.Bagli(); }
