/*
 * Turns hexadecimal text into bytes, one pair of digits per byte, in either letter case. Any other
 * character throws.
 */
#include "platform/core/hexmetin.h"

#include "platform/core/sayibicim.h"

namespace {
int Hane(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}
}  // namespace

QByteArray HexMetniCoz(const QString& metin) {
  QByteArray b;
  b.reserve((metin.size() + 1) / 2);
  for (qsizetype i = 0; i < metin.size(); i += 2) {
    const QString parca = metin.mid(i, 2);
    int deger = 0;
    for (QChar c : parca) {
      const int h = Hane(c);
      if (h < 0)
        throw EDonusumHatasi(QStringLiteral("'%1' geçerli bir onaltılık sayı değil").arg(parca).toStdString());
      deger = deger * 16 + h;
    }
    // A last single digit gives a byte worth that digit alone: "A" gives 10.
    b.append(char(deger));
  }
  return b;
}
