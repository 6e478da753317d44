#pragma once
// Order lines as the order, movements and open-balances windows show them: one column set
// with the differences of each window, the status icons with the empty value's own icon, the
// order totals with the fixed 18 % VAT on the net, and the order taker's note with the
// seller's note under it.

#include <QString>
#include <vector>

#include "platform/grid/kolontablosu.h"

class TClientDataSet;
class TSiparisDipAyrinti;

// The window whose grid shows the lines.
enum class TSatirPenceresi {
  Siparis,     // one earlier order
  Hareketler,  // every order line of a customer for one stock or all stocks
  Bakiyeler,   // the open balances
};

// The columns of that window's grid, in their order.
std::vector<TKolonTanimi> SiparisSatirKolonlari(TSatirPenceresi pencere);

// The status column's values 0..5 and an empty value, each with an icon of its own.
std::vector<TDegerOgesi> SiparisDurumDegerListesi();

// The totals of every line: T and I summed from TUTAR and INDIRIMTUTAR, each addition rounded
// to two decimals; N = T - I, V = 18 % of N, G = N + V, rounded the same way.
struct TSiparisToplamlari {
  double T = 0;  // "Toplam:"
  double I = 0;  // "İndirim Toplam:"
  double N = 0;  // "Ara Toplam:"
  double V = 0;  // "Vergi:"
  double G = 0;  // "Genel Toplam:"
};
TSiparisToplamlari SiparisToplamlariniHesapla(const TClientDataSet& satirlar);

// Amounts as the totals show them: "#,###,##0.00", and the grand total "#,###,##00.00".
QString TutarMetni(double tutar);
QString GenelToplamMetni(double tutar);

// The order taker's note, and when the seller's note is not blank, a separator line,
// "Satıcı Notu:" and the note as it came.
QString AlaninNotuMetni(const TSiparisDipAyrinti& dip);
