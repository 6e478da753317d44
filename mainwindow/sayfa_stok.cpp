/*
 * The stock page of the main window: it builds the stock grid from a column table, searches stock
 * on the server with the typed text, and hands a picked row to the shared basket writer or to the
 * order movements window. Keys typed in the search box pass through the page's event filter, which
 * folds Turkish letters to plain ones and turns Enter into a search. A search needs at least three
 * non-blank characters. Grid resizes lay the columns out again: wide windows show the four price
 * columns, and narrow ones show one drawn "Fiyat Bilgisi" cell that holds the same amounts.
 */
#include "mainwindow/sayfa_stok.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <memory>

#include "mainwindow/belgeacici.h"
#include "mainwindow/rolkurallari.h"
#include "mainwindow/sayfayukle.h"
#include "mainwindow/sepetyazici.h"
#include "platform/core/paket.h"
#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgaraikonlari.h"
#include "platform/grid/kolontablosu.h"
#include "session/baglantiu.h"
#include "session/proxim.h"
#include "session/utils.h"

namespace {

// The stock grid's columns in their order.
const TKolonTanimi kStokKolonlari[] = {
    {"DURUM", "Durum", 1, Goster, Sun, Orta, TKolonTuru::Ikon, DurumDegerListesi},
    {"OEM1", "Oem1", 2, Gizle, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, true},
    {"OEM2", "Oem2", 2, Gizle, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, true},
    {"OEM3", "Oem3", 2, Gizle, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, true},
    {"BARKOD", "Barkod", 2, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, true},
    {"ADI", "Açıklama", 3, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Sayi, true},
    {"OEM4", "Oem4", 2, Gizle, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, true},
    {"STOK_STOKNO", nullptr, 1, Gizle, Sunma},
    {"FINISHKOD", "Finish Kod", 2, Gizle, Sun},
    {"URETICIKODU", "Üretici Kod", 2, Gizle, Sun},
    {"MARKA", "Marka", 2, Goster, Sun},
    {"RESIM", "Resim", 1, Goster, Sun, Orta, TKolonTuru::Ikon, ResimDegerListesi},
    {"BARKOD_BARKODNO", nullptr, 1, Gizle, Sunma},
    {"DIGERADI", "Diğer Adı", 3, Gizle, Sun},
    {"DPKOD", nullptr, 2, Gizle, Sunma},
    {"OEMNO", "Oem No", 2, Gizle, Sun},
    {"BIRIM", "Birim", 1, Gizle, Sun},
    {"MODEL", "Model", 2, Gizle, Sun},
    {"ANAGRUP", "Ana Grup", 2, Gizle, Sun},
    {"OZELKOD", "Özel Kod", 2, Gizle, Sun},
    {"KALAN", "Kalan", 1, Gizle, Sunma},
    {"PKOD", nullptr, 1, Gizle, Sunma},
    {"KDV", nullptr, 1, Gizle, Sun},
    {"ALINANSIPARIS", "Alınan Sipariş", 1, Gizle, Sunma},
    {"VERILENSIPARIS", "Verilen Sipariş", 1, Gizle, Sunma},
    {"LISTEFIYAT1", "Liste Fiyatı", 2, Gizle, Sun, Sag},
    {"KAMPFIYAT", "Kampanyalı Fiyat", 2, Gizle, Sun, Sag},
    {"FIYAT", "Liste Fiyatı", 2, Gizle, Sun, Sag},
    {"Y", "Yeni", 1, Goster, Sun, Orta, TKolonTuru::Ikon, YeniDegerListesi},
    {"K", "Kampanyalı", 1, Goster, Sun, Orta, TKolonTuru::Ikon, KampanyaDegerListesi},
    {"INDIRIMYAZI", "İndirim Oran", 2, Goster, Sun, Orta},
    {"NETFIYAT", "Net Fiyatı", 2, Gizle, Sun, Sag},
    {"KDVDAHIL", "KDV Dahil Fiyat", 3, Gizle, Sun, Sag},
    {nullptr, "Fiyat Bilgisi", 2, Gizle, Sun, Sol, TKolonTuru::Ozel, nullptr, TOzetTuru::Yok, false, "FiyatBilgisi"},
    {"TEKCEKIMFIYAT", "Tek Çekim", 2, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, false, "TekCekim"},
    {"NAKITFIYAT", "Nakit", 2, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, false, "Nakit"},
};

// The price columns shown only when Genis holds; on a window of 1152 pixels or less they are
// hidden and the combined price cell is shown instead.
const char* const kGenisFiyatlar[] = {"LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL"};

}  // namespace

// Every character not in the table comes back unchanged, so digits, spaces and plain letters pass
// straight through.
QChar AramaHarfiKatla(QChar c) {
  switch (c.unicode()) {
    case 0x011F: return QLatin1Char('g');  // ğ
    case 0x00FC: return QLatin1Char('u');  // ü
    case 0x015F: return QLatin1Char('s');  // ş
    case 0x00F6: return QLatin1Char('o');  // ö
    case 0x00E7: return QLatin1Char('c');  // ç
    case 0x011E: return QLatin1Char('G');  // Ğ
    case 0x00DC: return QLatin1Char('U');  // Ü
    case 0x015E: return QLatin1Char('S');  // Ş
    case 0x0130: return QLatin1Char('I');  // İ
    case 0x00D6: return QLatin1Char('O');  // Ö
    case 0x00C7: return QLatin1Char('C');  // Ç
    case 0x0131: return QLatin1Char('I');  // ı
    default: return c;
  }
}

// Folds a whole text the same way as single keys, e.g. "çağ" becomes "cag".
QString AramaMetniKatla(const QString& metin) {
  QString s = metin;
  for (QChar& c : s) c = AramaHarfiKatla(c);
  return s;
}

// Each line ends in CRLF. The campaign line appears only when kampFiyat is above zero, so a zero
// campaign price gives three lines and a positive one gives four.
QString FiyatBilgisiMetni(double listeFiyat, double kampFiyat, double netFiyat, double kdvDahil) {
  const QString desen = QStringLiteral("#,###,##0.00");
  QString s = QStringLiteral("Liste Fiyatı: ") + FormatFloat(desen, listeFiyat) + QStringLiteral("\r\n");
  if (kampFiyat > 0) s += QStringLiteral("Kampanyalı Fiyat: ") + FormatFloat(desen, kampFiyat) + QStringLiteral("\r\n");
  s += QStringLiteral("NetFiyat: ") + FormatFloat(desen, netFiyat) + QStringLiteral("\r\n");
  s += QStringLiteral("KDV li Fiyat: ") + FormatFloat(desen, kdvDahil) + QStringLiteral("\r\n");
  return s;
}

// The writer is held by reference, so it must outlive the page. The filter is installed on both
// the grid (for resizes) and the search box (for keys).
TStokSayfasi::TStokSayfasi(const TSayfaBaglami& baglam, TSepetYazici& yazici, QObject* parent)
    : QObject(parent), baglam_(baglam), yazici_(yazici) {
  setObjectName(QStringLiteral("StokSayfasi"));
  stok = new TClientDataSet(this);
  stok->setObjectName(QStringLiteral("stok"));
  QWidget* sayfa = baglam_.sayfa;
  cxGrid1 = new TVeriIzgarasi(sayfa);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  // Without a layout the grid is only parented to the page, not placed in it.
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(cxGrid1);
  KolonlariKur();
  cxGrid1->SetVeriSeti(stok);
  cxGrid1->installEventFilter(this);

  // The menu is a child of the grid, so Qt deletes it together with the grid.
  popstok = new QMenu(cxGrid1);
  popstok->setObjectName(QStringLiteral("popstok"));
  S2 = popstok->addAction(QStringLiteral("Sepete Ekle"));
  S2->setObjectName(QStringLiteral("S2"));
  popstok->addSeparator();
  B1 = popstok->addAction(QStringLiteral("Sipariş Bakiyeleriniz"));
  B1->setObjectName(QStringLiteral("B1"));
  B1->setEnabled(false);  // the item has no action of its own
  popstok->addSeparator();
  S3 = popstok->addAction(QStringLiteral("Siparişleri Göster"));
  S3->setObjectName(QStringLiteral("S3"));
  connect(S2, &QAction::triggered, this, [this] { S2Click(); });
  connect(S3, &QAction::triggered, this, [this] { S3Click(); });
  // The row argument is ignored; both menu actions work on the grid's focused row.
  connect(cxGrid1, &TVeriIzgarasi::BaglamMenusuIstendi, this, [this](int, const QPoint& yer) { popstok->popup(yer); });
  connect(cxGrid1, &TVeriIzgarasi::CiftTiklandi, this, [this](int) { cxGrid1DBTableView1DblClick(); });

  // With no search box there is no key handling, and AramaAcik then treats the search as open.
  if (baglam_.arama) baglam_.arama->installEventFilter(this);
}

// The column table must be applied first, because the FiyatBilgisi lookup below relies on the
// column made from the table's entry that has no field; the leading :: calls the free function,
// not this member.
void TStokSayfasi::KolonlariKur() {
  cxGrid1->SetSatirYuksekligi(40);
  cxGrid1->SetBaslikYuksekligi(40);
  cxGrid1->SetArtimliArama(true);
  cxGrid1->SetFiltreDugmeleri(true);
  cxGrid1->SetSatirGostergesi(true);
  cxGrid1->SetAltBilgiGoster(true);
  ::KolonlariKur(*cxGrid1, QStringLiteral("cxGrid1DBTableView1"), kStokKolonlari);
  TIzgaraKolonu* fiyatBilgisi = cxGrid1->KolonBul(QStringLiteral("cxGrid1DBTableView1FiyatBilgisi"));
  // The cell is painted here by hand; its text comes from FiyatBilgisi for the same row.
  fiyatBilgisi->SetOzelCizim([this](const TCizimBilgisi& b) { FiyatBilgisiCiz(b); });
  fiyatBilgisi->SetMetinSaglayici([this](int satir) { return FiyatBilgisi(satir); });
}

void TStokSayfasi::RolleriUygula(const TRolKurallari& r) {
  RolKolonlariniUygula(*cxGrid1, r, TRolIzgarasi::Stok);
  // Role rules can change which columns show, so the widths are shared out again, but only while
  // the search box is enabled.
  if (AramaAcik()) StokKolonlariDuzenle();
}

// A disabled search box stops column relayout and both speed buttons; a missing box counts as
// open.
bool TStokSayfasi::AramaAcik() const { return !baglam_.arama || baglam_.arama->isEnabled(); }

// No window counts as narrow.
bool TStokSayfasi::Genis() const { return baglam_.pencere && baglam_.pencere->width() > 1152; }

void TStokSayfasi::StokKolonlariDuzenle() {
  cxGrid1->BeginUpdate();
  const bool genis = Genis();
  for (const char* a : kGenisFiyatlar) cxGrid1->KolonBul(QLatin1String(a))->SetGorunur(genis);
  TIzgaraKolonu* fiyatBilgisi = cxGrid1->KolonBul(QStringLiteral("cxGrid1DBTableView1FiyatBilgisi"));
  fiyatBilgisi->SetGorunur(!genis);
  cxGrid1->SetSatirYuksekligi(genis ? 60 : 100);
  // The vertical scroll bar's width, taken from the style, is held out of the width the columns
  // share.
  const int kaydirma = cxGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cxGrid1);
  // Narrow: a few columns have widths of their own; the others share what they leave, so that
  // the columns still end inside the grid.
  QHash<const TIzgaraKolonu*, int> sabit;
  if (!genis) {
    const struct {
      const char* ad;
      int genislik;
    } sabitler[] = {{"OEM1", 80}, {"OEM2", 70}, {"OEM3", 70}, {"OZELKOD", 60}};
    for (const auto& s : sabitler) sabit.insert(cxGrid1->KolonBul(QLatin1String(s.ad)), s.genislik);
    // The price cell gives up the scroll bar's width: with a 16-pixel bar it gets 134 pixels.
    sabit.insert(fiyatBilgisi, 150 - kaydirma);
  }
  // The reserve is the scroll bar plus a ten-pixel margin, e.g. 26 pixels with a 16-pixel bar; on
  // wide windows sabit is empty.
  cxGrid1->AgirligaGoreDagit(kaydirma + 10, sabit);
  if (!genis) cxGrid1->SetSatirYuksekligi(100);
  cxGrid1->EndUpdate();
}

void TStokSayfasi::cxGrid1Resize() {
  if (AramaAcik()) StokKolonlariDuzenle();
}

// Prices are read by field name; a missing field counts as 0, so a data set without KAMPFIYAT
// never shows the campaign line.
QString TStokSayfasi::FiyatBilgisi(int satir) const {
  auto deger = [&](const char* a) {
    TField* f = stok->FindField(QLatin1String(a));
    return f ? stok->FloatAt(satir, f->Index()) : 0.0;
  };
  return FiyatBilgisiMetni(deger("LISTEFIYAT1"), deger("KAMPFIYAT"), deger("NETFIYAT"), deger("KDVDAHIL"));
}

void TStokSayfasi::FiyatBilgisiCiz(const TCizimBilgisi& b) {
  // Nothing is drawn without a painter, an open data set or a row inside it, so a paint after a
  // close or a shorter result never reads past the data.
  if (!b.painter || !stok->Active() || b.satir < 0 || b.satir >= stok->RecordCount()) return;
  const QString metin = FiyatBilgisi(b.satir);
  QPainter& p = *b.painter;
  p.save();
  p.fillRect(b.rect, cxGrid1->SatirArkaPlani(b.satir, b.secili));
  p.setPen(b.secili ? cxGrid1->Stil().seciliYazi : cxGrid1->Stil().yazi);
  // The window's bold font would break every amount onto a line of its own in this narrow cell.
  QFont yazi = cxGrid1->font();
  yazi.setBold(false);
  yazi.setPixelSize(11);
  p.setFont(yazi);
  // CRLF becomes LF and the last newline is dropped, so the centred block has no empty last line
  // to push it upward.
  QString satirlar = metin;
  satirlar.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (satirlar.endsWith(QLatin1Char('\n'))) satirlar.chop(1);
  p.drawText(b.rect.adjusted(10, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, satirlar);
  p.restore();
}

// ------------------------------------------------------------------ search

bool TStokSayfasi::araeditKeyPress(QChar& tus) {
  // Enter starts a search and reports the key as handled; any other key is replaced by its folded
  // letter and reported as not handled.
  if (tus == QLatin1Char('\r')) {
    AramaEnter();
    return true;
  }
  tus = AramaHarfiKatla(tus);
  return false;
}

bool TStokSayfasi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == cxGrid1 && olay->type() == QEvent::Resize) {
    cxGrid1Resize();
    return false;
  }
  // The folded event is sent to this same box and comes back through this filter;
  // katlamaGonderiyor_ lets it pass unchanged instead of being folded and resent again.
  if (baglam_.arama && nesne == baglam_.arama && olay->type() == QEvent::KeyPress && !katlamaGonderiyor_) {
    auto* k = static_cast<QKeyEvent*>(olay);
    // Return and keypad Enter both become the '\r' of araeditKeyPress and never reach the box.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      QChar tus(QLatin1Char('\r'));
      araeditKeyPress(tus);
      return true;
    }
    // Only keys with exactly one character of text are folded; arrows and other keys with no text
    // go on unchanged. Typing "ş" swallows the original key and sends "s" in its place.
    if (k->text().size() == 1) {
      QChar tus = k->text().at(0);
      araeditKeyPress(tus);
      if (tus != k->text().at(0)) {
        // The folded letter goes on as if it had been typed (the box then capitalises it).
        QKeyEvent yeni(QEvent::KeyPress, 0, k->modifiers(), QString(tus), k->isAutoRepeat(), k->count());
        katlamaGonderiyor_ = true;
        QCoreApplication::sendEvent(baglam_.arama, &yeni);
        katlamaGonderiyor_ = false;
        return true;
      }
    }
  }
  return QObject::eventFilter(nesne, olay);
}

void TStokSayfasi::AramaEnter() {
  baglam_.Etkinlestir();
  const QString metin = baglam_.arama ? baglam_.arama->text() : QString();
  // Trimmed length counts, so "  ab " is refused with a warning and no server call is made.
  if (metin.trimmed().size() < 3) {
    baglam_.Mesaj(QStringLiteral("Lütfen en az 3 harf giriniz !"), mtUyari);
    return;
  }
  StokListesiAl();
}

void TStokSayfasi::SpeedButton2Click() {
  if (AramaAcik()) AramaEnter();
}

// Closes the result, resets the caption and grid filter, empties the box and returns focus to it.
void TStokSayfasi::SpeedButton1Click() {
  if (!AramaAcik()) return;
  Temizle(QStringLiteral("Stok Listesi"));
  baglam_.Etkinlestir();
  cxGrid1->FiltreTemizle();
  if (baglam_.arama) baglam_.arama->clear();
  baglam_.AramayaDon();
}

void TStokSayfasi::Temizle(const QString& baslik) {
  if (stok->Active()) stok->Close();
  baglam_.BaslikYaz(baslik);
}

void TStokSayfasi::StokListesiAl() {
  // aramaSuruyor_ stays true until the completion callback below clears it.
  aramaSuruyor_ = true;
  cxGrid1->FiltreTemizle();
  // The text as the box holds it (in capitals, not trimmed) and a copy of the session record.
  const QString metin = baglam_.arama ? baglam_.arama->text().toUpper() : QString();
  // The session is copied now, and the shared pointer keeps the call lambda copyable; each run of
  // the call makes a further copy from it.
  auto oturum = std::shared_ptr<TSonucBilgisi>(baglam_.OturumKopyasi());

  TSayfaYuklemesi y;
  y.izgara = cxGrid1;
  y.izgaraAyir = true;
  y.kilitli = baglam_.arama;
  y.mesgul = baglam_.mesgul;
  y.veri = stok;
  y.cagri = [metin, oturum](TServerMethods1Client& p, TClientDataSet& ds) {
    PaketiYukle(p.StokAraGetirDravik(metin, OturumKopyasi(oturum.get())), ds);
  };
  y.hataBasarisizlik = true;
  // On failure the data set is closed and the caption reset, so no partial result stays. In both
  // cases focus returns to the box and the flag drops before AramaBitti is emitted.
  y.bitti = [this](int sayi, bool basarili) {
    if (basarili)
      baglam_.SayacYaz(sayi, QStringLiteral("Stok Listesi"));
    else
      Temizle(QStringLiteral("Stok Listesi"));
    baglam_.AramayaDon();
    aramaSuruyor_ = false;
    emit AramaBitti(basarili);
  };
  SayfaYukle(this, *baglam_.baglanti, std::move(y));
}

// ------------------------------------------------------------------ add or change

void TStokSayfasi::cxGrid1DBTableView1DblClick() {
  // Nothing happens without a focused row, an open data set with the grid bound to it, or the
  // STOK_STOKNO field; the stock number goes to the writer as a stock-list entry.
  const int satir = cxGrid1->OdakSatiri();
  if (satir < 0 || !stok->Active() || !cxGrid1->VeriSeti()) return;
  TField* f = stok->FindField(QStringLiteral("STOK_STOKNO"));
  if (!f) return;
  yazici_.EkleVeyaDegistir(*stok, int(stok->IntAt(satir, f->Index())), TSepetListesi::Stok);
}

// Same checks as the double-click, then the order movements of the focused stock number are
// opened.
void TStokSayfasi::S3Click() {
  const int satir = cxGrid1->OdakSatiri();
  TField* f = stok->FindField(QStringLiteral("STOK_STOKNO"));
  if (satir < 0 || !f || !stok->Active() || !cxGrid1->VeriSeti()) return;
  SiparisHareketleriAc(baglam_, int(stok->IntAt(satir, f->Index())));
}
