#pragma once
// The 53 settings keys in the order the program reads and writes them,
// written out for the tests (plain C++: the fuzzer uses it without Qt).
#include <string>
#include <utility>
#include <vector>

namespace hb::test {

using StoreKey = std::pair<std::string, std::string>;

inline std::vector<StoreKey> keysInOrder() {
    std::vector<StoreKey> keys;
    for (const char* k : {"Version Installed", "Player Name", "Game Size", "Game Colours", "Colour Preview",
                          "Colour Repetition", "Save Settings", "Extended Popup Menu", "Timed Game",
                          "Show Splash", "Game Board Colour", "Background Colour"})
        keys.push_back({"Game Settings", k});
    keys.push_back({"Custom Colours", "Use Custom Colours"});
    for (int n = 0; n < 8; ++n)
        keys.push_back({"Custom Colours", "Custom Colour " + std::to_string(n)});
    for (int n = 0; n < 8; ++n)
        keys.push_back({"Custom Colours", "Custom Colour " + std::to_string(n) + " Name"});
    for (const char* field : {"Nm", "Hr", "Mn", "Sc", "Gs", "GmA"})
        for (int n = 0; n < 4; ++n)
            keys.push_back({"BT", "BT" + std::to_string(n) + field});
    return keys;
}

} // namespace hb::test
