#pragma once
// Shared set-up for the tests of the main window's game model: the default
// palette put straight into theModule, and helpers that play a game through
// the model the way the window's handlers do.
#include "Fakes.h"
#include "StoredSettings.h"
#include "game/MainFormModel.h"
#include "game/Module.h"

#include <QTest>

#include <deque>
#include <initializer_list>
#include <vector>

namespace hb::test {

inline void resetModule(int gameSize = 4, int gameColours = 6) {
    theModule = Module{};
    theModule.gameColourValues = defaultPalette;
    for (int k = 0; k < 8; ++k)
        theModule.gameColourNames[static_cast<std::size_t>(k)] = "colour " + std::to_string(k);
    theModule.emptyBoxColour = 0x808080;
    theModule.blackMarkColour = 0x000000;
    theModule.whiteMarkColour = 0xFFFFFF;
    theModule.backgroundColour = 0x004000;
    theModule.gameSize = static_cast<std::int16_t>(gameSize);
    theModule.gameColours = static_cast<std::int16_t>(gameColours);
    theModule.colourRepetition = true;
}

inline ColourValue colour(int index) {
    return defaultPalette[static_cast<std::size_t>(index)];
}

// Random numbers that draw exactly these palette indices.
inline std::deque<float> drawsFor(std::initializer_list<int> indices, int colours) {
    std::deque<float> out;
    for (int k : indices)
        out.push_back((static_cast<float>(k) + 0.5f) / static_cast<float>(colours));
    return out;
}

// The one row that takes input, or 0.
inline int activeRow(const MainFormModel& model) {
    for (int r = 1; r <= 10; ++r)
        if (model.board.row(r).state(theModule.gameSize) == RowState::active)
            return r;
    return 0;
}

// Points at each box of the active row in turn and picks the palette index
// from the opened frame, as a player does.
inline void enterGuess(MainFormModel& model, const std::vector<int>& indices) {
    const int row = activeRow(model);
    QVERIFY(row != 0);
    for (std::size_t k = 0; k < indices.size(); ++k) {
        model.pointerOverBox(row, static_cast<int>(k));
        while (model.view().frameTimerRunning())
            model.colourFrameTick();
        model.pressOnColour(indices[k], MouseButton::left);
    }
}

// Presses Check as the session does: mark, then finish the check's state.
// (The results window and the loss message are the session's to open.)
inline CheckOutcome check(MainFormModel& model) {
    const CheckOutcome outcome = model.markGuess();
    model.completeCheck(outcome);
    return outcome;
}

// Starts a game whose hidden code is the given palette indices.
inline void startWithCode(MainFormModel& model, std::initializer_list<int> code, FakeClock& clock) {
    ScriptedRandom random(drawsFor(code, theModule.gameColours));
    model.startGame(random, clock);
}

// A main window's model with the fakes its operations take.
struct GameHarness {
    MainFormModel model{theModule};
    FakeClock clock;
    ScriptedQuestions questions;
    FakeWindowManager windows;

    // Enters the guess on the active row and presses Check.
    CheckOutcome guess(const std::vector<int>& indices) {
        enterGuess(model, indices);
        return check(model);
    }
    // Points at a box and lets the colour frame open to its full size.
    void openFully(int row, int box) {
        model.pointerOverBox(row, box);
        while (model.view().frameTimerRunning())
            model.colourFrameTick();
    }
};

} // namespace hb::test
