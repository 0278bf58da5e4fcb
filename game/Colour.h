#pragma once
#include <cstdint>

namespace hb {

// A colour as 0x00BBGGRR, red in the lowest byte. The board and background
// colour settings may instead name a desktop system colour: top bit set,
// system colour index in the low byte. Stored in the settings as a signed
// 32-bit number, so the type is signed too.
using ColourValue = std::int32_t;

constexpr ColourValue systemColourFlag = static_cast<ColourValue>(0x80000000u);

constexpr ColourValue systemColour(int index) {
    return static_cast<ColourValue>(0x80000000u | static_cast<std::uint32_t>(index & 0xFF));
}
constexpr bool isSystemColour(ColourValue c) {
    return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0;
}
constexpr int systemColourIndex(ColourValue c) {
    return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu);
}

constexpr ColourValue rgbColour(int r, int g, int b) {
    return static_cast<ColourValue>((static_cast<std::uint32_t>(b & 0xFF) << 16) |
                                    (static_cast<std::uint32_t>(g & 0xFF) << 8) |
                                    static_cast<std::uint32_t>(r & 0xFF));
}
constexpr int redOf(ColourValue c) {
    return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu);
}
constexpr int greenOf(ColourValue c) {
    return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFFu);
}
constexpr int blueOf(ColourValue c) {
    return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFFu);
}

// Colours the program names itself.
constexpr ColourValue defaultBoardColour = systemColour(24);   // tooltip background, "Cream"
constexpr ColourValue defaultBackgroundColour = 0x004000;      // "Huebreaker Green"
constexpr ColourValue markPanelDesignColour = systemColour(5); // window colour
constexpr ColourValue blackMark = 0x000000;
constexpr ColourValue whiteMark = 0xFFFFFF;
constexpr ColourValue emptyBox = 0x808080;

} // namespace hb
