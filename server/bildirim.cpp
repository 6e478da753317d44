/*
 * Keeps a numbered table of listeners, each holding a channel name, an id and a shared stream,
 * behind one mutex so that registering, removing, publishing and shutting down can run on
 * different threads. Kaydol hands out the number that Birak takes back. Yayinla and
 * DinleyiciSayisi match channel names exactly.
 */
#include "bildirim.h"

#include "tasima.h"

std::uint64_t BildirimMerkezi::Kaydol(const QString& kanal, const QString& id, std::shared_ptr<OlayAkisi> akis) {
  std::lock_guard<std::mutex> k(kilit_);
  // Pre-increment makes the first number 1, and a number freed by Birak is never handed out again.
  const std::uint64_t no = ++sonNo_;
  dinleyiciler_.emplace(no, Dinleyici{kanal, id, std::move(akis)});
  return no;
}

void BildirimMerkezi::Birak(std::uint64_t no) {
  std::lock_guard<std::mutex> k(kilit_);
  dinleyiciler_.erase(no);
}

int BildirimMerkezi::Yayinla(const QString& kanal, const std::string& json) {
  // The payload is framed once as a server-sent event named bildirim, then the same bytes are
  // queued on every matching stream.
  const std::string olay = "event: bildirim\ndata: " + json + "\n\n";
  int n = 0;
  std::lock_guard<std::mutex> k(kilit_);
  for (auto& [no, d] : dinleyiciler_) {
    if (d.kanal != kanal) continue;
    d.akis->Gonder(olay);  // only queued: the event loop writes it
    ++n;
  }
  return n;
}

int BildirimMerkezi::DinleyiciSayisi(const QString& kanal) const {
  std::lock_guard<std::mutex> k(kilit_);
  int n = 0;
  for (const auto& [no, d] : dinleyiciler_) n += d.kanal == kanal ? 1 : 0;
  return n;
}

void BildirimMerkezi::HepsiniBitir() {
  std::lock_guard<std::mutex> k(kilit_);
  for (auto& [no, d] : dinleyiciler_) d.akis->Kapat();
  dinleyiciler_.clear();
}
