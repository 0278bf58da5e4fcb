#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace hb {

// Requests from outside to end the program: SIGTERM, SIGHUP (the terminal or
// the session gone), SIGINT, and the desktop session's end
// (commitDataRequest, or the application told to quit by it). The first
// reaches `onEnd` once, on the event loop, where the program can save; a
// second signal ends the program at once. If the program has not ended
// 0.8 s after `onEnd` began (a question of the save on screen, say), every
// event loop is left, so that it ends within a second. A request that comes
// while a question, a chooser or a menu waits in an event loop of its own
// is recorded: the loops are left at once, the handler that asked returns,
// and `onEnd` runs as the application's loop ends, with nothing of a
// running handler on the stack. One instance per program, made before the
// event loop runs.
class EndRequests : public QObject {
public:
    explicit EndRequests(std::function<void()> onEnd);
    ~EndRequests() override;

private:
    void requested();
    void carryOut();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
    bool done_ = false;
    bool pending_ = false; // requested inside a nested event loop
};

} // namespace hb
