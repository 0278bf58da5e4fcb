#include "BoardPointer.h"

#include "game/GameSession.h"
#include "game/KeyboardCursor.h"

#include <QMouseEvent>
#include <QWidget>

namespace hb {

namespace {

MouseButton buttonOf(const QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton: return MouseButton::left;
    case Qt::RightButton: return MouseButton::right;
    default: return MouseButton::other;
    }
}

} // namespace

BoardPointer::BoardPointer(GameSession& session, KeyboardCursor& cursor, std::function<void()> pressed,
                           PressOnBox pressOnBox, QObject* parent)
    : QObject(parent), session_(session), cursor_(cursor), pressed_(std::move(pressed)),
      pressOnBox_(std::move(pressOnBox)) {}

void BoardPointer::watch(QWidget* widget, PointerTarget target, int row, int index) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    places_.insert(widget, Place{target, row, index});
}

bool BoardPointer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: break;
    default: return false;
    }
    const auto place = places_.constFind(watched);
    if (place == places_.constEnd())
        return false;
    // A pointer event is handled where it lands and goes no further: a move
    // over the board or the frame must not reach the window background.
    handle(*place, event);
    return true;
}

void BoardPointer::handle(const Place& place, QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool move = event->type() == QEvent::MouseMove;
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (press)
        pressed_();
    switch (place.target) {
    case PointerTarget::guessBox:
        // Rows not reached yet and rows already checked take no input.
        if (!session_.boxIsLive(place.row, place.index))
            return;
        if (move) {
            cursor_.pointerOpenedFrame();
            session_.pointerOverBox(place.row, place.index);
        } else if (press) {
            pressOnBox_(place.row, place.index, buttonOf(mouse), mouse->globalPosition().toPoint());
        }
        return;
    case PointerTarget::colourChoice:
        if (press) {
            // The box it paints takes the keyboard cursor (see boxChanged).
            painting_ = true;
            session_.pressOnColour(place.index, buttonOf(mouse));
            painting_ = false;
        }
        return;
    case PointerTarget::frame:
        if (press)
            session_.pressOnFrameBackground(buttonOf(mouse));
        return;
    case PointerTarget::boardClick:
        // A click: the left button released over the control it went down on.
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            session_.clickOnBoardBackground();
        return;
    case PointerTarget::background:
        if (move)
            session_.pointerOverWindowBackground();
        return;
    case PointerTarget::marks:
    case PointerTarget::inert: return;
    }
}

} // namespace hb
