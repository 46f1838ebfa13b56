// The texts of writes refused because the table file or the record is no longer what the set
// read: the record kept in edit state, the user told to reset the data set.
#pragma once

#include <QDir>
#include <QString>

namespace ykew::fixture {

// `action`: "saved" or "deleted".
inline QString refusal(const QString& action, const QString& cause) {
    return QStringLiteral("The record was not %1: %2. Undo the changes and reset the data set.")
        .arg(action, cause);
}

inline QString recordGone(const QString& file) {
    return QStringLiteral("another program has deleted it from the table file '%1'")
        .arg(QDir::toNativeSeparators(file));
}

inline QString recordChanged(const QString& file) {
    return QStringLiteral("another program has changed it in the table file '%1' since it was read")
        .arg(QDir::toNativeSeparators(file));
}

// `how`: "deleted", "replaced by another file" or "overwritten by another program".
inline QString tableFileGone(const QString& file, const QString& how) {
    return QStringLiteral("the table file '%1' has been %2")
        .arg(QDir::toNativeSeparators(file), how);
}

} // namespace ykew::fixture
