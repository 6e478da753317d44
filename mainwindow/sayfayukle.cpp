#include "mainwindow/sayfayukle.h"

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/controls/mesgulgosterge.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/beklesinu.h"
#include "session/proxim.h"
#include "session/sunucucagri.h"
#include "session/utils.h"

namespace {

// What the worker owns: its clone, the data set it fills and its answer. The page's own
// controls and data set are never reached from the worker.
struct TYukleme {
  std::unique_ptr<TSQLConnection> klon;
  std::unique_ptr<TClientDataSet> yeni;
  std::function<void(TServerMethods1Client&, TClientDataSet&)> cagri;
  bool hataBasarisizlik = true;
  bool basarili = false;
  TCagriSonucu sonuc;
  int sayi = 0;
};

}  // namespace

void SayfaYukle(QObject* sahip, const TSQLConnection& bagc, TSayfaYuklemesi y) {
  if (y.mesgul) y.mesgul->Baslat();
  if (y.kilitli) y.kilitli->setEnabled(false);
  if (y.izgara) {
    if (y.izgaraAyir) y.izgara->VeriSetiniAyir();
    y.izgara->BeginUpdate();
  }

  auto is = std::make_shared<TYukleme>();
  is->klon = bagc.Clone();
  is->yeni = std::make_unique<TClientDataSet>();  // made here: it lives and dies on this thread
  is->cagri = std::move(y.cagri);
  is->hataBasarisizlik = y.hataBasarisizlik;

  // The page's parts, reached only by the continuation, which runs only while sahip lives.
  QPointer<TVeriIzgarasi> izgara(y.izgara);
  QPointer<QWidget> kilitli(y.kilitli);
  QPointer<TMesgulGosterge> mesgul(y.mesgul);
  QPointer<TClientDataSet> veri(y.veri);
  const bool izgaraAyir = y.izgaraAyir;
  const THataGosterimi gosterim = y.hataGosterimi;
  auto bitti = std::move(y.bitti);

  Async([is] {
    TClientDataSet& ds = *is->yeni;
    ds.DisableControls();
    const TCagriSonucu c = BaglantidaCagir(
        *is->klon,
        [&](TServerMethods1Client& p) {
          if (is->cagri) is->cagri(p, ds);
          FloatAlanBicimle(ds);
        },
        {0, THataGosterimi::Sessiz});
    ds.EnableControls();
    is->sonuc = c;
    is->basarili = c.durum == TCagriSonucu::Tamam || (c.durum == TCagriSonucu::Hata && !is->hataBasarisizlik);
    is->sayi = ds.Active() ? ds.RecordCount() : 0;
  })->Await(sahip, [is, izgara, kilitli, mesgul, veri, izgaraAyir, gosterim, bitti] {
    // Handed over on the main thread: the loaded set replaces the page's set in one step.
    if (is->basarili && veri) veri->VeriAl(*is->yeni);
    if (izgara) {
      if (izgaraAyir) izgara->SetVeriSeti(veri);
      izgara->EndUpdate();
    }
    if (kilitli) kilitli->setEnabled(true);
    if (mesgul) mesgul->Durdur();
    if (bitti) bitti(is->sayi, is->basarili);
    if (is->basarili) return;
    if (is->sonuc.durum == TCagriSonucu::Hata && gosterim != THataGosterimi::Baglanti)
      MesajGoster(is->sonuc.hata, HataMesajTuru(gosterim), {mbOK}, mbOK);
    else
      MesajGoster(QString::fromUtf8(BaglantiKurulamiyorMetni), mtHata, {mbOK}, mbOK);
  });
}
