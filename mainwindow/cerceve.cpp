// The frame of the main window: header strip, search bar, top banner, status legend and
// the bottom strip with its two marquees.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "desk/gifresim.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/sayfa_sepet.h"
#include "mainwindow/sekmeciz.h"
#include "platform/controls/buyukharf.h"
#include "platform/controls/kayanyazi.h"
#include "platform/controls/kisalanetiket.h"
#include "platform/controls/mesgulgosterge.h"
#include "platform/controls/resimkayan.h"
#include "platform/grid/durumaciklamasi.h"
#include "session/programayarlari.h"

namespace {
// Sizes are set in pixels, so text heights line up with the fixed pixel heights of the strips.
QFont Yazi(int piksel, bool kalin, const QString& aile = QStringLiteral("Tahoma")) {
  QFont f(aile);
  f.setPixelSize(piksel);
  f.setBold(kalin);
  return f;
}

// The picture at the left of the header: the program's mark.
QPixmap LogoResmi() {
  // 180 x 123 matches Image1's width and Panel1's full height. CerceveyiOlcekle scales it down for
  // short screens.
  QPixmap p(180, 123);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient lg(0, 0, 180, 123);
  lg.setColorAt(0, QColor(120, 76, 170));
  lg.setColorAt(1, QColor(62, 32, 100));
  g.setBrush(lg);
  g.setPen(Qt::NoPen);
  g.drawRoundedRect(QRectF(8, 10, 164, 103), 14, 14);
  g.setPen(Qt::white);
  g.setFont(Yazi(34, true, QStringLiteral("Arial")));
  g.drawText(QRect(8, 14, 164, 60), Qt::AlignCenter, QStringLiteral("Dravik"));
  g.setFont(Yazi(18, true, QStringLiteral("Arial")));
  g.drawText(QRect(8, 66, 164, 36), Qt::AlignCenter, QStringLiteral("B2B"));
  return p;
}
}  // namespace

// Each Kur method creates its panel before the matching addWidget, so each call must stay ahead of
// its addWidget. The page control is the only part with stretch 1, so all spare height goes to the
// lists.
void TForm1::CerceveKur() {
  auto* merkez = new QWidget(this);
  merkez->setObjectName(QStringLiteral("merkez"));
  auto* dikey = new QVBoxLayout(merkez);
  dikey->setContentsMargins(0, 0, 0, 0);
  dikey->setSpacing(0);
  UstSeritKur(merkez);
  dikey->addWidget(Panel1);
  AramaCubuguKur(merkez);
  dikey->addWidget(Panel2);

  RxGIFAnimator2 = new TGifResim(merkez);
  RxGIFAnimator2->setObjectName(QStringLiteral("RxGIFAnimator2"));
  RxGIFAnimator2->SetCenter(true);
  RxGIFAnimator2->SetProportional(true);  // kept whole when a short screen limits the strip
  // Starts at zero height: the banner takes no room until BannerBoylariniAyarla sizes it, which it
  // does only when the animator is not Bos.
  RxGIFAnimator2->setFixedHeight(0);
  dikey->addWidget(RxGIFAnimator2);

  SayfalariKur();
  // sPageControl1 is created by SayfalariKur and moved under merkez before being added.
  sPageControl1->setParent(merkez);
  dikey->addWidget(sPageControl1, 1);

  DurumAciklamasiKur(merkez);
  dikey->addWidget(Panel3);
  AltSeritKur(merkez);
  dikey->addWidget(Panel5);
  setCentralWidget(merkez);
}

void TForm1::UstSeritKur(QWidget* ust) {
  Panel1 = new QWidget(ust);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // 123 on a normal screen; CerceveyiOlcekle switches this between 123 and 76.
  Panel1->setFixedHeight(123);
  auto* yatay = new QHBoxLayout(Panel1);
  yatay->setContentsMargins(0, 0, 6, 0);
  yatay->setSpacing(8);

  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedWidth(180);
  Image1->setPixmap(LogoResmi());
  yatay->addWidget(Image1);

  GridPanel1 = new QWidget(Panel1);
  GridPanel1->setObjectName(QStringLiteral("GridPanel1"));
  auto* izgara = new QGridLayout(GridPanel1);
  izgara->setContentsMargins(4, 8, 4, 8);
  izgara->setHorizontalSpacing(4);
  const QStringList basliklar{QStringLiteral("Kullanıcı: "), QStringLiteral("Firma: "), QStringLiteral("Temsilci: ")};
  // Pointers to the member fields let one loop create the three value labels and store each in its
  // field. basliklar, degerler and adlar must stay in the same order.
  QLabel** degerler[] = {&kullanicilbl, &cariadilbl, &saticilbl};
  const char* adlar[] = {"kullanicilbl", "cariadilbl", "saticilbl"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QLabel(basliklar[i], GridPanel1);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    izgara->addWidget(b, i, 0);
    *degerler[i] = new TKisalanEtiket(GridPanel1);
    (*degerler[i])->setObjectName(QLatin1String(adlar[i]));
    (*degerler[i])->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Values go in column 1, the stretched column, so long names get the spare width.
    izgara->addWidget(*degerler[i], i, 1);
  }
  izgara->setColumnStretch(1, 1);
  yatay->addWidget(GridPanel1, 1);

  GifResim1 = new TGifResim(Panel1);
  GifResim1->setObjectName(QStringLiteral("GifResim1"));
  // 519 pixels where the window has room; narrower windows get a smaller picture.
  GifResim1->setMinimumWidth(160);
  GifResim1->setMaximumWidth(519);
  GifResim1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  GifResim1->SetCenter(true);
  GifResim1->SetProportional(true);
  yatay->addWidget(GifResim1);

  MenuKur();
  Button3 = new QToolButton(Panel1);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setPopupMode(QToolButton::MenuButtonPopup);
  // MenuKur must have run before this line because it creates Genelmenu.
  Button3->setMenu(Genelmenu);
  Button3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Button3->setIconSize(QSize(48, 48));
  Button3->setToolTip(QStringLiteral("Menü"));
  // With MenuButtonPopup only the arrow opens the menu, so a click on the button body is routed to
  // showMenu as well.
  connect(Button3, &QToolButton::clicked, Button3, &QToolButton::showMenu);
  yatay->addWidget(Button3, 0, Qt::AlignVCenter);
}

void TForm1::MenuKur() {
  Genelmenu = new QMenu(this);
  Genelmenu->setObjectName(QStringLiteral("Genelmenu"));
  M1 = Genelmenu->addAction(QStringLiteral("Mail Gönder"), this, &TForm1::M1Click);
  M1->setObjectName(QStringLiteral("M1"));
  Genelmenu->addSeparator();
  N4 = Genelmenu->addAction(QStringLiteral("Şifre Değiştirme İsteği"), this, &TForm1::N4Click);
  N4->setObjectName(QStringLiteral("N4"));
  Genelmenu->addSeparator();
  WebSitesi1 = Genelmenu->addAction(QStringLiteral("Web Sitesi"), this, &TForm1::WebSitesi1Click);
  WebSitesi1->setObjectName(QStringLiteral("WebSitesi1"));
  Genelmenu->addSeparator();
  G1 = Genelmenu->addAction(QStringLiteral("Çıkış"), this, &TForm1::G1Click);
  G1->setObjectName(QStringLiteral("G1"));
  Genelmenu->addSeparator();
  R1 = Genelmenu->addAction(QStringLiteral("Raporlar"), this, &TForm1::R1Click);
  R1->setObjectName(QStringLiteral("R1"));
  // Hidden by default; the raporlar rule of the account type is what turns it on.
  R1->setVisible(false);
}

void TForm1::AramaCubuguKur(QWidget* ust) {
  Panel2 = new QWidget(ust);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedHeight(35);
  auto* yatay = new QHBoxLayout(Panel2);
  yatay->setContentsMargins(6, 2, 6, 2);
  yatay->setSpacing(4);

  auto* simge = new QLabel(Panel2);
  simge->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(24, 24));
  yatay->addWidget(simge);

  araedit = new QLineEdit(Panel2);
  araedit->setObjectName(QStringLiteral("araedit"));
  araedit->setFixedWidth(340);
  araedit->setFont(Yazi(20, false));
  BuyukHarfYap(araedit);
  yatay->addWidget(araedit);

  SpeedButton2 = new QToolButton(Panel2);
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  SpeedButton2->setToolTip(QStringLiteral("Ara"));
  SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  SpeedButton2->setAutoRaise(true);
  yatay->addWidget(SpeedButton2);
  SpeedButton1 = new QToolButton(Panel2);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setToolTip(QStringLiteral("Temizle"));
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
  SpeedButton1->setAutoRaise(true);
  yatay->addWidget(SpeedButton1);

  musteritus = new QPushButton(QStringLiteral("Başka Cari Seç"), Panel2);
  musteritus->setObjectName(QStringLiteral("musteritus"));
  // Hidden until the account type's musteritus rule allows it.
  musteritus->setVisible(false);
  connect(musteritus, &QPushButton::clicked, this, &TForm1::musteritusClick);
  yatay->addWidget(musteritus);

  // Both arrays must list the same seven members in the same order; each indicator starts stopped.
  TMesgulGosterge** gifler[] = {&gifstokara, &gifyeniler, &gifkampanyali, &gifduyuru,
                               &gifoncekiler, &gifdosyalar, &gifekstre};
  const char* adlar[] = {"gifstokara", "gifyeniler", "gifkampanyali", "gifduyuru",
                         "gifoncekiler", "gifdosyalar", "gifekstre"};
  for (int i = 0; i < 7; ++i) {
    *gifler[i] = new TMesgulGosterge(Panel2, 24);
    (*gifler[i])->setObjectName(QLatin1String(adlar[i]));
    (*gifler[i])->Durdur();
    yatay->addWidget(*gifler[i]);
  }
  // The trailing stretch keeps the search controls packed to the left.
  yatay->addStretch(1);
}

void TForm1::DurumAciklamasiKur(QWidget* ust) {
  Panel3 = new QWidget(ust);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFixedHeight(27);
  DurumAciklamasiDoldur(Panel3);
}

void TForm1::AltSeritKur(QWidget* ust) {
  Panel5 = new QWidget(ust);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  // 40 pixels fits the text marquee alone; BannerBoylariniAyarla adds the picture marquee's height
  // when that marquee is shown.
  Panel5->setFixedHeight(40);
  auto* dikey = new QVBoxLayout(Panel5);
  dikey->setContentsMargins(0, 0, 0, 0);
  dikey->setSpacing(0);

  RealTimeMarquee1 = new TResimKayan(Panel5);
  RealTimeMarquee1->setObjectName(QStringLiteral("RealTimeMarquee1"));
  RealTimeMarquee1->setVisible(false);
  dikey->addWidget(RealTimeMarquee1);

  Image3 = new QLabel(Panel5);
  Image3->setObjectName(QStringLiteral("Image3"));
  // Never added to a layout: it only holds the bottom banner's picture, which
  // BannerBoylariniAyarla reads and passes to RealTimeMarquee1.
  Image3->setVisible(false);

  kayanyazi = new TKayanYazi(Panel5);
  kayanyazi->setObjectName(QStringLiteral("kayanyazi"));
  kayanyazi->setFixedHeight(40);
  kayanyazi->setFont(Yazi(24, false, QStringLiteral("Arial")));
  kayanyazi->AralikAta(5);
  // Bottom-aligned so the text stays at the lower edge when Panel5 grows for the picture marquee.
  dikey->addWidget(kayanyazi, 0, Qt::AlignBottom);
}

// Short screens (a 1366 x 768 laptop, less the taskbar): the strips around the pages give up
// height so that the lists keep theirs. The header shrinks to three lines of text, the two
// banners to a strip each, and the basket puts its selection bar beside its totals.
bool TForm1::KisaEkran() const { return height() < kKisaEkranYuksekligi; }

// Short screens cap banners at 36 pixels. Otherwise QWIDGETSIZE_MAX makes qMin return the
// picture's own height.
int TForm1::BannerSiniri() const { return KisaEkran() ? 36 : QWIDGETSIZE_MAX; }

void TForm1::CerceveyiOlcekle() {
  const bool kisa = KisaEkran();
  const int baslik = kisa ? 76 : 123;
  // Comparing both height and minimumHeight means the logo is repainted only when the mode
  // changes. Example, short: baslik 76, logo 116; 180 x 123 kept in ratio inside 116 x 76 scales
  // by 76/123, giving about 111 x 76.
  if (Panel1->height() != baslik || Panel1->minimumHeight() != baslik) {
    Panel1->setFixedHeight(baslik);
    const int logo = kisa ? 116 : 180;
    Image1->setFixedWidth(logo);
    Image1->setPixmap(LogoResmi().scaled(logo, baslik, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Button3->setIconSize(kisa ? QSize(32, 32) : QSize(48, 48));
    // Top and bottom margins shrink from 8 to 2 so the three label lines fit in 76 pixels.
    GridPanel1->layout()->setContentsMargins(4, kisa ? 2 : 8, 4, kisa ? 2 : 8);
  }
  BannerBoylariniAyarla();
  // SepetSayfasi may not exist yet, so it is checked before use.
  if (SepetSayfasi) SepetSayfasi->KisaYerlesimAta(kisa);
}

void TForm1::BannerBoylariniAyarla() {
  const int sinir = BannerSiniri();
  // Example: a 90-pixel banner gets min(90, 36) = 36 on a short screen and its own 90 otherwise.
  if (!RxGIFAnimator2->Bos()) RxGIFAnimator2->setFixedHeight(qMin(RxGIFAnimator2->ResimBoyutu().height(), sinir));
  const QPixmap alt = Image3->pixmap();
  // isVisibleTo judges visibility within Panel5 only, so this also works before the window itself
  // is shown; nothing happens without a picture in Image3.
  if (RealTimeMarquee1->isVisibleTo(Panel5) && !alt.isNull()) {
    const int boy = qMin(alt.height(), sinir);
    // Scaled only when taller than the limit; a picture already within it is used unchanged.
    const QImage resim = alt.height() > boy ? alt.toImage().scaledToHeight(boy, Qt::SmoothTransformation) : alt.toImage();
    // The image is handed over again only when its size differs from the current one.
    if (RealTimeMarquee1->Resim().size() != resim.size()) RealTimeMarquee1->ResimAta(resim);
    RealTimeMarquee1->setFixedHeight(boy);
    // Panel5 is the picture height plus the 40 of the text marquee; e.g. 36 + 40 = 76.
    Panel5->setFixedHeight(boy + 40);
  }
}
