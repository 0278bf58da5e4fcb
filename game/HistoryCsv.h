#pragma once
#include "HistoryRecords.h"

#include <string>
#include <vector>

namespace hb {

// The games as CSV (RFC 4180): a UTF-8 byte order mark (so that spreadsheets
// read names like "Zoë" as UTF-8), a header row, then one record per game,
// each line ended by CR LF; a field holding a comma, a quote or a line break
// is quoted, its quotes doubled. A text field that begins with "=", "+",
// "-", "@", a tab or a carriage return, which a spreadsheet would take for
// a formula, is quoted with an apostrophe before its text, so that it reads
// as text.
std::string historyCsv(const std::vector<GameSummary>& games);

// The byte order mark historyCsv begins with.
inline constexpr char csvByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace hb
