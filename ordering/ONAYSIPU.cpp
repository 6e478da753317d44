/*
 * Order confirmation dialog: the user picks a delivery state, a cargo kind and a cargo company,
 * reads a summary and confirms with one of three payment buttons. The constructor lays out the
 * widgets, derives the single-charge and cash amounts from normaltutar by their discounts, and
 * loads delivery states and cargo kinds from the server. Clicking a cargo kind fetches its
 * companies into the kargo data set and the combo, behind a blank first entry; choosing a company
 * shows that company's warning. A payment button checks the three choices, stores KN, td, kt and
 * FSonuc and closes with mrOk; Vazgeç closes with mrCancel.
 */
#include "ordering/ONAYSIPU.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "mainwindow/sayfabaglami.h"
#include "ordering/secenekgrubu.h"
#include "platform/core/sayibicim.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/proxim.h"

namespace {

const QString kTutarBicimi = QStringLiteral("#,###,##0.00");

// A warning box whose only button is OK.
void Uyar(const QString& metin) { MesajGoster(metin, mtUyari, TMsgDlgButtons{mbOK}, mbOK); }

// Fills a choice group from rows whose first column is the id and second the name.
void SecenekleriDoldur(TSecenekGrubu* grup, const TClientDataSet& ds) {
  // Cleared first, so a closed set or one with fewer than two columns leaves the group empty
  // instead of keeping older choices.
  grup->Temizle();
  if (!ds.Active() || ds.FieldCount() < 2) return;
  // Row r's name becomes the caption and its id, narrowed to int, becomes the choice's value.
  for (int r = 0; r < ds.RecordCount(); ++r) grup->Ekle(ds.TextAt(r, 1), static_cast<int>(ds.IntAt(r, 0)));
}

QPushButton* OdemeDugmesi(const QString& ad, QWidget* ebeveyn) {
  auto* b = new QPushButton(ebeveyn);
  b->setObjectName(ad);
  // With autoDefault off, a focused payment button does not become the default, so pressing Enter
  // alone does not pick a way of paying.
  b->setAutoDefault(false);
  b->setMinimumSize(150, 52);
  return b;
}

}  // namespace

// Five lines joined by newlines. The prefixes are padded to one width so that the colons line up
// in Label2's fixed-width font. The total is shown as the caller formatted it; the two other
// amounts are formatted with kTutarBicimi.
QString TONAYSIP::OzetMetni(const QString& kullanici, const QString& cari, const QString& toplam, double tekCekim,
                            double nakit) {
  return QStringList{QStringLiteral("Kullanıcı: ") + kullanici,
                     QStringLiteral("Cari              : ") + cari,
                     QStringLiteral("Tutar             : ") + toplam,
                     QStringLiteral("Tek Çekim Tutarı  : ") + FormatFloat(kTutarBicimi, tekCekim),
                     QStringLiteral("Nakit Ödeme Tutarı: ") + FormatFloat(kTutarBicimi, nakit)}
      .join(QLatin1Char('\n'));
}

// Returns a new dialog with AOwner as its Qt parent; without an owner, only the caller can delete
// it.
TONAYSIP* TONAYSIP::Ac(QWidget* AOwner, TSQLConnection* _c, const QString& mesaj, const TSonucBilgisi* _sbilgi,
                       const QString& _toplam, double normaltutar, double NakitFiyatIskonto,
                       double TekCekimFiyatIskonto) {
  return new TONAYSIP(AOwner, _c, mesaj, _sbilgi, _toplam, normaltutar, NakitFiyatIskonto, TekCekimFiyatIskonto);
}

TONAYSIP::TONAYSIP(QWidget* AOwner, TSQLConnection* _c, const QString& mesaj, const TSonucBilgisi* _sbilgi,
                   const QString& _toplam, double normaltutar, double NakitFiyatIskonto, double TekCekimFiyatIskonto)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), bagc(_c), toplam(_toplam) {
  setObjectName(QStringLiteral("ONAYSIP"));
  setWindowTitle(QStringLiteral("Sipariş Onay"));
  setModal(true);
  resize(894, 526);
  // The session is copied into the dialog, and Baglam points at this copy, so the copy lasts as
  // long as the dialog's own server calls.
  sbilgi.Kopyala(_sbilgi);

  // Top band: delivery, cargo kind, cargo company, note.
  teslimbox = new TSecenekGrubu(QStringLiteral("Teslim Durumu"), this);
  teslimbox->setObjectName(QStringLiteral("teslimbox"));
  boxkargo = new TSecenekGrubu(QStringLiteral("Kargo Türleri"), this);
  boxkargo->setObjectName(QStringLiteral("boxkargo"));

  kargokutu = new QGroupBox(QStringLiteral("Kargo"), this);
  kargocombo = new QComboBox(kargokutu);
  kargocombo->setObjectName(QStringLiteral("kargocombo"));
  kargocombo->setEditable(false);
  uyarikargo = new QLabel(kargokutu);
  uyarikargo->setObjectName(QStringLiteral("uyarikargo"));
  uyarikargo->setWordWrap(true);
  uyarikargo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  uyarikargo->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
  auto* kargoDuzen = new QVBoxLayout(kargokutu);
  kargoDuzen->addWidget(kargocombo);
  kargoDuzen->addWidget(uyarikargo, 1);

  mesajkutu = new QGroupBox(QStringLiteral("Mesaj"), this);
  aciklamagir = new QPlainTextEdit(mesajkutu);
  aciklamagir->setObjectName(QStringLiteral("aciklamagir"));
  auto* mesajDuzen = new QVBoxLayout(mesajkutu);
  mesajDuzen->addWidget(aciklamagir);

  auto* bant = new QHBoxLayout;
  bant->addWidget(teslimbox, 2);
  bant->addWidget(boxkargo, 2);
  bant->addWidget(kargokutu, 3);
  bant->addWidget(mesajkutu, 3);

  // The summary in the middle, in a fixed-width font so that the padded prefixes line up.
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  QFont sabit = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  sabit.setPointSizeF(sabit.pointSizeF() * 1.2);
  sabit.setBold(true);
  Label2->setFont(sabit);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);

  Label3 = new QLabel(mesaj, this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setWordWrap(true);
  Label3->setStyleSheet(QStringLiteral("color: #b00020;"));

  Label1 = new QLabel(QStringLiteral("Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  QFont soru = Label1->font();
  soru.setBold(true);
  soru.setPointSizeF(soru.pointSizeF() * 1.15);
  Label1->setFont(soru);

  Button1 = OdemeDugmesi(QStringLiteral("Button1"), this);
  Button3 = OdemeDugmesi(QStringLiteral("Button3"), this);
  Button4 = OdemeDugmesi(QStringLiteral("Button4"), this);
  Button2 = OdemeDugmesi(QStringLiteral("Button2"), this);
  Button2->setText(QStringLiteral("Vazgeç"));
  auto* tuslar = new QHBoxLayout;
  tuslar->addWidget(Button1);
  tuslar->addWidget(Button3);
  tuslar->addWidget(Button4);
  tuslar->addStretch();
  tuslar->addWidget(Button2);

  auto* ana = new QVBoxLayout(this);
  ana->addLayout(bant, 3);
  ana->addWidget(Label2, 2);
  ana->addWidget(Label3);
  ana->addWidget(Label1);
  ana->addLayout(tuslar);

  // Amounts of the three ways of paying.
  const double tekCekim = IskontoDus(normaltutar, TekCekimFiyatIskonto);
  const double nakit = IskontoDus(normaltutar, NakitFiyatIskonto);
  Label2->setText(OzetMetni(sbilgi.ADI(), sbilgi.CariAdi(), toplam, tekCekim, nakit));
  Button1->setText(QStringLiteral("Taksitli Ödeme\n") + toplam);
  Button3->setText(QStringLiteral("Tek Çekim\n") + FormatFloat(kTutarBicimi, tekCekim));
  Button4->setText(QStringLiteral("Nakit Ödeme\n") + FormatFloat(kTutarBicimi, nakit));

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(0); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button1Click(1); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button1Click(2); });
  connect(Button2, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(boxkargo, &TSecenekGrubu::Tiklandi, this, [this] { boxkargoClick(); });
  // QComboBox::activated fires only on a choice by the user, not on setCurrentIndex, so
  // boxkargoClick calls kargocomboChange itself after choosing a single company.
  connect(kargocombo, &QComboBox::activated, this, [this] { kargocomboChange(); });

  // Centres the dialog on the owner's top-level window, using the size set by resize above.
  if (AOwner) {
    QRect r = frameGeometry();
    r.moveCenter(AOwner->window()->frameGeometry().center());
    move(r.topLeft());
  }

  // The lists are loaded last, once every group they fill exists.
  ListeleriYukle();
}

// Only connection, session and window are set; the pointers are to this dialog's members and stay
// valid only while the dialog exists.
TSayfaBaglami TONAYSIP::Baglam() {
  TSayfaBaglami b;
  b.baglanti = bagc;
  b.oturum = &sbilgi;
  b.pencere = this;
  return b;
}

void TONAYSIP::ListeleriYukle() {
  if (!bagc) return;
  // A failed connection leaves the lists empty, an error of a call is shown.
  // The call fills sets of its own off the main thread; the groups are filled here.
  TClientDataSet teslim, kargoTurleri;
  SunucuCagir(Baglam(), [&](TServerMethods1Client& istemci) {
    ReaderToDataSet(istemci.TeslimVer(), teslim);
    ReaderToDataSet(istemci.KargoVer(), kargoTurleri);
  });
  // Each group is filled only when its set arrived; a set that did not arrive leaves its group
  // untouched.
  if (teslim.Active()) {
    SecenekleriDoldur(teslimbox, teslim);
    teslimbox->ItemIndexAta(1);  // the second kind; the only one when there is a single one
  }
  if (kargoTurleri.Active()) SecenekleriDoldur(boxkargo, kargoTurleri);
}

void TONAYSIP::boxkargoClick() {
  // The old company's warning is cleared before anything else, so it never stays next to another
  // cargo kind.
  uyarikargo->clear();
  const int i = boxkargo->ItemIndex();
  if (i < 0 || !bagc) return;
  const int tur = boxkargo->Id(i);
  TClientDataSet yeni;
  // On a failed call, the companies of the previous kind are dropped: kargo is closed and the
  // combo holds only the blank entry, so KargoSatiri returns -1 and a payment button asks for a
  // company.
  if (!SunucuCagir(Baglam(), [&](TServerMethods1Client& istemci) { ReaderToDataSet(istemci.KargolarVer(tur), yeni); })) {
    // The companies shown belong to the kind chosen before; none may go with the new one.
    kargo.Close();
    kargocombo->clear();
    kargocombo->addItem(QStringLiteral(" "));
    return;
  }
  // kargo is replaced only after a successful call.
  kargo.VeriAl(yeni);

  kargocombo->clear();
  // The blank entry at index 0 means no company, so combo index i stands for kargo row i - 1.
  kargocombo->addItem(QStringLiteral(" "));
  TField* ad = kargo.Active() ? kargo.FindField(QStringLiteral("ADI")) : nullptr;
  if (ad) {
    for (int r = 0; r < kargo.RecordCount(); ++r) kargocombo->addItem(kargo.TextAt(r, ad->Index()));
  }
  // A count of 2 is the blank entry plus exactly one company, which is selected at once and has
  // its warning shown.
  if (kargocombo->count() == 2) {
    kargocombo->setCurrentIndex(1);
    kargocomboChange();
  }
}

// Maps the combo's choice to a kargo row. Example: index 3 with text "X" returns 2 when row 2's
// ADI is "X", otherwise the first row named "X". It returns -1 when the blank entry is chosen,
// when kargo is closed or has no ADI column, or when no row has that name.
int TONAYSIP::KargoSatiri() const {
  const int secim = kargocombo->currentIndex();
  if (secim <= 0 || !kargo.Active()) return -1;
  TField* ad = kargo.FindField(QStringLiteral("ADI"));
  if (!ad) return -1;
  const QString metin = kargocombo->currentText();
  // The row at the list's position; by name only when it does not match.
  if (secim - 1 < kargo.RecordCount() && kargo.TextAt(secim - 1, ad->Index()) == metin) return secim - 1;
  for (int r = 0; r < kargo.RecordCount(); ++r)
    if (kargo.TextAt(r, ad->Index()) == metin) return r;
  return -1;
}

void TONAYSIP::kargocomboChange() {
  try {
    const int r = KargoSatiri();
    TField* uyari = kargo.Active() ? kargo.FindField(QStringLiteral("UYARI")) : nullptr;
    if (r >= 0 && uyari) {
      // SetRecNo counts from 1, hence r + 1; the chosen company becomes kargo's current record.
      kargo.SetRecNo(r + 1);
      uyarikargo->setText(kargo.TextAt(r, uyari->Index()));
    } else {
      uyarikargo->clear();
    }
  } catch (...) {
    uyarikargo->clear();
  }
}

// Checks delivery, cargo kind and company in that order; the first missing choice shows its
// warning, and the dialog stays open.
void TONAYSIP::Button1Click(int tag) {
  if (teslimbox->ItemIndex() < 0) {
    Uyar(QStringLiteral("Lütfen Teslim Durumu Seçiniz !"));
    return;
  }
  if (boxkargo->ItemIndex() < 0) {
    Uyar(QStringLiteral("Lütfen Kargo Türünü Seçiniz !"));
    return;
  }
  const int satir = KargoSatiri();
  // Both checks are needed: a non-blank entry whose name no kargo row holds any more still counts
  // as no choice.
  if (kargocombo->currentIndex() <= 0 || satir < 0) {
    Uyar(QStringLiteral("Lütfen Kargo  Seçiniz !"));
    kargocombo->setFocus();
    return;
  }
  TField* sirano = kargo.FindField(QStringLiteral("SIRANO"));
  // KN is 0 when the company list has no SIRANO column.
  KN = sirano ? static_cast<int>(kargo.IntAt(satir, sirano->Index())) : 0;
  td = teslimbox->SeciliId();
  kt = boxkargo->SeciliId();
  // Tag 1 gives sTekCEkim and tag 2 gives sNakit; any other tag, Button1's 0 included, gives
  // sNormal.
  FSonuc = tag == 1 ? sTekCEkim : tag == 2 ? sNakit : sNormal;
  done(mrOk);
}
