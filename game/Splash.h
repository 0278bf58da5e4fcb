#pragma once
#include "Wording.h"
#include <array>
#include <cstdint>
#include <string>

namespace hb {

class Clock;

// The splash screen's progress, free of any window: its counters, the meter,
// the progress line, the lamp and whether its timer runs. The window applies
// this state to its controls after every call and mirrors `timerRunning()`
// on its real timer.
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

    // The counters: second changes and ticks seen, the last second read.
    std::int16_t splashSeconds() const { return splashSeconds_; }
    std::int16_t splashTicks() const { return splashTicks_; }
    std::int16_t splashLastSecond() const { return splashLastSecond_; }
    // What the window shows: its timer running, the meter's blocks, the
    // progress line, the two lamps (theLight(0) unlit, theLight(1) lit), the
    // bar and its label.
    bool timerRunning() const { return timerRunning_; }
    const std::array<bool, meterBlocks>& meterShown() const { return meterShown_; }
    const std::string& progressText() const { return progressText_; }
    bool unlitLampShown() const { return unlitLampShown_; }
    bool litLampShown() const { return litLampShown_; }
    bool progressBarShown() const { return progressBarShown_; }
    bool progressLabelShown() const { return progressLabelShown_; }

    static constexpr const char* doneText = HB_TEXT("game", "Done");
    static constexpr const char* creatingText = HB_TEXT("game", "Creating Configuration Set...");
    static constexpr const char* loadingText = HB_TEXT("game", "Loading Configuration Set...");

private:
    Clock& clock_;
    bool configurationCreated_;
    std::int16_t splashSeconds_ = 0;
    std::int16_t splashTicks_ = 0;
    std::int16_t splashLastSecond_ = 0;
    bool timerRunning_ = true;
    std::array<bool, meterBlocks> meterShown_{};
    std::string progressText_ = HB_TEXT("game", "Loading...");
    bool unlitLampShown_ = true;
    bool litLampShown_ = false;
    bool progressBarShown_ = true;
    bool progressLabelShown_ = true;
};

} // namespace hb
