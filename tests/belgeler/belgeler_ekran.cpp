// Pictures of the history pages and of every document window against a reference server, for
// looking at them (not a test): belgeler_ekran <folder>
// Run under a 1366 x 768 screen: xvfb-run -a -s "-screen 0 1366x768x24" belgeler_ekran <folder>
#include <QDir>

#include "ordering/ayrinti_faturau.h"
#include "ordering/ayrinti_siparisu.h"
#include "ordering/ayrinti_tahsilatu.h"
#include "ordering/bakiyedegistiru.h"
#include "ordering/bakiyesiparisleru.h"
#include "ordering/fiyatdegistiru.h"
#include "ordering/tumsiparislerU.h"
#include "platform/controls/tutaredit.h"
#include "platform/grid/izgara.h"
#include "tests/belgeler/belgeler_ortak.h"

using namespace belgeler;

namespace {
// Folder every picture is written to; main sets it once, before the first Kaydet, from the first
// argument or else the current directory.
QString klasor;

// Runs 20 rounds of pending events, then waits 300 ms, so layout and painting finish before the
// grab. It saves the whole top-level window, not just w, with the image format taken from the file
// name's suffix, and prints the path and size.
void Kaydet(QWidget* w, const QString& ad) {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  QTest::qWait(300);
  const QString yol = klasor + u'/' + ad;
  w->window()->grab().save(yol);
  std::printf("%s %dx%d\n", qPrintable(yol), w->window()->width(), w->window()->height());
}

// Saves the next modal window of type T, then closes it.
template <class T>
void ModalKaydet(const QString& ad, std::function<void(T*)> once = {}) {
  // The handler is armed before the click that opens the dialog, so each ModalKaydet in main comes
  // right before its Click call. once runs before the grab, so its edits show in the picture.
  // reject and close then end the dialog, so that Click returns.
  ModalCevapla<T>([ad, once](T* d) {
    if (once) once(d);
    Kaydet(d, ad);
    d->reject();
    d->close();
  });
}
}  // namespace

int main(int argc, char** argv) {
  QApplication uyg(argc, argv);
  klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  stoksepet::Ortam o;
  // Without the fixture there is nothing to picture: the server's error goes to stderr and the run
  // ends with 1.
  if (!o.Kur()) {
    std::fprintf(stderr, "kurulamadı: %s\n", qPrintable(o.sunucu.Hata()));
    return 1;
  }
  // Maximized, so under the 1366 x 768 screen every picture has the full screen size.
  o.form->showMaximized();
  TForm1& f = *o.form;
  // SayfaYukle yields false when the page's load is not seen to end, and the run stops with 1.
  if (!SayfaYukle(o, f.sonceki, f.OncekiSayfasi)) return 1;
  Kaydet(&f, QStringLiteral("onceki_siparisler.png"));
  if (!SayfaYukle(o, f.sccariekstre, f.EkstreSayfasi)) return 1;
  Kaydet(&f, QStringLiteral("cari_ekstre.png"));
  // The balances page is grabbed right after switching, with no wait for a load.
  f.sPageControl1->AktifAta(f.sTabbakiyeler);
  Kaydet(&f, QStringLiteral("bakiyeler_sayfasi.png"));

  f.sPageControl1->AktifAta(f.sonceki);
  // Row 0 is focused only after the page's load is over.
  Bekle([&] { return !f.OncekiSayfasi->Yukleniyor(); });
  f.OncekiSayfasi->cxGrid3->SetOdakSatiri(0);
  ModalKaydet<Tayrinti_siparis>(QStringLiteral("siparis_ayrintisi.png"));
  f.OncekiSayfasi->S1Click();
  ModalKaydet<Tbakiyesiparisler>(QStringLiteral("bakiye_siparisler.png"));
  f.OncekiSayfasi->SipariBakiyeleriniz1Click();
  ModalKaydet<Ttumsiparisler>(QStringLiteral("siparis_hareketleri.png"));
  f.OncekiSayfasi->T1Click();

  TClientDataSet& e = *f.EKSTRE;
  // Row of the first statement line whose type name contains "Fatura"; -1 when there is none.
  const int fatura = EkstreSatiri(e, [](const QString& t, auto&, int) { return t.contains(QStringLiteral("Fatura")); });
  const TField* idno = e.FindField(QStringLiteral("IDNO"));
  // First row whose IDNO is 900000 or more; the tests open collection 900001 as the one with a
  // card receipt.
  const int kartli = EkstreSatiri(e, [&](const QString&, TClientDataSet& d, int r) { return d.IntAt(r, idno->Index()) >= 900000; });
  f.sPageControl1->AktifAta(f.sccariekstre);
  Bekle([&] { return !f.EkstreSayfasi->Yukleniyor(); });
  f.EkstreSayfasi->cxGrid5->SetOdakSatiri(fatura);
  ModalKaydet<Tayrinti_fatura>(QStringLiteral("fatura_ayrintisi.png"));
  f.EkstreSayfasi->H1Click();
  f.EkstreSayfasi->cxGrid5->SetOdakSatiri(kartli);
  ModalKaydet<Tayrinti_tahsilat>(QStringLiteral("tahsilat_ayrintisi.png"));
  f.EkstreSayfasi->H1Click();

  // The two edit dialogs, from a balances window of a seller with price authority.
  f.sbilgi->SetMusteriTipi(2);
  // Type 2 is the price-authority seller. With the Menu opening it gets the first-price column and
  // the F1 button, so both edit dialogs can be reached.
  Tbakiyesiparisler b(&f, f.bagc.get(), f.sbilgi.get());
  b.GorunumUygula(BakiyeGorunumu(TBakiyeAcilisi::Menu, 2));
  b.BakiyeAlalim();
  b.Goster();
  b.show();
  b.cxGrid2->SetOdakSatiri(0);
  Kaydet(&b, QStringLiteral("bakiye_siparisler_fiyatyetkili.png"));
  // B2Click asks a question before its dialog; Yes is answered in advance so the dialog opens.
  o.mesaj.Cevapla(mrYes);
  ModalKaydet<Tbakiyedegistir>(QStringLiteral("bakiye_degistir.png"));
  b.B2Click();
  // The discount field is filled by key events, because the dialog computes its net and VAT labels
  // only on a key release.
  ModalKaydet<Tfiyatdegistir>(QStringLiteral("fiyat_degistir.png"), [](Tfiyatdegistir* d) {
    d->_iskonto->setFocus();
    QTest::keyClick(d->_iskonto, Qt::Key_End);
    QTest::keyClick(d->_iskonto, Qt::Key_5);
  });
  b.F1Click();
  return 0;
}
