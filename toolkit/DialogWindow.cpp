#include "DialogWindow.h"

#include "Twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#ifdef Q_OS_WIN
#include <QWindow>
#endif

namespace hb {

void setUpDialogWindow(QDialog* dialog, const QString& caption, DialogFrame frame, int widthTwips,
                       int heightTwips) {
    dialog->setWindowTitle(caption);
    // The icon is the program's own, set once for every window (app/main.cpp):
    // one rendering of the picture instead of one per window.
    const Qt::WindowFlags type = frame == DialogFrame::tool ? Qt::Tool : Qt::Dialog;
    dialog->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFont(arialFont(8.25));
    dialog->setFixedSize(pxSize(widthTwips, heightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center() - halfFrame(dialog));
}

#ifdef Q_OS_WIN
QPoint halfFrame(QWidget* window) {
    window->winId(); // the native window, which knows its frame
    const QWindow* native = window->windowHandle();
    if (!native)
        return {};
    const QMargins frame = native->frameMargins();
    return {(frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2};
}
#else
QPoint halfFrame(QWidget*) {
    return {};
}
#endif

} // namespace hb
