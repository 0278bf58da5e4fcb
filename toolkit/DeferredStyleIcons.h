#pragma once
#include <QProxyStyle>

namespace hb {

// The application's style, unchanged but for when it loads the icon of a
// menu bar's extension button (the ">>" shown when the menus do not fit).
// Every menu bar makes that button, hidden, and asks the style for its icon
// as it is made; the style reads it from image files, which makes Qt look
// through its image-format plugins: the larger part of the cost of the main
// window's menu bar at start-up, for a button this program's menu bar never
// shows. The icon handed out is the style's own, loaded when it is first
// drawn or measured.
class DeferredStyleIcons : public QProxyStyle {
public:
    // Wraps the style the application would use without it (the
    // platform's default, or the one named on the command line).
    DeferredStyleIcons();
    // Wraps `base`, which it then owns.
    explicit DeferredStyleIcons(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace hb
