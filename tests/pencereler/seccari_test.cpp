// The seller's customer desk, its date picker and the reports window against the reference
// server: button counts and lists, search, the information panel, selection, cancel, customer
// reports saved as PDF, and the two lists of the reports window over a range of days.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "session/disacici.h"
#include "desk/raporformu.h"
#include "desk/seccariu.h"
#include "desk/tarihsecu.h"
#include "platform/controls/tarihsecici.h"
#include "platform/core/oletarih.h"
#include "platform/core/paket.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgaramodeli.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/mesajsahte.h"
#include "session/proxim.h"
#include "session/utils.h"
#include "tests/pencereler/pencereortami.h"

namespace {

// The CARINO values of a data set, in its order.
QList<int> CariNolari(const TClientDataSet& ds) {
  // An inactive set, or one without a CARINO field, gives an empty list. The loop condition tests
  // f, so no row is read then.
  QList<int> l;
  const TField* f = ds.Active() ? ds.FindField(QStringLiteral("CARINO")) : nullptr;
  for (int r = 0; f && r < ds.RecordCount(); ++r) l << int(ds.IntAt(r, f->Index()));
  return l;
}

// Answers the next date picker: the days set, then "Seç" (or closed by its title bar).
void TarihSeciciyiCevapla(const QDate& t1, const QDate& t2, bool sec = true) {
  // Queued with zero delay so it runs inside the modal loop the picker starts. It first waits up
  // to 10 s for the picker to be the active modal widget.
  QTimer::singleShot(0, [=] {
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<Ttarihsec*>(QApplication::activeModalWidget()), 10000);
    auto* d = qobject_cast<Ttarihsec*>(QApplication::activeModalWidget());
    d->DateTimePicker1->TarihAta(t1);
    d->DateTimePicker2->TarihAta(t2);
    // Closing instead of pressing Seç leaves the picker rejected, and raporYok expects no report
    // to be fetched then.
    if (sec)
      QTest::mouseClick(d->Button1, Qt::LeftButton);
    else
      d->close();
  });
}

}  // namespace

class SecCariTesti : public QObject, TPencereOrtami {
  Q_OBJECT

  QTemporaryDir belgeler;
  QStringList acilanlar;  // files the desktop would have opened
  TSQLConnection bag;
  TSonucBilgisi satici;  // the session of the seller SATICI as the server gives it

  // A direct call of the server, for what the window should show.
  template <class F>
  void Sunucuda(F f) {
    // Each call opens its own connection as SATICI, so the expected data is fetched apart from the
    // window's connection bag.
    TSQLConnection b;
    srv->Ayarla(b, QStringLiteral("DEMO-SATICI"), QStringLiteral("SATICI"));
    b.Open();
    TServerMethods1Client p(&b);
    f(p);
  }
  // Code 0 searches customers for aranan. Code k from 1 to 7 asks for the basket list of the k-th
  // status button, in the order durumListeleri uses.
  QList<int> Beklenen(int kod, const QString& aranan = {}) {
    TClientDataSet ds;
    Sunucuda([&](TServerMethods1Client& p) {
      ReaderToDataSet(kod == 0 ? p.CariAra(OturumKopyasi(&satici), aranan) : p.CariSepetVer(OturumKopyasi(&satici), kod), ds);
    });
    return CariNolari(ds);
  }

  // The window holds pointers to the test's bag and satici, which are members and so outlive each
  // window.
  std::unique_ptr<Tseccari> Masa() {
    auto d = std::make_unique<Tseccari>();
    d->bag = &bag;
    d->bilgim = &satici;
    d->show();
    return d;
  }
  static void ListeBekle(Tseccari& d, const std::function<void()>& baslat) {
    // The spy is created before baslat, so a load that ends during baslat is still caught. The
    // signal's first argument must be true.
    QSignalSpy bitti(&d, &Tseccari::ListeYuklendi);
    baslat();
    QVERIFY(bitti.wait(30000));
    QVERIFY(bitti.first().first().toBool());
  }

 private slots:
  void initTestCase() {
    QVERIFY2(OrtamKur(), qPrintable(srv->Hata()));
    QDir().mkpath(ayarKoku.path());
    // A user-dirs.dirs file under the settings root names belgeler as the documents folder, and
    // the QCOMPARE below checks that BelgelerKlasoru reads it.
    QFile dirs(ayarKoku.path() + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(belgeler.path()).toUtf8());
    dirs.close();
    QCOMPARE(BelgelerKlasoru(), QDir::cleanPath(belgeler.path()));
    // File requests are recorded in acilanlar instead of being opened, and true is returned for
    // every request.
    DisAciciKur([this](const TDisAcma& a) {
      if (a.tur == TDisAcma::Dosya) acilanlar << a.hedef;
      return true;
    });
  }
  void cleanupTestCase() {
    // The opener is reset before the environment is released.
    DisAciciKur(nullptr);
    OrtamBirak();
  }
  void init() {
    OrtamSifirla();
    acilanlar.clear();
    srv->Ayarla(bag, QStringLiteral("DEMO-SATICI"), QStringLiteral("SATICI"));
    // satici is fetched again before each test, because secimOturumaYazilir and
    // baskaSaticininCarisiReddedilir change it. The demo seller must have type 1.
    Sunucuda([&](TServerMethods1Client& p) { satici.Kopyala(p.BuyukGetir(QStringLiteral("DEMO-SATICI"))); });
    QCOMPARE(satici.MusteriTipi(), 1);
  }

  void bosAcilir() {
    auto d = Masa();
    QCOMPARE(d->windowTitle(), QStringLiteral("Cari Seçimi"));
    // Before any button is pressed the list is inactive or empty, and the information panel is
    // hidden.
    QVERIFY(!d->CARILER->Active() || d->CARILER->RecordCount() == 0);
    QVERIFY(!d->GroupBox1->isVisible());
    QStringList menu;
    // Separators are listed as "-", so the menu's layout is compared together with its texts.
    for (QAction* a : d->PopupMenu1->actions()) menu << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(menu, (QStringList{"Cari Özeti Göster", "-", "Bakiyelerini Göster", "-",
                                "Cari Alış Satış Tablosu (Satıcılı)", "Cari Toplu Alacak Vadeleri"}));
    QCOMPARE(d->sepettus->toolTip(), QStringLiteral("Sipariş sepetinde \r\nstok olan carileri listeler."));
    QCOMPARE(d->parcalihazirlandi->toolTip(), QStringLiteral("Eksik Hazırlanan siparişler"));
    QCOMPARE(d->Button1->text(), QStringLiteral("Seç"));
    QCOMPARE(d->Button2->text(), QStringLiteral("Vazgeç"));
  }

  void dugmeSayilari() {
    int sepet = 0;
    TTusSonuclari t;
    Sunucuda([&](TServerMethods1Client& p) {
      sepet = p.SepetSayisi(OturumKopyasi(&satici));
      t.Kopyala(p.TusSonuclariVer(OturumKopyasi(&satici)));
    });
    auto d = Masa();
    QSignalSpy yazildi(d.get(), &Tseccari::SayilarYazildi);
    d->SepetSayisiYaz();
    d->TusSonuclari();
    // Waits up to 20 s for two SayilarYazildi signals after the two calls above.
    QTRY_COMPARE_WITH_TIMEOUT(yazildi.size(), 2, 20000);
    // A basket count below 1 leaves sepettus without text. For example, 0 shows nothing and 4
    // shows "4".
    QCOMPARE(d->sepettus->text(), sepet < 1 ? QString() : QString::number(sepet));
    const QList<std::pair<QToolButton*, int>> tuslar{{d->alinditus, t.Alindi()},         {d->onaylanditus, t.Onaylandi()},
                                                     {d->goruldutus, t.Goruldu()},        {d->parcalihazirlandi, t.ParcaliHazirlandi()},
                                                     {d->hazirlanditus, t.Hazirlandi()},  {d->sevktus, t.SevkEdildi()}};
    for (const auto& [tus, sayi] : tuslar) QCOMPARE(tus->text(), QString::number(sayi));
  }

  // Each status button lists what the server lists for its code, and each list has customers.
  void durumListeleri_data() {
    QTest::addColumn<int>("kod");
    // Rows 1 to 7 match the seven buttons listed in durumListeleri, in order.
    for (int k = 1; k <= 7; ++k) QTest::newRow(qPrintable(QString::number(k))) << k;
  }
  void durumListeleri() {
    QFETCH(int, kod);
    const QList<int> beklenen = Beklenen(kod);
    QVERIFY2(!beklenen.isEmpty(), "the demo seller has customers for every button");
    auto d = Masa();
    QToolButton* tuslar[] = {d->sepettus, d->alinditus, d->onaylanditus, d->goruldutus,
                             d->parcalihazirlandi, d->hazirlanditus, d->sevktus};
    // kod starts at 1, so kod 1 clicks sepettus and kod 7 clicks sevktus.
    ListeBekle(*d, [&] { QTest::mouseClick(tuslar[kod - 1], Qt::LeftButton); });
    QCOMPARE(CariNolari(*d->CARILER), beklenen);
    // After a load, focus is on the first row, and the panel shows because the list has rows.
    QCOMPARE(d->cxGrid1->OdakSatiri(), 0);
    QVERIFY(d->GroupBox1->isVisible());
  }

  // The text sent: "ı" as "i", blanks trimmed; Enter and the all-customers button.
  void arama_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("gonderilen");
    QTest::newRow("boş") << "" << "";
    QTest::newRow("boşluklu") << "  OTO  " << "OTO";
    QTest::newRow("noktasız ı") << "ışık" << "işik";
  }
  void arama() {
    QFETCH(QString, yazilan);
    QFETCH(QString, gonderilen);
    // AramaMetni is checked on its own first; then the list the window loads must match the
    // server's search with that same text.
    QCOMPARE(Tseccari::AramaMetni(yazilan), gonderilen);
    const QList<int> beklenen = Beklenen(0, gonderilen);
    auto d = Masa();
    d->NEdit1->setText(yazilan);
    d->NEdit1->setFocus();
    ListeBekle(*d, [&] { QTest::keyClick(d->NEdit1, Qt::Key_Return); });
    QCOMPARE(CariNolari(*d->CARILER), beklenen);
    QVERIFY(d->isVisible());  // Enter searched and did not press a button of the window
    // After Enter the whole search text is selected, so the next thing typed replaces it.
    QCOMPARE(d->NEdit1->selectedText(), d->NEdit1->text());
  }

  void tumCarilerAramayiTemizler() {
    auto d = Masa();
    d->NEdit1->setText(QStringLiteral("YOK BÖYLE BİR CARİ"));
    // sBitBtn2 empties the search field before loading, so the list equals the server's search
    // with an empty text.
    ListeBekle(*d, [&] { QTest::mouseClick(d->sBitBtn2, Qt::LeftButton); });
    QVERIFY(d->NEdit1->text().isEmpty());
    QCOMPARE(CariNolari(*d->CARILER), Beklenen(0));
  }

  void yazilanBuyukHarfOlur() {
    auto d = Masa();
    d->NEdit1->setFocus();
    QTest::keyClicks(d->NEdit1, QStringLiteral("oto"));
    // Typed lower case comes out as upper case in the search field.
    QCOMPARE(d->NEdit1->text(), QStringLiteral("OTO"));
  }

  void bilgiPaneli() {
    auto d = Masa();
    ListeBekle(*d, [&] { d->sBitBtn2->click(); });
    // The last row is focused, to show that the panel follows the focused row and not the first
    // one.
    const int son = d->CARILER->RecordCount() - 1;
    d->cxGrid1->SetOdakSatiri(son);
    auto deger = [&](const char* a) {
      return d->CARILER->TextAt(son, d->CARILER->FieldByName(QLatin1String(a))->Index());
    };
    QCOMPARE(d->carikod->text(), deger("CARIKOD"));
    QCOMPARE(d->cariadi->text(), deger("CARIADI"));
    // The district and tax lines join two fields with "/", for example ILCE/IL.
    QCOMPARE(d->ilce->text(), deger("ILCE") + "/" + deger("IL"));
    QCOMPARE(d->vergi->text(), deger("VERGIDAIRESI") + "/" + deger("VERGINO"));
    QCOMPARE(d->email->text(), deger("EMAIL"));
    const double tl = d->CARILER->FloatAt(son, d->CARILER->FieldByName("TLBAKIYE")->Index());
    // The balance is formatted with the '#,###,##0.00' pattern and followed by a blank and the
    // DURUM text.
    QCOMPARE(d->bakiye->text(), FormatFloat("#,###,##0.00", tl) + " " + deger("DURUM"));
    QStringList basliklar;
    // Only labels without an object name count as captions; the named ones hold the values.
    for (QLabel* l : d->GroupBox1->findChildren<QLabel*>())
      if (l->objectName().isEmpty()) basliklar << l->text();
    QCOMPARE(basliklar, (QStringList{"CariKod:", "Cari Adı:", "Yetkili:", "Özel Kod:", "Ana Grup:", "Alt Grup:",
                                     "Adres:", "Vergi D.:", "Telefon:", "Fax:", "Gsm:", "E-mail:", "İndirim %:",
                                     "Vade (Gün):", "Bakiye:"}));
    // A list without rows hides the panel.
    d->NEdit1->setText(QStringLiteral("YOK BÖYLE BİR CARİ"));
    // A search that matches nothing leaves zero rows and hides the panel.
    ListeBekle(*d, [&] { QTest::keyClick(d->NEdit1, Qt::Key_Return); });
    QCOMPARE(d->CARILER->RecordCount(), 0);
    QVERIFY(!d->GroupBox1->isVisible());
  }

  void secimOturumaYazilir() {
    auto d = Masa();
    ListeBekle(*d, [&] { d->sBitBtn2->click(); });
    // Row 1 is focused. Its number, code and name must land in satici, while the user name stays
    // SATICI.
    d->cxGrid1->SetOdakSatiri(1);
    const int carino = CariNolari(*d->CARILER)[1];
    const QString kod = d->carikod->text(), ad = d->cariadi->text();
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(satici.CARINO(), carino);
    QCOMPARE(satici.carikod(), kod);
    QCOMPARE(satici.CariAdi(), ad);
    QCOMPARE(satici.ADI(), QStringLiteral("SATICI"));
  }

  // A row without a positive customer number changes nothing and keeps the desk open.
  void sifirCariSecilmez() {
    auto d = Masa();
    ListeBekle(*d, [&] { d->sBitBtn2->click(); });
    d->CARILER->First();
    d->CARILER->Edit();
    // Only the client-side copy of the first row is changed to CARINO 0; nothing is sent to the
    // server.
    d->CARILER->FieldByName("CARINO")->SetAsInteger(0);
    d->CARILER->Post();
    d->cxGrid1->SetOdakSatiri(0);
    const int once = satici.CARINO();
    // The grid's double-click signal is emitted directly for row 0, the same path a real
    // double-click takes.
    emit d->cxGrid1->CiftTiklandi(0);
    QVERIFY(d->isVisible());
    QCOMPARE(satici.CARINO(), once);
  }

  void vazgecProgramiBitirir() {
    auto d = Masa();
    QTest::keyClick(d->NEdit1, Qt::Key_Escape);  // Escape leaves the desk open
    QVERIFY(d->isVisible());
    QCOMPARE(bitis, 0);
    // Vazgeç ends the program once and hides the desk.
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    QCOMPARE(bitis, 1);
    QVERIFY(!d->isVisible());
  }

  // A customer report: saved under "rapor" + (number + customer) in the documents folder with
  // the server's bytes, text readable, opened; an older file of that name replaced.
  void raporKaydedilir_data() {
    QTest::addColumn<QString>("oge");
    // rapor is the report number. The file name adds the customer number to it, so report 6 for
    // customer 12 gives rapor18.pdf, and the bulk report with customer 0 gives rapor6.pdf.
    QTest::addColumn<int>("rapor");
    QTest::addColumn<bool>("cariIle");
    // ikiTarih says whether the picker's first day is t1 or t2, that is, a range or a single day.
    QTest::addColumn<bool>("ikiTarih");
    QTest::addColumn<QString>("baslik");
    QTest::newRow("cari özeti") << "C1" << 6 << true << false << "Cari Özeti";
    QTest::newRow("alış satış") << "CariAlSatTablosuSatcl1" << 7 << true << true << "Cari Alış Satış Tablosu";
    QTest::newRow("toplu alacak") << "CariTopluAlacakVadeleri1" << 6 << false << false << "Cari Toplu Alacak Vadeleri";
  }
  void raporKaydedilir() {
    QFETCH(QString, oge);
    QFETCH(int, rapor);
    QFETCH(bool, cariIle);
    QFETCH(bool, ikiTarih);
    QFETCH(QString, baslik);
    auto d = Masa();
    ListeBekle(*d, [&] { d->sepettus->click(); });
    const int carino = cariIle ? CariNolari(*d->CARILER)[0] : 0;
    // The first row's SATICISI is sent as the name in customer reports; the bulk report sends the
    // seller's own name instead.
    const QString satici1 = d->CARILER->TextAt(0, d->CARILER->FieldByName("SATICISI")->Index());
    const QString yol = belgeler.path() + QStringLiteral("/rapor%1.pdf").arg(rapor + carino);
    {
      // An older file with the same name is written first, and the byte comparison below shows it
      // was replaced.
      QFile eski(yol);
      QVERIFY(eski.open(QIODevice::WriteOnly));
      eski.write("eski rapor");
    }
    const QDate t1(2026, 1, 1), t2(2026, 11, 30);
    QByteArray beklenen;
    Sunucuda([&](TServerMethods1Client& p) {
      qint64 boy = 0;
      // The expected bytes come from the same RaporGetir call made directly, with the same days
      // the picker is given.
      QIODevice* akis = p.RaporGetir(rapor, rapor, satici.Sirano(), carino,
                                     cariIle ? satici1 : satici.ADI(), TarihtenOle(ikiTarih ? t1 : t2),
                                     TarihtenOle(t2), boy);
      QVERIFY(AkisKopyala(akis, boy, beklenen));
    });
    QSignalSpy bitti(d.get(), &Tseccari::RaporBitti);
    TarihSeciciyiCevapla(ikiTarih ? t1 : t2, t2);
    d->findChild<QAction*>(oge)->trigger();
    QVERIFY(bitti.wait(30000));
    QCOMPARE(bitti.first().at(0).toString(), yol);
    // Exactly one file, the saved report, is handed to the opener.
    QCOMPARE(acilanlar, QStringList{yol});
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray yazilan = f.readAll();
    QVERIFY(yazilan.startsWith("%PDF"));
    QCOMPARE(yazilan, beklenen);
    QProcess metin;
    // pdftotext must be on the PATH. Its output is searched for the report's title.
    metin.start(QStringLiteral("pdftotext"), {yol, QStringLiteral("-")});
    QVERIFY2(metin.waitForFinished(30000), "pdftotext (poppler-utils) is needed");
    const QString yazi = QString::fromUtf8(metin.readAllStandardOutput());
    QVERIFY2(yazi.contains(baslik), qPrintable(yazi.left(300)));
    QVERIFY(QDir(belgeler.path()).entryList(QDir::Files).filter(".pdf").size() ==
            QDir(belgeler.path()).entryList(QDir::Files).size());  // no temporary file left behind
  }

  // A stream shorter than announced, an error of the call, or a picker closed without "Seç":
  // no file, nothing opened, and no older report shown in its place.
  void raporYok_data() {
    QTest::addColumn<QString>("hata");
    QTest::addColumn<bool>("sec");
    QTest::newRow("kısa akış") << "kisa_akis" << true;
    QTest::newRow("sunucu hatası") << "hata" << true;
    QTest::newRow("tarih seçilmedi") << "" << false;
  }
  void raporYok() {
    QFETCH(QString, hata);
    QFETCH(bool, sec);
    // The error rows make RaporGetir fail, either as a short stream or as a server error.
    if (!hata.isEmpty()) QVERIFY(srv->HataKur("RaporGetir", hata, 0, "rapor hazırlanamadı", 0));
    SahteMesajGosterici sahte;
    auto d = Masa();
    const QString yol = belgeler.path() + QStringLiteral("/rapor6.pdf");
    {
      // A stale rapor6.pdf is written so the test can see whether it is removed or left alone.
      QFile eski(yol);
      QVERIFY(eski.open(QIODevice::WriteOnly));
      eski.write("eski rapor");
    }
    QSignalSpy bitti(d.get(), &Tseccari::RaporBitti);
    TarihSeciciyiCevapla(QDate(2026, 11, 30), QDate(2026, 11, 30), sec);
    d->CariTopluAlacakVadeleri1->trigger();
    if (sec) {
      QVERIFY(bitti.wait(30000));
      // An empty path in RaporBitti means no report. The stale file is removed too, so it cannot
      // be taken for the new report.
      QVERIFY(bitti.first().at(0).toString().isEmpty());
      QVERIFY(!QFile::exists(yol));
    } else {
      QVERIFY(QFile::exists(yol));  // nothing was asked
    }
    QVERIFY(acilanlar.isEmpty());
    QVERIFY(sahte.Kutular().isEmpty());
  }

  // A report that came but cannot be written (a folder in its place): a Turkish message, nothing
  // opened.
  void raporYazilamaz() {
    SahteMesajGosterici sahte;
    auto d = Masa();
    const QString yol = belgeler.path() + QStringLiteral("/rapor6.pdf");
    QFile::remove(yol);
    // A folder at the report's path makes writing the file fail after the report has arrived.
    QVERIFY(QDir().mkpath(yol));
    QSignalSpy bitti(d.get(), &Tseccari::RaporBitti);
    TarihSeciciyiCevapla(QDate(2026, 11, 30), QDate(2026, 11, 30));
    d->CariTopluAlacakVadeleri1->trigger();
    QVERIFY(bitti.wait(30000));
    QVERIFY(bitti.first().at(0).toString().isEmpty());
    QVERIFY(acilanlar.isEmpty());
    QCOMPARE(sahte.Son().tur, mtHata);
    QVERIFY2(sahte.Son().metin.startsWith(QStringLiteral("Belge kaydedilemedi: ")), qPrintable(sahte.Son().metin));
    // The folder is removed so that later tests can write rapor6.pdf again.
    QVERIFY(QDir().rmdir(yol));
  }

  // The server refuses a seller's call for a customer of another seller with a clear text and
  // changes nothing; his own customer is served.
  void baskaSaticininCarisiReddedilir_data() {
    QTest::addColumn<QString>("yontem");
    QTest::addColumn<int>("carino");
    QTest::addColumn<bool>("reddedilir");
    // The demo's customer 5 belongs to the seller MEHMET KAYA, customer 1 to SATICI's AHMET YILMAZ.
    for (const char* y : {"SepetEkle2", "SepetHepsiniSil", "SiparisKaydetDravik", "RaporGetir"}) {
      QTest::newRow(qPrintable(QString::fromLatin1(y) + " başkasının")) << y << 5 << true;
      QTest::newRow(qPrintable(QString::fromLatin1(y) + " kendi")) << y << 1 << false;
    }
  }
  void baskaSaticininCarisiReddedilir() {
    QFETCH(QString, yontem);
    QFETCH(int, carino);
    QFETCH(bool, reddedilir);
    // The customer under test is put into satici's session, which OturumKopyasi then sends with
    // each call.
    satici.SetCARINO(carino);
    // The basket as the customer's own seller sees it (MEHMET KAYA is the user FIYATYETKILI).
    auto sepetSayisi = [&] {
      // Counts customer carino's basket rows over a connection as that customer's own seller, so
      // the count does not depend on the refused caller.
      TClientDataSet ds;
      TSQLConnection b;
      if (carino == 5)
        srv->Ayarla(b, QStringLiteral("DEMO-FIYATYETKILI"), QStringLiteral("FIYATYETKILI"));
      else
        srv->Ayarla(b, QStringLiteral("DEMO-SATICI"), QStringLiteral("SATICI"));
      b.Open();
      TServerMethods1Client p(&b);
      PaketiYukle(p.SepetVer2(carino), ds);
      return ds.RecordCount();
    };
    // The basket size before the call, so a refused call can be shown to change nothing.
    const int once = sepetSayisi();
    QString hata;
    Sunucuda([&](TServerMethods1Client& p) {
      try {
        if (yontem == "SepetEkle2")
          p.SepetEkle2(OturumKopyasi(&satici), carino, 1, "", "", 1, 20, 10, 0, satici.Sirano(), 0, 0, 0, 0);
        else if (yontem == "SepetHepsiniSil")
          p.SepetHepsiniSil(OturumKopyasi(&satici));
        else if (yontem == "SiparisKaydetDravik")
          p.SiparisKaydetDravik(OturumKopyasi(&satici), carino, 1, 1, "", satici.Sirano(), 1, 0, "Taksitli Çekim");
        else {
          qint64 boy = 0;
          p.RaporGetir(6, 6, satici.Sirano(), carino, "AHMET YILMAZ", 46000, 46000, boy);
        }
      } catch (const std::exception& e) {
        hata = QString::fromUtf8(e.what());
      }
    });
    if (reddedilir) {
      QCOMPARE(hata, QStringLiteral("Bu cari hesaba erişim yetkiniz yok."));
      QCOMPARE(sepetSayisi(), once);
    } else {
      // A call for the seller's own customer must raise nothing; any text it raised is printed.
      QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }
  }

  void tarihSecici() {
    Ttarihsec d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Tarih Seç"));
    QCOMPARE(d.Label1->text(), QStringLiteral("Tarih 1:"));
    QCOMPARE(d.Label2->text(), QStringLiteral("Tarih 1:"));
    QCOMPARE(d.Button1->text(), QStringLiteral("Seç"));
    // A new picker starts with both dates set to today.
    QCOMPARE(d.Tarih1(), QDate::currentDate());
    QCOMPARE(d.Tarih2(), QDate::currentDate());
    // After TekTarih, showing the picker hides the second date and its label, leaving a single-day
    // choice.
    d.TekTarih();
    d.show();
    QVERIFY(!d.DateTimePicker2->isVisible() && !d.Label2->isVisible());
    d.close();
    // Closing by the title bar leaves the picker rejected.
    QCOMPARE(d.result(), int(QDialog::Rejected));
  }

  // The reports window: the page in front loads over the range, the other keeps its rows.
  void raporPenceresi() {
    const QDate t1(2026, 6, 1), t2(2026, 11, 30);
    TClientDataSet siparisBek, stokBek;
    Sunucuda([&](TServerMethods1Client& p) {
      ReaderToDataSet(p.RaporAlinanSiparisler(OturumKopyasi(&satici), TarihtenOle(t1), TarihtenOle(t2)), siparisBek);
      ReaderToDataSet(p.RaporEnCokSatilanStoklar(OturumKopyasi(&satici), TarihtenOle(t1), TarihtenOle(t2)), stokBek);
    });
    // Both lists need more than one row, so the count and group checks below can tell a mismatch.
    QVERIFY(siparisBek.RecordCount() > 1 && stokBek.RecordCount() > 1);
    Traporform f;
    f.bag = bag.Clone();
    f.sbilgi = &satici;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Raporlar"));
    QCOMPARE(f.PageControl1->tabText(0), QStringLiteral("Alınan Siparişler"));
    QCOMPARE(f.PageControl1->tabText(1), QStringLiteral("Satılan Stoklar"));
    f.tarih1->TarihAta(t1);
    f.tarih2->TarihAta(t2);
    QSignalSpy yuklendi(&f, &Traporform::Yuklendi);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QVERIFY(yuklendi.wait(30000));
    QCOMPARE(f.siparis->RecordCount(), siparisBek.RecordCount());
    // Loading the orders page leaves the stock list unloaded until its own page is loaded.
    QVERIFY(!f.stok->Active());
    // Collapsed seller groups, each with its footer.
    TIzgaraModeli* m = f.cxGrid1->Model();
    // Rows are grouped by seller and collapsed, so the grid shows fewer rows than there are
    // records.
    QVERIFY(m->rowCount() > 0 && m->rowCount() < f.siparis->RecordCount());
    QCOMPARE(f.siparis->FieldByName("TUTAR")->DisplayFormat(), QStringLiteral("#,###,##0.00"));
    // On a 1024-pixel screen every seller's sum is drawn whole in its bold footer line.
    f.resize(1024, 700);
    // QTRY waits for the layout to make the grid narrower than the 1024-pixel window.
    QTRY_COMPARE(f.cxGrid1->width() < 1024, true);
    TIzgaraKolonu* tutar = f.cxGrid1->KolonBul(QStringLiteral("TUTAR"));
    QFont kalin = f.cxGrid1->font();
    kalin.setBold(true);
    for (int r = 0; r < m->rowCount(); ++r) {
      if (m->SatirTuru(r) != TSatirTuru::GrupSonu) continue;
      const QString toplam = m->index(r, f.cxGrid1->KolonIndeksi(tutar)).data().toString();
      // Each group footer's total, measured in the bold font plus 8 pixels of margin, must fit
      // within the TUTAR column.
      QVERIFY2(QFontMetrics(kalin).horizontalAdvance(toplam) + 8 <= f.cxGrid1->KolonGenisligi(tutar), qPrintable(toplam));
    }

    f.PageControl1->setCurrentWidget(f.tabstok);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QVERIFY(yuklendi.wait(30000));
    QCOMPARE(f.stok->RecordCount(), stokBek.RecordCount());
    // The stock list starts on its first record, and the orders list keeps all its rows after the
    // other page loads.
    QCOMPARE(f.stok->RecNo(), 1);
    QCOMPARE(f.siparis->RecordCount(), siparisBek.RecordCount());
  }
};

QTEST_MAIN(SecCariTesti)
#include "seccari_test.moc"
