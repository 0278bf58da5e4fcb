// The artwork is compiled in as SVG and must load through the ordinary Qt
// image paths (QPixmap, QIcon) at 1x and 2x.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

// The pictures are tried along two routes: QPixmap, which uses the size stated in the file, and
// QIcon, which is asked for a size of the test's choosing.
class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void loadsAtDesignSize_data();
    void loadsAtDesignSize();
    void iconRendersSharpAtDoubleScale_data();
    void iconRendersSharpAtDoubleScale();
    void lampsDiffer();
};

namespace {
// Share of pixels that are not fully transparent.
double coverage(const QImage& image) {
    // One known pixel format makes the alpha test the same for every picture. The image must not
    // be empty, or the final division would be 0 by 0; the caller checks isNull() first.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 painted = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            painted += qAlpha(argb.pixel(x, y)) > 0;
    return double(painted) / (argb.width() * argb.height());
}
} // namespace

// The coverage figures are lower bounds that catch a picture which loads but draws little or
// nothing. For the arrow, 20 x 8 = 160 pixels, and 0.4 asks for at least 64 painted ones.
void TestArtwork::loadsAtDesignSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minCoverage");
    QTest::newRow("unlit lamp") << ":/lightOff.svg" << QSize(32, 32) << 0.2;
    QTest::newRow("lit lamp") << ":/lightOn.svg" << QSize(32, 32) << 0.2;
    QTest::newRow("arrow") << ":/arrow.svg" << QSize(20, 8) << 0.4;
    QTest::newRow("title") << ":/title.svg" << QSize(317, 59) << 0.2;
    QTest::newRow("program icon") << ":/huebreaker.svg" << QSize(48, 48) << 0.6;
}

void TestArtwork::loadsAtDesignSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(double, minCoverage);
    const QPixmap picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path + " did not load"));
    QCOMPARE(picture.size(), size);
    QVERIFY(coverage(picture.toImage()) >= minCoverage);
}

void TestArtwork::iconRendersSharpAtDoubleScale_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("unlit lamp") << ":/lightOff.svg";
    QTest::newRow("program icon") << ":/huebreaker.svg";
}

void TestArtwork::iconRendersSharpAtDoubleScale() {
    QFETCH(QString, path);
    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    // A scalable icon renders at the device pixel size, not a stretched 1x.
    const QPixmap doubled = icon.pixmap(QSize(36, 36), 2.0);
    // 36 logical pixels at ratio 2.0 make 72 device pixels. That is more than the design size of
    // either picture (32 and 48), so the icon has to be drawn larger than designed.
    QCOMPARE(doubled.size(), QSize(72, 72));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
}

void TestArtwork::lampsDiffer() {
    const QImage off = QPixmap(":/lightOff.svg").toImage();
    const QImage on = QPixmap(":/lightOn.svg").toImage();
    // A picture that failed to load would also differ from one that loaded, so both are checked
    // before the comparison.
    QVERIFY(!off.isNull() && !on.isNull());
    QVERIFY(off != on);
}

QTEST_MAIN(TestArtwork)
#include "tst_Artwork.moc"
