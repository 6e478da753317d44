// Every window of the program against the reference server, on a screen of the given size:
// each saved as a PNG under the given folder for people to look at, and checked for what can
// be checked by a program (grids that scroll sideways, cut captions, rows in view, English
// texts, windows larger than the screen). Exit code 0 when every check passed.
//
//   pencere_ekranlari --boyut 1366x768 --klasor build/ekranlar
//
// Under the offscreen platform the program makes a screen of that size itself; under a real
// X server (xvfb-run -s "-screen 0 1366x768x24") it uses the screen it finds.
//
// The windows are a table (kPencereler): a new window is one line there.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "desk/formistekyeniu.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/sayfa_sepet.h"
#include "mainwindow/sayfa_stok.h"
#include "mainwindow/sekmeciz.h"
#include "ordering/ONAYSIPU.h"
#include "ordering/stokayarintiU.h"
#include "platform/controls/ceviriler.h"
#include "platform/controls/kayanyazi.h"
#include "platform/controls/gorunum.h"
#include "platform/controls/mesajkutusu.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/dosyaindiru.h"
#include "session/girisformu.h"
#include "session/mesajsahte.h"
#include "session/programayarlari.h"
#include "session/proxim.h"
#include "session/utils.h"
#include "tests/ekran/ekran_denetimi.h"
#include "tests/ortak/sunucusureci.h"

namespace {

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

  // Waits for the condition while answering the modal windows that open by themselves (the
  // opening advertisements): each is saved and checked like any window, then closed.
  bool Bekle(const std::function<bool()>& kosul, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
      if (t.elapsed() > ms) return false;
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != gosterilen) {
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

  // Saves the window's picture and runs the checks every window gets.
  void Kaydet(QWidget* w, const QString& ad) {
    QCoreApplication::processEvents();
    const QString yol = ResimKaydet(w, klasor, ad);
    std::printf("resim: %s\n", qPrintable(yol));
    IzgaralariDenetle(w, ad, rapor);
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
  // rules, loading sequence; the window maximised on the screen.
  bool Giris(const QString& hesap) {
    form.reset();
    QDir().mkpath(AyarKlasoru());
    QFile f(AyarKlasoru() + QStringLiteral("/ayar.ini"));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QStringLiteral("[kullanici]\r\nisim=%1\r\nsifre=1234\r\nhatırla=1\r\n").arg(hesap).toUtf8());
    f.close();
    ProgramAyarlari().Kimlik = QStringLiteral("DEMO-") + hesap;
    ProgramAyarlari().OtomatikGiris = true;
    form = std::make_unique<TForm1>();
    if (!form->FormCreate()) return false;
    QSignalSpy bitti(form.get(), &TForm1::YuklemeBitti);
    if (QScreen* e = form->screen()) form->setGeometry(e->availableGeometry());
    form->showMaximized();
    if (!QTest::qWaitForWindowExposed(form.get())) return false;
    return Bekle([&] { return bitti.count() > 0; });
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

// ------------------------------------------------------------------ the windows

void AnaPencereCercevesi(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  // The first focus is the search box, so that typing searches.
  if (QApplication::focusWidget() != f.araedit) o.rapor.Hata(ad, QStringLiteral("ilk odak arama kutusunda değil"));
  const std::pair<QWidget*, const char*> seritler[] = {{f.Panel1, "başlık"},        {f.Panel2, "arama çubuğu"},
                                                      {f.sPageControl1, "sayfalar"}, {f.Panel3, "durum açıklaması"},
                                                      {f.Panel5, "alt şerit"},      {f.kayanyazi, "kayan yazı"}};
  for (const auto& [w, adi] : seritler)
    if (!w->isVisible() || w->height() <= 0) o.rapor.Hata(ad, QStringLiteral("%1 görünmüyor").arg(QString::fromUtf8(adi)));
  if (!f.kullanicilbl->font().bold() || !f.araedit->parentWidget()->font().bold())
    o.rapor.Hata(ad, QStringLiteral("pencerenin yazısı kalın değil"));
}

void StokSayfasi(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  AnaPencereCercevesi(o, ad);
  if (!o.Ara(QStringLiteral("FREN"))) {
    o.rapor.Hata(ad, QStringLiteral("stok araması sonuç getirmedi"));
    return;
  }
  o.Dinlen();
  TVeriIzgarasi* iz = f.StokSayfasi->cxGrid1;
  const bool dar = f.width() <= 1152;
  const bool fiyatBilgisi = iz->KolonBul(QStringLiteral("cxGrid1DBTableView1FiyatBilgisi"))->Gorunur();
  if (fiyatBilgisi != dar)
    o.rapor.Hata(ad, QStringLiteral("%1 piksel genişlikte %2 düzen yok").arg(f.width()).arg(dar ? "dar" : "geniş"));
  o.SatirlariDenetle(ad, *iz, &TSatirHedefi::stok);
  o.Kaydet(&f, ad);
}

void SepetSayfasi(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  // Ten lines, written straight to the server as the basket writer would.
  if (f.stok->RecordCount() == 0 && !o.Ara(QStringLiteral("FREN"))) return;
  TSQLConnection b;
  o.srv.Ayarla(b);
  if (!BaglantiAc(b, 0)) return;
  {
    TServerMethods1Client p(&b);
    TClientDataSet* s = f.stok;
    auto deger = [s](int r, const char* a) { return s->FloatAt(r, s->FieldByName(QLatin1String(a))->Index()); };
    auto metin = [s](int r, const char* a) { return s->TextAt(r, s->FieldByName(QLatin1String(a))->Index()); };
    for (int r = 0; r < qMin(10, s->RecordCount()); ++r)
      p.SepetEkle2(OturumKopyasi(f.sbilgi.get()), f.sbilgi->CARINO(), int(deger(r, "STOK_STOKNO")), metin(r, "BARKOD"),
                   metin(r, "ADI"), 1 + r, deger(r, "KDV"), deger(r, "FIYAT"), deger(r, "IND1"), f.sbilgi->Sirano(),
                   int(deger(r, "K")), deger(r, "IND2"), deger(r, "IND3"), deger(r, "IND4"));
  }
  b.Close();
  f.sPageControl1->AktifAta(f.ssepet);
  o.Bekle([&] { return f.sepet->RecordCount() >= 10 && f.SepetSayfasi->CalisanUyariSayisi() == 0; });
  o.Dinlen();
  o.SatirlariDenetle(ad, *f.SepetSayfasi->cxGrid2, &TSatirHedefi::sepet);
  o.Kaydet(&f, ad);
}

// Every other page of the page control, as it shows after its load.
void DigerSayfalar(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  for (int i = 0; i < f.sPageControl1->Sayi(); ++i) {
    QWidget* s = f.sPageControl1->Sayfa(i);
    if (s == f.sstoklistesi || s == f.ssepet || !f.sPageControl1->SekmeGorunur(s)) continue;
    f.sPageControl1->AktifAta(s);
    o.Dinlen(1500);
    o.Kaydet(&f, ad + u'_' + s->objectName());
  }
  f.sPageControl1->AktifAta(f.sstoklistesi);
}

void StokDialogu(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  if (f.stok->RecordCount() == 0) return;
  Tstokayarinti d(&f);
  TClientDataSet* s = f.stok;
  auto metin = [s](const char* a) { return s->TextAt(0, s->FieldByName(QLatin1String(a))->Index()); };
  d.barkod->setText(metin("BARKOD"));
  d.adi->setText(metin("ADI"));
  d.marka->setText(metin("MARKA"));
  d.finishkod->setText(metin("FINISHKOD"));
  d.model->setText(metin("MODEL"));
  d.birimfiyat->DegerAta(s->FloatAt(0, s->FieldByName(QStringLiteral("FIYAT"))->Index()));
  d.indirimoran->setText(QStringLiteral("İndirim: %") + metin("INDIRIMYAZI"));
  o.GosterVeKaydet(&d, ad);
  d.done(mrCancel);
}

void SiparisOnayi(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  std::unique_ptr<TONAYSIP> d(TONAYSIP::Ac(&f, f.bagc.get(), QStringLiteral("Vadesi geçmiş bakiyeniz bulunmaktadır."),
                                           f.sbilgi.get(), QStringLiteral("1.234,56"), 1234.56, 3, 1.5));
  o.GosterVeKaydet(d.get(), ad);
  d->done(0);
}

void Giris(TEkranOrtami& o, const QString& ad) {
  ProgramAyarlari().OtomatikGiris = false;
  Tgirisform g(nullptr);
  o.GosterVeKaydet(&g, ad);
  if (!g.adi->font().bold()) o.rapor.Hata(ad, QStringLiteral("pencerenin yazısı kalın değil"));
  g.hide();
}

void DosyaIndir(TEkranOrtami& o, const QString& ad) {
  // Not shown: showing it starts the download. Drawn as it would show.
  std::unique_ptr<Tdosyaindir> d(Tdosyaindir::Yeni(nullptr, 7));
  d->ensurePolished();
  if (d->layout()) d->layout()->activate();
  o.Kaydet(d.get(), ad);
}

void IstekFormu(TEkranOrtami& o, const QString& ad) {
  Tformistekyeni d(o.form.get());
  d.setWindowTitle(QStringLiteral("Dravik B2B Programı İstek Formu"));
  o.GosterVeKaydet(&d, ad);
  d.hide();
}

void MesajKutusu(TEkranOrtami& o, const QString& ad) {
  TMesajKutusu k(MesajIstegi{QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), mtSoru, {mbYes, mbNo}, mbYes},
                 o.form.get());
  o.GosterVeKaydet(&k, ad);
  k.hide();
}

void KayitDialogu(TEkranOrtami& o, const QString& ad) {
  // The save dialog of "Excel Kaydet", as Qt draws it itself: its texts come from Qt's translations.
  QFileDialog d(o.form.get(), QStringLiteral("Excel Kaydet"), BelgelerKlasoru(), QStringLiteral("Excel (*.xls*)"));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptSave);
  o.GosterVeKaydet(&d, ad);
  if (QDir(d.directory()).absolutePath() != QDir(BelgelerKlasoru()).absolutePath())
    o.rapor.Hata(ad, QStringLiteral("belgeler klasöründe açılmadı"));
  d.hide();
}

void SaticiStokSayfasi(TEkranOrtami& o, const QString& ad) {
  if (!o.Giris(QStringLiteral("SATICI"))) {
    o.rapor.Hata(ad, QStringLiteral("satıcı girişi olmadı"));
    return;
  }
  if (!o.Ara(QStringLiteral("FREN"))) return;
  o.Dinlen();
  for (const char* alan : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"}) {
    TIzgaraKolonu* k = o.form->StokSayfasi->cxGrid1->KolonBul(QLatin1String(alan));
    if (!k || !k->Gorunur() || k->Baslik() == QLatin1String(alan))
      o.rapor.Hata(ad, QStringLiteral("%1 kolonunun başlığı yok").arg(QLatin1String(alan)));
  }
  o.Kaydet(o.form.get(), ad);
}

// The windows in the order they are taken; the main window's entries need the customer's
// login (the first entry) and run on its window.
struct TPencereTanimi {
  const char* ad;
  void (*calistir)(TEkranOrtami&, const QString&);
};
const TPencereTanimi kPencereler[] = {
    {"giris", Giris},
    {"anapencere_stok", StokSayfasi},
    {"anapencere_sepet", SepetSayfasi},
    {"anapencere", DigerSayfalar},
    {"stokayarinti", StokDialogu},
    {"onaysip", SiparisOnayi},
    {"dosyaindir", DosyaIndir},
    {"istekformu", IstekFormu},
    {"mesajkutusu", MesajKutusu},
    {"kayitdialogu", KayitDialogu},
    {"satici_stok", SaticiStokSayfasi},
};

// The offscreen platform's screen of the size asked for (a configuration file of its own).
QString EkranAyari(const QSize& boy, const QString& klasor) {
  const QString yol = klasor + QStringLiteral("/ekran.json");
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(QStringLiteral(R"({"screens":[{"name":"ekran","x":0,"y":0,"width":%1,"height":%2,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
              .arg(boy.width()).arg(boy.height()).toUtf8());
  return yol;
}

}  // namespace

int main(int argc, char** argv) {
  QSize boy(1366, 768);
  QString klasor = QStringLiteral("ekranlar");
  for (int i = 1; i + 1 < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--boyut")) {
      const QStringList p = QString::fromLocal8Bit(argv[++i]).split(u'x');
      if (p.size() == 2) boy = QSize(p[0].toInt(), p[1].toInt());
    } else if (a == QLatin1String("--klasor")) {
      klasor = QString::fromLocal8Bit(argv[++i]);
    }
  }
  klasor = QDir(klasor).absoluteFilePath(QStringLiteral("%1x%2").arg(boy.width()).arg(boy.height()));
  QDir().mkpath(klasor);

  QTemporaryDir ev;
  qputenv("XDG_CONFIG_HOME", (ev.path() + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (ev.path() + QStringLiteral("/data")).toUtf8());
  QDir().mkpath(ev.path() + QStringLiteral("/Belgeler"));
  qputenv("XDG_DOCUMENTS_DIR", (ev.path() + QStringLiteral("/Belgeler")).toUtf8());

  std::vector<QByteArray> argumanlar(argv, argv + argc);
  const bool ekransiz = qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") ||
                        (qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty());
  if (ekransiz) {
    argumanlar.push_back("-platform");
    argumanlar.push_back("offscreen:configfile=" + EkranAyari(boy, klasor).toLocal8Bit());
  }
  std::vector<char*> argvYeni;
  for (QByteArray& a : argumanlar) argvYeni.push_back(a.data());
  int argcYeni = int(argvYeni.size());
  argvYeni.push_back(nullptr);

  QApplication uygulama(argcYeni, argvYeni.data());
  GorunumUygula();
  if (!CevirileriYukle())
    std::printf("Not: Qt'nin Türkçe çevirileri bulunamadı (%s)\n", qPrintable(CeviriKlasoru()));
  SahteMesajGosterici mesajlar;  // message boxes are answered, not shown
  int bitis = 0;
  ProgramiBitirKur([&bitis] { ++bitis; });
  BicimAyarlariKur(TFormatSettings::Turkce());
  BaglantiAcBeklemeKur([](int) {});

  TEkranOrtami o;
  o.klasor = klasor;
  o.ekran = QGuiApplication::primaryScreen()->size();
  if (!o.srv.Baslat()) {
    std::fprintf(stderr, "sunucu başlamadı: %s\n", qPrintable(o.srv.Hata()));
    return 2;
  }
  ProgramAyarlari().SunucuHost = o.srv.Host();
  ProgramAyarlari().SunucuPort = QString::number(o.srv.Port());
  ProgramAyarlari().WebAdres = o.srv.WebAdres();
  ProgramAyarlari().UreticiAdres = o.srv.WebAdres();

  std::printf("ekran: %dx%d\n", o.ekran.width(), o.ekran.height());
  for (const TPencereTanimi& p : kPencereler) {
    const QString ad = QString::fromLatin1(p.ad);
    if (ad.startsWith(QLatin1String("anapencere_stok")) && !o.Giris(QStringLiteral("MUSTERI"))) {
      o.rapor.Hata(ad, QStringLiteral("müşteri girişi olmadı"));
      break;
    }
    if (!o.form && ad != QLatin1String("giris") && ad != QLatin1String("satici_stok")) continue;
    p.calistir(o, ad);
  }
  o.form.reset();

  for (const QString& n : o.rapor.notlar) std::printf("not: %s\n", qPrintable(n));
  for (const QString& h : o.rapor.hatalar) std::printf("HATA: %s\n", qPrintable(h));
  for (const auto& k : mesajlar.Kutular()) std::printf("mesaj: %s\n", qPrintable(k.metin));
  std::printf("%s: %lld hata\n", o.rapor.hatalar.isEmpty() ? "TAMAM" : "BAŞARISIZ", qlonglong(o.rapor.hatalar.size()));
  std::fflush(stdout);
  return o.rapor.hatalar.isEmpty() ? 0 : 1;
}
