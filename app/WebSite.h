// The maker's web site: the address every Internet command starts from.
#pragma once

#include <QString>

namespace ykew {

// Scheme and host, without path or trailing slash; chosen when the program is built
// (YKEW_WEBSITE_ROOT).
QString WebSiteRoot();

} // namespace ykew
