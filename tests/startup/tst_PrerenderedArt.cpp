// Built without Qt Svg, the program draws its artwork from pictures the build
// rendered: at every size a window draws, the picture of exactly that size;
// at any other size the nearest larger one, scaled smoothly. Run at 1x and,
// as a second test, at 2x (QT_SCALE_FACTOR=2).
#include "startup/Picture.h"
#include "toolkit/SvgArt.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace hb;

namespace {

QImage premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage pictureFile(const QString& path, QSize pixels) {
    return premultiplied(QImage(QStringLiteral(":/pictures/%1-%2x%3.png")
                                    .arg(QFileInfo(path).completeBaseName())
                                    .arg(pixels.width())
                                    .arg(pixels.height())));
}

int ratio() {
    return int(qApp->devicePixelRatio());
}

// What the control paints, on nothing, in pixels.
QImage drawn(Picture& picture) {
    QImage image(picture.size() * ratio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio());
    image.fill(Qt::transparent);
    picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class TestPrerenderedArt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The pictures cover 1x and 2x; other ratios are scaled.
        QVERIFY(qApp->devicePixelRatio() == 1.0 || qApp->devicePixelRatio() == 2.0);
    }

    // Sizes in logical pixels, as the windows draw them.
    void everySizeDrawnHasItsOwnPicture_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("splash and about lamps, unlit") << ":/lightOff.svg" << QSize(32, 32);
        QTest::newRow("splash and about lamps, lit") << ":/lightOn.svg" << QSize(32, 32);
        QTest::newRow("main window's lamp, unlit") << ":/lightOff.svg" << QSize(36, 36);
        QTest::newRow("main window's lamp, lit") << ":/lightOn.svg" << QSize(36, 36);
        QTest::newRow("splash title") << ":/title.svg" << QSize(317, 59);
        QTest::newRow("about window's bordered icon") << ":/huebreaker.svg" << QSize(34, 34);
        QTest::newRow("colour frame's arrow") << ":/arrow.svg" << QSize(20, 8);
        for (int s : windowIconSizes) {
            QTest::addRow("program icon, %d", s) << ":/huebreaker.svg" << QSize(s, s);
            QTest::addRow("welcome window's icon, %d", s) << ":/lightOff.svg" << QSize(s, s);
        }
    }
    void everySizeDrawnHasItsOwnPicture() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage own = pictureFile(path, size * ratio());
        QVERIFY2(!own.isNull(), qPrintable(QString("no picture of %1 at %2x").arg(path).arg(ratio())));
        QCOMPARE(premultiplied(prerenderedArt(path, size * ratio())), own);
    }

    // Sizes in pixels, and the picture each must be scaled from.
    void otherSizesAreScaledFromTheNearestLarger_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("from");
        QTest::newRow("lamp at 1.5x") << ":/lightOn.svg" << QSize(54, 54) << QSize(64, 64);
        QTest::newRow("between the two smallest") << ":/lightOff.svg" << QSize(20, 20) << QSize(32, 32);
        QTest::newRow("below the smallest") << ":/lightOff.svg" << QSize(8, 8) << QSize(16, 16);
        QTest::newRow("stretched: the height decides") << ":/lightOn.svg" << QSize(40, 70) << QSize(72, 72);
        QTest::newRow("title at 1.25x") << ":/title.svg" << QSize(396, 74) << QSize(634, 118);
        QTest::newRow("beyond the largest") << ":/huebreaker.svg" << QSize(300, 300) << QSize(256, 256);
    }
    void otherSizesAreScaledFromTheNearestLarger() {
        QFETCH(QString, path);
        QFETCH(QSize, pixels);
        QFETCH(QSize, from);
        const QImage source = pictureFile(path, from);
        QVERIFY(!source.isNull());
        const QImage drawn = premultiplied(prerenderedArt(path, pixels));
        QCOMPARE(drawn.size(), pixels);
        QCOMPARE(drawn, premultiplied(source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }

    // The pictures of SvgArt keep the artwork's proportions and the screen's
    // pixel ratio, as with Qt Svg.
    void picturesKeepProportionsAndRatio() {
        const QPixmap arrow = renderSvgAfresh(":/arrow.svg", QSize(20, 20));
        QCOMPARE(arrow.size(), QSize(20, 8) * ratio());
        QCOMPARE(arrow.devicePixelRatio(), qreal(ratio()));
        QImage arrowPixels = premultiplied(arrow.toImage());
        arrowPixels.setDevicePixelRatio(1);
        QCOMPARE(arrowPixels, pictureFile(":/arrow.svg", QSize(20, 8) * ratio()));

        const QIcon icon = renderSvgIcon(":/huebreaker.svg", {16, 36, 48});
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16) * ratio(), QSize(36, 36) * ratio(),
                                                      QSize(48, 48) * ratio()}));
        QCOMPARE(premultiplied(icon.pixmap(QSize(48, 48)).toImage()),
                 premultiplied(renderSvgAfresh(":/huebreaker.svg", QSize(48, 48)).toImage()));
        QCOMPARE(programIcon().availableSizes().size(), windowIconSizes.size());
    }

    // The control draws the picture of its size; a bordered one the picture
    // of the size inside its line.
    void pictureControlDrawsItsSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("bordered");
        QTest::newRow("lamp") << ":/lightOn.svg" << QSize(32, 32) << false;
        QTest::newRow("title") << ":/title.svg" << QSize(317, 59) << false;
        QTest::newRow("bordered icon") << ":/huebreaker.svg" << QSize(36, 36) << true;
    }
    void pictureControlDrawsItsSize() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, bordered);
        Picture picture(path);
        picture.setBordered(bordered);
        picture.resize(size);
        const QImage shot = drawn(picture);
        QCOMPARE(shot.size(), size * ratio());
        const int line = bordered ? ratio() : 0;
        const QSize inside = size * ratio() - QSize(2 * line, 2 * line);
        // The line's right and bottom halves lie over the picture's last pixels.
        const QSize clear = inside - QSize(line, line);
        QCOMPARE(shot.copy(QRect(QPoint(line, line), clear)), pictureFile(path, inside).copy(QRect({}, clear)));
        if (bordered) { // the dark line, half a pixel outside the edge at 1x
            const QRgb edge = shot.pixel(0, shot.height() / 2);
            QVERIFY(qAlpha(edge) >= 96 && qRed(edge) == 0 && qGreen(edge) == 0);
        }
    }

    void pictureControlFollowsItsResource() {
        Picture picture(":/lightOff.svg");
        picture.resize(32, 32);
        const QImage off = drawn(picture);
        QCOMPARE(off, pictureFile(":/lightOff.svg", QSize(32, 32) * ratio()));
        picture.setResource(":/lightOn.svg");
        QCOMPARE(drawn(picture), pictureFile(":/lightOn.svg", QSize(32, 32) * ratio()));
    }

    void missingArtworkGivesNothing() {
        QVERIFY(prerenderedArt(":/no-such-picture.svg", QSize(16, 16)).isNull());
        QVERIFY(renderSvg(":/no-such-picture.svg", QSize(16, 16)).isNull());
        QVERIFY(renderSvgIcon(":/no-such-picture.svg", windowIconSizes).isNull());
        QVERIFY(prerenderedArt(":/lightOn.svg", QSize(0, 16)).isNull());
    }
};

QTEST_MAIN(TestPrerenderedArt)
#include "tst_PrerenderedArt.moc"
