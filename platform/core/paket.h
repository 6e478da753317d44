#pragma once
// Data packets: the tabular results of the server's methods in their JSON form (written down in
// docs/protocol.md, "Data packet"):
//
//   {"rows":2,
//    "fields":[{"name":"STOKNO","type":"int"},{"name":"ADI","type":"text","size":60}],
//    "columns":[[1,2],["Vida",null]]}
//
// Types: "int" (32-bit), "largeint", "float", "currency", "decimal", "text", "bool", "date",
// "datetime" (both OLE day numbers), "blob" (base64). null is a null cell.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/paketbellek.h"
#include "platform/core/veriseti.h"

// A malformed packet (the message is Turkish and names what is wrong).
class EPaketHatasi : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a reply and where the packet is in them. The bytes are shared (QByteArray), so
// copying a TVeriPaketi is cheap; the caller owns them.
class TVeriPaketi {
 public:
  TVeriPaketi() = default;
  // konum: the index in the reply's top-level "result" array, -1 when the bytes are the packet.
  explicit TVeriPaketi(QByteArray bayt, int konum = -1) : bayt_(std::move(bayt)), konum_(konum) {}

  const QByteArray& Bayt() const { return bayt_; }
  int Konum() const { return konum_; }
  bool Bos() const { return bayt_.isEmpty(); }

 private:
  QByteArray bayt_;
  int konum_ = -1;
};

// Replaces the fields and rows of ds with the packet's and opens it (current record: the first).
// Controls are disabled during the fill; views hear one DataChanged. A JSON null gives a closed,
// empty data set. Throws EPaketHatasi on malformed input and leaves ds closed and empty.
void PaketiYukle(const TVeriPaketi& paket, TClientDataSet& ds);

// The whole data set as a packet.
std::string PaketYaz(const TClientDataSet& ds);

// Appends the UTF-8 text s to o as a JSON string (quotes, backslash and control characters
// escaped; everything else as it is).
void JsonMetin(std::string& o, std::string_view s);

// The type's name in the packet ("int", "text" ...), and back (false for an unknown name).
const char* PaketTurAdi(TFieldType tur);
bool PaketTuru(std::string_view ad, TFieldType& tur);

// The packet text of one cell, as PaketYazici writes it, appended to o: for cells kept ready and
// copied into many packets (PaketYazici::HazirHucreler). Texts that are not valid UTF-8 are
// repaired here.
void PaketHucresi(std::string& o, std::int64_t v);
void PaketHucresi(std::string& o, double v);
void PaketHucresi(std::string& o, std::string_view utf8);

// Builds a packet without a data set: declare the fields, then append the cells of each column
// (row by row: columns 0..n-1 for each row; or column by column). Every column must end with
// the same number of cells. Values must suit the column's type (std::invalid_argument
// otherwise): Int for int/largeint (also accepted by the float kinds), Float for the float kinds
// and dates, Text for text, Bytes for blob, Bool for bool. Non-finite floats are written as null
// (JSON has no NaN). Texts that are not valid UTF-8 are repaired (U+FFFD).
class PaketYazici {
 public:
  int Alan(std::string_view ad, TFieldType tur, int boyut = 0);  // returns the column index

  void Null(int col);
  void Int(int col, std::int64_t v);
  void Float(int col, double v);
  void Text(int col, std::string_view utf8);
  void Text(int col, const QString& v);
  void Text(int col, const char* utf8) { Text(col, std::string_view(utf8)); }
  void Bytes(int col, std::string_view bayt);
  void Bool(int col, bool v);
  // Cells written ahead with PaketHucresi for this column's type, each followed by a comma
  // ("1.5,2,"): copied as they are, adet cells at once.
  void HazirHucreler(int col, std::string_view hucreler, std::int64_t adet);

  int AlanSayisi() const { return static_cast<int>(alanlar_.size()); }
  // Cells in a column so far.
  std::int64_t Hucre(int col) const;

  // The packet; throws std::logic_error when the columns differ in length. Empties the writer.
  std::string Bitir();

 private:
  struct Parca {  // a block of text written in place (not zero-filled first)
    char* veri = nullptr;
    std::size_t boy = 0, kap = 0;
    std::unique_ptr<char[]> sahip;  // the block, when it is not in bellek_
  };
  struct AlanBilgisi {
    std::string ad;
    TFieldType tur;
    int boyut;
    // The column's cells, each after a comma (the first one's is dropped at the end). The newest
    // are written into a small buffer of the column's own (a packet's columns written row by row
    // then stay in the cache), moved a buffer at a time into blocks that grow up to a MB (no
    // copying of what is written as the column grows). A block holds whole cells.
    std::vector<Parca> parca;
    std::unique_ptr<char[]> tampon;
    std::size_t tamponKap = 0;
    char* yaz = nullptr;  // the free room of the buffer: [yaz, sinir)
    char* sinir = nullptr;
    std::int64_t adet = 0;
  };
  AlanBilgisi& Sutun(int col) {
    if (static_cast<std::size_t>(col) >= alanlar_.size()) SutunYok(col);
    return alanlar_[static_cast<std::size_t>(col)];
  }
  [[noreturn]] static void SutunYok(int col);
  // Where the next cell of the column goes, with room for enAz bytes (its comma already written);
  // Birak tells where the cell ended.
  char* Yer(AlanBilgisi& a, std::size_t enAz) {
    ++enAz;  // the comma
    if (static_cast<std::size_t>(a.sinir - a.yaz) < enAz) TamponuBosalt(a, enAz);
    ++a.adet;
    char* o = a.yaz;
    *o = ',';
    return o + 1;
  }
  // Moves the buffer's cells into the blocks and makes room for enAz bytes in it.
  void TamponuBosalt(AlanBilgisi& a, std::size_t enAz);
  void BlogaEkle(AlanBilgisi& a, const char* p, std::size_t n);
  static void Birak(AlanBilgisi& a, char* son) { a.yaz = son; }
  std::vector<AlanBilgisi> alanlar_;
  TPaketBellegi bellek_;  // the large blocks
};
