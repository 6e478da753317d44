/*
 * Tests for TClientDataSet covering cursor movement and its Bof/Eof bounds, field lookup, Locate,
 * the Edit/Post/Cancel cycle, signals held back by DisableControls, display texts under the global
 * format settings, value conversions, text storage under heavy overwriting, a fill from a worker
 * thread, and per-column counts and sums. The fixture switches the global format settings to
 * Turkish, where the decimal mark is a comma and the thousands mark is a dot, and restores them in
 * TearDown. Sayac listens to the set's three signals so a test can count what views would hear.
 */
#include "platform/core/veriseti.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/oletarih.h"
#include "platform/core/sayibicim.h"

namespace {

// Signals a data set sent, by kind.
struct Sayac {
  int veri = 0, kayit = 0, konum = 0;
  std::vector<int> kayitlar;
  // Each lambda captures this and adds to the counters above; RecordChanged also records the
  // 0-based row it reports.
  explicit Sayac(TClientDataSet& ds) {
    QObject::connect(&ds, &TClientDataSet::DataChanged, [this] { ++veri; });
    QObject::connect(&ds, &TClientDataSet::RecordChanged, [this](int r) {
      ++kayit;
      kayitlar.push_back(r);
    });
    QObject::connect(&ds, &TClientDataSet::CurrentChanged, [this](int) { ++konum; });
  }
  // A zero total shows that no signal of any kind was sent.
  int Toplam() const { return veri + kayit + konum; }
};

class VeriSetiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are global, so they are saved here; "12,5" parsing and the expected display
    // texts depend on the Turkish settings.
    eski_ = BicimAyarlari();
    BicimAyarlariKur(TFormatSettings::Turkce());
    // Three stock rows; the last has nulls everywhere but the number.
    ds.AddField("STOKNO", TFieldType::ftInteger);
    ds.AddField("ADI", TFieldType::ftString, 60);
    ds.AddField("FIYAT", TFieldType::ftFloat);
    ds.AddField("TUTAR", TFieldType::ftCurrency);
    ds.AddField("SEC", TFieldType::ftBoolean);
    ds.AddField("TARIH", TFieldType::ftDateTime);
    ds.AddField("BUYUK", TFieldType::ftLargeint);
    ds.AddField("RESIM", TFieldType::ftBlob);
    ds.AddField("GUN", TFieldType::ftDate);
    ds.AddField("ORAN", TFieldType::ftBCD);
    // The rows are filled through the At setters before Open, with no Edit or Post.
    ds.AppendRows(3);
    const char* adlar[] = {"Vida", "Şişe \"büyük\"", nullptr};
    for (int r = 0; r < 3; ++r) {
      ds.SetIntAt(r, 0, 10 + r);
      // Row 2 (STOKNO 12) keeps every other cell null; the Locate null case and the empty FIYAT
      // display rely on this.
      if (!adlar[r]) continue;
      ds.SetTextAt(r, 1, QString::fromUtf8(adlar[r]));
      // Row 0 gets 1234567.5 and row 1 gets 2469135.
      ds.SetFloatAt(r, 2, 1234567.5 * (r + 1));
      ds.SetFloatAt(r, 3, 99.9);
      ds.SetIntAt(r, 4, r);
      // 0.75 of a day is 18 hours, so the display texts expect 18:00:00 on the day that 45000
      // shows as.
      ds.SetFloatAt(r, 5, 45000.75);
      ds.SetIntAt(r, 6, 9000000000LL + r);
      ds.SetBytesAt(r, 7, QByteArray("\x00\x01\xff", 3));
      ds.SetFloatAt(r, 8, 45000);
      ds.SetFloatAt(r, 9, 18.5);
    }
    // After Open the first record is current, and RecNo counts from 1.
    ds.Open();
  }
  void TearDown() override { BicimAyarlariKur(eski_); }

  TClientDataSet ds;
  TFormatSettings eski_;
};

TEST_F(VeriSetiTest, GezinmeVeSinirlar) {
  EXPECT_TRUE(ds.Active());
  EXPECT_EQ(ds.RecordCount(), 3);
  EXPECT_EQ(ds.RecNo(), 1);
  EXPECT_TRUE(ds.Bof());
  EXPECT_FALSE(ds.Eof());
  ds.Next();
  ds.Next();
  EXPECT_EQ(ds.RecNo(), 3);
  // Stepping onto the last record does not set Eof; only a Next that fails there does.
  EXPECT_FALSE(ds.Eof());
  ds.Next();  // past the end: stays on the last record
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 3);
  ds.Prior();
  EXPECT_EQ(ds.RecNo(), 2);
  EXPECT_FALSE(ds.Eof());
  ds.First();
  // Prior on the first record sets Bof and stays on record 1.
  ds.Prior();
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(ds.RecNo(), 1);
  // Last sets Eof at once, unlike a Next onto the last row.
  ds.Last();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.FieldByName("STOKNO")->AsInteger(), 12);
  ds.SetRecNo(2);
  EXPECT_EQ(ds.FieldByName("ADI")->AsString(), "Şişe \"büyük\"");

  // a walk as the program writes it
  std::vector<int> gorulen;
  // The loop ends because the Next after record 3 sets Eof, so three values are collected.
  for (ds.First(); !ds.Eof(); ds.Next()) gorulen.push_back(ds.FieldByName("STOKNO")->AsInteger());
  EXPECT_EQ(gorulen, (std::vector<int>{10, 11, 12}));
}

TEST(VeriSeti, BosVeKapaliVeriSeti) {
  TClientDataSet ds;
  EXPECT_FALSE(ds.Active());
  EXPECT_EQ(ds.RecordCount(), 0);
  // A closed set with no fields counts as both Bof and Eof, and Next on it does not throw.
  EXPECT_TRUE(ds.Bof() && ds.Eof());
  ds.Next();
  ds.AddField("A", TFieldType::ftInteger);
  ds.Open();
  EXPECT_TRUE(ds.Active());
  // An open set with no rows reports RecNo 0.
  EXPECT_EQ(ds.RecNo(), 0);
  EXPECT_TRUE(ds.Bof() && ds.Eof());
  // With no current row the field reads as null, and AsInteger gives 0.
  EXPECT_TRUE(ds.FieldByName("A")->IsNull());
  EXPECT_EQ(ds.FieldByName("A")->AsInteger(), 0);
  EXPECT_THROW(ds.Edit(), EVeriSetiHatasi);
  EXPECT_FALSE(ds.Locate("A", 1));
  ds.AppendRow();  // the first row becomes current
  EXPECT_EQ(ds.RecNo(), 1);
  ds.Close();
  // Close drops the fields as well, and Edit then throws again.
  EXPECT_EQ(ds.FieldCount(), 0);
  EXPECT_THROW(ds.Edit(), EVeriSetiHatasi);
}

TEST_F(VeriSetiTest, AlanAdlari) {
  // Field names match regardless of case, which is also why adding "stokno" throws.
  EXPECT_EQ(ds.FieldByName("adi")->Index(), 1);
  EXPECT_EQ(ds.FieldByName("Fiyat")->DataType(), TFieldType::ftFloat);
  EXPECT_EQ(ds.FieldByName("ADI")->Size(), 60);
  EXPECT_EQ(ds.FindField("YOK"), nullptr);
  EXPECT_THROW(ds.FieldByName("YOK"), EVeriSetiHatasi);
  EXPECT_THROW(ds.AddField("stokno", TFieldType::ftInteger), EVeriSetiHatasi);
  EXPECT_THROW(ds.Fields(99), EVeriSetiHatasi);
  // With three rows only indexes 0 to 2 are valid.
  EXPECT_THROW(ds.IntAt(3, 0), EVeriSetiHatasi);
  EXPECT_THROW(ds.IntAt(-1, 0), EVeriSetiHatasi);
}

TEST_F(VeriSetiTest, Locate) {
  const struct {
    const char* alan;
    QVariant deger;
    bool bulunur;
    int recNo;  // where the cursor stands afterwards
  } durumlar[] = {
      {"STOKNO", 11, true, 2},
      {"STOKNO", QString("12"), true, 3},
      {"STOKNO", 99, false, 3},
      {"ADI", QString::fromUtf8("Şişe \"büyük\""), true, 2},
      {"ADI", QString::fromUtf8("şişe \"büyük\""), false, 2},  // exact match only
      {"ADI", QVariant(), true, 3},                             // a null finds the null cell
      {"FIYAT", 1234567.5, true, 1},
      {"FIYAT", QString("abc"), false, 1},                      // a value the field cannot hold
      {"BUYUK", 9000000001LL, true, 2},
      {"SEC", true, true, 2},
      {"TARIH", OledenTarihSaat(45000.75), true, 1},
      {"GUN", QDate(2023, 3, 15), true, 1},
  };
  // The cases run in order on one cursor, and a failed search leaves it where the previous case
  // put it: STOKNO 99 keeps RecNo 3 from the "12" case, and "abc" keeps RecNo 1.
  for (const auto& d : durumlar) {
    EXPECT_EQ(ds.Locate(d.alan, d.deger), d.bulunur) << d.alan << " " << d.deger.toString().toStdString();
    EXPECT_EQ(ds.RecNo(), d.recNo) << d.alan;
  }
  EXPECT_THROW(ds.Locate("YOK", 1), EVeriSetiHatasi);
}

TEST_F(VeriSetiTest, DuzenlemeKaydetVeVazgec) {
  Sayac s(ds);
  ds.SetRecNo(2);
  // The same TField pointers are used across Edit, Cancel and Post, and they always show the
  // current record.
  TField* ad = ds.FieldByName("ADI");
  TField* fiyat = ds.FieldByName("FIYAT");
  EXPECT_THROW(ad->SetAsString("x"), EVeriSetiHatasi);  // only between Edit and Post

  ds.Edit();
  ad->SetAsString("Somun");
  fiyat->SetAsFloat(12.5);
  EXPECT_EQ(ad->AsString(), "Somun");        // the field shows the edit
  EXPECT_EQ(ds.TextAt(1, 1), "Şişe \"büyük\"");  // the row does not yet
  ds.Cancel();
  EXPECT_FALSE(ds.Editing());
  EXPECT_EQ(ad->AsString(), "Şişe \"büyük\"");
  // Cancel sends no RecordChanged.
  EXPECT_EQ(s.kayit, 0);

  ds.Edit();
  ad->SetAsString("Somun");
  // The text is parsed with the Turkish decimal comma, so "12,5" becomes 12.5.
  fiyat->SetAsString("12,5");
  // Clear makes TARIH (column 5) null once the edit is posted.
  ds.FieldByName("TARIH")->Clear();
  ds.Post();
  EXPECT_EQ(ds.TextAt(1, 1), "Somun");
  EXPECT_EQ(ds.FloatAt(1, 2), 12.5);
  EXPECT_TRUE(ds.IsNullAt(1, 5));
  // RecNo 2 is reported as row 1.
  EXPECT_EQ(s.kayitlar, std::vector<int>{1});

  // moving posts a pending edit, as the toolkit does
  ds.Edit();
  ds.FieldByName("STOKNO")->SetAsInteger(77);
  // Next posts the pending STOKNO change to row 1 before moving to record 3.
  ds.Next();
  EXPECT_FALSE(ds.Editing());
  EXPECT_EQ(ds.IntAt(1, 0), 77);

  // a value the field cannot hold is refused at once and changes nothing
  ds.Edit();
  // "on iki" is not a number, and 5000000000 does not fit an integer field; the edit stays open,
  // and Post leaves row 2 at 12.
  EXPECT_THROW(ds.FieldByName("STOKNO")->SetAsString("on iki"), EVeriSetiHatasi);
  EXPECT_THROW(ds.FieldByName("STOKNO")->SetAsLargeInt(5000000000LL), EVeriSetiHatasi);
  ds.Post();
  EXPECT_EQ(ds.IntAt(2, 0), 12);
}

TEST_F(VeriSetiTest, KontrollerKapaliykenSinyalYok) {
  Sayac s(ds);
  // Disabling nests, so two EnableControls calls are needed before signals flow again.
  ds.DisableControls();
  ds.DisableControls();  // nested
  ds.Next();
  ds.SetFloatAt(0, 2, 1);
  ds.AppendRow();
  ds.Edit();
  ds.FieldByName("ADI")->SetAsString("x");
  ds.Post();
  ds.EnableControls();
  EXPECT_EQ(s.Toplam(), 0);
  EXPECT_TRUE(ds.ControlsDisabled());
  ds.EnableControls();
  // The last Enable sends a single DataChanged for every change made while disabled, and no record
  // or position signals.
  EXPECT_EQ(s.veri, 1);
  EXPECT_EQ(s.kayit + s.konum, 0);
  EXPECT_FALSE(ds.ControlsDisabled());

  // nothing changed: enabling sends nothing
  ds.DisableControls();
  ds.EnableControls();
  ds.EnableControls();  // unbalanced: harmless
  EXPECT_EQ(s.veri, 1);

  // with controls on each change is heard as it happens
  ds.First();
  ds.Next();
  ds.SetFloatAt(1, 2, 2);
  // First and Next each send one CurrentChanged.
  EXPECT_EQ(s.konum, 2);
  EXPECT_EQ(s.kayitlar, std::vector<int>{1});
  // Changing a display format counts as a data change, so veri goes from 1 to 2.
  ds.FieldByName("FIYAT")->SetDisplayFormat("0.00");
  EXPECT_EQ(s.veri, 2);
}

TEST_F(VeriSetiTest, GorunumMetinleri) {
  // Grouping follows the current settings: dots and a decimal comma here, commas and a decimal dot
  // under the English settings at the end.
  ds.FieldByName("FIYAT")->SetDisplayFormat("#,###,##0.00");
  const struct {
    int row;
    const char* alan;
    const char* metin;
  } durumlar[] = {
      {0, "FIYAT", "1.234.567,50"},
      {1, "FIYAT", "2.469.135,00"},
      {2, "FIYAT", ""},  // null
      {0, "STOKNO", "10"},
      {0, "ADI", "Vida"},
      {0, "TUTAR", "99,90"},
      {0, "SEC", "False"},
      {1, "SEC", "True"},
      {0, "TARIH", "15.03.2023 18:00:00"},
      {0, "GUN", "15.03.2023"},
      {0, "BUYUK", "9000000000"},
      {0, "RESIM", "(BLOB)"},
      {0, "ORAN", "18,5"},
  };
  for (const auto& d : durumlar) {
    const int col = ds.FieldByName(d.alan)->Index();
    EXPECT_EQ(ds.DisplayTextAt(d.row, col), QString::fromUtf8(d.metin)) << d.alan << " " << d.row;
    // SetRecNo takes the 1-based number, so row + 1 makes the field read the same cell as
    // DisplayTextAt.
    ds.SetRecNo(d.row + 1);
    EXPECT_EQ(ds.FieldByName(d.alan)->DisplayText(), QString::fromUtf8(d.metin)) << d.alan;
  }
  ds.FieldByName("STOKNO")->SetDisplayFormat("#,##0");
  // With "nn" for minutes, 45000.75 shows as 18:00.
  ds.FieldByName("TARIH")->SetDisplayFormat("dd.mm.yyyy hh:nn");
  EXPECT_EQ(ds.DisplayTextAt(0, 0), "10");
  EXPECT_EQ(ds.DisplayTextAt(0, 5), "15.03.2023 18:00");
  // The format string stays the same, but the separators follow the newly installed global
  // settings.
  BicimAyarlariKur(TFormatSettings::Ingilizce());
  EXPECT_EQ(ds.DisplayTextAt(0, 2), "1,234,567.50");
}

TEST_F(VeriSetiTest, DegerlerVeDonusumler) {
  EXPECT_EQ(ds.ValueAt(0, 0), QVariant(10));
  EXPECT_EQ(ds.ValueAt(0, 1), QVariant(QString("Vida")));
  EXPECT_EQ(ds.ValueAt(0, 2), QVariant(1234567.5));
  EXPECT_EQ(ds.ValueAt(1, 4), QVariant(true));
  EXPECT_EQ(ds.ValueAt(0, 5), QVariant(OledenTarihSaat(45000.75)));
  EXPECT_EQ(ds.ValueAt(0, 6), QVariant(qlonglong(9000000000LL)));
  EXPECT_EQ(ds.ValueAt(0, 7), QVariant(QByteArray("\x00\x01\xff", 3)));
  EXPECT_EQ(ds.ValueAt(0, 8), QVariant(QDate(2023, 3, 15)));
  // A null cell reads as an invalid QVariant.
  EXPECT_FALSE(ds.ValueAt(2, 1).isValid());
  EXPECT_EQ(ds.Utf8At(1, 1), "Şişe \"büyük\"");

  TField* fiyat = ds.FieldByName("FIYAT");
  // AsString writes the float without grouping and with a decimal comma; AsInteger turns 1234567.5
  // into 1234568.
  EXPECT_EQ(fiyat->AsString(), "1234567,5");
  EXPECT_EQ(fiyat->AsInteger(), 1234568);
  EXPECT_EQ(ds.FieldByName("TARIH")->AsDateTime(), OledenTarihSaat(45000.75));
  EXPECT_EQ(ds.FieldByName("BUYUK")->AsLargeInt(), 9000000000LL);
  // 9000000000 does not fit an int, so AsInteger throws.
  EXPECT_THROW(ds.FieldByName("BUYUK")->AsInteger(), EVeriSetiHatasi);
  EXPECT_EQ(ds.FieldByName("RESIM")->AsBytes(), QByteArray("\x00\x01\xff", 3));
  EXPECT_THROW(ds.FieldByName("ADI")->AsFloat(), EVeriSetiHatasi);  // "Vida" is no number

  TClientDataSet m;
  m.AddField("M", TFieldType::ftString);
  m.AppendRow();
  m.Open();
  // A text cell converts to a float through the decimal comma, but not to a boolean.
  m.SetTextAt(0, 0, u"12,5");
  EXPECT_EQ(m.FieldByName("M")->AsFloat(), 12.5);
  EXPECT_THROW(m.FieldByName("M")->AsBoolean(), EVeriSetiHatasi);
  // This set has only one column, so column 5 throws.
  EXPECT_THROW(m.SetIntAt(0, 5, 1), EVeriSetiHatasi);
}

TEST(VeriSeti, UzunMetinlerinUzerineYazmak) {
  // Overwriting big texts many times keeps every cell right when the buffer is compacted.
  TClientDataSet ds;
  ds.AddField("M", TFieldType::ftString);
  ds.AppendRows(4);
  ds.Open();
  for (int tur = 0; tur < 40; ++tur)
    for (int r = 0; r < 3; ++r) ds.SetTextAt(r, 0, QString(100000, QChar(u'a' + (tur + r) % 26)));
  ds.SetTextAt(3, 0, u"son");
  for (int r = 0; r < 3; ++r) EXPECT_EQ(ds.TextAt(r, 0), QString(100000, QChar(u'a' + (39 + r) % 26))) << r;
  EXPECT_EQ(ds.TextAt(3, 0), "son");
  // 120 writes of 100000 bytes would come to 12 MB if kept, so space from overwritten texts must
  // be reclaimed to stay under 4 MB.
  EXPECT_LT(ds.BellekKullanimi(), 4u * 1000000u);
  // a cell copied from another cell of the same column, while the buffer grows
  for (int tur = 0; tur < 20; ++tur) {
    // kaynak views the set's own storage, so the write reads from a buffer it may grow or compact;
    // the check below requires the copy to come out whole.
    std::string_view kaynak = ds.Utf8At(1, 0);
    ds.SetUtf8At(2, 0, kaynak.data(), kaynak.size());
  }
  EXPECT_EQ(ds.TextAt(2, 0), ds.TextAt(1, 0));
  ds.SetNullAt(0, 0);
  EXPECT_TRUE(ds.IsNullAt(0, 0));
  // A null text cell reads as an empty string.
  EXPECT_EQ(ds.TextAt(0, 0), "");
}

TEST(VeriSeti, IsciDoldururAnaIplikGosterir) {
  // The hand-off the windows use: controls off on the main thread, a worker fills the set,
  // the main thread switches controls on again and the views hear of it once.
  TClientDataSet ds;
  int veri = 0;
  QObject::connect(&ds, &TClientDataSet::DataChanged, [&] { ++veri; });
  // Controls go off before the thread starts, and the join completes the fill before the main
  // thread enables them again.
  ds.DisableControls();
  std::thread isci([&ds] {
    ds.ClearFields();
    ds.AddField("NO", TFieldType::ftInteger);
    ds.AppendRows(1000);
    for (int r = 0; r < 1000; ++r) ds.SetIntAt(r, 0, r);
    ds.Open();
  });
  isci.join();
  // Even the worker's changes send nothing while controls are disabled.
  EXPECT_EQ(veri, 0);
  ds.EnableControls();
  EXPECT_EQ(veri, 1);
  ds.Last();
  EXPECT_EQ(ds.FieldByName("NO")->AsInteger(), 999);
}

}  // namespace

// A column's count of filled cells and its sum are what reading every row gives, for each kind
// of column, with nulls on both sides of the 64-row steps of the null bits and in the last,
// partial step.
TEST(VeriSeti, DoluSayisiVeToplamSatirSatirOkumaylaAyni) {
  TClientDataSet ds;
  const TFieldType turler[] = {TFieldType::ftInteger, TFieldType::ftLargeint, TFieldType::ftFloat,
                               TFieldType::ftCurrency, TFieldType::ftBoolean, TFieldType::ftString,
                               TFieldType::ftDateTime};
  // Names are "A" followed by the enum's number, and every field gets size 20.
  for (const TFieldType t : turler) ds.AddField(QStringLiteral("A%1").arg(int(t)), t, 20);
  constexpr int kSatir = 130;
  ds.AppendRows(kSatir);
  // Rows 63/64 sit on both sides of the first 64-row step, 127 ends the second step, and 129 falls
  // in the partial step of rows 128 and 129; r % 7 == 3 spreads further nulls.
  const auto bos = [](int r) { return r == 0 || r == 63 || r == 64 || r == 127 || r == 129 || r % 7 == 3; };
  for (int r = 0; r < kSatir; ++r) {
    if (bos(r)) continue;
    ds.SetIntAt(r, 0, r - 40);
    ds.SetIntAt(r, 1, 5000000000LL + r);
    ds.SetFloatAt(r, 2, r * 0.1);
    ds.SetFloatAt(r, 3, 19.99);
    ds.SetIntAt(r, 4, r % 2);
    ds.SetTextAt(r, 5, QString::number(r * 1.5));
    ds.SetFloatAt(r, 6, 45000 + r);
  }
  ds.Open();
  for (int c = 0; c < ds.FieldCount(); ++c) {
    SCOPED_TRACE(c);
    int dolu = 0;
    double toplam = 0;
    for (int r = 0; r < kSatir; ++r) {
      dolu += ds.IsNullAt(r, c) ? 0 : 1;
      // FloatAt is added for every row, nulls included, and the check compares doubles exactly, so
      // Toplam must equal this row-order sum bit for bit.
      toplam += ds.FloatAt(r, c);
    }
    EXPECT_EQ(ds.DoluSayisi(c), dolu);
    EXPECT_EQ(ds.Toplam(c), toplam);
  }
}
