// The integer reading of settings texts.
#include "StrToIntDef.h"

#include <optional>

namespace ykew {

namespace {

// Base-16 texts may fill all 32 bits, so any bit pattern from "$0" to "$FFFFFFFF" is accepted.
constexpr quint64 kMaxUnsigned32 = 0xFFFFFFFFu;
// Base-10 texts must fit a signed 32-bit value; DecimalDigits allows one more for a negative sign,
// so "-2147483648" is accepted and "2147483648" is not.
constexpr quint64 kMaxPositive32 = 0x7FFFFFFFu;

// Gives -1 for any character that is not a base-16 digit, which makes HexDigits refuse the whole
// text.
int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Base-16 digits filling at most 32 bits; the sign is applied modulo 2^32.
std::optional<qint32> HexDigits(QStringView digits, bool negative) {
    // Reached by texts such as "$" or "-$", which spell no number and so give the default.
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = HexValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<quint64>(digit);
        // Checked after every digit, so the value never exceeds 2^36 and cannot overflow; leading
        // zeros are free, as in "$000000001".
        if (value > kMaxUnsigned32)
            return std::nullopt;
    }
    quint32 bits = static_cast<quint32>(value);
    if (negative)
        bits = 0u - bits;
    return static_cast<qint32>(bits);
}

std::optional<qint32> DecimalDigits(QStringView digits, bool negative) {
    if (digits.isEmpty())
        return std::nullopt;
    const quint64 limit = negative ? kMaxPositive32 + 1 : kMaxPositive32;
    quint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    const qint64 signedValue = negative ? -static_cast<qint64>(value) : static_cast<qint64>(value);
    return static_cast<qint32>(signedValue);
}

std::optional<qint32> ParseInteger(QStringView text) {
    // The "0x" form is tested before blanks and sign, so " 0x10" and "-0x10" fail on the 'x' in
    // DecimalDigits; "0x" alone has size 2 and fails the same way.
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        return HexDigits(text.mid(2), false);

    qsizetype i = 0;
    // Only spaces are skipped, and only in front; a trailing blank is a non-digit and gives the
    // default.
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i < text.size() && text[i] == u'$')
        return HexDigits(text.mid(i + 1), negative);
    return DecimalDigits(text.mid(i), negative);
}

} // namespace

int StrToIntDef(const QString& text, int defaultValue) {
    return ParseInteger(text).value_or(defaultValue);
}

} // namespace ykew
