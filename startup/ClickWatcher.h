#pragma once
#include <QObject>
#include <functional>

class QWidget;

namespace hb {

// Gives a label or frame a Click: a left-button press and release on the
// same control. The click is consumed there, so the control's container does
// not report it as well.
class ClickWatcher : public QObject {
    Q_OBJECT
public:
    ClickWatcher(QWidget* control, std::function<void()> onClick);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

} // namespace hb
