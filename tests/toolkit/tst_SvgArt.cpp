// Artwork rendered with one parse of its SVG must show exactly what Qt's own
// SVG icon would: the same pixels at every size the program asks for.
#include "toolkit/SvgArt.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

using namespace hb;

namespace {
// QImage's comparison also looks at the pixel format, so both sides are brought to one format
// before they are compared.
QImage pixels(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

class TestSvgArt : public QObject {
    Q_OBJECT
private slots:
    // The column names and types must match the QFETCH lines of the test, which runs once per row.
    void picturesAreThoseOfQtsIcon_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("unlit lamp") << ":/lightOff.svg" << QSize(36, 36);
        QTest::newRow("lit lamp") << ":/lightOn.svg" << QSize(36, 36);
        QTest::newRow("arrow, wider than its box allows") << ":/arrow.svg" << QSize(20, 20);
        QTest::newRow("program icon, large") << ":/huebreaker.svg" << QSize(128, 128);
        QTest::newRow("program icon, small") << ":/huebreaker.svg" << QSize(16, 16);
    }
    void picturesAreThoseOfQtsIcon() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QPixmap ours = renderSvg(path, size);
        const QPixmap qts = QIcon(path).pixmap(size);
        // Two null pixmaps would pass both comparisons below, so artwork that loads on neither
        // side has to fail here.
        QVERIFY(!ours.isNull());
        QCOMPARE(ours.size(), qts.size());
        QCOMPARE(pixels(ours), pixels(qts));
    }

    void iconHoldsEverySizeTheWindowSystemAsks() {
        const QIcon icon = renderSvgIcon(":/huebreaker.svg", windowIconSizes);
        QList<QSize> expected;
        for (int s : windowIconSizes)
            expected << QSize(s, s);
        // QList compares element by element, so the order of the sizes counts as well as their
        // presence.
        QCOMPARE(icon.availableSizes(), expected);
        const QIcon qts(":/huebreaker.svg");
        for (int s : windowIconSizes)
            QCOMPARE(pixels(icon.pixmap(s)), pixels(qts.pixmap(s)));
    }

    // The pictures rendered while building are the icon's own, but for the
    // rounding of a PNG's unpremultiplied colours.
    void programIconIsTheRenderedIcon() {
        // A size of 16, for instance, needs :/icons/huebreaker-16.png among the resources.
        for (int s : windowIconSizes)
            QVERIFY(QFile::exists(QString(":/icons/huebreaker-%1.png").arg(s)));
        const QIcon built = programIcon();
        const QIcon rendered = renderSvgIcon(":/huebreaker.svg", windowIconSizes);
        QCOMPARE(built.availableSizes(), rendered.availableSizes());
        for (int s : windowIconSizes) {
            const QImage a = pixels(built.pixmap(s)), b = pixels(rendered.pixmap(s));
            // The loops run over the bounds of a but read b at the same places, so the sizes must
            // agree first.
            QCOMPARE(a.size(), b.size());
            int worst = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    // Keeps the largest difference in a single channel over the whole picture. The
                    // values are premultiplied, so colour hidden under a fully transparent pixel
                    // counts for nothing. Red 100 against 102 gives 2 and passes; 100 against 103
                    // fails.
                    worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                      std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
                }
            QVERIFY2(worst <= 2, qPrintable(QString("size %1: a channel differs by %2").arg(s).arg(worst)));
        }
    }

    // A path that does not exist must give a null pixmap and a null icon, which callers can test
    // for.
    void missingArtworkGivesNothing() {
        QVERIFY(renderSvg(":/no-such-picture.svg", QSize(16, 16)).isNull());
        QVERIFY(renderSvgIcon(":/no-such-picture.svg", windowIconSizes).isNull());
    }
};

// Pixmaps need a GUI application object, which this main creates before the tests run.
QTEST_MAIN(TestSvgArt)
#include "tst_SvgArt.moc"
