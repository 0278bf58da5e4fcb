/*
 * Turns the dialog's choices and texts into settings, a count of codes, a player name and a
 * caption, working only from arguments and constants. The entry functions convert both ways
 * between stored numbers and combo entries. The name passes through nameAtLoad on loading and
 * playOutcome at Play, which share one test for the test-mode code that ignores letter case.
 */
#include "NewGame.h"

#include "BuildConfig.h"

#include <algorithm>

namespace hb {

int gameSizeEntryFor(int storedGameSize) {
    return storedGameSize == 0 || storedGameSize == 4 ? 0 : 1;
}

int gameColoursEntryFor(int storedGameColours) {
    return storedGameColours == 0 || storedGameColours == 6 ? 0 : 1;
}

std::optional<std::int16_t> gameSizeFromEntry(const std::string& text) {
    if (text == gameSizeEntries[0])
        return 4;
    if (text == gameSizeEntries[1])
        return 6;
    return std::nullopt;
}

std::optional<std::int16_t> gameColoursFromEntry(const std::string& text) {
    if (text == gameColoursEntries[0])
        return 6;
    if (text == gameColoursEntries[1])
        return 8;
    return std::nullopt;
}

std::int32_t permutations(int gameSize, int gameColours) {
    const int markers = gameSize == 4 ? 4 : 6;
    const std::int32_t colours = gameColours == 6 ? 6 : 8;
    // The largest product, 8 to the power of 6, is 262144, so 32 bits are enough.
    std::int32_t count = 1;
    for (int i = 0; i < markers; ++i)
        count *= colours;
    return count;
}

std::string withThousandsCommas(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    // The sign must not count as a digit, or -123456 would come out as -,123,456.
    if (negative)
        digits.erase(0, 1);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma precedes a digit when a multiple of three digits remains: in 1296 that is at i =
        // 1, giving 1,296.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string upperCase(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return out;
}

bool isMaskingTrigger(const std::string& text) {
    return upperCase(text) == upperCase(build::maskingTrigger);
}

bool isTestModeCodeText(const std::string& text) {
    return upperCase(text) == upperCase(build::testModeCode);
}

NameAtLoad nameAtLoad(const std::string& storedPlayerName) {
    // The placeholder goes only into the box text, while the player name stays empty.
    if (storedPlayerName.empty() || isTestModeCodeText(storedPlayerName))
        return {namePlaceholder, ""};
    return {storedPlayerName, storedPlayerName};
}

PlayOutcome playOutcome(const std::string& boxText, bool masked, const std::string& versionNumber) {
    const std::string plainCaption = "Huebreaker " + versionNumber;
    std::string t = boxText;
    if (masked) {
        // The name returned is the constant's own spelling, whatever letter case was typed.
        if (isTestModeCodeText(t))
            return {build::testModeCode, plainCaption + " " + testModeCaptionMark};
        t.clear(); // masked text other than the code is no name
    }
    const bool noName = t.empty() || t == "[Type your name here]" || t == "[Type your name here] " ||
                        t == "[Type your name here]  " || isTestModeCodeText(t);
    if (noName)
        return {"", plainCaption};
    return {t, plainCaption + "  [" + t + "]"};
}

} // namespace hb
