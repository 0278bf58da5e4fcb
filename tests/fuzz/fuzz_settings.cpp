// libFuzzer target: the input is a settings store, the 53 values in key
// order separated by the byte 0x1E (a value of the single byte 0x1F stands
// for a missing key; values not given are missing). Each store is taken
// through start-up, the new game dialog's choices, a game with repeated
// colours banned, one checked guess and the save at exit; a broken rule
// aborts, so the fuzzer keeps the input.
#include "DialogChoices.h"
#include "Fakes.h"
#include "StoreKeys.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/NewGame.h"
#include "game/Palette.h"
#include "game/Services.h"
#include "game/Settings.h"
#include "game/Startup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace hb;
using namespace hb::test;

namespace {

using Key = FakeStore::Key;

[[noreturn]] void broken(const char* rule) {
    std::fprintf(stderr, "broken: %s\n", rule);
    std::abort();
}

// Uniform draws from a fixed generator, so every input replays exactly.
class Xorshift : public RandomSource {
public:
    void reseedFromClock() override {}
    float next() override {
        if (++draws_ > 1'000'000)
            broken("the code draw does not end");
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ULL << 24);
    }

private:
    std::uint64_t state_ = 88172645463325252ULL;
    long draws_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Key> keys = keysInOrder();
    theModule = Module{};
    FakeStore store;
    std::size_t k = 0, start = 0;
    for (std::size_t i = 0; i <= size && k < keys.size(); ++i) {
        if (i == size || data[i] == 0x1E) {
            std::string value(reinterpret_cast<const char*>(data) + start, i - start);
            if (value != "\x1F")
                store.values[keys[k]] = value;
            ++k;
            start = i + 1;
        }
    }
    FakeClock clock;
    Xorshift random;
    ScriptedQuestions questions;
    FakeLauncher launcher;
    FakeWindowManager windows;
    GameSession session{theModule, store, clock, random, questions, windows};
    FakeHistoryStore historyStore;
    FakeUtcClock utc;
    HistoryRecorder history{historyStore, questions, utc};
    Services services{store, clock, random, questions, launcher, windows, session, history};

    Main(theModule, services, [] { return std::string(); });
    Module& m = theModule;
    if (windows.shown.size() != 1)
        broken("start-up opens one first window");
    if (!keepsPaletteRules(m.gameColourValues))
        broken("the colours in play keep the palette rules");

    m.gameSize = mappedGameSize(m.gameSize);
    m.gameColours = mappedGameColours(m.gameColours);
    m.playerName = nameAtLoad(m.playerName).playerName;
    m.colourRepetition = false;

    GameSession model{theModule, store, clock, random, questions, windows};
    model.startGame();
    const int n = m.gameSize;
    std::set<ColourValue> code(model.board().hiddenCode.begin(), model.board().hiddenCode.begin() + n);
    if (static_cast<int>(code.size()) != n)
        broken("no repeated colour in the code");
    for (int i = 0; i < n; ++i) {
        model.pointerOverBox(1, i);
        while (model.frameGrowing())
            model.colourFrameTick();
        model.pressOnColour(i % m.gameColours, MouseButton::left);
    }
    model.check();

    if (!saveSettings(theModule, store, questions))
        broken("a save to a working store succeeds");
    if (m.saveSettingsOnExit) {
        const auto saved = store.values;
        theModule = Module{};
        loadSettings(theModule, store);
        if (theModule.configurationCreated)
            broken("what was saved loads");
        store.values.clear();
        saveSettings(theModule, store, questions);
        if (store.values != saved)
            broken("what was saved reads back the same");
    }
    return 0;
}
