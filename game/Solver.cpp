#include "game/Solver.h"

#include "game/SolverTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

namespace hb::solver {
namespace {

// Marks as one small number: blacks * 7 + whites, below 49 for six positions.
constexpr int slotCount = 49;
constexpr int slotOf(int blacks, int whites) {
    return blacks * 7 + whites;
}

constexpr int typeCount = 8;

int indexOf(GameType t) {
    return (t.positions == 6 ? 4 : 0) + (t.colours == 8 ? 2 : 0) + (t.repeats ? 0 : 1);
}

GameType typeAt(int index) {
    return {index & 4 ? 6 : 4, index & 2 ? 8 : 6, (index & 1) == 0};
}

// Everything the solver knows of one game type, built once. Each code keeps
// its colours packed four bits a position and its colour counts four bits a
// colour, so marking a pair is a handful of word operations; a type of at
// most 1,296 codes also keeps the marks of every pair in a table.
class Space {
public:
    explicit Space(GameType t);

    int slot(Code code, Code guess) const {
        if (!table_.empty())
            return table_[static_cast<std::size_t>(guess) * total + code];
        return computeSlot(code, guess);
    }
    // The marks of every code against `guess`, or null for a large type.
    const std::uint8_t* tableRow(Code guess) const {
        return table_.empty() ? nullptr : table_.data() + static_cast<std::size_t>(guess) * total;
    }
    int digit(Code code, int position) const {
        return static_cast<int>((digits_[code] >> (4 * position)) & 0xF);
    }
    unsigned colourMask(Code code) const;

    GameType type;
    int positions;
    int colours;
    std::uint32_t total;
    std::vector<Code> hideable; // the codes that can be hidden, in order

private:
    int computeSlot(Code a, Code b) const;

    std::vector<std::uint32_t> digits_;
    std::vector<std::uint32_t> counts_;
    std::vector<std::uint8_t> table_;
    std::uint32_t positionBits_ = 0; // the lowest bit of each position's nibble
};

Space::Space(GameType t) : type(t), positions(t.positions), colours(t.colours), total(1) {
    for (int i = 0; i < positions; ++i) {
        total *= static_cast<std::uint32_t>(colours);
        positionBits_ |= 1u << (4 * i);
    }
    digits_.resize(total);
    counts_.resize(total);
    for (Code c = 0; c < total; ++c) {
        Code rest = c;
        std::uint32_t packed = 0, counts = 0;
        bool repeated = false;
        for (int i = positions - 1; i >= 0; --i) {
            const auto d = rest % static_cast<std::uint32_t>(colours);
            rest /= static_cast<std::uint32_t>(colours);
            packed |= d << (4 * i);
            repeated = repeated || ((counts >> (4 * d)) & 0xF) != 0;
            counts += 1u << (4 * d);
        }
        digits_[c] = packed;
        counts_[c] = counts;
        if (t.repeats || !repeated)
            hideable.push_back(c);
    }
    if (total <= 1296) {
        table_.resize(static_cast<std::size_t>(total) * total);
        for (Code g = 0; g < total; ++g)
            for (Code c = 0; c < total; ++c)
                table_[static_cast<std::size_t>(g) * total + c] =
                    static_cast<std::uint8_t>(computeSlot(c, g));
    }
}

// Blacks: positions whose nibbles are equal. Blacks plus whites: the sum over
// the colours of the smaller count, taken nibble by nibble (counts are at
// most 6, so a nibble's top bit tells which of two counts is larger).
int Space::computeSlot(Code a, Code b) const {
    const std::uint32_t x = digits_[a] ^ digits_[b];
    const std::uint32_t differs = (x | x >> 1 | x >> 2 | x >> 3) & positionBits_;
    const int blacks = positions - static_cast<int>(((differs * 0x111111u) >> 20) & 0xFu);
    const std::uint32_t ca = counts_[a], cb = counts_[b];
    const std::uint32_t high = 0x88888888u;
    const std::uint32_t aNotSmaller = (((ca | high) - cb) & high) >> 3;
    const std::uint32_t takeB = aNotSmaller * 0xFu;
    const std::uint32_t smaller = (cb & takeB) | (ca & ~takeB);
    const int common = static_cast<int>((smaller * 0x11111111u) >> 28);
    return slotOf(blacks, common - blacks);
}

unsigned Space::colourMask(Code code) const {
    unsigned mask = 0;
    for (int i = 0; i < positions; ++i)
        mask |= 1u << digit(code, i);
    return mask;
}

const Space& spaceOf(GameType t) {
    static std::array<std::unique_ptr<Space>, typeCount> spaces;
    static std::array<std::once_flag, typeCount> built;
    const int index = indexOf(t);
    std::call_once(built[static_cast<std::size_t>(index)],
                   [&] { spaces[static_cast<std::size_t>(index)] = std::make_unique<Space>(typeAt(index)); });
    return *spaces[static_cast<std::size_t>(index)];
}

bool rowsInRange(const Space& sp, std::span<const Row> rows) {
    return std::all_of(rows.begin(), rows.end(), [&](const Row& r) {
        return r.guess < sp.total && r.marks.blacks >= 0 && r.marks.whites >= 0 &&
               r.marks.blacks + r.marks.whites <= sp.positions;
    });
}

std::vector<Code> filter(const Space& sp, std::span<const Row> rows) {
    if (!rowsInRange(sp, rows))
        return {};
    if (rows.empty())
        return sp.hideable;
    std::vector<Code> out;
    const int first = slotOf(rows[0].marks.blacks, rows[0].marks.whites);
    for (Code c : sp.hideable)
        if (sp.slot(c, rows[0].guess) == first)
            out.push_back(c);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // A guess played again narrows nothing, or with other marks leaves no code.
        const auto earlier = rows.first(i);
        const auto same = std::find_if(earlier.begin(), earlier.end(),
                                       [&](const Row& before) { return before.guess == r.guess; });
        if (same != earlier.end()) {
            if (same->marks != r.marks)
                return {};
            continue;
        }
        const int want = slotOf(r.marks.blacks, r.marks.whites);
        std::erase_if(out, [&](Code c) { return sp.slot(c, r.guess) != want; });
    }
    return out;
}

unsigned unusedColours(const Space& sp, std::span<const Row> rows) {
    unsigned mask = (1u << sp.colours) - 1;
    for (const Row& r : rows)
        mask &= ~sp.colourMask(r.guess);
    return mask;
}

// Colours that no guess has used are interchangeable: the possible codes are
// the same with any two of them swapped. So of the guesses that differ only
// in which unused colours they bring in, only the one taking them in palette
// order is worth scoring.
std::vector<Code> guessesToScore(const Space& sp, unsigned unused) {
    std::vector<Code> out;
    for (Code g = 0; g < sp.total; ++g) {
        unsigned notYet = unused;
        bool inOrder = true;
        for (int i = 0; i < sp.positions && inOrder; ++i) {
            const unsigned bit = 1u << sp.digit(g, i);
            if (notYet & bit) {
                inOrder = (notYet & (bit - 1)) == 0; // the lowest not yet brought in
                notYet &= ~bit;
            }
        }
        if (inOrder)
            out.push_back(g);
    }
    return out;
}

using SlotCounts = std::array<std::uint32_t, slotCount>;

void countSlots(const Space& sp, Code guess, std::span<const Code> codes, SlotCounts& counts) {
    counts.fill(0);
    if (const std::uint8_t* row = sp.tableRow(guess)) {
        for (Code c : codes)
            ++counts[row[c]];
    } else {
        for (Code c : codes)
            ++counts[static_cast<std::size_t>(sp.slot(c, guess))];
    }
}

double spreadOf(std::uint32_t n) {
    return n == 0 ? 0.0 : static_cast<double>(n) * std::log2(static_cast<double>(n));
}

// A guess's ranking: the smaller the sum of n log n over its groups, the more
// it tells on average; then more groups, then a guess that could be the code,
// then the lower code.
struct Ranked {
    double spread = 0;
    int groups = 0;
    bool possible = false;
    Code guess = 0;
    bool operator<(const Ranked& o) const {
        if (spread != o.spread)
            return spread < o.spread;
        if (groups != o.groups)
            return groups > o.groups;
        if (possible != o.possible)
            return possible;
        return guess < o.guess;
    }
};

bool contains(std::span<const Code> sorted, Code c) {
    return std::binary_search(sorted.begin(), sorted.end(), c);
}

// n log2 n for the group sizes met most.
const std::vector<double>& spreadTable() {
    static const std::vector<double> table = [] {
        std::vector<double> t(4096);
        for (std::size_t k = 0; k < t.size(); ++k)
            t[k] = spreadOf(static_cast<std::uint32_t>(k));
        return t;
    }();
    return table;
}

// The groups and the spread of one guess. The codes are counted first and
// the groups summed after, so the counting loop stays integer work. `counts`
// is all zero before and after: a small set is walked again to read and
// clear its few groups instead of scanning and clearing every slot.
Ranked rankOf(const Space& sp, Code guess, std::span<const Code> codes, SlotCounts& counts,
              const double* spreads) {
    Ranked r;
    r.guess = guess;
    const auto add = [&](std::uint32_t k) {
        r.groups += 1;
        r.spread += k < 4096 ? spreads[k] : spreadOf(k);
    };
    if (const std::uint8_t* row = sp.tableRow(guess); row && codes.size() < slotCount) {
        for (Code c : codes)
            ++counts[row[c]];
        for (Code c : codes)
            if (const std::uint32_t k = std::exchange(counts[row[c]], 0))
                add(k);
        return r;
    } else if (row) {
        for (Code c : codes)
            ++counts[row[c]];
    } else {
        for (Code c : codes)
            ++counts[static_cast<std::size_t>(sp.slot(c, guess))];
    }
    for (std::uint32_t& k : counts)
        if (k != 0)
            add(std::exchange(k, 0));
    return r;
}

// The best `keep` of `guesses` over `codes`, best first. `possible` is the
// sorted set whose members count as could-be-the-code; `codes` is that set
// or a sample of it.
std::vector<Ranked> rank(const Space& sp, std::span<const Code> guesses, std::span<const Code> codes,
                         std::span<const Code> possible, std::size_t keep) {
    std::vector<Ranked> all;
    all.reserve(guesses.size());
    SlotCounts counts{};
    const double* spreads = spreadTable().data();
    for (Code g : guesses) {
        all.push_back(rankOf(sp, g, codes, counts, spreads));
        all.back().possible = contains(possible, g);
    }
    keep = std::min(keep, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep), all.end());
    all.resize(keep);
    return all;
}

// The codes grouped by their marks against `guess`: `order` holds them group
// after group, `starts` where each slot's group begins.
struct Groups {
    std::vector<Code> order;
    std::array<std::uint32_t, slotCount + 1> starts{};
    std::span<const Code> group(int slot) const {
        return std::span<const Code>(order).subspan(starts[static_cast<std::size_t>(slot)],
                                                    starts[static_cast<std::size_t>(slot) + 1] -
                                                        starts[static_cast<std::size_t>(slot)]);
    }
};

Groups groupBy(const Space& sp, Code guess, std::span<const Code> codes) {
    Groups g;
    SlotCounts counts;
    countSlots(sp, guess, codes, counts);
    for (int s = 0; s < slotCount; ++s)
        g.starts[static_cast<std::size_t>(s) + 1] =
            g.starts[static_cast<std::size_t>(s)] + counts[static_cast<std::size_t>(s)];
    auto next = g.starts;
    g.order.resize(codes.size());
    for (Code c : codes)
        g.order[next[static_cast<std::size_t>(sp.slot(c, guess))]++] = c;
    return g;
}

// The four-position look-ahead. `cost` is the total number of guesses, over
// all the codes of a set, that the search finds for solving it from here.
class LookAhead {
public:
    // Marking without the table costs about twice a table look-up.
    explicit LookAhead(const Space& sp) : sp_(sp), unitCost_(sp.tableRow(0) ? 1 : 2) {}

    Code choose(std::span<const Code> possible, unsigned unused) {
        Code best = possible.front();
        cost(possible, unused, 0, std::numeric_limits<long>::max(), &best);
        return best;
    }

private:
    // Work is counted in mark look-ups. The first level tries up to 12 guesses,
    // fewer when each costs more; past the budget every level tries one.
    static constexpr long topWork = 2'000'000;
    static constexpr long budget = 4'000'000;
    static constexpr std::array<std::size_t, 4> widths = {12, 5, 3, 2};

    long cost(std::span<const Code> s, unsigned unused, int depth, long bound, Code* chosen);

    const std::vector<Code>& guessesFor(unsigned unused) {
        auto& g = guesses_[unused];
        if (g.empty())
            g = guessesToScore(sp_, unused);
        return g;
    }

    const Space& sp_;
    long unitCost_;
    long work_ = 0;
    std::array<std::vector<Code>, 256> guesses_; // by the mask of unused colours
};

long LookAhead::cost(std::span<const Code> s, unsigned unused, int depth, long bound, Code* chosen) {
    const long n = static_cast<long>(s.size());
    if (n <= 2) {
        if (chosen)
            *chosen = s.front();
        return 2 * n - 1;
    }
    // One guess of the set telling all the others apart is the best there is.
    if (n <= slotCount) {
        SlotCounts counts;
        for (Code g : s) {
            countSlots(sp_, g, s, counts);
            work_ += n;
            if (std::count_if(counts.begin(), counts.end(), [](std::uint32_t k) { return k != 0; }) == n) {
                if (chosen)
                    *chosen = g;
                return 2 * n - 1;
            }
        }
    }
    const std::vector<Code>& guesses = guessesFor(unused);
    const long ranking = static_cast<long>(guesses.size()) * n * unitCost_;
    std::size_t width =
        widths[static_cast<std::size_t>(std::min(depth, static_cast<int>(widths.size()) - 1))];
    if (depth == 0) // the first level's candidates are searched in ever larger trees
        width = std::clamp<std::size_t>(static_cast<std::size_t>(topWork / ranking), 1, width);
    if (work_ > budget)
        width = 1;
    work_ += ranking;
    const std::vector<Ranked> ranked = rank(sp_, guesses, s, s, width);

    const int hit = slotOf(sp_.positions, 0);
    long best = bound;
    for (const Ranked& r : ranked) {
        if (work_ > budget && best < bound)
            break; // out of work: keep the best found so far
        const Groups groups = groupBy(sp_, r.guess, s);
        // Each code of a group of k needs at least 2k - 1 further guesses.
        long floor = n;
        for (int slot = 0; slot < slotCount; ++slot)
            if (slot != hit && !groups.group(slot).empty())
                floor += 2 * static_cast<long>(groups.group(slot).size()) - 1;
        if (floor >= best)
            continue;
        bool stuck = false;
        for (int slot = 0; slot < slotCount; ++slot)
            stuck = stuck || static_cast<long>(groups.group(slot).size()) == n;
        if (stuck)
            continue; // one group and not the code: no progress
        long total = floor;
        const unsigned stillUnused = unused & ~sp_.colourMask(r.guess);
        for (int slot = 0; slot < slotCount && total < best; ++slot) {
            const auto group = groups.group(slot);
            if (slot == hit || group.size() < 3)
                continue; // a group of one or two costs exactly its floor
            const long groupFloor = 2 * static_cast<long>(group.size()) - 1;
            total += cost(group, stillUnused, depth + 1, best - total + groupFloor, nullptr) - groupFloor;
        }
        if (total < best) {
            best = total;
            if (chosen)
                *chosen = r.guess;
        }
    }
    return best;
}

// Six positions: the ranking alone, first over a sample when the possible
// codes are many, then the leaders over all of them.
Code chooseByRanking(const Space& sp, std::span<const Code> guesses, std::span<const Code> possible) {
    constexpr std::size_t budget = 8'000'000; // mark comparisons
    constexpr std::size_t leaders = 32;
    if (guesses.size() * possible.size() <= budget)
        return rank(sp, guesses, possible, possible, 1).front().guess;

    const std::size_t sampleSize = std::clamp<std::size_t>(budget / guesses.size(), 48, possible.size());
    std::vector<Code> sample;
    sample.reserve(sampleSize);
    for (std::size_t i = 0; i < sampleSize; ++i)
        sample.push_back(possible[i * possible.size() / sampleSize]);
    std::vector<Code> front;
    for (const Ranked& r : rank(sp, guesses, sample, possible, leaders))
        front.push_back(r.guess);
    return rank(sp, front, possible, possible, 1).front().guess;
}

// The first guesses, one per type in type index order. Four positions: two
// of one colour and two single colours, which gave the lowest average over
// every code of each type among the colour patterns of a first guess. Six
// positions: the pattern the ranking puts first over all codes.
Code opening(const Space& sp) {
    static constexpr std::array<std::array<int, 6>, typeCount> patterns = {{
        {0, 0, 1, 2},       // 4x6 repeats
        {0, 0, 1, 2},       // 4x6 no repeats
        {0, 0, 1, 2},       // 4x8 repeats
        {0, 0, 1, 2},       // 4x8 no repeats
        {0, 0, 1, 1, 2, 2}, // 6x6 repeats
        {0, 1, 2, 3, 4, 5}, // 6x6 no repeats
        {0, 0, 1, 1, 2, 3}, // 6x8 repeats
        {0, 0, 1, 1, 2, 3}, // 6x8 no repeats
    }};
    const auto& p = patterns[static_cast<std::size_t>(indexOf(sp.type))];
    return *toCode(sp.type, std::span<const int>(p.data(), static_cast<std::size_t>(sp.positions)));
}

bool progresses(const Space& sp, std::span<const Code> possible, Code guess) {
    if (contains(possible, guess))
        return true;
    const int first = sp.slot(possible.front(), guess);
    return std::any_of(possible.begin(), possible.end(), [&](Code c) { return sp.slot(c, guess) != first; });
}

// A stored strategy rebuilt as a tree of its positions, built once per type
// by playing its table over the type's codes. A table that does not fit the
// type (a guess outside it, one that tells nothing, too few or too many
// entries) leaves the tree empty, and the search plays instead.
class Strategy {
public:
    struct Node {
        Code guess = 0;
        std::uint32_t codes = 0; // possible at this position
        std::uint64_t cost = 0;  // the strategy's guesses for them, from here on
        int depth = 0;           // the most guesses it needs for one of them, from here on
        std::uint32_t firstChild = 0;
        std::uint32_t children = 0;
    };

    Strategy(const Space& sp, std::span<const std::uint16_t> table) : sp_(sp), table_(table) {
        if (table.empty())
            return;
        nodes_.reserve(table.size() * 4);
        if (build(sp.hideable) != 0 || at_ != table.size()) {
            nodes_.clear();
            links_.clear();
        }
    }

    bool empty() const { return nodes_.empty(); }
    const Node& root() const { return nodes_.front(); }
    const Node& node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }

    // The position the rows reach by playing the strategy's guesses, or -1
    // once a row's guess differs from the strategy's or its marks end the
    // game or cannot occur.
    int follow(std::span<const Row> rows) const {
        if (nodes_.empty())
            return -1;
        int at = 0;
        for (const Row& r : rows) {
            const Node& n = nodes_[static_cast<std::size_t>(at)];
            if (n.guess != r.guess || r.marks.blacks < 0 || r.marks.whites < 0 ||
                r.marks.blacks + r.marks.whites > sp_.positions)
                return -1;
            const int slot = slotOf(r.marks.blacks, r.marks.whites);
            int next = -1;
            for (std::uint32_t k = 0; k < n.children; ++k)
                if (links_[n.firstChild + k].first == slot)
                    next = links_[n.firstChild + k].second;
            if (next < 0)
                return -1;
            at = next;
        }
        return at;
    }

private:
    // The node of the position of `codes`; 0 for the root, -1 for a table
    // that does not fit.
    int build(std::span<const Code> codes) {
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back({});
        Node n;
        n.codes = static_cast<std::uint32_t>(codes.size());
        if (codes.size() == 1) {
            n.guess = codes.front();
            n.cost = 1;
            n.depth = 1;
            nodes_[static_cast<std::size_t>(index)] = n;
            return index;
        }
        if (at_ >= table_.size() || table_[at_] >= sp_.total)
            return -1;
        n.guess = table_[at_++];
        const Groups groups = groupBy(sp_, n.guess, codes);
        const int hit = slotOf(sp_.positions, 0);
        std::vector<std::pair<int, int>> kids;
        n.cost = codes.size();
        n.depth = 1;
        for (int slot = 0; slot < slotCount; ++slot) {
            const auto group = groups.group(slot);
            if (slot == hit || group.empty())
                continue;
            if (group.size() == codes.size())
                return -1; // tells nothing: the table would never end
            const int child = build(group);
            if (child < 0)
                return -1;
            n.cost += nodes_[static_cast<std::size_t>(child)].cost;
            n.depth = std::max(n.depth, 1 + nodes_[static_cast<std::size_t>(child)].depth);
            kids.emplace_back(slot, child);
        }
        n.firstChild = static_cast<std::uint32_t>(links_.size());
        n.children = static_cast<std::uint32_t>(kids.size());
        links_.insert(links_.end(), kids.begin(), kids.end());
        nodes_[static_cast<std::size_t>(index)] = n;
        return index;
    }

    const Space& sp_;
    std::span<const std::uint16_t> table_;
    std::size_t at_ = 0;
    std::vector<Node> nodes_;
    std::vector<std::pair<int, int>> links_; // (marks slot, child node)
};

std::span<const std::uint16_t> tableOf(GameType t) {
    if (t == GameType{4, 6, true})
        return {strategies::fourSixRepeats, strategies::fourSixRepeatsSize};
    if (t == GameType{4, 6, false})
        return {strategies::fourSixNoRepeats, strategies::fourSixNoRepeatsSize};
    if (t == GameType{4, 8, true})
        return {strategies::fourEightRepeats, strategies::fourEightRepeatsSize};
    if (t == GameType{4, 8, false})
        return {strategies::fourEightNoRepeats, strategies::fourEightNoRepeatsSize};
    return {};
}

const Strategy& strategyOf(const Space& sp) {
    static std::array<std::unique_ptr<Strategy>, typeCount> built;
    static std::array<std::once_flag, typeCount> once;
    const auto index = static_cast<std::size_t>(indexOf(sp.type));
    std::call_once(once[index], [&] { built[index] = std::make_unique<Strategy>(sp, tableOf(sp.type)); });
    return *built[index];
}

// The look-ahead pays for four positions while a ranking of every guess
// stays small; beyond that one ranking is the suggestion.
constexpr std::size_t lookAheadLimit = 400'000;

Code searchFrom(const Space& sp, std::span<const Row> rows, std::span<const Code> possible);

// The stored strategy's guess where the rows follow it, else the search's.
Code suggestFrom(const Space& sp, std::span<const Row> rows, std::span<const Code> possible) {
    const Strategy& strategy = strategyOf(sp);
    if (const int at = strategy.follow(rows); at >= 0)
        return strategy.node(at).guess;
    return searchFrom(sp, rows, possible);
}

Code searchFrom(const Space& sp, std::span<const Row> rows, std::span<const Code> possible) {
    if (possible.size() <= 2)
        return possible.front();
    if (rows.empty())
        return opening(sp);
    const unsigned unused = unusedColours(sp, rows);
    const bool lookAhead = sp.positions == 4 && sp.total * possible.size() <= lookAheadLimit;
    const Code g = lookAhead ? LookAhead(sp).choose(possible, unused)
                             : chooseByRanking(sp, guessesToScore(sp, unused), possible);
    return progresses(sp, possible, g) ? g : possible.front();
}

} // namespace

bool isValid(GameType type) {
    return (type.positions == 4 || type.positions == 6) && (type.colours == 6 || type.colours == 8);
}

std::uint32_t guessCount(GameType type) {
    return isValid(type) ? spaceOf(type).total : 0;
}

std::optional<Code> toCode(GameType type, std::span<const int> colours) {
    if (!isValid(type) || colours.size() != static_cast<std::size_t>(type.positions))
        return std::nullopt;
    Code code = 0;
    for (int c : colours) {
        if (c < 0 || c >= type.colours)
            return std::nullopt;
        code = code * static_cast<Code>(type.colours) + static_cast<Code>(c);
    }
    return code;
}

std::vector<int> toColours(GameType type, Code code) {
    if (!isValid(type) || code >= guessCount(type))
        return {};
    std::vector<int> out(static_cast<std::size_t>(type.positions));
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
        *it = static_cast<int>(code % static_cast<Code>(type.colours));
        code /= static_cast<Code>(type.colours);
    }
    return out;
}

bool canBeCode(GameType type, Code code) {
    if (!isValid(type))
        return false;
    const Space& sp = spaceOf(type);
    return code < sp.total && std::binary_search(sp.hideable.begin(), sp.hideable.end(), code);
}

std::optional<Marks> mark(GameType type, Code code, Code guess) {
    if (!isValid(type) || code >= guessCount(type) || guess >= guessCount(type))
        return std::nullopt;
    const int s = spaceOf(type).slot(code, guess);
    return Marks{s / 7, s % 7};
}

std::vector<Code> possibleCodes(GameType type, std::span<const Row> rows) {
    if (!isValid(type))
        return {};
    return filter(spaceOf(type), rows);
}

std::size_t possibleCount(GameType type, std::span<const Row> rows) {
    return possibleCodes(type, rows).size();
}

namespace {

using Chooser = Code (*)(const Space&, std::span<const Row>, std::span<const Code>);

std::optional<Code> chooseAfter(GameType type, std::span<const Row> rows, Chooser choose) {
    if (!isValid(type))
        return std::nullopt;
    const Space& sp = spaceOf(type);
    const std::vector<Code> possible = filter(sp, rows);
    if (possible.empty())
        return std::nullopt;
    return choose(sp, rows, possible);
}

} // namespace

std::optional<Code> suggest(GameType type, std::span<const Row> rows) {
    return chooseAfter(type, rows, suggestFrom);
}

std::optional<Code> searchSuggestion(GameType type, std::span<const Row> rows) {
    return chooseAfter(type, rows, searchFrom);
}

std::optional<StrategyPosition> strategyPosition(GameType type, std::span<const Row> rows) {
    if (!isValid(type))
        return std::nullopt;
    const Strategy& strategy = strategyOf(spaceOf(type));
    const int at = strategy.follow(rows);
    if (at < 0)
        return std::nullopt;
    const auto& n = strategy.node(at);
    return StrategyPosition{n.guess, n.codes, n.cost, n.depth};
}

Split split(GameType type, std::span<const Code> possible, Code guess) {
    Split out;
    if (!isValid(type) || guess >= guessCount(type))
        return out;
    const Space& sp = spaceOf(type);
    SlotCounts counts{};
    for (Code c : possible)
        if (c < sp.total)
            ++counts[static_cast<std::size_t>(sp.slot(c, guess))];
    for (std::uint32_t n : counts) {
        out.groups += n != 0 ? 1 : 0;
        out.largest = std::max<std::size_t>(out.largest, n);
    }
    return out;
}

std::vector<Row> playGame(GameType type, Code secret) {
    std::vector<Row> rows;
    if (!canBeCode(type, secret))
        return rows;
    const Space& sp = spaceOf(type);
    std::vector<Code> possible = sp.hideable;
    // Every suggestion splits the possible codes or is one of them, so the
    // game ends within as many rows as there are codes.
    while (rows.empty() || rows.back().marks.blacks != sp.positions) {
        const Code g = suggestFrom(sp, rows, possible);
        const int want = sp.slot(secret, g);
        rows.push_back({g, {want / 7, want % 7}});
        std::erase_if(possible, [&](Code c) { return sp.slot(c, g) != want; });
    }
    return rows;
}

namespace {

std::chrono::nanoseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void playFrom(const Space& sp, std::vector<Row>& rows, std::span<const Code> possible,
              std::vector<std::pair<Code, std::size_t>> secrets, TimeReader now, PlayedCodes& out) {
    const auto start = now();
    const Code g = suggestFrom(sp, rows, possible);
    out.slowest = std::max(out.slowest, now() - start);
    const int hit = slotOf(sp.positions, 0);
    const Groups groups = groupBy(sp, g, possible);
    std::array<std::vector<std::pair<Code, std::size_t>>, slotCount> bySlot;
    for (const auto& s : secrets)
        bySlot[static_cast<std::size_t>(sp.slot(s.first, g))].push_back(s);
    for (int slot = 0; slot < slotCount; ++slot) {
        auto& reached = bySlot[static_cast<std::size_t>(slot)];
        if (reached.empty())
            continue;
        if (slot == hit) {
            for (const auto& s : reached)
                out.guesses[s.second] = static_cast<int>(rows.size()) + 1;
            continue;
        }
        rows.push_back({g, {slot / 7, slot % 7}});
        playFrom(sp, rows, groups.group(slot), std::move(reached), now, out);
        rows.pop_back();
    }
}

} // namespace

std::optional<double> expectedRows(GameType type, std::span<const Row> rows, std::size_t playLimit) {
    if (!isValid(type))
        return std::nullopt;
    const Space& sp = spaceOf(type);
    const std::vector<Code> possible = filter(sp, rows);
    if (possible.empty())
        return std::nullopt;
    if (std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.marks.blacks == sp.positions; }))
        return 0.0;
    if (const auto at = strategyPosition(type, rows))
        return static_cast<double>(at->total) / static_cast<double>(at->codes);
    if (possible.size() > playLimit)
        return std::nullopt;
    PlayedCodes out;
    out.guesses.assign(possible.size(), 0);
    std::vector<std::pair<Code, std::size_t>> secrets;
    for (std::size_t i = 0; i < possible.size(); ++i)
        secrets.emplace_back(possible[i], i);
    std::vector<Row> played(rows.begin(), rows.end());
    playFrom(sp, played, possible, std::move(secrets), steadyNow, out);
    double sum = 0;
    for (int g : out.guesses)
        sum += g - static_cast<double>(rows.size());
    return sum / static_cast<double>(possible.size());
}

std::vector<Row> playOn(GameType type, std::span<const Row> rows, Code secret) {
    std::vector<Row> out;
    if (!canBeCode(type, secret))
        return out;
    const Space& sp = spaceOf(type);
    std::vector<Code> possible = filter(sp, rows);
    if (!contains(possible, secret))
        return out;
    std::vector<Row> all(rows.begin(), rows.end());
    if (std::any_of(all.begin(), all.end(), [&](const Row& r) { return r.marks.blacks == sp.positions; }))
        return out;
    // Every suggestion splits the possible codes or is one of them, so the
    // game ends within as many rows as there are codes.
    while (all.empty() || all.back().marks.blacks != sp.positions) {
        const Code g = suggestFrom(sp, all, possible);
        const int want = sp.slot(secret, g);
        all.push_back({g, {want / 7, want % 7}});
        out.push_back(all.back());
        std::erase_if(possible, [&](Code c) { return sp.slot(c, g) != want; });
    }
    return out;
}

PlayedCodes playAll(GameType type, std::span<const Code> secrets, TimeReader now) {
    PlayedCodes out;
    out.guesses.assign(secrets.size(), 0);
    if (!isValid(type))
        return out;
    const Space& sp = spaceOf(type);
    std::vector<std::pair<Code, std::size_t>> reachable;
    for (std::size_t i = 0; i < secrets.size(); ++i)
        if (canBeCode(type, secrets[i]))
            reachable.emplace_back(secrets[i], i);
    if (reachable.empty())
        return out;
    std::vector<Row> rows;
    playFrom(sp, rows, sp.hideable, std::move(reachable), now ? now : steadyNow, out);
    return out;
}

} // namespace hb::solver
