#pragma once
#include <QFont>

namespace hb {

// The window fonts by their design names. "Arial" resolves to its metric
// twin where it is not installed.
QFont arialFont(double pointSize, bool bold = false, bool italic = false);
// "Arial Narrow" where installed, else its metric twin Liberation Sans
// Narrow, else Arial condensed.
QFont arialNarrowFont(double pointSize, bool bold = false, bool italic = false);

} // namespace hb
