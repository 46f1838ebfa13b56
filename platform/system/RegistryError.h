// The registry layer's error. Its text is what the application object shows in its message
// box, so it is complete and readable on its own.
#pragma once

#include <QString>
#include <stdexcept>

namespace ykew {

// A failure of the registry ("Invalid data type for 'Sound'", "Failed to create key Settings",
// "Failed to set data for 'Sound'", or a registry file that cannot be read).
class ERegistryException : public std::runtime_error {
public:
    explicit ERegistryException(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

} // namespace ykew
