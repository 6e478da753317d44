/*
 * Folds text so that searches and sort keys ignore Turkish letter forms and case. KatlaHarf maps
 * one character. TurkceKatla and KodKatla run it over a string: the first also collapses white
 * space, the second keeps only letters and digits. AramaKelimeleri splits the folded search text
 * into the words a search needs, and TurkceSiraAnahtari builds a key that sorts in Turkish
 * alphabetical order.
 */
#include "katlama.h"

namespace {

QChar KatlaHarf(QChar c) {
  switch (c.unicode()) {
    case u'İ': case u'I': case u'ı': case u'i': case u'Î': case u'î': return u'i';
    case u'Ş': case u'ş': return u's';
    case u'Ğ': case u'ğ': return u'g';
    case u'Ü': case u'ü': case u'Û': case u'û': return u'u';
    case u'Ö': case u'ö': return u'o';
    case u'Ç': case u'ç': return u'c';
    case u'Â': case u'â': return u'a';
    default: break;
  }
  // ASCII is lower-cased by adding 32 ('A' 65 becomes 'a' 97), so no locale is involved.
  if (c.unicode() < 128) {
    if (c >= u'A' && c <= u'Z') return QChar(c.unicode() + 32);
    return c;
  }
  return c.toLower();
}

}  // namespace

QString TurkceKatla(const QString& metin) {
  QString sonuc;
  sonuc.reserve(metin.size());
  bool bosluk = false;
  for (QChar c : metin) {
    if (c.isSpace()) {
      // A blank is owed only once something has been written, so leading white space vanishes. A
      // run of spaces emits one blank, and trailing white space emits nothing because no letter
      // follows it.
      bosluk = !sonuc.isEmpty();
      continue;
    }
    if (bosluk) sonuc += u' ';
    bosluk = false;
    sonuc += KatlaHarf(c);
  }
  return sonuc;
}

QString KodKatla(const QString& metin) {
  QString sonuc;
  sonuc.reserve(metin.size());
  for (QChar c : metin) {
    if (c.isLetterOrNumber()) sonuc += KatlaHarf(c);
  }
  return sonuc;
}

QStringList AramaKelimeleri(const QString& metin, bool* hepsi, qsizetype enCok) {
  QStringList kelimeler;
  bool joker = false;
  const QStringList parcalar = TurkceKatla(metin).split(u' ', Qt::SkipEmptyParts);
  for (QString k : parcalar) {
    if (kelimeler.size() >= enCok) break;  // the pairwise check below stays small
    const qsizetype once = k.size();
    k.remove(u'%');
    k.remove(u'*');
    // joker is set only for a word made entirely of wildcards; "fr*n" merely loses its star and
    // stays a word.
    if (k.size() != once && k.isEmpty()) joker = true;
    if (!k.isEmpty()) kelimeler << k;
  }
  // A word inside another word adds nothing: "fren frenler" searches as "frenler".
  kelimeler.removeDuplicates();
  QStringList ozgun;
  for (const QString& k : kelimeler) {
    bool icinde = false;
    for (const QString& d : kelimeler)
      if (d.size() > k.size() && d.contains(k)) icinde = true;
    if (!icinde) ozgun << k;
  }
  // All stocks match only when no real word survived and at least one word was pure wildcard; "%"
  // alone gives true, "% fren" gives false.
  if (hepsi) *hepsi = ozgun.isEmpty() && joker;
  return ozgun;
}

QString TurkceSiraAnahtari(const QString& metin) {
  static const QString kAlfabe = QStringLiteral("0123456789ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ");
  QString anahtar;
  anahtar.reserve(metin.size());
  for (QChar c : metin) {
    if (c.isSpace()) {
      anahtar += u' ';
      continue;
    }
    // Turkish capitals: i -> İ, ı -> I; the rest through the locale-independent upper case.
    QChar b = c == u'i' ? QChar(u'İ') : c == u'ı' ? QChar(u'I') : c.toUpper();
    const qsizetype i = kAlfabe.indexOf(b);
    if (i >= 0)
      anahtar += QChar(u'0' + static_cast<char16_t>(i));  // '0'..: after blank and punctuation
    else if (b.unicode() < u'0')
      anahtar += b;                                        // blank and punctuation first
    else
      anahtar += QChar(0x100 + b.unicode());               // anything else after the alphabet
  }
  return anahtar;
}
