#pragma once
// The mail to the supplier: a subject and a free text, sent on a worker together with the
// firm's details from the server's record for this computer. The form stays open and can send
// again; while a mail is on its way neither "Gönder" nor "Kapat" does anything.

#include <QDialog>
#include <QStringList>
#include <memory>

#include "mainwindow/sayfabaglami.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSQLConnection;

// The lines as one comma-separated text: a line holding a blank, a control character, a comma
// or a double quote is enclosed in double quotes with its inner double quotes doubled; a
// single empty line gives "".
QString VirgulluMetin(const QStringList& satirlar);
// The lines of a multi-line text as the text box holds them (a last line break adds no line).
QStringList MetinSatirlari(const QString& metin);

class Tmailform : public QDialog {
  Q_OBJECT
 public:
  explicit Tmailform(QWidget* AOwner = nullptr);
  ~Tmailform() override;

  // Takes its own clone of the context's connection.
  void Ac(const TSayfaBaglami& baglam);

  std::unique_ptr<TSQLConnection> con;
  QLineEdit* baslik;     // "Konu:"
  QPlainTextEdit* konu;  // "Mail:"
  QPushButton* Button2;  // "Gönder"
  QPushButton* Button1;  // "Kapat"

  void Button2Click();
  void Button1Click();
  bool Gonderiyor() const { return gonderiyor_; }

 signals:
  void GonderimBitti();  // the send has ended and its message was shown

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  bool gonderiyor_ = false;
};
