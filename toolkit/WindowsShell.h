#pragma once
#include <QString>

namespace hb {

// Opens a document with the program the Windows shell has for its type (the
// same as a double click in Explorer), in a normal window with focus,
// without waiting for it. False when the shell could start nothing for it:
// no such file, no program for its type, or the program failed to start.
// On other systems it does nothing and returns false.
bool openWithShell(const QString& document);

} // namespace hb
