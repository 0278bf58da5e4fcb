#pragma once
// A game session on the fakes its operations take, over the test's own
// module, with the steps a test plays a game by.
#include "Fakes.h"
#include "TestModule.h"
#include "game/GameSession.h"

#include <cstddef>
#include <vector>

namespace hb::test {

struct SessionHarness {
    FakeStore store;
    FakeClock clock;
    ScriptedRandom random;
    ScriptedQuestions questions;
    FakeWindowManager windows;
    GameSession session{theModule, store, clock, random, questions, windows};

    // Starts a game whose hidden code is these palette indices.
    void startWithCode(const std::vector<int>& code) {
        random.script.clear();
        for (int k : code)
            random.script.push_back((static_cast<float>(k) + 0.5f) /
                                    static_cast<float>(theModule.gameColours));
        session.startGame();
    }
    // Puts the guess into `row` through the session and presses Check.
    void guessRow(int row, const std::vector<int>& indices) {
        for (int k = 0; k < static_cast<int>(indices.size()); ++k)
            session.putColour(row, k, indices[static_cast<std::size_t>(k)]);
        session.check();
    }
};

} // namespace hb::test
