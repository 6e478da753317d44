// The main thread's longest stall while the basket page talks to the server: a basket load, a
// mark written and an order sent, against a normal server, a slow one (every call of the
// operation delayed 2 s) and a dead one (killed). A 1 ms timer watches the main thread, by the
// wall clock and by the main thread's processor time (bench/ortak/durmaolcer.h).
//
//   QT_QPA_PLATFORM=offscreen sepetdurma_bench
//
// Goal: no stall over 50 ms in any case. The last line reads
//   SONUC sepetdurma <case>_<operation>_ms=<longest stall> <case>_<operation>_islemci_ms=... en_uzun_ms=...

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
  double enUzun = 0, enUzunIslemci = 0;
  std::printf("%-10s %10s %10s %10s %10s %10s %10s\n", "sunucu", "yukle_ms", "yaz_ms", "gonder_ms", "yukle_isl",
              "yaz_isl", "gonder_isl");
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
    std::printf("%-10s %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f   son mesaj: %s\n", durum, yukle.ms, yaz.ms,
                gonder.ms, yukle.islemciMs, yaz.islemciMs, gonder.islemciMs,
                o.mesaj.Kutular().isEmpty() ? "-" : qPrintable(o.mesaj.Son().metin));
    std::fflush(stdout);
    for (const auto& [ad, d] : {std::pair{"yukle", yukle}, {"yaz", yaz}, {"gonder", gonder}}) {
      const std::string k = std::string(durum) + "_" + ad;
      sonuc.Ekle(k + "_ms", d.ms).Ekle(k + "_islemci_ms", d.islemciMs);
      enUzun = std::max(enUzun, d.ms);
      enUzunIslemci = std::max(enUzunIslemci, d.islemciMs);
    }
  }
  const TDurma bosSonra = TDurmaOlcer::Bosta();
  std::printf("boşta 2 s bekleme: önce %.1f ms (işlemci %.1f), sonra %.1f ms (işlemci %.1f)\n", bosOnce.ms,
              bosOnce.islemciMs, bosSonra.ms, bosSonra.islemciMs);
  std::printf("hedef: ana iş parçacığı durması <= 50 ms; en uzun %.1f ms, işlemci zamanıyla %.1f ms\n", enUzun,
              enUzunIslemci);
  sonuc.Ekle("bosta_once_ms", bosOnce.ms).Ekle("bosta_ms", bosSonra.ms).Ekle("bosta_islemci_ms", bosSonra.islemciMs);
  sonuc.Ekle("en_uzun_ms", enUzun).Ekle("en_uzun_islemci_ms", enUzunIslemci).Ekle("hedef_ms", 50);
  sonuc.Yaz();
  return 0;
}
