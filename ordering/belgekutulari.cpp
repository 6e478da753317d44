/*
 * Builds the parts the document windows share: the grid on top, caption/value group boxes, the
 * order footer panel, the button column and strip, and the frame of the edit dialogs. It also has
 * two helpers that size a window to its screen. Most builders hand the widgets they create back
 * through reference parameters (QLabel*& or QPushButton*&), so a caller's fields are set only once
 * the builder has run. TSiparisDipPaneli builds its boxes with BilgiKutusu and ToplamKutusu, then
 * fills them through ToplamlariYaz and BilgileriYaz.
 */
#include "ordering/belgekutulari.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ordering/siparissatirlari.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "session/baglantiu.h"
#include "session/utils.h"

// The new column is installed as pencere's layout, so pencere must have no layout yet or Qt does
// not install this one. The grid is added with stretch 1, so it takes the spare height while rows
// the caller adds to dikey afterwards keep their natural height.
TVeriIzgarasi* BelgeIzgarasiEkle(QDialog* pencere, QVBoxLayout*& dikey, const char* ad, const QString& gorunum,
                                 std::span<const TKolonTanimi> kolonlar, TClientDataSet* veri) {
  dikey = new QVBoxLayout(pencere);
  dikey->setContentsMargins(0, 0, 0, 0);
  dikey->setSpacing(0);
  auto* izgara = new TVeriIzgarasi(pencere);
  izgara->setObjectName(QLatin1String(ad));
  BelgeIzgarasiKur(*izgara);
  KolonlariKur(*izgara, gorunum, kolonlar);
  izgara->SetVeriSeti(veri);
  dikey->addWidget(izgara, 1);
  return izgara;
}

QLabel* BaslikEtiketi(QWidget* ebeveyn, const char* metin) {
  auto* b = new QLabel(QString::fromUtf8(metin), ebeveyn);
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return b;
}

// Each row puts its caption in column 0 and its value label in column 1. Column 1 stretches, so
// values take the spare width. An empty satirlar gives a box with only the stretch row.
QGroupBox* BilgiKutusu(QWidget* ebeveyn, const QString& baslik, const std::vector<TBilgiSatiri>& satirlar,
                       bool tutarlar) {
  auto* kutu = new QGroupBox(baslik, ebeveyn);
  auto* izgara = new QGridLayout(kutu);
  izgara->setContentsMargins(8, 4, 8, 4);
  izgara->setVerticalSpacing(2);
  izgara->setHorizontalSpacing(8);
  for (int r = 0; r < int(satirlar.size()); ++r) {
    const TBilgiSatiri& s = satirlar[std::size_t(r)];
    QLabel* b = BaslikEtiketi(kutu, s.baslik);
    auto* d = new QLabel(kutu);
    d->setObjectName(QLatin1String(s.ad));
    d->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (tutarlar) {
      d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      d->setMinimumWidth(120);
      // Only the last row is bold. For ToplamKutusu's five rows that is r == 4, "Genel Toplam:",
      // for both caption and value.
      if (r == int(satirlar.size()) - 1) {
        QFont f = d->font();
        f.setBold(true);
        b->setFont(f);
        d->setFont(f);
      }
    } else {
      d->setMinimumWidth(140);
    }
    // Room for the marks above capitals (Ö, İ).
    b->setMinimumHeight(b->fontMetrics().height() + 2);
    d->setMinimumHeight(d->fontMetrics().height() + 2);
    // The value label is written back through s.deger, so a field such as aratoplaml points at its
    // label as soon as BilgiKutusu returns.
    izgara->addWidget(b, r, 0);
    izgara->addWidget(d, r, 1);
    *s.deger = d;
  }
  izgara->setColumnStretch(1, 1);
  // The stretch goes to the row after the last: with five rows (0..4), row 5 takes the leftover
  // height, which keeps the rows at the top of the box.
  izgara->setRowStretch(int(satirlar.size()), 1);
  return kutu;
}

QGroupBox* ToplamKutusu(QWidget* ebeveyn, QLabel*& aratoplaml, QLabel*& indiriml, QLabel*& nettutarl, QLabel*& vergil,
                        QLabel*& geneltoplaml) {
  return BilgiKutusu(ebeveyn, QStringLiteral("Tutar"),
                     {{"Toplam:", &aratoplaml, "aratoplaml"},
                      {"İndirim Toplam:", &indiriml, "indiriml"},
                      {"Ara Toplam:", &nettutarl, "nettutarl"},
                      {"Vergi:", &vergil, "vergil"},
                      {"Genel Toplam:", &geneltoplaml, "geneltoplaml"}},
                     true);
}

// simge is cast to QStyle::StandardPixmap, so callers pass QStyle::SP_* values. With autoDefault
// off, a focused button does not become the dialog's default, so Enter does not press it.
QPushButton* AltDugme(QWidget* ebeveyn, const QString& metin, const char* ad, int simge) {
  auto* b = new QPushButton(QApplication::style()->standardIcon(QStyle::StandardPixmap(simge)), metin, ebeveyn);
  b->setObjectName(QLatin1String(ad));
  b->setMinimumSize(140, 40);
  b->setAutoDefault(false);
  return b;
}

// The four boxes share the spare width 3:3:3:2, with the button column at the right.
TSiparisDipPaneli::TSiparisDipPaneli(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel1"));
  // A fixed height: the grid above keeps the rest of the window.
  setFixedHeight(150);
  auto* yatay = new QHBoxLayout(this);
  yatay->setContentsMargins(4, 4, 4, 4);
  yatay->setSpacing(6);
  GroupBox1 = BilgiKutusu(this, QStringLiteral("Sipariş Bilgileri"),
                          {{"Sipariş Durumu:", &_sipdurun, "_sipdurun"},
                           {"Teslim Cinsi:", &_teslimcinsi, "_teslimcinsi"},
                           {"Kargo Cinsi:", &_kargocinsi, "_kargocinsi"},
                           {"Kargo:", &_kargo, "_kargo"},
                           {"Veren:", &_veren, "_veren"}});
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  yatay->addWidget(GroupBox1, 3);

  // The memo is assigned through the reference to the panel's field and kept read-only: the footer
  // only displays the order's notes.
  auto notKutusu = [this](const QString& baslik, const char* kutuAdi, QPlainTextEdit*& memo, const char* ad) {
    auto* kutu = new QGroupBox(baslik, this);
    kutu->setObjectName(QLatin1String(kutuAdi));
    auto* l = new QVBoxLayout(kutu);
    l->setContentsMargins(4, 2, 4, 4);
    memo = new QPlainTextEdit(kutu);
    memo->setObjectName(QLatin1String(ad));
    memo->setReadOnly(true);
    l->addWidget(memo);
    return kutu;
  };
  GroupBox2 = notKutusu(QStringLiteral("Mesajınız:"), "GroupBox2", _sizin, "_sizin");
  GroupBox3 = notKutusu(QStringLiteral("Siparişi Alanın Notu:"), "GroupBox3", _bizim, "_bizim");
  yatay->addWidget(GroupBox2, 3);
  yatay->addWidget(GroupBox3, 3);

  GroupBox4 = ToplamKutusu(this, aratoplaml, indiriml, nettutarl, vergil, geneltoplaml);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  yatay->addWidget(GroupBox4, 2);

  // Here Button1 is the panel's "Kapat", named "Button1".
  yatay->addLayout(KapatExcelSutunu(this, Button1, "Button1", Button2));
}

// The first four amounts use TutarMetni. The grand total G uses GenelToplamMetni, which has its
// own format pattern.
void TSiparisDipPaneli::ToplamlariYaz(const TSiparisToplamlari& t) {
  aratoplaml->setText(TutarMetni(t.T));
  indiriml->setText(TutarMetni(t.I));
  nettutarl->setText(TutarMetni(t.N));
  vergil->setText(TutarMetni(t.V));
  geneltoplaml->setText(GenelToplamMetni(t.G));
}

// _bizim shows the caller's alaninNotu, not a field read from dip.
void TSiparisDipPaneli::BilgileriYaz(const TSiparisDipAyrinti& dip, const QString& alaninNotu) {
  _sipdurun->setText(dip.Durumu());
  _teslimcinsi->setText(dip.TeslimCinsi());
  _kargocinsi->setText(dip.KargoCinsi());
  _kargo->setText(dip.Kargo());
  _veren->setText(dip.Veren());
  _sizin->setPlainText(dip.SizinMesaj());
  _bizim->setPlainText(alaninNotu);
}

// The full screen geometry is used, and both sizes are at least 200. For example, a 1920x1080
// screen with sol 50, ust -1, enPayi 100 and boyPayi 150 gives width 1820, height 930 and top
// (1080-930)/2 = 75. Without any screen the window is left unchanged.
void EkranaYerlestir(QWidget* pencere, int sol, int ust, int enPayi, int boyPayi) {
  QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
  if (!ekran) return;
  const QRect e = ekran->geometry();
  const int en = std::max(200, e.width() - enPayi);
  const int boy = std::max(200, e.height() - boyPayi);
  const int y = ust >= 0 ? ust : std::max(0, (e.height() - boy) / 2);
  pencere->setGeometry(e.x() + sol, e.y() + y, en, boy);
}

// boundedTo keeps the smaller of each side. For example, a 1024x700 window with a 1366x668 work
// area becomes 1024x668; a window already inside the work area keeps its size.
void EkranaSigdir(QWidget* pencere) {
  QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
  if (!ekran) return;
  pencere->resize(pencere->size().boundedTo(ekran->availableGeometry().size()));
}

void BelgeIzgarasiKur(TVeriIzgarasi& izgara) {
  izgara.SetSatirYuksekligi(40);
  izgara.SetBaslikYuksekligi(40);
  izgara.SetFiltreDugmeleri(true);
  izgara.SetArtimliArama(true);
  izgara.SetAltBilgiGoster(true);
}

// The returned layout has no parent, so the caller must add it, as the footer panel does with
// addLayout. The trailing stretch keeps both buttons at the top.
QVBoxLayout* KapatExcelSutunu(QWidget* ebeveyn, QPushButton*& kapat, const char* kapatAdi, QPushButton*& Button2) {
  auto* dugmeler = new QVBoxLayout;
  kapat = AltDugme(ebeveyn, QStringLiteral("Kapat"), kapatAdi, QStyle::SP_DialogCloseButton);
  Button2 = AltDugme(ebeveyn, QStringLiteral("Excel Kaydet"), "Button2", QStyle::SP_DialogSaveButton);
  dugmeler->addWidget(kapat);
  dugmeler->addWidget(Button2);
  dugmeler->addStretch(1);
  return dugmeler;
}

// The strip's object name is the same "Panel1" that TSiparisDipPaneli uses. The leading stretch
// pushes the buttons right, with "Kapat" last, at the far right.
QWidget* ExcelKapatSeridi(QWidget* ebeveyn, QPushButton*& Button2, QPushButton*& kapat, const char* kapatAdi) {
  auto* alt = new QWidget(ebeveyn);
  alt->setObjectName(QStringLiteral("Panel1"));
  auto* yatay = new QHBoxLayout(alt);
  yatay->setContentsMargins(4, 4, 4, 4);
  yatay->addStretch(1);
  Button2 = AltDugme(alt, QStringLiteral("Excel Kaydet"), "Button2", QStyle::SP_DialogSaveButton);
  kapat = AltDugme(alt, QStringLiteral("Kapat"), kapatAdi, QStyle::SP_DialogCloseButton);
  yatay->addWidget(Button2);
  yatay->addWidget(kapat);
  return alt;
}

// The caller fills the returned grid with captions in column 0 and edits or values in column 1;
// column 1 stretches. exec() then returns mrOk for "Değiştir" and mrCancel for "Vazgeç".
QGridLayout* DegistirPenceresiKur(QDialog* d, const char* ad, const QString& baslik, int en, int boy, int satirAraligi,
                                  QPushButton*& Button1, QPushButton*& Button2) {
  d->setObjectName(QLatin1String(ad));
  d->setWindowTitle(baslik);
  d->resize(en, boy);
  auto* dikey = new QVBoxLayout(d);
  auto* izgara = new QGridLayout;
  izgara->setHorizontalSpacing(10);
  izgara->setVerticalSpacing(satirAraligi);
  izgara->setColumnStretch(1, 1);
  dikey->addLayout(izgara);
  dikey->addStretch(1);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  Button1 = new QPushButton(QStringLiteral("Değiştir"), d);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(QStringLiteral("Vazgeç"), d);
  Button2->setObjectName(QStringLiteral("Button2"));
  for (QPushButton* b : {Button1, Button2}) {
    b->setMinimumSize(110, 34);
    b->setAutoDefault(false);
    dugmeler->addWidget(b);
  }
  QObject::connect(Button1, &QPushButton::clicked, d, [d] { d->done(mrOk); });
  QObject::connect(Button2, &QPushButton::clicked, d, [d] { d->done(mrCancel); });
  dikey->addLayout(dugmeler);
  return izgara;
}
