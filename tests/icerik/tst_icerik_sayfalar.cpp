// The content pages, the opening advertisements and the two mail forms against the reference
// server: loads and captions, the double-click into the basket, pictures, link words, the
// payment address, the advertisements' order and keys, and what the forms send.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include "desk/acilisreklamu.h"
#include "desk/kullanicikayitu.h"
#include "desk/mailformu.h"
#include "mainwindow/rolkurallari.h"
#include "mainwindow/sayfa_dosya.h"
#include "mainwindow/sayfa_duyuru.h"
#include "mainwindow/sayfa_odeme.h"
#include "mainwindow/sayfa_yeniler.h"
#include "ordering/orantiliresim.h"
#include "ordering/stokayarintiU.h"
#include "platform/grid/izgara.h"
#include "session/disacici.h"
#include "tests/stoksepet/stoksepet_ortak.h"

using namespace stoksepet;

namespace {

// Shows a page and waits for the loader's signal.
template <class S>
bool SayfaGoster(Ortam& o, QWidget* sayfa, S* nesne) {
  QSignalSpy bitti(nesne, &S::YuklemeBitti);
  o.form->sPageControl1->AktifAta(sayfa);
  return bitti.wait(20000) && bitti.first().at(0).toBool();
}

// Records what would be handed to the desktop.
class DisKayit {
 public:
  DisKayit() : onceki_(DisAciciKur([this](const TDisAcma& a) { istekler.append(a); return true; })) {}
  ~DisKayit() { DisAciciKur(onceki_); }
  QList<TDisAcma> istekler;

 private:
  TDisAcici onceki_;
};

bool ReklamBekle(Tacilisreklam& r, int sira) {
  QSignalSpy s(&r, &Tacilisreklam::ReklamGosterildi);
  return QTest::qWaitFor([&] {
    for (const auto& a : s)
      if (a.at(0).toInt() == sira && r.SurenYukleme() == 0) return true;
    return false;
  }, 20000);
}

}  // namespace

class TstIcerikSayfalar : public QObject {
  Q_OBJECT
 private slots:
  // Both stock pages load on showing, write their counter and add a double-clicked stock.
  void yayinSayfalari_data() {
    QTest::addColumn<bool>("kampanya");
    QTest::newRow("yeni stoklar") << false;
    QTest::newRow("kampanyali") << true;
  }
  void yayinSayfalari() {
    QFETCH(bool, kampanya);
    Ortam o;
    QVERIFY(o.Kur());
    TYayinStokSayfasi* s = kampanya ? o.form->KampanyaSayfasi : o.form->YeniStokSayfasi;
    QWidget* sayfa = kampanya ? o.form->skampanyali : o.form->syeniler;
    QVERIFY(SayfaGoster(o, sayfa, s));
    const int n = s->veri->RecordCount();
    QVERIFY(n > 0);
    const int sira = o.form->sPageControl1->SayfaSirasi(sayfa);
    QCOMPARE(o.form->sPageControl1->Baslik(sira),
             QString::number(n) + (kampanya ? QStringLiteral("=Kampanyalı") : QStringLiteral("=Yeni Stoklar")));
    QCOMPARE(s->izgara->SatirYuksekligi(), 40);
    const int stokno = int(s->veri->IntAt(0, s->veri->FieldByName(QStringLiteral("STOK_STOKNO"))->Index()));

    o.sunucu.CagrilariTemizle();
    s->izgara->SetOdakSatiri(0);
    ModalCevapla<Tstokayarinti>([](Tstokayarinti* d) {
      d->adet->setValue(3);
      d->done(1);
    });
    s->CiftTiklandi();
    QTRY_VERIFY_WITH_TIMEOUT(!Cagrilari(o.sunucu, QStringLiteral("SepetEkle2")).isEmpty(), 20000);
    QCOMPARE(Cagrilari(o.sunucu, QStringLiteral("SepetEkle2")).first().at(2).toInt(), stokno);
    QTRY_VERIFY_WITH_TIMEOUT(o.form->sepet->Locate(QStringLiteral("STOKNO"), stokno), 20000);

    // Showing the page again reloads it.
    o.form->sPageControl1->AktifAta(o.form->sstoklistesi);
    o.sunucu.CagrilariTemizle();
    QVERIFY(SayfaGoster(o, sayfa, s));
    QCOMPARE(Cagrilari(o.sunucu, kampanya ? QStringLiteral("KampanyaliVer2") : QStringLiteral("YenilerVer2")).size(), 1);
  }

  // Account type 4: no campaign columns in the new-stocks grid; types 1 and 2 see the remainders.
  void roller() {
    Ortam o;
    QVERIFY(o.Kur());
    TVeriIzgarasi* g = o.form->YeniStokSayfasi->izgara;
    o.form->YeniStokSayfasi->RolleriUygula(RolKurallari(4));
    QVERIFY(!g->KolonBul(QStringLiteral("K"))->Gorunur());
    QVERIFY(!g->KolonBul(QStringLiteral("KAMPFIYAT"))->Secenekte());
    o.form->KampanyaSayfasi->RolleriUygula(RolKurallari(1));
    QVERIFY(o.form->KampanyaSayfasi->izgara->KolonBul(QStringLiteral("KALAN"))->Gorunur());
  }

  // Announcements: one picture per row from the hexadecimal text, 405-pixel rows; a
  // malformed picture text ends the load with its message and the rows stay.
  void duyurular() {
    Ortam o;
    QVERIFY(o.Kur());
    TDuyuruSayfasi* d = o.form->DuyuruSayfasi;
    QVERIFY(SayfaGoster(o, o.form->sTabSheetduyuru, d));
    QCOMPARE(d->duyurular->RecordCount(), 5);
    QCOMPARE(d->cxGridduyuru->SatirYuksekligi(), 405);
    const QByteArray resim = d->duyurular->ValueAt(0, 0).toByteArray();
    QVERIFY(!QImage::fromData(resim).isNull());
    QCOMPARE(d->duyurular->TextAt(0, 2), QStringLiteral("#KAMPANYA#"));

    d->cxGridduyuru->SetOdakSatiri(1);
    d->cxGridduyuruBandedDuyuruDblClick();
    QCOMPARE(o.form->sPageControl1->AktifSayfa(), o.form->syeniler);

    QVERIFY(o.sunucu.HataKur(QStringLiteral("AcilisEkranlarVer2"), QStringLiteral("hata"), 0,
                             QStringLiteral("Resim metni okunamadı")));
    QSignalSpy bitti(d, &TDuyuruSayfasi::YuklemeBitti);
    d->DuyurularGetir();
    QVERIFY(bitti.wait(20000));
    QCOMPARE(bitti.first().at(0).toBool(), false);
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("Resim metni okunamadı"));
    QCOMPARE(d->duyurular->RecordCount(), 5);
  }

  // The link rule, word by word: only the exact words switch pages; other text is searched as it is.
  void baglantiKelimeleri_data() {
    QTest::addColumn<QString>("baglanti");
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<QString>("arama");
    QTest::newRow("kampanya") << "#KAMPANYA#" << "skampanyali" << "";
    QTest::newRow("yeni") << "#YENİ#" << "syeniler" << "";
    QTest::newRow("bosluklu kelime aranir") << " #YENİ#" << "sstoklistesi" << " #YENİ#";
    QTest::newRow("metin aranir") << "BALATA" << "sstoklistesi" << "BALATA";
    QTest::newRow("yalniz bosluk") << "   " << "ssepet" << "ONCEKI";
  }
  void baglantiKelimeleri() {
    QFETCH(QString, baglanti);
    QFETCH(QString, sayfa);
    QFETCH(QString, arama);
    Ortam o;
    QVERIFY(o.Kur());
    o.form->araedit->setText(QStringLiteral("ONCEKI"));
    o.form->sPageControl1->AktifAta(o.form->ssepet);
    o.sunucu.CagrilariTemizle();
    o.form->DuyuruBaglantisiIzle(baglanti);
    QCOMPARE(o.form->sPageControl1->AktifSayfa()->objectName(), sayfa);
    if (!arama.isEmpty()) QCOMPARE(o.form->araedit->text(), arama);
    if (sayfa == QLatin1String("sstoklistesi")) {
      QTRY_VERIFY_WITH_TIMEOUT(!Cagrilari(o.sunucu, QStringLiteral("StokAraGetirDravik")).isEmpty(), 20000);
      QTRY_VERIFY_WITH_TIMEOUT(!o.Stok().AramaSuruyor(), 20000);
    }
  }

  // The payment page: the address with the customer number in decimal and the encoded parts,
  // in Chrome or Chromium when there is one, else in the default browser; no balance: back to stocks.
  void odeme() {
    Ortam o;
    QVERIFY(o.Kur());
    DisKayit dis;
    QSignalSpy acildi(o.form->OdemeSayfasi, &TOdemeSayfasi::OdemeAcildi);
    o.form->sPageControl1->AktifAta(o.form->ss);
    QVERIFY(acildi.wait(20000));
    TSQLConnection b;
    o.sunucu.Ayarla(b);
    b.Open();
    TServerMethods1Client p(&b);
    const QString bakiye = p.CariDurumVer(o.form->sbilgi->CARINO());
    const QString beklenen = OdemeAdresi(o.sunucu.WebAdres(), o.form->sbilgi->CARINO(), o.form->sbilgi->CariAdi(), bakiye);
    QCOMPARE(acildi.first().at(0).toString(), beklenen);
    QVERIFY(beklenen.contains(QStringLiteral("carino=") + QString::number(o.form->sbilgi->CARINO()) + "&sube=MERKEZ&firmasi="));
    QCOMPARE(dis.istekler.size(), 1);
    if (ChromeYoluBul().isEmpty()) {
      QCOMPARE(dis.istekler[0].tur, TDisAcma::Adres);
      QCOMPARE(dis.istekler[0].hedef, beklenen);
    } else {
      QCOMPARE(dis.istekler[0].tur, TDisAcma::Program);
      QVERIFY(dis.istekler[0].argumanlar.contains(beklenen));
    }

    o.form->sPageControl1->AktifAta(o.form->ssepet);
    QVERIFY(o.sunucu.HataKur(QStringLiteral("CariDurumVer"), QStringLiteral("hata"), 0, QStringLiteral("x"), 0));
    acildi.clear();
    o.form->sPageControl1->AktifAta(o.form->ss);
    QVERIFY(acildi.wait(20000));
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"));
    QCOMPARE(o.mesaj.Son().tur, mtHata);
    QCOMPARE(o.form->sPageControl1->AktifSayfa(), o.form->sstoklistesi);
    QCOMPARE(dis.istekler.size(), 1);
  }

  // The files page: the list once, its type codes and the counter.
  void dosyalar() {
    Ortam o;
    QVERIFY(o.Kur());
    TDosyaSayfasi* d = o.form->DosyaSayfasi;
    QVERIFY(SayfaGoster(o, o.form->tabdosya, d));
    const int n = d->dosyatable->RecordCount();
    QVERIFY(n > 0);
    QCOMPARE(o.form->sPageControl1->Baslik(9), QString::number(n) + QStringLiteral("=Dosyalar"));
    for (int i = 0; i < n; ++i)
      QCOMPARE(d->dosyatable->IntAt(i, d->dosyatable->FieldByName(QStringLiteral("TUR"))->Index()),
               DosyaTuruBul(d->dosyatable->TextAt(i, d->dosyatable->FieldByName(QStringLiteral("DOSYAYOL"))->Index())));
    o.form->sPageControl1->AktifAta(o.form->ssepet);
    o.sunucu.CagrilariTemizle();
    o.form->sPageControl1->AktifAta(o.form->tabdosya);
    QTest::qWait(100);
    QVERIFY(Cagrilari(o.sunucu, QStringLiteral("DosyaListesi2")).isEmpty());
  }

  // Advertisements in the server's order; buttons and arrow keys leaf within 1..count; any other
  // key closes with Cancel; a click on a picture with a link closes with OK.
  void reklamlar() {
    Ortam o;
    QVERIFY(o.Kur());
    Tacilisreklam r(o.form.get());
    QCOMPARE(r.adet, 0);
    r.Button2Click();  // before the first load: nothing to go to
    QCOMPARE(r.sirasi, 1);
    r.Ac(o.form->Baglam());
    r.show();
    QVERIFY(ReklamBekle(r, 1));
    QCOMPARE(r.Label2->text(), QStringLiteral("1 / 5"));
    QCOMPARE(r.Label1->text(), QStringLiteral("Kış Kampanyası Başladı"));
    QCOMPARE(r.arama, QStringLiteral("#KAMPANYA#"));
    QVERIFY(!r.cxImage1->Resim().isNull());
    QTest::keyClick(&r, Qt::Key_Left);
    QCOMPARE(r.sirasi, 1);
    QTest::keyClick(&r, Qt::Key_Right);
    QCOMPARE(r.Label2->text(), QStringLiteral("2 / 5"));
    QVERIFY(ReklamBekle(r, 2));
    QCOMPARE(r.Label1->text(), QStringLiteral("Yeni Gelen Ürünlerimiz"));
    r.Button2Click();
    QVERIFY(ReklamBekle(r, 3));
    QCOMPARE(r.arama, QStringLiteral("BALATA"));
    QTest::keyClick(&r, Qt::Key_Right);
    QTest::keyClick(&r, Qt::Key_Right);
    QTest::keyClick(&r, Qt::Key_Right);
    QCOMPARE(r.sirasi, 5);
    QVERIFY(ReklamBekle(r, 5));
    QCOMPARE(r.Label2->text(), QStringLiteral("5 / 5"));
    r.Button1Click();
    QVERIFY(ReklamBekle(r, 4));
    QCOMPARE(r.Label1->text(), QStringLiteral("Yağ Filtrelerinde Stoklar Yenilendi"));
    QTest::mouseClick(r.cxImage1, Qt::LeftButton);
    QCOMPARE(r.result(), int(QDialog::Accepted));
    QCOMPARE(r.arama, QStringLiteral("FİLTRE"));
  }

  void reklamTuslari_data() {
    QTest::addColumn<int>("tus");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("harf") << int(Qt::Key_A);
    QTest::newRow("Shift") << int(Qt::Key_Shift);
  }
  void reklamTuslari() {
    QFETCH(int, tus);
    Ortam o;
    QVERIFY(o.Kur());
    Tacilisreklam r(o.form.get());
    r.Ac(o.form->Baglam());
    r.show();
    QVERIFY(ReklamBekle(r, 1));
    QSignalSpy bitti(&r, &QDialog::finished);
    QTest::keyClick(&r, Qt::Key(tus));
    QCOMPARE(bitti.size(), 1);
    QCOMPARE(bitti.first().at(0).toInt(), int(QDialog::Rejected));
  }

  // After start-up (count above 0) the window opens over the main window; a picture with a link
  // is followed there; one without a link only closes.
  void reklamAnaPencerede() {
    Ortam o;
    QVERIFY(o.Kur());
    o.form->_acilisadet = 5;
    o.form->AcilisReklamGoster();
    QPointer<Tacilisreklam> r = o.form->AcikReklam();
    QVERIFY(r);
    QVERIFY(ReklamBekle(*r, 1));
    o.form->AcilisReklamGoster();  // a second call leaves the open window alone
    QCOMPARE(o.form->AcikReklam(), r.data());
    QTest::mouseClick(r->cxImage1, Qt::LeftButton);
    QTRY_VERIFY(!r);
    QCOMPARE(o.form->sPageControl1->AktifSayfa(), o.form->skampanyali);

    o.form->_acilisadet = 0;
    o.form->AcilisReklamGoster();
    QVERIFY(!o.form->AcikReklam());
  }

  // The password-change request: prefilled from the server's record, checked field by field in
  // order, sent with every field untrimmed and stored by the server.
  void sifreIstegi() {
    Ortam o;
    QVERIFY(o.Kur());
    ProgramAyarlari().Kimlik = QStringLiteral("DEMO-MUSTERI");
    Tkullanicikayit f(o.form.get());
    f.Ac(o.form->Baglam());
    QCOMPARE(f.windowTitle(), QStringLiteral("Şifre Değiştirme İsteği"));
    QCOMPARE(f.lblid->text(), QStringLiteral("Bilgisayar ID: DEMO-MUSTERI"));
    QCOMPARE(f.kullaniciadi->text(), o.form->sbilgi->ADI());
    QCOMPARE(f.firmaadi->text(), o.form->sbilgi->CariAdi());
    QVERIFY(!f.adres1->text().isEmpty());
    QVERIFY(!f.telefon->text().isEmpty());
    QVERIFY(f.sifre->text().isEmpty() && f.mail->text().isEmpty() && f.yetkili->text().isEmpty());
    f.show();

    f.firmaadi->setText(QStringLiteral("   "));
    QVERIFY(!f.Button2Click());
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("Firma Adı boş olamaz !"));
    QCOMPARE(o.mesaj.Son().tur, mtUyari);
    QCOMPARE(o.mesaj.Kutular().size(), 1);
    QCOMPARE(f.focusWidget(), f.firmaadi);

    f.firmaadi->setText(QStringLiteral(" ÖZ ŞEN OTO"));
    f.yetkili->setText(QStringLiteral("Ali Veli"));
    f.sifre->setText(QStringLiteral("yeni1234"));
    QVERIFY(!f.Button2Click());
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("Mail  boş olamaz !"));
    f.mail->setText(QStringLiteral("ali@oz.com"));
    QVERIFY(f.Button2Click());
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("İsteğiniz Gönderildi!"));
    QCOMPARE(o.mesaj.Son().tur, mtBilgi);
    QVERIFY(f.isVisible());

    const QList<QJsonObject> m = o.sunucu.Mailler();
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].value("yontem").toString(), QStringLiteral("MailGonserCari"));
    QStringList beklenen{QStringLiteral("DEMO-MUSTERI"), QStringLiteral("Şifre Değiştirme İsteği")};
    for (QLineEdit* e : {f.firmaadi, f.adres1, f.adres2, f.ilce, f.sehir, f.telefon, f.fax, f.vd, f.vn, f.yetkili,
                         f.kullaniciadi, f.sifre, f.mail, f.kargoambar})
      beklenen << e->text();
    QCOMPARE(m[0].value("alanlar").toVariant().toStringList(), beklenen);
  }

  // The mail form: the checks, the send on a worker with the firm's record, the comma text of
  // the lines, a second send from the same window, and a connection that cannot be opened.
  void mail() {
    Ortam o;
    QVERIFY(o.Kur());
    ProgramAyarlari().Kimlik = QStringLiteral("DEMO-MUSTERI");
    Tmailform f(o.form.get());
    f.Ac(o.form->Baglam());
    f.show();
    f.Button2Click();
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("Lütfen Başlık Giriniz !"));
    f.baslik->setText(QStringLiteral("Sipariş hk."));
    f.konu->setPlainText(QStringLiteral(" \n  "));
    f.Button2Click();
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("Lütfen Konu Giriniz !"));
    QCOMPARE(o.mesaj.Kutular().size(), 2);

    f.konu->setPlainText(QStringLiteral("Merhaba,\nfatura \"12\" eksik\n"));
    QSignalSpy bitti(&f, &Tmailform::GonderimBitti);
    f.Button2Click();
    QVERIFY(!f.Button2->isEnabled());
    f.Button1Click();  // "Kapat" does nothing while sending
    QVERIFY(f.isVisible());
    QVERIFY(bitti.wait(20000));
    QCOMPARE(o.mesaj.Son().metin, QStringLiteral("Mail Gönderildi !"));
    QCOMPARE(o.mesaj.Son().tur, mtBilgi);
    QVERIFY(f.Button2->isEnabled());
    f.Button2Click();
    QVERIFY(bitti.wait(20000));

    const QList<QJsonObject> m = o.sunucu.Mailler();
    QCOMPARE(m.size(), 2);
    const QStringList a = m[1].value("alanlar").toVariant().toStringList();
    QCOMPARE(m[1].value("yontem").toString(), QStringLiteral("MailGonserCariNormal"));
    QCOMPARE(a.size(), 17);
    QCOMPARE(a[0], QStringLiteral("DEMO-MUSTERI"));
    QCOMPARE(a[1], QStringLiteral("Sipariş hk."));
    QVERIFY(!a[2].isEmpty());  // the firm's name from the record
    QCOMPARE(a[15], QString());  // no cargo depot
    QCOMPARE(a[16], QStringLiteral("\"Merhaba,\",\"fatura \"\"12\"\" eksik\""));

    TSayfaBaglami kapali = o.form->Baglam();
    TSQLConnection yok;
    yok.Params.insert(QStringLiteral("HostName"), QStringLiteral("127.0.0.1"));
    yok.Params.insert(QStringLiteral("Port"), QString::number(1));
    kapali.baglanti = &yok;
    Tmailform g(o.form.get());
    g.Ac(kapali);
    g.baslik->setText(QStringLiteral("x"));
    g.konu->setPlainText(QStringLiteral("y"));
    QSignalSpy bitti2(&g, &Tmailform::GonderimBitti);
    g.Button2Click();
    QVERIFY(bitti2.wait(20000));
    QCOMPARE(o.mesaj.Son().metin, QString::fromUtf8(BaglantiKurulamiyorMetni));
    QCOMPARE(o.sunucu.Mailler().size(), 2);
  }
};

QTEST_MAIN(TstIcerikSayfalar)
#include "tst_icerik_sayfalar.moc"
