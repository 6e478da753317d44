/*
 * Implements the customer selection desk: status buttons, a search box, a grid over CARILER, a
 * details panel for the focused row and a popup menu of reports and balances. Lists go through
 * Listele, which runs one load at a time through yukleme_. When a load ends, Listele focuses the
 * first row, refills the panel and puts focus back on the search box or the grid. Button counts
 * and reports use ArkadaCagir: one server call on a cloned connection in a worker, with the answer
 * handled on the main thread. The opener sets bag and bilgim first, since most actions return
 * early without them.
 */
#include "desk/seccariu.h"

#include "ordering/bakiyesiparisleru.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "desk/tarihsecu.h"
#include "mainwindow/sayfayukle.h"
#include "platform/controls/buyukharf.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/core/oletarih.h"
#include "platform/core/paket.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "session/belgekaydet.h"
#include "session/disacici.h"
#include "platform/grid/kolontablosu.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/beklesinu.h"
#include "session/programayarlari.h"
#include "session/proxim.h"
#include "session/utils.h"

// Empty by default; B1Click calls it instead of opening the balances window whenever it is set.
std::function<void(Tseccari*, int)> Tseccari::BakiyeAcici;

namespace {

// Number pattern for the balance shown in the panel's "Bakiye" label.
const QString kTutarDeseni = QStringLiteral("#,###,##0.00");

// The customer grid: the fields the desk shows first, the rest offered from the header.
const TKolonTanimi kCariKolonlari[] = {
    {"CARINO", nullptr, 1, Gizle, Sunma},
    {"CARIKOD", "Cari Kod", 2, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Sayi},
    {"CARIADI", "Cari Adı", 5, Goster, Sun},
    {"SATICISI", "Satıcısı", 2, Goster, Sun},
    {"TLBAKIYE", "Bakiye", 2, Goster, Sun, Sag},
    {"DURUM", "Durum", 1, Goster, Sun},
    {"SEPET", "Sepet", 1, Goster, Sun, Sag},
    {"ALINDI", "Alındı", 1, Goster, Sun, Sag},
    {"ONAYLANDI", "Onaylandı", 1, Goster, Sun, Sag},
    {"GORULDU", "Görüldü", 1, Goster, Sun, Sag},
    {"HAZIRLANDI", "Hazırlandı", 1, Goster, Sun, Sag},
    {"PARCALIHAZIRLANDI", "Eksik Hazırlandı", 1, Goster, Sun, Sag},
    {"OZELKOD", "Özel Kod", 1, Gizle, Sun},
    {"KOD1", "Kod 1", 1, Gizle, Sun},
    {"KOD2", "Kod 2", 1, Gizle, Sun},
    {"KOD3", "Kod 3", 1, Gizle, Sun},
    {"KOD4", "Kod 4", 1, Gizle, Sun},
    {"KOD5", "Kod 5", 1, Gizle, Sun},
    {"TEL1", "Telefon 1", 1, Gizle, Sun},
    {"TEL2", "Telefon 2", 1, Gizle, Sun},
    {"ILCE", "İlçe", 1, Gizle, Sun},
    {"IL", "İl", 1, Gizle, Sun},
    {"GSM", "Gsm", 1, Gizle, Sun},
    {"YETKILI", "Yetkili", 1, Gizle, Sun},
    {"INDIRIM", "İndirim %", 1, Gizle, Sun, Sag},
    {"VADE", "Vade (Gün)", 1, Gizle, Sun, Sag},
    {"VADEKONTROLGUN", "Vade Kontrol Gün", 1, Gizle, Sun, Sag},
    {"VADEKONTROLAY", "Vade Kontrol Ay", 1, Gizle, Sun, Sag},
    {"VERGIDAIRESI", "Vergi Dairesi", 1, Gizle, Sun},
    {"VERGINO", "Vergi No", 1, Gizle, Sun},
    {"ADRES1", "Adres 1", 1, Gizle, Sun},
    {"ADRES2", "Adres 2", 1, Gizle, Sun},
    {"ANAGRUP", "Ana Grup", 1, Gizle, Sun},
    {"ALTGRUP", "Alt Grup", 1, Gizle, Sun},
    {"FAX1", "Fax 1", 1, Gizle, Sun},
    {"FAX2", "Fax 2", 1, Gizle, Sun},
    {"EMAIL", "E-mail", 1, Gizle, Sun},
};

// One call of the desk on a worker with a clone of the connection; sonra runs on the main
// thread only while the desk lives. A failed connection shows the connection message, an error
// of the call as ayar says.
void ArkadaCagir(QObject* sahip, const TSQLConnection& bag, std::function<void(TServerMethods1Client&)> cagri,
                 TCagriAyari ayar, std::function<void(const TCagriSonucu&)> sonra) {
  // The clone is held by a shared_ptr captured in the worker lambda, so it outlives this function
  // and the call runs on its own connection.
  std::shared_ptr<TSQLConnection> klon(bag.Clone());
  auto sonuc = std::make_shared<TCagriSonucu>();
  // sonuc is shared by both lambdas: the worker writes the call's result into it, and sonra
  // receives that same object.
  Async([klon, cagri = std::move(cagri), ayar, sonuc] { *sonuc = BaglantidaCagir(*klon, cagri, ayar); })
      ->Await(sahip, [sonuc, sonra = std::move(sonra)] { sonra(*sonuc); });
}

// A sunken horizontal line used as a separator in the details panel.
QFrame* Cizgi(QWidget* ust) {
  auto* f = new QFrame(ust);
  f->setFrameShape(QFrame::HLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

}  // namespace

QString RaporDosyaAdi(int raporNo, int cariNo) {
  // The two numbers are added, not joined: report 7 for customer 12 gives "rapor19.pdf", and
  // report 6 with customer 0 gives "rapor6.pdf".
  return QStringLiteral("rapor") + QString::number(raporNo + cariNo) + QStringLiteral(".pdf");
}

// Replaces each dotless ı (U+0131) with i, then trims the ends: "  ışık " becomes "işik".
QString Tseccari::AramaMetni(const QString& yazilan) {
  QString m = yazilan;
  m.replace(QChar(0x0131), QLatin1Char('i'));
  return m.trimmed();
}

Tseccari::Tseccari(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("seccari"));
  setWindowTitle(QStringLiteral("Cari Seçimi"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  CARILER = new TClientDataSet(this);
  CARILER->setObjectName(QStringLiteral("CARILER"));

  auto* dikey = new QVBoxLayout(this);
  dikey->setContentsMargins(6, 6, 6, 6);
  auto* ust = new QWidget(this);
  ust->setObjectName(QStringLiteral("Panel1"));
  UstKur(ust);
  dikey->addWidget(ust);

  auto* orta = new QHBoxLayout;
  cxGrid1 = new TVeriIzgarasi(this);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  // Tall rows and header, incremental search, filter buttons and a footer on the customer grid.
  cxGrid1->SetSatirYuksekligi(40);
  cxGrid1->SetBaslikYuksekligi(40);
  cxGrid1->SetArtimliArama(true);
  cxGrid1->SetFiltreDugmeleri(true);
  cxGrid1->SetAltBilgiGoster(true);
  KolonlariKur(*cxGrid1, QStringLiteral("cxGrid1DBTableView1"), kCariKolonlari);
  cxGrid1->SetVeriSeti(CARILER);
  orta->addWidget(cxGrid1, 1);
  // PaneliKur creates GroupBox1, so it must run before the panel is added to the row.
  PaneliKur();
  orta->addWidget(GroupBox1);
  dikey->addLayout(orta, 1);

  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  Button1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Seç"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Vazgeç"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  for (QPushButton* b : {Button1, Button2}) {
    b->setMinimumSize(130, 40);
    b->setAutoDefault(false);
    alt->addWidget(b);
  }
  dikey->addLayout(alt);
  connect(Button1, &QPushButton::clicked, this, &Tseccari::CariSec);
  connect(Button2, &QPushButton::clicked, this, &Tseccari::Button2Click);

  // MenuKur parents the menu to cxGrid1, so it must follow the grid's creation.
  MenuKur();
  // Every change of the focused row refills the details panel from that row.
  connect(cxGrid1, &TVeriIzgarasi::OdakDegisti, this, &Tseccari::PaneliDoldur);
  connect(cxGrid1, &TVeriIzgarasi::CiftTiklandi, this, [this](int) { CariSec(); });
  connect(cxGrid1, &TVeriIzgarasi::BaglamMenusuIstendi, this, [this](int, const QPoint& yer) { PopupMenu1->popup(yer); });
  // The panel stays hidden until PaneliDoldur finds a valid row.
  GroupBox1->hide();
  NEdit1->setFocus();
}

Tseccari::~Tseccari() = default;

void Tseccari::UstKur(QWidget* ust) {
  auto* dikey = new QVBoxLayout(ust);
  dikey->setContentsMargins(0, 0, 0, 0);
  auto* tuslar = new QHBoxLayout;
  tuslar->setSpacing(6);
  QFont rakam(QStringLiteral("Tahoma"));
  rakam.setPixelSize(24);
  rakam.setBold(true);
  const QStyle* s = style();
  struct Tanim {
    QToolButton** tus;
    const char* ad;
    const char* ipucu;
    QStyle::StandardPixmap simge;
    int kod;  // list code, 0 for all customers
  };
  const Tanim tanimlar[] = {
      {&sBitBtn2, "sBitBtn2", "Tüm Carileri Listeler", QStyle::SP_FileDialogDetailedView, 0},
      {&sepettus, "sepettus", "Sipariş sepetinde \r\nstok olan carileri listeler.", QStyle::SP_DriveFDIcon, 1},
      {&alinditus, "alinditus", "Yeni Alınan \r\nSiparişleri Listeler", QStyle::SP_FileDialogNewFolder, 2},
      {&onaylanditus, "onaylanditus", "Onaylanan Siparişler", QStyle::SP_DialogApplyButton, 3},
      {&goruldutus, "goruldutus", "Görülen Siparişler", QStyle::SP_FileDialogContentsView, 4},
      {&parcalihazirlandi, "parcalihazirlandi", "Eksik Hazırlanan siparişler", QStyle::SP_MessageBoxWarning, 5},
      {&hazirlanditus, "hazirlanditus", "Hazırlanan Siparişler", QStyle::SP_DialogSaveButton, 6},
      {&sevktus, "sevktus", "Sevk Edilen Siparişler", QStyle::SP_ArrowForward, 7},
  };
  // Each definition becomes one button. Code 0 lists all customers through sBitBtn2Click; codes 1
  // to 7 call CariSepetListele with that code.
  for (const Tanim& t : tanimlar) {
    auto* b = new QToolButton(ust);
    b->setObjectName(QLatin1String(t.ad));
    b->setToolTip(QString::fromUtf8(t.ipucu));
    b->setIcon(s->standardIcon(t.simge));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setFont(rakam);
    b->setStyleSheet(QStringLiteral("QToolButton { color: rgb(220, 0, 0); }"));
    b->setMinimumSize(110, 56);
    b->setAutoRaise(false);
    *t.tus = b;
    tuslar->addWidget(b);
    if (t.kod == 0)
      connect(b, &QToolButton::clicked, this, &Tseccari::sBitBtn2Click);
    else
      connect(b, &QToolButton::clicked, this, [this, k = t.kod] { CariSepetListele(k); });
  }
  tuslar->addStretch(1);
  dikey->addLayout(tuslar);

  auto* arama = new QHBoxLayout;
  auto* resim = new QLabel(ust);
  resim->setObjectName(QStringLiteral("Image1"));
  resim->setPixmap(s->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(24, 24));
  arama->addWidget(resim);
  NEdit1 = new QLineEdit(ust);
  NEdit1->setObjectName(QStringLiteral("NEdit1"));
  NEdit1->setFixedWidth(340);
  QFont yazi(QStringLiteral("Tahoma"));
  yazi.setPixelSize(18);
  NEdit1->setFont(yazi);
  BuyukHarfYap(NEdit1);
  // Lets eventFilter catch Enter in the search box.
  NEdit1->installEventFilter(this);
  arama->addWidget(NEdit1);
  mesgul = new TMesgulGosterge(ust);
  mesgul->setObjectName(QStringLiteral("mesgul"));
  mesgul->Durdur();
  arama->addWidget(mesgul);
  arama->addStretch(1);
  dikey->addLayout(arama);
}

void Tseccari::PaneliKur() {
  GroupBox1 = new QGroupBox(QStringLiteral("Cari Bilgileri"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setFixedWidth(340);
  auto* l = new QGridLayout(GroupBox1);
  l->setVerticalSpacing(3);
  l->setColumnStretch(1, 1);
  int r = 0;
  // Each value label takes the next row in column 1, advancing r. Multi-value captions therefore
  // span several rows: "Adres:" takes three.
  auto deger = [&](QLabel*& d, const char* ad) {
    d = new QLabel(GroupBox1);
    d->setObjectName(QLatin1String(ad));
    d->setTextInteractionFlags(Qt::TextSelectableByMouse);
    d->setWordWrap(true);
    QFont f = d->font();
    f.setBold(false);
    d->setFont(f);
    l->addWidget(d, r++, 1);
    return d;
  };
  // The caption sits in column 0 on the row of its first value, before deger advances r.
  auto satir = [&](const char* baslik, std::initializer_list<std::pair<QLabel**, const char*>> degerler) {
    auto* b = new QLabel(QString::fromUtf8(baslik), GroupBox1);
    b->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->addWidget(b, r, 0);
    for (const auto& [d, ad] : degerler) deger(*d, ad);
  };
  // The separator spans both columns and takes a row of its own.
  auto cizgi = [&] { l->addWidget(Cizgi(GroupBox1), r++, 0, 1, 2); };
  satir("CariKod:", {{&carikod, "carikod"}});
  satir("Cari Adı:", {{&cariadi, "cariadi"}});
  satir("Yetkili:", {{&yetkili, "yetkili"}});
  cizgi();
  satir("Özel Kod:", {{&ozelkod, "ozelkod"}});
  satir("Ana Grup:", {{&anagrup, "anagrup"}});
  satir("Alt Grup:", {{&altgrup, "altgrup"}});
  cizgi();
  satir("Adres:", {{&adres1, "adres1"}, {&adres2, "adres2"}, {&ilce, "ilce"}});
  satir("Vergi D.:", {{&vergi, "vergi"}});
  satir("Telefon:", {{&telefon1, "telefon1"}, {&telefon2, "telefon2"}});
  satir("Fax:", {{&fax1, "fax1"}, {&fax2, "fax2"}});
  satir("Gsm:", {{&gsm, "gsm"}});
  satir("E-mail:", {{&email, "email"}});
  cizgi();
  satir("İndirim %:", {{&indirim, "indirim"}});
  satir("Vade (Gün):", {{&vade, "vade"}});
  cizgi();
  satir("Bakiye:", {{&bakiye, "bakiye"}});
  bakiye->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The stretch on the row after the last one keeps the entries packed at the top.
  l->setRowStretch(r, 1);
}

void Tseccari::MenuKur() {
  // Parented to the grid; the grid's context-menu signal pops it up at the requested point.
  PopupMenu1 = new QMenu(cxGrid1);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  C1 = PopupMenu1->addAction(QStringLiteral("Cari Özeti Göster"), this, &Tseccari::C1Click);
  C1->setObjectName(QStringLiteral("C1"));
  PopupMenu1->addSeparator();
  B1 = PopupMenu1->addAction(QStringLiteral("Bakiyelerini Göster"), this, &Tseccari::B1Click);
  B1->setObjectName(QStringLiteral("B1"));
  PopupMenu1->addSeparator();
  CariAlSatTablosuSatcl1 = PopupMenu1->addAction(QStringLiteral("Cari Alış Satış Tablosu (Satıcılı)"), this,
                                                 &Tseccari::CariAlSatTablosuSatcl1Click);
  CariAlSatTablosuSatcl1->setObjectName(QStringLiteral("CariAlSatTablosuSatcl1"));
  CariTopluAlacakVadeleri1 =
      PopupMenu1->addAction(QStringLiteral("Cari Toplu Alacak Vadeleri"), this, &Tseccari::CariTopluAlacakVadeleri1Click);
  CariTopluAlacakVadeleri1->setObjectName(QStringLiteral("CariTopluAlacakVadeleri1"));
}

// Bundles the connection, the session and this window into a page context. The const_cast only
// fills the non-const window pointer.
TSayfaBaglami Tseccari::Baglam() const {
  TSayfaBaglami b;
  b.baglanti = bag;
  b.oturum = bilgim;
  b.pencere = const_cast<Tseccari*>(this);
  return b;
}

void Tseccari::showEvent(QShowEvent* e) {
  // boyutlandi_ limits the sizing to the first show, so later shows keep whatever size the window
  // has.
  if (!boyutlandi_) {
    // The screen's work area less 100 pixels each way, 50 pixels from its left and top edges.
    boyutlandi_ = true;
    if (QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen()) {
      const QRect alan = ekran->availableGeometry();
      // With a 1920×1040 work area at 0,0, the desk gets 50,50 and a size of 1820×940.
      setGeometry(alan.x() + 50, alan.y() + 50, alan.width() - 100, alan.height() - 100);
    }
  }
  QDialog::showEvent(e);
}

bool Tseccari::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == NEdit1 && olay->type() == QEvent::KeyPress) {
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    // Return and keypad Enter both run the search and are consumed here, so they go no further.
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
      CariListele();
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}

void Tseccari::keyPressEvent(QKeyEvent* e) {
  // Escape does not leave the desk: at the login that would end the program.
  if (e->key() == Qt::Key_Escape) {
    // Accepting the key ends its handling here, so QDialog never sees Escape and does not reject.
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

// ------------------------------------------------------------------ button captions

void Tseccari::SepetSayisiYaz() {
  // Without a connection the caption is left as it is.
  if (!bag) return;
  std::shared_ptr<TSonucBilgisi> oturum(OturumKopyasi(bilgim));
  auto n = std::make_shared<int>(0);
  ArkadaCagir(
      this, *bag, [oturum, n](TServerMethods1Client& p) { *n = p.SepetSayisi(OturumKopyasi(oturum.get())); },
      {1, THataGosterimi::Metin}, [this, n](const TCagriSonucu& c) {
        if (!c) return;
        // A count below 1 leaves the caption blank: 0 shows nothing, 3 shows "3". A failed call (c
        // false) changes nothing and emits no signal.
        sepettus->setText(*n < 1 ? QString() : QString::number(*n));
        emit SayilarYazildi();
      });
}

void Tseccari::TusSonuclari() {
  // Fills the six status captions after codes 2 to 7 in one call. A failed call leaves every
  // caption unchanged.
  if (!bag) return;
  std::shared_ptr<TSonucBilgisi> oturum(OturumKopyasi(bilgim));
  auto t = std::make_shared<TTusSonuclari>();
  ArkadaCagir(
      this, *bag,
      // The proxy owns the returned record: its values are copied before the proxy goes.
      [oturum, t](TServerMethods1Client& p) { t->Kopyala(p.TusSonuclariVer(OturumKopyasi(oturum.get()))); },
      {1, THataGosterimi::Metin}, [this, t](const TCagriSonucu& c) {
        if (!c) return;
        alinditus->setText(QString::number(t->Alindi()));
        onaylanditus->setText(QString::number(t->Onaylandi()));
        goruldutus->setText(QString::number(t->Goruldu()));
        parcalihazirlandi->setText(QString::number(t->ParcaliHazirlandi()));
        hazirlanditus->setText(QString::number(t->Hazirlandi()));
        sevktus->setText(QString::number(t->SevkEdildi()));
        emit SayilarYazildi();
      });
}

// ------------------------------------------------------------------ lists

void Tseccari::Listele(std::function<void(TServerMethods1Client&, TClientDataSet&)> cagri, bool aramayaDon) {
  // A second list request while one is loading is dropped; bitti lowers yukleme_ again whether or
  // not the load succeeded.
  if (!bag || yukleme_ > 0) return;
  ++yukleme_;
  TSayfaYuklemesi y;
  y.izgara = cxGrid1;
  // The whole top panel, with the buttons and the search box, is the widget handed over to lock
  // during the load.
  y.kilitli = findChild<QWidget*>(QStringLiteral("Panel1"));
  y.mesgul = mesgul;
  y.veri = CARILER;
  y.cagri = std::move(cagri);
  y.hataGosterimi = THataGosterimi::Metin;
  y.bitti = [this, aramayaDon](int, bool basarili) {
    --yukleme_;
    cxGrid1->EnUygunGenislik();
    // The first row is focused only when rows exist. PaneliDoldur then hides the panel if the
    // focused row is invalid.
    if (CARILER->Active() && CARILER->RecordCount() > 0) cxGrid1->SetOdakSatiri(0);
    PaneliDoldur(cxGrid1->OdakSatiri());
    if (aramayaDon) {
      NEdit1->selectAll();
      NEdit1->setFocus();
    } else {
      cxGrid1->setFocus();
    }
    emit ListeYuklendi(basarili);
  };
  SayfaYukle(this, *bag, std::move(y));
}

void Tseccari::CariListele() {
  // The text is read and cleaned when the search starts, so later typing does not change this
  // search.
  const QString aranan = AramaMetni(NEdit1->text());
  std::shared_ptr<TSonucBilgisi> oturum(OturumKopyasi(bilgim));
  Listele([oturum, aranan](TServerMethods1Client& p,
                           TClientDataSet& ds) { ReaderToDataSet(p.CariAra(OturumKopyasi(oturum.get()), aranan), ds); },
          true);
}

void Tseccari::sBitBtn2Click() {
  // Clearing the box first makes the search run with an empty text.
  NEdit1->clear();
  CariListele();
}

void Tseccari::CariSepetListele(int n) {
  std::shared_ptr<TSonucBilgisi> oturum(OturumKopyasi(bilgim));
  Listele([oturum, n](TServerMethods1Client& p,
                      TClientDataSet& ds) { ReaderToDataSet(p.CariSepetVer(OturumKopyasi(oturum.get()), n), ds); },
          n == 1);
}

// ------------------------------------------------------------------ focused customer

QString Tseccari::OdakMetni(const char* alan) const {
  const int satir = cxGrid1->OdakSatiri();
  TField* f = CARILER->Active() ? CARILER->FindField(QLatin1String(alan)) : nullptr;
  // Returns an empty text when no row is focused, the dataset is inactive, the field is missing,
  // the row is out of range or the value is null.
  if (satir < 0 || !f || satir >= CARILER->RecordCount() || CARILER->IsNullAt(satir, f->Index())) return {};
  return CARILER->TextAt(satir, f->Index());
}

int Tseccari::OdakCariNo() const {
  const int satir = cxGrid1->OdakSatiri();
  TField* f = CARILER->Active() ? CARILER->FindField(QStringLiteral("CARINO")) : nullptr;
  // Gives -1 when no usable row exists and 0 when CARINO is null, so callers can tell the two
  // cases apart.
  if (satir < 0 || !f || satir >= CARILER->RecordCount()) return -1;
  return CARILER->IsNullAt(satir, f->Index()) ? 0 : int(CARILER->IntAt(satir, f->Index()));
}

void Tseccari::PaneliDoldur(int satir) {
  // An out-of-range row or an inactive dataset hides the panel rather than showing stale values.
  if (satir < 0 || !CARILER->Active() || satir >= CARILER->RecordCount()) {
    GroupBox1->hide();
    return;
  }
  carikod->setText(OdakMetni("CARIKOD"));
  cariadi->setText(OdakMetni("CARIADI"));
  yetkili->setText(OdakMetni("YETKILI"));
  ozelkod->setText(OdakMetni("OZELKOD"));
  anagrup->setText(OdakMetni("ANAGRUP"));
  altgrup->setText(OdakMetni("ALTGRUP"));
  adres1->setText(OdakMetni("ADRES1"));
  adres2->setText(OdakMetni("ADRES2"));
  // The parts are joined with "/" even when empty, so a row with neither ILCE nor IL shows just
  // "/".
  ilce->setText(OdakMetni("ILCE") + QStringLiteral("/") + OdakMetni("IL"));
  vergi->setText(OdakMetni("VERGIDAIRESI") + QStringLiteral("/") + OdakMetni("VERGINO"));
  telefon1->setText(OdakMetni("TEL1"));
  telefon2->setText(OdakMetni("TEL2"));
  fax1->setText(OdakMetni("FAX1"));
  fax2->setText(OdakMetni("FAX2"));
  gsm->setText(OdakMetni("GSM"));
  email->setText(OdakMetni("EMAIL"));
  double tl = 0;
  // A missing or null TLBAKIYE shows as zero in the amount pattern, followed by the DURUM text.
  if (TField* f = CARILER->FindField(QStringLiteral("TLBAKIYE")); f && !CARILER->IsNullAt(satir, f->Index()))
    tl = CARILER->FloatAt(satir, f->Index());
  bakiye->setText(FormatFloat(kTutarDeseni, tl) + QStringLiteral(" ") + OdakMetni("DURUM"));
  vade->setText(OdakMetni("VADE"));
  indirim->setText(OdakMetni("INDIRIM"));
  GroupBox1->show();
}

void Tseccari::CariSec() {
  const int carino = OdakCariNo();
  // Both -1 (no row) and 0 (null CARINO) are refused, as is a missing session record.
  if (carino <= 0 || !bilgim) return;
  bilgim->SetCARINO(carino);
  bilgim->Setcarikod(OdakMetni("CARIKOD"));
  bilgim->SetCariAdi(OdakMetni("CARIADI"));
  accept();
}

void Tseccari::Button2Click() {
  ProgramiBitir();
  reject();  // reached only where the end of the program is held back (tests)
}

// ------------------------------------------------------------------ reports and balances

bool Tseccari::TarihSor(bool ikiTarih, QDate& t1, QDate& t2) {
  Ttarihsec d(this);
  // In one-day mode the picker asks for a single date, and t2 is set equal to t1.
  if (!ikiTarih) d.TekTarih();
  if (d.exec() != QDialog::Accepted) return false;
  t1 = d.Tarih1();
  t2 = ikiTarih ? d.Tarih2() : t1;
  return true;
}

void Tseccari::C1Click() {
  const int carino = OdakCariNo();
  QDate t1, t2;
  if (carino <= 0 || !TarihSor(false, t1, t2)) return;
  // Report 6 gets the one chosen day as both ends of the range, with the focused row's seller.
  RaporGoster(6, carino, t1, t1, OdakMetni("SATICISI"));
}

void Tseccari::CariAlSatTablosuSatcl1Click() {
  // The table of the customer on the focused row, the one the seller picked the item on.
  const int carino = OdakCariNo();
  QDate t1, t2;
  if (carino <= 0 || !TarihSor(true, t1, t2)) return;
  RaporGoster(7, carino, t1, t2, OdakMetni("SATICISI"));
}

void Tseccari::CariTopluAlacakVadeleri1Click() {
  QDate t1, t2;
  if (!TarihSor(false, t1, t2)) return;
  // The session's own name goes as the seller only when MusteriTipi is 1; otherwise "." is sent.
  const QString satici = bilgim && bilgim->MusteriTipi() == 1 ? bilgim->ADI() : QStringLiteral(".");
  // Customer 0 is passed, so the file is "rapor6.pdf", the same name C1Click uses for customer 0.
  RaporGoster(6, 0, t1, t1, satici);
}

void Tseccari::B1Click() {
  const int carino = OdakCariNo();
  // Only -1 stops here, so a row whose CARINO is null still goes on, with 0.
  if (carino < 0) return;
  if (BakiyeAcici) {
    BakiyeAcici(this, carino);
    return;
  }
  if (!bag || !bilgim) return;
  // The balances of the focused customer: a copy of the session naming him, the window
  // maximised and modal over the desk.
  TSonucBilgisi musteri;
  // The copy lets the focused customer's number be set without changing the opener's session
  // record.
  musteri.Kopyala(bilgim);
  musteri.SetCARINO(carino);
  BakiyeSiparisleriniGoster(this, bag, &musteri, TBakiyeAcilisi::Masa);
}

void Tseccari::RaporGoster(int raporNo, int cariNo, const QDate& tarih1, const QDate& tarih2, const QString& saticiAdi) {
  if (!bag) return;
  const QString klasor = BelgelerKlasoru();
  const QString ad = RaporDosyaAdi(raporNo, cariNo);
  // The previous report of that name goes first: a failed fetch never shows an old one.
  QFile::remove(KlasordekiYol(klasor, ad));
  // Without a session record the call is made with idno 0.
  const int idno = bilgim ? bilgim->Sirano() : 0;
  const double d1 = TarihtenOle(tarih1), d2 = TarihtenOle(tarih2);
  auto kopya = std::make_shared<QByteArray>();
  // Only a failed connection is reported; an error of the call or a short stream saves nothing.
  ArkadaCagir(
      this, *bag,
      [=](TServerMethods1Client& p) {
        qint64 boy = 0;
        QIODevice* akis = p.RaporGetir(raporNo, raporNo, idno, cariNo, saticiAdi, d1, d2, boy);
        // A zero length or a failed copy leaves the buffer empty, and the callback then saves
        // nothing.
        if (boy == 0 || !AkisKopyala(akis, boy, *kopya)) kopya->clear();
      },
      {1, THataGosterimi::Sessiz}, [this, klasor, ad, kopya](const TCagriSonucu& c) {
        TBelgeKaydi k;
        // Saving needs both a successful call and a non-empty buffer; otherwise k keeps its
        // default value.
        if (c && !kopya->isEmpty()) {
          k = BelgeKaydet(klasor, ad, *kopya, TVarOlanDosya::Degistir);
          // A report that came but cannot be written is said so; a failed fetch stays silent.
          if (!k.tamam) MesajGoster(k.hata, mtHata, {mbOK}, mbOK);
        }
        // The file is opened only after it was saved; acildi reports whether opening worked.
        const bool acildi = k.tamam && DosyaAc(k.yol);
        // A report that was not saved is signalled with an empty path.
        emit RaporBitti(k.tamam ? k.yol : QString(), acildi);
      });
}
