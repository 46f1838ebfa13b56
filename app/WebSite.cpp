// The maker's web site, as the build sets it.
#include "WebSite.h"

#ifndef YKEW_WEBSITE_ROOT
#error "YKEW_WEBSITE_ROOT is set by app/CMakeLists.txt"
#endif

namespace ykew {

QString WebSiteRoot() {
    return QStringLiteral(YKEW_WEBSITE_ROOT);
}

} // namespace ykew
