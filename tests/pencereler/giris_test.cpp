// Login window against the reference server: every outcome of the server's record, the
// remembered login in a real ayar.ini, keys, cancel, unreachable hosts and the update download.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "desk/formistekyeniu.h"
#include "platform/controls/golgeetiket.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/core/sayibicim.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/ayardosyasi.h"
#include "session/baglantiu.h"
#include "session/dosyaindiru.h"
#include "session/girisformu.h"
#include "session/mesajsahte.h"
#include "session/programayarlari.h"
#include "session/utils.h"
#include "tests/ortak/sunucusureci.h"
#include "tests/pencereler/masacevap.h"
#include "tests/pencereler/pencereortami.h"

namespace {
// The one warning every refused-login row expects, whether the password, the name or the account
// state is at fault. It is compared whole, so any change to the window's text must also be made
// here.
const QString kHatali = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");

// Reads a whole file as raw bytes, giving an empty array when the file cannot be opened. A missing
// file then fails the content checks instead of stopping the test.
QByteArray DosyaOku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Drives the login window through the inherited TPencereOrtami environment. srv, ayarKoku and
// bitis, and the setup, reset and release calls used in initTestCase, init and cleanupTestCase,
// all come from there.
class GirisTesti : public QObject, TPencereOrtami {
  Q_OBJECT

  QTemporaryDir veriKoku;

  // Holds the connection, the session record and the window together, so the pointers handed to
  // the window stay valid as long as it lives. f is declared last, so it is destroyed first,
  // before the bag and bilgi it points to.
  struct Oturum {
    TSQLConnection bag;
    TSonucBilgisi bilgi;
    std::unique_ptr<Tgirisform> f;
  };

  // Kimlik is set before the window is constructed, and sekmeSirasiVeDenetimler expects the
  // window's idsi to equal it. The Oturum lives on the heap, so the addresses given to the window
  // never move when it is returned.
  std::unique_ptr<Oturum> Ac(const QString& kimlik, int port = 0) {
    ProgramAyarlari().Kimlik = kimlik;
    auto o = std::make_unique<Oturum>();
    srv->Ayarla(o->bag);
    // A nonzero port replaces the one srv->Ayarla wrote into the connection, so the window can be
    // aimed at a port where nothing listens.
    if (port) o->bag.Params[QStringLiteral("Port")] = QString::number(port);
    o->f = std::make_unique<Tgirisform>();
    o->f->bagim = &o->bag;
    o->f->Bilgim = &o->bilgi;
    o->f->show();
    return o;
  }
  // Types the login, presses "Giriş" and waits until the attempt has ended.
  void Giris(Oturum& o, const QString& isim, const QString& sifre, int ms = 30000) {
    o.f->adi->setText(isim);
    o.f->sifre->setText(sifre);
    QTest::mouseClick(o.f->Button1, Qt::LeftButton);
    // The wait ends on either outcome: a successful login hides the window, while a refused or
    // failed one enables Button1 again. The default gives up after 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(!o.f->isVisible() || o.f->Button1->isEnabled(), ms);
  }
  // The remembered-login file under the test's settings root. init deletes it, so every test
  // starts as a first run.
  QString AyarYolu() const { return ayarKoku.path() + QStringLiteral("/dravik/ayar.ini"); }

 private slots:
  void initTestCase() {
    // XDG_DATA_HOME is set before the environment is set up, so anything the code under test
    // places in the XDG data folder goes into the temporary veriKoku.
    qputenv("XDG_DATA_HOME", veriKoku.path().toUtf8());
    QVERIFY2(OrtamKur(), qPrintable(srv->Hata()));
  }
  void cleanupTestCase() { OrtamBirak(); }
  void init() {
    // The file is removed before OrtamSifirla, so each test sees a first start: empty fields with
    // the remember box ticked, as beniHatirla checks.
    QFile::remove(AyarYolu());
    OrtamSifirla();
  }

  void girisBasarili_data() {
    QTest::addColumn<QString>("kimlik");
    QTest::addColumn<QString>("isim");
    QTest::addColumn<int>("tip");
    // Each row is an account of customer kind, and tip is the MusteriTipi the server's record must
    // give. For example, DEMO-KISITLI logged in as KISITLI must come back with type 3.
    QTest::newRow("musteri") << "DEMO-MUSTERI" << "MUSTERI" << 0;
    QTest::newRow("kisitli") << "DEMO-KISITLI" << "KISITLI" << 3;
    QTest::newRow("kampanyasiz") << "DEMO-KAMPANYASIZ" << "KAMPANYASIZ" << 4;
  }
  void girisBasarili() {
    QFETCH(QString, kimlik);
    QFETCH(QString, isim);
    QFETCH(int, tip);
    SahteMesajGosterici sahte;
    auto o = Ac(kimlik);
    Giris(*o, isim, QStringLiteral("1234"));
    // A successful login closes as Accepted, shows no message box, does not end the program, and
    // fills bilgi from the server's record.
    QCOMPARE(o->f->result(), int(QDialog::Accepted));
    QVERIFY(sahte.Kutular().isEmpty());
    QCOMPARE(bitis, 0);
    QCOMPARE(o->bilgi.ADI(), isim);
    QCOMPARE(o->bilgi.MusteriTipi(), tip);
    QCOMPARE(o->bilgi.BILGISAYARID(), kimlik);
    // The server runs on this machine, so the outside address recorded for the session is the
    // loopback address.
    QCOMPARE(o->bilgi.Disip(), QStringLiteral("127.0.0.1"));
    QVERIFY(!o->bilgi.BilgiSayarAdi().isEmpty());
    // The saved login is read back both through TAyarDosyasi and as raw bytes. The raw read checks
    // that the flag key is written with the Turkish dotless ı and the value 1.
    TAyarDosyasi ini(AyarYolu());
    QVERIFY(ini.Oku());
    QCOMPARE(ini.DegerOku("kullanici", "isim"), isim);
    QCOMPARE(ini.DegerOku("kullanici", "sifre"), QStringLiteral("1234"));
    QVERIFY(DosyaOku(AyarYolu()).contains(QStringLiteral("hatırla=1").toUtf8()));
  }

  // A seller logs in through the customer desk: OK gives the chosen customer, "Vazgeç" ends
  // the program.
  void saticiMasadan_data() {
    QTest::addColumn<QString>("kimlik");
    QTest::addColumn<QString>("isim");
    QTest::addColumn<bool>("sec");
    QTest::newRow("satıcı seçer") << "DEMO-SATICI" << "SATICI" << true;
    QTest::newRow("fiyat yetkili seçer") << "DEMO-FIYATYETKILI" << "FIYATYETKILI" << true;
    QTest::newRow("satıcı vazgeçer") << "DEMO-SATICI" << "SATICI" << false;
  }
  void saticiMasadan() {
    QFETCH(QString, kimlik);
    QFETCH(QString, isim);
    QFETCH(bool, sec);
    SahteMesajGosterici sahte;
    // secilen is shared with the helper's deferred callbacks, which write the chosen customer's
    // number into it after this function has queued them.
    auto secilen = std::make_shared<int>(0);
    auto o = Ac(kimlik);
    // Queued before the click, so it is already waiting when the customer desk opens modally
    // inside the login. With sec set it lists all customers and picks row 1.
    MasayiCevapla(sec, 1, secilen);
    Giris(*o, isim, QStringLiteral("1234"));
    QCOMPARE(o->f->result(), int(sec ? QDialog::Accepted : QDialog::Rejected));
    // Only the cancel row ends the program; a chosen customer lets the login finish.
    QCOMPARE(bitis > 0, !sec);
    QVERIFY(sahte.Kutular().isEmpty());
    if (sec) {
      QVERIFY(*secilen > 0);
      QCOMPARE(o->bilgi.CARINO(), *secilen);
      QVERIFY(!o->bilgi.CariAdi().isEmpty());
      QCOMPARE(o->bilgi.ADI(), isim);
    }
  }

  // Refused logins: the message, the button back as "Giriş!", and whether ayar.ini was written.
  void girisReddedildi_data() {
    QTest::addColumn<QString>("kimlik");
    QTest::addColumn<QString>("isim");
    QTest::addColumn<QString>("sifre");
    // kaydedildi says whether ayar.ini exists afterwards. A wrong password or name writes nothing,
    // while the passive account saves the entered login before it is refused.
    QTest::addColumn<bool>("kaydedildi");
    QTest::newRow("yanlis sifre") << "DEMO-MUSTERI" << "MUSTERI" << "9999" << false;
    QTest::newRow("yanlis isim") << "DEMO-MUSTERI" << "BASKASI" << "1234" << false;
    QTest::newRow("pasif hesap") << "DEMO-PASIF" << "PASIF" << "1234" << true;
  }
  void girisReddedildi() {
    QFETCH(QString, kimlik);
    QFETCH(QString, isim);
    QFETCH(QString, sifre);
    QFETCH(bool, kaydedildi);
    SahteMesajGosterici sahte;
    auto o = Ac(kimlik);
    Giris(*o, isim, sifre);
    // A refusal leaves the window open, with exactly one warning box and the button back to its
    // idle text and enabled.
    QVERIFY(o->f->isVisible());
    QCOMPARE(sahte.Kutular().size(), 1);
    QCOMPARE(sahte.Son().metin, kHatali);
    QCOMPARE(sahte.Son().tur, mtUyari);
    QCOMPARE(o->f->Button1->text(), QStringLiteral("Giriş!"));
    QVERIFY(o->f->Button1->isEnabled());
    QCOMPARE(QFile::exists(AyarYolu()), kaydedildi);
    if (kaydedildi) {
      TAyarDosyasi ini(AyarYolu());
      ini.Oku();
      QCOMPARE(ini.DegerOku("kullanici", "sifre"), sifre);
    }
    QCOMPARE(bitis, 0);
  }

  void sunucuHatasiVeErisilemeyenSunucu_data() {
    QTest::addColumn<bool>("kapali");
    QTest::addColumn<QStringList>("mesajlar");
    // With kapali false, the server's BuyukGetir is made to fail, which gives its own text
    // followed by the connection message. With kapali true, only the connection message appears.
    QTest::newRow("BuyukGetir hatası") << false << QStringList{"Kayıt okunamadı", "Bağlantı Kurulamadı !"};
    QTest::newRow("sunucu kapalı") << true << QStringList{"Bağlantı Kurulamadı !"};
  }
  void sunucuHatasiVeErisilemeyenSunucu() {
    QFETCH(bool, kapali);
    QFETCH(QStringList, mesajlar);
    // Both the program setting and the connection's port point at KapaliPort, so neither path
    // reaches the running server.
    if (kapali)
      ProgramAyarlari().SunucuPort = QString::number(KapaliPort());
    else
      QVERIFY(srv->HataKur("BuyukGetir", "hata", 0, "Kayıt okunamadı"));
    SahteMesajGosterici sahte;
    auto o = Ac(QStringLiteral("DEMO-MUSTERI"), kapali ? KapaliPort() : 0);
    Giris(*o, QStringLiteral("MUSTERI"), QStringLiteral("1234"));
    QStringList gelen;
    for (const auto& k : sahte.Kutular()) gelen << k.metin;
    QCOMPARE(gelen, mesajlar);
    QCOMPARE(sahte.Son().tur, mtHata);
    QCOMPARE(o->f->Button1->text(), QStringLiteral("Giriş!"));
    // After a failure the user name is selected, so the next thing typed replaces it.
    QVERIFY(o->f->adi->hasSelectedText());
    // The next attempt looks the address up and connects again.
    srv->HatalariTemizle();
    if (!kapali) {
      Giris(*o, QStringLiteral("MUSTERI"), QStringLiteral("1234"));
      QCOMPARE(o->f->result(), int(QDialog::Accepted));
    }
  }

  void disAdresBulunamazkenVazgec() {
    // A host that accepts and hangs up at once: every lookup fails and is tried again.
    QTcpServer kapatan;
    // Port 0 lets the system pick a free port, and serverPort later puts it into UreticiAdres.
    QVERIFY(kapatan.listen(QHostAddress::LocalHost, 0));
    int denemeler = 0;
    // Each accepted connection is counted and closed at once, so every lookup sent to this address
    // fails right after connecting.
    connect(&kapatan, &QTcpServer::newConnection, this, [&] {
      while (QTcpSocket* s = kapatan.nextPendingConnection()) {
        ++denemeler;
        s->close();
        s->deleteLater();
      }
    });
    ProgramAyarlari().UreticiAdres = QStringLiteral("http://127.0.0.1:%1/").arg(kapatan.serverPort());
    SahteMesajGosterici sahte;
    auto o = Ac(QStringLiteral("DEMO-MUSTERI"));
    o->f->adi->setText(QStringLiteral("MUSTERI"));
    o->f->sifre->setText(QStringLiteral("1234"));
    QTest::mouseClick(o->f->Button1, Qt::LeftButton);
    // Straight after the click, before any answer has arrived, the button reads Bağlanıyor..., is
    // disabled, and the busy indicator is shown.
    QCOMPARE(o->f->Button1->text(), QStringLiteral("Bağlanıyor..."));
    QVERIFY(!o->f->Button1->isEnabled());
    QVERIFY(o->f->RxGIFAnimator1->isVisible());
    // The lookup keeps trying; the window stays usable.
    QTRY_VERIFY_WITH_TIMEOUT(denemeler >= 2, 10000);
    QCOMPARE(o->f->Button1->text(), QStringLiteral("Bağlanıyor..."));
    // The field still takes text while the lookup runs, which shows the event loop is not held up
    // by the retries.
    o->f->adi->setText(QStringLiteral("X"));
    QCOMPARE(o->f->adi->text(), QStringLiteral("X"));
    // Cancelling in the middle of the lookup ends the program once, rejects the dialog and shows
    // no message.
    QTest::mouseClick(o->f->Button2, Qt::LeftButton);
    QCOMPARE(bitis, 1);
    QCOMPARE(o->f->result(), int(QDialog::Rejected));
    QVERIFY(sahte.Kutular().isEmpty());
  }

  void beniHatirla_data() {
    QTest::addColumn<bool>("hatirla");
    QTest::newRow("işaretli") << true;
    QTest::newRow("işaretsiz") << false;
  }
  void beniHatirla() {
    QFETCH(bool, hatirla);
    SahteMesajGosterici sahte;
    {
      // This window is destroyed at the end of the block, so the second Ac below starts afresh and
      // sees only what ayar.ini holds.
      auto o = Ac(QStringLiteral("DEMO-MUSTERI"));
      // First start: no file, empty fields, box ticked.
      QVERIFY(o->f->adi->text().isEmpty());
      QVERIFY(o->f->sifre->text().isEmpty());
      QVERIFY(o->f->benihatirla->isChecked());
      o->f->benihatirla->setChecked(hatirla);
      Giris(*o, QStringLiteral("MUSTERI"), QStringLiteral("1234"));
      QCOMPARE(o->f->result(), int(QDialog::Accepted));
    }
    // The name and password are written whether or not the box is ticked; only the hatırla value
    // follows the box.
    const QByteArray ham = DosyaOku(AyarYolu());
    QVERIFY(ham.contains("isim=MUSTERI"));
    QVERIFY(ham.contains("sifre=1234"));
    QVERIFY(ham.contains((QStringLiteral("hatırla=") + (hatirla ? "1" : "0")).toUtf8()));
    // The second window fills the fields only when the saved flag is 1, and its box follows the
    // saved flag.
    auto o = Ac(QStringLiteral("DEMO-MUSTERI"));
    QCOMPARE(o->f->benihatirla->isChecked(), hatirla);
    QCOMPARE(o->f->adi->text(), hatirla ? QStringLiteral("MUSTERI") : QString());
    QCOMPARE(o->f->sifre->text(), hatirla ? QStringLiteral("1234") : QString());
    // The password stays masked, and the mask character the style reports for this field is '*'.
    QCOMPARE(o->f->sifre->echoMode(), QLineEdit::Password);
    QCOMPARE(o->f->sifre->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, o->f->sifre),
             int('*'));
  }

  void bozukAyarDosyasi() {
    // The folder is created because this test writes the file itself, before any login has made
    // the folder.
    QDir().mkpath(ayarKoku.path() + "/dravik");
    QFile f(AyarYolu());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The byte count is passed explicitly so the embedded zero bytes are written instead of ending
    // the literal. The content mixes a name line, raw non-text bytes, a key without '=' and an
    // empty flag value.
    f.write(QByteArray("[kullanici]\nisim=AL\xC4\xB0\n\xFF\xFE\0\0garbage\nsifre\nhat\xC4\xB1rla=", 47));
    f.close();
    SahteMesajGosterici sahte;
    auto o = Ac(QStringLiteral("DEMO-MUSTERI"));
    // The reader keeps the readable name, leaves the password empty, and with the flag value empty
    // the box stays ticked.
    QVERIFY(o->f->benihatirla->isChecked());
    QCOMPARE(o->f->adi->text(), QStringLiteral("ALİ"));
    QVERIFY(o->f->sifre->text().isEmpty());
  }

  void tuslarVeBuyukHarf() {
    SahteMesajGosterici sahte;
    auto o = Ac(QStringLiteral("DEMO-MUSTERI"));
    // The window is made active so that key clicks reach the focused field and the focus checks
    // mean something.
    QApplication::setActiveWindow(o->f.get());
    QVERIFY(QTest::qWaitForWindowActive(o->f.get()));
    // Enter in an empty user name: the warning, focus stays.
    o->f->adi->setFocus();
    QTest::keyClick(o->f->adi, Qt::Key_Return);
    QCOMPARE(sahte.Kutular().size(), 1);
    QCOMPARE(sahte.Son().metin, QStringLiteral("Lütfen kullanıcı adını giriniz !"));
    QCOMPARE(sahte.Son().tur, mtUyari);
    QVERIFY(o->f->adi->hasFocus());
    // Typed letters turn into capitals; Enter moves to the password.
    QTest::keyClicks(o->f->adi, QStringLiteral("musteri"));
    QCOMPARE(o->f->adi->text(), QStringLiteral("MUSTERI"));
    QTest::keyClick(o->f->adi, Qt::Key_Return);
    QVERIFY(o->f->sifre->hasFocus());
    // Key_Enter in an empty password gives the second warning and does not start a login, so the
    // button keeps its idle text.
    QTest::keyClick(o->f->sifre, Qt::Key_Enter);
    QCOMPARE(sahte.Son().metin, QStringLiteral("Lütfen kullanıcı şifresini giriniz !"));
    QCOMPARE(o->f->Button1->text(), QStringLiteral("Giriş"));
    // Enter in a filled password starts the login like the button, once.
    QTest::keyClicks(o->f->sifre, QStringLiteral("1234"));
    QTest::keyClick(o->f->sifre, Qt::Key_Return);
    QCOMPARE(o->f->Button1->text(), QStringLiteral("Bağlanıyor..."));
    // A second Return while the button reads Bağlanıyor... must start no further attempt. The box
    // count stays at 2, which are only the two earlier warnings.
    QTest::keyClick(o->f->sifre, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!o->f->isVisible(), 30000);
    QCOMPARE(o->f->result(), int(QDialog::Accepted));
    QCOMPARE(sahte.Kutular().size(), 2);
  }

  void sekmeSirasiVeDenetimler() {
    auto o = Ac(QStringLiteral("DEMO-MUSTERI"));
    Tgirisform& f = *o->f;
    QCOMPARE(f.windowTitle(), QStringLiteral("Giriş"));
    // The fixed 368×550 size and the labels, with their leading blank, are compared exactly.
    QCOMPARE(f.size(), QSize(368, 550));
    QCOMPARE(f.Label1->text(), QStringLiteral(" Kullanıcı Adı:"));
    QCOMPARE(f.Label2->text(), QStringLiteral(" Şifre:"));
    QCOMPARE(f.benihatirla->text(), QStringLiteral("Beni hatırla"));
    QCOMPARE(f.Button1->text(), QStringLiteral("Giriş"));
    QCOMPARE(f.Button2->text(), QStringLiteral("Vazgeç"));
    QVERIFY(!f.RxGIFAnimator1->isVisible());
    QCOMPARE(f.RxGIFAnimator1->size(), QSize(28, 28));
    // RxLabel1 holds exactly two line breaks, that is, three lines.
    QCOMPARE(f.RxLabel1->text().count('\n'), 2);
    const QList<QWidget*> sira{f.Button1, f.Button2, f.benihatirla, f.adi, f.sifre};
    // Walks the focus chain past widgets that take no Tab focus, giving the widget that Tab would
    // reach next.
    auto sonraki = [](QWidget* w) {
      do w = w->nextInFocusChain();
      while (!(w->focusPolicy() & Qt::TabFocus));
      return w;
    };
    // Checks each neighbouring pair Button1→Button2→benihatirla→adi→sifre; the wrap from sifre
    // back to the start is not checked.
    for (int i = 0; i + 1 < sira.size(); ++i) QCOMPARE(sonraki(sira[i]), sira[i + 1]);
    QCOMPARE(f.idsi, QStringLiteral("DEMO-MUSTERI"));
  }

  void vazgec() {
    auto o = Ac(QStringLiteral("DEMO-MUSTERI"));
    QTest::mouseClick(o->f->Button2, Qt::LeftButton);
    QCOMPARE(bitis, 1);
    QCOMPARE(o->f->result(), int(QDialog::Rejected));
    // Cancelling before any login writes no ayar.ini.
    QVERIFY(!QFile::exists(AyarYolu()));
  }

  void bilinmeyenBilgisayarIstekFormu() {
    SahteMesajGosterici sahte;
    QString baslik, adres;
    // The request form opens modally inside the login and blocks Giris until it closes, so a 50 ms
    // timer polls the top-level widgets to find the form and answer it.
    QTimer gozcu;
    connect(&gozcu, &QTimer::timeout, this, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<Tformistekyeni*>(w);
        if (f && f->isVisible()) {
          baslik = f->windowTitle();
          adres = f->Adres();
          // The form's button reads Kapat, and clicking it lets the login's modal loop return.
          QCOMPARE(f->Button1->text(), QStringLiteral("Kapat"));
          f->Button1->click();
        }
      }
    });
    gozcu.start(50);
    auto o = Ac(QStringLiteral("BILINMEYEN-PC-7"));
    Giris(*o, QStringLiteral("MUSTERI"), QStringLiteral("1234"));
    QCOMPARE(baslik, QStringLiteral("Dravik B2B Programı İstek Formu"));
    // The address ends with carino=0, a single blank as the user, and the unknown identity as id.
    QCOMPARE(adres, srv->WebAdres() + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=BILINMEYEN-PC-7"));
    // The unknown-computer path ends the program once and never accepts the login.
    QCOMPARE(bitis, 1);
    QVERIFY(o->f->result() != QDialog::Accepted);
    QVERIFY(!QFile::exists(AyarYolu()));  // never reaches the password comparison
    QVERIFY(sahte.Kutular().isEmpty());
  }

  // The update download for versions 7 and 5, and the download's refusals.
  void guncelleme_data() {
    QTest::addColumn<QString>("kimlik");
    QTest::addColumn<QString>("hata");  // fault on the setup's path
    QTest::addColumn<QString>("surum");
    QTest::addColumn<QString>("mesajBasi");
    QTest::addColumn<bool>("kaydedildi");
    QTest::newRow("sürüm 7") << "DEMO-SURUM7" << "" << "Version: 7-6" << "Yeni sürümün kurulum dosyası indirildi" << true;
    QTest::newRow("sürüm 5") << "DEMO-SURUM5" << "" << "Version: 5-6" << "Yeni sürümün kurulum dosyası indirildi" << true;
    QTest::newRow("hata sayfası") << "DEMO-SURUM7" << "hata" << "Version: 7-6" << "Hata Oluştu !\r\nHata: HTTP 500" << false;
    QTest::newRow("yarım dosya") << "DEMO-SURUM7" << "kisa_akis" << "Version: 7-6" << "Hata Oluştu !\r\nHata: 127.0.0.1 ile bağlantı yanıt tamamlanmadan kesildi (ayrıntı: " << false;
  }
  void guncelleme() {
    QFETCH(QString, kimlik);
    QFETCH(QString, hata);
    QFETCH(QString, surum);
    QFETCH(QString, mesajBasi);
    QFETCH(bool, kaydedildi);
    // A fault is set only for the error rows, on the setup's download path.
    if (!hata.isEmpty()) QVERIFY(srv->HataKur("/exe/DravikB2BSetup.exe", hata, 0, "Sunucu hatası", 0));
    // A leftover setup from an earlier attempt is deleted first.
    const QString hedef = Tdosyaindir::HedefDosya();
    {
      // A stale file at the target lets the test tell a fresh download from a leftover. In the
      // error rows the file must be gone afterwards.
      QFile eski(hedef);
      QVERIFY(eski.open(QIODevice::WriteOnly));
      eski.write("ESKI");
    }
    QString etiket, ilerleme;
    int cubukDeger = -1, cubukUst = -1;
    // The window's state is read when its message box comes up.
    auto bak = [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<Tdosyaindir*>(w); d && d->isVisible()) {
          etiket = d->sLabel1->text();
          ilerleme = d->bilgi->text();
          cubukDeger = d->ProgressBar1->value();
          cubukUst = d->ProgressBar1->maximum();
          QCOMPARE(d->windowTitle(), QStringLiteral("Dosya İndir"));
        }
      }
    };
    SahteMesajGosterici sahte;
    // The current displayer is saved and wrapped so the download window's state is read when its
    // box appears. The saved displayer is put back at the end.
    const MesajGosterici sahteGosterici = MesajGostericiAl();
    MesajGostericiKur([&](const MesajIstegi& i) {
      bak();
      return sahteGosterici(i);
    });
    auto o = Ac(kimlik);
    Giris(*o, QStringLiteral("MUSTERI"), QStringLiteral("1234"));
    // The update path ends the program at least once and never accepts the login.
    QVERIFY(bitis >= 1);
    QVERIFY(o->f->result() != QDialog::Accepted);
    QVERIFY(etiket.startsWith(QStringLiteral("Dravik B2B Programı Programının\r\nYeni versiyonu indirilecektir\r\n")));
    QVERIFY2(etiket.endsWith(surum), qPrintable(etiket));
    QCOMPARE(sahte.Kutular().size(), 1);
    QVERIFY2(sahte.Son().metin.startsWith(mesajBasi), qPrintable(sahte.Son().metin));
    QCOMPARE(QFile::exists(hedef), kaydedildi);
    if (kaydedildi) {
      const QByteArray veri = DosyaOku(hedef);
      // The served setup is 256 KiB, so the bar's maximum and value are both 262144. The text
      // shows 262144 / 1048576 = 0,25 Mb, with Turkish decimal commas.
      QCOMPARE(veri.size(), 256 * 1024);
      QVERIFY(veri.startsWith("MZ DravikB2BSetup"));
      QCOMPARE(ilerleme, QStringLiteral("Bilgi: %100,00  İndirilen: 0,25/0,25 Mb"));
      QCOMPARE(cubukUst, 256 * 1024);
      QCOMPARE(cubukDeger, 256 * 1024);
      QVERIFY(sahte.Son().metin.contains(QStringLiteral("Windows")));
    }
    // Puts back the displayer that was saved before the download started.
    MesajGostericiKur(sahteGosterici);
  }

  // Closing the download window midway ends the program; nothing is saved or started, and
  // showing it again starts no second download.
  void indirmeKapatilinca() {
    // The served setup is held back for 1500 ms, so the download is still running when the window
    // is closed.
    QVERIFY(srv->HataKur("/exe/DravikB2BSetup.exe", "gecikme", 1500, {}, 0));
    const QString hedef = Tdosyaindir::HedefDosya();
    QFile::remove(hedef);
    SahteMesajGosterici sahte;
    // Yeni builds the window for version 7 without starting anything; Basladi turns true only once
    // the window is shown.
    std::unique_ptr<Tdosyaindir> d(Tdosyaindir::Yeni(nullptr, 7));
    QCOMPARE(d->bilgi->text(), QStringLiteral("Lütfen Bekleyin...."));
    QCOMPARE(d->Adres(), srv->WebAdres() + QStringLiteral("exe/DravikB2BSetup.exe"));
    QVERIFY(!d->Basladi());
    d->show();
    QVERIFY(d->Basladi());
    // Hiding and showing the window again must keep the single download that is already running.
    d->hide();
    d->show();
    QVERIFY(d->IndirmeSuruyor());
    // Closing raises bitis once. The check after the download stops shows that stopping does not
    // raise it again.
    d->close();
    QCOMPARE(bitis, 1);
    // The download ends without waiting for the held answer, and leaves nothing behind.
    QTRY_VERIFY_WITH_TIMEOUT(!d->IndirmeSuruyor(), 5000);
    // A download that was cut short leaves no file at the target.
    QVERIFY(!QFile::exists(hedef));
    QVERIFY(sahte.Kutular().isEmpty());
    QCOMPARE(bitis, 1);
  }
};

QTEST_MAIN(GirisTesti)
#include "giris_test.moc"
