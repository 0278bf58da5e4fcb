#pragma once
#include <optional>

namespace hb {

// The moments of a game at which the Game commands and the four Options
// submenus change what they offer.
enum class GameMoment { windowCreated, gameStarted, gameEnded, gameQuit, newGameCommand };

struct CommandsOnOffer {
    bool startGame;
    bool quitGame;
    bool newGame;
    // The four Options submenus together; nullopt leaves them as they were.
    std::optional<bool> optionsSubmenus;
};

// The one table of what each moment leaves on offer. So no option can
// change while a game is in progress; Best Times, Exit and Help are always
// on offer.
constexpr CommandsOnOffer commandsAt(GameMoment moment) {
    // Each row: Start Game, Quit Game, New Game Type / Player..., the
    // Options submenus.
    switch (moment) {
    case GameMoment::windowCreated: return {true, false, true, true};
    case GameMoment::gameStarted: return {false, true, false, false};
    case GameMoment::gameEnded: return {true, false, true, true};
    case GameMoment::gameQuit: return {true, false, true, true};
    case GameMoment::newGameCommand: return {true, false, true, std::nullopt};
    }
    return {true, false, true, true};
}

} // namespace hb
