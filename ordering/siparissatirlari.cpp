/*
 * Holds the single column table that the order, movements and balances windows build their grids
 * from, plus the helpers for order totals, amount text, status icons and the footer note.
 * SiparisSatirKolonlari reads each row's letter for the requested window and turns it into
 * visibility and offer flags. SiparisToplamlariniHesapla sums TUTAR and INDIRIMTUTAR over the
 * records and derives the net amount, VAT and grand total, which TutarMetni and GenelToplamMetni
 * format.
 */
#include "ordering/siparissatirlari.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "platform/core/sayibicim.h"
#include "platform/core/veriseti.h"
#include "platform/grid/izgaraikonlari.h"
#include "session/baglantiu.h"

namespace {

// How a column appears in each window: 'v' shown, 'o' hidden but offered, 'n' hidden and not
// offered, '-' not in that window.
struct TSatirKolonu {
  TKolonTanimi k;
  // One letter per window: siparis for TSatirPenceresi::Siparis, hareket for Hareketler, bakiye
  // for any other window.
  char siparis, hareket, bakiye;
};

constexpr TKolonTuru Metin = TKolonTuru::Metin;
constexpr TOzetTuru Yok = TOzetTuru::Yok;

// Row order is the column order produced. From DURUM to VERILENSIPARIS the order window has '-',
// so those columns appear only in the movements and balances windows.
const TSatirKolonu kSatirKolonlari[] = {
    {{"VERILISTARIHI", "Sipariş Tarihi", 1, Goster, Sun, Sol, Metin, nullptr, TOzetTuru::Sayi}, 'v', 'v', 'v'},
    {{"SIRANO", nullptr, 1}, 'n', 'n', 'n'},
    {{"SIPARISNO", "Sipariş No", 1}, 'o', 'n', 'n'},
    {{"CARINO", nullptr, 1}, 'n', '-', 'n'},
    {{"TARIH", "Tarih", 1}, 'o', 'o', 'o'},
    {{"AKTAR", nullptr, 1}, 'n', 'n', 'n'},
    {{"STOKNO", nullptr, 1}, 'n', 'n', 'n'},
    {{"BARKOD", "Barkod", 2}, 'v', 'v', 'v'},
    {{"FINISHKOD", "FinishKod", 2}, 'v', 'v', 'v'},
    {{"OEMNO", "OEMNo", 2}, 'v', 'v', 'v'},
    {{"STOKADI", "Stok Açıklama", 3}, 'v', 'v', 'v'},
    {{"MIKTAR", "Miktar", 1, Goster, Sun, Sag, Metin, nullptr, TOzetTuru::Toplam}, 'v', 'v', 'v'},
    {{"BIRIMFIYAT", "Birim Fiyat", 1, Goster, Sun, Sag}, 'v', 'v', 'v'},
    {{"TUTAR", "Tutar", 1, Goster, Sun, Sag}, 'v', 'v', 'v'},
    {{"INDIRIMYAZI", "İn.Oranı%", 2, Goster, Sun, Orta}, 'v', '-', 'v'},
    {{"INDIRIMORANI1", "İn.Oranı%", 1, Goster, Sun, Sag}, 'o', 'v', 'o'},
    {{"INDIRIMORANI2", nullptr, 1, Goster, Sun, Sag}, 'o', 'n', 'o'},
    {{"INDIRIMORANI3", nullptr, 1, Goster, Sun, Sag}, 'o', 'n', 'o'},
    {{"INDIRIMTUTAR", "İndirim Tutar", 1, Goster, Sun, Sag}, 'n', 'n', 'n'},
    {{"NETBIRIMFIYAT", "Net Fiyat", 1, Goster, Sun, Sag}, 'v', 'v', 'v'},
    {{"KDV", nullptr, 1, Goster, Sun, Sag}, 'v', 'v', 'v'},
    {{"VERGITUTARI", "Vergi Tutarı", 1, Goster, Sun, Sag}, 'v', 'v', 'v'},
    {{"NETTUTAR", "Net Tutar", 1, Goster, Sun, Sag}, 'v', 'v', 'v'},
    {{"KUR", "Kur", 1}, 'o', 'o', 'o'},
    {{"KURTL", nullptr, 1}, 'n', 'n', 'n'},
    {{"VERENIDNO", nullptr, 1}, 'n', 'n', 'n'},
    {{"SAAT", "Saat", 1}, 'o', 'o', 'o'},
    {{"TESLIMID", nullptr, 1}, 'n', 'n', 'n'},
    {{"KARGOID", nullptr, 1}, 'n', 'n', 'n'},
    {{"ACIKLAMA", "Açıklama", 1}, 'o', 'o', 'o'},
    {{"IDNO", nullptr, 1}, 'n', 'n', 'n'},
    {{"VERENSIRANO", nullptr, 1}, 'n', 'n', 'n'},
    {{"VEREN", "Veren", 1}, 'v', 'v', 'v'},
    {{"CARIKOD", "Cari Kod", 1}, 'n', 'n', 'n'},
    {{"CARIADI", "Cari Adı", 1}, 'n', 'n', 'n'},
    {{"OEM1", nullptr, 1}, 'o', 'o', 'o'},
    {{"OEM2", nullptr, 1}, 'o', 'o', 'o'},
    {{"OEM3", nullptr, 1}, 'o', 'o', 'o'},
    {{"OEM4", nullptr, 1}, 'o', 'o', 'o'},
    {{"STOK_STOKNO", nullptr, 1}, 'n', 'n', 'n'},
    {{"URETICIKODU", nullptr, 1}, 'n', 'n', 'n'},
    {{"DIGERADI", nullptr, 1}, 'o', 'o', 'o'},
    {{"DPKOD", nullptr, 1}, 'o', 'o', 'o'},
    {{"MARKA", "Marka", 1}, 'o', 'o', 'o'},
    {{"MODEL", "Model", 1}, 'o', 'o', 'o'},
    {{"ANAGRUP", "Ana Grup", 1}, 'o', 'o', 'o'},
    {{"OZELKOD", "Özel Kod", 1}, 'o', 'o', 'o'},
    {{"PKOD", nullptr, 1}, 'o', 'o', 'o'},
    {{"INDIRIMORANI4", nullptr, 1, Goster, Sun, Sag}, 'o', '-', 'o'},
    {{"TESLIMEDILEN", "Teslim Edilen", 1, Goster, Sun, Sag}, 'v', 'v', 'v'},
    {{"KALAN", "Kalan Bakiye", 1, Goster, Sun, Sag, Metin, nullptr, TOzetTuru::Toplam}, 'v', 'v', 'v'},
    {{"TESLIM", nullptr, 1}, 'n', 'n', 'n'},
    {{"KARGO", nullptr, 1}, 'n', 'n', 'n'},
    {{"DURUM", "Durum", 1, Goster, Sun, Orta, TKolonTuru::Ikon, SiparisDurumDegerListesi}, '-', 'v', 'v'},
    {{"ILKFIYAT", "İlk Fiyat", 1, Goster, Sun, Sag}, '-', 'n', 'n'},
    {{"IDNO", nullptr, 1, Goster, Sun, Sol, Metin, nullptr, Yok, false, "IDNO_1"}, '-', 'n', 'n'},
    {{"STOKHAR_NO", nullptr, 1}, '-', 'n', 'n'},
    {{"ELDEKI", "Eldeki", 1, Goster, Sun, Sag}, '-', 'n', 'n'},
    {{"ALINANSIPARIS", "Alınan Sipariş", 1, Goster, Sun, Sag}, '-', 'n', 'n'},
    {{"VERILENSIPARIS", "Verilen Sipariş", 1, Goster, Sun, Sag}, '-', 'n', 'n'},
};

// The icon of a status cell without a value: a grey ring with a question mark.
QIcon BosDurumIkonu() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(150, 150, 150), 2));
  g.setBrush(QColor(235, 235, 235));
  g.drawEllipse(QRectF(3, 3, 26, 26));
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(18);
  g.setFont(f);
  g.setPen(QColor(120, 120, 120));
  g.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
  // The painter is ended before the pixmap is turned into the icon, so the icon holds the finished
  // drawing.
  g.end();
  return QIcon(p);
}

}  // namespace

// For example, INDIRIMYAZI is skipped for Hareketler ('-') and is visible and offered for the
// balances ('v'). SIPARISNO in the order window ('o') is hidden but offered, and 'n' clears both
// flags.
std::vector<TKolonTanimi> SiparisSatirKolonlari(TSatirPenceresi pencere) {
  std::vector<TKolonTanimi> l;
  for (const TSatirKolonu& s : kSatirKolonlari) {
    const char durum = pencere == TSatirPenceresi::Siparis ? s.siparis
                       : pencere == TSatirPenceresi::Hareketler ? s.hareket
                                                                : s.bakiye;
    if (durum == '-') continue;
    TKolonTanimi k = s.k;
    k.gorunur = durum == 'v';
    k.secenekte = durum != 'n';
    l.push_back(k);
  }
  return l;
}

// Every entry without a value gets the grey question-mark icon. When there is none, one such entry
// is appended, so a status cell with no value still shows an icon.
std::vector<TDegerOgesi> SiparisDurumDegerListesi() {
  std::vector<TDegerOgesi> l = DurumDegerListesi();
  bool bosVar = false;
  for (TDegerOgesi& o : l)
    if (!o.deger.isValid()) {
      o.ikon = BosDurumIkonu();
      bosVar = true;
    }
  if (!bosVar) l.push_back({QVariant(), BosDurumIkonu(), QString()});
  return l;
}

// An inactive data set, a missing field or a null cell each count as 0. Each running sum is
// rounded after every record. For example, T 1000 and I 100 give N 900, V = round(1062) - 900 =
// 162 and G 1062.
TSiparisToplamlari SiparisToplamlariniHesapla(const TClientDataSet& satirlar) {
  TSiparisToplamlari t;
  if (satirlar.Active()) {
    const TField* tutar = satirlar.FindField(QStringLiteral("TUTAR"));
    const TField* indirim = satirlar.FindField(QStringLiteral("INDIRIMTUTAR"));
    auto deger = [&](int r, const TField* f) { return f && !satirlar.IsNullAt(r, f->Index()) ? satirlar.FloatAt(r, f->Index()) : 0.0; };
    for (int r = 0, n = satirlar.RecordCount(); r < n; ++r) {
      t.T = IkiHaneYuvarla(t.T + deger(r, tutar));
      t.I = IkiHaneYuvarla(t.I + deger(r, indirim));
    }
  }
  t.N = IkiHaneYuvarla(t.T - t.I);
  t.V = IkiHaneYuvarla(t.N * 1.18) - t.N;
  t.G = IkiHaneYuvarla(t.N + t.V);
  return t;
}

QString TutarMetni(double tutar) { return FormatFloat(QStringLiteral("#,###,##0.00"), tutar); }
QString GenelToplamMetni(double tutar) { return FormatFloat(QStringLiteral("#,###,##00.00"), tutar); }

// A seller note that is empty or only whitespace leaves BizimMesaj as it is. Otherwise the note is
// appended untrimmed under a separator line and the "Satıcı Notu:" heading. For example, "Acil"
// with the note "Depo B" gives "Acil\n----------------------\nSatıcı Notu:\nDepo B".
QString AlaninNotuMetni(const TSiparisDipAyrinti& dip) {
  QString metin = dip.BizimMesaj();
  if (dip.SaticiNotu().trimmed().isEmpty()) return metin;
  if (!metin.isEmpty() && !metin.endsWith(QLatin1Char('\n'))) metin += QLatin1Char('\n');
  return metin + QStringLiteral("----------------------\nSatıcı Notu:\n") + dip.SaticiNotu();
}
