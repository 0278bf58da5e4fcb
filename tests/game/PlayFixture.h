#pragma once
// Shared set-up for the tests of the game session's play: the default
// palette put straight into theModule, and a harness that plays a game
// through the session the way the window's handlers do.
#include "Fakes.h"
#include "SessionHarness.h"
#include "SessionTestAccess.h"
#include "StoredSettings.h"
#include "game/GameSession.h"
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
inline int activeRow(const GameSession& session) {
    for (int r = 1; r <= 10; ++r)
        if (session.board().row(r).state(theModule.gameSize) == RowState::active)
            return r;
    return 0;
}

// Points at each box of the active row in turn and picks the palette index
// from the opened frame, as a player does.
inline void enterGuess(GameSession& session, const std::vector<int>& indices) {
    const int row = activeRow(session);
    QVERIFY(row != 0);
    for (std::size_t k = 0; k < indices.size(); ++k) {
        session.pointerOverBox(row, static_cast<int>(k));
        while (session.frameGrowing())
            session.colourFrameTick();
        session.pressOnColour(indices[k], MouseButton::left);
    }
}

// Presses Check and reads what it came to.
inline CheckOutcome check(GameSession& session) {
    const int before = session.checkedRows();
    session.check();
    if (session.checkedRows() == before || session.gameRunning())
        return CheckOutcome::goOn;
    return session.lampLit() ? CheckOutcome::won : CheckOutcome::lost;
}

// A game session with the fakes its operations take.
struct GameHarness : SessionHarness {
    // Starts a game whose hidden code is the given palette indices.
    void start(std::initializer_list<int> code) { startWithCode(code); }
    // Enters the guess on the active row and presses Check.
    CheckOutcome guess(const std::vector<int>& indices) {
        enterGuess(session, indices);
        return check(session);
    }
    // Points at a box and lets the colour frame open to its full size.
    void openFully(int row, int box) {
        session.pointerOverBox(row, box);
        while (session.frameGrowing())
            session.colourFrameTick();
    }
};

} // namespace hb::test
