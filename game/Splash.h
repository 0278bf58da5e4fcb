#pragma once
#include "Wording.h"
#include <array>
#include <cstdint>
#include <string>

namespace hb {

class Clock;

// The splash screen's progress, free of any window: its counters, the meter,
// the progress line, the lamp and whether its timer runs. The window applies
// this state to its controls after every call and mirrors `timerRunning` on
// its real timer.
class Splash {
public:
    static constexpr int meterBlocks = 6;
    // Ticks from which each meter block shows, one block every 5 ticks.
    static constexpr int ticksPerBlock = 5;
    static constexpr int doneTicks = 25;
    static constexpr int hideTicks = 40;
    // The splash closes once "Done" shows and this many second changes were seen.
    static constexpr int closeSeconds = 6;
    // A click elsewhere than the lamp jumps to this count (if below it).
    static constexpr int shortenedSeconds = 5;

    // `configurationCreated`: the defaults were applied during this start,
    // which the progress line reports.
    Splash(Clock& clock, bool configurationCreated);

    // One tick of the timer. Returns true when the splash is complete: the
    // timer is then stopped and the window opens the new game dialog and closes.
    bool tick();
    // Brings the meter, the progress line and the lamp up to date with the ticks.
    void showProgress();
    // A click on any text or picture but the lamp: jumps to the end unless
    // five seconds were already counted, and resumes a paused timer.
    void closeSplash();
    // A click on the lamp: pauses a running timer (lit lamp) or resumes a
    // stopped one (unlit lamp).
    void lampClicked();
    // The window is closing.
    void unload();

    std::int16_t splashSeconds = 0;
    std::int16_t splashTicks = 0;
    std::int16_t splashLastSecond = 0;

    bool timerRunning = true;
    std::array<bool, meterBlocks> meterShown{};
    std::string progressText = HB_TEXT("game", "Loading...");
    bool unlitLampShown = true; // theLight(0)
    bool litLampShown = false;  // theLight(1)
    bool progressBarShown = true;
    bool progressLabelShown = true;

    static constexpr const char* doneText = HB_TEXT("game", "Done");
    static constexpr const char* creatingText = HB_TEXT("game", "Creating Configuration Set...");
    static constexpr const char* loadingText = HB_TEXT("game", "Loading Configuration Set...");

private:
    Clock& clock_;
    bool configurationCreated_;
};

} // namespace hb
