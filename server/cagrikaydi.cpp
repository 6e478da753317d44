/*
 * Records each routed call as one compact JSON line, held in a byte-bounded queue and also
 * appended to a file if one was opened by the constructor. Ekle cuts long texts, builds the line,
 * evicts the oldest lines until it fits, then stores and writes it under the mutex, so memory and
 * file get lines in the same order.
 */
#include "cagrikaydi.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace {

// A string longer than kEnUzunMetin is cut at any depth; for example, 3000 characters become the
// first 2048 plus "…(3000 karakter)". Arrays and objects nested deeper than 4 become "…", and an
// array keeps 64 items followed by a marker with its full count.
QJsonValue Kisalt(const QJsonValue& v, int derinlik = 0) {
  if (v.isString()) {
    const QString s = v.toString();
    if (s.size() <= CagriKaydi::kEnUzunMetin) return v;
    return s.left(CagriKaydi::kEnUzunMetin) + QStringLiteral("…(%1 karakter)").arg(s.size());
  }
  if (derinlik > 4) return QStringLiteral("…");
  if (v.isArray()) {
    QJsonArray a;
    const QJsonArray kaynak = v.toArray();
    for (qsizetype i = 0; i < kaynak.size(); ++i) {
      if (i == 64) {
        a.append(QStringLiteral("…(%1 öğe)").arg(kaynak.size()));
        break;
      }
      a.append(Kisalt(kaynak.at(i), derinlik + 1));
    }
    return a;
  }
  if (v.isObject()) {
    QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) it.value() = Kisalt(it.value(), derinlik + 1);
    return o;
  }
  return v;
}

}  // namespace

CagriKaydi::CagriKaydi(const QString& dosyaYolu, qsizetype butce) : butce_(butce) {
  if (dosyaYolu.isEmpty()) return;
  dosya_.setFileName(dosyaYolu);
  if (!dosya_.open(QIODevice::WriteOnly | QIODevice::Append))
    throw std::runtime_error(("Çağrı kaydı dosyası açılamadı: " + dosyaYolu).toStdString());
}

void CagriKaydi::Ekle(const QString& yontem, const QJsonArray& params) {
  const QJsonObject satirNesnesi{
      {QStringLiteral("yontem"), yontem.left(128)},
      {QStringLiteral("params"), Kisalt(params)},
      {QStringLiteral("zaman"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
  // members in the order yontem, params, zaman
  QByteArray satir = "{\"yontem\":" +
                     QJsonDocument(QJsonArray{satirNesnesi.value(QStringLiteral("yontem"))}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
                     ",\"params\":" +
                     QJsonDocument(satirNesnesi.value(QStringLiteral("params")).toArray()).toJson(QJsonDocument::Compact) +
                     ",\"zaman\":\"" + satirNesnesi.value(QStringLiteral("zaman")).toString().toLatin1() + "\"}\n";
  // A line over kEnUzunSatir is rebuilt with its parameters replaced by its own byte count. The
  // method name goes into a one-element array whose brackets are cut off, which yields a
  // JSON-escaped string.
  if (satir.size() > kEnUzunSatir)
    satir = "{\"yontem\":" + QJsonDocument(QJsonArray{yontem.left(128)}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
            ",\"params\":[\"…(" + QByteArray::number(satir.size()) + " bayt)\"],\"zaman\":\"" +
            satirNesnesi.value(QStringLiteral("zaman")).toString().toLatin1() + "\"}\n";
  std::lock_guard<std::mutex> k(kilit_);
  // Oldest lines go first. The loop stops on an empty queue, so a single line larger than the
  // budget is still kept and bayt_ can exceed butce_.
  while (!satirlar_.empty() && bayt_ + satir.size() > butce_) {
    bayt_ -= satirlar_.front().size();
    satirlar_.pop_front();
  }
  bayt_ += satir.size();
  satirlar_.push_back(satir);
  if (dosya_.isOpen()) {
    dosya_.write(satir);
    dosya_.flush();
  }
}

QByteArray CagriKaydi::Satirlar() const {
  std::lock_guard<std::mutex> k(kilit_);
  QByteArray s;
  s.reserve(bayt_);
  for (const auto& l : satirlar_) s += l;
  return s;
}

qsizetype CagriKaydi::Bayt() const {
  std::lock_guard<std::mutex> k(kilit_);
  return bayt_;
}

void CagriKaydi::Temizle() {
  std::lock_guard<std::mutex> k(kilit_);
  satirlar_.clear();
  bayt_ = 0;
}
