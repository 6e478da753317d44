/*
 * Runs the login dialog: it restores the remembered name and password from the settings file, and
 * a login then runs two background steps before one decision on the UI thread. The first step asks
 * for the external address until it answers. The second fetches this computer's server record on a
 * clone of the connection and fills in the machine's details and a fresh external address.
 * GirisKarari then opens the update download, the request form or the seller's customer desk, or
 * accepts; every outcome but a retry or acceptance ends the program. The shared dur_ flag lets
 * closing the dialog stop both background steps.
 */
#include "session/girisformu.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "desk/formistekyeniu.h"
#include "desk/seccariu.h"
#include "platform/controls/buyukharf.h"
#include "platform/controls/golgeetiket.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/ayardosyasi.h"
#include "session/baglantiu.h"
#include "session/beklesinu.h"
#include "session/dosyaindiru.h"
#include "session/programayarlari.h"
#include "session/proxim.h"
#include "session/sunucucagri.h"
#include "session/utils.h"
#include "platform/rpc/webal.h"

namespace {

// The password edit shows every character as "*", whatever the style's own mark is.
class TYildizliSifreStili : public QProxyStyle {
 public:
  // Only the password-character hint is answered here; every other hint goes to the base style, so
  // the edit otherwise looks the same as under the application's style.
  int styleHint(StyleHint ipucu, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
    if (ipucu == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(ipucu, o, w, r);
  }
};
// Section and key names in the settings file; AyarOku and AyarYaz both use them, so renaming one
// leaves files saved earlier unread.
const QString kBolum = QStringLiteral("kullanici");
const QString kIsim = QStringLiteral("isim");
const QString kSifre = QStringLiteral("sifre");
const QString kHatirla = QStringLiteral("hatırla");
const QString kHataliGiris = QStringLiteral("Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !");

// Fills the whole size with a vertical gradient, light at the top and dark at the bottom. It then
// draws the title and subtitle centred across the width, in bands at fixed pixel heights (130 and
// 184 from the top) whatever height is asked for.
QPixmap ArkaPlanResmi(const QSize& boy) {
  QPixmap p(boy);
  QPainter g(&p);
  QLinearGradient lg(0, 0, 0, boy.height());
  lg.setColorAt(0.0, QColor(226, 214, 240));
  lg.setColorAt(0.45, QColor(132, 92, 178));
  lg.setColorAt(1.0, QColor(58, 30, 94));
  g.fillRect(p.rect(), lg);
  g.setPen(QColor(255, 255, 255, 235));
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(40);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(0, 130, boy.width(), 56), Qt::AlignCenter, QStringLiteral("Dravik B2B"));
  f.setPixelSize(15);
  f.setBold(false);
  g.setFont(f);
  g.drawText(QRect(0, 184, boy.width(), 24), Qt::AlignCenter, QStringLiteral("Online Sipariş Programı"));
  return p;
}
}  // namespace

// Carries the outcome of the background lookup to GirisKarari through a shared pointer held by
// both the worker and the UI thread. dogrusonuc becomes true only after the record was found,
// filled and given an external address.
struct Tgirisform::TBaglanSonucu {
  bool dogrusonuc = false;
  TSonucBilgisi kayit;
};


QString Tgirisform::AyarDosyasiYolu() { return AyarKlasoru() + QStringLiteral("/ayar.ini"); }

// The dialog has no parent, so it is top-level. dur_ starts false and is shared with each
// background task by copying the pointer, which keeps the flag alive after the dialog is gone.
Tgirisform::Tgirisform(QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dur_(std::make_shared<std::atomic_bool>(false)) {
  // A window of its own with its own taskbar button; the opener still owns its lifetime.
  if (owner) connect(owner, &QObject::destroyed, this, [this] { deleteLater(); });
  setObjectName(QStringLiteral("girisform"));
  setWindowTitle(QStringLiteral("Giriş"));
  // Every child below is placed by absolute coordinates inside this fixed 368 by 550 area.
  setFixedSize(368, 550);
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(13);
  f.setBold(true);
  setFont(f);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Created first and covering the whole dialog, so the children created later stack above it.
  Image1->setGeometry(rect());
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setPixmap(ArkaPlanResmi(size()));

  RxLabel1 = new TGolgeliEtiket(this);
  RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
  RxLabel1->setText(QStringLiteral("Telmora Yazılım Ltd. Şti.\nAtatürk Cad. No: 12 Çankaya\nTel: 0 (312) 555 00 00"));
  RxLabel1->setAlignment(Qt::AlignCenter);
  QFont af(QStringLiteral("Arial"));
  af.setPixelSize(19);
  af.setBold(true);
  RxLabel1->setFont(af);
  RxLabel1->YaziRengiAta(Qt::black);
  RxLabel1->GolgeRengiAta(Qt::white);
  RxLabel1->setGeometry(8, 14, 352, 96);

  const QString turuncu = QStringLiteral("color: white; background-color: rgb(255,128,0); font-weight: bold;");
  Label1 = new QLabel(QStringLiteral(" Kullanıcı Adı:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setStyleSheet(turuncu);
  Label1->setGeometry(44, 262, 280, 24);
  adi = new QLineEdit(this);
  adi->setObjectName(QStringLiteral("adi"));
  adi->setGeometry(44, 288, 280, 30);
  BuyukHarfYap(adi);

  Label2 = new QLabel(QStringLiteral(" Şifre:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setStyleSheet(turuncu);
  Label2->setGeometry(44, 330, 280, 24);
  sifre = new QLineEdit(this);
  sifre->setObjectName(QStringLiteral("sifre"));
  sifre->setGeometry(44, 356, 280, 30);
  sifre->setEchoMode(QLineEdit::Password);
  // QWidget::setStyle does not take ownership, so the style is parented to the edit and is deleted
  // with it.
  auto* yildiz = new TYildizliSifreStili;  // every character as "*"
  yildiz->setParent(sifre);
  sifre->setStyle(yildiz);

  BuyukHarfYap(sifre);

  benihatirla = new QCheckBox(QStringLiteral("Beni hatırla"), this);
  benihatirla->setObjectName(QStringLiteral("benihatirla"));
  benihatirla->setChecked(true);
  // White caption on the dark picture; the tick keeps the style's dark mark on a white box.
  QPalette beyaz = benihatirla->palette();
  beyaz.setColor(QPalette::WindowText, Qt::white);
  benihatirla->setPalette(beyaz);
  benihatirla->setGeometry(44, 396, 280, 24);

  Button1 = new QPushButton(QStringLiteral("Giriş"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(44, 432, 134, 40);
  // Neither button becomes the default, so Enter in the edits is left to eventFilter instead of
  // clicking a button.
  Button1->setAutoDefault(false);
  Button2 = new QPushButton(QStringLiteral("Vazgeç"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(190, 432, 134, 40);
  Button2->setAutoDefault(false);

  RxGIFAnimator1 = new TMesgulGosterge(this, 28);
  RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
  RxGIFAnimator1->setGeometry(170, 488, 28, 28);
  // Idle until a login starts; Button1Click starts it and both result handlers stop it.
  RxGIFAnimator1->Durdur();

  // Tab order: Giriş, Vazgeç, the checkbox, the name, the password.
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, benihatirla);
  setTabOrder(benihatirla, adi);
  setTabOrder(adi, sifre);

  // Both edits route their keys through eventFilter for the Enter handling.
  adi->installEventFilter(this);
  sifre->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, &Tgirisform::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tgirisform::Button2Click);

  // FormCreate
  idsi = KimlikAl();
  // Runs after every widget exists, since it fills the edits and the checkbox.
  AyarOku();
}

// Background tasks hold their own copy of dur_, so setting it here makes the retry loop in DisIpAl
// return empty at its next check instead of asking again.
Tgirisform::~Tgirisform() { dur_->store(true); }

// Centres the dialog on the screen's available area each time it is shown. Automatic login fires
// at most once per dialog because otomatikBasildi_ stays set. The zero-delay timer runs the click
// after the show event has finished, and the enabled check skips it if a login is already running.
void Tgirisform::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  adi->setFocus();
  if (ProgramAyarlari().OtomatikGiris && !otomatikBasildi_) {
    otomatikBasildi_ = true;
    QTimer::singleShot(0, this, [this] {
      if (Button1->isEnabled()) Button1Click();
    });
  }
}

void Tgirisform::reject() {
  // Closing the window stops a lookup still running in the background.
  dur_->store(true);
  // Unlike Button2Click, this path does not call ProgramiBitir; the caller only sees a rejected
  // dialog.
  QDialog::reject();
}

// With no settings file nothing changes, so the checkbox keeps its checked default. A missing key
// also reads as checked. The stored name and password are loaded, upper-cased, only while the box
// is checked.
void Tgirisform::AyarOku() {
  TAyarDosyasi ini(AyarDosyasiYolu());
  if (!ini.Varmi()) return;
  ini.Oku();
  benihatirla->setChecked(ini.MantiksalOku(kBolum, kHatirla, true));
  if (benihatirla->isChecked()) {
    adi->setText(ini.DegerOku(kBolum, kIsim).toUpper());
    sifre->setText(ini.DegerOku(kBolum, kSifre).toUpper());
  }
}

// The name, password and checkbox are written every time, even with the box unchecked; AyarOku
// then ignores the stored pair. A failed save only warns, and the login goes on.
void Tgirisform::AyarYaz() {
  TAyarDosyasi ini(AyarDosyasiYolu());
  ini.Oku();
  ini.DegerYaz(kBolum, kIsim, adi->text());
  ini.DegerYaz(kBolum, kSifre, sifre->text());
  ini.MantiksalYaz(kBolum, kHatirla, benihatirla->isChecked());
  QString hata;
  if (!ini.Kaydet(&hata))
    MesajGoster(QStringLiteral("Giriş bilgileri kaydedilemedi.\r\n%1\r\n%2").arg(ini.Yol(), hata), mtUyari, {mbOK}, mbOK);
}

// Beeps and warns, then selects the field's text so the next typing replaces it.
void Tgirisform::UyariGoster(const QString& metin, QLineEdit* alan) {
  QApplication::beep();
  MesajGoster(metin, mtUyari, {mbOK}, mbOK);
  alan->selectAll();
  alan->setFocus();
}

// Enter in the name field moves to the password only when the name holds more than spaces. Enter
// in the password field starts the login the same way the button does. Both cases return true so
// the key goes no further; other keys and objects go to the base filter.
bool Tgirisform::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(olay);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (nesne == adi) {
        if (adi->text().trimmed().isEmpty()) {
          UyariGoster(QStringLiteral("Lütfen kullanıcı adını giriniz !"), adi);
        } else {
          sifre->selectAll();
          sifre->setFocus();
        }
        return true;
      }
      if (nesne == sifre) {
        if (sifre->text().trimmed().isEmpty())
          UyariGoster(QStringLiteral("Lütfen kullanıcı şifresini giriniz !"), sifre);
        else if (Button1->isEnabled())
          Button1Click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(nesne, olay);
}

// Stops background work and ends the program, then calls QDialog::reject directly rather than the
// override, which would only set dur_ again.
void Tgirisform::Button2Click() {
  dur_->store(true);
  ProgramiBitir();
  QDialog::reject();
}

// Each attempt allows 15 s to connect and 1.5 s to read. A failure waits ten 100 ms steps, about a
// second, checking dur before each step. With a null dur the loop ends only on a successful reply.
// A successful reply whose body is only whitespace also gives an empty text, which Devamet treats
// as no connection.
QString Tgirisform::DisIpAl(const std::atomic_bool* dur) {
  TWebIstegi istek;
  istek.adres = ProgramAyarlari().UreticiAdres + QStringLiteral("ip.php");
  istek.baglanmaMs = 15000;
  istek.okumaMs = 1500;
  istek.enFazlaBayt = 4 * 1024 * 1024;  // an address is a few bytes; anything near this is no answer
  istek.dur = dur;
  for (;;) {
    if (dur && dur->load()) return {};
    const TWebYaniti y = WebAl(istek);
    if (y.Basarili()) return QString::fromUtf8(y.govde).trimmed();
    // Wait a second before asking again, waking early when told to stop.
    for (int i = 0; i < 10; ++i) {
      if (dur && dur->load()) return {};
      QThread::msleep(100);
    }
  }
}

void Tgirisform::Button1Click() {
  // Guards against a second start while one is running. The button stays disabled until Devamet or
  // GirisKarari turns it back on for a retry.
  if (!Button1->isEnabled()) return;
  Button1->setText(QStringLiteral("Bağlanıyor..."));
  Button1->setEnabled(false);
  // The worker writes into this heap string, which both lambdas share, so the result does not live
  // in the dialog.
  auto i = std::make_shared<QString>();
  RxGIFAnimator1->Baslat();
  auto dur = dur_;
  Async([i, dur] { *i = DisIpAl(dur.get()); })->Await(this, [this, i] {
    Button1->setText(QStringLiteral("Giriş!"));
    RxGIFAnimator1->Durdur();
    Devamet(*i);
  });
}

void Tgirisform::Devamet(const QString& ip) {
  // An empty address, from a stop or a blank reply, ends this attempt and lets the user press
  // again.
  if (ip.trimmed().isEmpty()) {
    MesajGoster(QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyiniz !"), mtHata, {mbOK}, mbOK);
    Button1->setEnabled(true);
    return;
  }
  // The address is stored in the main window's record and the host is set on the shared connection
  // before the clone is taken; from here on the worker uses only the clone.
  Bilgim->SetDisip(ip);
  bagim->Params[QStringLiteral("HostName")] = ProgramAyarlari().SunucuHost;
  auto sonuc = std::make_shared<TBaglanSonucu>();
  auto klon = std::shared_ptr<TSQLConnection>(bagim->Clone());
  // Copied so the worker reads its own text, not the dialog's member from another thread.
  const QString kimlik = idsi;
  auto dur = dur_;
  Async([sonuc, klon, kimlik, dur] {
    // SunucuyaBaglan: the server's record for this computer on a clone of the connection.
    try {
      // Silent when the server cannot be reached; an error of the call shows its text.
      bool kayitVar = false;
      const TCagriSonucu c = BaglantidaCagir(
          *klon,
          [&](TServerMethods1Client& proxy) {
            // The record belongs to the proxy's command: copy it before the proxy ends.
            if (const TSonucBilgisi* r = proxy.BuyukGetir(kimlik)) {
              sonuc->kayit.Kopyala(r);
              kayitVar = true;
            }
          },
          {0, THataGosterimi::Metin});
      // A failed call or a missing record leaves dogrusonuc false, and GirisKarari shows the
      // connection error.
      if (!c || !kayitVar) return;
      TSonucBilgisi& k = sonuc->kayit;
      k.SetBilgiSayarAdi(BilgisayarAdiAl());
      k.SetBilgisayarKullanici(KullaniciAdiAl());
      k.SetIcip(YerelIpAl());
      k.SetBILGISAYARID(KimlikAl());
      // A second external-address lookup, on the worker. It can block until the host answers, and
      // a stop returns here without marking success.
      const QString dis = DisIpAl(dur.get());
      if (dur->load()) return;
      k.SetDisip(dis);
      sonuc->dogrusonuc = true;
    } catch (...) {
      sonuc->dogrusonuc = false;
    }
  })->Await(this, [this, sonuc] { GirisKarari(sonuc); });
}

void Tgirisform::TekrarDenemeyeDon() {
  Button1->setEnabled(true);
  adi->selectAll();
  adi->setFocus();
}

// The checks run in this order: a failed lookup, then a version other than kSurum (before the
// record is checked), then Varmi, then the name and password. A match saves the settings even when
// the account is inactive: AKTIF 0 with the right password saves them and then shows the
// wrong-login message. Customer types 1 and 2 go through the customer desk, and cancelling it ends
// the program.
void Tgirisform::GirisKarari(const std::shared_ptr<TBaglanSonucu>& sonuc) {
  RxGIFAnimator1->Durdur();
  if (!sonuc->dogrusonuc) {
    MesajGoster(QStringLiteral("Bağlantı Kurulamadı !"), mtHata, {mbOK}, mbOK);
    TekrarDenemeyeDon();
    return;
  }
  // The server's record is copied into the main window's record before any branch; GuncellemeAc
  // reads the version from it.
  Bilgim->Kopyala(&sonuc->kayit);
  if (Bilgim->Version() != kSurum) {
    GuncellemeAc();
    return;
  }
  if (!Bilgim->Varmi()) {
    IstekFormuAc();
    return;
  }
  // Exact comparison: case and surrounding spaces both count.
  if (adi->text() == Bilgim->ADI() && sifre->text() == Bilgim->SIFRE()) {
    AyarYaz();
    if (Bilgim->AKTIF() == 1) {
      if (Bilgim->MusteriTipi() == 1 || Bilgim->MusteriTipi() == 2) {
        if (!CariSecimiAc()) {
          ProgramiBitir();
          QDialog::reject();
          return;
        }
      }
      accept();
      return;
    }
  }
  MesajGoster(kHataliGiris, mtUyari, {mbOK}, mbOK);
  TekrarDenemeyeDon();
}

// Modal and freed right after. Whatever the download window does, the login ends the program
// afterwards.
void Tgirisform::GuncellemeAc() {
  Tdosyaindir* d = Tdosyaindir::Yeni(this, Bilgim->Version());
  d->bag = bagim;
  d->exec();
  delete d;
  // The download window ends the program on every way out.
  ProgramiBitir();
  QDialog::reject();
}

void Tgirisform::IstekFormuAc() {
  // The request page's address carries this computer's identity. When the form closes, the program
  // ends either way.
  auto* f = new Tformistekyeni(this);
  f->setWindowTitle(QStringLiteral("Dravik B2B Programı İstek Formu"));
  f->Git(ProgramAyarlari().WebAdres + QStringLiteral("formmailgonder.aspx?carino=0&kullanici= &id=") + KimlikAl());
  f->exec();
  delete f;
  ProgramiBitir();
  QDialog::reject();
}

bool Tgirisform::CariSecimiAc() {
  // The desk's calls already say who calls.
  bagim->KimlikAyarla(Bilgim->BILGISAYARID(), Bilgim->ADI());
  // The desk is a local modal dialog; only a close with Accepted lets the login go on.
  Tseccari masa(this);
  masa.bag = bagim;
  masa.bilgim = Bilgim;
  masa.SepetSayisiYaz();
  masa.TusSonuclari();
  return masa.exec() == QDialog::Accepted;
}
