#include "CursorAnnouncer.h"

#include "MainBoard.h"
#include "SpokenBoard.h"

#include "game/BoardNames.h"
#include "game/BoardReading.h"
#include "game/GameSession.h"
#include "game/KeyboardCursor.h"
#include "toolkit/ColourBox.h"
#include "toolkit/Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace hb {

CursorAnnouncer::CursorAnnouncer(const KeyboardCursor& cursor, const GameSession& session, MainBoard& panels)
    : cursor_(cursor), session_(session), panels_(panels) {}

void CursorAnnouncer::show() {
    const int row = cursor_.row();
    const int position = cursor_.position();
    // A row under review is ringed whole: the keys read it, not a box of it.
    const int review = cursor_.reviewRow();
    for (int r = 1; r <= rowCount; ++r)
        for (int k = 0; k < maxPositions; ++k)
            panels_.guess[r - 1][k]->setCursorShown(review ? r == review && k < session_.positions()
                                                           : r == row && k == position);
    const int highlight = cursor_.highlight();
    for (int k = 0; k < maxColours; ++k)
        panels_.colourChoices[k]->setCursorShown(k == highlight);
    // A screen reader follows the cursor and the highlight as it follows the
    // focus: it speaks the box or colour they move to.
    const std::array<int, 4> place{row, position, highlight, review};
    if (place == told_)
        return;
    told_ = place;
    tellFocus(at());
}

QWidget* CursorAnnouncer::at() const {
    const int row = cursor_.row();
    if (row == 0)
        // A game lost or quit: the code it uncovered; else the board a game will start on.
        return panels_.code[0]->isVisible() && !panels_.code[0]->accessibleDescription().isEmpty()
                   ? static_cast<QWidget*>(panels_.code[0])
                   : panels_.board;
    if (cursor_.highlight() >= 0)
        return panels_.colourChoices[cursor_.highlight()];
    if (cursor_.reviewRow() > 0)
        return panels_.rowNumbers[cursor_.reviewRow() - 1];
    return panels_.guess[row - 1][cursor_.position()];
}

void CursorAnnouncer::retell(QObject* context) {
    // Queued: whatever closed (a menu, a dialog, a message) has told its own
    // focus change by then, and the cursor's comes after it.
    QMetaObject::invokeMethod(
        context,
        [this] {
            // A submenu closed while its menu stays open: the keys are still there.
            if (QApplication::activePopupWidget())
                return;
            told_ = {};
            tellFocus(at());
            told_ = {cursor_.row(), cursor_.position(), cursor_.highlight(), cursor_.reviewRow()};
        },
        Qt::QueuedConnection);
}

void CursorAnnouncer::tellState(int row) {
    // Without a game, by the board.
    retellDescription(row ? at() : panels_.board,
                      gameStateName(session_.module(), gameStateOf(session_, row), shownWording()));
}

std::string CursorAnnouncer::colourPut(int row, int position) const {
    // The digit moves the cursor on: the box it moves to tells the colour just put.
    const ColourValue put = session_.board().row(row).boxes[static_cast<std::size_t>(position)];
    return colourPutName(session_.module(), position, put, shownWording());
}

void CursorAnnouncer::announceCheck(int row, int blacks, int whites) {
    // The marks panel describes the last check; an alert on it is what
    // platforms with announcements speak (AT-SPI under Qt 6.4 passes the
    // description change on, and the cursor's move onto the next row, whose
    // boxes describe the check, is spoken as a focus change).
    panels_.marks->setAccessibleDescription(
        QString::fromStdString(marksName(row, true, blacks, whites, shownWording())));
    QAccessibleEvent announce(panels_.marks, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
}

} // namespace hb
