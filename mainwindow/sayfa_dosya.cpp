/*
 * Lists the server's documents in a grid and downloads one at a time. The list is loaded through
 * SayfaYukle, whose worker fills dosyatable, sets each row's type code from its path and zeroes
 * its progress. A download clones the connection, streams the document on an Async worker and
 * posts progress to the main thread. On return it saves the bytes, beeps and opens the file.
 * _indirmeyapiliyormu blocks a second download and a reload during one. bitti_ is shared with the
 * progress lambdas so they stop posting once the page is destroyed.
 */
#include "mainwindow/sayfa_dosya.h"

#include <QApplication>
#include <QFileInfo>
#include <QLayout>
#include <QPointer>
#include <QWidget>
#include <atomic>

#include "mainwindow/sayfayukle.h"
#include "mainwindow/sekmeciz.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgaraikonlari.h"
#include "platform/grid/kolontablosu.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/beklesinu.h"
#include "session/belgekaydet.h"
#include "session/disacici.h"
#include "session/proxim.h"
#include "session/sunucucagri.h"

namespace {

// SIRANO and DOSYAYOL are hidden and not offered but are read by the download code. The button
// column has no field and is looked up by its last entry, BUTTON.
const TKolonTanimi kDosyaKolonlari[] = {
    {"SIRANO", nullptr, 1, Gizle, Sunma},
    {"TUR", "Tür", 1, Goster, Sun, Orta, TKolonTuru::Ikon, DosyaTuruDegerListesi},
    {"ACIKLAMA", "Dosya Açıklama", 6, Goster, Sun},
    {nullptr, "İndir", 1, Goster, Sun, Orta, TKolonTuru::Dugme, nullptr, TOzetTuru::Yok, false, "BUTTON"},
    {"DOSYAYOL", nullptr, 1, Gizle, Sunma},
    {"ILERI", "İleri", 2, Goster, Sun, Orta, TKolonTuru::Ilerleme},
};

// What the download's worker owns.
struct TIndirme {
  // The worker uses its own clone, not the page's connection.
  std::unique_ptr<TSQLConnection> klon;
  int sirano = 0;
  QString klasor;
  QString yedekAd;   // the list's own path of the file, for a name the program makes
  bool tamam = false;
  TBelgeKaydi kayit;
};

}  // namespace

int DosyaTuruBul(const QString& dosyaAdi) {
  // Takes the part after the last / or \; with neither, -1 + 1 = 0 keeps the whole name. Example:
  // "docs\price.list.XLSX" gives ".XLSX" from the last dot, hence 6.
  const QString ad = dosyaAdi.mid(std::max(dosyaAdi.lastIndexOf(QLatin1Char('/')), dosyaAdi.lastIndexOf(QLatin1Char('\\'))) + 1);
  const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
  // No dot gives an empty extension and code 0; a name like ".pdf" still counts as PDF.
  const QString u = nokta < 0 ? QString() : ad.mid(nokta).toUpper();
  if (u == QLatin1String(".PDF")) return 4;
  if (u == QLatin1String(".XLSX") || u == QLatin1String(".XLS")) return 6;
  if (u == QLatin1String(".BMP") || u == QLatin1String(".PNG") || u == QLatin1String(".JPG")) return 2;
  if (u == QLatin1String(".DOC") || u == QLatin1String(".DOCX")) return 3;
  if (u == QLatin1String(".PPT") || u == QLatin1String(".PPTX")) return 5;
  if (u == QLatin1String(".MDB")) return 1;
  return 0;
}

TDosyaSayfasi::TDosyaSayfasi(const TSayfaBaglami& baglam, QObject* parent)
    : QObject(parent), baglam_(baglam), klasor_(MasaustuKlasoru()), bitti_(std::make_shared<std::atomic_bool>(false)) {
  setObjectName(QStringLiteral("DosyaSayfasi"));
  dosyatable = new TClientDataSet(this);
  dosyatable->setObjectName(QStringLiteral("dosyatable"));
  QWidget* sayfa = baglam_.sayfa;
  cxgriddosyalar = new TVeriIzgarasi(sayfa);
  cxgriddosyalar->setObjectName(QStringLiteral("cxgriddosyalar"));
  if (sayfa && sayfa->layout()) sayfa->layout()->addWidget(cxgriddosyalar);
  cxgriddosyalar->SetSatirYuksekligi(58);
  cxgriddosyalar->SetBaslikYuksekligi(40);
  cxgriddosyalar->SetFiltreDugmeleri(false);
  KolonlariKur(*cxgriddosyalar, QStringLiteral("cxGridDBTableViewdosyalar"), kDosyaKolonlari);
  // Every column is made unfilterable.
  for (int i = 0; i < cxgriddosyalar->KolonSayisi(); ++i) cxgriddosyalar->Kolon(i)->SetFiltrelenebilir(false);
  cxgriddosyalar->KolonBul(QStringLiteral("cxGridDBTableViewdosyalarBUTTON"))->SetDugmeIkonu(IndirIkonu());
  cxgriddosyalar->SetOtomatikGenislik(true);
  cxgriddosyalar->SetVeriSeti(dosyatable);
  connect(cxgriddosyalar, &TVeriIzgarasi::DugmeTiklandi, this, [this](int satir, TIzgaraKolonu*) { IndirTiklandi(satir); });
  if (baglam_.sayfalar)
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGosterildi, this, [this](QWidget* s) {
      if (s == baglam_.sayfa) tabdosyaShow();
    });
}

// A shared flag rather than a member, so progress callbacks still running on the worker after
// destruction see it and post nothing.
TDosyaSayfasi::~TDosyaSayfasi() { bitti_->store(true); }

void TDosyaSayfasi::tabdosyaShow() {
  // Loads only while the list is not open, so later showings keep the rows already loaded.
  if (!dosyatable->Active() && !_indirmeyapiliyormu) DosyalarGetir();
}

void TDosyaSayfasi::DosyalarGetir() {
  // Guards against a second load; the bitti callback clears the flag.
  if (yukleniyor_) return;
  yukleniyor_ = true;
  TSayfaYuklemesi y;
  y.izgara = cxgriddosyalar;
  y.izgaraAyir = true;
  y.kilitli = cxgriddosyalar;
  y.mesgul = baglam_.mesgul;
  y.veri = dosyatable;
  y.cagri = [](TServerMethods1Client& p, TClientDataSet& ds) {
    ReaderToDataSet(p.DosyaListesi2(), ds);
    TField* tur = ds.FindField(QStringLiteral("TUR"));
    TField* ileri = ds.FindField(QStringLiteral("ILERI"));
    TField* yol = ds.FindField(QStringLiteral("DOSYAYOL"));
    // With a closed set or a missing field, the rows stay as the server sent them.
    if (!ds.Active() || !tur || !ileri || !yol) return;
    for (int i = 0; i < ds.RecordCount(); ++i) {
      ds.SetIntAt(i, tur->Index(), DosyaTuruBul(ds.TextAt(i, yol->Index())));
      ds.SetIntAt(i, ileri->Index(), 0);
    }
  };
  y.hataGosterimi = THataGosterimi::Metin;
  y.bitti = [this](int sayi, bool basarili) {
    // The page counter is written only on success.
    if (basarili) baglam_.SayacYaz(sayi, QStringLiteral("Dosyalar"));
    yukleniyor_ = false;
    emit YuklemeBitti(basarili);
  };
  SayfaYukle(this, *baglam_.baglanti, std::move(y));
}

void TDosyaSayfasi::IndirTiklandi(int satir) {
  // Out-of-range rows, a closed list and a running download all make the button do nothing.
  if (_indirmeyapiliyormu || satir < 0 || !dosyatable->Active() || satir >= dosyatable->RecordCount()) return;
  cxgriddosyalar->SetOdakSatiri(satir);
  TField* no = dosyatable->FindField(QStringLiteral("SIRANO"));
  TField* aciklama = dosyatable->FindField(QStringLiteral("ACIKLAMA"));
  if (!no || !aciklama) return;
  const int sirano = int(dosyatable->IntAt(satir, no->Index()));
  const QString metin = QStringLiteral("Belge: ") + dosyatable->TextAt(satir, aciklama->Index()) +
                        QStringLiteral("\r\n") + QStringLiteral("İndirmek İstiyor musunuz ?");
  if (baglam_.Mesaj(metin, mtSoru, {mbYes, mbNo}, mbYes) != mrYes) return;
  BelgeyiIndir(sirano);
}

void TDosyaSayfasi::IlerlemeYaz(int sirano, int yuzde) {
  if (dosyatable->Active() && dosyatable->Locate(QStringLiteral("SIRANO"), sirano)) {
    if (TField* f = dosyatable->FindField(QStringLiteral("ILERI"))) {
      dosyatable->Edit();
      f->SetAsInteger(yuzde);
      dosyatable->Post();
    }
  }
  emit IlerlemeDegisti(sirano, yuzde);
}

void TDosyaSayfasi::BelgeyiIndir(int sirano) {
  if (_indirmeyapiliyormu) return;
  // Set on the main thread before the worker starts, and cleared only in the Await callback.
  _indirmeyapiliyormu = true;
  auto is = std::make_shared<TIndirme>();
  is->klon = baglam_.baglanti->Clone();
  is->sirano = sirano;
  is->klasor = klasor_;
  if (dosyatable->Active() && dosyatable->Locate(QStringLiteral("SIRANO"), sirano))
    if (TField* f = dosyatable->FindField(QStringLiteral("DOSYAYOL"))) is->yedekAd = f->AsString();
  // Resets the row's bar to 0 before any block arrives.
  IlerlemeYaz(sirano, 0);

  QPointer<TDosyaSayfasi> sayfa(this);
  auto bitti = bitti_;
  // Each block's progress goes to the main thread in order; the worker does not wait for it.
  auto ilerleme = [sayfa, bitti, sirano](int yuzde) {
    if (bitti->load()) return;
    IpligeGonder(qApp, [sayfa, sirano, yuzde] {
      // The QPointer covers a page destroyed between posting and running.
      if (sayfa) sayfa->IlerlemeYaz(sirano, yuzde);
    });
  };

  Async([is, ilerleme] {
    QByteArray veri;
    QString adi;
    const TCagriSonucu c = BaglantidaCagir(
        *is->klon,
        [&](TServerMethods1Client& p) {
          qint64 boy = 0;
          QIODevice* akis = p.BelgeIndir(is->sirano, boy, adi);
          // A zero size leaves veri empty, so nothing is saved or opened.
          if (boy == 0) return;
          AkisKopyala(akis, boy, veri, [&] {
            // Example: 3,000,000 of 12,000,000 bytes read gives 3,000,000 * 100 / 12,000,000 = 25.
            // The product is 64-bit, so large files do not overflow.
            if (boy > 0) ilerleme(int(akis->pos() * 100 / boy));
          });
        },
        {1, THataGosterimi::HataTurVeMetin});
    // A stream shorter (or longer) than announced saves and opens nothing.
    if (!c || veri.isEmpty()) return;
    is->kayit = BelgeKaydet(is->klasor, BelgeDosyaAdi(adi, is->sirano, is->yedekAd), veri, TVarOlanDosya::Koru);
    is->tamam = is->kayit.tamam;
  })->Await(this, [this, is] {
    _indirmeyapiliyormu = false;
    // A message appears only when saving failed and gave an error text.
    if (!is->kayit.tamam && !is->kayit.hata.isEmpty())
      baglam_.Mesaj(is->kayit.hata, mtHata);
    if (is->tamam) {
      QApplication::beep();
      DosyaAc(is->kayit.yol);
    }
    // Always emitted, with an empty path when nothing was saved.
    emit IndirmeBitti(is->sirano, is->tamam ? is->kayit.yol : QString());
  });
}
