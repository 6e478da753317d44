#pragma once
// The stock list page of the main window: the search typed into the search bar, the stock grid
// with its layout by window width and its custom-drawn price cell, the context menu, and the
// add-or-change of the chosen stock through the basket writer.

#include <QObject>
#include <QString>
#include <vector>

#include "mainwindow/sayfabaglami.h"
#include "platform/grid/izgarakolonu.h"

class QAction;
class QMenu;
class TClientDataSet;
class TSepetYazici;
class TVeriIzgarasi;
struct TCizimBilgisi;
struct TRolKurallari;

// A typed character of the search box with the Turkish letters folded to plain Latin letters
// ("ş" -> "s", "ı" -> "I" ...); other characters come back unchanged.
QChar AramaHarfiKatla(QChar c);
QString AramaMetniKatla(const QString& metin);

// The text of the "Fiyat Bilgisi" cell: list, campaign (only when above 0), net and VAT-inclusive price.
QString FiyatBilgisiMetni(double listeFiyat, double kampFiyat, double netFiyat, double kdvDahil);

class TStokSayfasi : public QObject {
  Q_OBJECT
 public:
  // baglam.sayfa is the page the grid goes into, baglam.arama the search box it answers,
  // baglam.mesgul the search's busy indicator; yazici writes the chosen stocks to the basket.
  TStokSayfasi(const TSayfaBaglami& baglam, TSepetYazici& yazici, QObject* parent = nullptr);

  TClientDataSet* stok;    // the last search result (owned by the page)
  TVeriIzgarasi* cxGrid1;  // the view cxGrid1DBTableView1 on stok
  QMenu* popstok;
  QAction* S2;  // "Sepete Ekle"
  QAction* B1;  // "Sipariş Bakiyeleriniz"
  QAction* S3;  // "Siparişleri Göster"

  // --- search bar
  bool araeditKeyPress(QChar& tus);  // folds the typed character; true for Enter (handled)
  void AramaEnter();                 // Enter in the search box
  void SpeedButton2Click();          // "Ara"
  void SpeedButton1Click();          // "Temizle"
  bool AramaSuruyor() const { return aramaSuruyor_; }
  bool AramaAcik() const;  // the search box takes input (no search is running)
  void Temizle(const QString& baslik);  // empties the list and writes the page's caption

  // --- grid
  void StokKolonlariDuzenle();
  void cxGrid1Resize();
  void cxGrid1DBTableView1DblClick();
  void S2Click() { cxGrid1DBTableView1DblClick(); }
  void S3Click();
  void RolleriUygula(const TRolKurallari& r);
  bool Genis() const;  // the window is more than 1152 pixels wide

 signals:
  void AramaBitti(bool basarili);  // the search's continuation has run

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void KolonlariKur();
  void FiyatBilgisiCiz(const TCizimBilgisi& b);
  QString FiyatBilgisi(int satir) const;
  void StokListesiAl();

  TSayfaBaglami baglam_;
  TSepetYazici& yazici_;
  bool aramaSuruyor_ = false;
  bool katlamaGonderiyor_ = false;
};
