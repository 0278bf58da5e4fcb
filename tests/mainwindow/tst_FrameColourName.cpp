// The colour frame's highlighted colour written as text in the frame, in the
// high-contrast look only, on the real main window played by keys.
#include "MainFormTestSupport.h"

#include "toolkit/HighContrast.h"
#include "toolkit/OuterRing.h"

#include <QLabel>

using namespace hb;
using namespace hb::test;

namespace {

QLabel* nameLabel(MainForm& form) {
    return named<QLabel>(&form, "frameColourName");
}

} // namespace

class TestFrameColourName : public QObject {
    Q_OBJECT
private slots:
    void init() { QCursor::setPos(1000, 1000); }
    void cleanup() { setHighContrast(false); }

    void nameBesideTheHighlight_data();
    void nameBesideTheHighlight();
    void lookOffIsAsBefore();
};

void TestFrameColourName::nameBesideTheHighlight_data() {
    QTest::addColumn<QString>("ownName"); // for colour 2, "" for the standard names
    QTest::addColumn<QList<int>>("keys"); // pressed after Space opens the frame
    QTest::addColumn<int>("highlight");
    QTest::addColumn<QString>("shown");
    QTest::addRow("first colour") << "" << QList<int>{} << 0 << "Black";
    QTest::addRow("second column") << "" << QList<int>{Qt::Key_Right} << 1 << "Red";
    QTest::addRow("last of eight") << ""
                                   << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << 7
                                   << "Purple";
    QTest::addRow("a long name of the player's own")
        << "Deep Sea Turquoise Green" << QList<int>{Qt::Key_Down} << 2 << "Deep Sea Turquoise Green";
}

void TestFrameColourName::nameBesideTheHighlight() {
    QFETCH(QString, ownName);
    QFETCH(QList<int>, keys);
    QFETCH(int, highlight);
    QFETCH(QString, shown);
    FormFixture f;
    MainForm& form = *f.form;
    theModule.gameColours = 8;
    if (!ownName.isEmpty())
        theModule.gameColourNames[2] = ownName.toStdString();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    item(form, "mnuOptionsHighContrast")->trigger();
    QVERIFY(highContrast());
    f.fakes.random.script = drawsFor({0, 1, 2, 3}, 8);
    QTest::keyClick(&form, Qt::Key_F2);
    QTest::keyClick(&form, Qt::Key_Space);
    openFrameFully(form);
    for (int key : keys)
        QTest::keyClick(&form, Qt::Key(key));
    QVERIFY(colourChoice(form, highlight)->cursorShown());
    QLabel* label = nameLabel(form);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), shown);
    // Beside the highlighted colour, clear of the second column, inside the frame, the name whole.
    QCOMPARE(label->y(), colourChoice(form, highlight)->y());
    QVERIFY(label->x() > colourChoice(form, 1)->geometry().right() + OuterRing::width());
    QVERIFY(label->geometry().right() < colourFrame(form)->width());
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
    // Escape closes the frame and the name with it.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!label->isVisible());
}

void TestFrameColourName::lookOffIsAsBefore() {
    FormFixture f;
    MainForm& form = *f.form;
    theModule.gameColours = 8;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    f.fakes.random.script = drawsFor({0, 1, 2, 3}, 8);
    QTest::keyClick(&form, Qt::Key_F2);
    QTest::keyClick(&form, Qt::Key_Space);
    openFrameFully(form);
    QTest::keyClick(&form, Qt::Key_Right);
    // The frame as the model sizes it, no name in it.
    const QRect designed(px(form.session().frameLeft()), px(form.session().frameTop()), px(colourFrameWidth),
                         px(form.session().frameHeight()));
    QCOMPARE(colourFrame(form)->geometry(), designed);
    QVERIFY(!nameLabel(form)->isVisible());
    // Switched on with the frame open, the name shows at once; off again, the frame is as it was.
    item(form, "mnuOptionsHighContrast")->trigger();
    QVERIFY(nameLabel(form)->isVisible());
    QVERIFY(colourFrame(form)->width() > designed.width());
    item(form, "mnuOptionsHighContrast")->trigger();
    QVERIFY(!nameLabel(form)->isVisible());
    QCOMPARE(colourFrame(form)->geometry(), designed);
}

QTEST_MAIN(TestFrameColourName)
#include "tst_FrameColourName.moc"
