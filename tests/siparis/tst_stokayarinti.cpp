// The stock dialog: amounts shown as the inputs change, its keys, the price lock per account
// type and the picture fetched from a web host of the test on a loopback port.
#include <httplib.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThreadPool>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "ordering/orantiliresim.h"
#include "ordering/stokayarintiU.h"
#include "ordering/tutarhesap.h"
#include "platform/controls/tamsayispin.h"
#include "platform/controls/tutaredit.h"
#include "platform/core/sayibicim.h"
#include "session/mesajsahte.h"
#include "session/programayarlari.h"

namespace {

// A small JPEG padded with trailing bytes to exactly boy bytes (decoders stop at its end mark).
QByteArray Jpeg(int boy, QColor renk = Qt::red) {
  // Encodes an 8×8 image of one colour as JPEG at quality 80 into memory; when boy is below the
  // encoded size nothing is cut, so the result is then longer than boy (boy 0 yields the bare
  // JPEG).
  QImage r(8, 8, QImage::Format_RGB32);
  r.fill(renk);
  QByteArray b;
  QBuffer tampon(&b);
  tampon.open(QIODevice::WriteOnly);
  r.save(&tampon, "JPG", 80);
  // Pads only when short; the zero bytes follow the JPEG end mark, so the picture still decodes
  // while the body reaches the exact size a row asks for.
  if (b.size() < boy) b.append(QByteArray(boy - b.size(), '\0'));
  return b;
}

// The portal's picture page on 127.0.0.1, answering each stock number as told.
class ResimSunucusu {
 public:
  // One scripted answer: HTTP status, body sent as image/jpeg, and whether the handler waits for
  // Birak() before replying.
  struct Cevap {
    int durum = 200;
    QByteArray govde;
    bool tutulur = false;  // answered only after Birak()
  };

  ResimSunucusu() {
    // The handler copies the answer under the lock and then works without it, so a held request
    // does not block Ayarla; an id never set gets a default Cevap (200, empty body), which
    // operator[] also inserts into the map.
    s_.Get("/resimgoster.ashx", [this](const httplib::Request& req, httplib::Response& res) {
      Cevap c;
      {
        std::lock_guard<std::mutex> k(kilit_);
        c = cevaplar_[std::stoi(req.get_param_value("id"))];
      }
      // Counted before any holding, so a test can see that a request has reached the host while
      // its answer is still held.
      ++gelen_;
      if (c.tutulur) {
        std::unique_lock<std::mutex> k(kilit_);
        // Waits on the same mutex until Birak sets the flag; the flag is never reset, so after the
        // first Birak every later held answer goes out at once.
        birak_.wait(k, [this] { return birakildi_; });
      }
      res.status = c.durum;
      res.set_content(c.govde.toStdString(), "image/jpeg");
      // Counted only after the response is filled in, which is what the tests poll to know an
      // answer is on its way.
      ++sayac_;
    });
    // The port is bound before the listening thread starts, so Adres() is valid as soon as the
    // constructor returns.
    port_ = s_.bind_to_any_port("127.0.0.1");
    is_ = std::thread([this] { s_.listen_after_bind(); });
  }
  ~ResimSunucusu() {
    // Releases held handlers first, so none is still blocked on the condition while the server
    // stops and its thread is joined.
    Birak();
    s_.stop();
    is_.join();
  }
  void Ayarla(int id, Cevap c) {
    std::lock_guard<std::mutex> k(kilit_);
    cevaplar_[id] = std::move(c);
  }
  // Lets the held answers go.
  void Birak() {
    std::lock_guard<std::mutex> k(kilit_);
    birakildi_ = true;
    birak_.notify_all();
  }
  // Gelen and Sayac read atomics, so the test thread can poll them while handlers run on server
  // threads.
  int Gelen() const { return gelen_; }
  QString Adres() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port_); }
  int Sayac() const { return sayac_; }

 private:
  httplib::Server s_;
  int port_ = 0;
  std::thread is_;
  std::mutex kilit_;
  std::map<int, Cevap> cevaplar_;
  std::atomic_int sayac_{0};
  std::atomic_int gelen_{0};
  std::condition_variable birak_;
  // Guarded by kilit_; read by the wait predicate and written by Birak.
  bool birakildi_ = false;
};

// Lets every picture download end and its continuation run.
void IndirmeleriBitir() {
  // Waits up to 20 seconds for the pool's download tasks; the first event pass delivers their
  // posted continuations, and the second handles events those continuations post in turn.
  QThreadPool::globalInstance()->waitForDone(20000);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

}  // namespace

class TstStokAyrinti : public QObject {
  Q_OBJECT
  std::unique_ptr<ResimSunucusu> web;

 private slots:
  void initTestCase() {
    // Turkish number format: decimal comma and dot for thousands, as in the expected texts such as
    // "1.500,00".
    BicimAyarlariKur(TFormatSettings::Turkce());
    // One host serves the whole run; pointing WebAdres at it sends every picture fetch of the
    // dialog to the loopback port.
    web = std::make_unique<ResimSunucusu>();
    ProgramAyarlari().WebAdres = web->Adres();
  }
  void cleanupTestCase() {
    // Downloads still running must end before the host they talk to is destroyed.
    QThreadPool::globalInstance()->waitForDone(20000);
    web.reset();
  }

  void baslangic() {
    Tstokayarinti d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Sepete Ekle"));
    QCOMPARE(d.ParcaliTus1->text(), QStringLiteral("Sipariş ekle"));
    QCOMPARE(d.ParcaliTus2->text(), QStringLiteral("Vazgeç"));
    QCOMPARE(d.Label2->text(), QStringLiteral("Fiyat:"));
    QCOMPARE(d.indirimoran->text(), QStringLiteral("İndirim:"));
    QCOMPARE(d.adet->minimum(), 1);
    QCOMPARE(d.adet->maximum(), 10000);
    QCOMPARE(d.adet->value(), 1);
    QVERIFY(d.birimfiyat->isReadOnly());
    for (TTutarEdit* e : {d.indtutar, d.kdvdahiltutar, d.geneltutar}) QVERIFY(e->isReadOnly());
    // This 512×350 picture is the one shown before any download; the picture rows compare against
    // it as the logo.
    QCOMPARE(d.Image1->Resim().size(), QSize(512, 350));
    QCOMPARE(d.kdvoran, 0.0);
    QCOMPARE(d._stokno, 0);
  }

  // Amounts shown once the dialog opens and after the quantity changes.
  void tutarlar_data() {
    QTest::addColumn<double>("fiyat");
    QTest::addColumn<int>("miktar");
    QTest::addColumn<double>("i1");
    QTest::addColumn<double>("i2");
    QTest::addColumn<double>("kdv");
    QTest::addColumn<QString>("ind");
    QTest::addColumn<QString>("kdvdahil");
    QTest::addColumn<QString>("genel");
    // Worked row: 19,99 less 10% and then 5% is 18,46 a unit, so the discount on 3 is 59,97 −
    // 51,27 = 8,70; with 20% VAT a unit is 20,51 and the total is 61,53.
    QTest::newRow("ornek satir") << 19.99 << 3 << 10.0 << 5.0 << 20.0 << "8,70" << "20,51" << "61,53";
    QTest::newRow("yuzde yuz") << 40.0 << 2 << 100.0 << 0.0 << 20.0 << "80,00" << "0,00" << "0,00";
    QTest::newRow("binlik") << 1250.0 << 10 << 0.0 << 0.0 << 20.0 << "0,00" << "1.500,00" << "15.000,00";
    // A negative second rate adds nothing: 100 with no discount and no VAT stays 100,00.
    QTest::newRow("sifir oranlar") << 100.0 << 1 << 0.0 << -5.0 << 0.0 << "0,00" << "100,00" << "100,00";
  }
  void tutarlar() {
    QFETCH(double, fiyat);
    QFETCH(int, miktar);
    QFETCH(double, i1);
    QFETCH(double, i2);
    QFETCH(double, kdv);
    Tstokayarinti d;
    // The host has no answer set for this number, so it replies 200 with an empty body and the
    // picture stays.
    d._stokno = 999999;  // no picture
    d.kdvoran = kdv;
    d.ind1 = i1;
    d.ind2 = i2;
    d.birimfiyat->DegerAta(fiyat);
    d.indtutar->DegerAta(12345);  // replaced by the first recalculation
    d.show();
    // Shows that showing the dialog ran the first recalculation over the stale value.
    QVERIFY(d.indtutar->Deger() != 12345);
    // Typing the quantity recalculates.
    d.adet->selectAll();
    // The selection makes the typed digits replace the default quantity rather than extend it.
    QTest::keyClicks(d.adet, QString::number(miktar));
    QTEST(d.indtutar->text(), "ind");
    QTEST(d.kdvdahiltutar->text(), "kdvdahil");
    QTEST(d.geneltutar->text(), "genel");
    // Lets the picture fetch started by show end before the dialog and the next test go.
    IndirmeleriBitir();
  }

  void ilkHesapGorunmedenOnce() {
    Tstokayarinti d;
    d._stokno = 999999;
    d.kdvoran = 20;
    d.birimfiyat->DegerAta(10);
    // The stale 777 must be replaced on show: 10 × 1 × 1,20 VAT gives 12,00.
    d.geneltutar->DegerAta(777);
    QString gorunurken;
    d.show();
    gorunurken = d.geneltutar->text();
    QCOMPARE(gorunurken, QStringLiteral("12,00"));
    // The quantity has the focus with its text selected, so typing replaces it.
    QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.adet));
    QCOMPARE(d.adet->findChild<QLineEdit*>()->selectedText(), QStringLiteral("1"));
    IndirmeleriBitir();
  }

  void miktarSifirYazilirsa() {
    Tstokayarinti d;
    d._stokno = 999999;
    d.kdvoran = 20;
    d.ind1 = 25;
    // With 25% discount and 20% VAT a unit comes to 72,00, which gives 216,00 for 3 and 72,00 for
    // an empty text.
    d.birimfiyat->DegerAta(80);
    d.show();
    d.adet->selectAll();
    QTest::keyClicks(d.adet, QStringLiteral("0"));
    // The text keeps the 0 even though the minimum is 1, and the amounts follow it as 0.
    QCOMPARE(d.adet->text(), QStringLiteral("0"));
    QCOMPARE(d.geneltutar->text(), QStringLiteral("0,00"));
    QCOMPARE(d.kdvdahiltutar->text(), QStringLiteral("0,00"));
    QCOMPARE(d.indtutar->text(), QStringLiteral("0,00"));  // gross 0 x 80
    d.adet->selectAll();
    QTest::keyClicks(d.adet, QStringLiteral("3"));
    QCOMPARE(d.geneltutar->text(), QStringLiteral("216,00"));
    // An empty text counts as the minimum, 1.
    d.adet->selectAll();
    QTest::keyClick(d.adet, Qt::Key_Backspace);
    QCOMPARE(d.adet->text(), QString());
    QCOMPARE(d.geneltutar->text(), QStringLiteral("72,00"));
    IndirmeleriBitir();
  }

  // Typing a price (a seller) recalculates on every key release.
  void fiyatYazilinca() {
    Tstokayarinti d;
    d._stokno = 999999;
    d.kdvoran = 20;
    // Account type 1 leaves the price editable, as fiyatKilidi shows.
    d.FiyatKilidiAyarla(1);
    d.birimfiyat->DegerAta(1);
    d.show();
    d.adet->selectAll();
    QTest::keyClicks(d.adet, QStringLiteral("2"));
    d.birimfiyat->setFocus();
    d.birimfiyat->selectAll();
    // Decimal comma per the Turkish format; 25,5 × 1,20 = 30,60 a unit, × 2 = 61,20.
    QTest::keyClicks(d.birimfiyat, QStringLiteral("25,5"));
    QCOMPARE(d.birimfiyat->Deger(), 25.5);
    QCOMPARE(d.kdvdahiltutar->text(), QStringLiteral("30,60"));
    QCOMPARE(d.geneltutar->text(), QStringLiteral("61,20"));
    IndirmeleriBitir();
  }

  void tuslar_data() {
    QTest::addColumn<QString>("alan");
    QTest::addColumn<int>("tus");
    QTest::addColumn<bool>("kapanir");
    QTest::newRow("adet Return") << "adet" << int(Qt::Key_Return) << true;
    QTest::newRow("adet Enter") << "adet" << int(Qt::Key_Enter) << true;
    QTest::newRow("fiyat Return") << "birimfiyat" << int(Qt::Key_Return) << false;
    QTest::newRow("fiyat Enter") << "birimfiyat" << int(Qt::Key_Enter) << false;
    QTest::newRow("indirim Return") << "indtutar" << int(Qt::Key_Return) << false;
    QTest::newRow("adet Escape") << "adet" << int(Qt::Key_Escape) << true;
  }
  void tuslar() {
    QFETCH(QString, alan);
    QFETCH(int, tus);
    QFETCH(bool, kapanir);
    Tstokayarinti d;
    d._stokno = 999999;
    // Type 2 leaves the price editable, so the price rows press keys in a field that takes input.
    d.FiyatKilidiAyarla(2);
    d.show();
    // Looks the field up by object name, so the row names must match the dialog's widget names.
    QWidget* w = d.findChild<QWidget*>(alan);
    QVERIFY(w);
    w->setFocus();
    QTest::keyClick(w, Qt::Key(tus));
    QCOMPARE(d.isVisible(), !kapanir);
    // Return or Enter in the quantity accepts with 1; Escape rejects with 2.
    if (kapanir) QCOMPARE(d.result(), tus == Qt::Key_Escape ? 2 : 1);
    IndirmeleriBitir();
  }

  // OK takes only a quantity the dialog accepts, a whole number from 1 to 10000: the opener
  // reads exactly the text shown. Anything else keeps the dialog open with a message and the
  // typed text unchanged (also when the focus leaves the field for the button).
  void okMiktarDenetimi_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<bool>("kapanir");
    QTest::newRow("25 Enter") << "25" << true << true;
    QTest::newRow("10000 dugme") << "10000" << false << true;
    QTest::newRow("0 Enter") << "0" << true << false;
    QTest::newRow("0 dugme") << "0" << false << false;
    QTest::newRow("20000 Enter") << "20000" << true << false;
    QTest::newRow("20000 dugme") << "20000" << false << false;
    QTest::newRow("bos Enter") << "" << true << false;
  }
  void okMiktarDenetimi() {
    QFETCH(QString, yazilan);
    QFETCH(bool, enter);
    QFETCH(bool, kapanir);
    // Records message boxes instead of showing them, so the count and text can be checked without
    // a modal loop.
    SahteMesajGosterici sahte;
    Tstokayarinti d;
    d._stokno = 999999;
    d.birimfiyat->DegerAta(10);
    d.show();
    // Key and focus events behave as for a user only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.adet->selectAll();
    if (yazilan.isEmpty())
      QTest::keyClick(d.adet, Qt::Key_Backspace);
    else
      QTest::keyClicks(d.adet, yazilan);
    if (enter) {
      QTest::keyClick(d.adet, Qt::Key_Return);
    } else {
      d.ParcaliTus1->setFocus();  // the focus leaves the quantity first, as a mouse click does
      QTest::mouseClick(d.ParcaliTus1, Qt::LeftButton);
    }
    QCOMPARE(d.isVisible(), !kapanir);
    // Holds for both outcomes: neither OK nor the failed check rewrites what was typed.
    QCOMPARE(d.adet->text(), yazilan);
    if (kapanir) {
      QCOMPARE(d.result(), 1);
      QVERIFY(sahte.Kutular().isEmpty());
    } else {
      QCOMPARE(sahte.Kutular().size(), 1);
      QCOMPARE(sahte.Son().metin, QStringLiteral("Adet 1 ile 10000 arasında bir tam sayı olmalıdır."));
      QCOMPARE(sahte.Son().tur, mtUyari);
      // corrected and confirmed, it closes with what it shows
      d.adet->selectAll();
      QTest::keyClicks(d.adet, QStringLiteral("7"));
      QTest::keyClick(d.adet, Qt::Key_Return);
      QVERIFY(!d.isVisible());
      QCOMPARE(d.adet->text(), QStringLiteral("7"));
      QCOMPARE(d.geneltutar->Deger(), 70.0);  // 7 x 10, no VAT set
    }
    IndirmeleriBitir();
  }

  // Every way of changing the quantity or the price recalculates the three amounts at once.
  void degisiklikHesaplanir_data() {
    QTest::addColumn<QString>("yol");
    QTest::addColumn<int>("miktar");
    QTest::addColumn<double>("fiyat");
    QTest::newRow("yukari tusu") << "Up" << 4 << 19.99;
    QTest::newRow("asagi tusu") << "Down" << 2 << 19.99;
    QTest::newRow("sayfa yukari") << "PageUp" << 13 << 19.99;
    QTest::newRow("tekerlek") << "tekerlek" << 4 << 19.99;
    QTest::newRow("ok dugmesi") << "dugme" << 4 << 19.99;
    QTest::newRow("yazma") << "yaz" << 7 << 19.99;
    QTest::newRow("adet yapistirma Ctrl+V") << "ctrlv" << 12 << 19.99;
    QTest::newRow("adet yapistirma menu") << "menu" << 12 << 19.99;
    QTest::newRow("fiyat yapistirma") << "fiyat" << 3 << 50.0;
  }
  void degisiklikHesaplanir() {
    QFETCH(QString, yol);
    QFETCH(int, miktar);
    QFETCH(double, fiyat);
    Tstokayarinti d;
    d._stokno = 999999;
    d.kdvoran = 20;
    d.ind1 = 10;
    d.ind2 = 5;
    d.FiyatKilidiAyarla(1);
    d.birimfiyat->DegerAta(19.99);
    // Quantity 3 before show, so every path starts from the worked row's 61,53.
    d.adet->DegerAta(3);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.geneltutar->Deger(), 61.53);  // the worked example
    QLineEdit* satir = d.adet->findChild<QLineEdit*>();
    if (yol == QLatin1String("Up")) {
      QTest::keyClick(d.adet, Qt::Key_Up);
    } else if (yol == QLatin1String("Down")) {
      QTest::keyClick(d.adet, Qt::Key_Down);
    } else if (yol == QLatin1String("PageUp")) {
      // Page Up steps ten single steps: 3 + 10 = 13.
      QTest::keyClick(d.adet, Qt::Key_PageUp);
    } else if (yol == QLatin1String("tekerlek")) {
      const QPointF orta(d.adet->width() / 2.0, d.adet->height() / 2.0);
      // An angle delta of 120 is one wheel notch up, one step: 3 → 4.
      QWheelEvent e(orta, d.adet->mapToGlobal(orta), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(d.adet, &e);
    } else if (yol == QLatin1String("dugme")) {
      QStyleOptionSpinBox o;
      o.initFrom(d.adet);
      o.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
      o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
      // Asks the active style where the up arrow lies, so the click hits it whatever the style
      // draws.
      const QRect yukari = d.adet->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxUp, d.adet);
      QTest::mouseClick(d.adet, Qt::LeftButton, {}, yukari.center());
    } else if (yol == QLatin1String("yaz")) {
      d.adet->selectAll();
      QTest::keyClicks(d.adet, QStringLiteral("7"));
    } else if (yol == QLatin1String("ctrlv") || yol == QLatin1String("menu")) {
      QGuiApplication::clipboard()->setText(QStringLiteral("12"));
      d.adet->selectAll();
      if (yol == QLatin1String("ctrlv"))
        QTest::keyClick(d.adet, Qt::Key_V, Qt::ControlModifier);
      else
        satir->paste();  // what the context menu's "Paste" does
    } else {
      // Pasting 50 into the price keeps quantity 3; type 1 set above lets the price take it.
      QGuiApplication::clipboard()->setText(QStringLiteral("50"));
      d.birimfiyat->setFocus();
      d.birimfiyat->selectAll();
      d.birimfiyat->paste();
    }
    QCOMPARE(d.adet->text(), QString::number(miktar));
    QCOMPARE(d.birimfiyat->Deger(), fiyat);
    // The expected amounts come from the shared calculator with the dialog's rates, so this checks
    // that the widgets follow it rather than fixed numbers.
    const TTutarSonucu t = ::TutarHesapla(fiyat, miktar, 10, 5, 0, 0, 20);
    QCOMPARE(d.indtutar->Deger(), t.indtutar);
    QCOMPARE(d.kdvdahiltutar->Deger(), t.kdvdahiltutar);
    QCOMPARE(d.geneltutar->Deger(), t.geneltutar);
    IndirmeleriBitir();
  }

  // "Sipariş ekle" gives 1, "Vazgeç" 2, as the openers expect.
  void dugmeler() {
    // One fresh dialog per button, since a closed dialog cannot be clicked again.
    for (bool tamam : {true, false}) {
      Tstokayarinti d;
      d._stokno = 999999;
      d.show();
      QTest::mouseClick(tamam ? d.ParcaliTus1 : d.ParcaliTus2, Qt::LeftButton);
      QVERIFY(!d.isVisible());
      QCOMPARE(d.result(), tamam ? 1 : 2);
      IndirmeleriBitir();
    }
  }

  void fiyatKilidi_data() {
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("kampanya");
    QTest::addColumn<bool>("duzenlenir");
    // Types 0 to 4, each with and without a campaign: only types 1 and 2 without a campaign may
    // change the price.
    for (int tip = 0; tip <= 4; ++tip) {
      const bool satici = tip == 1 || tip == 2;
      QTest::addRow("tip %d", tip) << tip << false << satici;
      QTest::addRow("tip %d kampanya", tip) << tip << true << false;
    }
  }
  void fiyatKilidi() {
    QFETCH(int, tip);
    QFETCH(bool, kampanya);
    QFETCH(bool, duzenlenir);
    // The static rule and the dialog's read-only state must agree for the same inputs.
    QCOMPARE(Tstokayarinti::FiyatDegistirebilir(tip, kampanya), duzenlenir);
    Tstokayarinti d;
    d.FiyatKilidiAyarla(tip, kampanya);
    QCOMPARE(!d.birimfiyat->isReadOnly(), duzenlenir);
    // A locked price ignores typing.
    d.birimfiyat->DegerAta(5);
    d.birimfiyat->setFocus();
    d.birimfiyat->selectAll();
    QTest::keyClicks(d.birimfiyat, QStringLiteral("9"));
    // A locked field keeps 5; an editable one replaces the selection with 9.
    QCOMPARE(d.birimfiyat->Deger(), duzenlenir ? 9.0 : 5.0);
  }

  void resim_data() {
    QTest::addColumn<int>("durum");
    QTest::addColumn<int>("boy");
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<bool>("yuklenir");
    // Together with the next row this sets the limit: a body under 1200 bytes is not taken as a
    // picture.
    QTest::newRow("1199 bayt") << 200 << 1199 << true << false;
    QTest::newRow("1200 bayt") << 200 << 1200 << true << true;
    QTest::newRow("buyuk") << 200 << 40000 << true << true;
    QTest::newRow("resim degil") << 200 << 5000 << false << false;
    QTest::newRow("404") << 404 << 5000 << true << false;
    QTest::newRow("500") << 500 << 5000 << true << false;
    QTest::newRow("bos") << 200 << 0 << true << false;
  }
  void resim() {
    QFETCH(int, durum);
    QFETCH(int, boy);
    QFETCH(bool, jpeg);
    QFETCH(bool, yuklenir);
    // Each row gets its own stock number from 101 up, so no row shares a host entry with another.
    static int stokno = 100;
    ++stokno;
    // A blue JPEG or bytes that do not decode, sent with the row's status and no holding.
    web->Ayarla(stokno, {durum, jpeg ? Jpeg(boy, Qt::blue) : QByteArray(boy, 'x'), false});
    const int once = web->Sayac();
    Tstokayarinti d;
    d._stokno = stokno;
    const QImage logo = d.Image1->Resim();
    d.show();
    // Waits until the host has answered this row's request before letting the download's
    // continuation run.
    QTRY_VERIFY_WITH_TIMEOUT(web->Sayac() > once, 10000);
    IndirmeleriBitir();
    if (yuklenir) {
      // A taken picture replaces the logo with the 8×8 image from Jpeg.
      QCOMPARE(d.Image1->Resim().size(), QSize(8, 8));
    } else {
      QVERIFY(d.Image1->Resim() == logo);
    }
  }

  // The opener's own picture stays when the host has none for stock number 0.
  void acaninResmiKalir() {
    // Stock number 0 is what a dialog has when no number is set; the 404 means the body is
    // ignored.
    web->Ayarla(0, {404, QByteArray("Resim bulunamadı"), false});
    Tstokayarinti d;
    QImage acan(20, 10, QImage::Format_RGB32);
    acan.fill(Qt::green);
    // The opener's picture, set before show starts the fetch.
    d.Image1->ResimAta(acan);
    const int once = web->Sayac();
    d.show();
    QTRY_VERIFY_WITH_TIMEOUT(web->Sayac() > once, 10000);
    IndirmeleriBitir();
    QVERIFY(d.Image1->Resim() == acan);
  }

  // A picture that arrives after the dialog was closed and destroyed is dropped.
  void gecGelenResim() {
    // The answer is held at the host until Birak, so the dialog can be closed while its request is
    // open.
    web->Ayarla(77, {200, Jpeg(30000), true});
    const int once = web->Sayac();
    const int gelen = web->Gelen();
    {
      auto* d = new Tstokayarinti;
      d->_stokno = 77;
      d->show();
      // Gelen rather than Sayac: the request has arrived but its answer has not been filled in.
      QTRY_VERIFY_WITH_TIMEOUT(web->Gelen() > gelen, 10000);  // the request is held at the host
      d->reject();
      delete d;
    }
    // Releasing now lets the late answer reach a download whose dialog is already deleted.
    web->Birak();
    QTRY_VERIFY_WITH_TIMEOUT(web->Sayac() > once, 10000);
    IndirmeleriBitir();

    // The same late answer reaches a dialog that is still open.
    Tstokayarinti acik;
    // The hold flag stays set, so this request for the same number is answered at once with the
    // same 8×8 picture.
    acik._stokno = 77;
    acik.show();
    QTRY_COMPARE_WITH_TIMEOUT(acik.Image1->Resim().size(), QSize(8, 8), 10000);
  }
};

// Creates the application object the widget tests need and runs every private slot as a test.
QTEST_MAIN(TstStokAyrinti)
#include "tst_stokayarinti.moc"
