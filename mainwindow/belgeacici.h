#pragma once
// Opening the document windows from the main window's lists (previous orders, statement,
// stock list): the loaders that fill a window before it is shown, each through the window's
// server call, and the openers that build, fill, show modally and free the window.

#include <QString>

class TClientDataSet;
class TSiparisDipAyrinti;
struct TSayfaBaglami;

// The kind of document behind a statement row's type name: 1 for exactly "Tediye" or
// "Tahsilat" (a collection or payment), 2 for a name that contains "Fatura" (an invoice),
// 0 for anything else.
int EvrakTuruBul(const QString& turAdi);

// --- loaders: each reports a failed connection itself and returns false; the target keeps
// what it had. The session's customer is the context's.
bool SiparisSatirlariGetir(const TSayfaBaglami& b, TClientDataSet& hedef, int idno);
bool SiparisDipGetir(const TSayfaBaglami& b, TSiparisDipAyrinti& hedef, int idno);
bool FaturaSatirlariGetir(const TSayfaBaglami& b, TClientDataSet& hedef, int idno);
bool FaturaToplamGetir(const TSayfaBaglami& b, TClientDataSet& hedef, int idno);
// Fills the collection's rows; returns its virtual-POS number (0 when it has none or the
// connection failed).
int TahsilatGetir(const TSayfaBaglami& b, TClientDataSet& hedef, int idno);

// --- openers (modal; the window is freed when it closes)
void SiparisAyrintiAc(const TSayfaBaglami& b, int idno);   // "Sipariş Ayrıntısı"
void FaturaAyrintiAc(const TSayfaBaglami& b, int idno);    // "Evrak Ayrıntısı" of an invoice
void TahsilatAyrintiAc(const TSayfaBaglami& b, int idno);  // "Evrak Ayrıntı" of a collection
// The document of a statement row, by its type name; nothing for other kinds.
void EvrakAc(const TSayfaBaglami& b, const QString& turAdi, int idno);
// "Bakiye Siparişler" for the session's customer.
void BakiyeSiparisleriAc(const TSayfaBaglami& b);
// "Sipariş Hareketleri" of one stock (0: every stock), on a connection of the window's own.
void SiparisHareketleriAc(const TSayfaBaglami& b, int stokno);
