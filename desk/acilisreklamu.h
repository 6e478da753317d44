#pragma once
// The opening advertisements: one picture with its title at a time, leafed through with the
// two arrow buttons or the arrow keys; a click on a picture that has a link closes the window
// with OK and leaves the link in `arama` for the main window to follow. Any other key, "Kapat"
// or a click on a picture without a link closes it with Cancel.

#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>

#include "mainwindow/sayfabaglami.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class TMesgulGosterge;
class TOrantiliResim;
class TSQLConnection;

class Tacilisreklam : public QDialog {
  Q_OBJECT
 public:
  explicit Tacilisreklam(QWidget* AOwner = nullptr);
  ~Tacilisreklam() override;

  // Takes a clone of the context's connection and starts loading advertisement 1.
  void Ac(const TSayfaBaglami& baglam);

  std::unique_ptr<TSQLConnection> con;
  int sirasi = 1;
  int adet = 0;
  QString arama;

  QLabel* Label1;           // title
  TOrantiliResim* cxImage1; // picture
  QSlider* yakinlastir;     // the picture's zoom
  QPushButton* Button1;     // previous
  QPushButton* Button2;     // next
  TMesgulGosterge* gifstokara;
  QLabel* Label2;           // "position / count"
  QPushButton* Button1xxx;  // "Kapat"

  void REsimGoster(int i);
  void Button1Click();
  void Button2Click();
  void Button1xxxClick() { reject(); }
  void cxImage1Click();
  // Handles a key before the controls: the arrows leaf, any other key closes.
  void FormKeyDown(int tus);
  int SurenYukleme() const { return suren_; }

 signals:
  void ReklamGosterildi(int sira);  // a load has ended and its advertisement is shown
  void YuklemeBitti();              // a load has ended (shown or not)

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void SiraYaz();
  void Yakinlastir(int yuzde);

  TSayfaBaglami baglam_;
  QScrollArea* alan_;
  int suren_ = 0;  // loads still running
};
