/*
 * Shared helpers: the connection opener with its retry loop and replaceable pause, data-set
 * checks, URL encoding, the browser finder and the discount step. BaglantiAcBeklemeKur sets the
 * pause function in one static slot guarded by a mutex, and each BaglantiAc reads it from there.
 * SeciliVarmi moves the data set's cursor, so callers find it on the matching row.
 */
#include "session/utils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QUrl>
#include <cstdio>

#include "platform/core/veriseti.h"
#include "platform/rpc/dsbaglanti.h"
#include "session/beklesinu.h"

double IskontoDus(double tutar, double yuzde) {
  // For 200 and 15 this gives 200 - 200*15/100 = 170; a rate of 0 or below returns the amount
  // unchanged.
  if (yuzde > 0) return tutar - tutar * yuzde / 100;
  return tutar;
}

namespace {

QMutex beklemeKilidi;
std::function<void(int)>& Bekleme() {
  static std::function<void(int)> b;
  return b;
}

}  // namespace

// ---------------------------------------------------------------- connection opener

void BaglantiAcBeklemeKur(std::function<void(int ms)> bekle) {
  QMutexLocker kilit(&beklemeKilidi);
  Bekleme() = std::move(bekle);
}

bool BaglantiAc(TSQLConnection& con, int bildir) {
  std::function<void(int)> bekle;
  {
    QMutexLocker kilit(&beklemeKilidi);
    // The function is copied under the lock and called outside it, so a long pause never holds the
    // mutex against BaglantiAcBeklemeKur.
    bekle = Bekleme();
  }
  if (!bekle) bekle = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };

  con.Close();
  // At most 11 opens and 10 pauses, so a connection that never opens costs about 5 seconds of
  // waiting with the default pause.
  for (int deneme = 1; deneme <= BaglantiAcDenemeSayisi; ++deneme) {
    try {
      con.Open();
      if (con.Connected()) break;
    } catch (...) {
      // the next attempt follows; the last error is not shown
    }
    con.Close();
    // No pause after the last attempt: nothing follows it.
    if (deneme < BaglantiAcDenemeSayisi) bekle(BaglantiAcBeklemeMs);
  }
  const bool acik = con.Connected();
  if (!acik && bildir == 1) MesajGoster(QString::fromUtf8(BaglantiKurulamiyorMetni), mtHata, {mbOK}, mbOK);
  return acik;
}

// ---------------------------------------------------------------- data-set helpers

bool VeriVarmi(TClientDataSet* ds) { return ds && ds->Active() && ds->RecordCount() != 0; }

bool SeciliVarmi(TClientDataSet* ds) {
  if (!VeriVarmi(ds)) return false;
  TField* sec = ds->FindField(QStringLiteral("SEC"));
  ds->First();
  // The cursor stays on the first row whose SEC is 1; with no such row, or no SEC field, it ends
  // past the last row and the result is false.
  while (!ds->Eof()) {
    if (sec && !sec->IsNull() && sec->AsFloat() == 1.0) return true;
    ds->Next();
  }
  return false;
}

void FloatAlanBicimle(TClientDataSet* ds) {
  if (!ds) return;
  for (int i = 0; i < ds->FieldCount(); ++i) {
    TField* f = ds->Fields(i);
    if (f && f->DataType() == TFieldType::ftFloat) f->SetDisplayFormat(QStringLiteral("#,###,##0.00"));
  }
}

// ---------------------------------------------------------------- text and files

QString UrlKodla(const QString& metin) { return QString::fromLatin1(QUrl::toPercentEncoding(metin)); }

QStringList ChromeAdaylari() {
#ifdef Q_OS_WIN
  return {QStringLiteral("C:\\Program Files (x86)\\Google\\Chrome\\Application\\chrome.exe"),
          QStringLiteral("C:\\Program Files (x86)\\Google\\Application\\chrome.exe"),
          QStringLiteral("C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe"),
          QStringLiteral("C:\\Program Files\\Google\\Chrome\\chrome.exe"),
          QStringLiteral("C:\\Users\\") + KullaniciAdiAl() +
              QStringLiteral("\\AppData\\Local\\Google\\Chrome\\Application\\chrome.exe")};
#else
  return {QStringLiteral("/usr/bin/google-chrome"), QStringLiteral("/usr/bin/google-chrome-stable"),
          QStringLiteral("/usr/bin/chromium"),      QStringLiteral("/usr/bin/chromium-browser"),
          QStringLiteral("/snap/bin/chromium"),     QStringLiteral("/opt/google/chrome/chrome")};
#endif
}

QString IlkVarOlanDosya(const QStringList& adaylar) {
  // isFile is false for missing paths and for folders, so the first candidate in list order that
  // is a real file wins.
  for (const QString& yol : adaylar)
    if (QFileInfo(yol).isFile()) return yol;
  return {};
}

QString ChromeYoluBul() { return IlkVarOlanDosya(ChromeAdaylari()); }
