// Grid speed with 100,000 rows: attach and first paint, viewport repaints with every feature
// on (icons, custom-drawn 100-pixel price cells of four lines, footer sums, filter buttons,
// row indicator), and the one-pass recomputations (filter, footer, layout, sort, groups),
// plus the .xls export. Run it from a Release/RelWithDebInfo build:
//   QT_QPA_PLATFORM=offscreen build/bench/izgara/izgara_bench [rows]

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <cstdio>
#include <ctime>
#include <vector>

#include "bench/ortak/sonuc.h"
#include "izgara_ortak.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgaraikonlari.h"

namespace {
// Converts the timer's nanoseconds to milliseconds, e.g. 2,500,000 ns gives 2.5 ms.
double Ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// CPU time of this thread: on a machine shared with other builds the wall clock also counts
// the time other processes had the core.
double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  // Seconds and nanoseconds are folded into milliseconds, e.g. 1 s and 500,000 ns give 1000.5 ms.
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Takes the vector by value, so the caller's order is kept. For an even count it returns the upper
// middle: with 60 values that is index 30, the 31st smallest. An empty vector gives 0.
double Ortanca(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Reads field indexes from ds, so ds must already be filled with the price fields before this
// runs. The price painter keeps a reference to ds, so ds must outlive every paint of the grid.
void Kur(TVeriIzgarasi& iz, TClientDataSet& ds) {
  auto* durum = iz.KolonEkle(QStringLiteral("DURUM"), QStringLiteral("DURUM"), QStringLiteral("Durum"));
  durum->SetTur(TKolonTuru::Ikon);
  durum->SetDegerListesi(DurumDegerListesi());
  durum->SetHizalama(Qt::AlignCenter);
  // Added but hidden, so it counts in KolonSayisi but not in GorunurKolonlar.
  iz.KolonEkle(QStringLiteral("STOK_STOKNO"), QStringLiteral("STOK_STOKNO"))->SetGorunur(false);
  auto* barkod = iz.KolonEkle(QStringLiteral("BARKOD"), QStringLiteral("BARKOD"), QStringLiteral("Barkod"));
  barkod->SetSatirKaydir(true);
  barkod->SetAltOzet(TOzetTuru::Sayi);
  auto* adi = iz.KolonEkle(QStringLiteral("ADI"), QStringLiteral("ADI"), QStringLiteral("Açıklama"));
  adi->SetSatirKaydir(true);
  adi->SetAgirlik(3);
  iz.KolonEkle(QStringLiteral("MARKA"), QStringLiteral("MARKA"), QStringLiteral("Marka"))->SetAgirlik(2);
  // These four hidden sum columns plus the two visible ones below give the footer's 6 sums, and
  // BARKOD's count makes the seventh figure.
  for (const char* alan : {"LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL"}) {
    auto* k = iz.KolonEkle(QString::fromLatin1(alan), QString::fromLatin1(alan), QString::fromLatin1(alan));
    k->SetHizalama(Qt::AlignRight | Qt::AlignVCenter);
    k->SetAltOzet(TOzetTuru::Toplam);
    k->SetAgirlik(2);
    k->SetGorunur(false);
  }
  // No data field: the cell's whole content comes from the custom painter below.
  auto* fiyat = iz.KolonEkle(QStringLiteral("FiyatBilgisi"), QString(), QStringLiteral("Fiyat Bilgisi"));
  fiyat->SetAgirlik(2);
  // Indexes are looked up once here, so the painter reads each row's values by index instead of by
  // name.
  const int liste = ds.FindField(QStringLiteral("LISTEFIYAT1"))->Index();
  const int kamp = ds.FindField(QStringLiteral("KAMPFIYAT"))->Index();
  const int net = ds.FindField(QStringLiteral("NETFIYAT"))->Index();
  const int kdv = ds.FindField(QStringLiteral("KDVDAHIL"))->Index();
  const QString bicim = QStringLiteral("#,###,##0.00");
  fiyat->SetOzelCizim([&ds, liste, kamp, net, kdv, bicim](const TCizimBilgisi& b) {
    b.painter->fillRect(b.rect, b.arkaPlan);
    const int r = b.satir;
    // Each line ends in "\r\n" and the '\r's are removed afterwards, leaving '\n'-separated lines.
    // The trim drops the last newline. The campaign line only appears when that price is above 0,
    // so a cell shows 3 or 4 lines.
    QString t = QStringLiteral("Liste Fiyatı: ") + FormatFloat(bicim, ds.FloatAt(r, liste)) + QStringLiteral("\r\n");
    if (ds.FloatAt(r, kamp) > 0) t += QStringLiteral("Kampanyalı Fiyat: ") + FormatFloat(bicim, ds.FloatAt(r, kamp)) + QStringLiteral("\r\n");
    t += QStringLiteral("NetFiyat: ") + FormatFloat(bicim, ds.FloatAt(r, net)) + QStringLiteral("\r\n");
    t += QStringLiteral("KDV li Fiyat: ") + FormatFloat(bicim, ds.FloatAt(r, kdv)) + QStringLiteral("\r\n");
    t.remove(QLatin1Char('\r'));
    b.painter->setPen(b.yaziRengi);
    // Leaves a 10-pixel margin on each side of the cell.
    b.painter->drawText(b.rect.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, t.trimmed());
  });
  // The three icon columns, each with its own value list.
  const std::pair<const char*, std::vector<TDegerOgesi>> ikonlar[] = {
      {"RESIM", ResimDegerListesi()}, {"Y", YeniDegerListesi()}, {"K", KampanyaDegerListesi()}};
  for (const auto& [alan, liste] : ikonlar) {
    auto* k = iz.KolonEkle(QString::fromLatin1(alan), QString::fromLatin1(alan), QString::fromLatin1(alan));
    k->SetTur(TKolonTuru::Ikon);
    k->SetDegerListesi(liste);
  }
  auto* indirim = iz.KolonEkle(QStringLiteral("INDIRIMYAZI"), QStringLiteral("INDIRIMYAZI"), QStringLiteral("İndirim Oran"));
  indirim->SetHizalama(Qt::AlignCenter);
  indirim->SetAgirlik(2);
  for (const char* alan : {"TEKCEKIMFIYAT", "NAKITFIYAT"}) {
    auto* k = iz.KolonEkle(QString::fromLatin1(alan), QString::fromLatin1(alan), QString::fromLatin1(alan));
    k->SetHizalama(Qt::AlignRight | Qt::AlignVCenter);
    k->SetAltOzet(TOzetTuru::Toplam);
    k->SetAgirlik(2);
  }
  // 100 pixels leaves room for the four-line price cell.
  iz.SetSatirYuksekligi(100);
  iz.SetAltBilgiGoster(true);
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BicimAyarlariKur(TFormatSettings::Turkce());
  // A non-numeric or non-positive argument gives atoi 0 or less, which is raised to 1 row.
  const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;

  TClientDataSet ds;
  QElapsedTimer t;
  t.start();
  BuyukDoldur(ds, n);
  std::printf("data set: %d rows filled in %.1f ms\n", n, Ms(t));

  TVeriIzgarasi iz;
  Kur(iz, ds);
  // a viewport of 1350 x 700 pixels: add the header, footer, indicator and frame
  iz.resize(1350, 700);
  iz.show();
  app.processEvents();
  // Read after processEvents so the shown layout is in place. For example, a viewport of 1310 x
  // 640 grows the window by 40 x 60, making the viewport 1350 x 700.
  const QSize vp = iz.Tablo()->viewport()->size();
  iz.resize(1350 + (1350 - vp.width()), 700 + (700 - vp.height()));
  app.processEvents();
  // Run after the final resize so the weighted widths fit the final viewport width.
  iz.AgirligaGoreDagit(30);
  // One image is reused by every render, so painting needs no visible screen.
  QImage resim(iz.size(), QImage::Format_ARGB32_Premultiplied);

  // Profiling mode runs 40 attach, paint and detach cycles with no timing printed, then exits.
  if (argc > 2 && QByteArray(argv[2]) == "--bagla") {  // for profiling the attach alone
    for (int i = 0; i < 40; ++i) {
      iz.SetVeriSeti(&ds);
      iz.render(&resim);
      iz.VeriSetiniAyir();
    }
    return 0;
  }
  // the window is on screen (empty) before the search result arrives
  iz.render(&resim);
  app.processEvents();

  // attach and first paint
  double c0 = CpuMs();
  t.restart();
  iz.SetVeriSeti(&ds);
  const double bagla = Ms(t);
  const double baglaCpu = CpuMs() - c0;
  iz.render(&resim);
  const double ilk = Ms(t);
  const double ilkCpu = CpuMs() - c0;
  std::printf("viewport: %dx%d, rows shown %d, columns visible %d\n", iz.Tablo()->viewport()->width(),
              iz.Tablo()->viewport()->height(), iz.Model()->rowCount(), int(iz.GorunurKolonlar().size()));
  std::printf("attach: %.2f ms (cpu %.2f); attach + first paint: %.2f ms (cpu %.2f) (goal 15)\n", bagla, baglaCpu, ilk, ilkCpu);
  {
    // A bare model with the same columns and footer kinds but no view. It separates the model's
    // own share of the attach from the view's share.
    TIzgaraModeli yalniz;
    for (int c = 0; c < iz.KolonSayisi(); ++c) {
      auto* k = yalniz.KolonEkle(iz.Kolon(c)->Ad(), iz.Kolon(c)->AlanAdi(), QString());
      k->SetAltOzet(iz.Kolon(c)->AltOzet());
    }
    c0 = CpuMs();
    t.restart();
    yalniz.SetVeriSeti(&ds);
    std::printf("  of which the model alone (rows + footer pass): %.2f ms (cpu %.2f)\n", Ms(t), CpuMs() - c0);
    c0 = CpuMs();
    t.restart();
    iz.Model()->Yenile();
    std::printf("  model reset with the view attached: %.2f ms (cpu %.2f)\n", Ms(t), CpuMs() - c0);
  }

  // repaints at several scroll positions
  std::vector<double> sureler, cpu;
  QScrollBar* kaydirma = iz.Tablo()->verticalScrollBar();
  for (int i = 0; i < 60; ++i) {
    // Positions are evenly spaced by integer division. For example, a maximum of 99,300 gives a
    // step of 1655, and the last of the 60 positions is 59 x 1655 = 97,645.
    kaydirma->setValue((kaydirma->maximum() / 60) * i);
    c0 = CpuMs();
    t.restart();
    iz.render(&resim);
    sureler.push_back(Ms(t));
    cpu.push_back(CpuMs() - c0);
  }
  // Sorted in place for the 95% pick: 60 x 95 / 100 = 57, the 58th smallest. sureler stays
  // unsorted, which is why its worst value comes from max_element.
  std::sort(cpu.begin(), cpu.end());
  std::printf("repaint of the viewport (60 scroll positions): median %.2f ms, worst %.2f ms; cpu median %.2f, 95%% %.2f ms (goal 4)\n",
              Ortanca(sureler), *std::max_element(sureler.begin(), sureler.end()), Ortanca(cpu), cpu[cpu.size() * 95 / 100]);

  // one-pass recomputations; each line: wall clock and this thread's CPU time
  const auto olc = [&](const char* ad, const std::function<QString()>& is) {
    const double c = CpuMs();
    QElapsedTimer s;
    s.start();
    const QString ek = is();
    std::printf("%s: %.1f ms (cpu %.1f)%s\n", ad, Ms(s), CpuMs() - c, ek.isEmpty() ? "" : qPrintable(QStringLiteral(", ") + ek));
  };
  auto* marka = iz.KolonBul(QStringLiteral("MARKA"));
  olc("filter on a text column (one pass)", [&] {
    iz.FiltreKur(marka, {QStringLiteral("Bosch"), QStringLiteral("Çelik")});
    return QStringLiteral("%1 rows pass").arg(iz.Model()->VeriSatirSayisi());
  });
  olc("repaint after the filter", [&] { iz.render(&resim); return QString(); });
  olc("filter cleared", [&] { iz.FiltreTemizle(); return QString(); });
  olc("footer recomputed after a posted record (6 sums + a count)", [&] {
    // Writes row 5, field index 4, and then reads one footer text. The timing covers whatever
    // recomputation that read triggers.
    ds.SetFloatAt(5, 4, 99.0);
    iz.Model()->OzetMetni(iz.KolonIndeksi(iz.KolonBul(QStringLiteral("LISTEFIYAT1"))));
    return QString();
  });
  olc("layout by weight, 100 runs", [&] {
    for (int i = 0; i < 100; ++i) {
      // The width alternates -1, +1 starting from i = 0, so each run sees a new width. After 100
      // runs (50 of each) the window is back at its starting size.
      iz.resize(iz.width() + (i % 2 ? 1 : -1), iz.height());
      iz.AgirligaGoreDagit(30);
    }
    return QString();
  });
  olc("sort by a number column", [&] { iz.Sirala(iz.KolonBul(QStringLiteral("LISTEFIYAT1")), Qt::DescendingOrder); return QString(); });
  olc("sort by a text column (Turkish collation)", [&] { iz.Sirala(iz.KolonBul(QStringLiteral("ADI"))); return QString(); });
  // Called with a null column outside any timing, between the sort figures and the grouping
  // figures.
  iz.Sirala(nullptr);
  olc("grouping by brand", [&] { iz.Grupla(marka); return QStringLiteral("%1 groups").arg(iz.Model()->GrupSayisi()); });
  olc("collapse all groups", [&] { iz.GruplariDaralt(); return QString(); });
  iz.Grupla(nullptr);
  olc("best fit (sampled rows)", [&] { iz.EnUygunGenislik(); return QString(); });
  olc("incremental search to the end of the list", [&] {
    const int k = iz.KolonIndeksi(iz.KolonBul(QStringLiteral("ADI")));
    // The search starts at row 0, and the row it returns is printed.
    return QStringLiteral("row %1").arg(iz.Model()->AramaBul(k, QStringLiteral("ürün 99999"), 0));
  });
  olc("detached refill + attach + paint", [&] {
    // The grid is detached, and its updates held, around Close and the refill. The timing covers
    // the refill, the reattach and one paint.
    iz.VeriSetiniAyir();
    iz.BeginUpdate();
    ds.Close();
    BuyukDoldur(ds, n);
    iz.SetVeriSeti(&ds);
    iz.EndUpdate();
    iz.render(&resim);
    return QString();
  });

  // The directory and the exported file are removed when main returns.
  QTemporaryDir klasor;
  olc("xls export", [&] {
    const QString yol = ExcelKaydet(&iz, klasor.filePath(QStringLiteral("bench.xls")));
    // The size is shown in MB (bytes / 1048576) with one decimal.
    return QStringLiteral("%1 rows x %2 columns, %3 MB").arg(n).arg(iz.GorunurKolonlar().size()).arg(QFileInfo(yol).size() / 1048576.0, 0, 'f', 1);
  });
  std::printf("data set memory: %.1f MB\n", ds.BellekKullanimi() / 1048576.0);
  // The goals 15 and 4 written here are the same ones given in the printed lines.
  TSonucSatiri("izgara")
      .Ekle("satir", n)
      .Ekle("bagla_ms", bagla, 2)
      .Ekle("bagla_ilk_cizim_ms", ilk, 2)
      .Ekle("cizim_ortanca_ms", Ortanca(sureler), 2)
      .Ekle("cizim_islemci_95_ms", cpu[cpu.size() * 95 / 100], 2)
      .Ekle("bellek_mb", ds.BellekKullanimi() / 1048576.0)
      .Ekle("hedef_bagla_ilk_cizim_ms", 15)
      .Ekle("hedef_cizim_ms", 4)
      .Yaz();
  return 0;
}
