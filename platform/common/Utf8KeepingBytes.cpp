// Decoding and encoding text that keeps the bytes which are not UTF-8.
#include "Utf8KeepingBytes.h"

#include <QStringDecoder>
#include <algorithm>
#include <iterator>

namespace ykew {

namespace {

// Bytes 0x80 to 0xFF that are not UTF-8 stand for themselves as U+DC80 to U+DCFF, which no
// well-formed UTF-8 can hold, so that reading and writing again gives the same bytes.
constexpr char16_t RawByteBase = 0xDC00;

bool IsRawByte(QStringView text, qsizetype i) {
    const char16_t unit = text[i].unicode();
    return unit >= RawByteBase + 0x80 && unit <= RawByteBase + 0xFF &&
           !(i > 0 && text[i - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence that starts at `at`; 0 when there is none.
qsizetype Utf8SequenceAt(QByteArrayView bytes, qsizetype at) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<uchar>(bytes[i]); };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    // The lead byte's high bits give the length; the shortest form is the only valid one.
    struct Form {
        uchar mask, bits;
        qsizetype length;
        char32_t smallest;
    };
    static constexpr Form forms[] = {
        {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Form* form = std::find_if(std::begin(forms), std::end(forms),
                                    [lead](const Form& f) { return (lead & f.mask) == f.bits; });
    if (form == std::end(forms))
        return 0;
    const qsizetype length = form->length;
    char32_t code = lead & static_cast<uchar>(~form->mask);
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < form->smallest || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

QString DecodeUtf8KeepingBytes(QByteArrayView bytes) {
    // Most texts are UTF-8 throughout and are decoded in one go.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString whole = utf8(bytes);
    if (!utf8.hasError())
        return whole;
    QString text;
    qsizetype run = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = Utf8SequenceAt(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(run, i - run));
        text += QChar(RawByteBase + static_cast<uchar>(bytes[i]));
        run = ++i;
    }
    return text + QString::fromUtf8(bytes.sliced(run));
}

QByteArray EncodeUtf8KeepingBytes(QStringView text) {
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsRawByte(text, i))
            continue;
        bytes += text.sliced(run, i - run).toUtf8();
        bytes += static_cast<char>(text[i].unicode() - RawByteBase);
        run = i + 1;
    }
    return bytes + text.sliced(run).toUtf8();
}

QString ReadableText(QStringView text) {
    QString readable = text.toString();
    for (qsizetype i = 0; i < readable.size(); ++i) {
        const QChar c = readable[i];
        if (c.isHighSurrogate() && i + 1 < readable.size() && readable[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || c.unicode() < 0x20 || c.unicode() == 0x7F)
            readable[i] = QChar::ReplacementCharacter;
    }
    return readable;
}

} // namespace ykew
