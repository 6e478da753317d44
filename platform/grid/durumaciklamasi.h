#pragma once
// The status legend under the grids that show the status column: "Durum Açıklaması:" and
// each status icon with its text, in the legend's order.

class QWidget;

// Fills serit (a strip without a layout) with the legend.
void DurumAciklamasiDoldur(QWidget* serit);
