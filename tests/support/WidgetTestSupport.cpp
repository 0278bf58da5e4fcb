/*
 * Answers modal windows from a timer while the call that opened them still blocks, and supplies
 * the colour count, charts and lamp picture that widget tests check against.
 */
#include "WidgetTestSupport.h"

#include "toolkit/GuessChartModule.h"
#include "toolkit/SvgArt.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace hb::test {

void whenModalOpens(const std::function<void(QWidget*)>& action, int watchdogMs) {
    auto* poll = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, started, watchdogMs] {
        QWidget* open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (open) {
            // Stopped before the action runs: an action that spins the event loop would otherwise
            // let the timer fire again and run it twice. Deletion is deferred because this lambda
            // belongs to the timer's own connection.
            poll->stop();
            poll->deleteLater();
            action(open);
            return;
        }
        if (started->elapsed() > watchdogMs) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(10);
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

ChartMakers builtCharts() {
    // Static, so the module object is built on the first call and kept until the program exits.
    static GuessChartModule module({HB_CHARTS_MODULE_DIR});
    return module.maker();
}

QPixmap lampArtwork(bool lit) {
    const int side = px(540);
    return renderSvgAfresh(lit ? QStringLiteral(":/lightOn.svg") : QStringLiteral(":/lightOff.svg"),
                           QSize(side, side));
}

} // namespace hb::test
