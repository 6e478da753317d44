/*
 * Fills a strip with the status legend: a caption, then each status value's 20-pixel icon from
 * DurumIkonu with its text, pushed left by a final stretch.
 */
#include "platform/grid/durumaciklamasi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <utility>

#include "platform/grid/izgaraikonlari.h"

void DurumAciklamasiDoldur(QWidget* serit) {
  auto* yatay = new QHBoxLayout(serit);
  yatay->setContentsMargins(6, 0, 6, 0);
  yatay->setSpacing(2);
  yatay->addWidget(new QLabel(QStringLiteral("Durum Açıklaması:    "), serit));
  // Status values of the grids' status column, in the legend's order.
  const std::pair<int, const char*> durumlar[] = {
      {1, " Stok mevcut  "}, {2, " Telefon Açınız  "}, {3, " Yolda  "},
      {5, " Tedarik Sürecinde "}, {4, " Özel Sipariş  "}, {0, " Yok  "}};
  // Entries follow the array, not the status numbers: 5 comes before 4 and 0 goes last.
  for (const auto& [durum, metin] : durumlar) {
    auto* simge = new QLabel(serit);
    simge->setPixmap(DurumIkonu(durum).pixmap(20, 20));
    yatay->addWidget(simge);
    yatay->addWidget(new QLabel(QString::fromUtf8(metin), serit));
  }
  yatay->addStretch(1);
}
