// Artwork rendered with one parse of its SVG must show exactly what Qt's own
// SVG icon would: the same pixels at every size the program asks for.
#include "toolkit/SvgArt.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QtTest>

using namespace hb;

namespace {
QImage pixels(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

class TestSvgArt : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(!ours.isNull());
        QCOMPARE(ours.size(), qts.size());
        QCOMPARE(pixels(ours), pixels(qts));
    }

    void iconHoldsEverySizeTheWindowSystemAsks() {
        const QIcon icon = renderSvgIcon(":/huebreaker.svg", windowIconSizes);
        QList<QSize> expected;
        for (int s : windowIconSizes)
            expected << QSize(s, s);
        QCOMPARE(icon.availableSizes(), expected);
        const QIcon qts(":/huebreaker.svg");
        for (int s : windowIconSizes)
            QCOMPARE(pixels(icon.pixmap(s)), pixels(qts.pixmap(s)));
    }

    // What start-up copies instead of rendering is there and is, pixel for
    // pixel, what rendering would give.
    void picturesRenderedWhileBuildingAreTheRenderedOnes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (int s : windowIconSizes) {
            QTest::addRow("program icon, %d", s) << ":/huebreaker.svg" << QSize(s, s);
            QTest::addRow("welcome window's icon, %d", s) << ":/lightOff.svg" << QSize(s, s);
        }
        QTest::newRow("main window's unlit lamp") << ":/lightOff.svg" << QSize(36, 36);
        QTest::newRow("main window's lit lamp") << ":/lightOn.svg" << QSize(36, 36);
        QTest::newRow("colour frame's arrow") << ":/arrow.svg" << QSize(20, 8);
    }
    void picturesRenderedWhileBuildingAreTheRenderedOnes() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QString built = QString(":/prerendered/%1-%2x%3.argb")
                                  .arg(QFileInfo(path).completeBaseName())
                                  .arg(size.width())
                                  .arg(size.height());
        QVERIFY2(QFile::exists(built), qPrintable(built));
        const QPixmap copied = renderSvg(path, size), rendered = renderSvgAfresh(path, size);
        QVERIFY(!rendered.isNull());
        QCOMPARE(copied.size(), rendered.size());
        QCOMPARE(pixels(copied), pixels(rendered));
    }

    void programIconIsTheRenderedIcon() {
        const QIcon icon = programIcon();
        QList<QSize> expected;
        for (int s : windowIconSizes)
            expected << QSize(s, s);
        QCOMPARE(icon.availableSizes(), expected);
        for (int s : windowIconSizes)
            QCOMPARE(pixels(icon.pixmap(s)), pixels(renderSvgAfresh(":/huebreaker.svg", QSize(s, s))));
    }

    // A size the build did not render is rendered as it is asked for.
    void otherSizesAreRendered() {
        const QIcon icon = renderSvgIcon(":/lightOn.svg", {16, 36, 48});
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {36, 36}, {48, 48}}));
        for (int s : {16, 36, 48})
            QCOMPARE(pixels(icon.pixmap(s)), pixels(QIcon(":/lightOn.svg").pixmap(s)));
    }

    void missingArtworkGivesNothing() {
        QVERIFY(renderSvg(":/no-such-picture.svg", QSize(16, 16)).isNull());
        QVERIFY(renderSvgIcon(":/no-such-picture.svg", windowIconSizes).isNull());
    }
};

QTEST_MAIN(TestSvgArt)
#include "tst_SvgArt.moc"
