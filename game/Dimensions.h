#pragma once

namespace hb {

// The board's and the palette's dimensions, named once for every table.
inline constexpr int rowCount = 10;     // guess rows, row 1 at the bottom
inline constexpr int maxPositions = 6;  // code positions of the largest game
inline constexpr int maxColours = 8;    // colours of the largest game and of a palette
inline constexpr int gameTypeCount = 4; // the four game types, each with its best time

// Where the boxes sit, in twips. Guess boxes are placed on the board (row
// 1..10, position 0-based); the code boxes share their columns. The colour
// selection frame holds its colours in two columns.
inline constexpr int boxSize = 255;
inline constexpr int boxPitch = 360;
constexpr int boxLeft(int position) {
    return 600 + boxPitch * position;
}
constexpr int boxTop(int row) {
    return 4440 - boxPitch * (row - 1);
}
// The board's corner in the main window's client area, and the colour
// selection frame: opened this far under its box, as wide as two columns of
// colours, and as high as its six or eight colours.
inline constexpr int boardLeft = 480;
inline constexpr int boardTop = 720;
inline constexpr int frameGap = 25;
inline constexpr int colourFrameWidth = 660;
inline constexpr int colourFrameHeightSix = 1060;
inline constexpr int colourFrameHeightEight = 1380;
struct TwipPlace {
    int left;
    int top;
};
constexpr TwipPlace colourChoicePlace(int index) {
    return {60 + 300 * (index % 2), 180 + 300 * (index / 2)};
}

} // namespace hb
