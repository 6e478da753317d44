/*
 * Builds the "Evrak Ayrıntısı" window for one invoice: a grid bound to fatura with the columns of
 * kFaturaKolonlari, and under it a strip with the document-facts box, the totals box and the close
 * and Excel buttons. The opener loads the invoice lines into fatura and one totals row into alt,
 * then calls EnIyile. EnIyile fits the grid's columns and hands on to OzetYaz. OzetYaz copies the
 * totals from alt and the document facts from fatura's current row into the labels, places the
 * window and sets the number formats. No server call is made here.
 */
#include "ordering/ayrinti_faturau.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ordering/belgekutulari.h"
#include "ordering/siparissatirlari.h"
#include "platform/core/veriseti.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "session/utils.h"

namespace {

// The invoice grid's columns in their order.
const TKolonTanimi kFaturaKolonlari[] = {
    {"OEMNO", "Oem No", 1, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Sayi},
    {"STOKADI", "Açıklama", 1, Goster, Sun},
    {"FINISHKOD", "Finish Kod", 1, Goster, Sun},
    {"MARKA", "Marka", 1, Goster, Sun},
    {"MODEL", "Model", 1, Goster, Sun},
    {"ANAGRUP", "Ana Grup", 1, Goster, Sun},
    {"BIRIM", "Birim", 1, Goster, Sun},
    {"STOKHAR_MIKTAR", "Miktar", 1, Goster, Sun, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Toplam},
    {"STOKHAR_TLBIRIMFIYATI", "Birim Fiyat", 1, Goster, Sun, Sag},
    {"STOKHAR_TLTUTAR", "Tutar", 1, Goster, Sun, Sag},
    {"STOKHAR_INDIRIM1", "%İnd1 ", 1, Goster, Sun, Sag},
    {"STOKHAR_INDIRIM2", "%İnd2", 1, Goster, Sun, Sag},
    {"KDV", "Kdv", 1, Goster, Sun, Sag},
    {"STOKHAR_TOPLAMINDIRIM", "İndirim Tutarı", 1, Goster, Sun, Sag},
    {"STOKHAR_TOPLAMMASRAF", "Masraf Toplamı", 1, Goster, Sun, Sag},
    {"STOKHAR_NETTLBIRIMFIYATI", "Net Birim Fiyat", 1, Goster, Sun, Sag},
    {"STOKHAR_NETTLTUTAR", "Net Tutar", 1, Goster, Sun, Sag},
    // hidden, offered
    {"OZELKOD", "Özel Kod", 1, Gizle, Sun},
    {"BARKOD", "Barkod", 1, Gizle, Sun},
    {"STOKHAR_HAREKETTARIHI", "Tarih", 1, Gizle, Sun},
    {"STOKHAR_HAREKETTIPI2", "Türü", 1, Gizle, Sun},
    {"EVRAKNO", "Evrak No", 1, Gizle, Sun},
    {"STOKHAR_TLVERGI", "Vergi", 1, Gizle, Sun, Sag},
    {"IRSALIYEEVRAKNO", "İrsaliye No", 1, Gizle, Sun},
    {"STOKHAR_IRSTARIHI", "İrsaliye Tarihi", 1, Gizle, Sun},
    {"SATIRACIKLMASI", "Açıklama", 1, Gizle, Sun},
    {"STOKHAR_SAAT", "Saat", 1, Gizle, Sun},
    {"STOKHAR_VADE", "Vade(Gün)", 1, Gizle, Sun, Sag},
    {"SIPARISEVRAKNO", "Sipariş EvrakNo", 1, Gizle, Sun},
    {"SIPARISTARIHI", "Sipariş Tarihi", 1, Gizle, Sun},
    {"IRSALIYETIP2", "İrsaliye Tipi", 1, Gizle, Sun},
    // hidden, not offered
    {"STOKHAR_INDIRIM3", "%İnd3", 1, Gizle, Sunma},
    {"STOKHAR_INDIRIM4", "%İnd4", 1, Gizle, Sunma},
    {"STOKHAR_INDIRIM5", "%İnd5", 1, Gizle, Sunma},
    {"STOKHAR_INDIRIM6", "%İnd6", 1, Gizle, Sunma},
    {"STOKHAR_INDIRIM7", "%İnd7", 1, Gizle, Sunma},
    {"STOKHAR_INDIRIM8", "%İnd8", 1, Gizle, Sunma},
    {"STOKHAR_DOVIZBIRIMFIYATI", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_DOVIZVERGI", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_DOVIZTUTAR", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_PARTI", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_BEDEN", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_RENK", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_MASRAF1", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_MASRAF2", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_DOVIZTOPLAMINDIRIM", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_DOVIZTOPLAMMASRAF", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_NETDOVIZBIRIMFIYATI", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_NETDOVIZTUTAR", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_KURTL", nullptr, 1, Gizle, Sunma},
    {"SIPARISTIPI", nullptr, 1, Gizle, Sunma},
    {"IRSALIYETIPINO", nullptr, 1, Gizle, Sunma},
    {"STOKCARIKOD", nullptr, 1, Gizle, Sunma},
    {"SUBE_NO", nullptr, 1, Gizle, Sunma},
    {"STOKHAR_CARINO", nullptr, 1, Gizle, Sunma},
    {"KUR_KURSIMGE", nullptr, 1, Gizle, Sunma},
    {"SATICIADI", "Satıcısı", 1, Gizle, Sunma},
    {"URETICIKODU", nullptr, 1, Gizle, Sunma},
    {"DPKOD", nullptr, 1, Gizle, Sunma},
    {"ENADI", nullptr, 1, Gizle, Sunma},
    {"PKOD", nullptr, 1, Gizle, Sunma},
    {"BELGENO", nullptr, 1, Gizle, Sunma},
    {"IDNO", nullptr, 1, Gizle, Sunma},
};

// The text of a field of the data set's current row; empty when the set is closed, has no
// rows or lacks the field.
QString AlanMetni(TClientDataSet* ds, const char* alan) {
  if (!VeriVarmi(ds)) return {};
  TField* f = ds->FindField(QLatin1String(alan));
  // A field that is present but null also gives empty text, so a blank label means absent, null or
  // no data alike.
  return f && !f->IsNull() ? f->AsString() : QString();
}

// Formats an amount field of the current row with TutarMetni. Like AlanMetni, it gives empty text
// when the set has no data or lacks the field. Unlike AlanMetni, a null field is shown as the
// amount 0 rather than left blank.
QString TutarAlani(TClientDataSet* ds, const char* alan) {
  if (!VeriVarmi(ds)) return {};
  TField* f = ds->FindField(QLatin1String(alan));
  return f ? TutarMetni(f->IsNull() ? 0.0 : f->AsFloat()) : QString();
}

}  // namespace

Tayrinti_fatura::Tayrinti_fatura(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("ayrinti_fatura"));
  setWindowTitle(QStringLiteral("Evrak Ayrıntısı"));
  resize(1284, 636);
  // Both data sets are created before the grid is built because BelgeIzgarasiEkle is given fatura
  // to bind to, and the opener writes into them before EnIyile.
  fatura = new TClientDataSet(this);
  fatura->setObjectName(QStringLiteral("fatura"));
  alt = new TClientDataSet(this);
  alt->setObjectName(QStringLiteral("alt"));

  // dikey is filled in by BelgeIzgarasiEkle with the window's vertical layout; it must be set by
  // that call, since the bottom strip is added to it further down.
  QVBoxLayout* dikey = nullptr;
  cxGrid1 = BelgeIzgarasiEkle(this, dikey, "cxGrid1", QStringLiteral("cxGrid1DBTableView1"), kFaturaKolonlari, fatura);
  cxGrid1->SetOtomatikGenislik(true);  // every column within the window's width

  // The bottom strip, laid out left to right: document facts, a stretch, the totals box, then the
  // button column.
  auto* alt_ = new QWidget(this);
  alt_->setObjectName(QStringLiteral("Panel1"));
  auto* yatay = new QHBoxLayout(alt_);
  yatay->setContentsMargins(4, 4, 4, 4);
  // BilgiKutusu makes one caption/value row per entry and stores each value label through the
  // pointer given. So _evrakcinsi to _vadegun exist only after this call, and OzetYaz writes into
  // them.
  GroupBox1 = BilgiKutusu(alt_, QStringLiteral("Evrak Bilgileri"),
                          {{"Evrak Cinsi:", &_evrakcinsi, "_evrakcinsi"},
                           {"Temsilci:", &_saticiadi, "_saticiadi"},
                           {"Tarih:", &_tarih, "_tarih"},
                           {"Evrak No:", &_evrakno, "_evrakno"},
                           {"Vade (Gün):", &_vadegun, "_vadegun"}});
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setMinimumWidth(360);
  yatay->addWidget(GroupBox1);
  // The stretch keeps the totals box and the buttons against the right edge however wide the
  // window is.
  yatay->addStretch(1);
  // ToplamKutusu fills the five amount labels passed to it; OzetYaz later writes the alt row's
  // amounts into them.
  GroupBox2 = ToplamKutusu(alt_, aratoplaml, indiriml, nettutarl, vergil, geneltoplaml);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setMinimumWidth(300);
  yatay->addWidget(GroupBox2);
  // KapatExcelSutunu sets Kapat and Button2. The connects below depend on both being set here.
  yatay->addLayout(KapatExcelSutunu(alt_, Kapat, "Kapat", Button2));
  dikey->addWidget(alt_);
  connect(Kapat, &QPushButton::clicked, this, [this] { KapatClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void Tayrinti_fatura::EnIyile() {
  // Column fitting works on whatever fatura holds when it is called, so the opener must load the
  // lines before calling EnIyile.
  cxGrid1->EnUygunGenislik();
  OzetYaz();
}

void Tayrinti_fatura::OzetYaz() {
  // A failed load leaves the totals empty.
  aratoplaml->setText(TutarAlani(alt, "TOPLAM"));
  indiriml->setText(TutarAlani(alt, "TOPLAMINDIRIM"));
  nettutarl->setText(TutarAlani(alt, "MATRAH"));
  geneltoplaml->setText(TutarAlani(alt, "KDVDAHIL"));
  vergil->setText(TutarAlani(alt, "KDVTUTAR"));
  // The document facts come from fatura's current row, whichever line that is, while every amount
  // above comes from alt.
  _tarih->setText(AlanMetni(fatura, "STOKHAR_HAREKETTARIHI"));
  _evrakcinsi->setText(AlanMetni(fatura, "STOKHAR_HAREKETTIPI2"));
  _saticiadi->setText(AlanMetni(fatura, "SATICIADI"));
  _evrakno->setText(AlanMetni(fatura, "EVRAKNO"));
  _vadegun->setText(AlanMetni(fatura, "STOKHAR_VADE"));
  EkranaYerlestir(this, 40, -1, 80, 150);
  // Number formats are applied to fatura last, after the texts have been read. The amount labels
  // do not depend on these formats, because TutarAlani formats them itself.
  FloatAlanBicimle(fatura);
}

// Saves the grid through a file dialog owned by this window.
void Tayrinti_fatura::Button2Click() { ExcelKaydetDialogla(cxGrid1, this); }
