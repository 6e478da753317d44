/*
 * Builds a two-section form of line edits. Ac fills it from the session record and from the
 * server's firm record for this computer's ID. Gönder sends every field to the server as one
 * request. Before sending, the required fields are checked in a fixed order and checking stops at
 * the first empty one. Ac must have run first, since without a connection Button2Click returns
 * false without sending.
 */
#include "desk/kullanicikayitu.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desk/gonderkapat.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/mobilstokunit.h"
#include "session/programayarlari.h"
#include "session/proxim.h"
#include "session/sunucucagri.h"
#include "session/utils.h"

namespace {
// A named line edit 28 pixels high, parented to ust; the object name lets the field be looked up
// by name.
QLineEdit* Alan(QWidget* ust, const char* ad) {
  auto* e = new QLineEdit(ust);
  e->setObjectName(QLatin1String(ad));
  e->setMinimumHeight(28);
  return e;
}

// A bold 15-pixel section heading that takes a whole form row by itself.
QLabel* Baslik(const QString& metin, QWidget* ust) {
  auto* l = new QLabel(metin, ust);
  QFont f = l->font();
  f.setBold(true);
  f.setPixelSize(15);
  l->setFont(f);
  return l;
}

// Two fields sharing one form row, such as district and city.
QHBoxLayout* Yanyana(QLineEdit* a, QLineEdit* b) {
  auto* h = new QHBoxLayout;
  h->addWidget(a);
  h->addWidget(b);
  return h;
}
}  // namespace

Tkullanicikayit::Tkullanicikayit(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("kullanicikayit"));
  setWindowTitle(QStringLiteral("Şifre Değiştirme İsteği"));
  resize(560, 640);
  auto* dikey = new QVBoxLayout(this);
  // Filled in Ac with the computer ID.
  lblid = new QLabel(this);
  lblid->setObjectName(QStringLiteral("lblid"));
  dikey->addWidget(lblid);

  // One form for both groups, so that the labels of both line up.
  auto* firma = new QFormLayout;
  firma->addRow(Baslik(QStringLiteral("Firma Bilgileri"), this));
  firmaadi = Alan(this, "firmaadi");
  adres1 = Alan(this, "adres1");
  adres2 = Alan(this, "adres2");
  ilce = Alan(this, "ilce");
  sehir = Alan(this, "sehir");
  telefon = Alan(this, "telefon");
  fax = Alan(this, "fax");
  vd = Alan(this, "vd");
  vn = Alan(this, "vn");
  yetkili = Alan(this, "yetkili");
  firma->addRow(QStringLiteral("Firma Adı:"), firmaadi);
  firma->addRow(QStringLiteral("Adres:"), adres1);
  firma->addRow(QStringLiteral("Adres2:"), adres2);
  firma->addRow(QStringLiteral("İlçe/Şehir:"), Yanyana(ilce, sehir));
  firma->addRow(QStringLiteral("Telefon/Fax:"), Yanyana(telefon, fax));
  firma->addRow(QStringLiteral("Vergi Dairesi / No:"), Yanyana(vd, vn));
  firma->addRow(QStringLiteral("Yetkili:"), yetkili);
  firma->addRow(Baslik(QStringLiteral("Kullanıcı Bilgileri"), this));
  QFormLayout* kullanici = firma;
  kullaniciadi = Alan(this, "kullaniciadi");
  sifre = Alan(this, "sifre");  // shown in clear
  mail = Alan(this, "mail");
  kargoambar = Alan(this, "kargoambar");
  kullanici->addRow(QStringLiteral("Kullanıcı Adı:"), kullaniciadi);
  kullanici->addRow(QStringLiteral("Şifre:"), sifre);
  kullanici->addRow(QStringLiteral("Mail:"), mail);
  kullanici->addRow(QStringLiteral("Kargo Ambar:"), kargoambar);
  dikey->addLayout(firma);
  dikey->addStretch(1);

  dikey->addLayout(GonderKapatDugmeleri(this, Button2, Button1));
  // The lambda drops the bool that Button2Click returns.
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button1, &QPushButton::clicked, this, &Tkullanicikayit::Button1Click);
}

Tkullanicikayit::~Tkullanicikayit() = default;

void Tkullanicikayit::Ac(const TSayfaBaglami& baglam) {
  // With no context connection a default-constructed one is used, so con is set once Ac has run.
  con = baglam.baglanti ? baglam.baglanti->Clone() : std::make_unique<TSQLConnection>();
  Bilgim = std::make_unique<TSonucBilgisi>();
  Bilgim->Kopyala(baglam.oturum);
  lblid->setText(QStringLiteral("Bilgisayar ID: ") + KimlikAl());
  // The user and firm names come from the copied session record; the address fields come from the
  // server below.
  kullaniciadi->setText(Bilgim->ADI());
  firmaadi->setText(Bilgim->CariAdi());
  // The firm's details from the server's record for this computer.
  TMobilCariBilgisi kayit;
  bool var = false;
  // The fields keep their previous text unless the call succeeds and the server returned a record;
  // a null record leaves var false.
  if (BaglantidaCagir(*con, [&](TServerMethods1Client& p) {
        if (const TMobilCariBilgisi* m = p.MobilCariBilgisiGetir(0, KimlikAl())) {
          kayit.Kopyala(m);
          var = true;
        }
      }) && var) {
    adres1->setText(kayit.ADRES1());
    adres2->setText(kayit.ADRES2());
    ilce->setText(kayit.ILCE());
    sehir->setText(kayit.SEHIR());
    telefon->setText(kayit.TEL1());
    fax->setText(kayit.FAX1());
    vd->setText(kayit.VERGIDAIRESI());
    vn->setText(kayit.VERGINO());
  }
  setWindowTitle(QStringLiteral("Şifre Değiştirme İsteği"));
}

bool Tkullanicikayit::Button2Click() {
  // The required fields in the order they are checked; adres2, fax, vd, vn and kargoambar may stay
  // empty.
  const struct {
    QLineEdit* alan;
    const char* mesaj;
  } zorunlu[] = {
      {firmaadi, "Firma Adı boş olamaz !"}, {adres1, "Adres boş olamaz !"},     {ilce, "İlçe Adı boş olamaz !"},
      {sehir, "Şehir Adı boş olamaz !"},    {telefon, "Telefon  boş olamaz !"}, {yetkili, "Yetkili  boş olamaz !"},
      {kullaniciadi, "Kullanıcı  boş olamaz !"}, {sifre, "Şifre  boş olamaz !"}, {mail, "Mail  boş olamaz !"},
  };
  for (const auto& z : zorunlu) {
    // A field holding only blanks counts as empty.
    if (!z.alan->text().trimmed().isEmpty()) continue;
    // The first empty field is selected and focused before the warning, and no later field is
    // checked.
    z.alan->selectAll();
    z.alan->setFocus();
    MesajGoster(QString::fromUtf8(z.mesaj), mtUyari, {mbOK}, mbOK);
    return false;
  }
  // Before Ac, con is null and nothing is sent.
  if (!con) return false;
  const TCagriSonucu c = BaglantidaCagir(*con, [&](TServerMethods1Client& p) {
    // The fields are sent as typed, without trimming, in the order the server method takes them.
    p.MailGonserCari(KimlikAl(), QStringLiteral("Şifre Değiştirme İsteği"), firmaadi->text(), adres1->text(),
                     adres2->text(), ilce->text(), sehir->text(), telefon->text(), fax->text(), vd->text(), vn->text(),
                     yetkili->text(), kullaniciadi->text(), sifre->text(), mail->text(), kargoambar->text());
  });
  // A failed call returns false without the confirmation; the form stays open either way.
  if (!c) return false;
  MesajGoster(QStringLiteral("İsteğiniz Gönderildi!"), mtBilgi, {mbOK}, mbOK);
  return true;
}
