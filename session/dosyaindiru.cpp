/*
 * Downloads the setup program on a worker thread while a fixed-size dialog shows progress, then
 * runs the setup or says where it was saved, and ends the program. Baslat starts the download on
 * the dialog's first show or activation. The thread reports back only by posting calls to the main
 * thread, and these reach IlerlemeGoster, Hata or SetupCalistir only while the dialog exists. Two
 * shared atomic flags tie the parts together: basladi_ allows a single start, and dur_ stops the
 * thread. Every ending path goes through Bitir.
 */
#include "session/dosyaindiru.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>

#include "platform/core/iscioncelik.h"
#include "platform/core/sayibicim.h"
#include "session/beklesinu.h"
#include "session/girisformu.h"
#include "session/programayarlari.h"
#include "session/utils.h"
#include "platform/rpc/webal.h"

namespace {
const char* const kSetupAdi = "DravikB2BSetup.exe";
// The setup is held in memory until it is complete; a larger answer is no setup of ours.
constexpr qint64 kEnBuyukSetup = qint64(512) * 1024 * 1024;
}

// Shows the version pair _y-kSurum in the label and takes the download address from the settings'
// base address.
Tdosyaindir* Tdosyaindir::Yeni(QWidget* AOwner, int _y) {
  auto* d = new Tdosyaindir(AOwner);
  d->sLabel1->setText(
      QStringLiteral("Dravik B2B Programı Programının\r\nYeni versiyonu indirilecektir\r\nLütfen Bekleyiniz...!\r\nVersion: ") +
      QString::number(_y) + QLatin1Char('-') + QString::number(Tgirisform::kSurum));
  d->adres_ = ProgramAyarlari().UreticiAdres + QStringLiteral("exe/") + QLatin1String(kSetupAdi);
  d->basladi_->store(false);
  return d;
}

// The two flags live in shared pointers so that the worker thread keeps them after the dialog is
// deleted.
Tdosyaindir::Tdosyaindir(QWidget* AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      basladi_(std::make_shared<std::atomic_bool>(false)),
      dur_(std::make_shared<std::atomic_bool>(false)) {
  setObjectName(QStringLiteral("dosyaindir"));
  setWindowTitle(QStringLiteral("Dosya İndir"));
  setFixedSize(543, 309);
  auto* dikey = new QVBoxLayout(this);
  dikey->setContentsMargins(0, 0, 0, 0);
  dikey->setSpacing(0);

  sLabel1 = new QLabel(QStringLiteral("Telmora Online Satış Programının\r\nYeni versiyonu indirilecektir.\r\nLütfen Bekleyiniz."), this);
  sLabel1->setObjectName(QStringLiteral("sLabel1"));
  sLabel1->setAlignment(Qt::AlignCenter);
  sLabel1->setWordWrap(true);
  QFont bf(QStringLiteral("Tahoma"));
  bf.setPixelSize(27);
  sLabel1->setFont(bf);
  // Colour value 5786691 is blue 0x58, green 0x4C, red 0x43 in the window toolkit's order.
  sLabel1->setStyleSheet(QStringLiteral("color: rgb(67,76,88);"));
  dikey->addWidget(sLabel1, 1);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(58);
  auto* pd = new QVBoxLayout(Panel1);
  pd->setContentsMargins(0, 0, 0, 0);
  pd->setSpacing(0);
  bilgi = new QLabel(QStringLiteral("Lütfen Bekleyin...."), Panel1);
  bilgi->setObjectName(QStringLiteral("bilgi"));
  QFont kf(QStringLiteral("Tahoma"));
  kf.setPixelSize(13);
  kf.setBold(true);
  bilgi->setFont(kf);
  pd->addWidget(bilgi);
  ProgressBar1 = new QProgressBar(Panel1);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  pd->addWidget(ProgressBar1, 1);
  dikey->addWidget(Panel1);
}

Tdosyaindir::~Tdosyaindir() {
  // A download still running stops at its next block; the thread frees itself.
  dur_->store(true);
}

// Runs on the worker thread; falls back to the temporary folder when there is no writable data
// location.
QString Tdosyaindir::HedefDosya() {
  QString klasor = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (klasor.isEmpty()) klasor = QDir::tempPath();
  QDir().mkpath(klasor);
  return klasor + QLatin1Char('/') + QLatin1String(kSetupAdi);
}

// Expects toplam above zero. Example: 1048576 of 4194304 bytes gives 25 percent and 1 of 4 Mb,
// each shown with two decimals.
QString Tdosyaindir::IlerlemeMetni(qint64 okunan, qint64 toplam) {
  const double yuzde = double(okunan) / double(toplam) * 100.0;
  const double alinan = double(okunan) / 1024.0 / 1024.0;
  const double butun = double(toplam) / 1024.0 / 1024.0;
  return QStringLiteral("Bilgi: %") + FormatF(yuzde, 2) + QStringLiteral("  İndirilen: ") + FormatF(alinan, 2) +
         QLatin1Char('/') + FormatF(butun, 2) + QStringLiteral(" Mb");
}

void Tdosyaindir::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  // Offscreen and some window managers never activate a window; the first show counts too.
  Baslat();
}

void Tdosyaindir::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Baslat();
}

void Tdosyaindir::Baslat() {
  // Only one download per window, however often it becomes active.
  if (basladi_->exchange(true)) return;
  // The thread captures only copies and a guarded pointer, never this, so it may outlive the
  // dialog.
  QPointer<Tdosyaindir> pencere(this);
  const QString adres = adres_;
  auto dur = dur_;
  is_ = QThread::create([pencere, adres, dur] {
    IsciOnceliginiDusur();
    // anaIs posts f to the main thread's event loop and runs it there only if the dialog still
    // exists.
    auto anaIs = [pencere](auto f) {
      IpligeGonder(qApp, [pencere, f] {
        if (pencere) f(pencere.data());
      });
    };
    const QString hedef = HedefDosya();
    // An old setup that cannot be removed ends the download with an error before any request is
    // made.
    if (QFile::exists(hedef) && !QFile::remove(hedef)) {
      anaIs([hedef](Tdosyaindir* d) { d->Hata(QStringLiteral("Eski kurulum dosyası silinemedi: %1").arg(hedef)); });
      return;
    }
    TWebIstegi istek;
    istek.adres = adres;
    istek.baglanmaMs = 60000;
    istek.okumaMs = 60000;
    istek.enFazlaBayt = kEnBuyukSetup;
    // This is the stop flag set by the destructor and by Bitir; the captured dur keeps it alive
    // for the whole request.
    istek.dur = dur.get();
    istek.basliklar = {
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8"},
        {"Accept-Encoding", "gzip, deflate"},
        {"Accept-Language", "en-US,tr-TR;q=0.8,tr;q=0.6,en;q=0.4"},
        {"User-Agent",
         "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/60.0.3112.32 "
         "Safari/537.36"}};
    // Each progress report becomes a separate posted call, so the dialog is updated on its own
    // thread.
    istek.ilerleme = [anaIs](qint64 okunan, qint64 toplam) {
      anaIs([okunan, toplam](Tdosyaindir* d) { d->IlerlemeGoster(okunan, toplam); });
    };
    const TWebYaniti y = WebAl(istek);
    // A stop means the dialog is closing or already gone, so neither an error nor the setup
    // follows.
    if (dur->load()) return;
    if (!y.Basarili()) {
      // An error page or a cut-off body is never saved as the setup.
      const QString neden = y.DurumMetni();
      anaIs([neden](Tdosyaindir* d) { d->Hata(neden); });
      return;
    }
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // partial setup at hedef.
    QSaveFile f(hedef);
    if (!f.open(QIODevice::WriteOnly) || f.write(y.govde) != y.govde.size() || !f.commit()) {
      const QString neden = QStringLiteral("%1: %2").arg(hedef, f.errorString());
      anaIs([neden](Tdosyaindir* d) { d->Hata(neden); });
      return;
    }
    anaIs([hedef](Tdosyaindir* d) { d->SetupCalistir(hedef); });
  });
  // The thread object deletes itself once the work ends, whether or not the dialog still exists.
  connect(is_, &QThread::finished, is_, &QObject::deleteLater);
  is_->start();
}

bool Tdosyaindir::IndirmeSuruyor() const { return is_ && !is_->isFinished(); }

void Tdosyaindir::IlerlemeGoster(qint64 okunan, qint64 toplam) {
  // Without a known total nothing is shown, which also keeps IlerlemeMetni from dividing by zero.
  if (toplam <= 0) return;
  bilgi->setText(IlerlemeMetni(okunan, toplam));
  // The bar counts in kilobytes so that files above 2 GB still fit its range.
  const bool buyuk = toplam > std::numeric_limits<int>::max();
  ProgressBar1->setMaximum(int(buyuk ? toplam / 1024 : toplam));
  ProgressBar1->setValue(int(buyuk ? okunan / 1024 : okunan));
  bilgi->repaint();
  ProgressBar1->repaint();
}

// Every failure ends the program after its message.
void Tdosyaindir::Hata(const QString& metin) {
  MesajGoster(QStringLiteral("Hata Oluştu !\r\nHata: ") + metin, mtHata, {mbOK}, mbOK);
  Bitir();
}

void Tdosyaindir::SetupCalistir(const QString& yol) {
#ifdef Q_OS_WIN
  // The setup runs detached with the /silent argument; if it fails to start, only a message is
  // shown, and the program ends either way.
  if (!QProcess::startDetached(yol, {QStringLiteral("/silent")}))
    MesajGoster(QStringLiteral("Kurulum programı başlatılamadı:\r\n") + yol, mtHata, {mbOK}, mbOK);
#else
  MesajGoster(QStringLiteral("Yeni sürümün kurulum dosyası indirildi:\r\n%1\r\n\r\n"
                             "Bu bir Windows kurulum programıdır ve bu bilgisayarda çalıştırılamaz. "
                             "Lütfen yeni sürümü Windows bir bilgisayara kurunuz.")
                  .arg(QDir::toNativeSeparators(yol)),
              mtBilgi, {mbOK}, mbOK);
#endif
  Bitir();
}

void Tdosyaindir::Bitir() {
  // Hata, SetupCalistir, closeEvent and reject can all reach here; bitti_ makes any later call do
  // nothing.
  if (bitti_) return;
  bitti_ = true;
  dur_->store(true);
  ProgramiBitir();
  // Reached only when a test has replaced the end of the program.
  QDialog::reject();
}

// Closing the window is accepted and ends the program.
void Tdosyaindir::closeEvent(QCloseEvent* e) {
  e->accept();
  Bitir();
}

// Escape ends the program in the same way, instead of only hiding the dialog.
void Tdosyaindir::reject() { Bitir(); }
