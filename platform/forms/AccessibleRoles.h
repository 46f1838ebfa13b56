// The roles that assistive tools read for the layer's own window classes: a form is a window, or
// a dialog when it has a dialog's border; a status bar is a status bar. Qt would report both as
// plain containers ("filler").
#pragma once

namespace ykew {

// Installs the roles once per process; every form and status bar calls it when it is made.
void EnsureAccessibleRoles();

} // namespace ykew
