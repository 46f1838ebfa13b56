// The failures the platform layers raise. Their text is what the application object shows in its
// message box, so each is complete and readable on its own.
#pragma once

#include <QString>
#include <stdexcept>

namespace ykew {

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

} // namespace ykew
