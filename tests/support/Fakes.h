#pragma once
// Fakes for the boundaries of the game core. Plain C++: the core's tests use
// them without Qt Widgets.
#include "game/Clock.h"
#include "game/GameBoard.h"
#include "game/Launcher.h"
#include "game/PlayerQuestions.h"
#include "game/RandomSource.h"
#include "game/SettingsStore.h"
#include "game/WindowManager.h"

#include <deque>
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

// A clock stepped by hand.
class FakeClock : public Clock {
public:
    int second = 0;
    std::uint64_t tickCount = 0;
    int reads = 0;
    int secondOfMinute() override {
        ++reads;
        return second;
    }
    std::uint64_t ticks() override { return ++tickCount; }
    void advanceSecond() { second = (second + 1) % 60; }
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
    };
    std::vector<Asked> asked;
    std::deque<int> answers;
    std::deque<std::optional<ColourValue>> colours;
    int colourChoosers = 0;

    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::optional<ColourValue> chooseColour(ColourValue initial) override;
};

class FakeLauncher : public Launcher {
public:
    struct Started {
        std::string program;
        std::vector<std::string> arguments;
    };
    std::vector<Started> started;
    std::vector<std::string> opened;
    bool succeed = true;
    bool start(const std::string& program, const std::vector<std::string>& arguments) override {
        started.push_back({program, arguments});
        return succeed;
    }
    bool openDocument(const std::string& path) override {
        opened.push_back(path);
        return succeed;
    }
};

class FakeMainWindow : public MainWindowPort {
public:
    GameBoard gameBoard;
    std::string caption;
    int shows = 0;
    int newGameSetups = 0;
    int refreshes = 0;
    std::optional<bool> customChecked; // last value given to setGameColoursChecks
    void showWindow() override { ++shows; }
    bool hasBeenShown() const override { return shows > 0; }
    void setCaption(const std::string& c) override { caption = c; }
    void setupNewGame() override { ++newGameSetups; }
    const GameBoard& board() const override { return gameBoard; }
    void setGameColoursChecks(bool useCustomColours) override { customChecked = useCustomColours; }
    void refreshFromSettings() override { ++refreshes; }
};

// Records which windows were asked for.
class FakeWindowManager : public WindowManager {
public:
    FakeMainWindow main;
    int mainWindowRequests = 0;
    std::vector<Window> shown;
    int newGameFromMenu = 0;
    int endProgramCalls = 0;
    MainWindowPort& mainWindow() override {
        ++mainWindowRequests;
        return main;
    }
    void show(Window window) override { shown.push_back(window); }
    void showNewGameFromMenu() override { ++newGameFromMenu; }
    void endProgram() override { ++endProgramCalls; }
};

} // namespace hb::test
