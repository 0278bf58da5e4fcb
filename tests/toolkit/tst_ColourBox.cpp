// The coloured box: the eight colour symbols tell apart at 1x and 2x, their
// ink stands out on any box colour, the focus ring, the keys that press a box
// and what a screen reader learns of it.
#include "toolkit/ColourBox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace hb;

namespace {

// The box as it paints itself, at a pixel density of `ratio`.
QImage rendered(ColourBox& box, qreal ratio) {
    QImage image(box.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    box.render(&image);
    return image;
}

int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Contrast as the web's accessibility guidelines define it, written out here
// so that the check does not take it from the code it checks.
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

class TestColourBox : public QObject {
    Q_OBJECT
private slots:
    void symbolsDifferPairwise_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        // The results window's code box and the custom colours dialog's box.
        QTest::newRow("small square box at 1x") << QSize(17, 17) << qreal(1);
        QTest::newRow("small square box at 2x") << QSize(17, 17) << qreal(2);
        QTest::newRow("wide box at 1x") << QSize(33, 21) << qreal(1);
        QTest::newRow("wide box at 2x") << QSize(33, 21) << qreal(2);
    }
    // Every symbol shows on its box, and any two differ in a good share of
    // the box's pixels, so that they stay apart when small.
    void symbolsDifferPairwise() {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        ColourBox box;
        box.resize(size);
        box.setColour(0x0000FF);
        const QImage plain = rendered(box, ratio);
        std::vector<QImage> images;
        for (int position = 0; position < 8; ++position) {
            box.setSymbol(position);
            QCOMPARE(box.symbol(), position);
            images.push_back(rendered(box, ratio));
            QVERIFY2(differingPixels(images.back(), plain) > 0, qPrintable(QString::number(position)));
        }
        const int pixels = plain.width() * plain.height();
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b) {
                const int differing = differingPixels(images[a], images[b]);
                QVERIFY2(differing * 20 >= pixels,
                         qPrintable(QString("symbols %1 and %2 differ in %3 of %4 pixels")
                                        .arg(a)
                                        .arg(b)
                                        .arg(differing)
                                        .arg(pixels)));
            }
        box.setSymbol(-1);
        QCOMPARE(rendered(box, ratio), plain);
        box.setSymbol(8);
        QCOMPARE(box.symbol(), -1);
    }

    void inkStandsOut_data() {
        QTest::addColumn<int>("colour");
        const int palette[] = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00,
                               0xFF0000, 0xFFFFFF, 0x0080FF, 0xFF00FF};
        const char* names[] = {"Black", "Red", "Yellow", "Green", "Blue", "White", "Orange", "Purple"};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(names[i]) << palette[i];
        QTest::newRow("empty-box grey") << 0x808080;
        QTest::newRow("light grey") << 0xC0C0C0;
        QTest::newRow("dark grey") << 0x404040;
        QTest::newRow("mid blue, close to the switch") << 0xC06000;
    }
    // The symbol is solid black or white, whichever gives the higher
    // contrast on the box, and that is never below 4.5 to 1.
    void inkStandsOut() {
        QFETCH(int, colour);
        ColourBox box;
        box.resize(33, 33);
        box.setFramed(false);
        box.setColour(colour);
        box.setSymbol(0); // the disc: its centre is solid ink
        const QImage image = rendered(box, 1);
        const QRgb background = image.pixel(1, 1);
        const QRgb ink = image.pixel(16, 16);
        QVERIFY(ink == qRgb(0, 0, 0) || ink == qRgb(255, 255, 255));
        const QRgb other = ink == qRgb(0, 0, 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        QVERIFY2(contrast(ink, background) >= contrast(other, background),
                 qPrintable(QString::number(ink, 16)));
        QVERIFY(contrast(ink, background) >= 4.5);
    }

    // A focused pressable box shows a ring; losing focus takes it away.
    void focusRing() {
        QWidget window;
        auto* box = new ColourBox(&window);
        box->setGeometry(0, 0, 33, 21);
        box->setColour(0x00FFFF);
        box->setPressable(true);
        auto* other = new ColourBox(&window);
        other->setGeometry(40, 0, 33, 21);
        other->setPressable(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other->setFocus();
        const QImage unfocused = rendered(*box, 1);
        box->setFocus();
        QVERIFY(box->hasFocus());
        QVERIFY(differingPixels(rendered(*box, 1), unfocused) > 2 * (33 + 21));
        other->setFocus();
        QCOMPARE(rendered(*box, 1), unfocused);
    }

    void keys_data() {
        QTest::addColumn<bool>("pressable");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::newRow("Space") << true << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
        QTest::newRow("Return") << true << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("a letter") << true << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
        QTest::newRow("Ctrl+Space") << true << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Space on a plain box") << false << int(Qt::Key_Space) << int(Qt::NoModifier) << 0;
    }
    void keys() {
        QFETCH(bool, pressable);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        ColourBox box;
        box.setPressable(pressable);
        QCOMPARE(box.focusPolicy(), pressable ? Qt::StrongFocus : Qt::NoFocus);
        QSignalSpy spy(&box, &ColourBox::pressed);
        QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(spy.count(), presses);
    }

    // A screen reader sees a named object: a button it can press, or a
    // picture, with the name and description the window gives it.
    void accessible_data() {
        QTest::addColumn<bool>("pressable");
        QTest::addColumn<int>("role");
        QTest::newRow("pressable") << true << int(QAccessible::Button);
        QTest::newRow("plain") << false << int(QAccessible::Graphic);
    }
    void accessible() {
        QFETCH(bool, pressable);
        QFETCH(int, role);
        ColourBox box;
        box.setPressable(pressable);
        box.setAccessibleName("Colour 3: Yellow");
        box.setAccessibleDescription("Click here to change this Custom Colour.");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(face);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), QString("Colour 3: Yellow"));
        QCOMPARE(face->text(QAccessible::Description), QString("Click here to change this Custom Colour."));
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QSignalSpy spy(&box, &ColourBox::pressed);
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), pressable);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(spy.count(), pressable ? 1 : 0);
        box.setAccessibleName("Colour 3: Lemon");
        QCOMPARE(face->text(QAccessible::Name), QString("Colour 3: Lemon"));
    }
};

QTEST_MAIN(TestColourBox)
#include "tst_ColourBox.moc"
