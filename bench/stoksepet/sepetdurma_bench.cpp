// The main thread's longest stall while the basket page talks to the server: a basket load, a
// mark written and an order sent, against a normal server, a slow one (every call of the
// operation delayed 2 s) and a dead one (killed). A 1 ms timer watches the main thread, by the
// wall clock and by the main thread's processor time (bench/ortak/durmaolcer.h).
//
//   QT_QPA_PLATFORM=offscreen sepetdurma_bench
//
// Each row also gives, of the longest wall gap, the time the main thread was ready but waited for
// a core, and the longest gap of a thread that does nothing, watched at the same time (the
// machine's own share: see bench/ortak/durmaolcer.h).
//
// Goal: no stall over 50 ms in any case. The last line reads
//   SONUC sepetdurma <case>_<operation>_ms=<longest stall> <case>_<operation>_islemci_ms=...
//         <case>_<operation>_kuyruk_ms=... <case>_<operation>_bos_ms=... en_uzun_ms=... en_uzun_bos_ms=...

#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "ordering/ONAYSIPU.h"
#include "ordering/secenekgrubu.h"
#include "ordering/stokayarintiU.h"
#include "platform/controls/tamsayispin.h"
#include "platform/grid/izgara.h"
#include "tests/stoksepet/stoksepet_ortak.h"
#include "bench/ortak/durmaolcer.h"
#include "bench/ortak/sonuc.h"

namespace {

using namespace stoksepet;

// Two lines in the basket, both marked.
bool SatirlarEkle(Ortam& o) {
  if (!o.Ara(QStringLiteral("FREN")) || o.form->stok->RecordCount() < 2) return false;
  for (int r = 0; r < 2; ++r) {
    if (SeciliVarmi(o.form->sepet) && o.form->sepet->RecordCount() > r) continue;
    o.Stok().cxGrid1->SetOdakSatiri(r);
    ModalCevapla<Tstokayarinti>([](Tstokayarinti* d) { d->done(1); });
    o.Stok().cxGrid1DBTableView1DblClick();
  }
  return o.form->sepet->RecordCount() >= 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication uyg(argc, argv);
  TSonucSatiri sonuc("sepetdurma");
  // An idle 2 s wait watched the same way, before and after the work.
  const TDurma bosOnce = TDurmaOlcer::Bosta();
  double enUzun = 0, enUzunIslemci = 0, enUzunBos = 0, enUzunBosIslemci = 0;
  std::printf("%-8s %-7s %9s %11s %10s %9s %13s\n", "sunucu", "islem", "durma_ms", "islemci_ms", "kuyruk_ms",
              "bos_ms", "bos_islemci_ms");
  auto satir = [](const char* sunucu, const char* islem, const TDurma& d) {
    std::printf("%-8s %-7s %9.1f %11.1f %10.1f %9.1f %13.1f\n", sunucu, islem, d.ms, d.islemciMs, d.kuyrukMs, d.bosMs,
                d.bosIslemciMs);
  };
  for (const char* durum : {"normal", "yavas", "olu"}) {
    Ortam o;
    if (!o.Kur() || !SatirlarEkle(o)) {
      std::fprintf(stderr, "kurulamadı: %s\n", qPrintable(o.sunucu.Hata()));
      return 1;
    }
    TSepetSayfasi& s = o.Sepet();
    const bool yavas = QLatin1String(durum) == QLatin1String("yavas");
    const bool olu = QLatin1String(durum) == QLatin1String("olu");
    auto hazirla = [&](const char* yontem) {
      if (yavas) o.sunucu.HataKur(QLatin1String(yontem), QStringLiteral("gecikme"), 2000);
    };
    hazirla("SepetVer2");
    auto yukleIs = [&] { return TDurmaOlcer::Olc([&] { s.SepetYukle(); }); };
    auto yazIs = [&] {
      hazirla("SepetSecimGuncelle");
      return TDurmaOlcer::Olc([&] {
        s.cxGrid2->SetOdakSatiri(0);
        s.cxGrid2->SetOdakKolonu(s.cxGrid2->KolonBul(QStringLiteral("SEC")));
        s.cxGridDBTableView1DblClick();
      });
    };
    // Against a dead server the order is confirmed first, and the server dies as the dialog closes.
    auto gonderIs = [&] {
      hazirla("SiparisKaydetDravik");
      return TDurmaOlcer::Olc([&] {
        ModalCevapla<TONAYSIP>([&](TONAYSIP* d) {
          d->boxkargo->Dugme(2)->click();
          d->Button1Click(0);
          if (olu) o.sunucu.Oldur();  // confirmed; the server is gone before the basket is read again
        });
        s.Button1Click();
      });
    };
    TDurma yukle, yaz, gonder;
    if (olu) {
      gonder = gonderIs();
      yukle = yukleIs();
      yaz = yazIs();
    } else {
      yukle = yukleIs();
      yaz = yazIs();
      o.sunucu.HatalariTemizle();
      s.Button4Click();
      gonder = gonderIs();
    }
    for (const auto& [ad, d] : {std::pair{"yukle", yukle}, {"yaz", yaz}, {"gonder", gonder}}) {
      satir(durum, ad, d);
      const std::string k = std::string(durum) + "_" + ad;
      sonuc.Ekle(k + "_ms", d.ms).Ekle(k + "_islemci_ms", d.islemciMs);
      sonuc.Ekle(k + "_kuyruk_ms", d.kuyrukMs).Ekle(k + "_bos_ms", d.bosMs);
      enUzun = std::max(enUzun, d.ms);
      enUzunIslemci = std::max(enUzunIslemci, d.islemciMs);
      enUzunBos = std::max(enUzunBos, d.bosMs);
      enUzunBosIslemci = std::max(enUzunBosIslemci, d.bosIslemciMs);
    }
    std::printf("%-8s son mesaj: %s\n", durum, o.mesaj.Kutular().isEmpty() ? "-" : qPrintable(o.mesaj.Son().metin));
    std::fflush(stdout);
  }
  const TDurma bosSonra = TDurmaOlcer::Bosta();
  satir("bosta", "once", bosOnce);
  satir("bosta", "sonra", bosSonra);
  std::printf("hedef: ana iş parçacığı durması <= 50 ms; en uzun %.1f ms, işlemci zamanıyla %.1f ms\n", enUzun,
              enUzunIslemci);
  std::printf("aynı anda hiçbir iş yapmayan bir iş parçacığı: en uzun %.1f ms, işlemci zamanıyla %.1f ms\n", enUzunBos,
              enUzunBosIslemci);
  sonuc.Ekle("bosta_once_ms", bosOnce.ms).Ekle("bosta_ms", bosSonra.ms).Ekle("bosta_islemci_ms", bosSonra.islemciMs);
  sonuc.Ekle("bosta_bos_ms", bosSonra.bosMs);
  sonuc.Ekle("en_uzun_ms", enUzun).Ekle("en_uzun_islemci_ms", enUzunIslemci).Ekle("en_uzun_bos_ms", enUzunBos);
  sonuc.Ekle("en_uzun_bos_islemci_ms", enUzunBosIslemci).Ekle("hedef_ms", 50);
  sonuc.Yaz();
  return 0;
}
