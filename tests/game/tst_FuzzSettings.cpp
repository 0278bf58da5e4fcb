// Thousands of generated settings stores, each taken through the whole life
// of a run: start-up, the new game dialog's choices, a game with repeated
// colours banned, one checked guess and the save at exit. Whatever the store
// holds (keys missing, empty, garbage, numbers out of range, hostile or
// megabyte texts, an unreadable store), nothing may crash or hang, the game
// must be playable with a valid palette, and what is saved must read back to
// the same settings.
//
// The generator is seeded, so a failing store is found again by its number;
// HB_FUZZ_STORES raises the count for a longer local run.
#include "DialogChoices.h"
#include "Fakes.h"
#include "MarkCounts.h"
#include "SessionTestAccess.h"
#include "StoredSettings.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/NewGame.h"
#include "game/Palette.h"
#include "game/Services.h"
#include "game/Settings.h"
#include "game/Startup.h"

#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>

using namespace hb;
using namespace hb::test;

namespace {

enum class Encoding { text, int16, int32, flag };

Encoding encodingOf(const std::string& key) {
    static const std::set<std::string> int16Keys = {"Game Size", "Game Colours"};
    if (int16Keys.count(key))
        return Encoding::int16;
    if (key == "Game Board Colour" || key == "Background Colour")
        return Encoding::int32;
    if (key.rfind("Custom Colour ", 0) == 0)
        return key.size() > 5 && key.compare(key.size() - 5, 5, " Name") == 0 ? Encoding::text
                                                                              : Encoding::int32;
    if (key.rfind("BT", 0) == 0) {
        const std::string field = key.substr(3);
        return field == "Nm" || field == "GmA" ? Encoding::text : Encoding::int16;
    }
    if (key == "Version Installed" || key == "Player Name")
        return Encoding::text;
    return Encoding::flag;
}

// Draws can never run out in a sound program; a draw loop that does not end
// shows up here as an error instead of a hung test.
class BoundedRandom : public RandomSource {
public:
    explicit BoundedRandom(std::uint32_t seed) : engine_(seed) {}
    void reseedFromClock() override {}
    float next() override {
        if (++draws_ > 1'000'000)
            throw std::runtime_error("more than a million random draws for one game");
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_) * 0.99999f;
    }

private:
    std::mt19937 engine_;
    long draws_ = 0;
};

class StoreGenerator {
public:
    explicit StoreGenerator(std::uint32_t seed) : rng_(seed) {}

    // A store: every key either as the program would write it (with values
    // that need not be in range) or damaged, at a damage rate that varies
    // from store to store so that some loads stop early and some run to the
    // end.
    StoredValues next() {
        static const double rates[] = {0.0, 0.0, 0.01, 0.03, 0.1, 0.3, 1.0};
        const double rate = rates[pick(std::size(rates))];
        StoredValues store;
        for (const auto& [key, text] : fullStore()) {
            if (chance(rate)) {
                if (!chance(0.2)) // else the key is missing
                    store[key] = damaged(encodingOf(key.second));
            } else {
                store[key] = wellFormed(key.second, encodingOf(key.second));
            }
        }
        return store;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    long long between(long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(rng_);
    }

    std::string hostileText() {
        static const std::string pieces[] = {"=",
                                             "[",
                                             "]",
                                             ";",
                                             "%",
                                             "%20",
                                             "\"",
                                             "'",
                                             "\\",
                                             "\n",
                                             "\r\n",
                                             "#",
                                             ",",
                                             " ",
                                             "\t",
                                             "KIWI",
                                             "kiwi",
                                             "\xff",
                                             "\xc3(",
                                             "\xe2\x82",
                                             "\xf0\x9f\x8e\xa8",
                                             "Ann",
                                             "True",
                                             "-",
                                             "0",
                                             "9",
                                             "[Type your name here] ",
                                             std::string(1, '\0')};
        std::string out;
        const std::size_t n = pick(12);
        for (std::size_t i = 0; i < n; ++i) {
            out += pieces[pick(std::size(pieces))];
        }
        // Rarely a megabyte: enough to find copies or scans that do not scale.
        if (chance(0.002))
            out += std::string(1 << 20, static_cast<char>('A' + pick(26)));
        return out;
    }

    std::string wellFormed(const std::string& key, Encoding e) {
        switch (e) {
        case Encoding::text:
            if (key == "Version Installed")
                return chance(0.9) ? "2.0" : hostileText();
            return chance(0.5) ? std::string("Ann") : hostileText();
        case Encoding::flag: {
            static const char* const flags[] = {"True", "False", "true", "FALSE", "1", "0", "-1", "000", "7"};
            return flags[pick(std::size(flags))];
        }
        case Encoding::int16:
            if (key == "Game Size" || key == "Game Colours")
                return std::to_string(chance(0.7) ? between(3, 9) : between(-32768, 32767));
            if (key.rfind("BT", 0) == 0 && chance(0.8))
                return std::to_string(between(0, 60));
            return std::to_string(between(-32768, 32767));
        case Encoding::int32:
            if (key.rfind("Custom Colour ", 0) == 0) {
                // Often a palette that keeps the rules, often one that does not.
                static const long long colours[] = {0,        255,   65535,    65280,  16711680,
                                                    16777215, 33023, 16711935, 8421504};
                return chance(0.5) ? std::to_string(colours[pick(std::size(colours))])
                                   : std::to_string(between(0, 0xFFFFFF));
            }
            if (chance(0.3)) // a system colour, index in or out of the table
                return std::to_string(static_cast<std::int32_t>(
                    0x80000000u | static_cast<std::uint32_t>(between(0, 0xFFFFFF))));
            return std::to_string(between(-2147483648LL, 2147483647LL));
        }
        return {};
    }

    std::string damaged(Encoding e) {
        static const char* const numbers[] = {"",       " 4",         "4 ",           "+4",
                                              "04",     "4.0",        "0x4",          "1e3",
                                              "--4",    "4-",         "\xef\xbc\x94", "32768",
                                              "-32769", "2147483648", "-2147483649",  "99999999999999999999",
                                              "yes",    "no",         "Truee",        "T rue",
                                              "tru"};
        if (e != Encoding::text && chance(0.7))
            return numbers[pick(std::size(numbers))];
        if (e == Encoding::int32 && chance(0.5)) // no plain colour: a marker colour must not load
            return std::to_string(chance(0.5) ? between(0x1000000, 2147483647LL)
                                              : between(-2147483648LL, -1));
        return hostileText();
    }

    std::mt19937 rng_;
};

// Points at each box of row 1 and picks the colour from the opened frame,
// as the player does.
void enterGuess(GameSession& model, const std::vector<int>& indices) {
    for (std::size_t k = 0; k < indices.size(); ++k) {
        model.pointerOverBox(1, static_cast<int>(k));
        while (model.frameGrowing())
            model.colourFrameTick();
        model.pressOnColour(indices[k], MouseButton::left);
    }
}

// The store's text with anything unprintable shown by its code, short.
QByteArray describe(const StoredValues& store) {
    QByteArray out;
    for (const auto& [key, text] : store) {
        QByteArray value = QByteArray::fromStdString(text.substr(0, 40)).toPercentEncoding(" []=;\"',#");
        out += QByteArray::fromStdString(key.second) + "=" + value + (text.size() > 40 ? "..." : "") + "; ";
    }
    return out;
}

struct Run {
    BoundedRandom random;
    FakeServices fakes{{.random = &random}};
    FakeStore& store = fakes.store;
    FakeClock& clock = fakes.clock;
    ScriptedQuestions& questions = fakes.questions;
    FakeWindowManager& windows = fakes.windows;
    Services& services = fakes.services;
    explicit Run(std::uint32_t seed) : random(seed) {}
};

} // namespace

class TestFuzzSettings : public QObject {
    Q_OBJECT
private slots:
    void everyStoreGivesAPlayableGameAndSavesWhatItRead() {
        const int stores = qEnvironmentVariableIsSet("HB_FUZZ_STORES")
                               ? qEnvironmentVariableIntValue("HB_FUZZ_STORES")
                               : 4000;
        StoreGenerator generator(20261220);
        int deepLoads = 0, failedLoads = 0, keptOff = 0;
        for (int n = 0; n < stores; ++n) {
            const StoredValues stored = generator.next();
            const bool unreadable = n % 97 == 0;
            const auto started = std::chrono::steady_clock::now();
            QString failure;
            try {
                failure = runOneStore(stored, unreadable, static_cast<std::uint32_t>(n), deepLoads,
                                      failedLoads, keptOff);
            } catch (const std::exception& e) {
                failure = e.what();
            }
            const auto took = std::chrono::steady_clock::now() - started;
            if (failure.isEmpty() && took > std::chrono::seconds(2))
                failure = "took longer than two seconds";
            if (!failure.isEmpty())
                QFAIL(qPrintable(QString("store %1: %2\n%3").arg(n).arg(failure, describe(stored))));
        }
        // The generator must reach every path, or the run proves little.
        QVERIFY2(deepLoads > stores / 10, "too few stores load without a failure");
        QVERIFY2(failedLoads > stores / 10, "too few stores fail to load");
        QVERIFY2(keptOff > stores / 100, "too few stores keep the settings off at exit");
    }

private:
    static QString runOneStore(const StoredValues& stored, bool unreadable, std::uint32_t seed,
                               int& deepLoads, int& failedLoads, int& keptOff) {
        theModule = Module{};
        Run run(seed);
        run.store.values = stored;
        run.store.unreadable = unreadable;

        // Start-up: load, defaults, palette, the first window.
        Main(theModule, run.services, [] { return std::string("C:\\WINDOWS"); });
        run.store.unreadable = false;
        (theModule.configurationCreated ? failedLoads : deepLoads)++;
        if (run.windows.shown.size() != 1)
            return "start-up did not open exactly one first window";
        if (!keepsPaletteRules(theModule.gameColourValues))
            return "the colours in play break the palette rules";

        // The new game dialog's load maps the stored choices and the name.
        Module& m = theModule;
        m.gameSize = mappedGameSize(m.gameSize);
        m.gameColours = mappedGameColours(m.gameColours);
        m.playerName = nameAtLoad(m.playerName).playerName;
        if ((m.gameSize != 4 && m.gameSize != 6) || (m.gameColours != 6 && m.gameColours != 8))
            return "the dialog's choices are no game type";

        // A game with repeated colours banned, and one guess.
        m.colourRepetition = false;
        GameSession model{theModule, run.store, run.clock, run.random, run.questions, run.windows};
        SessionTestAccess::setupNewGame(model);
        model.startGame();
        const int n = m.gameSize;
        std::set<ColourValue> inCode;
        for (int i = 0; i < n; ++i) {
            const ColourValue c = model.board().hiddenCode[static_cast<std::size_t>(i)];
            const auto end = m.gameColourValues.begin() + m.gameColours;
            if (std::find(m.gameColourValues.begin(), end, c) == end)
                return "the code holds a colour that is not in play";
            inCode.insert(c);
        }
        if (static_cast<int>(inCode.size()) != n)
            return "the code repeats a colour although repetition is banned";
        std::vector<int> guess;
        for (int i = 0; i < n; ++i)
            guess.push_back(static_cast<int>(seed + static_cast<std::uint32_t>(i) * 7) % m.gameColours);
        enterGuess(model, guess);
        if (!model.checkOnOffer())
            return "a full row does not enable Check";
        model.check();
        const CheckOutcome outcome = model.lampLit()       ? CheckOutcome::won
                                     : model.gameRunning() ? CheckOutcome::goOn
                                                           : CheckOutcome::lost;
        std::array<ColourValue, 6> guessed{};
        for (int i = 0; i < n; ++i)
            guessed[static_cast<std::size_t>(i)] = m.gameColourValues[static_cast<std::size_t>(guess[i])];
        const bool right = countMarks(model.board().hiddenCode, guessed, n).blacks == n;
        if ((outcome == CheckOutcome::won) != right || outcome == CheckOutcome::lost)
            return "one guess gave the wrong outcome";

        // The save at exit, and the next start reading it back.
        FakeStore before = run.store;
        if (!saveSettings(theModule, run.store, run.questions) || !run.questions.asked.empty())
            return "saving to a working store failed";
        if (!m.saveSettingsOnExit) {
            ++keptOff;
            for (const auto& [key, text] : before.values)
                if (key.second != "Version Installed" && key.second != "Save Settings" &&
                    run.store.value(key.first, key.second) != text)
                    return QString::fromStdString("settings kept off, yet \"" + key.second + "\" changed");
            return run.store.value("Game Settings", "Save Settings") == "False"
                       ? QString()
                       : "\"Save Settings\" not False";
        }
        const auto saved = run.store.values;
        theModule = Module{};
        loadSettings(theModule, run.store);
        if (theModule.configurationCreated)
            return "what was saved does not load";
        run.store.values.clear();
        if (!saveSettings(theModule, run.store, run.questions))
            return "the second save failed";
        for (const auto& [key, text] : saved)
            if (run.store.value(key.first, key.second) != text)
                return QString::fromStdString("\"" + key.second + "\" does not read back as saved");
        return {};
    }
};

QTEST_GUILESS_MAIN(TestFuzzSettings)
#include "tst_FuzzSettings.moc"
