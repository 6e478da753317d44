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
#include <QTableView>
#include <QToolButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <memory>

#include "desk/acilisreklamu.h"
#include "desk/formistekyeniu.h"
#include "desk/kullanicikayitu.h"
#include "desk/mailformu.h"
#include "desk/raporformu.h"
#include "desk/seccariu.h"
#include "desk/tarihsecu.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/modalbekleme.h"
#include "mainwindow/sayfa_ekstre.h"
#include "mainwindow/sayfa_onceki.h"
#include "mainwindow/sayfa_yeniler.h"
#include "mainwindow/sayfa_sepet.h"
#include "mainwindow/sayfa_stok.h"
#include "mainwindow/sekmeciz.h"
#include "ordering/ONAYSIPU.h"
#include "ordering/ayrinti_faturau.h"
#include "ordering/ayrinti_siparisu.h"
#include "ordering/ayrinti_tahsilatu.h"
#include "ordering/bakiyedegistiru.h"
#include "ordering/bakiyesiparisleru.h"
#include "ordering/fiyatdegistiru.h"
#include "ordering/tumsiparislerU.h"
#include "ordering/stokayarintiU.h"
#include "platform/controls/ceviriler.h"
#include "platform/controls/kayanyazi.h"
#include "platform/controls/gorunum.h"
#include "platform/controls/mesajkutusu.h"
#include "platform/controls/tarihsecici.h"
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
#include "tests/ekran/ekran_ortami.h"
#include "tests/ortak/sunucusureci.h"

namespace {

// ------------------------------------------------------------------ the windows

void AnaPencereCercevesi(TEkranOrtami& o, const QString& ad) {
  // Needs a logged-in main window in o.form. It only adds errors and leaves the picture to its
  // caller.
  TForm1& f = *o.form;
  // The first focus is the search box, so that typing searches.
  if (f.focusWidget() != f.araedit) o.rapor.Hata(ad, QStringLiteral("ilk odak arama kutusunda değil"));
  // The six strips the window must show, each paired with the name its error uses.
  const std::pair<QWidget*, const char*> seritler[] = {{f.Panel1, "başlık"},        {f.Panel2, "arama çubuğu"},
                                                      {f.sPageControl1, "sayfalar"}, {f.Panel3, "durum açıklaması"},
                                                      {f.Panel5, "alt şerit"},      {f.kayanyazi, "kayan yazı"}};
  for (const auto& [w, adi] : seritler)
    if (!w->isVisible() || w->height() <= 0) o.rapor.Hata(ad, QStringLiteral("%1 görünmüyor").arg(QString::fromUtf8(adi)));
  // The page tabs must fit on one row of the tab bar.
  if (f.sPageControl1->Cubuk()->SatirSayisi() > 1)
    o.rapor.Hata(ad, QStringLiteral("sayfa sekmeleri %1 satır").arg(f.sPageControl1->Cubuk()->SatirSayisi()));
  // Bold is checked on the user label and on the search box's parent widget.
  if (!f.kullanicilbl->font().bold() || !f.araedit->parentWidget()->font().bold())
    o.rapor.Hata(ad, QStringLiteral("pencerenin yazısı kalın değil"));
}

void StokSayfasi(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  AnaPencereCercevesi(o, ad);
  // A search that finds nothing ends the entry before the picture is taken.
  if (!o.Ara(QStringLiteral("FREN"))) {
    o.rapor.Hata(ad, QStringLiteral("stok araması sonuç getirmedi"));
    return;
  }
  o.Dinlen();
  TVeriIzgarasi* iz = f.StokSayfasi->cxGrid1;
  // The price-info column must be visible exactly on windows 1152 pixels wide or narrower: at 1024
  // it must show, and at 1366 it must not.
  const bool dar = f.width() <= 1152;
  const bool fiyatBilgisi = iz->KolonBul(QStringLiteral("cxGrid1DBTableView1FiyatBilgisi"))->Gorunur();
  if (fiyatBilgisi != dar)
    o.rapor.Hata(ad, QStringLiteral("%1 piksel genişlikte %2 düzen yok").arg(f.width()).arg(dar ? "dar" : "geniş"));
  // Notes the rows in view, and fails when they fall below the stock target for the screen size in
  // o.ekran.
  o.SatirlariDenetle(ad, *iz, &TSatirHedefi::stok);
  o.Kaydet(&f, ad);
}

void SepetSayfasi(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  // Ten lines, written straight to the server as the basket writer would.
  if (f.stok->RecordCount() == 0 && !o.Ara(QStringLiteral("FREN"))) return;
  // A connection of its own, set up for the reference server; if it fails to open, the entry ends
  // there.
  TSQLConnection b;
  o.srv.Ayarla(b);
  if (!BaglantiAc(b, 0)) return;
  {
    // The client lives only in this block, so it is gone before b.Close() below.
    TServerMethods1Client p(&b);
    TClientDataSet* s = f.stok;
    auto deger = [s](int r, const char* a) { return s->FloatAt(r, s->FieldByName(QLatin1String(a))->Index()); };
    auto metin = [s](int r, const char* a) { return s->TextAt(r, s->FieldByName(QLatin1String(a))->Index()); };
    // At most ten lines, the r-th stock row with quantity 1 + r, so the quantities run from 1 to
    // 10.
    for (int r = 0; r < qMin(10, s->RecordCount()); ++r)
      p.SepetEkle2(OturumKopyasi(f.sbilgi.get()), f.sbilgi->CARINO(), int(deger(r, "STOK_STOKNO")), metin(r, "BARKOD"),
                   metin(r, "ADI"), 1 + r, deger(r, "KDV"), deger(r, "FIYAT"), deger(r, "IND1"), f.sbilgi->Sirano(),
                   int(deger(r, "K")), deger(r, "IND2"), deger(r, "IND3"), deger(r, "IND4"));
  }
  b.Close();
  f.sPageControl1->AktifAta(f.ssepet);
  // The basket must list the ten lines and have no warnings running before the picture.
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
    // The stock and basket pages have entries of their own; pages whose tab is hidden are skipped.
    if (s == f.sstoklistesi || s == f.ssepet || !f.sPageControl1->SekmeGorunur(s)) continue;
    f.sPageControl1->AktifAta(s);
    // A fixed pause for the page's load, as no load signal is awaited here.
    o.Dinlen(1500);
    // Each page is saved as <ad>_<page objectName>.
    o.Kaydet(&f, ad + u'_' + s->objectName());
  }
  // Returns to the stock page, so later entries start where a fresh login would.
  f.sPageControl1->AktifAta(f.sstoklistesi);
}

void StokDialogu(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  // The dialog is filled from stock row 0; with no rows nothing is shown.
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
  // Opened with fixed sample texts and figures; the unique_ptr owns the returned window.
  std::unique_ptr<TONAYSIP> d(TONAYSIP::Ac(&f, f.bagc.get(), QStringLiteral("Vadesi geçmiş bakiyeniz bulunmaktadır."),
                                           f.sbilgi.get(), QStringLiteral("1.234,56"), 1234.56, 3, 1.5));
  o.GosterVeKaydet(d.get(), ad);
  d->done(0);
}

void Giris(TEkranOrtami& o, const QString& ad) {
  // Auto-login is turned off so that the login form waits to be pictured; o.Giris turns it on
  // again for later logins.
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
  // Qt draws the dialog itself, so its texts reach DilDenetle's English check.
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(QFileDialog::AcceptSave);
  o.GosterVeKaydet(&d, ad);
  // Absolute paths are compared, so a relative and an absolute form of the same folder agree.
  if (QDir(d.directory()).absolutePath() != QDir(BelgelerKlasoru()).absolutePath())
    o.rapor.Hata(ad, QStringLiteral("belgeler klasöründe açılmadı"));
  d.hide();
}

// ------------------------------------------------------------------ the customer's documents

void SiparisAyrintisi(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  // Only this entry reports a missing order list; the two similar entries below return without a
  // report.
  if (!o.SayfaGoster(f.sonceki, f.OncekiSayfasi, f.OncekiSayfasi->cxGrid3)) return o.rapor.Hata(ad, QStringLiteral("siparişler gelmedi"));
  // Focusing the first order picks the order whose detail window opens.
  f.OncekiSayfasi->cxGrid3->SetOdakSatiri(0);
  o.ModalKaydet<Tayrinti_siparis>(ad, [&] { f.OncekiSayfasi->S1Click(); });
}

void BakiyeSiparisleri(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  if (!o.SayfaGoster(f.sonceki, f.OncekiSayfasi, f.OncekiSayfasi->cxGrid3)) return;
  o.ModalKaydet<Tbakiyesiparisler>(ad, [&] { f.OncekiSayfasi->SipariBakiyeleriniz1Click(); });
}

void SiparisHareketleri(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  if (!o.SayfaGoster(f.sonceki, f.OncekiSayfasi, f.OncekiSayfasi->cxGrid3)) return;
  o.ModalKaydet<Ttumsiparisler>(ad, [&] { f.OncekiSayfasi->T1Click(); });
}

// The document window of the first statement line of a kind.
template <class Pencere>
void EkstreBelgesi(TEkranOrtami& o, const QString& ad, const std::function<bool(TClientDataSet&, int)>& tur) {
  TForm1& f = *o.form;
  if (!o.SayfaGoster(f.sccariekstre, f.EkstreSayfasi, f.EkstreSayfasi->cxGrid5)) return o.rapor.Hata(ad, QStringLiteral("ekstre gelmedi"));
  TClientDataSet& e = *f.EkstreSayfasi->EKSTRE;
  int satir = -1;
  // satir stays -1 until the first line that tur accepts, and the loop stops there.
  for (int r = 0; r < e.RecordCount() && satir < 0; ++r)
    if (tur(e, r)) satir = r;
  if (satir < 0) return o.rapor.Hata(ad, QStringLiteral("ekstrede bu türde satır yok"));
  f.EkstreSayfasi->cxGrid5->SetOdakSatiri(satir);
  // H1Click opens the document of the focused line, which must be of class Pencere.
  o.ModalKaydet<Pencere>(ad, [&] { f.EkstreSayfasi->H1Click(); });
}

void FaturaAyrintisi(TEkranOrtami& o, const QString& ad) {
  EkstreBelgesi<Tayrinti_fatura>(o, ad, [](TClientDataSet& e, int r) {
    // The first line whose TURADI contains "Fatura".
    return e.TextAt(r, e.FieldByName(QStringLiteral("TURADI"))->Index()).contains(QStringLiteral("Fatura"));
  });
}

void TahsilatAyrintisi(TEkranOrtami& o, const QString& ad) {
  // A card payment: its window also offers the payment's receipt.
  EkstreBelgesi<Tayrinti_tahsilat>(o, ad, [](TClientDataSet& e, int r) {
    return e.IntAt(r, e.FieldByName(QStringLiteral("IDNO"))->Index()) >= 900000;
  });
}

// ------------------------------------------------------------------ the menu's windows

void MailFormu(TEkranOrtami& o, const QString& ad) {
  o.ModalKaydet<Tmailform>(ad, [&] { o.form->M1Click(); });
}

void KullaniciKaydi(TEkranOrtami& o, const QString& ad) {
  o.ModalKaydet<Tkullanicikayit>(ad, [&] { o.form->N4Click(); });
}

void AcilisReklami(TEkranOrtami& o, const QString& ad) {
  TForm1& f = *o.form;
  o.ModalKaydet<Tacilisreklam>(
      ad,
      [&] {
        f.AcilisReklamGoster();
        // The wait's limit, kModalSiniri plus 5000 ms, outlasts the limit after which ModalKaydet
        // closes a window of another class. While this call runs, yakalamalar is nonzero, so Bekle
        // answers no window itself.
        o.Bekle([&] { return !f.AcikReklam(); }, TEkranOrtami::kModalSiniri + 5000);
      },
      [&](Tacilisreklam* r) { o.Bekle([r] { return r->SurenYukleme() == 0; }); });
}

// ------------------------------------------------------------------ the seller's windows

// The login of a seller with price authority: the customer desk with every customer listed,
// the demo customer (number 1) focused; over it the date picker of a report and the
// customer's open balances with their two edit dialogs.
void SaticiMasasi(TEkranOrtami& o, const QString& ad) {
  const bool girdi = o.Giris(QStringLiteral("FIYATYETKILI"), [&](Tseccari* m) {
    // The spy exists before the click, so a list signalled at once still counts.
    QSignalSpy liste(m, &Tseccari::ListeYuklendi);
    m->sBitBtn2->click();
    if (!o.Bekle([&] { return liste.count() > 0 && !m->Yukleniyor(); }) || m->CARILER->RecordCount() == 0)
      return o.rapor.Hata(ad, QStringLiteral("cari listesi gelmedi"));
    const int no = m->CARILER->FieldByName(QStringLiteral("CARINO"))->Index();
    int satir = 0;
    // The last row with CARINO 1 wins; with none, row 0 stays focused.
    for (int r = 0; r < m->CARILER->RecordCount(); ++r)
      if (m->CARILER->IntAt(r, no) == 1) satir = r;
    m->cxGrid1->SetOdakSatiri(satir);
    o.Dinlen();
    o.ModalKaydet<Ttarihsec>(QStringLiteral("tarihsec"), [m] { m->CariAlSatTablosuSatcl1Click(); });
    // Both edit dialogs open from the balances window while it is held, so ModalKaydet's timer
    // skips it and catches each dialog.
    o.ModalKaydet<Tbakiyesiparisler>(QStringLiteral("bakiyesiparisler_masa"), [m] { m->B1Click(); },
                                     [&](Tbakiyesiparisler* b) {
                                       if (b->bakiyesepet->RecordCount() == 0)
                                         return o.rapor.Hata(ad, QStringLiteral("müşterinin bakiyesi yok"));
                                       b->cxGrid2->SetOdakSatiri(0);
                                       o.ModalKaydet<Tbakiyedegistir>(QStringLiteral("bakiyedegistir"), [b] { b->B2Click(); });
                                       o.ModalKaydet<Tfiyatdegistir>(QStringLiteral("fiyatdegistir"), [b] { b->F1Click(); });
                                     });
  }, ad);
  if (!girdi) o.rapor.Hata(ad, QStringLiteral("satıcı girişi olmadı"));
}

void SaticiStokSayfasi(TEkranOrtami& o, const QString& ad) {
  if (!o.Ara(QStringLiteral("FREN"))) return o.rapor.Hata(ad, QStringLiteral("stok araması sonuç getirmedi"));
  o.Dinlen();
  for (const char* alan : {"KALAN", "ALINANSIPARIS", "VERILENSIPARIS"}) {
    TIzgaraKolonu* k = o.form->StokSayfasi->cxGrid1->KolonBul(QLatin1String(alan));
    if (!k || !k->Gorunur() || k->Baslik() == QLatin1String(alan))
      o.rapor.Hata(ad, QStringLiteral("%1 kolonunun başlığı yok").arg(QLatin1String(alan)));
  }
  o.Kaydet(o.form.get(), ad);
}

// The reports of a month: the stocks page saved by itself, the orders page as the window's picture.
void RaporFormu(TEkranOrtami& o, const QString& ad) {
  o.ModalKaydet<Traporform>(ad, [&] { o.form->R1Click(); }, [&](Traporform* r) {
    // The report's date range is set before either page loads.
    r->tarih1->TarihAta(QDate(2026, 11, 1));
    r->tarih2->TarihAta(QDate(2026, 11, 30));
    for (QWidget* sayfa : {r->tabstok, r->tabsiparis}) {
      r->PageControl1->setCurrentWidget(sayfa);
      // The spy is made before the click, so a load that finishes at once is not missed.
      QSignalSpy yuklendi(r, &Traporform::Yuklendi);
      r->Button1->click();
      if (!o.Bekle([&] { return yuklendi.count() > 0; })) o.rapor.Hata(ad, QStringLiteral("rapor gelmedi"));
      o.Dinlen();
      // Only the stock page is saved here, as <ad>_stok. The orders page is left current when this
      // returns, so ModalKaydet saves it under ad.
      if (sayfa == r->tabstok) o.Kaydet(r, ad + QStringLiteral("_stok"));
    }
  });
}

// The windows in the order they are taken; the main window's entries need the customer's
// login (the first entry) and run on its window.
struct TPencereTanimi {
  // Used both as the picture's file name and as the prefix of its findings.
  const char* ad;
  void (*calistir)(TEkranOrtami&, const QString&);
  // nullptr means no login check: the entry runs on whatever main window exists then.
  const char* hesap;  // the account whose main window the entry needs (logged in when needed)
};
// The order matters: the customer entries share one login, and satici_masa leaves the seller
// logged in, so the last two entries need no new login.
const TPencereTanimi kPencereler[] = {
    {"giris", Giris, nullptr},
    {"anapencere_stok", StokSayfasi, "MUSTERI"},
    {"anapencere_sepet", SepetSayfasi, "MUSTERI"},
    {"anapencere", DigerSayfalar, "MUSTERI"},
    {"stokayarinti", StokDialogu, "MUSTERI"},
    {"onaysip", SiparisOnayi, "MUSTERI"},
    {"siparis_ayrinti", SiparisAyrintisi, "MUSTERI"},
    {"bakiyesiparisler", BakiyeSiparisleri, "MUSTERI"},
    {"tumsiparisler", SiparisHareketleri, "MUSTERI"},
    {"fatura_ayrinti", FaturaAyrintisi, "MUSTERI"},
    {"tahsilat_ayrinti", TahsilatAyrintisi, "MUSTERI"},
    {"mailform", MailFormu, "MUSTERI"},
    {"kullanicikayit", KullaniciKaydi, "MUSTERI"},
    {"acilisreklam", AcilisReklami, "MUSTERI"},
    {"dosyaindir", DosyaIndir, nullptr},
    {"istekformu", IstekFormu, nullptr},
    {"mesajkutusu", MesajKutusu, nullptr},
    {"kayitdialogu", KayitDialogu, nullptr},
    {"satici_masa", SaticiMasasi, nullptr},  // logs in as the seller
    {"satici_stok", SaticiStokSayfasi, "FIYATYETKILI"},
    {"raporform", RaporFormu, "FIYATYETKILI"},
};

// The offscreen platform's screen of the size asked for (a configuration file of its own).
QString EkranAyari(const QSize& boy, const QString& klasor) {
  // The offscreen platform's screen, as one screen at the origin with 96 DPI and scale 1: for
  // 1366x768, width 1366 and height 768. Returns an empty path when the file cannot be written.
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
  // i + 1 < argc keeps each flag's value within argv; ++i consumes it.
  for (int i = 1; i + 1 < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--boyut")) {
      // "1366x768" splits into 1366 and 768; a text without exactly one 'x' keeps the default
      // size.
      const QStringList p = QString::fromLocal8Bit(argv[++i]).split(u'x');
      if (p.size() == 2) boy = QSize(p[0].toInt(), p[1].toInt());
    } else if (a == QLatin1String("--klasor")) {
      klasor = QString::fromLocal8Bit(argv[++i]);
    }
  }
  // Pictures go into a folder per size, for example ekranlar/1366x768.
  klasor = QDir(klasor).absoluteFilePath(QStringLiteral("%1x%2").arg(boy.width()).arg(boy.height()));
  QDir().mkpath(klasor);

  // Config, data and documents folders point into a temporary folder removed when main returns, so
  // no earlier settings or files take part.
  QTemporaryDir ev;
  qputenv("XDG_CONFIG_HOME", (ev.path() + QStringLiteral("/config")).toUtf8());
  qputenv("XDG_DATA_HOME", (ev.path() + QStringLiteral("/data")).toUtf8());
  QDir().mkpath(ev.path() + QStringLiteral("/Belgeler"));
  qputenv("XDG_DOCUMENTS_DIR", (ev.path() + QStringLiteral("/Belgeler")).toUtf8());

  std::vector<QByteArray> argumanlar(argv, argv + argc);
  // Offscreen runs when it is asked for or when neither an X nor a Wayland display is set; it then
  // gets a screen of the asked size.
  const bool ekransiz = qgetenv("QT_QPA_PLATFORM").startsWith("offscreen") ||
                        (qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty());
  if (ekransiz) {
    argumanlar.push_back("-platform");
    argumanlar.push_back("offscreen:configfile=" + EkranAyari(boy, klasor).toLocal8Bit());
  }
  std::vector<char*> argvYeni;
  // The pointers stay valid because argumanlar is not changed after this. The terminating nullptr
  // is not counted in argcYeni.
  for (QByteArray& a : argumanlar) argvYeni.push_back(a.data());
  int argcYeni = int(argvYeni.size());
  argvYeni.push_back(nullptr);

  QApplication uygulama(argcYeni, argvYeni.data());
  GorunumUygula();
  if (!CevirileriYukle())
    std::printf("Not: Qt'nin Türkçe çevirileri bulunamadı (%s)\n", qPrintable(CeviriKlasoru()));
  SahteMesajGosterici mesajlar;  // message boxes are answered, not shown
  int bitis = 0;
  // A request to end the program only increments a counter, so the run goes on.
  ProgramiBitirKur([&bitis] { ++bitis; });
  BicimAyarlariKur(TFormatSettings::Turkce());
  BaglantiAcBeklemeKur([](int) {});

  TEkranOrtami o;
  o.klasor = klasor;
  // o.ekran is what SatirlariDenetle matches against kSatirHedefleri and what YanaKayabilir
  // compares with 1152.
  o.ekran = QGuiApplication::primaryScreen()->size();
  if (!o.srv.Baslat()) {
    std::fprintf(stderr, "sunucu başlamadı: %s\n", qPrintable(o.srv.Hata()));
    // Exit code 2 tells a server failure apart from failed checks, which give 1.
    return 2;
  }
  // Points the program's settings at the reference server before any login.
  ProgramAyarlari().SunucuHost = o.srv.Host();
  ProgramAyarlari().SunucuPort = QString::number(o.srv.Port());
  ProgramAyarlari().WebAdres = o.srv.WebAdres();
  ProgramAyarlari().UreticiAdres = o.srv.WebAdres();

  std::printf("ekran: %dx%d\n", o.ekran.width(), o.ekran.height());
  for (const TPencereTanimi& p : kPencereler) {
    const QString ad = QString::fromLatin1(p.ad);
    const QString hesap = QLatin1String(p.hesap);
    // A login happens only when the entry needs an account other than the current one, and only
    // MUSTERI is logged in here. Any other account missing at that point is an error and the entry
    // is skipped.
    if (p.hesap && o.hesap != hesap) {
      // Only the customer is logged in here; the seller's login is an entry of its own.
      if (hesap != QLatin1String("MUSTERI") || !o.Giris(hesap)) {
        o.rapor.Hata(ad, QStringLiteral("%1 girişi yok").arg(hesap));
        continue;
      }
    }
    p.calistir(o, ad);
  }
  // The main window is destroyed while the QApplication still exists.
  o.form.reset();

  for (const QString& n : o.rapor.notlar) std::printf("not: %s\n", qPrintable(n));
  for (const QString& h : o.rapor.hatalar) std::printf("HATA: %s\n", qPrintable(h));
  for (const auto& k : mesajlar.Kutular()) std::printf("mesaj: %s\n", qPrintable(k.metin));
  std::printf("%s: %lld hata\n", o.rapor.hatalar.isEmpty() ? "TAMAM" : "BAŞARISIZ", qlonglong(o.rapor.hatalar.size()));
  std::fflush(stdout);
  // 0 only when no finding was an error; notes never fail the run.
  return o.rapor.hatalar.isEmpty() ? 0 : 1;
}
