// The main thread's longest stall while the basket page talks to the server: a basket load, a
// mark written and an order sent, against a normal server, a slow one (every call of the
// operation delayed 2 s) and a dead one (killed). A 1 ms timer watches the main thread.
//
//   QT_QPA_PLATFORM=offscreen sepetdurma_bench
//
// Goal: no stall over 50 ms in any case. The last line reads
//   SONUC sepetdurma <case>_<operation>_ms=<longest stall> ... en_uzun_ms=<the longest of all>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "ordering/ONAYSIPU.h"
#include "ordering/secenekgrubu.h"
#include "ordering/stokayarintiU.h"
#include "platform/controls/tamsayispin.h"
#include "platform/grid/izgara.h"
#include "tests/stoksepet/stoksepet_ortak.h"

namespace {

using namespace stoksepet;

// The longest gap between two ticks of a 1 ms timer while is runs, in milliseconds.
double EnUzunDurma(const std::function<void()>& is) {
  double enUzun = 0;
  QTimer nabiz;
  nabiz.setTimerType(Qt::PreciseTimer);
  nabiz.setInterval(1);
  QElapsedTimer saat;
  qint64 son = 0;
  QObject::connect(&nabiz, &QTimer::timeout, [&] {
    const qint64 simdi = saat.nsecsElapsed();
    enUzun = std::max(enUzun, (simdi - son) / 1e6);
    son = simdi;
  });
  saat.start();
  nabiz.start();
  is();
  enUzun = std::max(enUzun, (saat.nsecsElapsed() - son) / 1e6);
  return enUzun;
}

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
  QString sonuc = QStringLiteral("SONUC sepetdurma");
  double enUzun = 0;
  std::printf("%-10s %10s %10s %10s\n", "sunucu", "yukle_ms", "yaz_ms", "gonder_ms");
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
    auto yukleIs = [&] { return EnUzunDurma([&] { s.SepetYukle(); }); };
    auto yazIs = [&] {
      hazirla("SepetSecimGuncelle");
      return EnUzunDurma([&] {
        s.cxGrid2->SetOdakSatiri(0);
        s.cxGrid2->SetOdakKolonu(s.cxGrid2->KolonBul(QStringLiteral("SEC")));
        s.cxGridDBTableView1DblClick();
      });
    };
    // Against a dead server the order is confirmed first, and the server dies as the dialog closes.
    auto gonderIs = [&] {
      hazirla("SiparisKaydetDravik");
      return EnUzunDurma([&] {
        ModalCevapla<TONAYSIP>([&](TONAYSIP* d) {
          d->boxkargo->Dugme(2)->click();
          d->Button1Click(0);
          if (olu) o.sunucu.Oldur();  // confirmed; the server is gone before the basket is read again
        });
        s.Button1Click();
      });
    };
    double yukle = 0, yaz = 0, gonder = 0;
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
    std::printf("%-10s %10.1f %10.1f %10.1f   son mesaj: %s\n", durum, yukle, yaz, gonder,
                o.mesaj.Kutular().isEmpty() ? "-" : qPrintable(o.mesaj.Son().metin));
    std::fflush(stdout);
    for (const auto& [ad, ms] : {std::pair{"yukle", yukle}, {"yaz", yaz}, {"gonder", gonder}}) {
      sonuc += QStringLiteral(" %1_%2_ms=%3").arg(QLatin1String(durum), QLatin1String(ad)).arg(ms, 0, 'f', 1);
      enUzun = std::max(enUzun, ms);
    }
  }
  // The same watch over an idle 2 s wait: what the machine's scheduling alone costs.
  const double bos = EnUzunDurma([] {
    QEventLoop d;
    QTimer::singleShot(2000, &d, &QEventLoop::quit);
    d.exec();
  });
  std::printf("boşta 2 s bekleme: %.1f ms\n", bos);
  sonuc += QStringLiteral(" bosta_ms=%1").arg(bos, 0, 'f', 1);
  std::printf("hedef: ana iş parçacığı durması <= 50 ms\n");
  std::printf("%s en_uzun_ms=%.1f\n", qPrintable(sonuc), enUzun);
  return 0;
}
