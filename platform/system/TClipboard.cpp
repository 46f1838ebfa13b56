// Plain-text clipboard over QClipboard.
#include "TClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace ykew {

namespace {

// The one MIME type that HasFormat treats as CF_TEXT.
const QString plainText = QStringLiteral("text/plain");

// Null unless a QGuiApplication is running, so without one every method reports no data or does
// nothing instead of touching the clipboard.
QClipboard* systemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

} // namespace

bool TClipboard::HasFormat(unsigned format) const {
    const QClipboard* clipboard = systemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return false;
    switch (format) {
    case CF_TEXT:
        return data->hasFormat(plainText);
    case CF_BITMAP:
        return data->hasImage();
    default:
        return false;
    }
}

QString TClipboard::AsText() const {
    if (!HasFormat(CF_TEXT))
        return {};
    // HasFormat has just confirmed that the clipboard and its MIME data exist.
    return systemClipboard()->mimeData()->text();
}

void TClipboard::SetAsText(const QString& text) {
    QClipboard* clipboard = systemClipboard();
    if (!clipboard)
        return;
    // A fresh mime object holding the one format replaces everything that was there.
    auto* data = new QMimeData;
    data->setText(text);
    // QClipboard takes ownership of the MIME data passed to setMimeData.
    clipboard->setMimeData(data);
}

void TClipboard::Clear() {
    if (QClipboard* clipboard = systemClipboard())
        clipboard->clear();
}

// A function-local static, built on the first call and shared by every caller.
TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}

} // namespace ykew
