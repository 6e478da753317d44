/*
 * Builds a form for a subject and a free text, and sends them on a worker. The text is split into
 * lines and joined as one comma-separated value. The worker then fetches the firm record for this
 * computer's ID and sends it with the subject and the text. gonderiyor_ is set from the start of a
 * send until its completion handler runs. While it is set, Gönder, Kapat, Escape and the title
 * bar's close do nothing; the completion reports the outcome and allows sending again.
 */
#include "desk/mailformu.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desk/gonderkapat.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/beklesinu.h"
#include "session/mobilstokunit.h"
#include "session/programayarlari.h"
#include "session/proxim.h"
#include "session/sunucucagri.h"
#include "session/utils.h"

QString VirgulluMetin(const QStringList& satirlar) {
  // One empty line becomes two double quotes, while an empty list joins to an empty text.
  if (satirlar.size() == 1 && satirlar.front().isEmpty()) return QStringLiteral("\"\"");
  QStringList parcalar;
  for (const QString& s : satirlar) {
    bool tirnak = false;
    for (QChar c : s)
      if (c.unicode() <= u' ' || c == QLatin1Char(',') || c == QLatin1Char('"')) tirnak = true;
    if (!tirnak) {
      parcalar << s;
      continue;
    }
    QString t = s;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    parcalar << QLatin1Char('"') + t + QLatin1Char('"');
  }
  return parcalar.join(QLatin1Char(','));
}

QStringList MetinSatirlari(const QString& metin) {
  QString m = metin;
  // Windows line breaks become single ones first, so a\r\nb\n and a\nb\n split alike.
  m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (m.isEmpty()) return {};
  QStringList l = m.split(QLatin1Char('\n'));
  // Drops the empty piece after a closing break: a\nb\n splits into a, b and an empty piece,
  // leaving a and b; a lone \n leaves one empty line.
  if (m.endsWith(QLatin1Char('\n'))) l.removeLast();
  return l;
}

Tmailform::Tmailform(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("mailform"));
  setWindowTitle(QStringLiteral("Mail Gönder"));
  resize(620, 460);
  auto* dikey = new QVBoxLayout(this);
  auto* izgara = new QGridLayout;
  baslik = new QLineEdit(this);
  baslik->setObjectName(QStringLiteral("baslik"));
  baslik->setMinimumHeight(28);
  konu = new QPlainTextEdit(this);
  konu->setObjectName(QStringLiteral("konu"));
  konu->setLineWrapMode(QPlainTextEdit::NoWrap);
  konu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  konu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  izgara->addWidget(new QLabel(QStringLiteral("Konu:"), this), 0, 0);
  izgara->addWidget(baslik, 0, 1);
  izgara->addWidget(new QLabel(QStringLiteral("Mail:"), this), 1, 0, Qt::AlignTop);
  izgara->addWidget(konu, 1, 1);
  izgara->setRowStretch(1, 1);
  dikey->addLayout(izgara, 1);
  dikey->addLayout(GonderKapatDugmeleri(this, Button2, Button1));
  connect(Button2, &QPushButton::clicked, this, &Tmailform::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &Tmailform::Button1Click);
  baslik->setFocus();
}

Tmailform::~Tmailform() = default;

void Tmailform::Ac(const TSayfaBaglami& baglam) {
  // Every send clones con again, so this connection itself is never used by a worker.
  con = baglam.baglanti ? baglam.baglanti->Clone() : std::make_unique<TSQLConnection>();
  baslik->setFocus();
}

void Tmailform::Button2Click() {
  // Ignores a second press while a send runs, and any press before Ac.
  if (gonderiyor_ || !con) return;
  if (baslik->text().trimmed().isEmpty()) {
    baslik->selectAll();
    baslik->setFocus();
    MesajGoster(QStringLiteral("Lütfen Başlık Giriniz !"), mtUyari, {mbOK}, mbOK);
    return;
  }
  if (konu->toPlainText().trimmed().isEmpty()) {
    konu->selectAll();
    konu->setFocus();
    MesajGoster(QStringLiteral("Lütfen Konu Giriniz !"), mtUyari, {mbOK}, mbOK);
    return;
  }
  // Set before the worker starts, so reject, closeEvent and Kapat hold the window open until the
  // completion clears it.
  gonderiyor_ = true;
  Button2->setEnabled(false);
  struct TGonderim {
    std::unique_ptr<TSQLConnection> klon;
    QString kimlik, baslik, konu;
    TCagriSonucu sonuc;
  };
  auto g = std::make_shared<TGonderim>();
  g->klon = con->Clone();  // the window's connection itself is never used off its thread
  g->kimlik = KimlikAl();
  g->baslik = baslik->text();
  // The texts are read here on the window; the worker gets only copies.
  g->konu = VirgulluMetin(MetinSatirlari(konu->toPlainText()));
  Async([g] {
    g->sonuc = BaglantidaCagir(
        *g->klon,
        [&](TServerMethods1Client& p) {
          TMobilCariBilgisi m;
          // The firm details are fetched again on each send, then passed on with the subject and
          // the joined text.
          m.Kopyala(p.MobilCariBilgisiGetir(0, g->kimlik));
          p.MailGonserCariNormal(g->kimlik, g->baslik, m.CARIADI(), m.ADRES1(), m.ADRES2(), m.ILCE(), m.SEHIR(),
                                 m.TEL1(), m.FAX1(), m.VERGIDAIRESI(), m.VERGINO(), m.YETKILI(), m.KULLANICIADI(),
                                 m.SIFRE(), m.MAIL(), QString(), g->konu);
        },
        {0, THataGosterimi::Sessiz});
  })->Await(this, [this, g] {
    // Each outcome of the call gets its own message, shown from the window's completion handler.
    switch (g->sonuc.durum) {
      case TCagriSonucu::BaglantiYok:
        MesajGoster(QString::fromUtf8(BaglantiKurulamiyorMetni), mtHata, {mbOK}, mbOK);
        break;
      case TCagriSonucu::Hata:
        MesajGoster(QStringLiteral("Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !"), mtHata, {mbOK}, mbOK);
        break;
      case TCagriSonucu::Tamam:
        MesajGoster(QStringLiteral("Mail Gönderildi !"), mtBilgi, {mbOK}, mbOK);
        break;
    }
    // Sending is allowed again only after the outcome's message.
    gonderiyor_ = false;
    Button2->setEnabled(true);
    emit GonderimBitti();
  });
}

void Tmailform::Button1Click() {
  // Button2 is disabled exactly while a send runs, so Kapat closes the window only when no send is
  // running.
  if (Button2->isEnabled()) QDialog::reject();
}

void Tmailform::reject() {
  // Covers Escape and any other call to reject during a send; closing waits until the send has
  // ended.
  if (!gonderiyor_) QDialog::reject();
}

void Tmailform::closeEvent(QCloseEvent* e) {
  // Closed by its title bar while a mail is on its way: the window stays until the send ends.
  if (gonderiyor_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}
