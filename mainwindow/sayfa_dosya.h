#pragma once
// The files page: the documents the supplier offers, each with its type icon, a download
// button and a progress bar. A download runs on a worker (the window stays usable and the bar
// moves); the document is saved on the desktop under a checked plain name and opened.

#include <QObject>
#include <QString>
#include <memory>

#include "mainwindow/sayfabaglami.h"

class TClientDataSet;
class TVeriIzgarasi;

// The type code of a file name by its extension: 4 PDF, 6 spreadsheet, 2 picture, 3 document,
// 5 presentation, 1 database, 0 anything else (no extension too).
int DosyaTuruBul(const QString& dosyaAdi);

class TDosyaSayfasi : public QObject {
  Q_OBJECT
 public:
  TDosyaSayfasi(const TSayfaBaglami& baglam, QObject* parent = nullptr);
  ~TDosyaSayfasi() override;

  TClientDataSet* dosyatable;  // SIRANO, TUR, ACIKLAMA, DOSYAYOL, ILERI
  TVeriIzgarasi* cxgriddosyalar;

  // Loads the list once per run (while it is not open and no download runs).
  void tabdosyaShow();
  void DosyalarGetir();
  bool Yukleniyor() const { return yukleniyor_; }

  // The download button of a row: the question, then BelgeyiIndir.
  void IndirTiklandi(int satir);
  void BelgeyiIndir(int sirano);
  bool IndirmeYapiliyor() const { return _indirmeyapiliyormu; }

  // The folder documents are saved in (the desktop); tests point it elsewhere.
  void SetKlasor(const QString& klasor) { klasor_ = klasor; }

 signals:
  void YuklemeBitti(bool basarili);
  void IlerlemeDegisti(int sirano, int yuzde);
  // A download has ended; yol is the saved file (empty when nothing was saved).
  void IndirmeBitti(int sirano, const QString& yol);

 private:
  void IlerlemeYaz(int sirano, int yuzde);

  TSayfaBaglami baglam_;
  QString klasor_;
  bool yukleniyor_ = false;
  bool _indirmeyapiliyormu = false;
  std::shared_ptr<std::atomic_bool> bitti_;
};
