/*
 * Builds the shared bottom row of the send forms and hands both buttons back through reference
 * parameters.
 */
#include "desk/gonderkapat.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* GonderKapatDugmeleri(QWidget* form, QPushButton*& Button2, QPushButton*& Button1) {
  auto* alt = new QHBoxLayout;
  Button2 = new QPushButton(QStringLiteral("Gönder"), form);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button1 = new QPushButton(QStringLiteral("Kapat"), form);
  Button1->setObjectName(QStringLiteral("Button1"));
  for (QPushButton* b : {Button2, Button1}) {
    b->setMinimumSize(120, 36);
    // With auto-default off, Enter in a field presses neither button.
    b->setAutoDefault(false);
  }
  alt->addWidget(Button2);
  alt->addStretch(1);
  alt->addWidget(Button1);
  return alt;
}
