#include "mainwindow/sayfa_bakiye.h"

#include <QWidget>

#include "mainwindow/sekmeciz.h"
#include "ordering/bakiyesiparisleru.h"

TBakiyeSayfasi::TBakiyeSayfasi(const TSayfaBaglami& baglam, QObject* parent) : QObject(parent), baglam_(baglam) {
  setObjectName(QStringLiteral("BakiyeSayfasi"));
  if (baglam_.sayfalar) {
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGosterildi, this, [this](QWidget* s) {
      if (s == baglam_.sayfa) sTabbakiyelerShow();
    });
    connect(baglam_.sayfalar, &TSayfaKontrol::SayfaGizlendi, this, [this](QWidget* s) {
      if (s == baglam_.sayfa) sTabbakiyelerHide();
    });
  }
}

void TBakiyeSayfasi::sTabbakiyelerShow() {
  sTabbakiyelerHide();  // never two windows in the page
  auto* w = new Tbakiyesiparisler(baglam_.sayfa, baglam_.baglanti, baglam_.oturum);
  benimbakiyesiparisler = w;
  w->GorunumUygula(BakiyeGorunumu(TBakiyeAcilisi::Sayfa, baglam_.MusteriTipi()));
  w->SayfayaYerlestir(baglam_.sayfa);
  w->show();
  w->BakiyeAlalim();
}

void TBakiyeSayfasi::sTabbakiyelerHide() {
  if (Tbakiyesiparisler* w = benimbakiyesiparisler) {
    // Freed once control is back in the event loop: a call of its own may still be on the stack.
    w->hide();
    w->deleteLater();
  }
  benimbakiyesiparisler = nullptr;
}
