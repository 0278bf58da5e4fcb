// The default font of the standard controls: never a fixed-pitch face. CTest
// runs this with fontconfig seeing fonts-liberation alone, where the
// desktop's sans-serif resolves to Liberation Mono.
#include "toolkit/DefaultFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

using namespace hb;

namespace {
// Those of the application font and the fonts that a menu, a menu bar and a
// message box are given that resolve to a fixed-pitch face, with the face
// ("menu: Liberation Mono").
QStringList fixedPitchFaces() {
    QMenu menu;
    QMenuBar bar;
    QMessageBox box;
    // A widget takes the font of its class when it is polished, as when shown.
    for (QWidget* w : std::initializer_list<QWidget*>{&menu, &bar, &box})
        w->ensurePolished();
    const std::pair<const char*, QFont> fonts[] = {{"application", QApplication::font()},
                                                   {"menu", menu.font()},
                                                   {"menu bar", bar.font()},
                                                   {"message box", box.font()}};
    QStringList fixed;
    for (const auto& [what, font] : fonts)
        if (QFontInfo(font).fixedPitch())
            fixed << QString("%1: %2").arg(what, QFontInfo(font).family());
    return fixed;
}
} // namespace

class TestDefaultFont : public QObject {
    Q_OBJECT
    QFont desktopDefault;

private slots:
    void initTestCase() { desktopDefault = QApplication::font(); }
    void cleanup() { QApplication::setFont(desktopDefault); }

    void desktopDefaultIsReplacedWhereItIsFixedPitch() {
        if (!qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
            QSKIP("run by CTest, which gives fontconfig the fonts-liberation-only configuration");
        // The configuration shows the fault: the default resolves fixed-pitch.
        QVERIFY(QFontInfo(desktopDefault).fixedPitch());
        useProportionalDefaultFont();
        QCOMPARE(fixedPitchFaces(), QStringList());
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString("Liberation Sans"));
        QCOMPARE(QApplication::font().pointSizeF(), desktopDefault.pointSizeF());
    }

    void defaultFaces_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<bool>("kept");
        QTest::newRow("fixed-pitch default replaced, size kept") << "Liberation Mono" << 11.0 << false;
        QTest::newRow("generic monospace replaced") << "Monospace" << 9.0 << false;
        QTest::newRow("proportional sans kept") << "Liberation Sans" << 10.0 << true;
        QTest::newRow("proportional serif kept") << "Liberation Serif" << 12.0 << true;
    }
    void defaultFaces() {
        QFETCH(QString, family);
        QFETCH(double, pointSize);
        QFETCH(bool, kept);
        QFont given(family);
        given.setPointSizeF(pointSize);
        QApplication::setFont(given);
        useProportionalDefaultFont();
        QCOMPARE(fixedPitchFaces(), QStringList());
        QCOMPARE(QApplication::font().pointSizeF(), pointSize);
        QCOMPARE(QApplication::font().family() == family, kept);
    }

    // Last: Qt keeps a font given to a class for the rest of the run.
    void fixedPitchMenuFontOfTheDesktopIsReplaced() {
        QApplication::setFont(QFont("Liberation Sans"));
        QApplication::setFont(QFont("Liberation Mono"), "QMenu");
        QVERIFY(!fixedPitchFaces().filter("menu:").isEmpty());
        useProportionalDefaultFont();
        QCOMPARE(fixedPitchFaces(), QStringList());
        QCOMPARE(QApplication::font().family(), QString("Liberation Sans"));
    }
};

QTEST_MAIN(TestDefaultFont)
#include "tst_DefaultFont.moc"
