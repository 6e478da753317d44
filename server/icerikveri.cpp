// Tables of the content side (header content, opening screens, files, statement, invoices,
// collections, virtual-POS receipts, mail requests) and their deterministic demo data.
//
//   icerikayar      (AD PK, DEGER)          'KAYANYAZI': the scrolling text (simple HTML)
//   bannerlar       (NO PK, RESIM BLOB)     1 header picture (JPEG), 2 upper banner (animated
//                                           GIF), 3 lower banner (Windows bitmap)
//   acilisekranlari (SIRANO PK, SIRA, BASLIK, ARAMA, RESIM)  opening screens; RESIM is a JPEG
//                                           as hexadecimal text; ARAMA "#KAMPANYA#", "#YENİ#"
//                                           or a stock search text
//   dosyalar        (SIRANO PK, ACIKLAMA, DOSYAYOL, VERI BLOB)  downloadable files
//   carieki         (CARINO PK, ...)        customer columns the desk shows beyond cariler's
//   ekstre          (SIRANO PK, CARINO, IDNO, TARIH, TURADI, EVRAK, BORC, ALACAK, KUR, ACIKLAMA)
//                                           statement rows; IDNO the invoice or collection
//   faturalar       (IDNO PK, CARINO, TARIH, TURADI, EVRAKNO, SATICIADI, VADE, SAAT, ...)
//   faturasatirlari (SIRANO PK, IDNO, STOKNO, MIKTAR, BIRIMFIYAT, IND1, IND2, KDV, TUTAR,
//                    INDIRIM, NET, VERGI, ACIKLAMA)
//   tahsilatlar     (SIRANO PK, IDNO, CARINO, TARIH, TURU, CINS, VADE, TUTAR, ACIKLAMA, ...)
//   sanalpos        (SIRANO PK, IDNO, CARINO, TARIH, SAAT, KARTNO, ONAYKODU, TUTAR, TAKSIT)
//   mailistekleri   (SIRANO PK, YONTEM, ZAMAN, IDSI, BASLIK, ... , KONU)  requests, never sent

#include <sqlite3.h>

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "icerik.h"
#include "veritabani.h"
#include "yontem.h"

namespace {

// Every statement uses IF NOT EXISTS, so the schema can be run on each start against a database
// that already has it. Only mailistekleri uses AUTOINCREMENT, so its SIRANO values are never
// handed out again after deletes; the other tables take plain INTEGER PRIMARY KEY values. The
// (CARINO, TARIH) indexes serve reading one customer's rows in date order.
const char* const kSema = R"SQL(
CREATE TABLE IF NOT EXISTS icerikayar (AD TEXT PRIMARY KEY, DEGER TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS bannerlar (NO INTEGER PRIMARY KEY, RESIM BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS acilisekranlari (
  SIRANO INTEGER PRIMARY KEY, SIRA INTEGER NOT NULL, BASLIK TEXT NOT NULL DEFAULT '',
  ARAMA TEXT NOT NULL DEFAULT '', RESIM TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS dosyalar (
  SIRANO INTEGER PRIMARY KEY, ACIKLAMA TEXT NOT NULL DEFAULT '', DOSYAYOL TEXT NOT NULL DEFAULT '',
  VERI BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS carieki (
  CARINO INTEGER PRIMARY KEY, OZELKOD TEXT NOT NULL DEFAULT '', KOD1 TEXT NOT NULL DEFAULT '',
  KOD2 TEXT NOT NULL DEFAULT '', KOD3 TEXT NOT NULL DEFAULT '', KOD4 TEXT NOT NULL DEFAULT '',
  KOD5 TEXT NOT NULL DEFAULT '', TEL2 TEXT NOT NULL DEFAULT '', GSM TEXT NOT NULL DEFAULT '',
  FAX2 TEXT NOT NULL DEFAULT '', ANAGRUP TEXT NOT NULL DEFAULT '', ALTGRUP TEXT NOT NULL DEFAULT '',
  ULKE TEXT NOT NULL DEFAULT 'TÜRKİYE', VADE INTEGER NOT NULL DEFAULT 30,
  VADEKONTROLGUN INTEGER NOT NULL DEFAULT 0, VADEKONTROLAY INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS ekstre (
  SIRANO INTEGER PRIMARY KEY, CARINO INTEGER NOT NULL, IDNO INTEGER NOT NULL DEFAULT 0,
  TARIH REAL NOT NULL, TURADI TEXT NOT NULL, EVRAK TEXT NOT NULL DEFAULT '',
  BORC REAL NOT NULL DEFAULT 0, ALACAK REAL NOT NULL DEFAULT 0, KUR TEXT NOT NULL DEFAULT 'TL',
  ACIKLAMA TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS ekstre_cari ON ekstre(CARINO, TARIH);
CREATE TABLE IF NOT EXISTS faturalar (
  IDNO INTEGER PRIMARY KEY, CARINO INTEGER NOT NULL, TARIH REAL NOT NULL, TURADI TEXT NOT NULL,
  EVRAKNO TEXT NOT NULL, SATICIADI TEXT NOT NULL DEFAULT '', VADE INTEGER NOT NULL DEFAULT 0,
  SAAT TEXT NOT NULL DEFAULT '', IRSALIYEEVRAKNO TEXT NOT NULL DEFAULT '',
  SIPARISEVRAKNO TEXT NOT NULL DEFAULT '', SIPARISTARIHI REAL NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS faturalar_cari ON faturalar(CARINO, TARIH);
CREATE TABLE IF NOT EXISTS faturasatirlari (
  SIRANO INTEGER PRIMARY KEY, IDNO INTEGER NOT NULL, STOKNO INTEGER NOT NULL,
  MIKTAR REAL NOT NULL, BIRIMFIYAT REAL NOT NULL, IND1 REAL NOT NULL DEFAULT 0,
  IND2 REAL NOT NULL DEFAULT 0, KDV REAL NOT NULL DEFAULT 20, TUTAR REAL NOT NULL,
  INDIRIM REAL NOT NULL, NET REAL NOT NULL, VERGI REAL NOT NULL, ACIKLAMA TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS faturasatirlari_fatura ON faturasatirlari(IDNO);
CREATE TABLE IF NOT EXISTS tahsilatlar (
  SIRANO INTEGER PRIMARY KEY, IDNO INTEGER NOT NULL, CARINO INTEGER NOT NULL, TARIH REAL NOT NULL,
  TURU TEXT NOT NULL, CINS TEXT NOT NULL, VADE REAL NOT NULL, TUTAR REAL NOT NULL,
  ACIKLAMA TEXT NOT NULL DEFAULT '', EVRAKNO TEXT NOT NULL DEFAULT '', REF TEXT NOT NULL DEFAULT '',
  SAAT TEXT NOT NULL DEFAULT '', KUR TEXT NOT NULL DEFAULT 'TL', KURTL REAL NOT NULL DEFAULT 1,
  DOVIZTUTAR REAL NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS tahsilatlar_evrak ON tahsilatlar(IDNO);
CREATE TABLE IF NOT EXISTS sanalpos (
  SIRANO INTEGER PRIMARY KEY, IDNO INTEGER NOT NULL, CARINO INTEGER NOT NULL, TARIH REAL NOT NULL,
  SAAT TEXT NOT NULL DEFAULT '', KARTNO TEXT NOT NULL, ONAYKODU TEXT NOT NULL,
  TUTAR REAL NOT NULL, TAKSIT INTEGER NOT NULL DEFAULT 1);
CREATE INDEX IF NOT EXISTS sanalpos_evrak ON sanalpos(IDNO);
CREATE TABLE IF NOT EXISTS mailistekleri (
  SIRANO INTEGER PRIMARY KEY AUTOINCREMENT, YONTEM TEXT NOT NULL, ZAMAN REAL NOT NULL,
  IDSI TEXT, BASLIK TEXT, FIRMAADI TEXT, ADRES1 TEXT, ADRES2 TEXT, ILCE TEXT, SEHIR TEXT,
  TELEFON TEXT, FAX TEXT, VD TEXT, VN TEXT, YETKILI TEXT, KULLANICIADI TEXT, SIFRE TEXT, MAIL TEXT,
  KARGOAMBAR TEXT, KONU TEXT);
)SQL";

// The demo statement runs over this year; dates never depend on the clock.
const QDate kIlkGun(2026, 1, 2);

// Converts a date to the OLE Automation day count, whose day 0 is 1899-12-30. For example,
// 1899-12-31 gives 1 and kIlkGun (2026-01-02) gives 46024. The result is a double so it can sit in
// the REAL date columns and take fractional-day arithmetic.
double Ole(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

// sqlite3_exec runs every statement in kSema in turn. On failure SQLite hands back an error text
// that must be released with sqlite3_free. It is copied into a QString first, with "?" when none
// was given, and then thrown as a YontemHatasi.
void SemaKur(sqlite3* db) {
  char* hata = nullptr;
  if (sqlite3_exec(db, kSema, nullptr, nullptr, &hata) != SQLITE_OK) {
    const QString m = QString::fromUtf8(hata ? hata : "?");
    sqlite3_free(hata);
    throw YontemHatasi(QStringLiteral("Veritabanı hatası: %1").arg(m));
  }
}

// ---- header content ----------------------------------------------------------------

const char* const kKayanYazi =
    "<b><font color=\"#C0392B\">Kampanya:</font></b> Seçili fren balatalarında "
    "<b>%20 indirim</b> ay sonuna kadar sürüyor!  •  "
    "<font color=\"#1E8449\">Yeni stoklar</font> her gün güncelleniyor.  •  "
    "Saat <b>15:00</b>'e kadar verilen siparişler aynı gün kargoya teslim edilir.  •  "
    "<i>Ödemelerinizi Sanal Pos sayfasından güvenle yapabilirsiniz.</i>";

// Holds the title and the search text of one opening screen. The search is either a tag such as
// "#KAMPANYA#" or a stock search word.
struct EkranTanimi {
  const char* baslik;
  const char* arama;
};
// The position in this array becomes both SIRANO and SIRA, starting at 1. The last entry has an
// empty search.
const EkranTanimi kEkranlar[] = {
    {"Kış Kampanyası Başladı", "#KAMPANYA#"},
    {"Yeni Gelen Ürünlerimiz", "#YENİ#"},
    {"Fren Balatalarında Büyük Fırsat", "BALATA"},
    {"Yağ Filtrelerinde Stoklar Yenilendi", "FİLTRE"},
    {"Şubat Ayı Duyurusu: Yeni Depomuz Açıldı", ""},
};

// The scrolling text and the three banners use INSERT OR REPLACE, so they overwrite any rows
// already there. The opening screens use a plain INSERT, so a second run against the same rows
// would fail on SIRANO.
void BaslikIceriginiDoldur(sqlite3* db, std::uint32_t tohum) {
  IcerikCalistir(db, QStringLiteral("INSERT OR REPLACE INTO icerikayar(AD, DEGER) VALUES('KAYANYAZI', ?)"),
                 {QString::fromUtf8(kKayanYazi)});
  // The slots are filled in this order: header JPEG, upper GIF, lower bitmap. They are stored as
  // NO 1, 2 and 3.
  const QByteArray resimler[3] = {BaslikBanner(tohum), UstBannerGif(tohum), AltBannerBmp(tohum)};
  for (int i = 0; i < 3; ++i)
    IcerikCalistir(db, QStringLiteral("INSERT OR REPLACE INTO bannerlar(NO, RESIM) VALUES(?, ?)"),
                   {i + 1, resimler[i]});
  // The screen picture is drawn from the seed and the screen's own number. The same seed therefore
  // always gives the same picture for each screen. It is stored as hexadecimal text, not as a
  // blob.
  int no = 1;
  for (const EkranTanimi& e : kEkranlar) {
    IcerikCalistir(db,
                   QStringLiteral("INSERT INTO acilisekranlari(SIRANO, SIRA, BASLIK, ARAMA, RESIM) VALUES(?,?,?,?,?)"),
                   {no, no, QString::fromUtf8(e.baslik), QString::fromUtf8(e.arama), HexYaz(EkranResmi(tohum, no))});
    ++no;
  }
}

// ---- files -------------------------------------------------------------------------

quint32 Crc32(const QByteArray& b) {
  // This is the bitwise, reflected CRC-32 with polynomial 0xEDB88320, the checksum zip expects.
  // The register starts at all ones and is inverted at the end.
  quint32 c = 0xFFFFFFFFu;
  for (char ch : b) {
    c ^= quint8(ch);
    // (0u - (c & 1u)) is all ones when the low bit is set and zero otherwise. It masks the
    // polynomial in without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Appends the n low bytes of v, least significant first. For example, v = 0x1234 with n = 2
// appends 0x34 and then 0x12.
void Le(QByteArray& o, quint32 v, int n) {
  for (int i = 0; i < n; ++i) o.append(char((v >> (8 * i)) & 0xFF));
}

// A zip archive whose entries are stored (not compressed).
QByteArray ZipYaz(const std::vector<std::pair<QByteArray, QByteArray>>& girdiler) {
  // o collects the local headers and data. merkez builds the central directory alongside, to be
  // appended after all entries.
  QByteArray o, merkez;
  for (const auto& [ad, veri] : girdiler) {
    // yer is the offset of this entry's local header. The central directory record must point back
    // to it.
    const quint32 crc = Crc32(veri), yer = quint32(o.size());
    Le(o, 0x04034b50, 4); Le(o, 20, 2); Le(o, 0x0800, 2); Le(o, 0, 2); Le(o, 0, 2); Le(o, 0x5C21, 2);
    // For stored entries the compressed and uncompressed sizes are the same, so veri.size() is
    // written twice.
    Le(o, crc, 4); Le(o, quint32(veri.size()), 4); Le(o, quint32(veri.size()), 4);
    Le(o, quint32(ad.size()), 2); Le(o, 0, 2);
    o += ad;
    o += veri;
    Le(merkez, 0x02014b50, 4); Le(merkez, 20, 2); Le(merkez, 20, 2); Le(merkez, 0x0800, 2); Le(merkez, 0, 2);
    Le(merkez, 0, 2); Le(merkez, 0x5C21, 2); Le(merkez, crc, 4); Le(merkez, quint32(veri.size()), 4);
    Le(merkez, quint32(veri.size()), 4); Le(merkez, quint32(ad.size()), 2); Le(merkez, 0, 2); Le(merkez, 0, 2);
    Le(merkez, 0, 2); Le(merkez, 0, 2); Le(merkez, 0, 4); Le(merkez, yer, 4);
    merkez += ad;
  }
  // The end record needs the byte offset where the central directory begins, which is the size of
  // everything written so far.
  const quint32 merkezYeri = quint32(o.size());
  o += merkez;
  Le(o, 0x06054b50, 4); Le(o, 0, 2); Le(o, 0, 2);
  // The entry count goes into 2-byte fields, both for this disk and in total.
  Le(o, quint32(girdiler.size()), 2); Le(o, quint32(girdiler.size()), 2);
  Le(o, quint32(merkez.size()), 4); Le(o, merkezYeri, 4); Le(o, 0, 2);
  return o;
}

// '&' is replaced first. Otherwise the '&' of the "&lt;" and "&gt;" added afterwards would be
// escaped again.
QString XmlKacis(QString s) {
  return s.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
      .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
      .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

QString RtfKacis(const QString& s) {
  QString o;
  for (QChar c : s) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
      o += QLatin1Char('\\') + QString(c);
    else if (c.unicode() > 127)
      o += QStringLiteral("\\u%1?").arg(int(qint16(c.unicode())));
    else
      o += c;
  }
  return o;
}

// When the stoklar table is absent, an empty table is used. The price list then has only headings,
// and the campaign sheet has only its header row.
void DosyalariDoldur(sqlite3* db, std::uint32_t tohum) {
  // stocks for the price list and the campaign sheet
  const IcerikTablo stok = !IcerikTabloVar(db, "stoklar") ? IcerikTablo{} : IcerikSorgu(
      db, QStringLiteral("SELECT BARKOD, ADI, MARKA, BIRIM, FIYAT, KDV, K, KAMPFIYAT FROM stoklar "
                         "ORDER BY STOK_STOKNO LIMIT 160"),
      {{"BARKOD"}, {"ADI"}, {"MARKA"}, {"BIRIM"}, {"FIYAT", IcerikTur::Float}, {"KDV", IcerikTur::Float},
       {"K", IcerikTur::Int}, {"KAMPFIYAT", IcerikTur::Float}});

  // The price list is filled from the same loop as the campaign sheet.
  IcerikPdfTablo fl;
  fl.baslik = QStringLiteral("Fiyat Listesi 2026");
  fl.altBasliklar << QStringLiteral("Fiyatlara KDV dahil değildir. Kampanyalı fiyatlar stoklarla sınırlıdır.");
  fl.sutunlar << QStringLiteral("Barkod") << QStringLiteral("Açıklama") << QStringLiteral("Marka")
              << QStringLiteral("Birim") << QStringLiteral("KDV %") << QStringLiteral("Liste Fiyatı");
  // fl.genislikler and fl.sagaYasli hold one entry per column, matching the six headings above.
  fl.genislikler = {2, 5, 2, 1, 1, 1.5};
  fl.sagaYasli = {false, false, false, false, true, true};
  QString xml = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
      "<Worksheet ss:Name=\"Kampanya\"><Table>\n"
      "<Row><Cell><Data ss:Type=\"String\">Barkod</Data></Cell><Cell><Data ss:Type=\"String\">Açıklama</Data></Cell>"
      "<Cell><Data ss:Type=\"String\">Liste Fiyatı</Data></Cell><Cell><Data ss:Type=\"String\">Kampanyalı Fiyatı</Data></Cell></Row>\n");
  // Column indexes follow the SELECT: 0 BARKOD, 1 ADI, 2 MARKA, 3 BIRIM, 4 FIYAT, 5 KDV, 6 K, 7
  // KAMPFIYAT. The price-list row puts index 5 under "KDV %" and index 4 under "Liste Fiyatı".
  for (std::size_t i = 0; i < stok.satirlar.size(); ++i) {
    const auto& s = stok.satirlar[i];
    fl.satirlar.push_back({s[0].toString(), s[1].toString(), s[2].toString(), s[3].toString(),
                           TutarYaz(s[5].toDouble()), TutarYaz(s[4].toDouble())});
    // Only stocks with K above zero go into the campaign sheet. Their list and campaign prices are
    // written as numbers with two decimals, and the barcode and name are XML-escaped.
    if (s[6].toInt() > 0)
      xml += QStringLiteral("<Row><Cell><Data ss:Type=\"String\">%1</Data></Cell><Cell><Data ss:Type=\"String\">%2</Data></Cell>"
                            "<Cell><Data ss:Type=\"Number\">%3</Data></Cell><Cell><Data ss:Type=\"Number\">%4</Data></Cell></Row>\n")
                 .arg(XmlKacis(s[0].toString()), XmlKacis(s[1].toString()))
                 .arg(s[4].toDouble(), 0, 'f', 2)
                 .arg(s[7].toDouble(), 0, 'f', 2);
  }
  // The closing tags are added after the loop, so the sheet is well formed even with no rows.
  xml += QStringLiteral("</Table></Worksheet></Workbook>\n");

  const QString sozlesme = QStringLiteral(
      "Bayi Çalışma Sözleşmesi\n\nTaraflar arasında yapılan bu sözleşme, siparişlerin B2B portalı "
      "üzerinden verilmesini, ödemelerin vade günlerinde yapılmasını ve iadelerin 14 gün içinde "
      "bildirilmesini düzenler.\n\nİmza: ____________________");
  // The RTF header selects Arial as font 0 at size 22 half-points.
  QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 ");
  // Each line of the agreement ends with \par. The blank lines from "\n\n" become empty
  // paragraphs.
  for (const QString& satir : sozlesme.split(QLatin1Char('\n'))) rtf += RtfKacis(satir) + QStringLiteral("\\par\n");
  rtf += QLatin1Char('}');

  // Uses CRLF line ends and is stored as UTF-8 bytes. The same bytes are used for the zip member
  // and for the separate text file.
  const QByteArray okubeni = QStringLiteral(
      "Dravik B2B - Dosyalar\r\n\r\nBu klasördeki belgeler bayilerimizin kullanımı içindir.\r\n"
      "Sorularınız için temsilcinizle görüşebilirsiniz.\r\n").toUtf8();

  // Holds one downloadable file: its description, its file name in DOSYAYOL, and its content
  // bytes.
  struct Dosya {
    QString aciklama, yol;
    QByteArray veri;
  };
  // The list order gives SIRANO 1..6. The catalog cover calls EkranResmi with 99, not one of the
  // 1..5 used for the opening screens.
  const std::vector<Dosya> dosyalar = {
      {QStringLiteral("Fiyat Listesi 2026"), QStringLiteral("Fiyat Listesi 2026.pdf"), IcerikPdfYaz(fl)},
      {QStringLiteral("Kampanyalı Ürünler Tablosu"), QStringLiteral("Kampanya Listesi.xls"), xml.toUtf8()},
      {QStringLiteral("Bayi Çalışma Sözleşmesi"), QStringLiteral("Bayi Sözleşmesi.doc"), rtf.toUtf8()},
      {QStringLiteral("Ürün Kataloğu Kapağı"), QStringLiteral("Katalog Kapak.jpg"), EkranResmi(tohum, 99)},
      {QStringLiteral("Teknik Dokümanlar Arşivi"), QStringLiteral("Teknik Dokumanlar.zip"),
       ZipYaz({{QByteArray("okubeni.txt"), okubeni}, {QByteArray("sozlesme.rtf"), rtf.toUtf8()}})},
      {QStringLiteral("Okubeni"), QStringLiteral("Okubeni.txt"), okubeni},
  };
  // Each file gets the next SIRANO in list order.
  int no = 1;
  for (const Dosya& d : dosyalar)
    IcerikCalistir(db, QStringLiteral("INSERT INTO dosyalar(SIRANO, ACIKLAMA, DOSYAYOL, VERI) VALUES(?,?,?,?)"),
                   {no++, d.aciklama, d.yol, d.veri});
}

// ---- customers: extra columns, statement, invoices, collections --------------------

const char* const kAnaGruplar[] = {"OTOMOTİV", "YEDEK PARÇA", "SANAYİ", "FİLO"};
// Sub-groups, chosen at random for carieki.
const char* const kAltGruplar[] = {"BAYİ", "SERVİS", "TOPTANCI", "PERAKENDE"};
// Index 2, "Kredi Kartı", is referred to by position below. Reordering this array changes which
// collections count as card payments.
const char* const kCinsler[] = {"Nakit", "Havale", "Kredi Kartı", "Çek"};
// Customers 1..5 are those of the demo accounts.
constexpr int kKartliDemoCarisi = 5;
// Extra card collections get IDNO 900000 + CARINO. This keeps them apart from the running document
// numbers, which start at 100000.
constexpr int kKartliEkEvrak = 900000;

// Holds one stock row read from stoklar: its number, price and VAT rate.
struct Stok {
  int no;
  double fiyat, kdv;
};

// A single instance serves all customers. evrakNo, posNo and satirNo therefore keep counting
// across customers, and r is one stream. Any added or reordered Aralik draw shifts every value
// generated after it.
struct CariUret {
  sqlite3* db;
  IcerikRastgele r;
  std::vector<Stok> stoklar;
  int evrakNo = 100000;   // IDNO of invoices and collections (one numbering)
  int posNo = 1;
  int satirNo = 1;

  // One invoice with 2..8 lines; returns its VAT-inclusive total.
  double Fatura(int carino, double tarih, const QString& tur, const QString& satici, int vade, int idno,
                const QString& evrak) {
    // Each line is drawn with stock, quantity 1..24, and discounts ind1 of 0–15 and ind2 of 0–5,
    // both in steps of 5. With no stocks the loop does not run, and the invoice header is stored
    // with a total of 0.
    const int adet = r.Aralik(2, 8);
    double toplam = 0;
    for (int i = 0; i < adet && !stoklar.empty(); ++i) {
      const Stok& s = stoklar[std::size_t(r.Aralik(0, int(stoklar.size()) - 1))];
      const double miktar = r.Aralik(1, 24);
      const double ind1 = r.Aralik(0, 3) * 5.0, ind2 = r.Aralik(0, 1) * 5.0;
      // Example: 10 × 12.50 gives tutar 125.00. With ind1 10 and ind2 5, net is 125 × 0.9 × 0.95 =
      // 106.875 before IcerikYuvarla, and VAT at 20 is taken on the rounded net. INDIRIM is stored
      // as tutar − net, so the line's columns stay consistent.
      const double tutar = IcerikYuvarla(miktar * s.fiyat);
      const double net = IcerikYuvarla(tutar * (1 - ind1 / 100) * (1 - ind2 / 100));
      const double vergi = IcerikYuvarla(net * s.kdv / 100);
      toplam += net + vergi;
      IcerikCalistir(db,
                     QStringLiteral("INSERT INTO faturasatirlari(SIRANO, IDNO, STOKNO, MIKTAR, BIRIMFIYAT, IND1, IND2, "
                                    "KDV, TUTAR, INDIRIM, NET, VERGI, ACIKLAMA) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                     {satirNo++, idno, s.no, miktar, s.fiyat, ind1, ind2, s.kdv, tutar, IcerikYuvarla(tutar - net), net,
                      vergi, i == 0 ? QStringLiteral("Depodan teslim") : QString()});
    }
    // The order is dated 1..6 days before the invoice. Its number SIP(idno − days) is derived from
    // the same value, so both move together.
    const int siparisGunu = r.Aralik(1, 6);
    IcerikCalistir(db,
                   QStringLiteral("INSERT INTO faturalar(IDNO, CARINO, TARIH, TURADI, EVRAKNO, SATICIADI, VADE, SAAT, "
                                  "IRSALIYEEVRAKNO, SIPARISEVRAKNO, SIPARISTARIHI) VALUES(?,?,?,?,?,?,?,?,?,?,?)"),
                   {idno, carino, tarih, tur, evrak, satici, vade,
                    QStringLiteral("%1:%2:00").arg(r.Aralik(8, 17), 2, 10, QLatin1Char('0')).arg(r.Aralik(0, 59), 2, 10, QLatin1Char('0')),
                    QStringLiteral("IRS%1").arg(idno), QStringLiteral("SIP%1").arg(idno - siparisGunu),
                    tarih - siparisGunu});
    // Each line's net and VAT are rounded before being summed, and the sum is rounded again. The
    // statement amount therefore matches the stored lines.
    return IcerikYuvarla(toplam);
  }

  // This overload draws from the shared generator r.
  void Tahsilat(int carino, double tarih, const QString& tur, const QString& cins, double tutar, int idno,
                const QString& evrak) {
    Tahsilat(r, carino, tarih, tur, cins, tutar, idno, evrak);
  }
  // The same with a generator of the caller's (so that an extra row leaves the others' data as it was).
  void Tahsilat(IcerikRastgele& g, int carino, double tarih, const QString& tur, const QString& cins, double tutar,
                int idno, const QString& evrak) {
    // a collection may come in two parts (e.g. two cheques)
    const bool iki = cins == QStringLiteral("Çek") && tutar > 1000;
    // Only cheques over 1000 are split. The second part is the remainder, so the parts always add
    // up to tutar: for example, 1500 becomes 750 + 750. Cheque due dates are 30 and 60 days after
    // the collection; other kinds are due the same day.
    const double parca1 = iki ? IcerikYuvarla(tutar / 2) : tutar;
    const double parcalar[2] = {parca1, IcerikYuvarla(tutar - parca1)};
    for (int p = 0; p < (iki ? 2 : 1); ++p) {
      IcerikCalistir(db,
                     QStringLiteral("INSERT INTO tahsilatlar(IDNO, CARINO, TARIH, TURU, CINS, VADE, TUTAR, ACIKLAMA, "
                                    "EVRAKNO, REF, SAAT, KUR, KURTL, DOVIZTUTAR) VALUES(?,?,?,?,?,?,?,?,?,?,?,'TL',1,0)"),
                     {idno, carino, tarih, tur, cins, tarih + (cins == QStringLiteral("Çek") ? 30.0 * (p + 1) : 0.0),
                      parcalar[p],
                      tur == QLatin1String("Tediye") ? QStringLiteral("İade ödemesi") : QStringLiteral("%1 tahsilatı").arg(cins),
                      evrak, QStringLiteral("REF%1-%2").arg(idno).arg(p + 1),
                      QStringLiteral("%1:%2").arg(g.Aralik(9, 18), 2, 10, QLatin1Char('0')).arg(g.Aralik(0, 59), 2, 10, QLatin1Char('0'))});
    }
    // A sanalpos receipt is written only for card collections, not for a Tediye. TAKSIT comes out
    // as 1, 4 or 7, and TUTAR is the whole amount.
    if (cins == QStringLiteral("Kredi Kartı") && tur == QLatin1String("Tahsilat")) {
      // The card number is 6 digits, six asterisks, then 4 digits.
      const QString kart = QStringLiteral("%1******%2").arg(g.Aralik(400000, 559999)).arg(g.Aralik(1000, 9999));
      IcerikCalistir(db,
                     QStringLiteral("INSERT INTO sanalpos(SIRANO, IDNO, CARINO, TARIH, SAAT, KARTNO, ONAYKODU, TUTAR, TAKSIT) "
                                    "VALUES(?,?,?,?,?,?,?,?,?)"),
                     {posNo++, idno, carino, tarih, QStringLiteral("14:%1").arg(g.Aralik(10, 59)), kart,
                      QStringLiteral("%1").arg(g.Aralik(100000, 999999)), tutar, g.Aralik(0, 2) * 3 + 1});
    }
  }

  // carieki is written with INSERT OR REPLACE, so rerunning for a customer overwrites its extra
  // columns.
  void Cari(int carino, const QString& satici, double hedefBakiye) {
    IcerikCalistir(db,
                   QStringLiteral("INSERT OR REPLACE INTO carieki(CARINO, OZELKOD, KOD1, KOD2, KOD3, KOD4, KOD5, TEL2, GSM, "
                                  "FAX2, ANAGRUP, ALTGRUP, VADE, VADEKONTROLGUN, VADEKONTROLAY) "
                                  "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {carino, QStringLiteral("OK%1").arg(r.Aralik(1, 9)), QStringLiteral("BÖLGE %1").arg(r.Aralik(1, 7)),
                    QStringLiteral("K2-%1").arg(r.Aralik(10, 99)), QString(), QString(), QString(),
                    QStringLiteral("0212 %1 %2").arg(r.Aralik(200, 699)).arg(r.Aralik(1000, 9999)),
                    QStringLiteral("05%1 %2 %3").arg(r.Aralik(30, 55)).arg(r.Aralik(100, 999)).arg(r.Aralik(1000, 9999)),
                    r.Aralik(0, 1) ? QStringLiteral("0212 %1 %2").arg(r.Aralik(200, 699)).arg(r.Aralik(1000, 9999)) : QString(),
                    QString::fromUtf8(kAnaGruplar[r.Aralik(0, 3)]), QString::fromUtf8(kAltGruplar[r.Aralik(0, 3)]),
                    r.Aralik(1, 4) * 15, r.Aralik(0, 1) * 10, r.Aralik(0, 2)});

    // movements over the year, oldest first; the first row carries the balance brought
    // forward so that the running balance ends on the customer's account balance
    struct Hareket {
      // A date held as an OLE day count, like the TARIH columns.
      double tarih;
      QString tur, evrak, aciklama;
      double borc, alacak;
      int idno;
    };
    // h holds the movements until the balance brought forward is known. That balance row must be
    // inserted first, so the statement's SIRANO order matches date order.
    std::vector<Hareket> h;
    const int adet = r.Aralik(8, 18);
    // The first movement lands at least 4 days after kIlkGun. Each later one comes 3..17 days
    // after the previous, so dates strictly increase and all follow the Devir row.
    double gun = Ole(kIlkGun) + r.Aralik(1, 10);
    double bakiye = 0;
    for (int i = 0; i < adet; ++i) {
      gun += r.Aralik(3, 17);
      // The roll 0..99 picks the kind: 0–49 sales invoice (50%), 50–55 return (6%), 56–87
      // collection (32%), 88–93 payment out (6%), 94–99 transfer (6%).
      const int zar = r.Aralik(0, 99);
      // A number is used up even for a transfer. A transfer stores IDNO 0 and has no row in
      // another table.
      const int idno = evrakNo++;
      if (zar < 50) {
        const QString evrak = QStringLiteral("SF%1").arg(idno);
        const double tutar = Fatura(carino, gun, QStringLiteral("Satış Faturası"), satici, r.Aralik(1, 4) * 15, idno, evrak);
        h.push_back({gun, QStringLiteral("Satış Faturası"), evrak, QStringLiteral("Satış"), tutar, 0, idno});
        bakiye += tutar;
      } else if (zar < 56) {
        const QString evrak = QStringLiteral("SI%1").arg(idno);
        const double tutar = Fatura(carino, gun, QStringLiteral("Satış İade Faturası"), satici, 0, idno, evrak);
        h.push_back({gun, QStringLiteral("Satış İade Faturası"), evrak, QStringLiteral("İade"), 0, tutar, idno});
        bakiye -= tutar;
      } else if (zar < 88) {
        const QString cins = QString::fromUtf8(kCinsler[r.Aralik(0, 3)]);
        // The collection is 30–90% of the running balance, but at least 250. For example, a
        // balance of 1000 with Kesir() = 0.5 gives 600; a balance at or below zero gives 250.
        const double tutar = IcerikYuvarla(std::max(250.0, bakiye * (0.3 + 0.6 * r.Kesir())));
        const QString evrak = QStringLiteral("TH%1").arg(idno);
        Tahsilat(carino, gun, QStringLiteral("Tahsilat"), cins, tutar, idno, evrak);
        h.push_back({gun, QStringLiteral("Tahsilat"), evrak, cins, 0, tutar, idno});
        bakiye -= tutar;
      } else if (zar < 94) {
        // A payment out is a debit and raises the balance, like an invoice.
        const double tutar = IcerikYuvarla(100 + r.Aralik(0, 900) + r.Aralik(0, 99) / 100.0);
        const QString evrak = QStringLiteral("TD%1").arg(idno);
        Tahsilat(carino, gun, QStringLiteral("Tediye"), QStringLiteral("Havale"), tutar, idno, evrak);
        h.push_back({gun, QStringLiteral("Tediye"), evrak, QStringLiteral("Havale"), tutar, 0, idno});
        bakiye += tutar;
      } else {
        const double tutar = IcerikYuvarla(50 + r.Aralik(0, 400));
        h.push_back({gun, QStringLiteral("Virman"), QStringLiteral("VR%1").arg(idno),
                     QStringLiteral("Hesaplar arası virman"), 0, tutar, 0});
        bakiye -= tutar;
      }
    }
    // The customers of the demo accounts each have a card payment taken through the virtual POS,
    // so that its receipt can be looked at; its values come from a generator of its own.
    const bool kartliVar = std::any_of(h.begin(), h.end(), [](const Hareket& x) {
      // Looks for a collection whose kind is the card entry kCinsler[2].
      return x.tur == QLatin1String("Tahsilat") && x.aciklama == QString::fromUtf8(kCinsler[2]);
    });
    if (carino <= kKartliDemoCarisi && !kartliVar) {
      // Uses a generator of its own, seeded from the customer number: customer 3 gives seed 23774.
      // The shared stream r is not touched, so every other customer's data stays as it was whether
      // or not this row is added.
      IcerikRastgele ek(std::uint64_t(carino) * 7919u + 17u);
      // gun continues from the last movement, so this collection is the latest row of the
      // statement.
      gun += ek.Aralik(2, 6);
      const int idno = kKartliEkEvrak + carino;  // numbered apart: the other documents keep their numbers
      const double tutar = IcerikYuvarla(500 + ek.Aralik(0, 1500) + ek.Aralik(0, 99) / 100.0);
      const QString evrak = QStringLiteral("TH%1").arg(idno);
      const QString cins = QString::fromUtf8(kCinsler[2]);
      Tahsilat(ek, carino, gun, QStringLiteral("Tahsilat"), cins, tutar, idno, evrak);
      h.push_back({gun, QStringLiteral("Tahsilat"), evrak, cins, 0, tutar, idno});
      bakiye -= tutar;
    }
    // This balances the statement so that debits minus credits, Devir row included, end on the
    // customer's BAKIYE. For example, a target of 5000 with movements summing to 3200 gives a 1800
    // debit; a negative result goes to ALACAK.
    const double devir = IcerikYuvarla(hedefBakiye - bakiye);
    IcerikCalistir(db,
                   QStringLiteral("INSERT INTO ekstre(CARINO, IDNO, TARIH, TURADI, EVRAK, BORC, ALACAK, ACIKLAMA) "
                                  "VALUES(?, 0, ?, 'Devir', 'DEVİR', ?, ?, 'Geçen yıldan devir')"),
                   {carino, Ole(kIlkGun), devir > 0 ? devir : 0.0, devir < 0 ? -devir : 0.0});
    // SIRANO is assigned on insert, so the rows come after the Devir row in date order.
    for (const Hareket& x : h)
      IcerikCalistir(db,
                     QStringLiteral("INSERT INTO ekstre(CARINO, IDNO, TARIH, TURADI, EVRAK, BORC, ALACAK, ACIKLAMA) "
                                    "VALUES(?,?,?,?,?,?,?,?)"),
                     {carino, x.idno, x.tarih, x.tur, x.evrak, x.borc, x.alacak, x.aciklama});
  }
};

// Without a cariler table there is nothing to attach statements to, so the step is skipped.
void CarileriDoldur(sqlite3* db, std::uint32_t tohum) {
  if (!IcerikTabloVar(db, "cariler")) return;
  // 7001 is added to the seed, so this stream differs from the one the header and files get from
  // the same seed.
  CariUret u{db, IcerikRastgele(tohum + 7001), {}};
  if (IcerikTabloVar(db, "stoklar")) {
    // Only priced stocks, at most 400 of them, can appear on invoice lines.
    const IcerikTablo s = IcerikSorgu(
        db, QStringLiteral("SELECT STOK_STOKNO, FIYAT, KDV FROM stoklar WHERE FIYAT > 0 ORDER BY STOK_STOKNO LIMIT 400"),
        {{"STOK_STOKNO", IcerikTur::Int}, {"FIYAT", IcerikTur::Float}, {"KDV", IcerikTur::Float}});
    for (const auto& x : s.satirlar) u.stoklar.push_back({x[0].toInt(), x[1].toDouble(), x[2].toDouble()});
  }
  // When saticilar is missing, or a customer's seller is not found, the seller name is empty
  // because of COALESCE. Customers are taken in CARINO order so the same seed gives the same data.
  const bool saticiVar = IcerikTabloVar(db, "saticilar");
  const IcerikTablo c = IcerikSorgu(
      db,
      saticiVar ? QStringLiteral("SELECT c.CARINO, COALESCE(s.ADI, ''), c.BAKIYE FROM cariler c "
                                 "LEFT JOIN saticilar s ON s.SATICINO = c.SATICINO ORDER BY c.CARINO")
                : QStringLiteral("SELECT CARINO, '', BAKIYE FROM cariler ORDER BY CARINO"),
      {{"CARINO", IcerikTur::Int}, {"SATICI"}, {"BAKIYE", IcerikTur::Float}});
  for (const auto& x : c.satirlar) u.Cari(x[0].toInt(), x[1].toString(), x[2].toDouble());
}

}  // namespace

// The schema is ensured on every call.
void IcerikVerisiKur(sqlite3* db, const VeriAyarlari& ayar) {
  SemaKur(db);
  // Rows in bannerlar mean the demo content is already there, so it is built only once per
  // database.
  if (IcerikDeger(db, QStringLiteral("SELECT COUNT(*) FROM bannerlar"), {}, 0).toLongLong() > 0) return;
  // All three fill steps run in one transaction. bannerlar only counts as filled once the COMMIT
  // succeeds.
  IcerikCalistir(db, QStringLiteral("BEGIN"));
  try {
    BaslikIceriginiDoldur(db, ayar.tohum);
    DosyalariDoldur(db, ayar.tohum);
    CarileriDoldur(db, ayar.tohum);
    IcerikCalistir(db, QStringLiteral("COMMIT"));
  } catch (...) {
    // Any exception rolls back everything written so far and is rethrown. bannerlar is then empty
    // again, and the next call starts over. The result of the ROLLBACK itself is not checked.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}
