#pragma once
#include "HistoryRecords.h"

#include <string>
#include <vector>

namespace hb {

// The games as CSV (RFC 4180): a header row, then one record per game, each
// line ended by CR LF; a field holding a comma, a quote or a line break is
// quoted, its quotes doubled. Texts stay UTF-8.
std::string historyCsv(const std::vector<GameSummary>& games);

} // namespace hb
