/*
 * Runs one server call on a connection and turns its failure into text and a message box.
 * BaglantidaCagir opens the connection through BaglantiAc, builds a proxy on it, runs the caller's
 * function and closes the connection whether the call returned or threw. HataMetni formats a
 * caught error for the chosen way of showing it, and HataMesajTuru picks the box kind; the box
 * appears only after the connection is closed.
 */
#include "session/sunucucagri.h"

#include <stdexcept>

#include "platform/core/paket.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/proxim.h"
#include "session/utils.h"

namespace {
// The plain message box: no kind, no title.
constexpr int kDuzKutu = 4;
}  // namespace

QString HataTurAdi(const std::exception& e) {
  // Checked in this order: EDSHatasi gives its own name, and data-set and packet errors both show
  // as EDatabaseError.
  if (auto* d = dynamic_cast<const EDSHatasi*>(&e)) return QLatin1String(d->TurAdi());
  if (dynamic_cast<const EVeriSetiHatasi*>(&e)) return QStringLiteral("EDatabaseError");
  if (dynamic_cast<const EPaketHatasi*>(&e)) return QStringLiteral("EDatabaseError");
  if (dynamic_cast<const EDonusumHatasi*>(&e)) return QStringLiteral("EConvertError");
  return QStringLiteral("Exception");
}

QString HataMetni(const std::exception& e, THataGosterimi gosterim) {
  const QString metin = QString::fromUtf8(e.what());
  switch (gosterim) {
    case THataGosterimi::Sessiz: return {};
    case THataGosterimi::Baglanti: return QString::fromUtf8(BaglantiKurulamiyorMetni);
    case THataGosterimi::Metin: return metin;
    case THataGosterimi::TurVeMetin: return HataTurAdi(e) + QStringLiteral(": ") + metin;
    case THataGosterimi::HataTurVeMetin: return QStringLiteral("Hata: ") + HataTurAdi(e) + QStringLiteral(": ") + metin;
  }
  return metin;
}

int HataMesajTuru(THataGosterimi gosterim) { return gosterim == THataGosterimi::TurVeMetin ? kDuzKutu : mtHata; }

TCagriSonucu BaglantidaCagir(TSQLConnection& con, const TSunucuCagrisi& cagri, const TCagriAyari& ayar) {
  TCagriSonucu s;
  // When bildir is 1, BaglantiAc has already shown its connection message, so no error text is
  // added here.
  if (!BaglantiAc(con, ayar.bildir)) {
    con.Close();
    s.durum = TCagriSonucu::BaglantiYok;
    return s;
  }
  QString gosterilecek;
  try {
    // The proxy lives only inside the try block, so it is destroyed before the connection is
    // closed.
    TServerMethods1Client proxy(&con);
    cagri(proxy);
  } catch (const std::exception& e) {
    s.durum = TCagriSonucu::Hata;
    s.hata = QString::fromUtf8(e.what());
    gosterilecek = HataMetni(e, ayar.hata);
  } catch (...) {
    // An unknown throw becomes an error with this text so it follows the same path; its type name
    // shows as "Exception".
    const std::runtime_error e("Bilinmeyen hata");
    s.durum = TCagriSonucu::Hata;
    s.hata = QString::fromUtf8(e.what());
    gosterilecek = HataMetni(e, ayar.hata);
  }
  // The connection is never kept open between calls.
  con.Close();
  if (!gosterilecek.isEmpty()) MesajGoster(gosterilecek, HataMesajTuru(ayar.hata), {mbOK}, mbOK);
  return s;
}
