#include "platform/controls/tamsayispin.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

namespace {

// Digits only (at most nine, so that the number fits an int), surrounding blanks allowed.
bool RakamMetni(const QString& metin) {
  const QString s = metin.trimmed();
  return !s.isEmpty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

TTamSayiSpin::TTamSayiSpin(QWidget* parent) : TTamSayiSpin(0, 100, 0, parent) {}

TTamSayiSpin::TTamSayiSpin(int enAz, int enCok, int baslangic, QWidget* parent)
    : QSpinBox(parent) {
  setRange(enAz, enCok);
  setValue(baslangic);
  setAccelerated(true);
  // No thousands separators in a quantity.
  setGroupSeparatorShown(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int TTamSayiSpin::Deger() const {
  const QString metin = cleanText().trimmed();
  bool tamam = false;
  const qlonglong sayi = metin.toLongLong(&tamam);
  if (!tamam) return minimum();
  return int(std::clamp<qlonglong>(sayi, minimum(), maximum()));
}

bool TTamSayiSpin::Gecerli() const {
  const QString metin = cleanText().trimmed();
  bool tamam = false;
  const qlonglong sayi = metin.toLongLong(&tamam);
  return tamam && sayi >= minimum() && sayi <= maximum();
}

QValidator::State TTamSayiSpin::validate(QString& metin, int& konum) const {
  if (!aralikDisiniTut_ || minimum() < 0) return QSpinBox::validate(metin, konum);
  // Every whole number can be typed; one outside the range waits for the owner's check.
  if (metin.trimmed().isEmpty()) return QValidator::Intermediate;
  if (!RakamMetni(metin)) return QValidator::Invalid;
  const int sayi = metin.trimmed().toInt();
  return sayi >= minimum() && sayi <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TTamSayiSpin::focusOutEvent(QFocusEvent* e) {
  if (aralikDisiniTut_ && !Gecerli() && !cleanText().trimmed().isEmpty()) {
    // the spin box would replace the typed number with one inside the range: keep it as typed
    static_cast<QObject*>(lineEdit())->event(e);
    QWidget::focusOutEvent(e);
    return;
  }
  QSpinBox::focusOutEvent(e);
}
