#pragma once

class QWidget;

namespace hb {

// Gives every push button of `window` a focus mark of its own: a dotted ring
// inside the button while it has the keyboard focus. The desktop style marks
// a focused button the way it marks the default button, so without it Tab
// onto a window's default button would show no change at all.
void showFocusMarks(QWidget* window);

} // namespace hb
