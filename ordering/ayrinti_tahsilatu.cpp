/*
 * Builds the "Evrak Ayrıntı" window of a collection: a grid on TAH with the columns of
 * kTahsilatKolonlari, and a bottom strip with a hidden "PDF Al" button followed by the Excel and
 * close buttons. For a virtual-POS payment, belgeyazClick asks the server for the receipt by
 * sirano over con and saves the bytes into the documents folder. It replaces any earlier file of
 * the same name and opens the saved file. The opener must set con and sirano before the button can
 * be used.
 */
#include "ordering/ayrinti_tahsilatu.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "mainwindow/sayfabaglami.h"
#include "ordering/belgekutulari.h"
#include "platform/core/veriseti.h"
#include "platform/grid/excelkaydet.h"
#include "platform/grid/izgara.h"
#include "platform/grid/kolontablosu.h"
#include "session/belgekaydet.h"
#include "session/disacici.h"
#include "session/proxim.h"
#include "session/utils.h"

namespace {

// The collection grid's columns: the server's field names are the captions.
const TKolonTanimi kTahsilatKolonlari[] = {
    {"Tarih", nullptr, 1, Goster, Sun},
    {"Türü", nullptr, 1, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, false, "Turu"},
    {"Cins", nullptr, 1, Goster, Sun},
    {"Vade", nullptr, 1, Goster, Sun},
    {"Tutar", nullptr, 1, Goster, Sun, Sag},
    {"Açıklama", nullptr, 2, Goster, Sun, Sol, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, false, "Aciklama"},
    {"EvrakNo", nullptr, 1, Gizle, Sun},
    {"Ref", nullptr, 1, Gizle, Sun},
    {"Saat", nullptr, 1, Gizle, Sun},
    {"Kur", nullptr, 1, Gizle, Sunma},
    {"KurTL", nullptr, 1, Gizle, Sunma},
    {"Döviz Tutar", nullptr, 1, Gizle, Sunma, Sag, TKolonTuru::Metin, nullptr, TOzetTuru::Yok, false, "DovizTutar"},
};

}  // namespace

Tayrinti_tahsilat::Tayrinti_tahsilat(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("ayrinti_tahsilat"));
  setWindowTitle(QStringLiteral("Evrak Ayrıntı"));
  resize(1064, 529);
  // EkranaSigdir runs after resize, so it acts on that starting size.
  EkranaSigdir(this);
  TAH = new TClientDataSet(this);
  TAH->setObjectName(QStringLiteral("TAH"));

  QVBoxLayout* dikey = nullptr;
  cxGrid1 = BelgeIzgarasiEkle(this, dikey, "cxGrid1", QStringLiteral("cxGrid1DBTableView1"), kTahsilatKolonlari, TAH);
  cxGrid1->SetOtomatikGenislik(true);

  // ExcelKapatSeridi builds the bottom strip and sets Button2 and Kapat. The PDF button is added
  // to the same strip below.
  QWidget* alt = ExcelKapatSeridi(this, Button2, Kapat, "Kapat");
  belgeyaz = AltDugme(alt, QStringLiteral("PDF Al"), "belgeyaz", QStyle::SP_FileIcon);
  belgeyaz->setVisible(false);
  // The cast relies on the strip's layout being a QHBoxLayout. Inserting at index 0 puts "PDF Al"
  // leftmost.
  static_cast<QHBoxLayout*>(alt->layout())->insertWidget(0, belgeyaz);
  setTabOrder(cxGrid1, belgeyaz);  // the keys go left to right along the row
  dikey->addWidget(alt);
  connect(Kapat, &QPushButton::clicked, this, [this] { KapatClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(belgeyaz, &QPushButton::clicked, this, [this] { belgeyazClick(); });
}

void Tayrinti_tahsilat::EnIyile() {
  FloatAlanBicimle(TAH);
  cxGrid1->EnUygunGenislik();
}

QString Tayrinti_tahsilat::MakbuzDosyaAdi(int no) {
  // For example, number 42 gives "sanalposodeme42.pdf".
  return QStringLiteral("sanalposodeme") + QString::number(no) + QStringLiteral(".pdf");
}

QString Tayrinti_tahsilat::belgeyazClick() {
  const QString klasor = BelgelerKlasoru();
  const QString ad = MakbuzDosyaAdi(sirano);
  const QString yol = KlasordekiYol(klasor, ad);
  // An older receipt of the same number goes first, so that only this fetch's copy opens.
  if (QFile::exists(yol)) QFile::remove(yol);

  TSayfaBaglami b;
  b.baglanti = con;
  b.pencere = this;
  QByteArray veri;
  // tam stays false unless the server reports a nonzero size and AkisKopyala copies the stream
  // into veri. A reported size of 0 counts as no receipt.
  bool tam = false;
  // Every failure of the call stays silent: nothing is saved and nothing opens.
  SunucuCagir(
      b,
      [&](TServerMethods1Client& p) {
        qint64 boy = 0;
        QIODevice* akis = p.SAnalPosPdfVer(sirano, boy);
        tam = boy != 0 && AkisKopyala(akis, boy, veri);
      },
      {0, THataGosterimi::Sessiz});
  if (!tam) return {};
  // Degistir lets the save overwrite a file of the same name.
  const TBelgeKaydi k = BelgeKaydet(klasor, ad, veri, TVarOlanDosya::Degistir);
  if (!k.tamam) {
    MesajGoster(k.hata, mtHata, {mbOK}, mbOK);
    return {};
  }
  // The file is opened only if it exists at the path the save reported, and that path is returned
  // either way.
  if (QFile::exists(k.yol)) DosyaAc(k.yol);
  return k.yol;
}

void Tayrinti_tahsilat::Button2Click() { ExcelKaydetDialogla(cxGrid1, this); }
