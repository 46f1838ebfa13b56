// Errors of the database engine and of the data-access layer. Their text is what the
// application object shows in its message box, so it must be complete and readable.
#pragma once

#include <QString>
#include <stdexcept>

namespace ykew {

// A failure of the data-access layer ("Field 'Title' not found", "Cannot modify a read-only
// dataset", "Field 'Name' must have a value").
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// A failure inside the engine itself: configuration file, table files, SQL.
class EDBEngineError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

} // namespace ykew
