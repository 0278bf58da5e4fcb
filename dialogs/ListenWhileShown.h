#pragma once
#include <QObject>

class QWidget;

namespace hb {

class GameListener;
class GameSession;

// Keeps a window's listener on the game session while the window is shown.
// A window closed with WA_DeleteOnClose is deleted by the event loop later,
// possibly after the session has gone, so it must stop listening when it
// hides rather than when it is deleted.
class ListenWhileShown : public QObject {
public:
    ListenWhileShown(QWidget* window, GameSession& session, GameListener& listener);
    ~ListenWhileShown() override;
    ListenWhileShown(const ListenWhileShown&) = delete;
    ListenWhileShown& operator=(const ListenWhileShown&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listen(bool on);

    GameSession& session_;
    GameListener& listener_;
    bool listening_ = false;
};

} // namespace hb
