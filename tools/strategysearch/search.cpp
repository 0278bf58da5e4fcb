// strategysearch: the strategy with the fewest guesses in total over every
// code of a four-position game type, found by exhaustive search.
//
// A position is the set S of codes still possible. Its cost is the total
// number of guesses, over the codes of S, still needed from here:
//   cost(S) = |S| + min over guesses g of the sum of cost(part) over the
//             groups of equal marks that g leaves, the all-black group aside.
// The search is a depth-first branch and bound over that recursion:
// - guesses are ordered by a lower bound of their cost and tried while that
//   bound is below the best found; a part is searched with the bound what is
//   left of the best, and the guess is dropped once its sum reaches it;
// - of guesses that are images of each other under a colour and position
//   permutation fixing every guess so far, only the lowest code is tried,
//   and of guesses leaving the same parts only the first;
// - a position whose codes one of them tells apart is solved at once;
// - every solved position, and every bound proved for one, is cached by the
//   set's hash; the large ones are also appended to a cache file, which a
//   later run reads back, so an interrupted search resumes where it stopped.
// With --worst D no code may need more than D guesses.
//
// The codes and marks are those of the game: a code's colours (0-based) are
// the digits of a number in base `colours`, position 0 the most significant,
// and every code is a guess, also with repeats banned.
//
// The strategy found is written with --table as a C++ array for the game's
// solver: the guesses of every position of two or more codes, in preorder,
// the parts of a position in increasing order of (blacks, whites).
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using Code = std::uint16_t;
constexpr int positions = 4;
constexpr int slotCount = 15; // (blacks, whites) with blacks + whites <= 4
constexpr int infinite = 1 << 29;
constexpr int unlimited = 99;

int slotOf(int blacks, int whites) {
    // slots in increasing order of (blacks, whites)
    static const auto table = [] {
        std::array<std::array<int, positions + 1>, positions + 1> t{};
        int next = 0;
        for (int b = 0; b <= positions; ++b)
            for (int w = 0; b + w <= positions; ++w)
                t[static_cast<std::size_t>(b)][static_cast<std::size_t>(w)] = next++;
        return t;
    }();
    return table[static_cast<std::size_t>(blacks)][static_cast<std::size_t>(whites)];
}

struct Type {
    int colours = 6;
    bool repeats = true;
};

struct Perm {
    std::array<std::uint8_t, positions> position{}; // digit i goes to position[i]
    std::array<std::uint8_t, 8> colour{};
};

class Space {
public:
    explicit Space(Type t) : type(t), colours(t.colours) {
        total = 1;
        for (int i = 0; i < positions; ++i)
            total *= colours;
        digits.resize(static_cast<std::size_t>(total));
        for (int c = 0; c < total; ++c) {
            int rest = c;
            bool repeated = false;
            unsigned seen = 0;
            for (int i = positions - 1; i >= 0; --i) {
                const int d = rest % colours;
                rest /= colours;
                digits[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(d);
                repeated = repeated || (seen & (1u << d));
                seen |= 1u << d;
            }
            if (t.repeats || !repeated)
                hideable.push_back(static_cast<Code>(c));
        }
        marks.resize(static_cast<std::size_t>(total) * static_cast<std::size_t>(total));
        for (int g = 0; g < total; ++g)
            for (int c = 0; c < total; ++c)
                marks[static_cast<std::size_t>(g) * static_cast<std::size_t>(total) +
                      static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(computeSlot(c, g));
        hit = slotOf(positions, 0);
    }

    const std::uint8_t* row(Code guess) const {
        return marks.data() + static_cast<std::size_t>(guess) * static_cast<std::size_t>(total);
    }
    Code apply(const Perm& p, Code c) const {
        std::array<int, positions> out{};
        for (int i = 0; i < positions; ++i)
            out[p.position[static_cast<std::size_t>(i)]] = p.colour[digits[c][static_cast<std::size_t>(i)]];
        return fromDigits(out);
    }
    Code fromDigits(const std::array<int, positions>& d) const {
        int c = 0;
        for (int i = 0; i < positions; ++i)
            c = c * colours + d[static_cast<std::size_t>(i)];
        return static_cast<Code>(c);
    }
    // The lowest code of the guess's class under every permutation.
    Code rootCanonical(Code g) const {
        std::array<std::uint8_t, positions> order{0, 1, 2, 3};
        Code best = g;
        do {
            std::array<int, 8> renamed;
            renamed.fill(-1);
            int next = 0;
            std::array<int, positions> out{};
            for (int i = 0; i < positions; ++i) {
                const int d = digits[g][order[static_cast<std::size_t>(i)]];
                if (renamed[static_cast<std::size_t>(d)] < 0)
                    renamed[static_cast<std::size_t>(d)] = next++;
                out[static_cast<std::size_t>(i)] = renamed[static_cast<std::size_t>(d)];
            }
            best = std::min(best, fromDigits(out));
        } while (std::next_permutation(order.begin(), order.end()));
        return best;
    }
    // Every permutation of colours and positions that maps g to itself.
    std::vector<Perm> stabiliser(Code g) const {
        std::vector<Perm> out;
        std::array<std::uint8_t, positions> pos{0, 1, 2, 3};
        std::vector<std::uint8_t> col(static_cast<std::size_t>(colours));
        do {
            std::iota(col.begin(), col.end(), 0);
            do {
                Perm p;
                p.position = pos;
                std::copy(col.begin(), col.end(), p.colour.begin());
                if (apply(p, g) == g)
                    out.push_back(p);
            } while (std::next_permutation(col.begin(), col.end()));
        } while (std::next_permutation(pos.begin(), pos.end()));
        return out;
    }

    Type type;
    int colours;
    int total = 0;
    int hit = 0;
    std::vector<std::array<std::uint8_t, positions>> digits;
    std::vector<Code> hideable;

private:
    int computeSlot(int a, int b) const {
        int blacks = 0;
        std::array<int, 8> ca{}, cb{};
        for (int i = 0; i < positions; ++i) {
            const int da = digits[static_cast<std::size_t>(a)][static_cast<std::size_t>(i)];
            const int db = digits[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)];
            blacks += da == db;
            ++ca[static_cast<std::size_t>(da)];
            ++cb[static_cast<std::size_t>(db)];
        }
        int common = 0;
        for (int k = 0; k < 8; ++k)
            common += std::min(ca[static_cast<std::size_t>(k)], cb[static_cast<std::size_t>(k)]);
        return slotOf(blacks, common - blacks);
    }
    std::vector<std::uint8_t> marks;
};

// The most codes that `depth` guesses can solve: one guessed outright and
// thirteen groups of other marks below it.
long long mostSolvable(int depth) {
    if (depth >= 8)
        return 1LL << 40;
    long long m = 0;
    for (int d = 0; d < depth; ++d)
        m = 1 + 13 * m;
    return m;
}

// A lower bound of cost(S) for |S| = n: every guess a code of S and every
// position split into the most groups, so one code is solved at the first
// guess, thirteen at the second, 169 at the third, ...
int lowerBound(int n, int depth) {
    if (n == 0)
        return 0;
    if (n > mostSolvable(depth))
        return infinite;
    long sum = 0, left = n, level = 1, width = 1;
    while (left > 0) {
        const long here = std::min(left, width);
        sum += here * level;
        left -= here;
        width *= 13;
        ++level;
    }
    return static_cast<int>(sum);
}

struct Key {
    std::uint64_t a = 0, b = 0;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const { return static_cast<std::size_t>(k.a ^ (k.b >> 7)); }
};
struct Entry {
    std::int32_t value = 0; // exact cost, or a lower bound of it
    Code guess = 0;
    bool exact = false;
};

// Solved positions by set and depth allowance, shared by every thread.
class Cache {
public:
    static constexpr std::size_t shards = 256;
    static constexpr std::size_t limit = 24'000'000; // entries, about 1.5 GB

    bool find(const Key& k, Entry& out) {
        Shard& s = shard(k);
        std::lock_guard lock(s.mutex);
        const auto it = s.map.find(k);
        if (it == s.map.end())
            return false;
        out = it->second;
        return true;
    }
    void put(const Key& k, const Entry& e, int n) {
        {
            Shard& s = shard(k);
            std::lock_guard lock(s.mutex);
            auto it = s.map.find(k);
            if (it == s.map.end()) {
                if (size_.load(std::memory_order_relaxed) >= limit)
                    return;
                s.map.emplace(k, e);
                ++size_;
            } else if (!it->second.exact && (e.exact || e.value > it->second.value)) {
                it->second = e;
            } else {
                return;
            }
        }
        if (n >= fileThreshold && file_)
            append(k, e);
    }
    std::size_t size() const { return size_.load(); }

    // Reads back what an earlier run appended and appends from now on.
    void open(const std::string& path) {
        std::size_t read = 0;
        if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
            Record r;
            while (std::fread(&r, sizeof r, 1, in) == 1) {
                Shard& s = shard(r.key);
                auto& e = s.map[r.key];
                if (!e.exact && (r.exact || r.value > e.value))
                    e = Entry{r.value, r.guess, r.exact != 0};
                ++read;
            }
            std::fclose(in);
        }
        std::size_t n = 0;
        for (auto& s : shards_)
            n += s.map.size();
        size_ = n;
        file_ = std::fopen(path.c_str(), "ab");
        std::printf("cache %s: %zu records read\n", path.c_str(), read);
    }
    void flush() {
        std::lock_guard lock(fileMutex_);
        if (file_)
            std::fflush(file_);
    }

private:
    static constexpr int fileThreshold = 12;
    struct Record {
        Key key;
        std::int32_t value;
        Code guess;
        std::uint16_t exact;
    };
    struct Shard {
        std::mutex mutex;
        std::unordered_map<Key, Entry, KeyHash> map;
    };
    Shard& shard(const Key& k) { return shards_[static_cast<std::size_t>(k.b % shards)]; }
    void append(const Key& k, const Entry& e) {
        const Record r{k, e.value, e.guess, static_cast<std::uint16_t>(e.exact)};
        std::lock_guard lock(fileMutex_);
        std::fwrite(&r, sizeof r, 1, file_);
    }
    std::array<Shard, shards> shards_;
    std::atomic<std::size_t> size_{0};
    std::mutex fileMutex_;
    std::FILE* file_ = nullptr;
};

using Group = std::vector<Perm>; // a permutation group, the identity included

struct Candidate {
    int bound;
    int parts;
    int squares;
    bool inSet;
    Code guess;
    bool operator<(const Candidate& o) const {
        if (bound != o.bound)
            return bound < o.bound;
        if (squares != o.squares)
            return squares < o.squares;
        if (inSet != o.inSet)
            return inSet;
        return guess < o.guess;
    }
};

using Clock = std::chrono::steady_clock;

class Search {
public:
    // `width`: past the first guess only the best `width` guesses of each
    // position of more than `exactBelow` codes by the ordering are tried (0:
    // all of them), so the result is a strategy, not necessarily the best. `boundLevel`: from that many
    // guesses on a position is not searched but bounded from below by its
    // best guess's bound (0: never), so the result is a lower bound.
    Search(const Space& sp, Cache& cache, int threads, std::size_t width, int exactBelow, int boundLevel)
        : sp_(sp), cache_(cache), threads_(threads), width_(width), exactBelow_(exactBelow),
          boundLevel_(boundLevel) {
        std::mt19937_64 random(20270102);
        for (int c = 0; c < sp.total; ++c) {
            zobristA_.push_back(random());
            zobristB_.push_back(random());
        }
        start_ = Clock::now();
    }

    Key keyOf(const Code* s, int n, int depth) const {
        // Past a few guesses a depth allowance limits nothing: one key for all.
        const int allowance = std::min(depth, 20);
        Key k{0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(allowance + 1),
              static_cast<std::uint64_t>(n)};
        for (int i = 0; i < n; ++i) {
            k.a ^= zobristA_[s[i]];
            k.b += zobristB_[s[i]];
        }
        return k;
    }

    // The whole game: every first guess up to symmetry, best first.
    int solveRoot(int depth, Code& bestFirst) {
        const std::vector<Code>& all = sp_.hideable;
        std::vector<Candidate> firsts;
        for (int g = 0; g < sp_.total; ++g)
            if (sp_.rootCanonical(static_cast<Code>(g)) == g)
                firsts.push_back(
                    evaluate(all.data(), static_cast<int>(all.size()), static_cast<Code>(g), depth));
        std::sort(firsts.begin(), firsts.end());
        int best = infinite;
        for (const Candidate& c : firsts) {
            log("first guess %s: bound %d", name(c.guess).c_str(), c.bound);
            if (c.bound >= best) {
                log("first guess %s: no better than %d by its bound", name(c.guess).c_str(), best);
                continue;
            }
            const Group g = sp_.stabiliser(c.guess);
            const int cost =
                solveGuess(all.data(), static_cast<int>(all.size()), c, &g, depth, best, 0, true);
            if (cost < best) {
                best = cost;
                bestFirst = c.guess;
                log(boundLevel_ > 0 ? "first guess %s: at least %d, the least so far"
                                    : "first guess %s: %d in total, the best so far",
                    name(c.guess).c_str(), cost);
            } else {
                log("first guess %s: at least %d", name(c.guess).c_str(), cost);
            }
            cache_.flush();
        }
        return best;
    }

    // cost(S) if below `bound`, else a lower bound of it that is at least `bound`.
    int solve(const Code* s, int n, const Group* group, int depth, int bound, int level) {
        if (depth <= 0)
            return infinite;
        if (n == 1)
            return 1;
        if (n == 2)
            return depth >= 2 ? 3 : infinite;
        int floor = lowerBound(n, depth);
        if (floor >= bound)
            return floor;
        const Key key = keyOf(s, n, depth);
        Entry e;
        if (cache_.find(key, e)) {
            if (e.exact || e.value >= bound)
                return e.value;
            floor = std::max(floor, e.value);
        }
        if (n <= slotCount - 1) {
            if (const int told = tellsApart(s, n); told >= 0) {
                cache_.put(key, Entry{2 * n - 1, static_cast<Code>(told), true}, n);
                return 2 * n - 1;
            }
            floor = std::max(floor, 2 * n);
            if (floor >= bound) {
                cache_.put(key, Entry{floor, 0, false}, n);
                return floor;
            }
        }
        if (boundLevel_ > 0 && level >= boundLevel_)
            return std::max(floor, bestBound(s, n, depth));
        std::vector<Candidate>& cands = scratch(level).candidates;
        int smallestSkipped = infinite;
        candidates(s, n, group, depth, bound, cands, smallestSkipped);
        int best = bound, failed = smallestSkipped;
        Code bestGuess = 0;
        for (const Candidate& c : cands) {
            if (c.bound >= best) {
                failed = std::min(failed, c.bound);
                break;
            }
            Group child;
            const int cost = solveGuess(s, n, c, fixing(group, c.guess, child), depth, best, level, false);
            if (cost < best) {
                best = cost;
                bestGuess = c.guess;
                if (best <= floor)
                    break;
            } else {
                failed = std::min(failed, cost);
            }
        }
        if (best < bound) {
            cache_.put(key, Entry{best, bestGuess, true}, n);
            return best;
        }
        const int proved = std::max(floor, failed);
        cache_.put(key, Entry{proved, 0, false}, n);
        return proved;
    }

    // The solved position's entry with the guess chosen there; value -1 when
    // the cache holds no exact figure for it.
    Entry lookup(const Code* s, int n, int depth) {
        Entry e;
        if (cache_.find(keyOf(s, n, depth), e) && e.exact)
            return e;
        return Entry{-1, 0, false};
    }

    // The cost of one guess in a position: the position's size plus its
    // parts' costs; at or above `bound` as soon as the sum gets there.
    // `parallel` spreads the guesses of each part's search over the threads.
    int solveGuess(const Code* s, int n, const Candidate& c, const Group* group, int depth, int bound,
                   int level, bool parallel) {
        std::vector<Code> order(static_cast<std::size_t>(n));
        std::array<int, slotCount + 1> starts{};
        split(s, n, c.guess, order.data(), starts);
        std::array<int, slotCount> bySize{};
        std::iota(bySize.begin(), bySize.end(), 0);
        std::sort(bySize.begin(), bySize.end(), [&](int a, int b) {
            return starts[static_cast<std::size_t>(a) + 1] - starts[static_cast<std::size_t>(a)] >
                   starts[static_cast<std::size_t>(b) + 1] - starts[static_cast<std::size_t>(b)];
        });
        int sum = c.bound;
        for (int slot : bySize) {
            const int m = starts[static_cast<std::size_t>(slot) + 1] - starts[static_cast<std::size_t>(slot)];
            if (slot == sp_.hit || m < 3)
                continue;
            const int floor = lowerBound(m, depth - 1);
            const Code* part = order.data() + starts[static_cast<std::size_t>(slot)];
            const int partBound = bound - (sum - floor);
            const int cost = parallel ? solveParallel(part, m, group, depth - 1, partBound, level + 1)
                                      : solve(part, m, group, depth - 1, partBound, level + 1);
            sum += cost - floor;
            if (parallel)
                log("  %s part of %d: %s%d, sum %s%d", name(c.guess).c_str(), m,
                    cost >= partBound ? ">=" : "", cost, sum >= bound ? ">=" : "", sum);
            if (sum >= bound)
                return sum;
        }
        return sum;
    }

    std::string name(Code g) const {
        std::string out;
        for (int i = 0; i < positions; ++i)
            out += static_cast<char>('1' + sp_.digits[g][static_cast<std::size_t>(i)]);
        return out;
    }

    template <typename... A> void log(const char* format, A... args) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        std::lock_guard lock(logMutex_);
        std::printf("[%8.1f s, cache %zu] ", seconds, cache_.size());
        std::printf(format, args...);
        std::printf("\n");
        std::fflush(stdout);
    }

private:
    struct Scratch {
        std::vector<Candidate> candidates;
    };
    static Scratch& scratch(int level) {
        thread_local std::array<Scratch, 16> perLevel;
        return perLevel[static_cast<std::size_t>(level)];
    }

    Candidate evaluate(const Code* s, int n, Code g, int depth) const {
        std::array<int, slotCount> counts{};
        const std::uint8_t* row = sp_.row(g);
        for (int i = 0; i < n; ++i)
            ++counts[row[s[i]]];
        return fromCounts(counts, g, depth);
    }
    Candidate fromCounts(const std::array<int, slotCount>& counts, Code g, int depth) const {
        Candidate c{0, 0, 0, counts[static_cast<std::size_t>(sp_.hit)] > 0, g};
        int n = 0;
        long sum = 0;
        for (int slot = 0; slot < slotCount; ++slot) {
            const int m = counts[static_cast<std::size_t>(slot)];
            if (m == 0)
                continue;
            n += m;
            ++c.parts;
            c.squares += m * m;
            if (slot != sp_.hit)
                sum += lowerBound(m, depth - 1);
        }
        sum += n;
        c.bound = static_cast<int>(std::min<long>(sum, infinite));
        if (c.parts == 1 && !c.inSet)
            c.bound = infinite; // tells nothing
        return c;
    }

    // The smallest bound of any guess: a lower bound of the position's cost.
    int bestBound(const Code* s, int n, int depth) const {
        int best = infinite;
        for (int g = 0; g < sp_.total; ++g)
            best = std::min(best, evaluate(s, n, static_cast<Code>(g), depth).bound);
        return best;
    }

    // The index of a code of S whose marks tell all the others apart, or -1.
    int tellsApart(const Code* s, int n) const {
        for (int i = 0; i < n; ++i) {
            const std::uint8_t* row = sp_.row(s[i]);
            unsigned used = 0;
            bool apart = true;
            for (int j = 0; j < n && apart; ++j) {
                const unsigned bit = 1u << row[s[j]];
                apart = (used & bit) == 0;
                used |= bit;
            }
            if (apart)
                return s[i];
        }
        return -1;
    }

    void split(const Code* s, int n, Code g, Code* order, std::array<int, slotCount + 1>& starts) const {
        std::array<int, slotCount> counts{};
        const std::uint8_t* row = sp_.row(g);
        for (int i = 0; i < n; ++i)
            ++counts[row[s[i]]];
        starts[0] = 0;
        for (int k = 0; k < slotCount; ++k)
            starts[static_cast<std::size_t>(k) + 1] =
                starts[static_cast<std::size_t>(k)] + counts[static_cast<std::size_t>(k)];
        auto next = starts;
        for (int i = 0; i < n; ++i)
            order[next[row[s[i]]]++] = s[i];
    }

    // The permutations of `group` that fix `guess`, kept in `out`; null for
    // the identity alone.
    const Group* fixing(const Group* group, Code guess, Group& out) const {
        if (!group || group->size() <= 1)
            return nullptr;
        for (const Perm& p : *group)
            if (sp_.apply(p, guess) == guess)
                out.push_back(p);
        return out.size() > 1 ? &out : nullptr;
    }

    bool canonical(Code g, const Group* group) const {
        if (!group)
            return true;
        for (const Perm& p : *group)
            if (sp_.apply(p, g) < g)
                return false;
        return true;
    }

    // The guesses worth trying, sorted: one of each symmetry class, one of
    // guesses leaving the same parts, none telling nothing; those whose
    // bound reaches `bound` are left out and the smallest such bound noted.
    void candidates(const Code* s, int n, const Group* group, int depth, int bound,
                    std::vector<Candidate>& out, int& smallestSkipped) {
        gather(s, n, group, depth, bound, out, smallestSkipped);
        if (width_ > 0 && n > exactBelow_ && out.size() > width_) {
            // what is cut off proves nothing about the position
            out.resize(width_);
            smallestSkipped = infinite;
        }
    }
    void gather(const Code* s, int n, const Group* group, int depth, int bound, std::vector<Candidate>& out,
                int& smallestSkipped) {
        out.clear();
        std::vector<std::uint64_t> seen(1024); // the signatures met, open addressing
        for (int g = 0; g < sp_.total; ++g) {
            const std::uint8_t* row = sp_.row(static_cast<Code>(g));
            std::array<int, slotCount> counts{};
            for (int i = 0; i < n; ++i)
                ++counts[row[s[i]]];
            const Candidate c = fromCounts(counts, static_cast<Code>(g), depth);
            if (c.bound >= infinite)
                continue;
            if (c.bound >= bound) {
                smallestSkipped = std::min(smallestSkipped, c.bound);
                continue;
            }
            if (!canonical(static_cast<Code>(g), group))
                continue;
            // The groups, named in the order their first codes come: equal
            // for guesses that leave the same parts.
            std::array<std::uint8_t, slotCount> renamed;
            renamed.fill(0xFF);
            std::uint8_t next = 0;
            std::uint64_t signature = 1469598103934665603ull;
            for (int i = 0; i < n; ++i) {
                const int slot = row[s[i]];
                if (renamed[static_cast<std::size_t>(slot)] == 0xFF)
                    renamed[static_cast<std::size_t>(slot)] = slot == sp_.hit ? 0x80 : next++;
                signature = (signature ^ renamed[static_cast<std::size_t>(slot)]) * 1099511628211ull;
            }
            signature |= 1; // 0 marks an empty place
            std::size_t mask = seen.size() - 1;
            std::size_t at = static_cast<std::size_t>(signature) & mask;
            bool duplicate = false;
            while (seen[at] != 0) {
                if (seen[at] == signature) {
                    duplicate = true;
                    break;
                }
                at = (at + 1) & mask;
            }
            if (duplicate)
                continue;
            if (out.size() * 2 >= seen.size()) { // keep the table at most half full
                std::vector<std::uint64_t> bigger(seen.size() * 2);
                for (std::uint64_t v : seen)
                    if (v) {
                        std::size_t k = static_cast<std::size_t>(v) & (bigger.size() - 1);
                        while (bigger[k])
                            k = (k + 1) & (bigger.size() - 1);
                        bigger[k] = v;
                    }
                seen.swap(bigger);
                mask = seen.size() - 1;
                at = static_cast<std::size_t>(signature) & mask;
                while (seen[at] != 0)
                    at = (at + 1) & mask;
            }
            seen[at] = signature;
            out.push_back(c);
        }
        std::sort(out.begin(), out.end());
    }

    // solve() with the guesses spread over the threads, sharing the best.
    int solveParallel(const Code* s, int n, const Group* group, int depth, int bound, int level) {
        if (n <= 30 || threads_ <= 1)
            return solve(s, n, group, depth, bound, level);
        const Key key = keyOf(s, n, depth);
        Entry e;
        int floor = lowerBound(n, depth);
        if (cache_.find(key, e)) {
            if (e.exact || e.value >= bound)
                return e.value;
            floor = std::max(floor, e.value);
        }
        std::vector<Candidate> cands;
        int smallestSkipped = infinite;
        candidates(s, n, group, depth, bound, cands, smallestSkipped);
        std::atomic<int> best{bound};
        std::atomic<Code> bestGuess{0};
        std::atomic<int> failed{smallestSkipped};
        std::atomic<std::size_t> next{0};
        std::atomic<int> done{0};
        auto lastLog = std::make_shared<std::atomic<long>>(0);
        auto worker = [&]() {
            for (;;) {
                const std::size_t i = next++;
                if (i >= cands.size())
                    return;
                const Candidate& c = cands[i];
                int b = best.load();
                if (c.bound >= b || b <= floor) {
                    int f = failed.load();
                    while (c.bound < f && !failed.compare_exchange_weak(f, c.bound)) {
                    }
                    next = cands.size();
                    return;
                }
                Group child;
                const int cost = solveGuess(s, n, c, fixing(group, c.guess, child), depth, b, level, false);
                if (cost < b) {
                    std::lock_guard lock(bestMutex_);
                    if (cost < best.load() || (cost == best.load() && c.guess < bestGuess.load())) {
                        best = cost;
                        bestGuess = c.guess;
                    }
                } else {
                    int f = failed.load();
                    while (cost < f && !failed.compare_exchange_weak(f, cost)) {
                    }
                }
                ++done;
                const long now =
                    static_cast<long>(std::chrono::duration<double>(Clock::now() - start_).count());
                long last = lastLog->load();
                if (now - last >= 60 && lastLog->compare_exchange_strong(last, now))
                    log("    position of %d: %d of %zu guesses tried, best %d", n, done.load(), cands.size(),
                        best.load());
            }
        };
        std::vector<std::thread> pool;
        for (int t = 0; t < threads_; ++t)
            pool.emplace_back(worker);
        for (auto& t : pool)
            t.join();
        if (best.load() < bound) {
            cache_.put(key, Entry{best.load(), bestGuess.load(), true}, n);
            cache_.flush();
            return best.load();
        }
        const int proved = std::max(floor, failed.load());
        cache_.put(key, Entry{proved, 0, false}, n);
        return proved;
    }

    const Space& sp_;
    Cache& cache_;
    int threads_;
    std::size_t width_;
    int exactBelow_;
    int boundLevel_;
    std::vector<std::uint64_t> zobristA_, zobristB_;
    Clock::time_point start_;
    std::mutex logMutex_;
    std::mutex bestMutex_;
};

// The strategy as the solver reads it, and its figures checked by playing
// every code.
struct Strategy {
    std::vector<Code> guesses; // preorder, positions of two or more codes
    long total = 0;
    int worst = 0;
};

void extract(Search& search, const Space& sp, const std::vector<Code>& s, int depth, int played,
             Strategy& out, Code forced) {
    const int n = static_cast<int>(s.size());
    if (n == 1) {
        out.total += played + 1;
        out.worst = std::max(out.worst, played + 1);
        return;
    }
    Code g = forced;
    if (played > 0) {
        if (n == 2) {
            g = s[0];
        } else {
            Entry e = search.lookup(s.data(), n, depth);
            if (e.value < 0) { // not kept in the cache: solved again, its parts are
                search.solve(s.data(), n, nullptr, depth, infinite, 1);
                e = search.lookup(s.data(), n, depth);
            }
            if (e.value < 0) {
                std::fprintf(stderr, "a position of %d codes is not solved\n", n);
                std::exit(1);
            }
            g = e.guess;
        }
    }
    out.guesses.push_back(g);
    std::array<std::vector<Code>, slotCount> parts;
    for (Code c : s)
        parts[sp.row(g)[c]].push_back(c);
    for (int slot = 0; slot < slotCount; ++slot) {
        const auto& part = parts[static_cast<std::size_t>(slot)];
        if (part.empty())
            continue;
        if (slot == sp.hit) {
            out.total += played + 1;
            out.worst = std::max(out.worst, played + 1);
            continue;
        }
        extract(search, sp, part, depth - 1, played + 1, out, 0);
    }
}

void writeTable(const std::string& path, const std::string& name, const std::string& command, Type type,
                const Strategy& st) {
    std::ofstream out(path);
    out << "// Generated by tools/strategysearch: " << command << "\n";
    out << "// 4 positions, " << type.colours << " colours, " << (type.repeats ? "repeats" : "no repeats")
        << ": " << st.total << " guesses in total, at most " << st.worst << " for a code.\n";
    out << "// The guesses of every position of two or more codes, in preorder.\n";
    out << "#include \"game/SolverTables.h\"\n\n";
    out << "namespace hb::solver::strategies {\n\n";
    out << "const std::uint16_t " << name << "[] = {\n";
    for (std::size_t i = 0; i < st.guesses.size(); ++i) {
        out << (i % 16 == 0 ? "    " : " ") << st.guesses[i] << ",";
        if (i % 16 == 15 || i + 1 == st.guesses.size())
            out << "\n";
    }
    out << "};\n";
    out << "const std::size_t " << name << "Size = " << st.guesses.size() << ";\n\n";
    out << "} // namespace hb::solver::strategies\n";
}

int usage() {
    std::fprintf(stderr,
                 "usage: strategysearch --colours 6|8 [--no-repeats] [--worst D] [--threads T]\n"
                 "                      [--width K [--exact-below N] | --bound-level L] [--cache FILE]\n"
                 "                      [--table FILE --name NAME]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Type type;
    int worst = unlimited, threads = 1, boundLevel = 0;
    std::size_t width = 0;
    int exactBelow = 0;
    std::string cachePath, tablePath, tableName = "table";
    std::string command = "strategysearch";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::exit(usage());
            }
            return argv[++i];
        };
        if (a == "--colours")
            type.colours = std::atoi(value().c_str());
        else if (a == "--no-repeats")
            type.repeats = false;
        else if (a == "--worst")
            worst = std::atoi(value().c_str());
        else if (a == "--threads")
            threads = std::max(1, std::atoi(value().c_str()));
        else if (a == "--width")
            width = static_cast<std::size_t>(std::max(0, std::atoi(value().c_str())));
        else if (a == "--exact-below")
            exactBelow = std::max(0, std::atoi(value().c_str()));
        else if (a == "--bound-level")
            boundLevel = std::max(0, std::atoi(value().c_str()));
        else if (a == "--cache")
            cachePath = value();
        else if (a == "--table")
            tablePath = value();
        else if (a == "--name")
            tableName = value();
        else
            return usage();
        if (a == "--colours" || a == "--no-repeats" || a == "--worst" || a == "--width" ||
            a == "--exact-below") {
            command.append(" ").append(a);
            if (a != "--no-repeats")
                command.append(" ").append(argv[i]);
        }
    }
    if ((type.colours != 6 && type.colours != 8) || worst < 1)
        return usage();

    const Space sp(type);
    auto cache = std::make_unique<Cache>();
    if (!cachePath.empty())
        cache->open(cachePath);
    Search search(sp, *cache, threads, width, exactBelow, boundLevel);
    search.log("4 positions, %d colours, %s, %zu codes, worst case %s, %d threads", type.colours,
               type.repeats ? "repeats" : "no repeats", sp.hideable.size(),
               worst == unlimited ? "unlimited" : std::to_string(worst).c_str(), threads);
    Code first = 0;
    const int best = search.solveRoot(worst, first);
    if (best >= infinite) {
        search.log("no strategy solves every code within %d guesses", worst);
        return 1;
    }
    if (boundLevel > 0) {
        search.log("lower bound: at least %d guesses in total (average %.4f)", best,
                   static_cast<double>(best) / static_cast<double>(sp.hideable.size()));
        return 0;
    }
    Strategy st;
    extract(search, sp, sp.hideable, worst, 0, st, first);
    search.log(
        "optimum: %d guesses in total (average %.4f), first guess %s; replayed: %ld in total, worst %d, "
        "%zu table entries",
        best, static_cast<double>(best) / static_cast<double>(sp.hideable.size()), search.name(first).c_str(),
        st.total, st.worst, st.guesses.size());
    cache->flush();
    if (st.total != best)
        return 1;
    if (!tablePath.empty())
        writeTable(tablePath, tableName, command, type, st);
    return 0;
}
