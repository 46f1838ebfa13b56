// Registration of the resource files linked into the program.
#include "AppResources.h"

#include <QtGlobal>

static void initResourceFiles() {
    Q_INIT_RESOURCE(ykew);
#ifdef YKEW_HAVE_ART
    Q_INIT_RESOURCE(art);
#endif
}

namespace ykew {

void InitAppResources() {
    static bool done = false;
    if (!done) {
        initResourceFiles();
        done = true;
    }
}

QIcon ProgramIcon(const TEditionDefinition& edition) {
    InitAppResources();
    QIcon icon(edition.IconLarge);
    icon.addFile(edition.IconSmall);
    return icon;
}

} // namespace ykew
