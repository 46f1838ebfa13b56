// The maker's web site, as the build sets it.
#include "WebSite.h"

#include <QUrl>

#ifndef YKEW_WEBSITE_ROOT
#error "YKEW_WEBSITE_ROOT is set by app/CMakeLists.txt"
#endif

namespace ykew {

QString WebSiteRoot() {
    return QStringLiteral(YKEW_WEBSITE_ROOT);
}

QString WebSiteScheme() {
    return QUrl(WebSiteRoot()).scheme().toLower();
}

} // namespace ykew
