// The solver playing every code of a game type from the start (a fixed,
// evenly spread sample of 2,000 codes for six positions and eight colours),
// one line a type: codes played, average and worst number of guesses, how
// many codes took more than ten rows, the slowest single suggestion, the
// guesses in total, and beside them what the strategy search proved: the
// least total possible, or a lower bound of it.
// Everything runs on one thread; a suggestion is timed in the thread's CPU
// time, or by the wall clock with --wall. With --positions it times, instead,
// the count of possible codes and a suggestion in positions a player reaches
// with random guesses. Other arguments name the types to run as they are
// printed ("4x6", "6x8 no repeats", ...): a type is run when its name begins
// with one of them.
#include "game/Solver.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace hb::solver;

namespace {

constexpr std::size_t sampleSize = 2000;

// CPU time of this thread: what one core spends on a suggestion, without the
// time other programs of a busy machine hold that core.
std::chrono::nanoseconds threadTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

std::chrono::nanoseconds steadyTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::string nameOf(GameType t) {
    return std::to_string(t.positions) + "x" + std::to_string(t.colours) +
           (t.repeats ? " repeats" : " no repeats");
}

// What the strategy search (tools/strategysearch) proved of each type, for
// the column beside the solver's own figure: the least total of guesses over
// every code, or a lower bound of it where the search did not finish; the
// least total with no code over five guesses where it differs.
struct Known {
    const char* name;
    long total;
    bool exact;
    long withinFive; // 0: the same as total, or not known
};
constexpr Known known[] = {
    {"4x6 repeats", 5625, true, 5626},
    {"4x6 no repeats", 1435, true, 0},
    {"4x8 repeats", 20445, false, 0},
    {"4x8 no repeats", 7797, true, 0},
};

std::string knownText(const std::string& name, std::size_t codes) {
    for (const Known& k : known)
        if (name == k.name) {
            char text[160];
            const auto average = [&](long total) {
                return static_cast<double>(total) / static_cast<double>(codes);
            };
            int n = std::snprintf(text, sizeof text, "%s %ld (%.3f)", k.exact ? "optimum" : "at least",
                                  k.total, average(k.total));
            if (k.withinFive)
                std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), ", within five %ld (%.3f)",
                              k.withinFive, average(k.withinFive));
            return text;
        }
    return "optimum not known";
}

std::vector<Code> codesToPlay(GameType t) {
    const std::vector<Code> all = possibleCodes(t, {});
    if (t.positions == 4 || t.colours == 6)
        return all;
    std::vector<Code> sample;
    for (std::size_t i = 0; i < sampleSize; ++i)
        sample.push_back(all[i * all.size() / sampleSize]);
    return sample;
}

// Positions a player can reach: one to nine random guesses (the same every
// run) against a random code, and ten rows of one colour without a mark,
// timed for the count of possible codes and for a suggestion.
void timePlayerPositions(GameType type, const std::string& name, TimeReader now) {
    const std::vector<Code> all = possibleCodes(type, {});
    const int positions = type.positions == 4 ? 300 : 60;
    std::mt19937 gen(4711);
    std::chrono::nanoseconds slowestCount{0}, slowestSuggestion{0};
    for (int p = 0; p <= positions; ++p) {
        std::vector<Row> rows;
        if (p == positions) {
            // The most codes left after ten rows: ten times one colour, no mark.
            rows.assign(10, Row{0, {0, 0}});
        } else {
            const Code secret = all[gen() % all.size()];
            for (int r = 0, n = 1 + p % 9; r < n; ++r) {
                const Code g = gen() % guessCount(type);
                rows.push_back({g, *mark(type, secret, g)});
            }
        }
        auto start = now();
        const std::size_t count = possibleCount(type, rows);
        slowestCount = std::max(slowestCount, now() - start);
        start = now();
        const std::optional<Code> g = suggest(type, rows);
        slowestSuggestion = std::max(slowestSuggestion, now() - start);
        // Six colours in six places leave no code without colour 0 and repeats.
        const bool reachable = p < positions || type.repeats || type.colours > type.positions;
        if (reachable && (count == 0 || !g))
            std::printf("%s: no suggestion for a reachable position\n", name.c_str());
    }
    std::printf("%s: %d player positions, slowest suggestion %.1f ms, slowest count %.2f ms\n", name.c_str(),
                positions + 1, static_cast<double>(slowestSuggestion.count()) / 1e6,
                static_cast<double>(slowestCount.count()) / 1e6);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> wanted(argv + 1, argv + argc);
    const bool wallClock = std::erase(wanted, "--wall") != 0;
    const bool playerPositions = std::erase(wanted, "--positions") != 0;
    const TimeReader now = wallClock ? steadyTime : threadTime;
    for (int positions : {4, 6})
        for (int colours : {6, 8})
            for (bool repeats : {true, false}) {
                const GameType type{positions, colours, repeats};
                const std::string name = nameOf(type);
                if (!wanted.empty() && std::none_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
                        return name.rfind(w, 0) == 0;
                    }))
                    continue;
                if (playerPositions) {
                    timePlayerPositions(type, name, now);
                    continue;
                }
                const std::vector<Code> codes = codesToPlay(type);
                const PlayedCodes played = playAll(type, codes, now);
                long total = 0;
                int worst = 0, overTen = 0;
                for (int g : played.guesses) {
                    total += g;
                    worst = std::max(worst, g);
                    overTen += g > 10 ? 1 : 0;
                }
                std::printf(
                    "%s: %zu codes, average %.3f, worst %d, over ten %d, slowest %.1f ms, %ld guesses; %s\n",
                    name.c_str(), codes.size(),
                    static_cast<double>(total) / static_cast<double>(codes.size()), worst, overTen,
                    static_cast<double>(played.slowest.count()) / 1e6, total,
                    codes.size() == possibleCount(type, {}) ? knownText(name, codes.size()).c_str()
                                                            : "a sample");
                std::fflush(stdout);
            }
    return 0;
}
