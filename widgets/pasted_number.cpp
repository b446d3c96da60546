#include "widgets/pasted_number.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "engine/language.h"

namespace hallbrook {
namespace {

// The problems a French reader can meet are in the catalog; the English form's own never show in French.
class PasteText {
  Q_DECLARE_TR_FUNCTIONS(PasteText)
};

// A pasted text is shown in its message up to this many characters.
constexpr qsizetype kShownLength = 40;

bool IsPlainDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool French() { return CurrentLanguage() == Language::French; }

// Plus and minus, the mathematical minus and their full-width forms.
bool IsSign(char32_t c) { return c == U'+' || c == U'-' || c == 0x2212 || c == 0xFF0B || c == 0xFF0D; }

// A field's own sign is taken off only when it cannot be part of a number: a currency symbol that is
// a digit or a point stays a character of the number, as it does when typed.
bool CanTakeOff(const QString& sign) {
  for (const QChar c : sign) {
    if (!IsPlainDigit(c.unicode()) && c != u'.' && c != u',' && !c.isSpace()) return true;
  }
  return false;
}

// Digits 0 to 9 with commas between thousands, or without commas.
bool IsWholePart(const QString& text) {
  static const QRegularExpression whole(QStringLiteral("^(?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]*)$"));
  return whole.match(text).hasMatch();
}

// The comma and the point as the field reads them, in the number's digits, commas and points alone.
void CheckSeparators(const QString& body, const NumberForm& form, QStringList& problems) {
  QString core;
  for (const QChar c : body) {
    if (IsPlainDigit(c.unicode()) || c == u',' || c == u'.') core += c;
  }
  const qsizetype point = core.indexOf(u'.');
  const QString wholePart = point < 0 ? core : core.left(point);
  const QString fraction = point < 0 ? QString() : core.mid(point);
  if (!IsWholePart(wholePart) || fraction.contains(u',')) {
    problems << QStringLiteral(
        "the comma is read here as a grouping separator between thousands, "
        "never as a decimal comma");
  }
  if (!form.decimals && point >= 0) {
    problems << QStringLiteral("the point is not read here: this field takes whole numbers only");
  } else if (core.count(u'.') > 1) {
    problems << QStringLiteral("the point is read here as the decimal point, so it comes only once");
  }
}

// The French form: blanks (the no-break ones the program writes, or plain ones) between thousands and
// one decimal comma; a point is no separator there, so it is refused as another character.
bool IsFrenchWholePart(const QString& text) {
  static const QRegularExpression whole(
      QStringLiteral("^(?:[0-9]{1,3}(?:[ \\x{00A0}\\x{202F}][0-9]{3})+|[0-9]*)$"));
  return whole.match(text).hasMatch();
}

void CheckFrenchSeparators(const QString& body, const NumberForm& form, QStringList& problems) {
  QString core;
  for (const QChar c : body) {
    if (IsPlainDigit(c.unicode()) || c == u',' || c.isSpace()) core += c;
  }
  const qsizetype comma = core.indexOf(u',');
  const QString wholePart = comma < 0 ? core : core.left(comma);
  const QString fraction = comma < 0 ? QString() : core.mid(comma);
  if (!IsFrenchWholePart(wholePart) ||
      std::any_of(fraction.begin(), fraction.end(), [](QChar c) { return c.isSpace(); })) {
    problems << PasteText::tr("a blank is read here only between thousands");
  }
  if (!form.decimals && comma >= 0) {
    problems << PasteText::tr("the comma is not read here: this field takes whole numbers only");
  } else if (core.count(u',') > 1) {
    problems << PasteText::tr("the comma is read here as the decimal comma, so it comes only once");
  }
}

}  // namespace

// In French the currency symbol follows the amount ("250 000,50 $"), as the fields show it.
NumberForm AmountForm(const QString& currencySymbol) {
  if (French()) return {true, QString(), currencySymbol};
  return {true, currencySymbol, QString()};
}

NumberForm PercentForm() { return {true, QString(), QStringLiteral("%")}; }

NumberForm WholeNumberForm() { return {false, QString(), QString()}; }

PastedNumber ReadPastedNumber(const QString& text, const NumberForm& form) {
  PastedNumber read;
  QString body = text.trimmed();
  if (!form.prefix.isEmpty() && CanTakeOff(form.prefix) && body.startsWith(form.prefix)) {
    body = body.mid(form.prefix.size()).trimmed();
  }
  if (!form.suffix.isEmpty() && CanTakeOff(form.suffix) && body.endsWith(form.suffix)) {
    body.chop(form.suffix.size());
    body = body.trimmed();
  }

  const bool french = French();
  const char32_t decimalSeparator = french ? U',' : U'.';
  bool anyDigit = false;
  bool otherDigits = false;
  bool sign = false;
  bool blankInside = false;
  bool exponent = false;
  QList<char32_t> others;
  // Read by code point: digits and letters beyond the first 65,536 are one character each.
  const QList<uint> codes = body.toUcs4();
  for (qsizetype i = 0; i < codes.size(); ++i) {
    const char32_t c = codes[i];
    const char32_t before = i > 0 ? codes[i - 1] : 0;
    const char32_t after = i + 1 < codes.size() ? codes[i + 1] : 0;
    if (IsPlainDigit(c)) {
      anyDigit = true;
    } else if (QChar::isDigit(c)) {
      anyDigit = otherDigits = true;
    } else if ((c == U'e' || c == U'E') && (IsPlainDigit(before) || before == decimalSeparator) &&
               (IsPlainDigit(after) || IsSign(after))) {
      exponent = true;
      if (IsSign(after)) ++i;  // the exponent's own sign
    } else if (IsSign(c)) {
      sign = true;
    } else if (QChar::isSpace(c)) {
      blankInside = !french;  // French groups thousands with blanks: its separators' check reads them
    } else if (c != U',' && (french || c != U'.') && !others.contains(c)) {
      others << c;
    }
  }

  if (!anyDigit) return read;  // not a number at all: refused without a word
  if (otherDigits) read.problems << PasteText::tr("only the digits 0 to 9 are read here");
  if (sign) read.problems << PasteText::tr("a sign is not read here");
  if (exponent) read.problems << PasteText::tr("an exponent (\"e\") is not read here");
  if (blankInside) read.problems << QStringLiteral("a blank inside the number is not read here");
  if (french) {
    CheckFrenchSeparators(body, form, read.problems);
  } else {
    CheckSeparators(body, form, read.problems);
  }
  QStringList shown;
  for (const char32_t c : others) shown << QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1));
  if (shown.size() == 1) {
    read.problems << PasteText::tr("the character %1 is not read here").arg(shown.front());
  } else if (shown.size() > 1) {
    read.problems
        << PasteText::tr("the characters %1 are not read here").arg(shown.join(QStringLiteral(", ")));
  }
  if (!read.problems.isEmpty()) return read;

  read.accepted = true;
  if (french) {
    body.removeIf([](QChar c) { return c.isSpace(); });
  } else {
    body.remove(u',');
  }
  read.characters = body;
  return read;
}

QString PastedNumberMessage(const QString& text, const QStringList& problems) {
  QString shown;
  for (const QChar c : text) shown += c.category() == QChar::Other_Control ? QChar(u' ') : c;
  if (shown.size() > kShownLength) shown = shown.left(kShownLength) + QStringLiteral("...");
  return PasteText::tr("The pasted text \"%1\" is not a number in this field's form: %2.")
      .arg(shown, problems.join(QStringLiteral("; ")));
}

}  // namespace hallbrook
