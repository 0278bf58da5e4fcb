#pragma once
// What the dialogs share in their look: the face, the window frame and the
// place on the screen.
#include "Look.h"

#include <QPoint>
#include <QString>

class QDialog;
class QWidget;

namespace hb {

enum class DialogFrame {
    tool,   // no task bar entry
    dialog, // the program icon in the title bar
};

// Gives a dialog its caption, a fixed client size in twips with only a close
// box in the title bar, the dialog face, and a place in the middle of the
// screen.
void setUpDialogWindow(QDialog* dialog, const QString& caption, DialogFrame frame, int widthTwips,
                       int heightTwips);

// Half of what the window's frame adds to its size, to take off a position
// that centres the window by its client size: on Windows, where the
// position given is the frame's and the frame is known before the window is
// shown. Nothing elsewhere, where the desktop frames the window later.
QPoint halfFrame(QWidget* window);

} // namespace hb
