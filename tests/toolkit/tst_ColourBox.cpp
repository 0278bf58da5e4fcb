// The coloured box: the eight colour symbols tell apart at 1x and 2x, their
// ink stands out on any box colour, the focus ring round the box that leaves
// its symbol whole, the high-contrast look, the keys that press a box and
// what a screen reader learns of it.
#include "toolkit/ColourBox.h"
#include "toolkit/HighContrast.h"
#include "toolkit/OuterRing.h"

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

// A part of a window as it paints itself, its children and their rings
// included, at a pixel density of `ratio`.
QImage rendered(QWidget& window, const QRect& part, qreal ratio) {
    QImage image(part.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    window.render(&image, QPoint(), QRegion(part));
    return image;
}

// The pixels of `part` (logical, in the rendered picture's own
// coordinates) at a pixel density of `ratio`.
QImage pixelsOf(const QImage& image, const QRect& part, qreal ratio) {
    return image.copy(QRect(part.topLeft() * ratio, part.size() * ratio));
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

    // A focused pressable box shows a ring round it; losing focus takes it
    // away. The box's own pixels never change, and a screen reader finds no
    // new object in the window.
    void focusRing() {
        QWidget window;
        window.resize(100, 40);
        auto* box = new ColourBox(&window);
        box->setGeometry(10, 10, 33, 21);
        box->setColour(0x00FFFF);
        box->setPressable(true);
        auto* other = new ColourBox(&window);
        other->setGeometry(60, 10, 33, 21);
        other->setPressable(true);
        window.show();
        // The focus is the active window's: the ring shows only there.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
        const int objects = face->childCount();
        other->setFocus();
        const QRect around = box->geometry().adjusted(-6, -6, 6, 6);
        const QImage unfocused = rendered(window, around, 1);
        const QImage boxAlone = rendered(*box, 1);
        box->setFocus();
        QVERIFY(box->hasFocus());
        QVERIFY(differingPixels(rendered(window, around, 1), unfocused) > 2 * (33 + 21));
        QCOMPARE(rendered(*box, 1), boxAlone);
        QCOMPARE(face->childCount(), objects);
        other->setFocus();
        QCOMPARE(rendered(window, around, 1), unfocused);
    }

    void ringLeavesTheBoxWhole_data() {
        QTest::addColumn<int>("pitch");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("contrast");
        // The board's boxes stand 24 pixels apart, the colour frame's 20.
        for (const int pitch : {24, 20})
            for (const qreal ratio : {1.0, 2.0})
                for (const bool contrast : {false, true})
                    QTest::addRow("%s at %gx%s", pitch == 24 ? "board" : "colour frame", ratio,
                                  contrast ? ", high contrast" : "")
                        << pitch << ratio << contrast;
    }
    // The cursor's ring (and the colour frame's highlight, the same ring)
    // lies outside the box it marks: the box, its symbol and the boxes
    // beside it keep every pixel, for each of the eight symbols. Above the
    // box, where no neighbour stands, the ring reads as its light band next
    // to the box and its dark band round that, thicker in high contrast.
    void ringLeavesTheBoxWhole() {
        QFETCH(int, pitch);
        QFETCH(qreal, ratio);
        QFETCH(bool, contrast);
        setHighContrast(contrast);
        const int side = 17;
        QWidget window;
        window.resize(4 * pitch, 3 * pitch);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        // The marked box in the top row, neighbours left, right and below.
        const QPoint origin(pitch / 2, pitch / 2);
        auto place = [&](int column, int row) {
            return QRect(origin + QPoint(column * pitch, row * pitch), QSize(side, side));
        };
        auto* box = new ColourBox(&window);
        box->setGeometry(place(1, 0));
        std::vector<ColourBox*> neighbours;
        for (const QPoint at : {QPoint(0, 0), QPoint(2, 0), QPoint(1, 1), QPoint(0, 1), QPoint(2, 1)}) {
            auto* neighbour = new ColourBox(&window);
            neighbour->setGeometry(place(at.x(), at.y()));
            neighbour->setColour(0x00FFFF);
            neighbour->setSymbol(3);
            neighbours.push_back(neighbour);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect all = window.rect();
        const int colours[] = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00,
                               0xFF0000, 0xFFFFFF, 0x0080FF, 0xFF00FF};
        for (int position = -1; position < 8; ++position) {
            const QString what = position < 0 ? QString("the empty box") : QString("symbol %1").arg(position);
            box->setColour(position < 0 ? 0x808080 : colours[position]);
            box->setSymbol(position);
            box->setCursorShown(false);
            const QImage plain = rendered(window, all, ratio);
            box->setCursorShown(true);
            const QImage ringed = rendered(window, all, ratio);
            QVERIFY2(pixelsOf(ringed, box->geometry(), ratio) == pixelsOf(plain, box->geometry(), ratio),
                     qPrintable(what + ": the ring covers the box"));
            for (ColourBox* neighbour : neighbours)
                QVERIFY2(pixelsOf(ringed, neighbour->geometry(), ratio) ==
                             pixelsOf(plain, neighbour->geometry(), ratio),
                         qPrintable(what + ": the ring covers a neighbour"));
            // Straight above the middle of the box, outwards.
            const int x = int((box->geometry().center().x() + 0.5) * ratio);
            const int edge = int(box->geometry().top() * ratio);
            const int light = contrast ? 2 : 1, dark = contrast ? 3 : 2;
            for (int d = 1; d <= (light + dark + 1) * ratio; ++d) {
                const QRgb expected = d <= light * ratio            ? qRgb(255, 255, 255)
                                      : d <= (light + dark) * ratio ? qRgb(0, 0, 0)
                                                                    : plain.pixel(x, edge - d);
                QVERIFY2(ringed.pixel(x, edge - d) == expected,
                         qPrintable(QString("%1: pixel %2 above the box").arg(what).arg(d)));
            }
            box->setCursorShown(false);
            QVERIFY2(rendered(window, all, ratio) == plain, qPrintable(what + ": the ring stays"));
        }
        setHighContrast(false);
    }

    // A hidden box shows no ring, and a box shown again with its cursor
    // shows it again; the ring follows the box when it moves.
    void ringFollowsTheBox() {
        QWidget window;
        window.resize(120, 60);
        auto* box = new ColourBox(&window);
        box->setGeometry(10, 10, 17, 17);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = rendered(window, window.rect(), 1);
        box->hide();
        const QImage empty = rendered(window, window.rect(), 1);
        box->setCursorShown(true);
        QCOMPARE(rendered(window, window.rect(), 1), empty);
        box->show();
        QVERIFY(rendered(window, window.rect(), 1) != shown);
        const QImage at10 = rendered(window, window.rect(), 1);
        QCOMPARE(at10.pixel(18, 8), qRgb(0, 0, 0));
        QCOMPARE(at10.pixel(18, 9), qRgb(255, 255, 255));
        box->move(60, 20);
        const QImage at60 = rendered(window, window.rect(), 1);
        QCOMPARE(at60.pixel(18, 8), empty.pixel(18, 8));
        QCOMPARE(at60.pixel(68, 18), qRgb(0, 0, 0));
        QCOMPARE(at60.pixel(68, 19), qRgb(255, 255, 255));
    }

    void marksOutlinedInHighContrast_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("black mark at 1x") << 0x000000 << qreal(1);
        QTest::newRow("black mark at 2x") << 0x000000 << qreal(2);
        QTest::newRow("white mark at 1x") << 0xFFFFFF << qreal(1);
    }
    // A mark is a plain box on the dark marks panel. Without high contrast it
    // is a plain fill, as it always was: a black one meets the green panel
    // at 1.73 to 1. In high contrast a mark that differs from its panel is
    // outlined in the ink that stands out on the panel: its edge meets the
    // panel, and the outline the black mark, at 3 to 1 or more, measured on
    // the picture. A white mark's outline is white. A blank mark, in the
    // panel's colour, stays plain.
    void marksOutlinedInHighContrast() {
        QFETCH(int, colour);
        QFETCH(qreal, ratio);
        QWidget panel;
        panel.resize(60, 30);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, QColor(0, 0x40, 0));
        panel.setPalette(palette);
        panel.setAutoFillBackground(true);
        auto* mark = new ColourBox(&panel);
        mark->setFramed(false);
        mark->setGeometry(6, 6, 17, 17);
        mark->setColour(colour);
        auto* blank = new ColourBox(&panel);
        blank->setFramed(false);
        blank->setGeometry(30, 6, 17, 17);
        blank->setColour(0x004000);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QRgb panelPixel = qRgb(0, 0x40, 0);
        const QRgb markPixel = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16);

        const QImage off = rendered(panel, panel.rect(), ratio);
        QImage plainMark(QSize(17, 17) * ratio, QImage::Format_RGB32);
        plainMark.setDevicePixelRatio(ratio);
        plainMark.fill(markPixel);
        QCOMPARE(pixelsOf(off, mark->geometry(), ratio), plainMark);

        setHighContrast(true);
        const QImage on = rendered(panel, panel.rect(), ratio);
        setHighContrast(false);
        QCOMPARE(rendered(panel, panel.rect(), ratio), off);

        const int left = int(6 * ratio), right = int(23 * ratio) - 1, middle = int(14 * ratio);
        const QRgb outline = on.pixel(left, middle);
        QCOMPARE(outline == markPixel, colour == 0xFFFFFF);
        for (const QPoint edge :
             {QPoint(left, middle), QPoint(right, middle), QPoint(middle, left), QPoint(middle, right)}) {
            QCOMPARE(on.pixel(edge), outline);
            const QPoint outside = edge + (edge.x() == left    ? QPoint(-1, 0)
                                           : edge.x() == right ? QPoint(1, 0)
                                           : edge.y() == left  ? QPoint(0, -1)
                                                               : QPoint(0, 1));
            QCOMPARE(on.pixel(outside), panelPixel);
        }
        QCOMPARE(on.pixel(middle, middle), markPixel);
        QVERIFY2(contrast(outline, panelPixel) >= 3.0,
                 qPrintable(QString::number(contrast(outline, panelPixel))));
        if (outline != markPixel)
            QVERIFY2(contrast(outline, markPixel) >= 3.0,
                     qPrintable(QString::number(contrast(outline, markPixel))));
        QCOMPARE(pixelsOf(on, blank->geometry(), ratio), pixelsOf(off, blank->geometry(), ratio));
    }

    // A panel may itself be a box (the analysis window's marks panel): a
    // blank mark in its colour stays plain in high contrast, a white one is
    // outlined in black, the ink that stands out on the grey.
    void marksOnABoxPanel() {
        ColourBox panel;
        panel.resize(50, 30);
        panel.setColour(0x808080);
        auto* blank = new ColourBox(&panel);
        blank->setFramed(false);
        blank->setGeometry(4, 4, 9, 9);
        blank->setColour(0x808080);
        auto* white = new ColourBox(&panel);
        white->setFramed(false);
        white->setGeometry(20, 4, 9, 9);
        white->setColour(0xFFFFFF);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QImage off = rendered(panel, panel.rect(), 1);
        setHighContrast(true);
        const QImage on = rendered(panel, panel.rect(), 1);
        setHighContrast(false);
        QCOMPARE(pixelsOf(on, blank->geometry(), 1), pixelsOf(off, blank->geometry(), 1));
        QCOMPARE(on.pixel(20, 8), qRgb(0, 0, 0));
        QCOMPARE(on.pixel(24, 8), qRgb(255, 255, 255));
        QCOMPARE(off.pixel(20, 8), qRgb(255, 255, 255));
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
