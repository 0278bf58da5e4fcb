#pragma once
// What the dialogs share in their look: the face, the window frame and the
// place on the screen.
#include "Look.h"

#include <QString>

class QDialog;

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

} // namespace hb
