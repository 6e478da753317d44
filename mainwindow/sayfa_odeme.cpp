/*
 * Builds the card payment page: a box with an explanatory label and a button, added to the page's
 * layout. The button is tied to ssShow, which also runs whenever the page control shows this page.
 * ssShow fetches the customer's balance on a worker over a cloned connection and, back on this
 * object's thread, passes it to Ac. Ac either reports a connection error and sends the user back
 * to the stock page, or builds the payment address and launches a browser. OdemeAcildi is emitted
 * once for each handled showing, carrying the opened address or an empty text.
 */
#include "mainwindow/sayfa_odeme.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "mainwindow/sekmeciz.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/baglantiu.h"
#include "session/beklesinu.h"
#include "session/disacici.h"
#include "session/programayarlari.h"
#include "session/proxim.h"
#include "session/sunucucagri.h"

// Example: carino 42 gives webAdres followed by "lorvakart.html?carino=42&sube=MERKEZ&firmasi=",
// the encoded name, "&bakiye=" and the encoded balance. The branch is always MERKEZ.
QString OdemeAdresi(const QString& webAdres, int carino, const QString& cariAdi, const QString& bakiye) {
  return webAdres + QStringLiteral("lorvakart.html?carino=") + QString::number(carino) +
         QStringLiteral("&sube=MERKEZ&firmasi=") + UrlKodla(cariAdi) + QStringLiteral("&bakiye=") + UrlKodla(bakiye);
}

TOdemeSayfasi::TOdemeSayfasi(const TSayfaBaglami& baglam, std::function<void()> stokSayfasinaDon, QObject* parent)
    : QObject(parent), baglam_(baglam), stokSayfasinaDon_(std::move(stokSayfasinaDon)) {
  setObjectName(QStringLiteral("OdemeSayfasi"));
  QWidget* sayfa = baglam_.sayfa;
  auto* kutu = new QWidget(sayfa);
  auto* l = new QVBoxLayout(kutu);
  l->addStretch(1);
  bilgi = new QLabel(QStringLiteral("Kredi kartı ile ödeme sayfası tarayıcınızda açılır."), kutu);
  bilgi->setObjectName(QStringLiteral("odemebilgi"));
  bilgi->setAlignment(Qt::AlignCenter);
  bilgi->setWordWrap(true);
  l->addWidget(bilgi);
  tekrarAc = new QPushButton(QStringLiteral("Ödeme Sayfasını Aç"), kutu);
  tekrarAc->setObjectName(QStringLiteral("odemetekrar"));
  tekrarAc->setMinimumSize(220, 40);
  l->addWidget(tekrarAc, 0, Qt::AlignHCenter);
  l->addStretch(2);
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(kutu);
  connect(tekrarAc, &QPushButton::clicked, this, &TOdemeSayfasi::ssShow);
  if (baglam_.sayfalar)
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGosterildi, this, [this](QWidget* s) {
      if (s == baglam_.sayfa) ssShow();
    });
}

void TOdemeSayfasi::ssShow() {
  // calisiyor_ allows one fetch at a time: a showing or button press during a fetch is dropped,
  // and the button stays disabled until the fetch ends.
  if (calisiyor_ || !baglam_.baglanti) return;
  calisiyor_ = true;
  tekrarAc->setEnabled(false);
  // The balance is fetched on a worker; any failure gives the empty text.
  struct TDurum {
    std::unique_ptr<TSQLConnection> klon;
    int carino = 0;
    QString bakiye;
  };
  auto d = std::make_shared<TDurum>();
  // The worker uses its own clone of the connection, held in the shared state so that it lives
  // until the worker and the reply are done.
  d->klon = baglam_.baglanti->Clone();
  d->carino = baglam_.CariNo();
  Async([d] {
    QString metin;
    if (BaglantidaCagir(*d->klon, [&](TServerMethods1Client& p) { metin = p.CariDurumVer(d->carino); },
                        {0, THataGosterimi::Sessiz}))
      d->bakiye = metin;
  })->Await(this, [this, d] {
    calisiyor_ = false;
    tekrarAc->setEnabled(true);
    Ac(d->bakiye);
  });
}

void TOdemeSayfasi::Ac(const QString& bakiye) {
  // An empty balance text is how ssShow signals failure, so a server that returns an empty text is
  // treated the same way.
  if (bakiye.isEmpty()) {
    baglam_.Mesaj(QStringLiteral("Bağlantı Hatası \r\nLütfen Sonra Tekrar Deneyiniz !"), mtHata);
    if (stokSayfasinaDon_) stokSayfasinaDon_();
    emit OdemeAcildi({});
    return;
  }
  const QString cariAdi = baglam_.oturum ? baglam_.oturum->CariAdi() : QString();
  const QString adres = OdemeAdresi(ProgramAyarlari().WebAdres, baglam_.CariNo(), cariAdi, bakiye);
  const QString chrome = ChromeYoluBul();
  bool acildi = false;
  if (!chrome.trimmed().isEmpty())
    acildi = ProgramBaslat(chrome, {QStringLiteral("--start-maximized"), adres});
  // Without Chrome or Chromium the desktop's default browser opens the page.
  if (!acildi) acildi = AdresAc(adres);
  if (!acildi)
    baglam_.Mesaj(QStringLiteral("Ödeme sayfası açılamadı !\r\nLütfen bir internet tarayıcısı kurunuz."), mtUyari);
  emit OdemeAcildi(acildi ? adres : QString());
}
