#pragma once
// The pointer on the main window: what a move, a press or a click over each
// control of the board, the marks panel, the colour frame and the window's
// background means to the game session.
#include "MainBoard.h"

#include "game/GameSession.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <functional>

namespace hb {

class KeyboardCursor;

class BoardPointer : public QObject {
public:
    // A press on a guess box, handed to the window, which pops up the row
    // menu when the session says so.
    using PressOnBox = std::function<void(int row, int box, MouseButton button, const QPoint& pointer)>;
    // `pressed` runs at every press, before it acts.
    BoardPointer(GameSession& session, KeyboardCursor& cursor, std::function<void()> pressed,
                 PressOnBox pressOnBox, QObject* parent);

    // Takes the pointer events over `widget`.
    void watch(QWidget* widget, PointerTarget target, int row = 0, int index = 0);
    // A press on a colour of the frame is painting a box.
    bool painting() const { return painting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place {
        PointerTarget target = PointerTarget::inert;
        int row = 0;   // guess row 1..10
        int index = 0; // box or colour index
    };
    void handle(const Place& place, QEvent* event);

    GameSession& session_;
    KeyboardCursor& cursor_;
    std::function<void()> pressed_;
    PressOnBox pressOnBox_;
    QHash<QObject*, Place> places_;
    bool painting_ = false;
};

} // namespace hb
