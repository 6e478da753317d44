/*
 * A dialog for a new price and discount rate, built on DegistirPenceresiKur's frame. The event
 * filter on both amount edits calls FiyatHesapla after each key release; FiyatHesapla reads the
 * bounded Fiyat() and Iskonto() and rewrites the net and VAT-inclusive labels. The two labels stay
 * empty until the first key release or a call to FiyatHesapla from the opener.
 */
#include "ordering/fiyatdegistiru.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <cmath>

#include "platform/controls/tutaredit.h"
#include "platform/core/sayibicim.h"
#include "ordering/belgekutulari.h"
#include "session/utils.h"

// For example, fiyat 250 and oran 10 give 250 - 10*250/100 = 225. A rate of 0 or below returns the
// price unchanged.
double NetFiyatHesapla(double fiyat, double oran) { return oran > 0 ? fiyat - oran * fiyat / 100 : fiyat; }

Tfiyatdegistir::Tfiyatdegistir(QWidget* AOwner)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  QGridLayout* izgara =
      DegistirPenceresiKur(this, "fiyatdegistir", QStringLiteral("Fiyat Değiştir"), 432, 246, 8, Button1, Button2);
  setSizeGripEnabled(true);
  auto baslik = [&](const char* metin, int satir) { izgara->addWidget(BaslikEtiketi(this, metin), satir, 0); };
  auto tutar = [&](const char* ad, int satir) {
    auto* e = new TTutarEdit(this);
    e->setObjectName(QLatin1String(ad));
    e->GosterimBicimiAta(QStringLiteral(",0.00 TL;-,0.00 TL"));
    e->installEventFilter(this);
    izgara->addWidget(e, satir, 1);
    return e;
  };
  auto deger = [&](const char* ad, int satir) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(ad));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    izgara->addWidget(l, satir, 1);
    return l;
  };
  baslik("Fiyat:", 0);
  _fiyat = tutar("_fiyat", 0);
  baslik("İndirim Oranı %:", 1);
  _iskonto = tutar("_iskonto", 1);
  baslik("Net Fiyat:", 2);
  LBLNET = deger("LBLNET", 2);
  baslik("KDV Dahil Fiyat:", 3);
  LABELKDV = deger("LABELKDV", 3);
  _fiyat->setFocus();  // the price takes the keys when the dialog opens
  // A rate above the highest goes back to it when the edit is left.
  connect(_iskonto, &QLineEdit::editingFinished, this, [this] {
    if (_iskonto->Deger() > EnYuksekIskonto) _iskonto->DegerAta(EnYuksekIskonto);
  });
}

// Escape and the title-bar close button end with mrCancel, the same code as "Vazgeç", instead of
// QDialog's own Rejected.
void Tfiyatdegistir::reject() { done(mrCancel); }

// A value that is not finite reads as 0.
double Tfiyatdegistir::Fiyat() const {
  const double f = _fiyat->Deger();
  return std::isfinite(f) ? f : 0;
}

double Tfiyatdegistir::Iskonto() const {
  const double r = _iskonto->Deger();
  // A typed 150 already counts as 100 here, before editingFinished puts 100 back into the edit.
  return std::isfinite(r) ? std::min(r, EnYuksekIskonto) : 0;
}

// For example, price 250 at 10 % gives net 225 and VAT-inclusive 225 * 1.18 = 265.5.
void Tfiyatdegistir::FiyatHesapla() {
  const double net = NetFiyatHesapla(Fiyat(), Iskonto());
  const QString desen = QStringLiteral("#,###,##00.00");
  LBLNET->setText(FormatFloat(desen, net));
  LABELKDV->setText(FormatFloat(desen, net * 1.18));
}

bool Tfiyatdegistir::eventFilter(QObject* nesne, QEvent* olay) {
  // The key release is used because the edit has already taken the character on the key press, so
  // the new value can be read. The base result is returned, so the event still reaches the edit.
  if (olay->type() == QEvent::KeyRelease && (nesne == _fiyat || nesne == _iskonto)) FiyatHesapla();
  return QDialog::eventFilter(nesne, olay);
}
