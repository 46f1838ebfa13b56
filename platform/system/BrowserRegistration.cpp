// Finding the desktop's web browser registration.
#include "BrowserRegistration.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace ykew {

namespace {

constexpr int kProbeMilliseconds = 2000;

BrowserProbe& CurrentProbe() {
    static BrowserProbe probe;
    return probe;
}

// Whether the tool exits normally within the deadline, printing a handler's name.
bool ToolNamesHandler(const QString& program, const QStringList& arguments,
                      const QDeadlineTimer& deadline) {
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty() || deadline.hasExpired())
        return false;
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    const auto remaining = [&] {
        return static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
    };
    if (!process.waitForStarted(remaining()))
        return false;
    if (!process.waitForFinished(remaining())) {
        process.kill();
        process.waitForFinished(500);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           !process.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool IsBrowserRegistered() {
    const BrowserProbe& probe = CurrentProbe();
    return probe ? probe() : DefaultBrowserProbe();
}

void SetBrowserProbe(BrowserProbe probe) {
    CurrentProbe() = std::move(probe);
}

bool DefaultBrowserProbe() {
    if (!qEnvironmentVariable("BROWSER").trimmed().isEmpty())
        return true;
    const QDeadlineTimer deadline(kProbeMilliseconds);
    return ToolNamesHandler(QStringLiteral("xdg-settings"),
                            {QStringLiteral("get"), QStringLiteral("default-web-browser")},
                            deadline) ||
           ToolNamesHandler(QStringLiteral("xdg-mime"),
                            {QStringLiteral("query"), QStringLiteral("default"),
                             QStringLiteral("x-scheme-handler/http")},
                            deadline);
}

} // namespace ykew
