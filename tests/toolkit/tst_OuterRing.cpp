// The focus mark that high contrast adds round a control standing on a dark
// panel (Check on the marks panel): outside the control, shown only while it
// has the focus and the look is on, and reading on the panel.
#include "toolkit/HighContrast.h"
#include "toolkit/OuterRing.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <cmath>

using namespace hb;

namespace {

QImage rendered(QWidget& window) {
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    window.render(&image);
    return image;
}

// Contrast as the web's accessibility guidelines define it.
double luminance(QRgb c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestOuterRing : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setHighContrast(false); }

    void checkOnTheMarksPanel() {
        QWidget panel;
        panel.resize(160, 60);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, QColor(0, 0x40, 0));
        panel.setPalette(palette);
        panel.setAutoFillBackground(true);
        auto* check = new QPushButton("Check", &panel);
        check->setGeometry(20, 20, 89, 17);
        ringWhileFocusedInHighContrast(check);
        auto* other = new QPushButton("Other", &panel);
        other->setGeometry(130, 20, 20, 17);
        panel.show();
        // The focus is the active window's: the ring shows only there.
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&panel);
        const int objects = face->childCount();
        const QRgb green = qRgb(0, 0x40, 0);
        const QPoint above(64, 19);

        // Off: the focus changes nothing round the button.
        other->setFocus();
        const QImage unfocused = rendered(panel);
        check->setFocus();
        QVERIFY(check->hasFocus());
        QImage focused = rendered(panel);
        for (int y = 0; y < panel.height(); ++y)
            for (int x = 0; x < panel.width(); ++x)
                if (!check->geometry().contains(x, y) && !other->geometry().contains(x, y))
                    QVERIFY2(focused.pixel(x, y) == unfocused.pixel(x, y),
                             qPrintable(QString("%1,%2").arg(x).arg(y)));
        QCOMPARE(focused.pixel(above), green);

        // On: a light band next to the button, a dark one round it, the
        // light one reading on the green panel.
        setHighContrast(true);
        focused = rendered(panel);
        const int light = OuterRing::lightWidth(), dark = OuterRing::darkWidth();
        for (int d = 1; d <= light + dark + 1; ++d) {
            const QRgb want = d <= light ? qRgb(255, 255, 255) : d <= light + dark ? qRgb(0, 0, 0) : green;
            QCOMPARE(focused.pixel(above.x(), 20 - d), want);
        }
        QVERIFY(contrast(focused.pixel(above), green) >= 3.0);
        QCOMPARE(face->childCount(), objects);

        // Away from the button, or the look off, and it goes.
        other->setFocus();
        QCOMPARE(rendered(panel).pixel(above), green);
        check->setFocus();
        QCOMPARE(rendered(panel).pixel(above), qRgb(255, 255, 255));
        setHighContrast(false);
        QCOMPARE(rendered(panel).pixel(above), green);
    }
};

QTEST_MAIN(TestOuterRing)
#include "tst_OuterRing.moc"
