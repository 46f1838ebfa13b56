// The maker's web site: the address every Internet command starts from.
#pragma once

#include <QString>

namespace ykew {

// Scheme and host, without path or trailing slash; chosen when the program is built
// (YKEW_WEBSITE_ROOT).
QString WebSiteRoot();

// The scheme of WebSiteRoot in lower case ("https", "http"): the browser check asks for the
// handler of the addresses that the Internet commands open.
QString WebSiteScheme();

} // namespace ykew
