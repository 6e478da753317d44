#pragma once
// Answers the customer desk once it is the modal window: lists all customers (or, with liste 1,
// those with basket lines) and picks the row given (OK), or presses "Vazgeç". The chosen
// customer's number goes to secilen.

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "desk/seccariu.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgara.h"

inline void MasayiCevapla(bool sec, int satir = 0, std::shared_ptr<int> secilen = {}, int liste = 0) {
  auto dene = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> zayif = dene;  // a strong one held by itself is never freed
  *dene = [=] {
    auto* d = qobject_cast<Tseccari*>(QApplication::activeModalWidget());
    if (!d) {
      if (auto s = zayif.lock()) QTimer::singleShot(20, [s] { (*s)(); });
      return;
    }
    if (!sec) {
      d->Button2->click();
      return;
    }
    QSignalSpy bitti(d, &Tseccari::ListeYuklendi);
    (liste == 1 ? d->sepettus : d->sBitBtn2)->click();
    if (!bitti.wait(30000)) return;
    d->cxGrid1->SetOdakSatiri(satir);
    if (secilen) *secilen = int(d->CARILER->IntAt(satir, d->CARILER->FieldByName(QStringLiteral("CARINO"))->Index()));
    d->Button1->click();
  };
  QTimer::singleShot(0, [dene] { (*dene)(); });
}
