/*
 * Advances the splash screen by timer ticks: tick() counts ticks and changes of the clock's
 * second, has showProgress() derive the display from the tick count, and reports completion. The
 * click handlers alter the same counters and timer flag, so their effect on closing comes with a
 * later tick.
 */
#include "Splash.h"

#include "Clock.h"

#include <limits>

namespace hb {

namespace {
// The counters only matter up to the thresholds; a clock that stops changing
// must not make them wrap around.
void countUp(std::int16_t& counter) {
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}
} // namespace

Splash::Splash(Clock& clock, bool configurationCreated)
    : clock_(clock), configurationCreated_(configurationCreated) {}

bool Splash::tick() {
    // The last second starts at 0, so a first tick at second 37 already counts one change, while
    // one at second 0 does not.
    if (clock_.secondOfMinute() != splashLastSecond_) {
        countUp(splashSeconds_);
        splashLastSecond_ = static_cast<std::int16_t>(clock_.secondOfMinute());
    }
    countUp(splashTicks_);
    showProgress();
    if (progressText_ == doneText && splashSeconds_ >= closeSeconds) {
        timerRunning_ = false;
        return true;
    }
    return false;
}

void Splash::showProgress() {
    meterShown_[0] = true;
    progressText_ = configurationCreated_ ? creatingText : loadingText;
    for (int block = 1; block < meterBlocks; ++block)
        if (splashTicks_ >= block * ticksPerBlock)
            meterShown_[block] = true;
    if (splashTicks_ >= doneTicks) {
        progressText_ = doneText;
        unlitLampShown_ = false;
        litLampShown_ = true;
    }
    if (splashTicks_ >= hideTicks) {
        progressBarShown_ = false;
        progressLabelShown_ = false;
    }
}

void Splash::closeSplash() {
    if (splashSeconds_ >= shortenedSeconds)
        return;
    // One short of closeSeconds: the next tick shows the done text, and the splash closes once the
    // second changes again, 5 to 6.
    splashSeconds_ = shortenedSeconds;
    splashTicks_ = hideTicks;
    timerRunning_ = true;
}

void Splash::lampClicked() {
    timerRunning_ = !timerRunning_;
    unlitLampShown_ = timerRunning_;
    litLampShown_ = !timerRunning_;
}

void Splash::unload() {
    timerRunning_ = false;
    splashSeconds_ = 0;
}

} // namespace hb
