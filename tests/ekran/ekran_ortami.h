#pragma once
// The screenshot program's working state: the reference server, the report, the main window of
// the account logged in last, and the ways a window is brought up, saved and checked: shown
// (GosterVeKaydet), reached as a modal window through what opens it (ModalKaydet), or as the
// main window after the program's own login (Giris).

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "desk/seccariu.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/modalbekleme.h"
#include "mainwindow/sayfa_onceki.h"
#include "mainwindow/sayfa_stok.h"
#include "mainwindow/sayfa_yeniler.h"
#include "ordering/ayrinti_faturau.h"
#include "ordering/ayrinti_siparisu.h"
#include "ordering/ayrinti_tahsilatu.h"
#include "ordering/bakiyesiparisleru.h"
#include "ordering/tumsiparislerU.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "session/programayarlari.h"
#include "session/utils.h"
#include "tests/ekran/ekran_denetimi.h"
#include "tests/ortak/sunucusureci.h"

// Rows each list must show whole at a screen size (the main window maximised on it).
struct TSatirHedefi {
  QSize ekran;
  int stok;
  int sepet;
};
const TSatirHedefi kSatirHedefleri[] = {{{1024, 700}, 2, 3}, {{1366, 768}, 5, 6}, {{1920, 1080}, 8, 10}};

class TEkranOrtami {
 public:
  TSunucuSureci srv;
  TDenetimRaporu rapor;
  QString klasor;
  QSize ekran;
  std::unique_ptr<TForm1> form;  // the main window of the account logged in last
  QPointer<QWidget> gosterilen;  // the window GosterVeKaydet shows now
  QList<QPointer<QWidget>> tutulan;  // modal windows ModalKaydet holds open now
  int yakalamalar = 0;               // ModalKaydet calls running (they answer the modal windows)
  QString hesap;                     // the account of the main window
  static constexpr int kModalSiniri = 60000;

  bool Tutuluyor(QWidget* w) const { return tutulan.contains(w); }

  // Waits for the condition while answering the modal windows that open by themselves (the
  // opening advertisements): each is saved and checked like any window, then closed.
  bool Bekle(const std::function<bool()>& kosul, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
      if (t.elapsed() > ms) return false;
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && yakalamalar == 0 && d != gosterilen) {
        Kaydet(d, QStringLiteral("kendiliginden_") + QString::fromLatin1(d->metaObject()->className()));
        d->reject();
      }
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }
  void Dinlen(int ms = 300) {
    Bekle([] { return false; }, ms);
  }

  // Runs `ac` (a click, a login) that opens a modal window of class T and holds until it is
  // closed. When the window shows and no server call holds it, `hazirla` fills it (it may
  // await the window's own loads and open further windows), its picture is saved and checked,
  // and `bitir` closes it (reject when unset). A modal window of another class that stands
  // longer than the limit is an error and is closed, so that a run always ends.
  template <class T>
  bool ModalKaydet(const QString& ad, const std::function<void()>& ac, const std::function<void(T*)>& hazirla = {},
                   const std::function<void(T*)>& bitir = {}) {
    bool yakalandi = false;
    QElapsedTimer sure;
    sure.start();
    QTimer zamanlayici;
    zamanlayici.setInterval(20);
    QObject::connect(&zamanlayici, &QTimer::timeout, [&] {
      if (ModalBekliyor()) return;  // the user cannot act while a server call holds the window
      QWidget* m = QApplication::activeModalWidget();
      if (!m || Tutuluyor(m)) return;
      auto* d = qobject_cast<T*>(m);
      if (!d) {
        if (auto* baska = qobject_cast<QDialog*>(m); baska && sure.elapsed() > kModalSiniri) {
          rapor.Hata(ad, QStringLiteral("beklenen pencere yerine %1 açık kaldı").arg(QLatin1String(m->metaObject()->className())));
          baska->reject();
        }
        return;
      }
      zamanlayici.stop();
      yakalandi = true;
      tutulan.append(d);
      QPointer<T> k(d);
      Dinlen(400);
      if (k && hazirla) hazirla(d);
      if (k) Kaydet(d, ad);
      tutulan.removeAll(d);
      if (k && bitir) bitir(d);
      if (k && k->isVisible()) static_cast<QDialog*>(k.data())->reject();
    });
    zamanlayici.start();
    ++yakalamalar;
    ac();
    --yakalamalar;
    zamanlayici.stop();
    if (!yakalandi) rapor.Hata(ad, QStringLiteral("pencere açılmadı"));
    return yakalandi;
  }

  // The lists that may scroll sideways: the order history and the customer desk, whose layout
  // fits their columns to their content; the order and movement windows, whose many amount
  // columns keep every value whole; the new and campaign lists on screens of 1152 pixels and
  // narrower (wider, the weight rule spreads them over the grid's width).
  bool YanaKayabilir(const TVeriIzgarasi* iz) const {
    if (form && iz == form->OncekiSayfasi->cxGrid3) return true;
    for (const QWidget* w = iz; w; w = w->parentWidget())
      if (qobject_cast<const Tseccari*>(w) || qobject_cast<const Tbakiyesiparisler*>(w) ||
          qobject_cast<const Ttumsiparisler*>(w) || qobject_cast<const Tayrinti_siparis*>(w) ||
          qobject_cast<const Tayrinti_fatura*>(w) || qobject_cast<const Tayrinti_tahsilat*>(w))
        return true;
    if (ekran.width() > 1152) return false;
    return form && (iz == form->YeniStokSayfasi->izgara || iz == form->KampanyaSayfasi->izgara);
  }

  // Saves the window's picture and runs the checks every window gets.
  void Kaydet(QWidget* w, const QString& ad) {
    QCoreApplication::processEvents();
    const QString yol = ResimKaydet(w, klasor, ad);
    std::printf("resim: %s\n", qPrintable(yol));
    IzgaralariDenetle(w, ad, rapor, [this](const TVeriIzgarasi* iz) { return YanaKayabilir(iz); });
    DilDenetle(w, ad, rapor);
    EkranaSigiyor(w, ad, rapor);
  }
  // Shows a window (not modally), waits until it is drawn, saves and checks it.
  void GosterVeKaydet(QWidget* w, const QString& ad) {
    gosterilen = w;
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) rapor.Hata(ad, QStringLiteral("gösterilemedi"));
    Dinlen(400);
    Kaydet(w, ad);
  }

  // The program's start for an account: login (remembered and pressed by itself), role
  // rules, loading sequence; the window maximised on the screen. A seller's login opens the
  // customer desk: `masada` works in it (it is saved as `masaAdi`), then a customer is chosen.
  bool Giris(const QString& hesapAdi, const std::function<void(Tseccari*)>& masada = {}, const QString& masaAdi = {}) {
    form.reset();
    hesap.clear();
    QDir().mkpath(AyarKlasoru());
    QFile f(AyarKlasoru() + QStringLiteral("/ayar.ini"));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QStringLiteral("[kullanici]\r\nisim=%1\r\nsifre=1234\r\nhatırla=1\r\n").arg(hesapAdi).toUtf8());
    f.close();
    ProgramAyarlari().Kimlik = QStringLiteral("DEMO-") + hesapAdi;
    ProgramAyarlari().OtomatikGiris = true;
    form = std::make_unique<TForm1>();
    bool girdi = false;
    if (masada)
      ModalKaydet<Tseccari>(masaAdi, [&] { girdi = form->FormCreate(); }, masada, [](Tseccari* m) { m->CariSec(); });
    else
      girdi = form->FormCreate();
    if (!girdi) return false;
    QSignalSpy bitti(form.get(), &TForm1::YuklemeBitti);
    if (QScreen* e = form->screen()) form->setGeometry(e->availableGeometry());
    form->showMaximized();
    if (!QTest::qWaitForWindowExposed(form.get())) return false;
    if (!Bekle([&] { return bitti.count() > 0; })) return false;
    hesap = hesapAdi;
    return true;
  }

  // Shows a list page of the main window and waits until its rows are there.
  template <class Sayfa>
  bool SayfaGoster(QWidget* sayfa, Sayfa* nesne, const TVeriIzgarasi* izgara) {
    form->sPageControl1->AktifAta(sayfa);
    return Bekle([&] { return !nesne->Yukleniyor() && izgara->Tablo()->model()->rowCount() > 0; });
  }

  bool Ara(const QString& metin) {
    form->araedit->setText(metin);
    bool bitti = false;
    auto c = QObject::connect(form->StokSayfasi, &TStokSayfasi::AramaBitti, [&](bool) { bitti = true; });
    QTest::keyClick(form->araedit, Qt::Key_Return);
    const bool sonuc = Bekle([&] { return bitti; });
    QObject::disconnect(c);
    return sonuc && form->stok->RecordCount() > 0;
  }

  // The rows the grid shows whole against the list's target for this screen size.
  void SatirlariDenetle(const QString& ad, const TVeriIzgarasi& iz, int TSatirHedefi::*liste) {
    const int satir = GorunenSatirSayisi(iz);
    rapor.Not(ad, QStringLiteral("%1 satır görünüyor").arg(satir));
    for (const TSatirHedefi& h : kSatirHedefleri)
      if (h.ekran == ekran && satir < h.*liste)
        rapor.Hata(ad, QStringLiteral("%1 satır görünüyor, en az %2 gerek").arg(satir).arg(h.*liste));
  }
};
