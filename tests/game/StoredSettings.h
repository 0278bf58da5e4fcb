/*
 * Builds one settings configuration in two matching forms, the raw text under its section and key
 * names and the typed Module that this text stands for, and turns either form into lists of lines.
 * A test can load the text, flatten the resulting Module and compare it with the flattened
 * expected one, or save a Module and compare the text. The text and the typed values are paired by
 * hand, so a change to one form needs the same change in the other. Nothing here touches theModule
 * or keeps state between calls.
 */
#pragma once
// A settings store as this program writes it, with a choice different from
// the default in every setting, and the globals it stands for. Shared by the
// core's tests and the real store's tests.
#include "StoreKeys.h"
#include "game/Colour.h"
#include "game/Module.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hb::test {

using StoredValues = std::map<StoreKey, std::string>;

// The default palette as the player sees it, written out here so that the
// tests do not take it from the code they check.
inline const std::array<ColourValue, 8> defaultPalette = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00,
                                                          0xFF0000, 0xFFFFFF, 0x0080FF, 0xFF00FF};
// Runs parallel to defaultPalette, index by index. The values hold red in the lowest byte, so
// 0x0000FF is "Red", 0xFF0000 is "Blue" and 0x0080FF (red 255, green 128) is "Orange".
inline const std::array<std::string, 8> defaultPaletteNames = {"Black", "Red",   "Yellow", "Green",
                                                               "Blue",  "White", "Orange", "Purple"};

// Returns a fresh map of 53 entries on each call, so a test can change or erase entries without
// affecting another test. Two names, BT1Nm and Custom Colour 7 Name, are present but empty, which
// is a different case from a missing key.
inline StoredValues fullStore() {
    return {
        {{"Game Settings", "Version Installed"}, "2.0"},
        {{"Game Settings", "Player Name"}, "Ann"},
        {{"Game Settings", "Game Size"}, "6"},
        {{"Game Settings", "Game Colours"}, "8"},
        {{"Game Settings", "Colour Preview"}, "True"},
        {{"Game Settings", "Colour Repetition"}, "False"},
        {{"Game Settings", "Save Settings"}, "True"},
        {{"Game Settings", "Extended Popup Menu"}, "False"},
        {{"Game Settings", "Timed Game"}, "False"},
        {{"Game Settings", "Show Splash"}, "False"},
        {{"Game Settings", "Game Board Colour"}, "12648447"},    // 0xC0FFFF
        {{"Game Settings", "Background Colour"}, "-2147483643"}, // system colour 5
        {{"Custom Colours", "Use Custom Colours"}, "True"},
        {{"Custom Colours", "Custom Colour 0"}, "255"},
        {{"Custom Colours", "Custom Colour 1"}, "65280"},
        {{"Custom Colours", "Custom Colour 2"}, "16711680"},
        {{"Custom Colours", "Custom Colour 3"}, "0"},
        {{"Custom Colours", "Custom Colour 4"}, "16777215"},
        {{"Custom Colours", "Custom Colour 5"}, "4210752"},
        {{"Custom Colours", "Custom Colour 6"}, "12632256"},
        {{"Custom Colours", "Custom Colour 7"}, "8388736"},
        {{"Custom Colours", "Custom Colour 0 Name"}, "Ruby"},
        {{"Custom Colours", "Custom Colour 1 Name"}, "Leaf"},
        {{"Custom Colours", "Custom Colour 2 Name"}, "Sea"},
        {{"Custom Colours", "Custom Colour 3 Name"}, "Night"},
        {{"Custom Colours", "Custom Colour 4 Name"}, "Snow"},
        {{"Custom Colours", "Custom Colour 5 Name"}, "Slate"},
        {{"Custom Colours", "Custom Colour 6 Name"}, "Silver"},
        {{"Custom Colours", "Custom Colour 7 Name"}, ""},
        {{"BT", "BT0Nm"}, "Ann"},
        {{"BT", "BT1Nm"}, ""},
        {{"BT", "BT2Nm"}, "KIWI"},
        {{"BT", "BT3Nm"}, "Bob"},
        {{"BT", "BT0Hr"}, "0"},
        {{"BT", "BT1Hr"}, "1"},
        {{"BT", "BT2Hr"}, "12"},
        {{"BT", "BT3Hr"}, "0"},
        {{"BT", "BT0Mn"}, "3"},
        {{"BT", "BT1Mn"}, "0"},
        {{"BT", "BT2Mn"}, "59"},
        {{"BT", "BT3Mn"}, "10"},
        {{"BT", "BT0Sc"}, "7"},
        {{"BT", "BT1Sc"}, "0"},
        {{"BT", "BT2Sc"}, "1"},
        {{"BT", "BT3Sc"}, "59"},
        {{"BT", "BT0Gs"}, "5"},
        {{"BT", "BT1Gs"}, "10"},
        {{"BT", "BT2Gs"}, "1"},
        {{"BT", "BT3Gs"}, "7"},
        {{"BT", "BT0GmA"}, "Off"},
        {{"BT", "BT1GmA"}, "On"},
        {{"BT", "BT2GmA"}, "Off"},
        {{"BT", "BT3GmA"}, "On"},
    };
}

// The globals fullStore() reads into.
inline Module fullSettings() {
    // Fields not assigned below keep the initial values Module gives them, the start-up flags
    // among them.
    Module m;
    m.installedVersion = "2.0";
    m.playerName = "Ann";
    m.gameSize = 6;
    m.gameColours = 8;
    m.colourPreview = true;
    m.colourRepetition = false;
    m.saveSettingsOnExit = true;
    m.extendedPopupMenu = false;
    m.timedGame = false;
    m.showSplash = false;
    m.gameBoardColour = 0xC0FFFF;
    // Stored as -2147483643, which is 0x80000005 read as a signed 32-bit number: the high bit
    // marks a system colour and the low part is its index.
    m.backgroundColour = systemColour(5);
    m.useCustomColours = true;
    // The same numbers as the decimal text in fullStore(): "4210752" is 64 * 65536 + 64 * 256 +
    // 64, or 0x404040.
    m.customColours = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000, 0xFFFFFF, 0x404040, 0xC0C0C0, 0x800080};
    m.customNames = {"Ruby", "Leaf", "Sea", "Night", "Snow", "Slate", "Silver", ""};
    // Each record gathers the six BT keys that share a digit, in the order name, hours, minutes,
    // seconds, guesses, game aids. Bob's 0, 10, 59, 7 come from BT3Hr, BT3Mn, BT3Sc and BT3Gs.
    m.bestTimes = {{
        {"Ann", 0, 3, 7, 5, "Off"},
        {"", 1, 0, 0, 10, "On"},
        {"KIWI", 12, 59, 1, 1, "Off"},
        {"Bob", 0, 10, 59, 7, "On"},
    }};
    return m;
}

// The defaults of every setting, applied by hand to `m`.
inline Module withDefaults(Module m) {
    // `m` is a copy, so the caller's Module stays as it was. The installed version, custom
    // colours, custom names and best times are not assigned here and keep what the caller passed
    // in.
    m.playerName.clear();
    m.gameSize = 4;
    m.gameColours = 6;
    m.colourPreview = false;
    m.colourRepetition = true;
    m.saveSettingsOnExit = true;
    m.extendedPopupMenu = true;
    m.timedGame = true;
    m.showSplash = true;
    // The same high-bit form as the stored background colour, here with index 0x18, which is 24.
    m.gameBoardColour = static_cast<ColourValue>(0x80000018u);
    m.backgroundColour = 0x004000;
    m.useCustomColours = false;
    // These two flags are start-up results with no entry in fullStore(); a comparison through
    // persisted() therefore also checks that the defaults were reported as such.
    m.configurationCreated = true;
    m.seedCustomColours = true;
    return m;
}

// Every persisted global (and the two start-up flags) as "name=value" lines,
// so that QCOMPARE names the first one that differs.
inline QStringList persisted(const Module& m) {
    QStringList out;
    // The decay strips the const reference from the argument's type; without it the string test
    // would never match. Strings are quoted so that an empty one still shows, as in playerName="",
    // and flags come out as 1 or 0.
    auto add = [&](const QString& name, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            out << name + "=\"" + QString::fromStdString(value) + '"';
        else
            out << name + '=' + QString::number(value);
    };
    add("installedVersion", m.installedVersion);
    add("playerName", m.playerName);
    add("gameSize", m.gameSize);
    add("gameColours", m.gameColours);
    add("colourPreview", m.colourPreview);
    add("colourRepetition", m.colourRepetition);
    add("saveSettingsOnExit", m.saveSettingsOnExit);
    add("extendedPopupMenu", m.extendedPopupMenu);
    add("timedGame", m.timedGame);
    add("showSplash", m.showSplash);
    add("gameBoardColour", m.gameBoardColour);
    add("backgroundColour", m.backgroundColour);
    add("useCustomColours", m.useCustomColours);
    for (int n = 0; n < 8; ++n)
        add(QString("customColours[%1]").arg(n), m.customColours[n]);
    for (int n = 0; n < 8; ++n)
        add(QString("customNames[%1]").arg(n), m.customNames[n]);
    // Adds six lines per record whatever it holds. The whole list has a fixed length and order, so
    // a differing value never shifts the lines after it.
    for (int n = 0; n < 4; ++n) {
        const BestTimeRecord& r = m.bestTimes[n];
        const QString at = QString("bestTimes[%1].").arg(n);
        add(at + "name", r.name);
        add(at + "hours", r.hours);
        add(at + "minutes", r.minutes);
        add(at + "seconds", r.seconds);
        add(at + "guesses", r.guesses);
        add(at + "gameAids", r.gameAids);
    }
    add("configurationCreated", m.configurationCreated);
    add("seedCustomColours", m.seedCustomColours);
    // Neither fullStore() nor the two Module builders above set these two, so their lines reveal a
    // load that changes them unexpectedly.
    add("colourSymbols", m.colourSymbols);
    add("highContrast", m.highContrast);
    return out;
}

// A store's content as "section/key=value" lines.
inline QStringList lines(const StoredValues& values) {
    // The map iterates in key order, so equal stores give equal lists however they were filled. An
    // entry reads like BT/BT0Nm=Ann; a missing key leaves no line and moves the later ones up.
    QStringList out;
    for (const auto& [key, value] : values)
        out << QString::fromStdString(key.first + '/' + key.second + '=' + value);
    return out;
}

} // namespace hb::test
