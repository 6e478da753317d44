// Screenshots of the seller's windows against the reference server: the customer desk with all
// customers listed, the date picker over it, and the reports window with the orders of a month.
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/pencereler/masa_galeri /tmp/masa
// writes masa.png, tarih.png, raporlar.png and raporstok.png into the folder and ends.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "desk/raporformu.h"
#include "desk/seccariu.h"
#include "desk/tarihsecu.h"
#include "platform/controls/tarihsecici.h"
#include "platform/core/sayibicim.h"
#include "platform/grid/izgara.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/proxim.h"
#include "session/utils.h"
#include "tests/ortak/sunucusureci.h"

namespace {
void Kaydet(const QString& yol) {
  QApplication::processEvents();
  QScreen* ekran = QGuiApplication::primaryScreen();
  if (!ekran->grabWindow(0).save(yol)) std::fprintf(stderr, "kaydedilemedi: %s\n", qPrintable(yol));
}
void Bekle(int ms) {
  QEventLoop l;
  QTimer::singleShot(ms, &l, &QEventLoop::quit);
  l.exec();
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
  QDir().mkpath(klasor);
  BicimAyarlariKur(TFormatSettings::Turkce());
  TSunucuSureci srv;
  if (!srv.Baslat()) {
    std::fprintf(stderr, "%s\n", qPrintable(srv.Hata()));
    return 1;
  }
  TSQLConnection bag;
  srv.Ayarla(bag);
  TSonucBilgisi satici, yetkili;  // a seller, and one with price authority (every seller's orders)
  {
    TSQLConnection b;
    srv.Ayarla(b);
    b.Open();
    TServerMethods1Client p(&b);
    satici.Kopyala(p.BuyukGetir(QStringLiteral("DEMO-SATICI")));
    yetkili.Kopyala(p.BuyukGetir(QStringLiteral("DEMO-FIYATYETKILI")));
  }

  Tseccari masa;
  masa.bag = &bag;
  masa.bilgim = &satici;
  QSignalSpy sayilar(&masa, &Tseccari::SayilarYazildi);
  masa.SepetSayisiYaz();
  masa.TusSonuclari();
  masa.show();
  while (sayilar.size() < 2 && sayilar.wait(20000)) {}
  QSignalSpy liste(&masa, &Tseccari::ListeYuklendi);
  masa.sBitBtn2->click();
  liste.wait(20000);
  masa.cxGrid1->SetOdakSatiri(2);
  Bekle(300);
  Kaydet(klasor + QStringLiteral("/masa.png"));

  Ttarihsec tarih(&masa);
  tarih.show();
  Bekle(300);
  Kaydet(klasor + QStringLiteral("/tarih.png"));
  tarih.close();

  masa.hide();
  Traporform rapor;
  rapor.bag = bag.Clone();
  rapor.sbilgi = &yetkili;
  rapor.tarih1->TarihAta(QDate(2026, 11, 1));
  rapor.tarih2->TarihAta(QDate(2026, 11, 30));
  rapor.show();
  QSignalSpy yuklendi(&rapor, &Traporform::Yuklendi);
  rapor.Button1->click();
  yuklendi.wait(20000);
  Bekle(300);
  Kaydet(klasor + QStringLiteral("/raporlar.png"));
  rapor.PageControl1->setCurrentWidget(rapor.tabstok);
  rapor.Button1->click();
  yuklendi.wait(20000);
  Bekle(300);
  Kaydet(klasor + QStringLiteral("/raporstok.png"));
  return 0;
}
