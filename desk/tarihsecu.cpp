/*
 * Builds a modal tool dialog with two labelled date pickers in a grid and one default button that
 * accepts it; callers read the chosen days through Tarih1 and Tarih2 after exec. TekTarih hides
 * the second row for single-day use, and showEvent sizes the dialog to its contents and centres it
 * on its owner each time it is shown.
 */
#include "desk/tarihsecu.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/controls/tarihsecici.h"

Ttarihsec::Ttarihsec(QWidget* AOwner) : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("tarihsec"));
  setWindowTitle(QStringLiteral("Tarih Seç"));
  setModal(true);
  auto* l = new QGridLayout(this);
  l->setContentsMargins(12, 12, 12, 12);
  l->setHorizontalSpacing(10);
  l->setVerticalSpacing(8);
  // Builds grid row r (label in column 0, picker in column 1) and writes the new widgets into the
  // member pointers passed by reference, so the members exist before the pickers are given today's
  // date below.
  auto satir = [&](int r, QLabel*& etiket, TTarihSecici*& secici, const char* etiketAdi, const char* seciciAdi) {
    etiket = new QLabel(QStringLiteral("Tarih 1:"), this);
    etiket->setObjectName(QLatin1String(etiketAdi));
    secici = new TTarihSecici(this);
    secici->setObjectName(QLatin1String(seciciAdi));
    secici->setMinimumWidth(150);
    l->addWidget(etiket, r, 0);
    l->addWidget(secici, r, 1);
  };
  satir(0, Label1, DateTimePicker1, "Label1", "DateTimePicker1");
  satir(1, Label2, DateTimePicker2, "Label2", "DateTimePicker2");
  Button1 = new QPushButton(QStringLiteral("Seç"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setMinimumHeight(32);
  Button1->setDefault(true);
  l->addWidget(Button1, 2, 0, 1, 2);
  connect(Button1, &QPushButton::clicked, this, &Ttarihsec::Button1Click);
  // Both pickers start on today.
  DateTimePicker1->TarihAta(QDate::currentDate());
  DateTimePicker2->TarihAta(QDate::currentDate());
}

void Ttarihsec::TekTarih() {
  Label2->hide();
  DateTimePicker2->hide();
}

QDate Ttarihsec::Tarih1() const { return DateTimePicker1->Tarih(); }
QDate Ttarihsec::Tarih2() const { return DateTimePicker2->Tarih(); }

void Ttarihsec::showEvent(QShowEvent* e) {
  // Sizing comes first so that the width() and height() used for centring are the final ones.
  adjustSize();
  // Centred on its owner.
  if (QWidget* sahip = parentWidget()) {
    const QRect s = sahip->frameGeometry();
    move(s.center() - QPoint(width() / 2, height() / 2));
  }
  QDialog::showEvent(e);
}
