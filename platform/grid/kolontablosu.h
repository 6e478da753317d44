#pragma once
// A grid's columns declared as data: one row per column, in the grid's order.
//
//   const TKolonTanimi kKolonlar[] = {
//       {"DURUM", "Durum", 1, Goster, Sun, Orta, TKolonTuru::Ikon, DurumDegerListesi},
//       {"ADI", "Açıklama", 3, Goster, Sun},
//       {"STOK_STOKNO", nullptr, 1, Gizle, Sunma},
//   };
//   KolonlariKur(*izgara, QStringLiteral("cxGrid1DBTableView1"), kKolonlar);
//
// The width of the columns follows their weights through the grid's one rule,
// TVeriIzgarasi::AgirligaGoreDagit, which never gives a column less than its values need.

#include <QString>
#include <span>
#include <vector>

#include "platform/grid/izgarakolonu.h"

class TVeriIzgarasi;

inline constexpr bool Goster = true, Gizle = false;  // visible at start
inline constexpr bool Sun = true, Sunma = false;     // offered in the column customisation
inline constexpr Qt::Alignment Sol = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment Orta = Qt::AlignCenter;
inline constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

struct TKolonTanimi {
  const char* alan;     // bound field; nullptr for a column of its own (custom drawn, button)
  const char* baslik;   // caption; nullptr shows the field name
  int agirlik = 1;      // share in the width-by-weight layout
  bool gorunur = false;
  bool secenekte = true;
  Qt::Alignment hizalama = Sol;
  TKolonTuru tur = TKolonTuru::Metin;
  std::vector<TDegerOgesi> (*degerler)() = nullptr;  // value list of an icon column
  TOzetTuru altOzet = TOzetTuru::Yok;                // footer summary
  bool kaydir = false;                               // word-wrapped text
  const char* ad = nullptr;  // component name after the prefix when not the field's name
};

// Adds the columns in their order; each is named prefix + (ad or field name).
void KolonlariKur(TVeriIzgarasi& izgara, const QString& onEk, std::span<const TKolonTanimi> kolonlar);

// Shows or hides a column together with its offer in the customisation (the role rules' way).
void KolonSun(TVeriIzgarasi& izgara, const char* alanVeyaAd, bool goster);
