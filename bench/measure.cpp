// The benchmark driver: measures Huebreaker against the minimal Qt Widgets
// program in one run on one X display, alternating between the two, and
// compares the figures with the quality bars. Everything is observed from
// outside the programs: the start as the moment before fork(), the first
// paint through the preload library, memory and CPU from the kernel, and the
// game driven with xdotool keys.
//
//   measure --program P --minimal M --preload L --store S --untimed-store U
//           --xserver-pid N [--runs 30] [--seconds 10] [--rounds 3]
//
// Start-up is measured twice: on the returning player's store S (straight to
// the new game dialog) and on an empty store (a first run: the welcome
// window). --rounds 0 measures start-up and memory only.
//
// Exit status: 0 when every bar holds, 1 when a ratio passes its bar, 2 when
// a program could not be started or driven.
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Options {
    std::string program, minimal, preload, store, untimedStore;
    pid_t xserver = 0;
    int runs = 30;
    int seconds = 10;
    int rounds = 3;
};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The q-quantile (0..1) of the values, interpolated between neighbours.
double quantile(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t below = size_t(at);
    if (below + 1 >= v.size())
        return v.back();
    return v[below] + (at - double(below)) * (v[below + 1] - v[below]);
}

double median(const std::vector<double>& v) {
    return quantile(v, 0.5);
}

// CPU time of every thread of a process so far, in nanoseconds.
long long cpuNs(pid_t pid) {
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    for (const auto& task : fs::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns)
            total += ns;
    }
    return total;
}

// How often the threads of a process have been switched out so far. A thread
// that sleeps and is woken runs until it sleeps again, and going to sleep is
// a voluntary switch: those count its wake-ups, one each. An involuntary
// switch is the processor taken from a running thread (here, mostly by the
// X server that the program's drawing has just woken on the same core); the
// thread stays ready to run, and the processor does not go to sleep for it.
struct Switches {
    long long voluntary = 0;
    long long involuntary = 0;
};

Switches contextSwitches(pid_t pid) {
    Switches total;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    for (const auto& task : fs::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "status");
        for (std::string line; std::getline(in, line);) {
            const long long n = std::atoll(line.c_str() + line.find(':') + 1);
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total.voluntary += n;
            else if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total.involuntary += n;
        }
    }
    return total;
}

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p))
            out.append(buf, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

// One program under test, started in a store of its own: a copy of `store`,
// or an empty one.
class Child {
public:
    Child(const Options& o, const std::string& program, const std::vector<std::string>& args,
          const std::string& store = {})
        : dir_(makeDir()) {
        if (!store.empty())
            fs::copy_file(store, dir_ / "Huebreaker.conf");
        paintFile_ = dir_ / "first-paint";
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("XDG_CONFIG_HOME=", 0) && v.rfind("LD_PRELOAD=", 0) && v.rfind("QT_QPA_PLATFORM=", 0))
                env.push_back(v);
        }
        env.push_back("XDG_CONFIG_HOME=" + dir_.string());
        env.push_back("LD_PRELOAD=" + o.preload);
        env.push_back("HB_BENCH_PAINT_FILE=" + paintFile_.string());
        env.push_back("QT_QPA_PLATFORM=xcb");
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        started_ = monotonicNs();
        pid_ = fork();
        if (pid_ == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execve(program.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        if (pid_ < 0)
            throw Failure("fork failed");
    }
    ~Child() {
        finish();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }

    // Milliseconds from the start to the first paint.
    double waitFirstPaint() {
        const long long deadline = monotonicNs() + 30'000'000'000LL;
        while (monotonicNs() < deadline) {
            std::ifstream in(paintFile_);
            long long painted = 0;
            if (in >> painted)
                return (painted - started_) / 1e6;
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                throw Failure("the program ended before it painted a window");
            }
            std::this_thread::sleep_for(1ms);
        }
        throw Failure("no window was painted within 30 s");
    }

    // Ends the program; its peak resident memory in KiB.
    long finish() {
        if (pid_ <= 0)
            return peakKiB_;
        kill(pid_, SIGTERM);
        rusage usage{};
        int status = 0;
        for (int i = 0; i < 300; ++i) {
            if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
                pid_ = 0;
                return peakKiB_ = usage.ru_maxrss;
            }
            std::this_thread::sleep_for(10ms);
        }
        kill(pid_, SIGKILL);
        wait4(pid_, &status, 0, &usage);
        pid_ = 0;
        return peakKiB_ = usage.ru_maxrss;
    }

    // The visible window of this program whose title matches, waiting for it.
    std::string window(const std::string& titleRegex) const {
        const std::string id =
            run("timeout 15 xdotool search --sync --all --onlyvisible --pid " + std::to_string(pid_) +
                " --name '" + titleRegex + "' 2>/dev/null | head -n1");
        if (id.empty())
            throw Failure("no window titled " + titleRegex + " appeared");
        return id;
    }

    // Keys typed into a window, as the player would after clicking it.
    static void keys(const std::string& window, const std::string& keys) {
        run("xdotool windowfocus --sync " + window + " 2>/dev/null; sleep 0.2; xdotool key --delay 120 " +
            keys);
        std::this_thread::sleep_for(400ms);
    }

private:
    static fs::path makeDir() {
        char tmpl[] = "/tmp/hb-bench-XXXXXX";
        if (!mkdtemp(tmpl))
            throw Failure("cannot make a temporary folder");
        return tmpl;
    }
    fs::path dir_, paintFile_;
    pid_t pid_ = 0;
    long long started_ = 0;
    long peakKiB_ = 0;
};

// Counts the restacking of top-level windows on the display: each raise of a
// window that was not on top already makes the server send one.
class StackWatch {
public:
    StackWatch() : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            throw Failure("cannot open the X display");
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, True);
    }
    ~StackWatch() { XCloseDisplay(display_); }
    void reset() {
        XSync(display_, False);
        drain();
        count_ = 0;
    }
    long count() {
        XSync(display_, False);
        drain();
        return count_;
    }

private:
    void drain() {
        while (XPending(display_)) {
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type == ConfigureNotify)
                ++count_;
        }
    }
    Display* display_;
    long count_ = 0;
};

struct Sample {
    double cpu = 0;     // % of one core, the program
    double xserver = 0; // % of one core, the X server
    double restacksPerSecond = 0;
    double wakeupsPerSecond = 0;
    double preemptionsPerSecond = 0;
    double peakMiB = 0;
};

// CPU of the program and the X server over the measuring window, after the
// program has settled in its state.
Sample sampleIdle(const Options& o, Child& child, StackWatch& stack) {
    std::this_thread::sleep_for(1500ms);
    stack.reset();
    const long long t0 = monotonicNs(), c0 = cpuNs(child.pid()), x0 = cpuNs(o.xserver);
    const Switches w0 = contextSwitches(child.pid());
    std::this_thread::sleep_for(std::chrono::seconds(o.seconds));
    const long long t1 = monotonicNs(), c1 = cpuNs(child.pid()), x1 = cpuNs(o.xserver);
    const Switches w1 = contextSwitches(child.pid());
    Sample s;
    const double wall = double(t1 - t0);
    s.cpu = 100.0 * double(c1 - c0) / wall;
    s.xserver = 100.0 * double(x1 - x0) / wall;
    s.restacksPerSecond = double(stack.count()) * 1e9 / wall;
    s.wakeupsPerSecond = double(w1.voluntary - w0.voluntary) * 1e9 / wall;
    s.preemptionsPerSecond = double(w1.involuntary - w0.involuntary) * 1e9 / wall;
    s.peakMiB = child.finish() / 1024.0;
    return s;
}

bool framesDiffer(const std::string& window) {
    const std::string a = "/tmp/hb-bench-frame-a.rgb", b = "/tmp/hb-bench-frame-b.rgb";
    run("import -window " + window + " rgb:" + a + " 2>/dev/null");
    std::this_thread::sleep_for(1200ms);
    run("import -window " + window + " rgb:" + b + " 2>/dev/null");
    const bool differ = run("cmp -s " + a + " " + b + " && echo same || echo differ") == "differ";
    fs::remove(a);
    fs::remove(b);
    return differ;
}

enum class State { timedGame, untimedGame, aboutAndBestTimes };

// Huebreaker, opened on a returning player's store (straight to the new game
// dialog), put into the state by keys.
Sample measureProgram(const Options& o, State state, StackWatch& stack) {
    Child child(o, o.program, {}, state == State::untimedGame ? o.untimedStore : o.store);
    child.waitFirstPaint();
    Child::keys(child.window("^Huebreaker$"), "Return"); // Play
    const std::string main = child.window("^Huebreaker 2\\.0");
    switch (state) {
    case State::timedGame:
        Child::keys(main, "F2"); // Start Game
        if (!framesDiffer(main))
            throw Failure("the game clock does not run after Start Game");
        break;
    case State::untimedGame:
        Child::keys(main, "F2");
        if (framesDiffer(main))
            throw Failure("the window keeps changing in an untimed game");
        break;
    case State::aboutAndBestTimes:
        Child::keys(main, "alt+g b"); // Game > Best Times...
        child.window("^Huebreaker Best Times$");
        Child::keys(main, "alt+h a"); // Help > About
        child.window("^About Huebreaker$");
        break;
    }
    return sampleIdle(o, child, stack);
}

Sample measureMinimal(const Options& o, State state, StackWatch& stack) {
    std::vector<std::string> args;
    if (state == State::aboutAndBestTimes)
        args = {"--dialogs", "2"};
    Child child(o, o.minimal, args);
    child.waitFirstPaint();
    if (state == State::aboutAndBestTimes)
        child.window("^Minimal dialog");
    return sampleIdle(o, child, stack);
}

struct Row {
    std::string figure, unit;
    double program, minimal, bar; // bar 0: reported, not judged
    bool absolute = false;        // the bar holds the program's figure, not the ratio
    bool judged() const { return bar > 0; }
    double ratio() const { return minimal > 0 ? program / minimal : 0; }
    bool holds() const { return !judged() || (absolute ? program : ratio()) <= bar; }
};

void print(const std::vector<Row>& rows, const Options& o) {
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d", std::gmtime(&now));
    std::printf("\nHuebreaker against a minimal Qt Widgets program, %s, %d start-ups each on two stores, %d "
                "rounds of %d s "
                "idle, Xvfb\n\n",
                date, o.runs, o.rounds, o.seconds);
    std::printf("| %-62s | %10s | %10s | %6s | %6s | %-6s |\n", "Figure", "Huebreaker", "Minimal", "Ratio",
                "Bar", "Result");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(64, '-').c_str(), std::string(12, '-').c_str(),
                std::string(12, '-').c_str(), std::string(8, '-').c_str(), std::string(8, '-').c_str(),
                std::string(8, '-').c_str());
    for (const Row& r : rows) {
        char bar[16] = "-", ratio[16] = "-";
        if (r.judged())
            std::snprintf(bar, sizeof bar, r.absolute ? "%.2f" : "%.2fx", r.bar);
        // A ratio to next to nothing (an idle program's CPU) says nothing.
        if (!r.absolute && r.minimal >= 0.05)
            std::snprintf(ratio, sizeof ratio, "%.2f", r.ratio());
        const std::string figure = r.figure + " (" + r.unit + ")";
        std::printf("| %-62s | %10.2f | %10.2f | %6s | %6s | %-6s |\n", figure.c_str(), r.program, r.minimal,
                    ratio, bar,
                    !r.judged() ? "-"
                    : r.holds() ? "pass"
                                : "FAIL");
    }
}

Options parse(int argc, char** argv) {
    Options o;
    std::map<std::string, std::function<void(const char*)>> set = {
        {"--program", [&](const char* v) { o.program = v; }},
        {"--minimal", [&](const char* v) { o.minimal = v; }},
        {"--preload", [&](const char* v) { o.preload = v; }},
        {"--store", [&](const char* v) { o.store = v; }},
        {"--untimed-store", [&](const char* v) { o.untimedStore = v; }},
        {"--xserver-pid", [&](const char* v) { o.xserver = std::atoi(v); }},
        {"--runs", [&](const char* v) { o.runs = std::max(1, std::atoi(v)); }},
        {"--seconds", [&](const char* v) { o.seconds = std::max(1, std::atoi(v)); }},
        {"--rounds", [&](const char* v) { o.rounds = std::max(0, std::atoi(v)); }},
    };
    for (int i = 1; i + 1 < argc; i += 2) {
        auto it = set.find(argv[i]);
        if (it == set.end())
            throw Failure(std::string("unknown option ") + argv[i]);
        it->second(argv[i + 1]);
    }
    if (o.program.empty() || o.minimal.empty() || o.preload.empty() || o.store.empty() ||
        o.untimedStore.empty() || o.xserver <= 0)
        throw Failure("usage: measure --program P --minimal M --preload L --store S --untimed-store U "
                      "--xserver-pid N [--runs 30] [--seconds 10] [--rounds 3]");
    return o;
}

// Start-ups of Huebreaker on one store, each paired with a start-up of the
// minimal program next to it in time.
struct StartUps {
    const char* name;
    std::string store;
    std::vector<double> program, minimal, programMiB, minimalMiB;
    // Each start-up's time over its neighbour's: how much the ratio moves.
    std::vector<double> pairRatios() const {
        std::vector<double> r;
        for (size_t i = 0; i < program.size() && i < minimal.size(); ++i)
            r.push_back(program[i] / minimal[i]);
        return r;
    }
};

void printSpread(const std::vector<StartUps>& all) {
    std::printf(
        "\nStart-up spread (ms, quartiles 25 %% / 50 %% / 75 %%; ratio of medians, and the quartiles of "
        "the %zu paired ratios):\n\n",
        all.empty() ? size_t(0) : all.front().program.size());
    for (const StartUps& s : all) {
        const auto q = [](const std::vector<double>& v) {
            char text[64];
            std::snprintf(text, sizeof text, "%.1f / %.1f / %.1f", quantile(v, 0.25), median(v),
                          quantile(v, 0.75));
            return std::string(text);
        };
        const std::vector<double> pairs = s.pairRatios();
        std::printf("- %s: Huebreaker %s, minimal %s; ratio %.3f, paired %.3f / %.3f / %.3f\n", s.name,
                    q(s.program).c_str(), q(s.minimal).c_str(), median(s.program) / median(s.minimal),
                    quantile(pairs, 0.25), median(pairs), quantile(pairs, 0.75));
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parse(argc, argv);
        StackWatch stack;

        std::vector<StartUps> startUps = {{"returning player (new game dialog)", o.store, {}, {}, {}, {}},
                                          {"first run (welcome window)", "", {}, {}, {}, {}}};
        std::fprintf(stderr, "start-up:");
        for (int i = 0; i < o.runs; ++i) {
            for (StartUps& s : startUps) {
                // Which program goes first alternates, so that neither gains
                // from the order (the X server still tidying up after the
                // one before, caches, clock speed).
                const bool realFirst = i % 2 == 0;
                for (const bool real : {realFirst, !realFirst}) {
                    Child child(o, real ? o.program : o.minimal, {}, real ? s.store : std::string());
                    (real ? s.program : s.minimal).push_back(child.waitFirstPaint());
                    std::this_thread::sleep_for(1000ms);
                    (real ? s.programMiB : s.minimalMiB).push_back(child.finish() / 1024.0);
                }
            }
            std::fprintf(stderr, " %d", i + 1);
        }
        std::fprintf(stderr, "\n");

        struct Case {
            State state;
            const char* name;
            double wakeupBar;
        };
        const Case cases[] = {
            {State::timedGame, "timed game waiting", 1.5},
            {State::untimedGame, "untimed game waiting", 0.5},
            {State::aboutAndBestTimes, "about + best times open", 0.5},
        };
        std::vector<Row> rows;
        for (const StartUps& s : startUps)
            rows.push_back({std::string("start-up to first paint, ") + s.name, "ms", median(s.program),
                            median(s.minimal), 1.10});
        rows.push_back({"peak memory at start-up, median", "MiB", median(startUps[0].programMiB),
                        median(startUps[0].minimalMiB), 1.3});
        for (const Case& c : cases) {
            if (o.rounds == 0)
                break; // start-up and memory only
            std::vector<Sample> real, minimal;
            for (int r = 0; r < o.rounds; ++r) {
                std::fprintf(stderr, "%s, round %d\n", c.name, r + 1);
                real.push_back(measureProgram(o, c.state, stack));
                minimal.push_back(measureMinimal(o, c.state, stack));
            }
            auto med = [](const std::vector<Sample>& v, double Sample::*field) {
                std::vector<double> x;
                for (const Sample& s : v)
                    x.push_back(s.*field);
                return median(x);
            };
            rows.push_back({std::string("wake-ups, ") + c.name, "per s", med(real, &Sample::wakeupsPerSecond),
                            med(minimal, &Sample::wakeupsPerSecond), c.wakeupBar, true});
            rows.push_back({"  processor taken while running", "per s",
                            med(real, &Sample::preemptionsPerSecond),
                            med(minimal, &Sample::preemptionsPerSecond), 0});
            rows.push_back({"  CPU", "% core", med(real, &Sample::cpu), med(minimal, &Sample::cpu), 0});
            rows.push_back({"  CPU with the X server", "% core",
                            med(real, &Sample::cpu) + med(real, &Sample::xserver),
                            med(minimal, &Sample::cpu) + med(minimal, &Sample::xserver), 0});
            rows.push_back({"  window restacks", "per s", med(real, &Sample::restacksPerSecond),
                            med(minimal, &Sample::restacksPerSecond), 0});
            if (c.state == State::timedGame)
                rows.push_back({"peak memory in a timed game", "MiB", med(real, &Sample::peakMiB),
                                med(minimal, &Sample::peakMiB), 1.3});
        }
        print(rows, o);
        printSpread(startUps);
        const bool allHold = std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.holds(); });
        std::printf("\n%s\n", allHold ? "Every bar holds." : "A bar is missed.");
        return allHold ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "measure: %s\n", e.what());
        return 2;
    }
}
