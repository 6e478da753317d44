/*
 * Builds the basket page and its pure helpers: totals over rows marked 1 in SEC, a snapshot of the
 * selected rows, parsing of the extra discount answer, and the payment text. The grid shows the
 * server's basket with a selection bar, a totals box and send/export buttons. Every load reads
 * into a separate set through SepetiOku, then SepetiGoster refits the columns, updates the counter
 * and recomputes the totals. Mark changes, edits and deletes go to the server, with a silent
 * reread after failures. Sending snapshots the selection, runs the confirmation dialog, rereads
 * and compares the basket, then saves the order.
 */
#include "mainwindow/sayfa_sepet.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "mainwindow/alanoku.h"
#include "mainwindow/rolkurallari.h"
#include "mainwindow/sekmeciz.h"
#include "mainwindow/sepetyazici.h"
#include "ordering/ONAYSIPU.h"
#include "platform/core/iscioncelik.h"
#include "platform/core/paket.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgaraikonlari.h"
#include "platform/grid/kolontablosu.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/beklesinu.h"
#include "session/proxim.h"

namespace {

const QString kTutarDeseni = QStringLiteral("#,###,##0.00");

using alanoku::Metin;
using alanoku::Tamsayi;

// The basket grid's 53 columns in their order.
const TKolonTanimi kSepetKolonlari[] = {
    {"SEC", "Seç", 1, Goster, Sunma, Orta, TKolonTuru::Onay},
    {"VERILISTARIHI", "Sipariş Tarihi", 1, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Sayi},
    {"SIRANO", nullptr, 1, Gizle, Sunma},
    {"SIPARISNO", "Sipariş No", 1, Gizle, Sun},
    {"CARINO", nullptr, 1, Gizle, Sunma},
    {"TARIH", "Tarih", 1, Gizle, Sun},
    {"AKTAR", nullptr, 1, Gizle, Sunma},
    {"STOKNO", nullptr, 1, Gizle, Sunma},
    {"BARKOD", "Barkod", 2, Goster, Sun},
    {"FINISHKOD", "FinishKod", 1, Gizle, Sun},
    {"OEMNO", "OEMNo", 1, Gizle, Sun},
    {"STOKADI", "Stok Açıklama", 3, Goster, Sun},
    {"MIKTAR", "Miktar", 1, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"BIRIMFIYAT", "Birim Fiyat", 1, Goster, Sun, Sag},
    {"TUTAR", "Tutar", 1, Goster, Sun, Sag},
    {"INDIRIMYAZI", "İndirim Oran", 2, Goster, Sun, Orta},
    {"INDIRIMORANI1", "İndirim Oranı %", 1, Gizle, Sunma},
    {"INDIRIMORANI2", nullptr, 1, Gizle, Sunma},
    {"INDIRIMORANI3", nullptr, 1, Gizle, Sunma},
    {"INDIRIMTUTAR", "İndirim Tutar", 1, Gizle, Sunma},
    {"NETBIRIMFIYAT", "Net Fiyat", 1, Goster, Sun, Sag},
    {"KDV", nullptr, 1, Gizle, Sun},
    {"VERGITUTARI", "Vergi Tutarı", 1, Goster, Sun, Sag},
    {"NETTUTAR", "Net Tutar", 1, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"KUR", "Kur", 1, Gizle, Sun},
    {"KURTL", nullptr, 1, Gizle, Sunma},
    {"VERENIDNO", nullptr, 1, Gizle, Sunma},
    {"SAAT", "Saat", 1, Gizle, Sun},
    {"TESLIMID", nullptr, 1, Gizle, Sunma},
    {"KARGOID", nullptr, 1, Gizle, Sunma},
    {"ACIKLAMA", "Açıklama", 1, Gizle, Sun},
    {"IDNO", nullptr, 1, Gizle, Sunma},
    {"VERENSIRANO", nullptr, 1, Gizle, Sunma},
    {"VEREN", "Veren", 1, Goster, Sun},
    {"CARIKOD", "Cari Kod", 1, Gizle, Sunma},
    {"CARIADI", "Cari Adı", 1, Gizle, Sunma},
    {"OEM1", nullptr, 1, Gizle, Sun},
    {"OEM2", nullptr, 1, Gizle, Sun},
    {"OEM3", nullptr, 1, Gizle, Sun},
    {"OEM4", nullptr, 1, Gizle, Sun},
    {"STOK_STOKNO", nullptr, 1, Gizle, Sunma},
    {"URETICIKODU", nullptr, 1, Gizle, Sunma},
    {"DIGERADI", nullptr, 1, Gizle, Sun},
    {"DPKOD", nullptr, 1, Gizle, Sun},
    {"MARKA", "Marka", 1, Gizle, Sun},
    {"MODEL", "Model", 1, Gizle, Sun},
    {"ANAGRUP", "Ana Grup", 1, Gizle, Sun},
    {"OZELKOD", "Özel Kod", 1, Gizle, Sun},
    {"PKOD", nullptr, 1, Gizle, Sun},
    {"DURUM", "Durum", 1, Goster, Sun, Orta, TKolonTuru::Ikon, DurumDegerListesi},
    {"KALAN", "Kalan", 1, Gizle, Sunma},
    {"INDIRIMORANI4", nullptr, 1, Gizle, Sun},
};

}  // namespace

// ------------------------------------------------------------------ pure parts

TSepetToplamlari SepetToplamlariniHesapla(const TClientDataSet& sepet) {
  // With no active set every total stays zero, and with no SEC field the loop never runs. Each sum
  // is rounded to two places after every addition. A missing TUTAR, INDIRIMTUTAR or VERGITUTARI
  // column adds 0.
  TSepetToplamlari t;
  if (sepet.Active()) {
    auto kolon = [&](const char* a) {
      TField* f = sepet.FindField(QLatin1String(a));
      return f ? f->Index() : -1;
    };
    const int sec = kolon("SEC"), tutar = kolon("TUTAR"), ind = kolon("INDIRIMTUTAR"), vergi = kolon("VERGITUTARI");
    auto deger = [&](int satir, int k) { return k >= 0 ? sepet.FloatAt(satir, k) : 0.0; };
    for (int r = 0, n = sepet.RecordCount(); sec >= 0 && r < n; ++r) {
      // Only rows whose SEC is exactly 1 count; null and any other value are skipped.
      if (sepet.IsNullAt(r, sec) || sepet.FloatAt(r, sec) != 1.0) continue;
      t.T = IkiHaneYuvarla(t.T + deger(r, tutar));
      t.I = IkiHaneYuvarla(t.I + deger(r, ind));
      t.V = IkiHaneYuvarla(t.V + deger(r, vergi));
    }
  }
  // Example: T 100.00, I 10.00 and V 18.00 give N 90.00 and G 108.00.
  t.N = IkiHaneYuvarla(t.T - t.I);
  t.G = IkiHaneYuvarla(t.N + t.V);
  return t;
}

const char* const SepetDegistiMetni =
    "Sepetiniz onayladığınız halinden farklı: seçili satırlar veya toplam değişmiş. Sipariş gönderilmedi; "
    "sepetin güncel hali gösteriliyor, lütfen kontrol edip yeniden gönderin.";

// Each selected row becomes its seven values in the order listed, with null or missing fields as
// 0. The rows are then sorted, so two snapshots compare equal when they hold the same rows in any
// order. The grand total is part of the snapshot too.
TSeciliResim SeciliResim(const TClientDataSet& sepet) {
  TSeciliResim r;
  static const char* const kAlanlar[] = {"SIRANO", "MIKTAR", "BIRIMFIYAT", "TUTAR", "INDIRIMTUTAR", "VERGITUTARI", "NETTUTAR"};
  TField* sec = sepet.Active() ? sepet.FindField(QStringLiteral("SEC")) : nullptr;
  for (int satir = 0, n = sec ? sepet.RecordCount() : 0; satir < n; ++satir) {
    if (sepet.IsNullAt(satir, sec->Index()) || sepet.FloatAt(satir, sec->Index()) != 1.0) continue;
    QList<double> s;
    for (const char* a : kAlanlar) {
      TField* f = sepet.FindField(QLatin1String(a));
      s.append(f && !sepet.IsNullAt(satir, f->Index()) ? sepet.FloatAt(satir, f->Index()) : 0.0);
    }
    r.satirlar.append(s);
  }
  std::sort(r.satirlar.begin(), r.satirlar.end());
  r.genelToplam = SepetToplamlariniHesapla(sepet).G;
  return r;
}

bool EkIndirimCoz(const QString& cevap, TSiparisIndirimler& oranlar) {
  // The answer must be exactly two parts around one '|'. Commas and points in each part both
  // become the locale's decimal separator before parsing. So with a ',' separator, "2.5|3" gives
  // 2.5 for cash and 3 for single payment. On any failure the function returns false and oranlar
  // is unchanged, because both values are written only after both have parsed.
  const QStringList parcalar = cevap.split(QLatin1Char('|'));
  if (parcalar.size() != 2) return false;
  const QChar ondalik = BicimAyarlari().DecimalSeparator;
  double sayi[2];
  for (int i = 0; i < 2; ++i) {
    QString p = parcalar[i].trimmed();
    p.replace(QLatin1Char(','), ondalik).replace(QLatin1Char('.'), ondalik);
    if (p.isEmpty() || !TryStrToFloat(p, sayi[i])) return false;
  }
  oranlar.NakitFiyatIskonto = sayi[0];
  oranlar.TekCekimFiyatIskonto = sayi[1];
  return true;
}

// Example: sNakit with NakitFiyatIskonto 2 gives "Nakit Ödeme (%2)" and ekIndirim 2. Any result
// other than the two named ones gives "Taksitli Çekim" and ekIndirim 0. A null ekIndirim is
// allowed.
QString OdemeMetni(TSiparisSonuc sonuc, const TSiparisIndirimler& oranlar, double* ekIndirim) {
  double e = 0;
  QString p;
  switch (sonuc) {
    case sTekCEkim:
      e = oranlar.TekCekimFiyatIskonto;
      p = QStringLiteral("Tek Çekim (%") + FloatToStr(e) + QStringLiteral(")");
      break;
    case sNakit:
      e = oranlar.NakitFiyatIskonto;
      p = QStringLiteral("Nakit Ödeme (%") + FloatToStr(e) + QStringLiteral(")");
      break;
    default:
      p = QStringLiteral("Taksitli Çekim");
      break;
  }
  if (ekIndirim) *ekIndirim = e;
  return p;
}

// ------------------------------------------------------------------ the page

TSepetSayfasi::TSepetSayfasi(const TSayfaBaglami& baglam, QObject* parent)
    : QObject(parent), baglam_(baglam), uyariSayisi_(std::make_shared<std::atomic_int>(0)) {
  // uyariSayisi_ is shared with every warning worker, so a worker can lower the count of running
  // checks even after the page is gone.
  setObjectName(QStringLiteral("SepetSayfasi"));
  sepet = new TClientDataSet(this);
  sepet->setObjectName(QStringLiteral("sepet"));
  // The writer reloads the basket through SepetYukle after its changes, and uses the silent
  // SepetiYenile after its errors.
  Yazici = new TSepetYazici(baglam_, *sepet, [this] { SepetYukle(); }, this);
  Yazici->HatadaYenileKur([this] { SepetiYenile(); });
  QWidget* sayfa = baglam_.sayfa;
  cxGrid2 = new TVeriIzgarasi(sayfa);
  cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(cxGrid2);
  KolonlariKur();
  cxGrid2->SetVeriSeti(sepet);
  // The filter passes grid resizes to cxGrid2Resize; the page itself gets this object as a filter
  // in AltPanelleriKur.
  cxGrid2->installEventFilter(this);
  AltPanelleriKur(sayfa);

  PopupMenu1 = new QMenu(cxGrid2);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Deitir1 = PopupMenu1->addAction(QStringLiteral("Satır Değiştir"));
  Deitir1->setObjectName(QStringLiteral("Deitir1"));
  PopupMenu1->addSeparator();
  SatrSil1 = PopupMenu1->addAction(QStringLiteral("Satır Sil"));
  SatrSil1->setObjectName(QStringLiteral("SatrSil1"));
  PopupMenu1->addSeparator();
  HepsiniSil1 = PopupMenu1->addAction(QStringLiteral("Hepsini Sil"));
  HepsiniSil1->setObjectName(QStringLiteral("HepsiniSil1"));
  connect(Deitir1, &QAction::triggered, this, [this] { Deitir1Click(); });
  connect(SatrSil1, &QAction::triggered, this, [this] { SatrSil1Click(); });
  connect(HepsiniSil1, &QAction::triggered, this, [this] { HepsiniSil1Click(); });
  connect(cxGrid2, &TVeriIzgarasi::BaglamMenusuIstendi, this, [this](int, const QPoint& yer) { PopupMenu1->popup(yer); });
  connect(cxGrid2, &TVeriIzgarasi::CiftTiklandi, this, [this](int) { cxGridDBTableView1DblClick(); });

  if (baglam_.sayfalar)
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGosterildi, this, [this](QWidget* s) {
      if (s == baglam_.sayfa) ssepetShow();
    });
  // With the basket not yet loaded, this writes 0.00 into every total and hides the discount and
  // tax lines.
  ToplamlariHesapla();
}

TSepetSayfasi::~TSepetSayfasi() = default;

void TSepetSayfasi::KolonlariKur() {
  cxGrid2->SetSatirYuksekligi(40);
  cxGrid2->SetBaslikYuksekligi(40);
  cxGrid2->SetArtimliArama(true);
  cxGrid2->SetFiltreDugmeleri(true);
  cxGrid2->SetOdakCercevesi(false);
  cxGrid2->SetAltBilgiGoster(true);
  ::KolonlariKur(*cxGrid2, QStringLiteral("cxGridDBTableView1"), kSepetKolonlari);
}

void TSepetSayfasi::AltPanelleriKur(QWidget* sayfa) {
  panelsec = new QWidget(sayfa);
  panelsec->setObjectName(QStringLiteral("panelsec"));
  panelsec->setFixedHeight(41);
  auto* secYatay = new QHBoxLayout(panelsec);
  secYatay->setContentsMargins(4, 3, 4, 3);
  Button4 = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogYesButton), QStringLiteral("Hepsini Seç"), panelsec);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button5 = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogNoButton), QStringLiteral("Seçimleri Kaldır"), panelsec);
  Button5->setObjectName(QStringLiteral("Button5"));
  for (QPushButton* b : {Button4, Button5}) {
    b->setFixedWidth(150);
    b->setAutoDefault(false);
    secYatay->addWidget(b);
  }
  lbluyarbakiye = new QLabel(panelsec);
  lbluyarbakiye->setObjectName(QStringLiteral("lbluyarbakiye"));
  QFont uyariYazi(QStringLiteral("Tahoma"));
  uyariYazi.setPixelSize(16);
  uyariYazi.setBold(true);
  lbluyarbakiye->setFont(uyariYazi);
  lbluyarbakiye->setStyleSheet(QStringLiteral("QLabel { color: rgb(220, 0, 0); }"));
  lbluyarbakiye->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lbluyarbakiye->setWordWrap(true);
  secYatay->addWidget(lbluyarbakiye, 1);
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

  Panel4 = new QWidget(sayfa);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFixedHeight(131);
  auto* altYatay = new QHBoxLayout(Panel4);
  altYatay->setContentsMargins(4, 0, 4, 4);
  altYatay->addStretch(1);
  Toplamlar = new QGroupBox(QStringLiteral("Toplamlar"), Panel4);
  Toplamlar->setObjectName(QStringLiteral("Toplamlar"));
  Toplamlar->setMinimumWidth(330);
  auto* izgara = new QGridLayout(Toplamlar);
  izgara->setContentsMargins(8, 2, 8, 2);
  izgara->setVerticalSpacing(1);
  // Adds one caption/value pair in row r of the totals box, both right-aligned in the window's
  // font, bold for the grand total. It returns the caption so the discount and tax captions can be
  // hidden together with their values.
  auto satir = [&](int r, const QString& baslik, QLabel*& deger, const char* ad, bool koyu) {
    auto* b = new QLabel(baslik, Toplamlar);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    deger = new QLabel(Toplamlar);
    deger->setObjectName(QLatin1String(ad));
    deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    deger->setMinimumWidth(130);
    QFont f = baglam_.pencere ? baglam_.pencere->font() : Toplamlar->font();
    f.setBold(koyu);
    b->setFont(f);
    deger->setFont(f);
    izgara->addWidget(b, r, 0);
    izgara->addWidget(deger, r, 1);
    return b;
  };
  satir(0, QStringLiteral("Toplam:"), aratoplaml, "aratoplaml", false);
  Label4 = satir(1, QStringLiteral("İndirim Toplam:"), indiriml, "indiriml", false);
  Label4->setObjectName(QStringLiteral("Label4"));
  satir(2, QStringLiteral("Ara Toplam:"), nettutarl, "nettutarl", false);
  Label6 = satir(3, QStringLiteral("Vergi:"), vergil, "vergil", false);
  Label6->setObjectName(QStringLiteral("Label6"));
  satir(4, QStringLiteral("Genel Toplam:"), geneltoplaml, "geneltoplaml", true);
  altYatay->addWidget(Toplamlar);

  auto* dugmeler = new QVBoxLayout;
  Button1 = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Gönder"), Panel4);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Excel Kaydet"), Panel4);
  Button2->setObjectName(QStringLiteral("Button2"));
  for (QPushButton* b : {Button1, Button2}) {
    b->setMinimumSize(150, 50);
    dugmeler->addWidget(b);
  }
  Button1->setDefault(true);
  altYatay->addLayout(dugmeler);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  if (sayfa && sayfa->layout()) {
    sayfa->layout()->addWidget(panelsec);
    sayfa->layout()->addWidget(Panel4);
  }
  // "Gönder" is the window's default button while the basket page is shown: Enter presses it
  // wherever the focus is in the window, the search box included.
  QWidget* kapsam = baglam_.pencere ? baglam_.pencere : sayfa;
  // With a window, the shortcut works anywhere in it; without one, it is limited to the page and
  // its children.
  const Qt::ShortcutContext baglam = baglam_.pencere ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut;
  gonderKisayolu_ = new QShortcut(QKeySequence(Qt::Key_Return), kapsam);
  gonderKisayolu_->setContext(baglam);
  connect(gonderKisayolu_, &QShortcut::activated, this, [this] {
    // The button's own state decides: a hidden or disabled Gönder makes Enter do nothing.
    if (Button1->isVisible() && Button1->isEnabled()) Button1->click();
  });
  auto* tus2 = new QShortcut(QKeySequence(Qt::Key_Enter), kapsam);
  tus2->setContext(baglam);
  // The keypad Enter key fires the same slot as Return.
  connect(tus2, &QShortcut::activated, gonderKisayolu_, &QShortcut::activated);
  // Only while the page is shown: elsewhere Enter belongs to the search box and the lists.
  auto etkin = [this, tus2] {
    const bool gorunur = baglam_.sayfa && baglam_.sayfa->isVisible();
    gonderKisayolu_->setEnabled(gorunur);
    tus2->setEnabled(gorunur);
  };
  // eventFilter calls the stored lambda on each Show and Hide of the page, which keeps both
  // shortcuts enabled exactly while the page is visible. The call below sets the starting state.
  if (sayfa) {
    kisayolEtkin_ = etkin;
    sayfa->installEventFilter(this);
  }
  etkin();
}

void TSepetSayfasi::KisaYerlesimAta(bool kisa) {
  auto* altDuzen = qobject_cast<QBoxLayout*>(Panel4->layout());
  auto* sayfaDuzen = baglam_.sayfa ? qobject_cast<QBoxLayout*>(baglam_.sayfa->layout()) : nullptr;
  if (!altDuzen || !sayfaDuzen) return;
  // panelsec sits either in the page layout above Panel4 (normal) or at index 0 of Panel4's row
  // (short). If it is already where kisa asks, nothing changes.
  const bool yaninda = altDuzen->indexOf(panelsec) >= 0;
  if (kisa == yaninda) return;
  // The empty stretch left of the totals gives its room to the selection bar and takes it back.
  if (kisa) {
    // Inserting at 0 moves the stretch to index 1, which is then set to 0 so that panelsec takes
    // its room.
    altDuzen->insertWidget(0, panelsec, 1);
    altDuzen->setStretch(1, 0);
    panelsec->setMaximumHeight(QWIDGETSIZE_MAX);
    Panel4->setFixedHeight(112);
  } else {
    // panelsec goes back just above Panel4 in the page layout. Its removal from Panel4's row puts
    // the stretch back at index 0.
    sayfaDuzen->insertWidget(sayfaDuzen->indexOf(Panel4), panelsec);
    altDuzen->setStretch(0, 1);
    panelsec->setFixedHeight(41);
    Panel4->setFixedHeight(131);
  }
}

void TSepetSayfasi::RolleriUygula(const TRolKurallari& r) { RolKolonlariniUygula(*cxGrid2, r, TRolIzgarasi::Sepet); }

bool TSepetSayfasi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == cxGrid2 && olay->type() == QEvent::Resize) cxGrid2Resize();
  if (nesne == baglam_.sayfa && (olay->type() == QEvent::Show || olay->type() == QEvent::Hide) && kisayolEtkin_)
    kisayolEtkin_();
  // The base call lets every event through; this filter only observes.
  return QObject::eventFilter(nesne, olay);
}

void TSepetSayfasi::cxGrid2Resize() {
  if (cxGrid2->isEnabled()) SepetKolonlariDuzenle();
}

void TSepetSayfasi::SepetKolonlariDuzenle() {
  if (!cxGrid2->isEnabled()) return;
  QScreen* ekran = cxGrid2->screen() ? cxGrid2->screen() : QGuiApplication::primaryScreen();
  // On a screen wider than 1152 pixels, the columns share the width by their table weights in one
  // repaint. On a smaller screen they fit their content and are then shrunk only if they overflow
  // the grid.
  if (ekran && ekran->geometry().width() > 1152) {
    cxGrid2->BeginUpdate();
    cxGrid2->AgirligaGoreDagit();
    cxGrid2->EndUpdate();
  } else {
    cxGrid2->EnUygunGenislik();
    cxGrid2->TasarsaSigdir();  // fitted to the content, but never wider than the grid
  }
}

// ------------------------------------------------------------------ load and totals

void TSepetSayfasi::ssepetShow() {
  // The warning check runs in the background, so the basket load does not wait for it.
  CariBakiyeUyariBak();
  SepetYukle();
}

void TSepetSayfasi::SepetYukle() {
  // The answer is read into a set of its own, so that a malformed one leaves the basket as it was.
  TClientDataSet yeni;
  // SepetYukle reports connection trouble to the user; SepetiYenile does not, and is the one used
  // after failures that were already reported.
  if (SepetiOku(yeni, {1, THataGosterimi::Baglanti})) SepetiGoster(yeni);
}

void TSepetSayfasi::SepetiYenile() {
  TClientDataSet yeni;
  if (SepetiOku(yeni, {0, THataGosterimi::Sessiz})) SepetiGoster(yeni);
}

bool TSepetSayfasi::SepetiOku(TClientDataSet& hedef, const TCagriAyari& ayar) {
  const int carino = baglam_.CariNo();
  return bool(SunucuCagir(baglam_, [&](TServerMethods1Client& p) { PaketiYukle(p.SepetVer2(carino), hedef); }, ayar));
}

void TSepetSayfasi::SepetiGoster(TClientDataSet& yeni) {
  FloatAlanBicimle(yeni);
  cxGrid2->BeginUpdate();
  // The new rows replace the basket's content between BeginUpdate and EndUpdate, so the grid
  // redraws once.
  sepet->VeriAl(yeni);
  cxGrid2->EndUpdate();
  SepetKolonlariDuzenle();  // widths fitted to the content need the content
  baglam_.SayacYaz(sepet->RecordCount(), QStringLiteral("Sepet"));
  ToplamlariHesapla();
}

void TSepetSayfasi::ToplamlariHesapla() {
  cxGrid2->BeginUpdate();
  const TSepetToplamlari t = SepetToplamlariniHesapla(*sepet);
  aratoplaml->setText(FormatFloat(kTutarDeseni, t.T));
  indiriml->setText(FormatFloat(kTutarDeseni, t.I));
  nettutarl->setText(FormatFloat(kTutarDeseni, t.N));
  vergil->setText(FormatFloat(kTutarDeseni, t.V));
  geneltoplaml->setText(FormatFloat(kTutarDeseni, t.G));
  // The discount and tax lines are shown only above 1, so a tax of 0.80 hides the Vergi line while
  // the grand total still includes it.
  const bool vergiVar = t.V > 1, indirimVar = t.I > 1;
  vergil->setVisible(vergiVar);
  Label6->setVisible(vergiVar);
  indiriml->setVisible(indirimVar);
  Label4->setVisible(indirimVar);
  // FSepetTutar keeps the unformatted grand total for the confirmation dialog; ToplamDegisti
  // carries the same value.
  FSepetTutar = t.G;
  cxGrid2->EndUpdate();
  emit ToplamDegisti(t.G);
}

void TSepetSayfasi::CariBakiyeUyariBak() {
  // The worker gets its own clone of the connection, and the shared_ptr keeps it alive until the
  // thread's lambda is destroyed.
  std::shared_ptr<TSQLConnection> klon(baglam_.baglanti->Clone());
  const int carino = baglam_.CariNo();
  // The QPointers let the worker's reply see whether the label or the page was deleted in the
  // meantime, and skip them if so.
  QPointer<QLabel> etiket(lbluyarbakiye);
  QPointer<TSepetSayfasi> sayfa(this);
  auto sayac = uyariSayisi_;
  // The counter is raised before the thread starts and lowered as the worker's last step, whatever
  // the call's outcome.
  sayac->fetch_add(1);
  QThread* is = QThread::create([klon, carino, etiket, sayfa, sayac] {
    IsciOnceliginiDusur();
    QString metin;
    // Silent: a failed connection leaves the label, an error of the call clears it.
    const TCagriSonucu c = BaglantidaCagir(
        *klon, [&](TServerMethods1Client& p) { metin = p.CariVadeGunGecmismiBul(carino); },
        {0, THataGosterimi::Sessiz});
    if (c.durum != TCagriSonucu::BaglantiYok) {
      if (!c) metin.clear();
      // The label and the signal are touched only through IpligeGonderBekle on qApp, never
      // directly from the worker thread.
      IpligeGonderBekle(qApp, [etiket, sayfa, metin] {
        if (etiket) etiket->setText(metin);
        if (sayfa) emit sayfa->UyariYazildi(metin);
      });
    }
    sayac->fetch_sub(1);
  });
  // The thread object deletes itself when it finishes, so nothing else holds on to it.
  connect(is, &QThread::finished, is, &QObject::deleteLater);
  is->start();
}

// ------------------------------------------------------------------ selection

TCagriSonucu TSepetSayfasi::SecimGuncelle(int sirano, int secim, int bildir) {
  // Writes one row's mark. bildir is passed into the call settings, and errors are kept silent.
  return SunucuCagir(
      baglam_, [&](TServerMethods1Client& p) { p.SepetSecimGuncelle(sirano, secim); }, {bildir, THataGosterimi::Sessiz});
}

void TSepetSayfasi::HepsiniIsaretle(int secim) {
  TClientDataSet* s = sepet;
  bool baglantiYok = false;
  QString hata;
  if (s->Active() && s->FindField(QStringLiteral("SEC"))) {
    // Every line is written, each on its own; a line whose mark did not reach the server keeps
    // its old mark here, the failures are told once and the basket is then read from the server.
    for (s->First(); !s->Eof(); s->Next()) {
      // The old mark is kept so it can be put back if the server write fails.
      const int eski = Tamsayi(s, "SEC");
      s->Edit();
      s->FieldByName(QStringLiteral("SEC"))->SetAsInteger(secim);
      s->Post();
      const TCagriSonucu c = SecimGuncelle(Tamsayi(s, "SIRANO"), secim, 0);
      if (c) continue;
      // Row failures are gathered: a missing connection is noted, and only the first error text is
      // kept.
      if (c.durum == TCagriSonucu::BaglantiYok) baglantiYok = true;
      else if (hata.isEmpty()) hata = c.hata;
      s->Edit();
      s->FieldByName(QStringLiteral("SEC"))->SetAsInteger(eski);
      s->Post();
    }
  }
  // Totals are recomputed from the marks now in the set. Any failure is then reported once and the
  // basket is reread silently, so the grid shows the server's marks.
  ToplamlariHesapla();
  if (baglantiYok || !hata.isEmpty()) {
    baglam_.Mesaj(baglantiYok ? QString::fromUtf8(BaglantiKurulamiyorMetni) : QStringLiteral("Seçimler kaydedilemedi: ") + hata,
                  mtHata);
    SepetiYenile();
  }
  baglam_.AramayaDon();
}

void TSepetSayfasi::Deitir1Click() {
  const int satir = cxGrid2->OdakSatiri();
  TClientDataSet* s = sepet;
  if (satir < 0 || !s->Active() || !s->FindField(QStringLiteral("SIRANO"))) return;
  // The focused row's SIRANO is read by index and then located, so the cursor-based reads below
  // work on that row.
  const int sirano = int(s->IntAt(satir, s->FieldByName(QStringLiteral("SIRANO"))->Index()));
  if (!s->Locate(QStringLiteral("SIRANO"), sirano)) return;
  TIzgaraKolonu* kolon = cxGrid2->OdakKolonu();
  // When the focused column is "Seç", the edit is a toggle of the mark (0 becomes 1, anything else
  // 0), written to the server at once. Any other column opens the row editor.
  if (kolon && kolon->Baslik() == QStringLiteral("Seç") && s->FindField(QStringLiteral("SEC"))) {
    const int yeni = Tamsayi(s, "SEC") == 0 ? 1 : 0;
    s->Edit();
    s->FieldByName(QStringLiteral("SEC"))->SetAsInteger(yeni);
    s->Post();
    ToplamlariHesapla();
    if (!SecimGuncelle(sirano, yeni)) {
      // The mark the server has is shown, not the one that may not have reached it.
      if (s->Locate(QStringLiteral("SIRANO"), sirano)) {
        s->Edit();
        s->FieldByName(QStringLiteral("SEC"))->SetAsInteger(1 - yeni);
        s->Post();
      }
      ToplamlariHesapla();
      SepetiYenile();
    }
    return;
  }
  Yazici->SepetSatirDegistir(sirano);
}

// ------------------------------------------------------------------ delete

bool TSepetSayfasi::SilmeCagrisi(const TSunucuCagrisi& cagri, const QString& hataOnEki) {
  const TCagriSonucu c = SunucuCagir(baglam_, cagri, {1, THataGosterimi::Sessiz});
  // Nothing was deleted: say so instead of reporting success (the connection message was
  // shown already), and show the server's state.
  if (c.durum == TCagriSonucu::Hata) baglam_.Mesaj(hataOnEki + c.hata, mtHata);
  if (!c) SepetiYenile();
  return bool(c);
}

void TSepetSayfasi::SatrSil1Click() {
  const int satir = cxGrid2->OdakSatiri();
  TClientDataSet* s = sepet;
  if (satir < 0 || !s->Active() || !s->FindField(QStringLiteral("SIRANO"))) return;
  const int sirano = int(s->IntAt(satir, s->FieldByName(QStringLiteral("SIRANO"))->Index()));
  if (!s->Locate(QStringLiteral("SIRANO"), sirano)) return;
  // The barcode and name are read before the question, while the cursor is still on the located
  // row, and are sent to the server with the delete.
  const QString aciklama = Metin(s, "BARKOD") + QStringLiteral("-") + Metin(s, "STOKADI");
  if (baglam_.Mesaj(QStringLiteral("Satırı silmek istiyor musunuz "), mtSoru, {mbYes, mbNo}, mbNo) != mrYes) return;
  if (!SilmeCagrisi([&](TServerMethods1Client& p) { p.SepetSatirSil(baglam_.OturumKopyasi(), sirano, aciklama); },
                    QStringLiteral("Satır silinemedi: ")))
    return;
  // The basket is reloaded before the success message, so the row is already gone from the grid
  // when the message shows.
  SepetYukle();
  baglam_.Mesaj(QStringLiteral("Satır silindi !"), mtBilgi);
}

void TSepetSayfasi::HepsiniSil1Click() {
  // An empty basket asks nothing and deletes nothing.
  if (!VeriVarmi(sepet)) return;
  if (baglam_.Mesaj(QStringLiteral("Tüm Sepeti Silmek İstiyor musunuz "), mtSoru, {mbYes, mbNo}, mbNo) != mrYes)
    return;
  if (!SilmeCagrisi([&](TServerMethods1Client& p) { p.SepetHepsiniSil(baglam_.OturumKopyasi()); },
                    QStringLiteral("Sepet silinemedi: ")))
    return;
  // Unlike the single-row delete, the message comes first here and the reload after it.
  baglam_.Mesaj(QStringLiteral("Sepet Silindi !"), mtBilgi);
  SepetYukle();
}

// ------------------------------------------------------------------ export and sending

void TSepetSayfasi::Button2Click() { ExcelKaydetDialogla(cxGrid2, baglam_.pencere); }

TSiparisIndirimler TSepetSayfasi::EkIndirimleriAl() {
  TSiparisIndirimler oranlar;
  oranlar.NakitFiyatIskonto = 0;
  // These starting rates are used when the call fails or its answer does not parse.
  oranlar.TekCekimFiyatIskonto = 9;
  QString cevap;
  // An error of the call keeps the starting rates.
  if (SunucuCagir(baglam_, [&](TServerMethods1Client& p) { cevap = p.EkfiyatIndirimVer(); },
                  {1, THataGosterimi::Sessiz}))
    EkIndirimCoz(cevap, oranlar);
  return oranlar;
}

bool TSepetSayfasi::SiparisiGonder(int kargoFirma, int kargoTuru, int teslimTuru, const QString& not_,
                                   TSiparisSonuc sonuc, const TSiparisIndirimler& oranlar) {
  double ekIndirim = 0;
  const QString odeme = OdemeMetni(sonuc, oranlar, &ekIndirim);
  bool cevap = false;
  // Any failure is the caller's "Sipariş Göndermede Hata".
  const TCagriSonucu c = SunucuCagir(
      baglam_,
      [&](TServerMethods1Client& p) {
        // The order note sent is the payment text, a CR LF and the user's note. The extra discount
        // and the payment text also go as arguments of their own.
        cevap = p.SiparisKaydetDravik(baglam_.OturumKopyasi(), baglam_.CariNo(), teslimTuru, kargoTuru,
                                      odeme + QStringLiteral("\r\n") + not_, baglam_.KullaniciNo(), kargoFirma,
                                      ekIndirim, odeme);
      },
      {1, THataGosterimi::Sessiz});
  // Success needs both a completed call and a true answer from the server.
  return c && cevap;
}

bool TSepetSayfasi::OnaylananHalde(const TSeciliResim& onaylanan) {
  TClientDataSet guncel;
  // The basket is reread silently into its own set, so the shown basket changes only when it
  // differs from the confirmed one.
  if (!SepetiOku(guncel, {1, THataGosterimi::Sessiz})) {
    baglam_.Mesaj(QStringLiteral("Sipariş Göndermede Hata"), mtHata);
    return false;
  }
  if (SeciliResim(guncel) == onaylanan) return true;
  SepetiGoster(guncel);
  baglam_.Mesaj(QString::fromUtf8(SepetDegistiMetni), mtUyari);
  return false;
}

void TSepetSayfasi::Button1Click() {
  if (!VeriVarmi(sepet) || !SeciliVarmi(sepet)) {
    baglam_.Mesaj(QStringLiteral("Gönderilecek Parça Yok "), mtUyari);
    return;
  }
  const TSiparisIndirimler oranlar = EkIndirimleriAl();
  // The snapshot is taken before the dialog, so any change to the server's basket while the dialog
  // is open is caught by OnaylananHalde.
  const TSeciliResim onaylanan = SeciliResim(*sepet);
  std::unique_ptr<TONAYSIP> d(TONAYSIP::Ac(baglam_.pencere, baglam_.baglanti, lbluyarbakiye->text(), baglam_.oturum,
                                           geneltoplaml->text(), FSepetTutar, oranlar.NakitFiyatIskonto,
                                           oranlar.TekCekimFiyatIskonto));
  d->Label3->setText(lbluyarbakiye->text());
  // A cancelled dialog sends nothing and leaves the basket as shown.
  if (d->exec() != mrOk) return;
  if (!OnaylananHalde(onaylanan)) return;
  // The dialog's carrier, cargo type, delivery type, note and payment choice are read after it
  // closes; d is deleted when the function returns.
  if (SiparisiGonder(d->KN, d->kt, d->td, d->aciklamagir->toPlainText(), d->Sonuc(), oranlar)) {
    baglam_.Mesaj(QStringLiteral("Siparişiniz Gönderildi !"), mtBilgi);
    SepetYukle();
  } else {
    baglam_.Mesaj(QStringLiteral("Sipariş Göndermede Hata"), mtHata);
  }
}
