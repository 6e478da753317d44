/*
 * Builds the main window and drives a session through it. The constructor creates the frame and
 * one page object per tab, and gives each page a TSayfaBaglami from Baglam that carries the shared
 * connection and session record. FormCreate must run after construction: it resets the session
 * record, points the connection at the configured server, runs the login and applies the role
 * rules, then starts the loading sequence and the notification channel. Menu handlers open modal
 * side windows with the same context, and closing asks for confirmation before ending the program
 * and dropping the channel.
 */
#include "mainwindow/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QToolButton>

#include "desk/acilisreklamu.h"
#include "desk/kullanicikayitu.h"
#include "desk/mailformu.h"
#include "desk/raporformu.h"
#include "desk/seccariu.h"
#include "mainwindow/bildirim.h"
#include "mainwindow/sayfa_bakiye.h"
#include "mainwindow/sayfa_ekstre.h"
#include "mainwindow/sayfa_onceki.h"
#include "mainwindow/sayfa_dosya.h"
#include "mainwindow/sayfa_duyuru.h"
#include "mainwindow/sayfa_odeme.h"
#include "mainwindow/sayfa_yeniler.h"
#include "mainwindow/sayfa_sepet.h"
#include "mainwindow/sayfa_stok.h"
#include "mainwindow/sekmeciz.h"
#include "platform/controls/gorunum.h"
#include "platform/controls/mesajkutusu.h"
#include "platform/core/veriseti.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/disacici.h"
#include "session/girisformu.h"
#include "session/programayarlari.h"
#include "session/utils.h"

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      bagc(std::make_unique<TSQLConnection>()),
      sbilgi(std::make_unique<TSonucBilgisi>()),
      kapandi_(std::make_shared<std::atomic_bool>(false)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Dravik B2B Programı"));
  resize(1350, 710);
  setFont(PencereYazisi());


  // The frame comes before any page, because Baglam and the connects below read its widgets:
  // sPageControl1, araedit, the tabs and the buttons.
  CerceveKur();
  SepetSayfasi = new TSepetSayfasi(Baglam().Sayfasi(ssepet), this);
  sepet = SepetSayfasi->sepet;
  SepetYazici = SepetSayfasi->Yazici;
  // Every change of the basket page's total is copied into FSepetTutar.
  connect(SepetSayfasi, &TSepetSayfasi::ToplamDegisti, this, [this](double g) { FSepetTutar = g; });
  // The stock page adds to the basket through the basket page's writer, so the basket page has to
  // be built first.
  StokSayfasi = new TStokSayfasi(Baglam().Sayfasi(sstoklistesi, gifstokara), *SepetYazici, this);
  stok = StokSayfasi->stok;
  connect(SpeedButton2, &QToolButton::clicked, StokSayfasi, &TStokSayfasi::SpeedButton2Click);
  connect(SpeedButton1, &QToolButton::clicked, StokSayfasi, &TStokSayfasi::SpeedButton1Click);
  OncekiSayfasi = new TOncekiSayfasi(Baglam().Sayfasi(sonceki, gifoncekiler), this);
  ONCEKILER = OncekiSayfasi->ONCEKILER;
  EkstreSayfasi = new TEkstreSayfasi(Baglam().Sayfasi(sccariekstre, gifekstre), this);
  EKSTRE = EkstreSayfasi->EKSTRE;
  BakiyeSayfasi = new TBakiyeSayfasi(Baglam().Sayfasi(sTabbakiyeler), this);

  YeniStokSayfasi = YeniStokSayfasiKur(Baglam().Sayfasi(syeniler, gifyeniler), *SepetYazici, this);
  YENILER = YeniStokSayfasi->veri;
  KampanyaSayfasi = KampanyaSayfasiKur(Baglam().Sayfasi(skampanyali, gifkampanyali), *SepetYazici, this);
  kampstok = KampanyaSayfasi->veri;
  DuyuruSayfasi = new TDuyuruSayfasi(Baglam().Sayfasi(sTabSheetduyuru, gifduyuru),
                                     [this](const QString& b) { DuyuruBaglantisiIzle(b); }, this);
  DosyaSayfasi = new TDosyaSayfasi(Baglam().Sayfasi(tabdosya, gifdosyalar), this);
  dosyatable = DosyaSayfasi->dosyatable;
  // The payment page's callback switches the page control to the stock list tab.
  OdemeSayfasi = new TOdemeSayfasi(Baglam().Sayfasi(ss), [this] { sPageControl1->AktifAta(sstoklistesi); }, this);
}

TSayfaBaglami TForm1::Baglam() const {
  TSayfaBaglami b;
  b.baglanti = bagc.get();
  b.oturum = sbilgi.get();
  // Baglam is const, but the pages are given a non-const window pointer, so the cast drops const
  // here.
  b.pencere = const_cast<TForm1*>(this);
  b.sayfalar = sPageControl1;
  b.arama = araedit;
  return b;
}

TForm1::~TForm1() {
  // Anything holding a copy of this shared flag can still read it after the window is destroyed.
  // The flag is set before the channel is dropped.
  kapandi_->store(true);
  kanal_.reset();
}

bool TForm1::FormCreate() {
  _acilisadet = 0;
  setWindowTitle(QStringLiteral("Dravik B2B Programı"));
  MesajKutusuYaziBoyutuAta(15);
  // The application's title (the taskbar's group name); the window caption stays the long name.
  QCoreApplication::setApplicationName(QStringLiteral("Dravik B2B"));

  // A new session record; the object itself stays, the pages hold it through their context.
  *sbilgi = TSonucBilgisi{};
  sbilgi->SetBilgiSayarAdi(BilgisayarAdiAl());
  sbilgi->SetBilgisayarKullanici(KullaniciAdiAl());
  sbilgi->SetIcip(YerelIpAl());
  sbilgi->SetBILGISAYARID(KimlikAl());

  // Host and port are set before the login, so the connection the login dialog uses already points
  // at the configured server.
  bagc->Params[QStringLiteral("HostName")] = ProgramAyarlari().SunucuHost;
  bagc->Params[QStringLiteral("Port")] = ProgramAyarlari().SunucuPort;
  WebSitesi1->setText(WebSitesiKisaAdi());

  // A false result means the login step has already ended the program, so neither loading nor
  // notifications start.
  if (!GirisVeYetkiAyarla()) return false;

  // When the sequence ends, a minimised window is brought back maximised.
  YuklemeSirasiBaslat([this] {
    if (isMinimized()) showMaximized();
  });
  // The channel is registered only after KimlikAyarla has given the connection the caller's
  // identity.
  BildirimKaydet();
  return true;
}

bool TForm1::GirisVeYetkiAyarla() {
  {
    // The login dialog lives in its own block, so it is destroyed before the checks below.
    Tgirisform giris(this);
    giris.bagim = bagc.get();
    giris.Bilgim = sbilgi.get();
    if (giris.exec() != QDialog::Accepted) {
      ProgramiBitir();
      return false;
    }
  }
  // A login that was accepted but left Disip blank still ends the program.
  if (sbilgi->Disip().trimmed().isEmpty()) {
    ProgramiBitir();
    return false;
  }
  // from now on every call and the notification channel say who calls
  bagc->KimlikAyarla(sbilgi->BILGISAYARID(), sbilgi->ADI());
  RolKurallariUygula();
  return true;
}

void TForm1::RolKurallariUygula() {
  // The rules are derived from the customer type. Each flag shows or hides one control or tab, and
  // every page applies the same rules to its own widgets.
  Roller = RolKurallari(sbilgi->MusteriTipi());
  musteritus->setVisible(Roller.musteritus);
  R1->setVisible(Roller.raporlar);
  sPageControl1->SekmeGorunurAta(skampanyali, Roller.kampanyaSayfasi);
  StokSayfasi->RolleriUygula(Roller);
  SepetSayfasi->RolleriUygula(Roller);
  YeniStokSayfasi->RolleriUygula(Roller);
  KampanyaSayfasi->RolleriUygula(Roller);
}

void TForm1::G1Click() { close(); }

void TForm1::M1Click() {
  Tmailform f(this);
  f.Ac(Baglam());
  f.exec();
}

void TForm1::N4Click() {
  Tkullanicikayit f(this);
  f.Ac(Baglam());
  f.exec();
}

void TForm1::R1Click() {
  Traporform f(this);
  // The report window is given a cloned connection of its own rather than bagc.
  f.bag = bagc->Clone();
  f.sbilgi = sbilgi.get();
  f.exec();
}

void TForm1::musteritusClick() { BaskaCariSec(); }

void TForm1::BaskaCariSec() {
  {
    // Whatever the desk's result, the session names the customer to work for.
    Tseccari masa(this);
    masa.bag = bagc.get();
    masa.bilgim = sbilgi.get();
    masa.SepetSayisiYaz();
    masa.TusSonuclari();
    masa.exec();
  }
  // Whatever the desk returned, the header, the basket, a stock list emptied to the caption
  // "0=Stok Listesi" (count=name) and the stock tab follow the session's customer, and then
  // CariDegisti is emitted.
  AnaBilgiAl();
  SepetSayfasi->SepetYukle();
  StokSayfasi->Temizle(QStringLiteral("0=Stok Listesi"));
  sPageControl1->AktifAta(sstoklistesi);
  araedit->selectAll();
  araedit->setFocus();
  emit CariDegisti();
}

void TForm1::WebSitesi1Click() {
  AdresAc(ProgramAyarlari().WebAdres);
  araedit->selectAll();
  araedit->setFocus();
}

bool TForm1::FormCloseQuery() {
  // Any answer but Yes keeps the program running; Yes ends the program before the close is
  // allowed.
  if (MesajGoster(QStringLiteral("Programdan Çıkmak İstiyor musunuz ?"), mtSoru, {mbYes, mbNo}, mbYes) != mrYes)
    return false;
  ProgramiBitir();
  return true;
}

void TForm1::FormClose() { kanal_.reset(); }

void TForm1::closeEvent(QCloseEvent* e) {
  // A refused question ignores the event, so the window stays open; otherwise the channel is
  // dropped and the close is accepted.
  if (!FormCloseQuery()) {
    e->ignore();
    return;
  }
  FormClose();
  e->accept();
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The frame strips are rescaled after the base handler has applied the new size.
  CerceveyiOlcekle();
}

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Focus is set only on the first show, so later shows keep wherever the user left it.
  if (gosterildi_) return;
  gosterildi_ = true;
  // A dealer who starts typing searches: the first focus is the search box.
  araedit->setFocus();
}

void TForm1::AcilisReklamGoster() {
  // One window at a time: a notification while it is open leaves it as it is.
  if (_acilisadet == 0 || reklam_) return;
  // Modal to the main window without holding up the caller (the loading sequence's end).
  auto* w = new Tacilisreklam(this);
  reklam_ = w;
  // With WA_DeleteOnClose the window frees itself when closed, and the QPointer reklam_ then turns
  // null, which lets a later call open a new one.
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->Ac(Baglam());
  connect(w, &QDialog::finished, this, [this, w](int sonuc) {
    // Only an accepted window passes its arama text through the link rule.
    if (sonuc == QDialog::Accepted) DuyuruBaglantisiIzle(w->arama);
  });
  // open() shows the window modally but returns at once, unlike exec().
  w->open();
}

Tacilisreklam* TForm1::AcikReklam() const { return qobject_cast<Tacilisreklam*>(reklam_.data()); }

void TForm1::DuyuruBaglantisiIzle(const QString& baglanti) {
  if (baglanti.trimmed().isEmpty()) return;
  // The matches are exact and case-sensitive; only blankness is tested on the trimmed text.
  if (baglanti == QStringLiteral("#KAMPANYA#")) {
    sPageControl1->AktifAta(skampanyali);
  } else if (baglanti == QStringLiteral("#YENİ#")) {
    sPageControl1->AktifAta(syeniler);
  } else {
    // Any other text becomes the search term, and the search runs as the Ara button would run it.
    araedit->setText(baglanti);
    StokSayfasi->SpeedButton2Click();
  }
}

void TForm1::BildirimKaydet() {
  // The callback holds only a QPointer, so a notification that arrives after the window is gone
  // does nothing.
  QPointer<TForm1> pencere(this);
  kanal_ = std::make_unique<TGeriBildirimKanali>(*bagc, [pencere] {
    if (pencere) pencere->GeriBildirimAl();
  });
}
