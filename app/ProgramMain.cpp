// The program's entry.
#include "ProgramMain.h"

#include "AppResources.h"

#include <QApplication>
#include <optional>

namespace ykew {

void PrepareProgram(const TEditionDefinition& edition) {
    QApplication::setWindowIcon(ProgramIcon(edition));
    // The program's version information, where the desktop and "--version"-style queries find it.
    QCoreApplication::setApplicationName(edition.Version.productName);
    QCoreApplication::setApplicationVersion(edition.Version.fileVersion);
    QCoreApplication::setOrganizationName(edition.Version.companyName);
}

int ProgramMain(const TEditionDefinition& edition, int argc, char** argv) {
    std::optional<QApplication> qtApplication;
    if (QApplication::instance() == nullptr)
        qtApplication.emplace(argc, argv);
    return RunProgram<TMainWindow>(edition);
}

} // namespace ykew
