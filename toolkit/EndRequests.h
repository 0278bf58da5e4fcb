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
// 0.8 s after the first request (a question on screen, say), every event
// loop is left, so that it ends within a second. One instance per program, made before the event loop runs.
class EndRequests : public QObject {
public:
    explicit EndRequests(std::function<void()> onEnd);
    ~EndRequests() override;

private:
    void requested();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
    bool done_ = false;
};

} // namespace hb
