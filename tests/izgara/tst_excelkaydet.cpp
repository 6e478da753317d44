// "Excel Kaydet": the grid written as an .xls file and read back with libfreexl.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <freexl.h>

#include "izgara_ortak.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "platform/grid/izgaraikonlari.h"
#include "platform/grid/xlsyazici.h"
#include "session/mesajsahte.h"

namespace {
// A cell as read back: its kind and its value as text.
struct Okunan {
  // Stays FREEXL_CELL_NULL when a read fails, so a failed read and an empty cell look the same to
  // the tests.
  int tur = FREEXL_CELL_NULL;
  QString metin;
  // Set only for integer and double cells; text and date cells leave it at 0.
  double sayi = 0;
};

// Wraps one freexl handle: opened in the constructor, closed in the destructor. Check Acik before
// any other call, and call Sec before Hucre, because freexl reads cells only from the active
// worksheet.
class XlsOkuyucu {
 public:
  explicit XlsOkuyucu(const QString& yol) {
    // freexl takes a C path, so the name is converted with QFile::encodeName.
    ok_ = freexl_open(QFile::encodeName(yol).constData(), &h_) == FREEXL_OK;
  }
  ~XlsOkuyucu() {
    // Only a handle that freexl actually filled in is closed.
    if (h_) freexl_close(h_);
  }
  bool Acik() const { return ok_; }
  // The return code of freexl_get_info is ignored, so a failed query reports 0 sheets.
  unsigned SayfaSayisi() {
    unsigned n = 0;
    freexl_get_info(h_, FREEXL_BIFF_SHEET_COUNT, &n);
    return n;
  }
  QString SayfaAdi(unsigned i) {
    // If the name query fails, ad stays null and the result is an empty string.
    const char* ad = nullptr;
    freexl_get_worksheet_name(h_, static_cast<unsigned short>(i), &ad);
    return QString::fromUtf8(ad);
  }
  // The dimensions are read only after the sheet is selected, through the && short-circuit. satir
  // gets the sheet's row count and kolon its column count.
  bool Sec(unsigned i, unsigned* satir, unsigned short* kolon) {
    return freexl_select_active_worksheet(h_, static_cast<unsigned short>(i)) == FREEXL_OK &&
           freexl_worksheet_dimensions(h_, satir, kolon) == FREEXL_OK;
  }
  Okunan Hucre(unsigned satir, unsigned short kolon) {
    FreeXL_CellValue v;
    Okunan o;
    // On failure the default Okunan is returned (NULL type, empty text, 0).
    if (freexl_get_cell_value(h_, satir, kolon, &v) != FREEXL_OK) return o;
    o.tur = v.type;
    switch (v.type) {
      // Numeric kinds fill both sayi and metin. Text and date kinds fill only metin, because
      // freexl returns dates as text, which the tests compare with an ISO date.
      case FREEXL_CELL_INT: o.sayi = v.value.int_value; o.metin = QString::number(v.value.int_value); break;
      case FREEXL_CELL_DOUBLE: o.sayi = v.value.double_value; o.metin = QString::number(v.value.double_value); break;
      case FREEXL_CELL_TEXT:
      case FREEXL_CELL_SST_TEXT:
      case FREEXL_CELL_DATE:
      case FREEXL_CELL_DATETIME:
      case FREEXL_CELL_TIME: o.metin = QString::fromUtf8(v.value.text_value); break;
      default: break;
    }
    return o;
  }

 private:
  const void* h_ = nullptr;
  bool ok_ = false;
};

// Accepts either numeric record kind, so the checks do not depend on which kind the writer picks
// for a number.
bool Sayisal(int tur) { return tur == FREEXL_CELL_INT || tur == FREEXL_CELL_DOUBLE; }
}  // namespace

// klasor lives for the whole test case. ds and izgara are rebuilt before each test in init and
// freed in cleanup.
class TestExcelKaydet : public QObject {
  Q_OBJECT

  TClientDataSet ds;
  std::unique_ptr<TVeriIzgarasi> izgara;
  QTemporaryDir klasor;

  QString Yol(const QString& ad) const { return klasor.filePath(ad); }

 private slots:
  void initTestCase() {
    BicimAyarlariKur(TFormatSettings::Turkce());
    QVERIFY(klasor.isValid());
  }

  void init() {
    // Eight columns: a check box, a hidden STOKNO, two text columns, a number, an icon column with
    // a value list, a date, and a field-less column whose text comes from a callback.
    OrnekDoldur(ds);
    izgara = std::make_unique<TVeriIzgarasi>();
    izgara->KolonEkle(QStringLiteral("kSec"), QStringLiteral("SEC"), QStringLiteral("Seç"))->SetTur(TKolonTuru::Onay);
    izgara->KolonEkle(QStringLiteral("kStokno"), QStringLiteral("STOKNO"), QString())->SetGorunur(false);
    izgara->KolonEkle(QStringLiteral("kAdi"), QStringLiteral("ADI"), QStringLiteral("Açıklama"));
    izgara->KolonEkle(QStringLiteral("kMarka"), QStringLiteral("MARKA"), QStringLiteral("Marka"));
    izgara->KolonEkle(QStringLiteral("kFiyat"), QStringLiteral("FIYAT"), QStringLiteral("Fiyat"));
    auto* durum = izgara->KolonEkle(QStringLiteral("kDurum"), QStringLiteral("DURUM"), QStringLiteral("Durum"));
    durum->SetTur(TKolonTuru::Ikon);
    durum->SetDegerListesi(DurumDegerListesi());
    izgara->KolonEkle(QStringLiteral("kTarih"), QStringLiteral("TARIH"), QStringLiteral("Tarih"));
    auto* bilgi = izgara->KolonEkle(QStringLiteral("kBilgi"), QString(), QStringLiteral("Bilgi"));
    bilgi->SetTur(TKolonTuru::Ozel);
    // For row r the callback gives "No: " plus the integer in column 0 of ds; the tests compare
    // this with the sample row's stokno.
    bilgi->SetMetinSaglayici([this](int r) { return QStringLiteral("No: %1").arg(ds.IntAt(r, 0)); });
    izgara->SetVeriSeti(&ds);
  }
  void cleanup() {
    // Both hooks are cleared so that a dialog or folder set by one test does not reach later ones.
    izgara.reset();
    KayitDialoguKur(nullptr);
    KayitKlasoruKur(nullptr);
  }

  void yazilan_dosya_geri_okunur() {
    SahteMesajGosterici sahte;
    const QString yol = ExcelKaydet(izgara.get(), Yol(QStringLiteral("liste.xls")));
    QCOMPARE(yol, Yol(QStringLiteral("liste.xls")));
    QVERIFY(sahte.Kutular().isEmpty());
    XlsOkuyucu x(yol);
    QVERIFY(x.Acik());
    QCOMPARE(x.SayfaSayisi(), 1u);
    unsigned satir = 0;
    unsigned short kolon = 0;
    QVERIFY(x.Sec(0, &satir, &kolon));
    // 7 rows are the caption row plus 6 sample rows; 7 columns are the 8 added columns minus the
    // hidden one.
    QCOMPARE(satir, 7u);   // captions + 6 rows
    QCOMPARE(kolon, 7);    // the hidden STOKNO is left out
    const QStringList basliklar{"Seç", "Açıklama", "Marka", "Fiyat", "Durum", "Tarih", "Bilgi"};
    for (int c = 0; c < basliklar.size(); ++c) QCOMPARE(x.Hucre(0, c).metin, basliklar[c]);

    // every row and column, typed
    for (int r = 0; r < 6; ++r) {
      const OrnekSatir& s = kOrnekSatirlar[r];
      // Sheet rows are shifted by one because row 0 holds the captions.
      const unsigned sr = unsigned(r) + 1;
      Okunan sec = x.Hucre(sr, 0);
      QVERIFY(Sayisal(sec.tur));
      QCOMPARE(sec.sayi, double(s.sec));
      Okunan adi = x.Hucre(sr, 1);
      QCOMPARE(adi.tur, FREEXL_CELL_SST_TEXT);
      QCOMPARE(adi.metin, QString::fromUtf16(s.adi));  // Turkish letters survive
      QCOMPARE(x.Hucre(sr, 2).metin, QString::fromUtf16(s.marka));
      Okunan fiyat = x.Hucre(sr, 3);
      QVERIFY(Sayisal(fiyat.tur));
      QCOMPARE(fiyat.sayi, s.fiyat);
      Okunan durum = x.Hucre(sr, 4);
      // A negative status value is written as an empty cell, not as a number.
      if (s.durum < 0) {
        QCOMPARE(durum.tur, FREEXL_CELL_NULL);
      } else {
        QVERIFY(Sayisal(durum.tur));
        QCOMPARE(durum.sayi, double(s.durum));
      }
      Okunan tarih = x.Hucre(sr, 5);
      QCOMPARE(tarih.tur, FREEXL_CELL_DATE);
      QCOMPARE(tarih.metin, s.tarih.toString(Qt::ISODate));
      QCOMPARE(x.Hucre(sr, 6).metin, QStringLiteral("No: %1").arg(s.stokno));
    }
  }

  void filtre_siralama_ve_gruplar_gorundugu_gibi() {
    auto* marka = izgara->KolonBul(QStringLiteral("MARKA"));
    // Filtered to two brands, sorted by price descending and grouped by brand. The sheet then
    // holds 1 caption row, 2 group rows and 5 data rows, 8 in all, with each brand's rows in
    // descending price.
    izgara->FiltreKur(marka, {QStringLiteral("Bosch"), QStringLiteral("Valeo")});
    izgara->Sirala(izgara->KolonBul(QStringLiteral("FIYAT")), Qt::DescendingOrder);
    izgara->Grupla(marka);
    izgara->GruplariDaralt();  // collapsed groups are written expanded
    const QString yol = ExcelKaydet(izgara.get(), Yol(QStringLiteral("gruplu")));
    QVERIFY(!yol.isEmpty());
    XlsOkuyucu x(yol);
    QVERIFY(x.Acik());
    unsigned satir = 0;
    unsigned short kolon = 0;
    QVERIFY(x.Sec(0, &satir, &kolon));
    // Group captions sit in column 0; captions and row texts are checked in column 1.
    const QStringList beklenen{"Açıklama", "Marka: Bosch", "ışık", "İğne", "armut",
                               "Marka: Valeo", "Işıklı ayna", "Çekiç"};
    QCOMPARE(satir, unsigned(beklenen.size()));
    for (int r = 0; r < beklenen.size(); ++r)
      QCOMPARE(x.Hucre(unsigned(r), beklenen[r].startsWith("Marka:") ? 0 : 1).metin, beklenen[r]);
  }

  // Only the last suffix of the file name is replaced. A dot in a folder name does not count, a
  // trailing dot is replaced, and a name that starts with a dot keeps it and gets .xls added.
  void uzanti_xls_olur_data() {
    QTest::addColumn<QString>("verilen");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("xlsx") << "/tmp/a/rapor.xlsx" << "/tmp/a/rapor.xls";
    QTest::newRow("none") << "/tmp/a/rapor" << "/tmp/a/rapor.xls";
    QTest::newRow("other") << "/tmp/a/rapor.txt" << "/tmp/a/rapor.xls";
    QTest::newRow("two dots") << "/tmp/a/rapor.2026.xlsx" << "/tmp/a/rapor.2026.xls";
    QTest::newRow("dot in folder only") << "/tmp/a.b/rapor" << "/tmp/a.b/rapor.xls";
    QTest::newRow("trailing dot") << "/tmp/a/rapor." << "/tmp/a/rapor.xls";
    QTest::newRow("already xls") << "/tmp/a/rapor.xls" << "/tmp/a/rapor.xls";
    QTest::newRow("hidden name") << "/tmp/a/.rapor" << "/tmp/a/.rapor.xls";
  }
  void uzanti_xls_olur() {
    QFETCH(QString, verilen);
    QFETCH(QString, beklenen);
    QCOMPARE(XlsUzantisiVer(verilen), beklenen);
  }

  void yazilan_dosyanin_uzantisi_xls() {
    const QString yol = ExcelKaydet(izgara.get(), Yol(QStringLiteral("sepet.xlsx")));
    QCOMPARE(yol, Yol(QStringLiteral("sepet.xls")));
    QVERIFY(QFile::exists(yol));
    // Only the .xls file appears; the .xlsx name that was passed in is never created.
    QVERIFY(!QFile::exists(Yol(QStringLiteral("sepet.xlsx"))));
  }

  void yazilamayinca_yarim_dosya_kalmaz_data() {
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("beklenenParca");
    // Three failures: a missing folder, a folder that cannot be written to, and a target path that
    // is itself a folder.
    QTest::newRow("missing folder") << klasor.filePath("yok/alt/liste.xls") << "klasörü bulunamadı";
    QTest::newRow("read-only folder") << "/proc/izgara_deneme.xls" << "yazılamıyor";
    QTest::newRow("target is a folder") << klasor.filePath("klasor.xls") << "yazılamıyor";
  }
  void yazilamayinca_yarim_dosya_kalmaz() {
    QFETCH(QString, yol);
    QFETCH(QString, beklenenParca);
    // Made before the listing is taken, so the folder used by the third row is already part of the
    // expected listing.
    QDir(klasor.path()).mkpath(QStringLiteral("klasor.xls"));
    const QStringList once = QDir(klasor.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    SahteMesajGosterici sahte;
    QString hata;
    // Each failure returns an empty path, and the error text goes to hata and to exactly one error
    // box.
    QCOMPARE(ExcelKaydet(izgara.get(), yol, &hata), QString());
    QVERIFY2(hata.startsWith(QStringLiteral("Dosya kaydedilemedi")), qPrintable(hata));
    QVERIFY2(hata.contains(beklenenParca), qPrintable(hata));
    QCOMPARE(sahte.Kutular().size(), 1);
    QCOMPARE(sahte.Son().tur, mtHata);
    QCOMPARE(sahte.Son().metin, hata);
    // The folder row leaves its folder in place; the other rows leave no file at the target path.
    QVERIFY(QFileInfo(yol).isDir() || !QFile::exists(yol));
    // An unchanged listing shows that no temporary or partial file was left behind.
    QCOMPARE(QDir(klasor.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), once);
  }

  void eski_dosya_basarili_yazimda_degisir() {
    const QString yol = Yol(QStringLiteral("eski.xls"));
    {
      QFile f(yol);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("eski içerik");
    }
    // The file's earlier content is not a valid workbook, so a successful read afterwards shows it
    // was replaced.
    QCOMPARE(ExcelKaydet(izgara.get(), yol), yol);
    XlsOkuyucu x(yol);
    QVERIFY(x.Acik());
  }

  void kayit_dialogu() {
    QString gelenFiltre;
    int cagri = 0;
    QString cevap = Yol(QStringLiteral("dialog.xlsx"));
    // The stubbed dialog counts its calls, keeps the filter it was given and returns cevap. The
    // .xlsx answer is saved as .xls.
    KayitDialoguKur([&](QWidget*, const QString& filtre) {
      ++cagri;
      gelenFiltre = filtre;
      return cevap;
    });
    QCOMPARE(ExcelKaydetDialogla(izgara.get(), nullptr), Yol(QStringLiteral("dialog.xls")));
    QCOMPARE(gelenFiltre, QStringLiteral("Excel|*.xls*"));
    QVERIFY(QFile::exists(Yol(QStringLiteral("dialog.xls"))));
    // cancelled: nothing written, nothing shown
    SahteMesajGosterici sahte;
    // An empty answer counts as a cancel: nothing is written and no message is shown.
    cevap.clear();
    QCOMPARE(ExcelKaydetDialogla(izgara.get(), nullptr), QString());
    QCOMPARE(cagri, 2);
    QVERIFY(sahte.Kutular().isEmpty());
  }

  // The save dialog starts where the program says (its documents folder), else in an existing
  // folder of the desktop's: never in the folder the program was started from.
  void kayit_klasoru() {
    // The path from the hook is returned as given.
    KayitKlasoruKur([this] { return Yol(QStringLiteral("belgeler")); });
    QCOMPARE(KayitKlasoru(), Yol(QStringLiteral("belgeler")));
    KayitKlasoruKur(nullptr);
    const QString varsayilan = KayitKlasoru();
    QVERIFY(QFileInfo(varsayilan).isDir());
    // The second clause accepts a run whose working folder is the home folder itself.
    QVERIFY(QDir(varsayilan) != QDir::current() || QDir::current() == QDir::home());
  }

  // More rows than one sheet holds, many distinct texts (shared-string continuation records)
  // and a file large enough for the extended sector table of the container.
  void buyuk_liste_birden_cok_sayfaya() {
    TClientDataSet buyuk;
    // 70000 rows is more than the 65536 rows an .xls sheet holds. The first sheet takes a caption
    // row plus 65535 data rows; the second takes a caption row plus the other 4465 rows.
    const int n = 70000;
    BuyukDoldur(buyuk, n);
    TVeriIzgarasi g;
    for (const char* alan : {"STOK_STOKNO", "BARKOD", "ADI", "MARKA", "LISTEFIYAT1", "KAMPFIYAT", "NETFIYAT", "KDVDAHIL", "DURUM"})
      g.KolonEkle(QString(), QString::fromLatin1(alan), QString::fromLatin1(alan));
    g.SetVeriSeti(&buyuk);
    const QString yol = ExcelKaydet(&g, Yol(QStringLiteral("buyuk.xls")));
    QVERIFY(!yol.isEmpty());
    // 109 × 128 × 512 = 7,143,424 bytes, the most the header's 109 sector-table entries can map
    // when each 512-byte table sector lists 128 sectors.
    QVERIFY(QFileInfo(yol).size() > 109LL * 128 * 512);  // needs more than the header's 109 table sectors
    XlsOkuyucu x(yol);
    QVERIFY(x.Acik());
    QCOMPARE(x.SayfaSayisi(), 2u);
    QCOMPARE(x.SayfaAdi(0), QStringLiteral("Sayfa1"));
    QCOMPARE(x.SayfaAdi(1), QStringLiteral("Sayfa2"));
    unsigned satir = 0;
    unsigned short kolon = 0;
    QVERIFY(x.Sec(0, &satir, &kolon));
    QCOMPARE(satir, 65536u);
    QCOMPARE(kolon, 9);
    // the last row of the first sheet and the first of the second follow each other
    const int son = 65534;
    QCOMPARE(x.Hucre(65535, 2).metin, buyuk.TextAt(son, 2));
    QCOMPARE(x.Hucre(65535, 0).sayi, double(buyuk.IntAt(son, 0)));
    QVERIFY(x.Sec(1, &satir, &kolon));
    // 70000 − 65535 + 1 = 4466 rows: 4465 data rows and the repeated caption row.
    QCOMPARE(satir, unsigned(n - 65535 + 1));
    QCOMPARE(x.Hucre(0, 2).metin, QStringLiteral("ADI"));
    QCOMPARE(x.Hucre(1, 2).metin, buyuk.TextAt(son + 1, 2));
    QCOMPARE(x.Hucre(satir - 1, 2).metin, buyuk.TextAt(n - 1, 2));
    QCOMPARE(x.Hucre(satir - 1, 3).metin, buyuk.TextAt(n - 1, 3));
    QCOMPARE(x.Hucre(satir - 1, 6).sayi, buyuk.FloatAt(n - 1, 6));
  }

  // The writer alone: long texts cross record boundaries (wide and narrow letters); an empty
  // sheet still opens.
  void uzun_metin_ve_bos_sayfa() {
    // The writer is used without a grid; sheet "Boş" gets no cells at all.
    TXlsYazici w;
    w.SayfaEkle(QStringLiteral("Boş"));
    w.SayfaEkle(QStringLiteral("Uzun"));
    QStringList metinler;
    for (int r = 0; r < 6; ++r) {
      QString m;
      // Even rows have 3000 letters alternating a and ş, odd rows have 7000 b's, and each ends in
      // its row number so all six stay distinct. Together they are far larger than one record, so
      // the text table must continue across records.
      if (r % 2 == 0)
        for (int i = 0; i < 3000; ++i) m += QChar(i % 2 ? u'ş' : u'a');
      else
        m = QString(7000, QLatin1Char('b'));
      metinler << m + QString::number(r);
      w.Metin(r, 0, metinler.last());
    }
    QFile f(Yol(QStringLiteral("uzun.xls")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(w.Yaz(f));
    // Closed before freexl opens the path, so all written bytes are in the file.
    f.close();
    XlsOkuyucu x(f.fileName());
    QVERIFY(x.Acik());
    QCOMPARE(x.SayfaSayisi(), 2u);
    QCOMPARE(x.SayfaAdi(0), QStringLiteral("Boş"));
    unsigned satir = 0;
    unsigned short kolon = 0;
    // Only the second sheet is selected; its 6 rows are the long texts in column 0.
    QVERIFY(x.Sec(1, &satir, &kolon));
    QCOMPARE(satir, 6u);
    for (unsigned r = 0; r < 6; ++r) QCOMPARE(x.Hucre(r, 0).metin, metinler[int(r)]);
  }
};

QTEST_MAIN(TestExcelKaydet)
#include "tst_excelkaydet.moc"
