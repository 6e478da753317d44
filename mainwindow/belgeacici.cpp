/*
 * Loads order, invoice and collection details from the server into data sets and opens each one in
 * its modal detail window. Each loader makes its server call through SunucuCagir on the context's
 * connection and turns the call result into a bool. The openers build the window on the stack,
 * owned by the context's window, fill it and then exec it. EvrakAc sends statement rows to the
 * right opener by type name through EvrakTuruBul.
 */
#include "mainwindow/belgeacici.h"

#include <QPushButton>

#include "mainwindow/sayfabaglami.h"
#include "ordering/ayrinti_faturau.h"
#include "ordering/ayrinti_siparisu.h"
#include "ordering/ayrinti_tahsilatu.h"
#include "ordering/bakiyesiparisleru.h"
#include "ordering/tumsiparislerU.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/proxim.h"
#include "session/utils.h"

namespace {

// A reader result copied into hedef (its columns and rows replaced) with its controls off.
bool SatirlariGetir(const TSayfaBaglami& b, TClientDataSet& hedef,
                    const std::function<TDBXReader*(TServerMethods1Client&)>& cagri) {
  // Controls stay off while the reader replaces columns and rows, and come back on whatever the
  // call returned.
  hedef.DisableControls();
  const TCagriSonucu c = SunucuCagir(b, [&](TServerMethods1Client& p) { ReaderToDataSet(cagri(p), hedef); });
  hedef.EnableControls();
  return bool(c);
}

}  // namespace

int EvrakTuruBul(const QString& turAdi) {
  // "Tahsilat" gives 1, and "Satış Faturası" gives 2 because it contains "Fatura". "Tahsilatlar"
  // gives 0, because the first test is an exact match.
  if (turAdi == QStringLiteral("Tediye") || turAdi == QStringLiteral("Tahsilat")) return 1;
  if (turAdi.contains(QStringLiteral("Fatura"))) return 2;
  return 0;
}

bool SiparisSatirlariGetir(const TSayfaBaglami& b, TClientDataSet& hedef, int idno) {
  const bool tamam = SatirlariGetir(b, hedef, [&](TServerMethods1Client& p) { return p.SiparisAyrintisi2(b.CariNo(), idno); });
  // Float fields are formatted even after a failed call, acting on whatever the target still
  // holds.
  FloatAlanBicimle(hedef);
  return tamam;
}

bool SiparisDipGetir(const TSayfaBaglami& b, TSiparisDipAyrinti& hedef, int idno) {
  // The footer is asked for with customer number 0.
  return bool(SunucuCagir(b, [&](TServerMethods1Client& p) { hedef.Kopyala(p.SiparisAytintisiDip(0, idno)); }));
}

bool FaturaSatirlariGetir(const TSayfaBaglami& b, TClientDataSet& hedef, int idno) {
  return SatirlariGetir(b, hedef, [&](TServerMethods1Client& p) { return p.FaturaGetir(b.CariNo(), idno); });
}

bool FaturaToplamGetir(const TSayfaBaglami& b, TClientDataSet& hedef, int idno) {
  return SatirlariGetir(b, hedef, [&](TServerMethods1Client& p) { return p.FaturaAltGetir(idno); });
}

int TahsilatGetir(const TSayfaBaglami& b, TClientDataSet& hedef, int idno) {
  int sirano = 0;
  hedef.DisableControls();
  SunucuCagir(b, [&](TServerMethods1Client& p) {
    ReaderToDataSet(p.Tahsilat(idno), hedef);
    // Both requests run inside one server call; sirano stays 0 unless the lambda gets as far as
    // SanalposSiranoVer.
    sirano = p.SanalposSiranoVer(idno);
  });
  hedef.EnableControls();
  return sirano;
}

void SiparisAyrintiAc(const TSayfaBaglami& b, int idno) {
  Tayrinti_siparis w(b.pencere);
  SiparisSatirlariGetir(b, *w.sepet, idno);
  SiparisDipGetir(b, *w.asagi, idno);
  // The loaders' results are not used here: totals are computed from whatever was loaded, and the
  // window opens either way.
  w.SepetHesapla();
  w.exec();
}

void FaturaAyrintiAc(const TSayfaBaglami& b, int idno) {
  Tayrinti_fatura w(b.pencere);
  FaturaSatirlariGetir(b, *w.fatura, idno);
  FaturaToplamGetir(b, *w.alt, idno);
  w.EnIyile();
  w.exec();
}

void TahsilatAyrintiAc(const TSayfaBaglami& b, int idno) {
  Tayrinti_tahsilat w(b.pencere);
  const int sirano = TahsilatGetir(b, *w.TAH, idno);
  w.EnIyile();
  // The document button is shown only when a virtual-POS number exists; the window keeps both the
  // connection and that number.
  w.belgeyaz->setVisible(sirano > 0);
  w.con = b.baglanti;
  w.sirano = sirano;
  w.exec();
}

void EvrakAc(const TSayfaBaglami& b, const QString& turAdi, int idno) {
  switch (EvrakTuruBul(turAdi)) {
    case 2: FaturaAyrintiAc(b, idno); break;
    case 1: TahsilatAyrintiAc(b, idno); break;
    default: break;
  }
}

void BakiyeSiparisleriAc(const TSayfaBaglami& b) {
  BakiyeSiparisleriniGoster(b.pencere, b.baglanti, b.oturum, TBakiyeAcilisi::Menu);
}

void SiparisHareketleriAc(const TSayfaBaglami& b, int stokno) {
  // Without a connection no window is built.
  if (!b.baglanti) return;
  Ttumsiparisler w(b.pencere);
  w.bilgi = b.oturum;
  w.stokno = stokno;
  w.bagim = b.baglanti->Clone();
  const int tip = b.MusteriTipi();
  // Column setup depends on the customer type: ELDEKI for types 1 and 2, DURUM for type 3, and no
  // change for any other type.
  if (tip == 1 || tip == 2) KolonSun(*w.cxGrid1, "ELDEKI", true);
  if (tip == 3) KolonSun(*w.cxGrid1, "DURUM", false);
  // When Getir fails, the window is never shown and is destroyed on return.
  if (!w.Getir()) return;
  w.Goster();
  w.exec();
}
