#pragma once
// Server-push notifications: clients listen on a channel by name with a callback id (one
// long-lived event stream each, held by the transport's event loop); a push goes to every
// listener of the channel.

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class OlayAkisi;

class BildirimMerkezi {
 public:
  // Registers an open stream; the number given back is what Birak takes.
  std::uint64_t Kaydol(const QString& kanal, const QString& id, std::shared_ptr<OlayAkisi> akis);
  void Birak(std::uint64_t no);
  // Sends the JSON payload as one event to every listener of the channel; returns how many.
  int Yayinla(const QString& kanal, const std::string& json);
  int DinleyiciSayisi(const QString& kanal) const;
  void HepsiniBitir();  // server stop: every stream ends and is forgotten

 private:
  struct Dinleyici {
    QString kanal;
    QString id;
    std::shared_ptr<OlayAkisi> akis;
  };
  mutable std::mutex kilit_;
  std::uint64_t sonNo_ = 0;
  std::map<std::uint64_t, Dinleyici> dinleyiciler_;
};
