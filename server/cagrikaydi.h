#pragma once
// The server's call log: one JSON line per routed call {"yontem":..,"params":[..],"zaman":".."},
// kept in memory (readable and clearable through the admin endpoints) and, when a file is
// given, appended to that file as well. Long texts in the parameters are cut; the memory keeps
// the newest lines within a byte budget.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QString>
#include <deque>
#include <mutex>

class CagriKaydi {
 public:
  static constexpr qsizetype kEnUzunMetin = 2048;              // characters kept of one text
  static constexpr qsizetype kEnUzunSatir = 64 << 10;         // a longer line keeps only its size
  static constexpr qsizetype kVarsayilanButce = 32ll << 20;    // bytes of lines kept in memory

  // dosyaYolu empty: memory only. Throws std::runtime_error when the file cannot be opened.
  explicit CagriKaydi(const QString& dosyaYolu = {}, qsizetype butce = kVarsayilanButce);
  void Ekle(const QString& yontem, const QJsonArray& params);
  QByteArray Satirlar() const;  // every line kept, each ending with '\n'
  qsizetype Bayt() const;       // bytes of the lines kept
  void Temizle();               // clears the memory; the file keeps its history

 private:
  mutable std::mutex kilit_;
  std::deque<QByteArray> satirlar_;
  qsizetype bayt_ = 0;
  qsizetype butce_;
  QFile dosya_;
};
