#pragma once
// Fakes for the boundaries of the game core. Plain C++: the core's tests use
// them without Qt Widgets.
#include "TestModule.h"
#include "game/Clock.h"
#include "game/GameBoard.h"
#include "game/GameListener.h"
#include "game/GameSession.h"
#include "game/HistoryRecorder.h"
#include "game/HistoryStore.h"
#include "game/Launcher.h"
#include "game/Module.h"
#include "game/PlayerQuestions.h"
#include "game/RandomSource.h"
#include "game/Services.h"
#include "game/SettingsStore.h"
#include "game/UtcClock.h"
#include "game/WindowManager.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hb::test {

// An in-memory store. `failSaveAt` makes the save of that key fail;
// `failCommit` makes the commit fail; `unreadable` makes every get fail;
// `failBeginSave` makes the store's lock unobtainable.
class FakeStore : public SettingsStore {
public:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, std::string> values; // what the store holds
    std::vector<Key> saveOrder;        // every save call, in order
    std::optional<Key> failSaveAt;
    bool failCommit = false;
    bool unreadable = false;
    bool failBeginSave = false;
    int commits = 0;
    int beginSaves = 0;
    bool keptAsFound = false;

    std::optional<std::string> get(const std::string& section, const std::string& key) override;
    bool save(const std::string& section, const std::string& key, const std::string& text) override;
    bool commit() override;
    void discard() override;
    bool beginSave() override;
    void keepAsFound() override { keptAsFound = true; }

    bool has(const std::string& section, const std::string& key) const;
    std::string value(const std::string& section, const std::string& key) const;

private:
    std::map<Key, std::string> pending_;
};

// A clock stepped by hand; `millisecond` is how far into the second it is.
class FakeClock : public Clock {
public:
    int second = 0;
    int millisecond = 0;
    std::uint64_t tickCount = 0;
    int reads = 0;
    int secondOfMinute() override {
        ++reads;
        return second;
    }
    int msToNextSecond() override { return 1000 - millisecond; }
    std::uint64_t ticks() override { return ++tickCount; }
    // To the start of the next second.
    void advanceSecond() {
        second = (second + 1) % 60;
        millisecond = 0;
    }
};

// Returns the scripted numbers in order; once they run out, `fallback`.
class ScriptedRandom : public RandomSource {
public:
    std::deque<float> script;
    float fallback = 0.0f;
    int reseeds = 0;
    int draws = 0;
    int drawsWithoutReseed = 0; // draws not preceded by a reseed of their own
    explicit ScriptedRandom(std::deque<float> s = {}) : script(std::move(s)) {}
    void reseedFromClock() override {
        ++reseeds;
        reseeded_ = true;
    }
    float next() override;

private:
    bool reseeded_ = false;
};

// Answers message boxes and colour choosers from a script and records what
// was asked. An unscripted message box answers OK (or No for Yes/No); an
// unscripted colour chooser is cancelled.
class ScriptedQuestions : public Questions {
public:
    struct Asked {
        std::string text;
        int style;
        std::string title;
        std::string spoken; // told to a screen reader besides the text
    };
    std::vector<Asked> asked;
    std::deque<int> answers;
    std::deque<std::optional<ColourValue>> colours;
    int colourChoosers = 0;
    // Runs while a message box or a colour chooser waits, as the player or the program's other
    // events would act then.
    std::function<void()> whileAsking;

    int messageBox(const std::string& text, int style, const std::string& title) override;
    int messageBoxSpoken(const std::string& text, int style, const std::string& title,
                         const std::string& spoken) override;
    std::optional<ColourValue> chooseColour(ColourValue initial) override;
};

// Counts the requests for the help and answers each with `failure`, if set,
// at once.
class FakeLauncher : public Launcher {
public:
    int helpRequests = 0;
    std::optional<HelpFailure> failure;
    void openHelp(FailureHandler failed) override {
        ++helpRequests;
        if (failure)
            failed(*failure);
    }
};

class FakeMainWindow : public MainWindowPort {
public:
    int shows = 0;
    int refreshes = 0;
    std::optional<bool> customChecked; // last value given to setGameColoursChecks
    void showWindow() override { ++shows; }
    bool hasBeenShown() const override { return shows > 0; }
    void setGameColoursChecks(bool useCustomColours) override { customChecked = useCustomColours; }
    void refreshFromSettings() override { ++refreshes; }
};

// Logs the game session's events by name ("rowChecked 3 1 2", "gameWon").
class RecordingListener : public GameListener {
public:
    std::vector<std::string> log;
    int count(const std::string& event) const;
    void gameStarted() override { log.push_back("gameStarted"); }
    void boxChanged(int row, int position) override {
        log.push_back("boxChanged " + std::to_string(row) + " " + std::to_string(position));
    }
    void rowChecked(int row, int blacks, int whites) override {
        log.push_back("rowChecked " + std::to_string(row) + " " + std::to_string(blacks) + " " +
                      std::to_string(whites));
    }
    void gameWon(const GameResult&) override { log.push_back("gameWon"); }
    void gameLost() override { log.push_back("gameLost"); }
    void gameQuit() override { log.push_back("gameQuit"); }
    void settingsChanged() override { log.push_back("settingsChanged"); }
    void newGameSetUp() override { log.push_back("newGameSetUp"); }
    void commandsChanged() override { log.push_back("commandsChanged"); }
    void programEnding() override { log.push_back("programEnding"); }
    void frameChanged() override { log.push_back("frameChanged"); }
    void gameTimeChanged() override { log.push_back("gameTimeChanged"); }
    void windowStateChanged() override { log.push_back("windowStateChanged"); }
};

// Records which windows were asked for.
class FakeWindowManager : public WindowManager {
public:
    FakeMainWindow main;
    int mainWindowRequests = 0;
    std::vector<Window> shown;
    int newGameFromMenu = 0;
    int endProgramCalls = 0;
    std::vector<Window> closed;
    std::vector<int> bestTimesTypes; // the game type of each showBestTimes
    MainWindowPort& mainWindow() override {
        ++mainWindowRequests;
        return main;
    }
    void show(Window window) override { shown.push_back(window); }
    void showNewGameFromMenu() override { ++newGameFromMenu; }
    void endProgram() override { ++endProgramCalls; }
    void close(Window window) override { closed.push_back(window); }
    void showBestTimes(int gameType) override {
        bestTimesTypes.push_back(gameType);
        show(Window::bestTimes);
    }
    std::vector<GameId> analysed; // the game of each showAnalysis
    void showAnalysis(GameId game) override { analysed.push_back(game); }
};

// A history in memory. `opened` is what open() reports; `failWrites` makes
// every write from the `failFrom`-th (counted from 0) report that fault.
class FakeHistoryStore : public HistoryStore {
public:
    struct Game {
        GameStart start;
        std::vector<CheckedRow> rows;
        std::optional<GameEnd> end;
    };
    std::vector<Game> games_; // index = id - 1
    HistoryOpened opened{HistoryOpened::Access::readWrite, HistoryFault::none, ""};
    HistoryFault failWrites = HistoryFault::none;
    int failFrom = 0;
    int opens = 0;
    int writes = 0;

    // With `inBackground`, open() only begins: finishOpening() ends it.
    bool inBackground = false;
    bool openUnderWay = false;
    HistoryStoreEvents events;

    std::optional<HistoryOpened> open(HistoryStoreEvents e) override {
        ++opens;
        events = std::move(e);
        openUnderWay = inBackground;
        return inBackground ? std::nullopt : std::optional(opened);
    }
    void finishOpening() override {
        if (std::exchange(openUnderWay, false))
            events.opened(opened);
    }
    HistoryFault addGame(const GameStart& start, GameId& id) override;
    HistoryFault addRow(GameId id, const CheckedRow& row) override;
    HistoryFault endGame(GameId id, const GameEnd& end) override;
    std::vector<GameSummary> games(const HistoryChoice& choice) override;
    std::vector<std::string> players() override { return {"Ann"}; }
    std::optional<GameRecord> game(GameId id) override;
    std::optional<GameId> lastEndedGame() override;
    std::string location() const override { return "/fake/history.sqlite"; }

private:
    HistoryFault write();
};

// Hands out "2026-12-20T09:00:00Z", then one second later at each reading.
class FakeUtcClock : public UtcClock {
public:
    int readings = 0;
    std::string nowUtc() override;
};

// Parts of FakeServices that a test puts in place of the fakes.
struct SwappedParts {
    SettingsStore* store = nullptr;
    RandomSource* random = nullptr;
    Questions* questions = nullptr;
    WindowManager* windows = nullptr;
};

// Fakes for every boundary, bundled as the Services a window takes, with a
// real game session on them playing on theModule. A swapped part replaces
// its fake everywhere, in the session too; the fake then stays unused.
struct FakeServices {
    FakeStore store;
    FakeClock clock;
    ScriptedRandom random;
    ScriptedQuestions questions;
    FakeLauncher launcher;
    FakeWindowManager windows;
    FakeHistoryStore historyStore;
    FakeUtcClock utc;
    // The history the windows read; nothing records into it unless a test
    // makes a HistoryListener for it.
    HistoryRecorder history;
    GameSession session;
    Services services;
    RecordingListener events; // what the session told

    explicit FakeServices(SwappedParts swapped = {})
        : history(historyStore, swapped.questions ? *swapped.questions : questions, utc),
          session(theModule, swapped.store ? *swapped.store : store, clock,
                  swapped.random ? *swapped.random : random,
                  swapped.questions ? *swapped.questions : questions,
                  swapped.windows ? *swapped.windows : windows),
          services{swapped.store ? *swapped.store : store,
                   clock,
                   swapped.random ? *swapped.random : random,
                   swapped.questions ? *swapped.questions : questions,
                   launcher,
                   swapped.windows ? *swapped.windows : windows,
                   session,
                   history} {
        session.addListener(events);
    }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;
};

} // namespace hb::test
