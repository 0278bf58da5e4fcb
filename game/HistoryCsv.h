#pragma once
#include "HistoryRecords.h"

#include <functional>
#include <optional>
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
//
// After the summary's columns come `repeats` and `preview` (0 or 1), the
// `code` (palette positions, "3516") and the `guesses`: the checked rows in
// row order, separated by a space, each its guess, black marks and white
// marks separated by colons ("1122:1:0 3456:0:2"). `record` gives a game in
// full for those; a game it has not leaves the code and guesses empty.
std::string historyCsv(const std::vector<GameSummary>& games,
                       const std::function<std::optional<GameRecord>(GameId)>& record = {});

// The byte order mark historyCsv begins with.
inline constexpr char csvByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace hb
