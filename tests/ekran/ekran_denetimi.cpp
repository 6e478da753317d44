#include "tests/ekran/ekran_denetimi.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>

#include "mainwindow/sekmeciz.h"
#include "platform/grid/izgara.h"

namespace {

// English words that must never reach a Turkish user: Qt's own dialog and button texts and
// the transport library's error names.
const char* const kIngilizce[] = {"Look in", "File name", "Files of type", "Save", "Cancel", "Open",
                                  "Yes", "Error", "Warning", "Directory", "Filename", "Read",
                                  "Write", "Connection", "Unknown", "Detail View", "List View",
                                  "Create New Folder", "Parent Directory", "Close"};

QStringList GorunenMetinler(QWidget* pencere) {
  QStringList l{pencere->windowTitle()};
  for (QWidget* w : pencere->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(pencere)) continue;
    if (auto* e = qobject_cast<QLabel*>(w)) l << e->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) l << b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) l << g->title();
    else if (auto* d = qobject_cast<QLineEdit*>(w)) l << d->placeholderText();
    if (auto* s = qobject_cast<TSekmeCubugu*>(w))
      for (int i = 0; i < s->Sayi(); ++i) l << SekmeBasligiCoz(s->Baslik(i)).baslik;
    if (auto* iz = qobject_cast<TVeriIzgarasi*>(w))
      for (TIzgaraKolonu* k : iz->GorunurKolonlar()) l << k->Baslik();
    if (!w->toolTip().isEmpty()) l << w->toolTip();
  }
  for (QMenu* m : pencere->findChildren<QMenu*>())
    for (QAction* a : m->actions())
      if (a->isVisible()) l << a->text();
  return l;
}

// Below this width a caption may be shortened (its tooltip shows it whole).
constexpr int kDarKolon = 72;

// Rows every list with data shows whole (fewer when it has fewer): never a single one.
constexpr int kEnAzSatir = 2;

}  // namespace

int GorunenSatirSayisi(const TVeriIzgarasi& izgara) {
  const int satir = izgara.SatirYuksekligi();
  return satir > 0 ? izgara.Tablo()->viewport()->height() / satir : 0;
}

void IzgaralariDenetle(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor,
                       const std::function<bool(const TVeriIzgarasi*)>& icerigeGore) {
  for (TVeriIzgarasi* iz : pencere->findChildren<TVeriIzgarasi*>()) {
    if (!iz->isVisible()) continue;
    const QString izAd = ad + u'/' + iz->objectName();
    if (iz->YatayKaydiriyor()) {
      if (icerigeGore && icerigeGore(iz))
        rapor.Not(izAd, QStringLiteral("kolonlar içeriğine göre, yana kayıyor"));
      else
        rapor.Hata(izAd, QStringLiteral("yana kayıyor"));
    }
    const int kayit = iz->Tablo()->model() ? iz->Tablo()->model()->rowCount() : 0;
    const int gorunen = GorunenSatirSayisi(*iz);
    if (iz->SatirYuksekligi() * 2 > iz->Tablo()->viewport()->height())
      rapor.Not(izAd, QStringLiteral("resim listesi, %1 satır görünüyor").arg(gorunen));
    else if (gorunen < qMin(kayit, kEnAzSatir))
      rapor.Hata(izAd, QStringLiteral("%1 satırdan %2 tanesi görünüyor").arg(kayit).arg(gorunen));
    for (TIzgaraKolonu* k : iz->GorunurKolonlar()) {
      if (iz->BaslikTam(k)) continue;
      // A narrow (weight-one) column may shorten its caption; the header's tooltip shows it.
      if (iz->KolonGenisligi(k) < kDarKolon)
        rapor.Not(izAd, QStringLiteral("\"%1\" kısaltıldı (tamamı ipucunda)").arg(k->Baslik()));
      else
        rapor.Hata(izAd, QStringLiteral("\"%1\" başlığı kesik (%2 piksel)").arg(k->Baslik()).arg(iz->KolonGenisligi(k)));
    }
  }
}

QStringList IngilizceMetinler(QWidget* pencere) {
  QStringList bulunan;
  for (const QString& metin : GorunenMetinler(pencere)) {
    QString duz = metin;
    duz.remove(u'&');
    for (const char* k : kIngilizce) {
      const QRegularExpression r(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QLatin1String(k))));
      if (r.match(duz).hasMatch()) bulunan << duz;
    }
  }
  bulunan.removeDuplicates();
  return bulunan;
}

void DilDenetle(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor) {
  for (const QString& m : IngilizceMetinler(pencere)) rapor.Hata(ad, QStringLiteral("İngilizce metin: \"%1\"").arg(m));
  // A Turkish letter's UTF-8 bytes read as Latin-1 ("Ã¼" for "ü", "Ä±" for "ı", "Å" for "ş").
  static const QRegularExpression bozuk(QStringLiteral("[\u00c3\u00c4\u00c5][\u0080-\u00bf]"));
  for (const QString& m : GorunenMetinler(pencere))
    if (m.contains(bozuk)) rapor.Hata(ad, QStringLiteral("bozuk kodlanmış metin: \"%1\"").arg(m));
}

void EkranaSigiyor(QWidget* pencere, const QString& ad, TDenetimRaporu& rapor) {
  QScreen* ekran = pencere->screen();
  if (!ekran) return;
  const QRect alan = ekran->availableGeometry();
  if (pencere->width() > alan.width() || pencere->height() > alan.height())
    rapor.Hata(ad, QStringLiteral("%1x%2 pencere %3x%4 ekrana sığmıyor")
                       .arg(pencere->width()).arg(pencere->height()).arg(alan.width()).arg(alan.height()));
  if (pencere->minimumSizeHint().width() > alan.width())
    rapor.Hata(ad, QStringLiteral("en az %1 piksel genişlik istiyor").arg(pencere->minimumSizeHint().width()));
}

QString ResimKaydet(QWidget* pencere, const QString& klasor, const QString& ad) {
  QDir().mkpath(klasor);
  const QString yol = klasor + u'/' + ad + QStringLiteral(".png");
  pencere->grab().save(yol);
  return yol;
}
