#pragma once
// Whole-number spin edit with a range. Deger() reads the typed text: a text that is not a
// whole number yields the minimum; a number outside the range is brought into it.
//
// With AralikDisiniTut(true) a number typed outside the range stays as typed (also when the
// field loses the focus) instead of being corrected silently; the owner checks it with
// Gecerli() and tells the user. The arrows, keys and wheel still step inside the range.

#include <QSpinBox>

class TTamSayiSpin : public QSpinBox {
  Q_OBJECT
 public:
  explicit TTamSayiSpin(QWidget* parent = nullptr);
  TTamSayiSpin(int enAz, int enCok, int baslangic, QWidget* parent = nullptr);

  int Deger() const;
  void DegerAta(int deger) { setValue(deger); }
  void AralikAta(int enAz, int enCok) { setRange(enAz, enCok); }

  void AralikDisiniTut(bool tut) { aralikDisiniTut_ = tut; }
  // The text is a whole number inside the range.
  bool Gecerli() const;

  QValidator::State validate(QString& metin, int& konum) const override;

 protected:
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool aralikDisiniTut_ = false;
};
