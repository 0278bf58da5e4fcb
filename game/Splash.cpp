/*
 * Advances the splash screen one timer tick at a time. Each tick is counted, a change of the
 * clock's second is counted apart, and the text, meter and lamp follow from the ticks alone.
 * Closing needs both counts, so a click ends the wait by raising the two counters.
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
    // The stored second starts at 0, so a start at second 12 counts 1 on the first tick and
    // reaches 6 at second 17.
    if (clock_.secondOfMinute() != splashLastSecond) {
        countUp(splashSeconds);
        splashLastSecond = static_cast<std::int16_t>(clock_.secondOfMinute());
    }
    countUp(splashTicks);
    showProgress();
    if (progressText == doneText && splashSeconds >= closeSeconds) {
        timerRunning = false;
        return true;
    }
    return false;
}

void Splash::showProgress() {
    meterShown[0] = true;
    progressText = configurationCreated_ ? creatingText : loadingText;
    // Block 1 shows from tick 5 and block 5 from tick 25, together with "Done".
    for (int block = 1; block < meterBlocks; ++block)
        if (splashTicks >= block * ticksPerBlock)
            meterShown[block] = true;
    if (splashTicks >= doneTicks) {
        progressText = doneText;
        unlitLampShown = false;
        litLampShown = true;
    }
    if (splashTicks >= hideTicks) {
        progressBarShown = false;
        progressLabelShown = false;
    }
}

void Splash::closeSplash() {
    if (splashSeconds >= shortenedSeconds)
        return;
    // One below closeSeconds: the splash then closes at the next change of second.
    splashSeconds = shortenedSeconds;
    splashTicks = hideTicks;
    timerRunning = true;
}

void Splash::lampClicked() {
    timerRunning = !timerRunning;
    unlitLampShown = timerRunning;
    litLampShown = !timerRunning;
}

void Splash::unload() {
    timerRunning = false;
    splashSeconds = 0;
}

} // namespace hb
