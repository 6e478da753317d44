/*
 * Holds a data set as columns kept in memory: each column is a Sutun with one vector for its type,
 * a null bit per row and, for texts and bytes, one byte buffer addressed by per-row offset and
 * length. TClientDataSet keeps the columns, the row count, the cursor and an edit buffer in Impl,
 * and TField reads and writes through its data set and its column index. Reads use the current
 * row, or the edit buffer between Edit and Post. Post writes the buffer back through the Set*At
 * writers. Signals wait while controls are disabled, and columns that are let go are freed on a
 * thread of their own when large.
 */
#include "platform/core/veriseti.h"

#include <QByteArray>
#include <QDate>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/iscioncelik.h"
#include "platform/core/oletarih.h"
#include "platform/core/sayibicim.h"

namespace {

// Texts and byte strings share one storage form (an offset and a length into metin), so both count
// here.
bool MetinTuru(TFieldType t) { return t == TFieldType::ftString || t == TFieldType::ftBlob; }
// Booleans count as whole numbers: they are stored as 0 or 1 and go through the integer readers
// and writers.
bool TamsayiTuru(TFieldType t) {
  return t == TFieldType::ftInteger || t == TFieldType::ftLargeint || t == TFieldType::ftBoolean;
}
// Both date kinds are stored as OLE day numbers in the column's double vector.
bool TarihTuru(TFieldType t) { return t == TFieldType::ftDate || t == TFieldType::ftDateTime; }

// Storage whose growth leaves the new elements as they are: the packet reader grows a column by
// all its rows (or a text buffer by a whole column) at once and fills it at once, so zero-filling
// would be a wasted pass over fresh memory. New rows are null; no one reads a null cell's value.
template <class T>
struct IlkDegersiz : std::allocator<T> {
  using value_type = T;
  // The vector rebinds its allocator for its own uses; rebind keeps the no-zero-fill construct for
  // any element type.
  template <class U>
  struct rebind {
    using other = IlkDegersiz<U>;
  };
  IlkDegersiz() = default;
  template <class U>
  IlkDegersiz(const IlkDegersiz<U>&) noexcept {}
  // resize calls this for each new element with no arguments: default-initialisation leaves int,
  // double and char elements unset, where std::allocator would value-initialise them to zero.
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  // Construction with arguments (copies, insert, push_back) works as usual.
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
template <class T>
using Dizi = std::vector<T, IlkDegersiz<T>>;
using Tampon = Dizi<char>;

// One column: a typed value vector (only the one its type needs), null bits, and for texts
// and bytes one buffer with the start and length of every cell.
struct Sutun {
  QString ad;
  TFieldType tur = TFieldType::ftString;
  int boyut = 0;
  QString bicim;
  std::unique_ptr<TField> alan;

  // Row r lives in word r / 64, bit r % 64: row 70 is bit 6 of word 1.
  std::vector<std::uint64_t> bos;  // bit set = null
  Dizi<std::int32_t> i32;   // ftInteger
  Dizi<std::int64_t> i64;   // ftLargeint
  Dizi<double> f;           // float, currency, decimal, dates
  Dizi<std::uint8_t> b;     // ftBoolean
  // bas[r] and uz[r] locate row r's bytes in metin; the bytes of a null row are never read.
  Dizi<std::uint32_t> bas;  // texts, bytes: start in metin
  Dizi<std::uint32_t> uz;   // texts, bytes: length
  Tampon metin;
  // Grows when a non-null text cell is overwritten or set null; Sikistir sets it back to zero.
  std::size_t atik = 0;  // bytes of metin no cell points at any more

  // No range check here: callers check the row first (Impl::Satir) or loop below the row count.
  bool Bos(int r) const { return (bos[static_cast<std::size_t>(r) >> 6] >> (r & 63)) & 1u; }
  void BosYap(int r) { bos[static_cast<std::size_t>(r) >> 6] |= (std::uint64_t{1} << (r & 63)); }
  void DoluYap(int r) { bos[static_cast<std::size_t>(r) >> 6] &= ~(std::uint64_t{1} << (r & 63)); }

  // Called with the new total row count. New bit words come all ones and DoluYap only clears bits
  // of real rows, so the unused bits of the last word stay set and a row later added inside that
  // word starts as null.
  void Buyut(int n) {  // n rows in all, new ones null
    // new rows are null; the bits past the last row are kept set as well
    bos.resize((static_cast<std::size_t>(n) + 63) / 64, ~std::uint64_t{0});
    // Only the vector of the column's type grows; the others stay empty, so reading another type's
    // vector for this column is out of range.
    switch (tur) {
      case TFieldType::ftInteger: i32.resize(n); break;
      case TFieldType::ftLargeint: i64.resize(n); break;
      case TFieldType::ftBoolean: b.resize(n); break;
      case TFieldType::ftString:
      case TFieldType::ftBlob:
        bas.resize(n);
        uz.resize(n);
        break;
      default: f.resize(n); break;
    }
  }

  // Capacity only: the row count and the bits do not change until Buyut.
  void Ayir(int n) {
    bos.reserve((static_cast<std::size_t>(n) + 63) / 64);
    switch (tur) {
      case TFieldType::ftInteger: i32.reserve(n); break;
      case TFieldType::ftLargeint: i64.reserve(n); break;
      case TFieldType::ftBoolean: b.reserve(n); break;
      case TFieldType::ftString:
      case TFieldType::ftBlob:
        bas.reserve(n);
        uz.reserve(n);
        break;
      default: f.reserve(n); break;
    }
  }

  // A view into metin: it is valid only until the column's buffer next grows or is compacted.
  std::string_view Bayt(int r) const { return {metin.data() + bas[r], uz[r]}; }

  // Offsets and lengths are uint32, so both the cell and the whole buffer must stay under 4 GiB;
  // past that it throws before anything changes.
  void BaytYaz(int r, const char* p, std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max() ||
        metin.size() + n > std::numeric_limits<std::uint32_t>::max())
      throw EVeriSetiHatasi("Metin alanı için bellek sınırı aşıldı: " + ad.toStdString());
    if (n > 0 && p >= metin.data() && p < metin.data() + metin.size()) {
      // the bytes come from this buffer (a cell copied within the column): keep them valid
      // while the buffer grows
      const std::size_t konum = static_cast<std::size_t>(p - metin.data());
      // reserve may move the buffer: p is taken again from its offset, otherwise insert would copy
      // from freed memory.
      metin.reserve(metin.size() + n);
      p = metin.data() + konum;
    }
    // The old bytes stay in metin but no cell points at them any more.
    if (!Bos(r)) atik += uz[r];
    bas[r] = static_cast<std::uint32_t>(metin.size());
    uz[r] = static_cast<std::uint32_t>(n);
    metin.insert(metin.end(), p, p + n);
    DoluYap(r);
    // Compacts only when the waste is over 1 MiB and more than half the buffer: 1.5 MiB of waste
    // in 2 MiB compacts, the same waste in 4 MiB does not.
    if (atik > (1u << 20) && atik > metin.size() / 2) Sikistir();
  }

  // Copies each non-null row's bytes into a buffer reserved to exactly the live size, in row
  // order, and repoints bas; null rows keep stale offsets that are never read.
  void Sikistir() {  // drop the bytes of overwritten cells
    Tampon yeni;
    yeni.reserve(metin.size() - atik);
    for (std::size_t r = 0; r < bas.size(); ++r) {
      if (Bos(static_cast<int>(r))) continue;
      std::uint32_t s = static_cast<std::uint32_t>(yeni.size());
      yeni.insert(yeni.end(), metin.begin() + bas[r], metin.begin() + bas[r] + uz[r]);
      bas[r] = s;
    }
    metin.swap(yeni);
    atik = 0;
  }

  // Counts capacity, not size, since that is what freeing gives back; it decides between freeing
  // here and on the freeing thread, and feeds BellekKullanimi.
  std::size_t Bellek() const {
    return bos.capacity() * 8 + i32.capacity() * 4 + i64.capacity() * 8 + f.capacity() * 8 + b.capacity() +
           bas.capacity() * 4 + uz.capacity() * 4 + metin.capacity();
  }
};

// Columns that are no longer needed. A large data set takes a while to give its memory back
// (tens of milliseconds for 100,000 rows): that is done by a thread of its own, so that a window
// replacing or closing a large list does not wait for it. Small ones go at once.
void SutunlariBirak(std::vector<std::unique_ptr<Sutun>>&& sutunlar) {
  std::size_t bellek = 0;
  for (const auto& s : sutunlar) bellek += s->Bellek();
  // Below 4 MiB in all, the columns are destroyed on the calling thread at once.
  if (bellek < (std::size_t{4} << 20)) {
    sutunlar.clear();
    return;
  }
  // The column sets waiting to be freed, guarded by kilit and signalled through uyandir.
  struct Birakici {
    std::mutex kilit;
    std::condition_variable uyandir;
    std::vector<std::vector<std::unique_ptr<Sutun>>> kuyruk;
  };
  // made once and never destroyed: the thread may still be freeing while the program ends
  static Birakici* const b = [] {
    // Static initialisation runs this once, thread-safely, on the first large release, so only one
    // freeing thread is ever started.
    auto* yeni = new Birakici;
    std::thread([yeni] {
      IsciOnceliginiDusur();  // freeing waits; painting does not
      for (;;) {
        std::vector<std::vector<std::unique_ptr<Sutun>>> is;
        {
          std::unique_lock<std::mutex> k(yeni->kilit);
          // The predicate covers spurious wake-ups and a notify sent before the thread began
          // waiting.
          yeni->uyandir.wait(k, [yeni] { return !yeni->kuyruk.empty(); });
          // The whole queue is taken under the lock and destroyed after it is released, so a
          // caller adding work never waits for the freeing.
          is.swap(yeni->kuyruk);
        }
        is.clear();
      }
    }).detach();
    return yeni;
  }();
  {
    std::lock_guard<std::mutex> k(b->kilit);
    b->kuyruk.push_back(std::move(sutunlar));
  }
  // Notified after unlocking, so the woken thread does not block on the lock at once.
  b->uyandir.notify_one();
  // The moved-from vector is cleared so the caller is left with a definitely empty one.
  sutunlar.clear();
}

// Type names for conversion error messages; a type not listed gives an empty name.
QString TurAdi(TFieldType t) {
  switch (t) {
    case TFieldType::ftInteger: return QStringLiteral("tamsayı");
    case TFieldType::ftLargeint: return QStringLiteral("büyük tamsayı");
    case TFieldType::ftFloat: return QStringLiteral("ondalıklı sayı");
    case TFieldType::ftCurrency: return QStringLiteral("para");
    case TFieldType::ftBCD: return QStringLiteral("sabit ondalıklı sayı");
    case TFieldType::ftString: return QStringLiteral("metin");
    case TFieldType::ftBoolean: return QStringLiteral("mantıksal");
    case TFieldType::ftDate: return QStringLiteral("tarih");
    case TFieldType::ftDateTime: return QStringLiteral("tarih-saat");
    case TFieldType::ftBlob: return QStringLiteral("ikili veri");
  }
  return {};
}

// Always throws: the switch cases that call it need nothing after it.
[[noreturn]] void DonusumHatasi(const QString& deger, const QString& alan, TFieldType t) {
  throw EVeriSetiHatasi(QStringLiteral("'%1' değeri %2 alanı için geçerli bir %3 değil")
                            .arg(deger, alan, TurAdi(t))
                            .toStdString());
}

// Delphi-style date pattern to Qt's: d, m (month), y, h, n (minute), s, z.
QString TarihDeseni(const QString& desen) {
  QString q;
  q.reserve(desen.size());
  for (QChar c : desen) {
    // Letters are compared lowercased, so 'D' and 'd' map alike; month goes to Qt's 'M' because
    // Qt's 'm' is minutes, which the Delphi pattern writes as 'n': "dd/mm/yyyy hh:nn" becomes
    // "dd/MM/yyyy HH:mm".
    switch (c.toLower().unicode()) {
      case 'm': q += QLatin1Char('M'); break;
      case 'n': q += QLatin1Char('m'); break;
      case 'h': q += QLatin1Char('H'); break;
      case 'd': q += QLatin1Char('d'); break;
      case 'y': q += QLatin1Char('y'); break;
      case 's': q += QLatin1Char('s'); break;
      case 'z': q += QLatin1Char('z'); break;
      default:
        // Any other letter is quoted so Qt takes it literally ('T' becomes "'T'"); non-letters
        // pass unchanged.
        if (c.isLetter()) {
          q += QLatin1Char('\'');
          q += c;
          q += QLatin1Char('\'');
        } else {
          q += c;
        }
    }
  }
  return q;
}

// An OLE number that gives no valid date-time shows as empty text; a display format, when set,
// wins over the defaults below.
QString TarihMetni(TFieldType t, double ole, const QString& bicim) {
  QDateTime z = OledenTarihSaat(ole);
  if (!z.isValid()) return {};
  if (!bicim.isEmpty()) return z.toString(TarihDeseni(bicim));
  // Date columns, and date-times at exactly midnight, show the date alone.
  if (t == TFieldType::ftDate || z.time().msecsSinceStartOfDay() == 0)
    return z.date().toString(QStringLiteral("dd.MM.yyyy"));
  return z.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

}  // namespace

// State shared by TClientDataSet and its TFields; each TField reaches it through its data set.
struct TClientDataSet::Impl {
  std::vector<std::unique_ptr<Sutun>> sutunlar;
  int satir = 0;
  bool aktif = false;
  int cur = -1;  // 0-based current row, -1 when empty
  // Flags set by navigation: Next at the last row sets eof and Prior at the first sets bof,
  // without moving.
  bool bof = true;
  bool eof = true;
  int kapali = 0;          // DisableControls depth
  bool bekleyen = false;   // something changed while controls were disabled
  bool duzenleme = false;  // between Edit and Post/Cancel
  // One value per column in the canonical form Kanonik gives; filled by Edit and read only while
  // duzenleme is set.
  std::vector<QVariant> tampon;
  // The columns Post writes back; the others keep the stored cell untouched.
  std::vector<bool> tamponDegisti;

  // Every column access is bounds-checked and throws on a bad index.
  Sutun& S(int col) const {
    if (col < 0 || col >= static_cast<int>(sutunlar.size()))
      throw EVeriSetiHatasi("Alan sırası geçersiz: " + std::to_string(col));
    return *sutunlar[static_cast<std::size_t>(col)];
  }
  // Checks against satir only, so cells stay readable while the data set is closed.
  void Satir(int row) const {
    if (row < 0 || row >= satir) throw EVeriSetiHatasi("Kayıt sırası geçersiz: " + std::to_string(row));
  }
};

// ---------------------------------------------------------------- TField

TField::TField(TClientDataSet* ds, int index) : ds_(ds), index_(index) {}

// A reference into the column: it stays valid as long as the column does.
const QString& TField::FieldName() const { return ds_->d->S(index_).ad; }
TFieldType TField::DataType() const { return ds_->d->S(index_).tur; }
int TField::Index() const { return index_; }
int TField::Size() const { return ds_->d->S(index_).boyut; }
const QString& TField::DisplayFormat() const { return ds_->d->S(index_).bicim; }
// Setting the same format again emits nothing; a new one emits DataChanged, or marks it pending
// while controls are disabled.
void TField::SetDisplayFormat(const QString& bicim) {
  Sutun& s = ds_->d->S(index_);
  if (s.bicim == bicim) return;
  s.bicim = bicim;
  ds_->VeriDegisti();
}

// While editing, every field reads from the edit buffer; with no current row the value is null.
QVariant TField::Value() const {
  auto& d = *ds_->d;
  if (d.duzenleme) return d.tampon[static_cast<std::size_t>(index_)];
  if (d.cur < 0) return {};
  return ds_->ValueAt(d.cur, index_);
}

bool TField::IsNull() const { return Value().isNull(); }

// Through AsLargeInt, then narrowed: a value of 3000000000 throws instead of wrapping.
int TField::AsInteger() const {
  qint64 v = AsLargeInt();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    DonusumHatasi(QString::number(v), FieldName(), TFieldType::ftInteger);
  return static_cast<int>(v);
}

qint64 TField::AsLargeInt() const {
  QVariant v = Value();
  if (v.isNull()) return 0;
  TFieldType t = DataType();
  if (TamsayiTuru(t)) return v.toLongLong();
  if (t == TFieldType::ftString) {
    bool ok = false;
    qint64 r = v.toString().trimmed().toLongLong(&ok);
    if (!ok) DonusumHatasi(v.toString(), FieldName(), TFieldType::ftLargeint);
    return r;
  }
  if (t == TFieldType::ftBlob) DonusumHatasi(QStringLiteral("(BLOB)"), FieldName(), TFieldType::ftLargeint);
  double f = AsFloat();
  // 9.2e18 is just under the int64 limit (about 9.223e18); the negated comparison also rejects
  // NaN. llround rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
  if (!(std::fabs(f) < 9.2e18)) DonusumHatasi(FloatToStr(f), FieldName(), TFieldType::ftLargeint);
  return std::llround(f);
}

double TField::AsFloat() const {
  auto& d = *ds_->d;
  TFieldType t = DataType();
  // Outside an edit, non-text types read the typed vector through FloatAt, with no QVariant; no
  // row gives 0.
  if (!d.duzenleme && t != TFieldType::ftString && t != TFieldType::ftBlob)
    return d.cur < 0 ? 0.0 : ds_->FloatAt(d.cur, index_);
  QVariant v = Value();
  if (v.isNull()) return 0.0;
  if (TamsayiTuru(t)) return static_cast<double>(v.toLongLong());
  if (t == TFieldType::ftString) {
    double r = 0;
    if (!TryStrToFloat(v.toString(), r)) DonusumHatasi(v.toString(), FieldName(), TFieldType::ftFloat);
    return r;
  }
  // Dates in the edit buffer go back to OLE numbers, so the result matches what FloatAt gives once
  // posted.
  if (t == TFieldType::ftDate) return TarihtenOle(v.toDate());
  if (t == TFieldType::ftDateTime) return TarihSaattenOle(v.toDateTime());
  if (t == TFieldType::ftBlob) DonusumHatasi(QStringLiteral("(BLOB)"), FieldName(), TFieldType::ftFloat);
  return v.toDouble();
}

QString TField::AsString() const {
  auto& d = *ds_->d;
  // Outside an edit the text comes from TextAt; the cases below give the same texts for buffer
  // values.
  if (!d.duzenleme) return d.cur < 0 ? QString() : ds_->TextAt(d.cur, index_);
  QVariant v = d.tampon[static_cast<std::size_t>(index_)];
  if (v.isNull()) return {};
  switch (DataType()) {
    case TFieldType::ftString: return v.toString();
    case TFieldType::ftBlob: return QString::fromUtf8(v.toByteArray());
    case TFieldType::ftBoolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: return QString::number(v.toLongLong());
    case TFieldType::ftDate: return TarihMetni(TFieldType::ftDate, TarihtenOle(v.toDate()), {});
    case TFieldType::ftDateTime:
      return TarihMetni(TFieldType::ftDateTime, TarihSaattenOle(v.toDateTime()), {});
    default: return FloatToStr(v.toDouble());
  }
}

bool TField::AsBoolean() const {
  QVariant v = Value();
  if (v.isNull()) return false;
  TFieldType t = DataType();
  if (t == TFieldType::ftBoolean) return v.toBool();
  if (t == TFieldType::ftString) {
    QString m = v.toString().trimmed();
    // Only "true", "false" (any case), "1" and "0" are accepted after trimming; any other text
    // throws.
    if (m.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || m == QLatin1String("1")) return true;
    if (m.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || m == QLatin1String("0")) return false;
    DonusumHatasi(m, FieldName(), TFieldType::ftBoolean);
  }
  // Numeric and date types are true when not zero; a blob throws inside AsFloat.
  return AsFloat() != 0.0;
}

QDateTime TField::AsDateTime() const {
  QVariant v = Value();
  if (v.isNull()) return {};
  switch (DataType()) {
    case TFieldType::ftDate: return QDateTime(v.toDate(), QTime(0, 0));
    case TFieldType::ftDateTime: return v.toDateTime();
    case TFieldType::ftString: {
      QString m = v.toString().trimmed();
      // The formats are tried in this order and the first that parses wins.
      for (const char* d : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        QDateTime z = QDateTime::fromString(m, QString::fromLatin1(d));
        if (z.isValid()) return z;
      }
      DonusumHatasi(m, FieldName(), TFieldType::ftDateTime);
    }
    // Blobs and booleans cannot become a date-time and throw.
    case TFieldType::ftBlob:
    case TFieldType::ftBoolean: DonusumHatasi(v.toString(), FieldName(), TFieldType::ftDateTime);
    // Numeric types are taken as OLE day numbers.
    default: return OledenTarihSaat(AsFloat());
  }
}

// Other types give the UTF-8 of their AsString text.
QByteArray TField::AsBytes() const {
  QVariant v = Value();
  if (v.isNull()) return {};
  if (DataType() == TFieldType::ftBlob) return v.toByteArray();
  return AsString().toUtf8();
}

// While editing, this repeats DisplayTextAt's rules on the buffer's values; currency without a
// format uses "#,##0.00".
QString TField::DisplayText() const {
  auto& d = *ds_->d;
  if (!d.duzenleme) return d.cur < 0 ? QString() : ds_->DisplayTextAt(d.cur, index_);
  if (IsNull()) return {};
  const Sutun& s = d.S(index_);
  switch (s.tur) {
    case TFieldType::ftString: return AsString();
    case TFieldType::ftBlob: return QStringLiteral("(BLOB)");
    case TFieldType::ftBoolean: return AsString();
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return TarihMetni(s.tur, AsFloat(), s.bicim);
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
      return s.bicim.isEmpty() ? AsString() : FormatFloat(s.bicim, AsFloat());
    case TFieldType::ftCurrency:
      return FormatFloat(s.bicim.isEmpty() ? QStringLiteral("#,##0.00") : s.bicim, AsFloat());
    default: return s.bicim.isEmpty() ? FloatToStr(AsFloat()) : FormatFloat(s.bicim, AsFloat());
  }
}

namespace {
// The value v as the canonical variant of a field type (null stays null).
QVariant Kanonik(const QVariant& v, TFieldType t, const QString& alan) {
  // The canonical forms are int, qint64, double, QString, QByteArray, bool, QDate and QDateTime,
  // as ValueAt gives them; a value that cannot convert throws with the field's name.
  if (!v.isValid() || v.isNull()) return {};
  bool ok = true;
  const bool metin = v.metaType().id() == QMetaType::QString;
  switch (t) {
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: {
      qint64 r = 0;
      if (metin) {
        // Text is trimmed first: " 42 " gives 42.
        r = v.toString().trimmed().toLongLong(&ok);
      } else if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
        double f = v.toDouble();
        // Doubles are rounded (2.5 gives 3); NaN, infinities and magnitudes from 9.2e18 up are
        // rejected.
        ok = std::isfinite(f) && std::fabs(f) < 9.2e18;
        r = ok ? std::llround(f) : 0;
      } else {
        r = v.toLongLong(&ok);
      }
      // ftInteger also needs the int range: 3e9 is rejected even though it parsed.
      if (ok && t == TFieldType::ftInteger &&
          (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()))
        ok = false;
      if (!ok) DonusumHatasi(v.toString(), alan, t);
      return t == TFieldType::ftInteger ? QVariant(static_cast<int>(r)) : QVariant(r);
    }
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: {
      double r = 0;
      if (metin) ok = TryStrToFloat(v.toString(), r);
      else r = v.toDouble(&ok);
      if (!ok) DonusumHatasi(v.toString(), alan, t);
      return r;
    }
    case TFieldType::ftString:
      // A double becomes text through FloatToStr, the same text SetFloatAt stores.
      if (v.metaType().id() == QMetaType::Double) return FloatToStr(v.toDouble());
      if (v.metaType().id() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
      return v.toString();
    case TFieldType::ftBlob:
      // Text given to a blob is stored as its UTF-8 bytes.
      if (metin) return v.toString().toUtf8();
      return v.toByteArray();
    case TFieldType::ftBoolean:
      if (metin) {
        QString m = v.toString().trimmed();
        if (m.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || m == QLatin1String("1")) return true;
        if (m.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || m == QLatin1String("0")) return false;
        DonusumHatasi(m, alan, t);
      }
      return v.toBool();
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: {
      QDateTime z;
      // Only QDate, QDateTime or a number (taken as an OLE day) convert; any other variant leaves
      // z invalid and throws.
      switch (v.metaType().id()) {
        case QMetaType::QDate: z = QDateTime(v.toDate(), QTime(0, 0)); break;
        case QMetaType::QDateTime: z = v.toDateTime(); break;
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong: z = OledenTarihSaat(v.toDouble()); break;
        default: break;
      }
      if (!z.isValid()) DonusumHatasi(v.toString(), alan, t);
      if (t == TFieldType::ftDate) return z.date();
      return z;
    }
  }
  // A type not listed above gives null.
  return {};
}
}  // namespace

namespace {
void DuzenlemeGerekli(bool duzenleme) {
  if (!duzenleme) throw EVeriSetiHatasi("Veri kümesi düzenleme durumunda değil");
}
}  // namespace

// The value is converted before it is stored, so a bad value throws and leaves the buffer as it
// was; the flag makes Post write this column.
void TField::SetValue(const QVariant& v) {
  auto& d = *ds_->d;
  DuzenlemeGerekli(d.duzenleme);
  const Sutun& s = d.S(index_);
  d.tampon[static_cast<std::size_t>(index_)] = Kanonik(v, s.tur, s.ad);
  d.tamponDegisti[static_cast<std::size_t>(index_)] = true;
}
// Each typed setter goes through SetValue and so through Kanonik's checks.
void TField::SetAsInteger(int v) { SetValue(QVariant(v)); }
void TField::SetAsLargeInt(qint64 v) { SetValue(QVariant(v)); }
void TField::SetAsFloat(double v) { SetValue(QVariant(v)); }
void TField::SetAsString(const QString& v) { SetValue(QVariant(v)); }
void TField::SetAsBoolean(bool v) { SetValue(QVariant(v)); }
void TField::SetAsDateTime(const QDateTime& v) {
  // An invalid date-time is stored as null.
  if (!v.isValid()) {
    Clear();
    return;
  }
  SetValue(QVariant(v));
}
void TField::Clear() {
  auto& d = *ds_->d;
  DuzenlemeGerekli(d.duzenleme);
  // Called for its bounds check alone.
  d.S(index_);
  d.tampon[static_cast<std::size_t>(index_)] = QVariant();
  d.tamponDegisti[static_cast<std::size_t>(index_)] = true;
}

// ---------------------------------------------------------------- TClientDataSet

TClientDataSet::TClientDataSet(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}
// The columns go through SutunlariBirak, so a large data set is freed on the freeing thread.
TClientDataSet::~TClientDataSet() { SutunlariBirak(std::move(d->sutunlar)); }

// All three notifiers keep one rule: while controls are disabled they only mark a change as
// pending, and EnableControls later emits a single DataChanged for it.
void TClientDataSet::VeriDegisti() {
  if (d->kapali > 0) d->bekleyen = true;
  else emit DataChanged();
}
void TClientDataSet::KayitDegisti(int row) {
  if (d->kapali > 0) d->bekleyen = true;
  else emit RecordChanged(row);
}
void TClientDataSet::KonumDegisti() {
  if (d->kapali > 0) d->bekleyen = true;
  else emit CurrentChanged(d->cur);
}

bool TClientDataSet::Active() const { return d->aktif; }

// Opening an open data set does nothing; the cursor goes to the first row, or -1 when there are
// none.
void TClientDataSet::Open() {
  if (d->aktif) return;
  d->aktif = true;
  d->cur = d->satir > 0 ? 0 : -1;
  d->bof = true;
  d->eof = d->satir == 0;
  VeriDegisti();
}

void TClientDataSet::Close() { Kapat(true); }

// degisti is taken before anything is cleared, so closing an empty, inactive data set emits
// nothing; arkada chooses freeing on the freeing thread over freeing here.
void TClientDataSet::Kapat(bool arkada) {
  bool degisti = d->aktif || !d->sutunlar.empty() || d->satir > 0;
  d->duzenleme = false;
  d->tampon.clear();
  d->tamponDegisti.clear();
  if (arkada)
    SutunlariBirak(std::move(d->sutunlar));
  else
    d->sutunlar.clear();
  d->satir = 0;
  d->aktif = false;
  d->cur = -1;
  d->bof = d->eof = true;
  if (degisti) VeriDegisti();
}

// A fill that starts over (the packet reader on its worker) gives the memory back itself: the
// thread that fills is the one that waits, and the old rows are gone before the new ones come.
void TClientDataSet::ClearFields() { Kapat(false); }

// Takes the source's columns and cursor; the source is closed and its old columns are freed.
// Taking from itself does nothing.
void TClientDataSet::VeriAl(TClientDataSet& kaynak) {
  if (&kaynak == this) return;
  Impl& k = *kaynak.d;
  d->duzenleme = false;
  d->tampon.clear();
  d->tamponDegisti.clear();
  SutunlariBirak(std::move(d->sutunlar));
  d->sutunlar = std::move(k.sutunlar);
  // Each TField reads through ds_, so the moved fields must point at their new owner.
  for (auto& s : d->sutunlar) s->alan->ds_ = this;
  d->satir = k.satir;
  d->aktif = k.aktif;
  d->cur = k.cur;
  d->bof = k.bof;
  d->eof = k.eof;
  // The moved-from vector is emptied first, so the source's Close frees nothing; it still emits
  // DataChanged on the source if that was active.
  k.sutunlar.clear();
  kaynak.Close();
  VeriDegisti();
  KonumDegisti();
}

// A closed data set reports no rows, though its rows are kept.
int TClientDataSet::RecordCount() const { return d->aktif ? d->satir : 0; }
int TClientDataSet::FieldCount() const { return static_cast<int>(d->sutunlar.size()); }
TField* TClientDataSet::Fields(int i) const { return d->S(i).alan.get(); }

// Case-insensitive linear search; the first match wins, and AddField uses the same test to reject
// a duplicate name.
TField* TClientDataSet::FindField(const QString& ad) const {
  for (auto& s : d->sutunlar)
    if (s->ad.compare(ad, Qt::CaseInsensitive) == 0) return s->alan.get();
  return nullptr;
}

TField* TClientDataSet::FieldByName(const QString& ad) const {
  TField* f = FindField(ad);
  if (!f) throw EVeriSetiHatasi(QStringLiteral("%1 alanı bulunamadı").arg(ad).toStdString());
  return f;
}

// ---- navigation

int TClientDataSet::RecNo() const { return d->aktif && d->cur >= 0 ? d->cur + 1 : 0; }

// One-based and clamped: with 100 rows, 0 goes to row 0 and 500 to row 99. A pending edit is
// posted first.
void TClientDataSet::SetRecNo(int recNo) {
  if (!d->aktif || d->satir == 0) return;
  if (d->duzenleme) Post();
  int yeni = std::clamp(recNo, 1, d->satir) - 1;
  d->bof = d->eof = false;
  if (yeni == d->cur) return;
  d->cur = yeni;
  KonumDegisti();
}

bool TClientDataSet::Bof() const { return !d->aktif || d->bof; }
bool TClientDataSet::Eof() const { return !d->aktif || d->eof; }

// A signal only when the row actually changed.
void TClientDataSet::First() {
  if (!d->aktif) return;
  if (d->duzenleme) Post();
  int eski = d->cur;
  d->cur = d->satir > 0 ? 0 : -1;
  d->bof = true;
  d->eof = d->satir == 0;
  if (eski != d->cur) KonumDegisti();
}

// With no rows the cursor becomes -1 with both bof and eof set.
void TClientDataSet::Last() {
  if (!d->aktif) return;
  if (d->duzenleme) Post();
  int eski = d->cur;
  d->cur = d->satir - 1;
  d->eof = true;
  d->bof = d->satir == 0;
  if (eski != d->cur) KonumDegisti();
}

// At the last row this only sets eof: no move and no signal.
void TClientDataSet::Next() {
  if (!d->aktif) return;
  if (d->duzenleme) Post();
  if (d->cur + 1 < d->satir) {
    ++d->cur;
    d->bof = d->eof = false;
    KonumDegisti();
  } else {
    d->eof = true;
  }
}

// At the first row this only sets bof: no move and no signal.
void TClientDataSet::Prior() {
  if (!d->aktif) return;
  if (d->duzenleme) Post();
  if (d->cur > 0) {
    --d->cur;
    d->bof = d->eof = false;
    KonumDegisti();
  } else {
    d->bof = true;
  }
}

// An unknown field name throws even while closed; the scan is linear and stops at the first match.
bool TClientDataSet::Locate(const QString& alan, const QVariant& deger) {
  TField* f = FieldByName(alan);
  if (!d->aktif) return false;
  const int col = f->Index();
  const Sutun& s = d->S(col);
  const bool bos = !deger.isValid() || deger.isNull();
  QVariant aranan;
  if (!bos) {
    try {
      // The sought value is converted as SetValue would convert it, so it compares with stored
      // values of the same form.
      aranan = Kanonik(deger, s.tur, s.ad);
    } catch (const EVeriSetiHatasi&) {
      return false;  // a value this field cannot hold matches no row
    }
  }
  QByteArray bayt;
  if (!bos && s.tur == TFieldType::ftString) bayt = aranan.toString().toUtf8();
  if (!bos && s.tur == TFieldType::ftBlob) bayt = aranan.toByteArray();
  const std::string_view aranBayt(bayt.constData(), static_cast<std::size_t>(bayt.size()));
  int bulunan = -1;
  for (int r = 0; r < d->satir && bulunan < 0; ++r) {
    // A null cell matches only a null sought value, and a null sought value matches only a null
    // cell.
    if (s.Bos(r)) {
      if (bos) bulunan = r;
      continue;
    }
    if (bos) continue;
    switch (s.tur) {
      case TFieldType::ftInteger: bulunan = s.i32[r] == aranan.toInt() ? r : -1; break;
      case TFieldType::ftLargeint: bulunan = s.i64[r] == aranan.toLongLong() ? r : -1; break;
      case TFieldType::ftBoolean: bulunan = (s.b[r] != 0) == aranan.toBool() ? r : -1; break;
      case TFieldType::ftString:
      case TFieldType::ftBlob: bulunan = s.Bayt(r) == aranBayt ? r : -1; break;
      // Dates compare as OLE numbers; date-times compare as QDateTime, converted from the stored
      // number.
      case TFieldType::ftDate: bulunan = s.f[r] == TarihtenOle(aranan.toDate()) ? r : -1; break;
      case TFieldType::ftDateTime:
        bulunan = OledenTarihSaat(s.f[r]) == aranan.toDateTime() ? r : -1;
        break;
      default: bulunan = s.f[r] == aranan.toDouble() ? r : -1; break;
    }
  }
  if (bulunan < 0) return false;
  // The pending edit is posted only once a match is found; a failed Locate leaves the edit open.
  if (d->duzenleme) Post();
  d->bof = d->eof = false;
  if (bulunan != d->cur) {
    d->cur = bulunan;
    KonumDegisti();
  }
  return true;
}

// ---- edits

void TClientDataSet::Edit() {
  // Throws when closed or with no current row; a second Edit keeps the buffer as it is.
  if (!d->aktif) throw EVeriSetiHatasi("Veri kümesi kapalı");
  if (d->duzenleme) return;
  if (d->cur < 0) throw EVeriSetiHatasi("Düzenlenecek kayıt yok");
  const std::size_t n = d->sutunlar.size();
  d->tampon.assign(n, QVariant());
  d->tamponDegisti.assign(n, false);
  // The buffer starts as a copy of the whole current row, so fields that are not set are read back
  // unchanged.
  for (std::size_t i = 0; i < n; ++i) d->tampon[i] = ValueAt(d->cur, static_cast<int>(i));
  d->duzenleme = true;
}

void TClientDataSet::Post() {
  if (!d->duzenleme) return;
  const int row = d->cur;
  bool degisti = false;
  // Write through the cell writers without their own signals; one RecordChanged follows.
  ++d->kapali;
  // The pending flag is put back after writing, so the cell writers' own marks do not cause a
  // later DataChanged on top of the RecordChanged.
  bool bekleyen = d->bekleyen;
  try {
    for (std::size_t i = 0; i < d->tampon.size(); ++i) {
      if (!d->tamponDegisti[i]) continue;
      degisti = true;
      const int col = static_cast<int>(i);
      const QVariant& v = d->tampon[i];
      if (v.isNull()) {
        SetNullAt(row, col);
        continue;
      }
      switch (d->S(col).tur) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        // Booleans go through the integer writer as 0 or 1.
        case TFieldType::ftBoolean: SetIntAt(row, col, v.toLongLong()); break;
        case TFieldType::ftString: SetTextAt(row, col, v.toString()); break;
        case TFieldType::ftBlob: SetBytesAt(row, col, v.toByteArray()); break;
        case TFieldType::ftDate: SetFloatAt(row, col, TarihtenOle(v.toDate())); break;
        case TFieldType::ftDateTime: SetFloatAt(row, col, TarihSaattenOle(v.toDateTime())); break;
        default: SetFloatAt(row, col, v.toDouble()); break;
      }
    }
  } catch (...) {
    // On failure the edit stays open with its buffer, and cells written before the failing column
    // keep their new values.
    --d->kapali;
    d->bekleyen = bekleyen;
    throw;
  }
  --d->kapali;
  d->bekleyen = bekleyen;
  d->duzenleme = false;
  d->tampon.clear();
  d->tamponDegisti.clear();
  // RecordChanged only when at least one column was set.
  if (degisti) KayitDegisti(row);
}

// Drops the buffer without writing and without a signal; nothing was changed in the cells.
void TClientDataSet::Cancel() {
  d->duzenleme = false;
  d->tampon.clear();
  d->tamponDegisti.clear();
}

bool TClientDataSet::Editing() const { return d->duzenleme; }

// ---- views

void TClientDataSet::DisableControls() { ++d->kapali; }

// An unmatched call is ignored; the nesting count reaching zero emits one DataChanged if anything
// changed meanwhile.
void TClientDataSet::EnableControls() {
  if (d->kapali == 0) return;
  if (--d->kapali == 0 && d->bekleyen) {
    d->bekleyen = false;
    emit DataChanged();
  }
}

bool TClientDataSet::ControlsDisabled() const { return d->kapali > 0; }

// ---- cells

bool TClientDataSet::IsNullAt(int row, int col) const {
  const Sutun& s = d->S(col);
  d->Satir(row);
  return s.Bos(row);
}

// Counts null bits a word at a time: with 100 rows, word 0 counts whole and only the low 36 bits
// of word 1 count. Closed gives 0.
int TClientDataSet::DoluSayisi(int col) const {
  const Sutun& s = d->S(col);
  const std::size_t n = static_cast<std::size_t>(RecordCount());
  const std::size_t tam = std::min(n / 64, s.bos.size());
  std::size_t bos = 0;
  for (std::size_t i = 0; i < tam; ++i) bos += static_cast<std::size_t>(std::popcount(s.bos[i]));
  if (n % 64 && tam < s.bos.size()) bos += static_cast<std::size_t>(std::popcount(s.bos[tam] & ((std::uint64_t{1} << (n % 64)) - 1)));
  return static_cast<int>(n - std::min(n, bos));
}

// Nulls are skipped; dates and texts go through FloatAt, so unparsable texts add 0.
double TClientDataSet::Toplam(int col) const {
  const Sutun& s = d->S(col);
  const int n = RecordCount();
  // Typed values are summed straight from their vector, row by row as FloatAt would give them.
  const auto topla = [&](const auto& v) {
    double t = 0;
    for (int r = 0; r < n; ++r)
      if (!s.Bos(r)) t += static_cast<double>(v[static_cast<std::size_t>(r)]);
    return t;
  };
  switch (s.tur) {
    case TFieldType::ftInteger: return topla(s.i32);
    case TFieldType::ftLargeint: return topla(s.i64);
    case TFieldType::ftBoolean: return topla(s.b);
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return topla(s.f);
    default: break;
  }
  double t = 0;
  for (int r = 0; r < n; ++r) t += FloatAt(r, col);
  return t;
}

// Unlike TField, this never throws on conversion: unparsable text, NaN and out-of-range values
// give 0, and floats are rounded.
qint64 TClientDataSet::IntAt(int row, int col) const {
  const Sutun& s = d->S(col);
  d->Satir(row);
  if (s.Bos(row)) return 0;
  switch (s.tur) {
    case TFieldType::ftInteger: return s.i32[row];
    case TFieldType::ftLargeint: return s.i64[row];
    case TFieldType::ftBoolean: return s.b[row];
    case TFieldType::ftString: {
      std::string_view m = s.Bayt(row);
      bool ok = false;
      qint64 r = QByteArray::fromRawData(m.data(), static_cast<qsizetype>(m.size())).trimmed().toLongLong(&ok);
      return ok ? r : 0;
    }
    case TFieldType::ftBlob: return 0;
    default: {
      double f = s.f[row];
      return std::isfinite(f) && std::fabs(f) < 9.2e18 ? std::llround(f) : 0;
    }
  }
}

// Nulls and blobs give 0; texts are parsed and give 0 when they do not parse.
double TClientDataSet::FloatAt(int row, int col) const {
  const Sutun& s = d->S(col);
  d->Satir(row);
  if (s.Bos(row)) return 0.0;
  switch (s.tur) {
    case TFieldType::ftInteger: return s.i32[row];
    case TFieldType::ftLargeint: return static_cast<double>(s.i64[row]);
    case TFieldType::ftBoolean: return s.b[row];
    case TFieldType::ftString: {
      double r = 0;
      std::string_view m = s.Bayt(row);
      return TryStrToFloat(QString::fromUtf8(m.data(), static_cast<qsizetype>(m.size())), r) ? r : 0.0;
    }
    case TFieldType::ftBlob: return 0.0;
    default: return s.f[row];
  }
}

// Blob bytes are read as UTF-8 here; null gives empty text.
QString TClientDataSet::TextAt(int row, int col) const {
  const Sutun& s = d->S(col);
  d->Satir(row);
  if (s.Bos(row)) return {};
  switch (s.tur) {
    case TFieldType::ftString:
    case TFieldType::ftBlob: {
      std::string_view m = s.Bayt(row);
      return QString::fromUtf8(m.data(), static_cast<qsizetype>(m.size()));
    }
    case TFieldType::ftInteger: return QString::number(s.i32[row]);
    case TFieldType::ftLargeint: return QString::number(s.i64[row]);
    case TFieldType::ftBoolean: return s.b[row] ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return TarihMetni(s.tur, s.f[row], {});
    default: return FloatToStr(s.f[row]);
  }
}

// A view into the column's buffer, valid until its next text write; nulls and non-text columns
// give an empty view.
std::string_view TClientDataSet::Utf8At(int row, int col) const {
  const Sutun& s = d->S(col);
  d->Satir(row);
  if (s.Bos(row) || !MetinTuru(s.tur)) return {};
  return s.Bayt(row);
}

// Gives the same variant forms Kanonik makes, so Edit's snapshot and a value set by SetValue are
// alike.
QVariant TClientDataSet::ValueAt(int row, int col) const {
  const Sutun& s = d->S(col);
  d->Satir(row);
  if (s.Bos(row)) return {};
  switch (s.tur) {
    case TFieldType::ftInteger: return s.i32[row];
    case TFieldType::ftLargeint: return static_cast<qlonglong>(s.i64[row]);
    case TFieldType::ftBoolean: return s.b[row] != 0;
    case TFieldType::ftString: return TextAt(row, col);
    case TFieldType::ftBlob: {
      std::string_view m = s.Bayt(row);
      return QByteArray(m.data(), static_cast<qsizetype>(m.size()));
    }
    case TFieldType::ftDate: return OledenTarih(s.f[row]);
    case TFieldType::ftDateTime: return OledenTarihSaat(s.f[row]);
    default: return s.f[row];
  }
}

// Currency without a format uses "#,##0.00"; integers use the format only when one is set.
QString TClientDataSet::DisplayTextAt(int row, int col) const {
  const Sutun& s = d->S(col);
  d->Satir(row);
  if (s.Bos(row)) return {};
  switch (s.tur) {
    case TFieldType::ftString:
    case TFieldType::ftBoolean: return TextAt(row, col);
    case TFieldType::ftBlob: return QStringLiteral("(BLOB)");
    case TFieldType::ftDate:
    case TFieldType::ftDateTime: return TarihMetni(s.tur, s.f[row], s.bicim);
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
      return s.bicim.isEmpty() ? TextAt(row, col) : FormatFloat(s.bicim, FloatAt(row, col));
    case TFieldType::ftCurrency:
      return FormatFloat(s.bicim.isEmpty() ? QStringLiteral("#,##0.00") : s.bicim, s.f[row]);
    default: return s.bicim.isEmpty() ? FloatToStr(s.f[row]) : FormatFloat(s.bicim, s.f[row]);
  }
}

// ---- building

int TClientDataSet::AddField(const QString& ad, TFieldType tur, int boyut) {
  if (ad.isEmpty()) throw EVeriSetiHatasi("Alan adı boş olamaz");
  if (FindField(ad)) throw EVeriSetiHatasi(QStringLiteral("%1 alanı zaten var").arg(ad).toStdString());
  // The edit buffer is sized to the old column count, so any edit is dropped.
  if (d->duzenleme) Cancel();
  auto s = std::make_unique<Sutun>();
  s->ad = ad;
  s->tur = tur;
  s->boyut = boyut;
  const int col = static_cast<int>(d->sutunlar.size());
  // A field's index is its column's position, which later columns never change.
  s->alan.reset(new TField(this, col));
  // The new column gets the existing row count, all null.
  s->Buyut(d->satir);
  d->sutunlar.push_back(std::move(s));
  VeriDegisti();
  return col;
}

// Capacity only, for every column; the row count is unchanged.
void TClientDataSet::Reserve(int satir) {
  if (satir <= 0) return;
  for (auto& s : d->sutunlar) s->Ayir(satir);
}

// Only for text and byte columns, and only for sizes that fit the uint32 offsets.
void TClientDataSet::ReserveBytes(int col, std::size_t bayt) {
  Sutun& s = d->S(col);
  if (MetinTuru(s.tur) && bayt <= std::numeric_limits<std::uint32_t>::max()) s.metin.reserve(s.metin.size() + bayt);
}

// Pointers straight into the column's vectors, for a filler that writes values and clears null
// bits itself; they become invalid when AppendRows or AddField grows the rows.
TClientDataSet::HamSutun TClientDataSet::HamYazim(int col) {
  Sutun& s = d->S(col);
  HamSutun h;
  h.bos = s.bos.data();
  switch (s.tur) {
    case TFieldType::ftInteger: h.i32 = s.i32.data(); break;
    case TFieldType::ftLargeint: h.i64 = s.i64.data(); break;
    case TFieldType::ftBoolean: h.b = s.b.data(); break;
    case TFieldType::ftString:
    case TFieldType::ftBlob: break;
    default: h.f = s.f.data(); break;
  }
  // These writes emit no signal, so with controls disabled and rows present the change is marked
  // pending.
  if (d->satir > 0) d->bekleyen = d->bekleyen || d->kapali > 0;
  return h;
}

TClientDataSet::HamMetin TClientDataSet::HamMetinYazim(int col, std::size_t bayt) {
  Sutun& s = d->S(col);
  if (!MetinTuru(s.tur)) DonusumHatasi(QStringLiteral("(BLOB)"), s.ad, s.tur);
  const std::size_t once = s.metin.size();
  // Written as a subtraction so that once + bayt cannot wrap past the uint32 limit.
  if (bayt > std::numeric_limits<std::uint32_t>::max() - once)
    throw EVeriSetiHatasi("Metin alanı için bellek sınırı aşıldı: " + s.ad.toStdString());
  // Reserve is called only when the room is short and asks for exactly what is needed.
  if (s.metin.capacity() < once + bayt) s.metin.reserve(once + bayt);  // just the room asked for
  s.metin.resize(once + bayt);  // not zero-filled (see Tampon)
  HamMetin h;
  h.bos = s.bos.data();
  h.bas = s.bas.data();
  h.uz = s.uz.data();
  h.yer = s.metin.data() + once;
  h.kalan = bayt;
  h.konum = static_cast<std::uint32_t>(once);
  if (d->satir > 0) d->bekleyen = d->bekleyen || d->kapali > 0;
  return h;
}

// Cuts metin back to the position recorded in h, dropping bytes beyond it; a position past the end
// changes nothing.
void TClientDataSet::HamMetinBitir(int col, const HamMetin& h) {
  Sutun& s = d->S(col);
  if (h.konum <= s.metin.size()) s.metin.resize(h.konum);
}

// Rejects a negative count or one that would overflow int: with INT_MAX - 1 rows, adding 2 throws.
// New rows are null.
int TClientDataSet::AppendRows(int adet) {
  if (adet < 0 || adet > std::numeric_limits<int>::max() - d->satir)
    throw EVeriSetiHatasi("Satır sayısı geçersiz");
  const int ilk = d->satir;
  if (adet == 0) return ilk;
  for (auto& s : d->sutunlar) s->Buyut(ilk + adet);
  d->satir += adet;
  // An open data set that had no rows gets its cursor on the first new one.
  if (d->aktif && d->cur < 0) {
    d->cur = 0;
    d->bof = true;
    d->eof = false;
  }
  VeriDegisti();
  return ilk;
}

int TClientDataSet::AppendRow() { return AppendRows(1); }

// Setting a null cell null again does nothing and emits nothing.
void TClientDataSet::SetNullAt(int row, int col) {
  Sutun& s = d->S(col);
  d->Satir(row);
  if (s.Bos(row)) return;
  // A text cell's bytes become waste that Sikistir may reclaim.
  if (MetinTuru(s.tur)) s.atik += s.uz[row];
  s.BosYap(row);
  KayitDegisti(row);
}

// Text and byte columns get the decimal text of the number; booleans store 1 for any nonzero
// value.
void TClientDataSet::SetIntAt(int row, int col, qint64 v) {
  Sutun& s = d->S(col);
  d->Satir(row);
  switch (s.tur) {
    case TFieldType::ftInteger:
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        DonusumHatasi(QString::number(v), s.ad, s.tur);
      s.i32[row] = static_cast<std::int32_t>(v);
      break;
    case TFieldType::ftLargeint: s.i64[row] = v; break;
    case TFieldType::ftBoolean: s.b[row] = v != 0; break;
    case TFieldType::ftString:
    case TFieldType::ftBlob: {
      std::string m = std::to_string(v);
      s.BaytYaz(row, m.data(), m.size());
      break;
    }
    default: s.f[row] = static_cast<double>(v); break;
  }
  s.DoluYap(row);
  KayitDegisti(row);
}

// Integer types are rounded through SetIntAt (2.5 gives 3), which does the marking and the signal
// itself, hence the early return.
void TClientDataSet::SetFloatAt(int row, int col, double v) {
  Sutun& s = d->S(col);
  d->Satir(row);
  switch (s.tur) {
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftBoolean:
      if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) DonusumHatasi(FloatToStr(v), s.ad, s.tur);
      SetIntAt(row, col, std::llround(v));
      return;
    case TFieldType::ftString:
    case TFieldType::ftBlob: {
      QByteArray m = FloatToStr(v).toUtf8();
      s.BaytYaz(row, m.constData(), static_cast<std::size_t>(m.size()));
      break;
    }
    default: s.f[row] = v; break;
  }
  s.DoluYap(row);
  KayitDegisti(row);
}

// Text and byte columns take the bytes as they are; other types convert the text through Kanonik
// and then the typed writers.
void TClientDataSet::SetUtf8At(int row, int col, const char* p, std::size_t n) {
  Sutun& s = d->S(col);
  d->Satir(row);
  if (MetinTuru(s.tur)) {
    s.BaytYaz(row, p, n);
    KayitDegisti(row);
    return;
  }
  QVariant v = Kanonik(QString::fromUtf8(p, static_cast<qsizetype>(n)), s.tur, s.ad);
  switch (s.tur) {
    case TFieldType::ftDate: SetFloatAt(row, col, TarihtenOle(v.toDate())); break;
    case TFieldType::ftDateTime: SetFloatAt(row, col, TarihSaattenOle(v.toDateTime())); break;
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftBoolean: SetIntAt(row, col, v.toLongLong()); break;
    default: SetFloatAt(row, col, v.toDouble()); break;
  }
}

// Converted to UTF-8 and stored through SetUtf8At.
void TClientDataSet::SetTextAt(int row, int col, QStringView v) {
  QByteArray u = v.toUtf8();
  SetUtf8At(row, col, u.constData(), static_cast<std::size_t>(u.size()));
}

// Only text and byte columns accept bytes; any other type throws.
void TClientDataSet::SetBytesAt(int row, int col, const QByteArray& v) {
  Sutun& s = d->S(col);
  d->Satir(row);
  if (!MetinTuru(s.tur)) DonusumHatasi(QStringLiteral("(BLOB)"), s.ad, s.tur);
  s.BaytYaz(row, v.constData(), static_cast<std::size_t>(v.size()));
  KayitDegisti(row);
}

// The sum of every column's capacity, as Sutun::Bellek counts it.
std::size_t TClientDataSet::BellekKullanimi() const {
  std::size_t t = 0;
  for (auto& s : d->sutunlar) t += s->Bellek();
  return t;
}
