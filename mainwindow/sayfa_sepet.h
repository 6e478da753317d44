#pragma once
// The basket page of the main window: the basket as the server keeps it, its totals, the
// overdue-balance warning, selection marks written through at once, change and delete of
// lines, the spreadsheet export and the sending of the marked lines as an order.

#include <QObject>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "mainwindow/sayfabaglami.h"
#include "ordering/siparissatirlari.h"
#include "session/utils.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class QWidget;
class TClientDataSet;
class TSepetYazici;
class TVeriIzgarasi;
struct TRolKurallari;

// The totals of the selected lines, each running sum rounded to two decimals after every line;
// the five amounts of a "Tutar" box, as the order windows have them.
using TSepetToplamlari = TSiparisToplamlari;
TSepetToplamlari SepetToplamlariniHesapla(const TClientDataSet& sepet);

// What the order confirmation shows of a basket: its marked lines (by line number, with
// quantity and amounts) and their grand total. Two baskets with equal pictures send the same order.
struct TSeciliResim {
  QList<QList<double>> satirlar;  // per marked line: SIRANO, MIKTAR, BIRIMFIYAT, TUTAR, INDIRIMTUTAR, VERGITUTARI, NETTUTAR
  double genelToplam = 0;
  bool operator==(const TSeciliResim&) const = default;
};
TSeciliResim SeciliResim(const TClientDataSet& sepet);

// Shown when the basket on the server no longer is what the user confirmed; nothing was sent.
extern const char* const SepetDegistiMetni;

// Reads the answer of the extra-discount lookup, "cash|single payment" with "," or "." as the
// decimal mark. False (and the rates untouched) when the answer does not hold two numbers.
bool EkIndirimCoz(const QString& cevap, TSiparisIndirimler& oranlar);

// The payment text and the extra discount of each way of paying.
QString OdemeMetni(TSiparisSonuc sonuc, const TSiparisIndirimler& oranlar, double* ekIndirim = nullptr);

class TSepetSayfasi : public QObject {
  Q_OBJECT
 public:
  // baglam.sayfa is the page the grid and panels go into; the page owns its data set and the
  // basket writer that every list adding to the basket uses.
  explicit TSepetSayfasi(const TSayfaBaglami& baglam, QObject* parent = nullptr);
  ~TSepetSayfasi() override;

  TClientDataSet* sepet;  // the basket lines of the current customer (owned by the page)
  TSepetYazici* Yazici;   // add-or-change and the basket writes, shared with the other lists
  double SepetTutar() const { return FSepetTutar; }  // grand total of the marked lines
  TVeriIzgarasi* cxGrid2;  // the view cxGridDBTableView1 on sepet
  QWidget* panelsec;
  QPushButton* Button4;  // "Hepsini Seç"
  QPushButton* Button5;  // "Seçimleri Kaldır"
  QLabel* lbluyarbakiye;
  QWidget* Panel4;
  QGroupBox* Toplamlar;
  QLabel* aratoplaml;
  QLabel* Label4;  // "İndirim Toplam:"
  QLabel* indiriml;
  QLabel* nettutarl;
  QLabel* Label6;  // "Vergi:"
  QLabel* vergil;
  QLabel* geneltoplaml;
  QPushButton* Button1;  // "Gönder"
  QPushButton* Button2;  // "Excel Kaydet"
  QMenu* PopupMenu1;
  QAction* Deitir1;      // "Satır Değiştir"
  QAction* SatrSil1;     // "Satır Sil"
  QAction* HepsiniSil1;  // "Hepsini Sil"

  void ssepetShow();
  void SepetYukle();
  // Loads the basket from the server after a write that failed, without a second connection message.
  void SepetiYenile();
  void ToplamlariHesapla();
  void CariBakiyeUyariBak();  // starts the lookup on a thread of its own
  int CalisanUyariSayisi() const { return uyariSayisi_->load(); }
  void cxGrid2Resize();
  void SepetKolonlariDuzenle();
  void Button4Click() { HepsiniIsaretle(1); }
  void Button5Click() { HepsiniIsaretle(0); }
  // Writes one mark; bildir 1 shows the connection message when the server cannot be reached.
  TCagriSonucu SecimGuncelle(int sirano, int secim, int bildir = 1);
  void Deitir1Click();
  void cxGridDBTableView1DblClick() { Deitir1Click(); }
  void SatrSil1Click();
  void HepsiniSil1Click();
  void Button2Click();
  void Button1Click();
  TSiparisIndirimler EkIndirimleriAl();
  bool SiparisiGonder(int kargoFirma, int kargoTuru, int teslimTuru, const QString& not_, TSiparisSonuc sonuc,
                      const TSiparisIndirimler& oranlar);
  void RolleriUygula(const TRolKurallari& r);
  // Short screens: the selection bar moves beside the totals and the totals panel is lower,
  // so that the grid keeps its rows.
  void KisaYerlesimAta(bool kisa);
  QShortcut* GonderKisayolu() const { return gonderKisayolu_; }

 signals:
  void UyariYazildi(const QString& metin);
  void ToplamDegisti(double genelToplam);  // every run of ToplamlariHesapla

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void KolonlariKur();
  void AltPanelleriKur(QWidget* sayfa);
  void HepsiniIsaretle(int secim);
  // A delete call; an error of it is shown after hataOnEki and the basket is reloaded.
  bool SilmeCagrisi(const TSunucuCagrisi& cagri, const QString& hataOnEki);
  // Loads the basket into hedef (a set of its own); false when the call did not answer.
  bool SepetiOku(TClientDataSet& hedef, const TCagriAyari& ayar);
  void SepetiGoster(TClientDataSet& yeni);  // hands a loaded set to sepet, caption and totals
  // Reads the basket again just before the order: true when the marked lines and the total are
  // what the confirmation showed. Otherwise the basket is shown as the server has it and the user told.
  bool OnaylananHalde(const TSeciliResim& onaylanan);

  TSayfaBaglami baglam_;
  double FSepetTutar = 0;
  QShortcut* gonderKisayolu_ = nullptr;
  std::function<void()> kisayolEtkin_;
  std::shared_ptr<std::atomic_int> uyariSayisi_;
};
