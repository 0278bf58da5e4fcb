#pragma once

namespace hb {

class Clock;
class GameSession;
class HistoryReader;
class Launcher;
class Questions;
class RandomSource;
class SettingsStore;
class WindowManager;

// The program's boundaries to the outside, handed to every window. The
// application wires the real adapters; tests wire fakes.
struct Services {
    SettingsStore& store;
    Clock& clock;
    RandomSource& random;
    Questions& questions;
    Launcher& launcher;
    WindowManager& windows;
    GameSession& session;
    // The game history, for the windows that show it.
    HistoryReader& history;
};

} // namespace hb
