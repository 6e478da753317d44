// Pictures of the content pages, the opening advertisements and the two mail forms against a
// reference server at 1366 x 768, for looking at them: icerik_ekran <folder>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "desk/acilisreklamu.h"
#include "desk/kullanicikayitu.h"
#include "desk/mailformu.h"
#include "mainwindow/sayfa_dosya.h"
#include "mainwindow/sayfa_duyuru.h"
#include "mainwindow/sayfa_yeniler.h"
#include "platform/core/veriseti.h"
#include "session/disacici.h"
#include "tests/stoksepet/stoksepet_ortak.h"

using namespace stoksepet;

// Takes the output folder from the first argument or uses the current directory, returns 1 with
// the server's error if the environment cannot be set up, and otherwise saves each picture and
// prints its full path.
int main(int argc, char** argv) {
  QApplication uyg(argc, argv);
  const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  // The opener hook is replaced by one that returns true for every request and does nothing else.
  DisAciciKur([](const TDisAcma&) { return true; });
  Ortam o;
  if (!o.Kur()) {
    std::fprintf(stderr, "kurulamadı: %s\n", qPrintable(o.sunucu.Hata()));
    return 1;
  }
  ProgramAyarlari().Kimlik = QStringLiteral("DEMO-MUSTERI");
  o.form->resize(1366, 768);
  // Twenty passes of the event loop and a 300 ms wait let pending layout and painting finish
  // before the widget is grabbed into <klasor>/<ad>.
  auto kaydet = [&](QWidget* w, const QString& ad) {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QTest::qWait(300);
    w->grab().save(klasor + u'/' + ad);
    std::printf("%s\n", qPrintable(klasor + u'/' + ad));
  };
  // The spy exists before the page is switched, so a YuklemeBitti sent during AktifAta itself is
  // still caught. The signal is taken from the type nesne points to, so any page object with
  // YuklemeBitti fits. After 20 s the picture is taken whether or not loading ended.
  auto goster = [&](QWidget* sayfa, auto* nesne) {
    QSignalSpy bitti(nesne, &std::remove_pointer_t<decltype(nesne)>::YuklemeBitti);
    o.form->sPageControl1->AktifAta(sayfa);
    bitti.wait(20000);
  };
  goster(o.form->syeniler, o.form->YeniStokSayfasi);
  kaydet(o.form.get(), QStringLiteral("yeni_stoklar.png"));
  goster(o.form->skampanyali, o.form->KampanyaSayfasi);
  kaydet(o.form.get(), QStringLiteral("kampanyali.png"));
  goster(o.form->sTabSheetduyuru, o.form->DuyuruSayfasi);
  kaydet(o.form.get(), QStringLiteral("duyurular.png"));
  goster(o.form->tabdosya, o.form->DosyaSayfasi);
  // A download half-way shows its bar.
  TClientDataSet* d = o.form->dosyatable;
  // Only when row SIRANO 1 exists is its ILERI set to 60. Without that row the picture has no bar.
  if (d->Locate(QStringLiteral("SIRANO"), 1)) {
    d->Edit();
    d->FieldByName(QStringLiteral("ILERI"))->SetAsInteger(60);
    d->Post();
  }
  kaydet(o.form.get(), QStringLiteral("dosyalar.png"));
  // No load is awaited here, since goster is not used for this page.
  o.form->sPageControl1->AktifAta(o.form->ss);
  kaydet(o.form.get(), QStringLiteral("sanal_pos.png"));

  {
    Tacilisreklam r(o.form.get());
    // The first wait catches the advertisement shown by Ac. The second wait catches a further
    // ReklamGosterildi after Button2Click. Each wait gives up after 20 s.
    QSignalSpy s(&r, &Tacilisreklam::ReklamGosterildi);
    r.Ac(o.form->Baglam());
    r.show();
    s.wait(20000);
    r.Button2Click();
    s.wait(20000);
    kaydet(&r, QStringLiteral("acilis_reklam.png"));
  }
  {
    // Each dialog lives in its own block, so it is destroyed before the next one is built.
    Tkullanicikayit f(o.form.get());
    f.Ac(o.form->Baglam());
    f.show();
    kaydet(&f, QStringLiteral("sifre_istegi.png"));
  }
  {
    Tmailform f(o.form.get());
    f.Ac(o.form->Baglam());
    f.show();
    // The subject and text are filled in after Ac, so the picture shows a completed form.
    f.baslik->setText(QStringLiteral("Sipariş hakkında"));
    f.konu->setPlainText(QStringLiteral("Merhaba,\nson siparişimin teslim tarihini öğrenebilir miyim?"));
    kaydet(&f, QStringLiteral("mail_gonder.png"));
  }
  return 0;
}
