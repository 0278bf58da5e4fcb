// Colour symbols on the main window: the Options item turns them on and off
// during a game, and every box of the board that shows a colour in play
// carries the symbol of its palette position.
#include "MainFormTestSupport.h"

#include "toolkit/ColourSymbols.h"

using namespace hb;
using namespace hb::test;

namespace {

QString symbolsOf(MainForm& form, const QString& group, int count) {
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << QString::number(named<ColourBox>(&form, indexed(group, k))->symbol());
    return out.join(' ');
}

} // namespace

class TestColourSymbols : public QObject {
    Q_OBJECT
private slots:
    void init() { QCursor::setPos(1000, 1000); }
    void symbolsFollowTheMenuItem();
};

void TestColourSymbols::symbolsFollowTheMenuItem() {
    FakeServices fakes;
    startRun(fakes.windows);
    theModule.gameColours = 8;
    MainForm form(fakes.services);
    fakes.session.play("", false);
    form.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    fakes.random.script = drawsFor({6, 7, 0, 2}, 8);
    item(form, "mnuGameStartGame")->trigger();
    playRow(form, 1, {7, 1, 3, 5});
    pickColour(form, 2, 2, 4);
    pointAt(guessBox(form, 2, 0)); // the frame open
    openFrameFully(form);

    QAction* symbols = item(form, "mnuOptionsColourSymbols");
    QVERIFY(!symbols->isChecked());
    QCOMPARE(symbolsOf(form, "guessRow1", 4), QString("-1 -1 -1 -1"));
    QCOMPARE(symbolsOf(form, "selectColour", 8), QString("-1 -1 -1 -1 -1 -1 -1 -1"));

    // On during the game: the boxes show their positions at once, empty
    // boxes and the hidden code none.
    fakes.events.log.clear();
    symbols->trigger();
    QVERIFY(symbols->isChecked());
    QVERIFY(theModule.colourSymbols);
    QCOMPARE(fakes.events.count("settingsChanged"), 1);
    QCOMPARE(symbolsOf(form, "guessRow1", 4), QString("7 1 3 5"));
    QCOMPARE(symbolsOf(form, "guessRow2", 4), QString("-1 -1 4 -1"));
    QCOMPARE(symbolsOf(form, "selectColour", 8), QString("0 1 2 3 4 5 6 7"));
    QCOMPARE(symbolsOf(form, "code", 4), QString("-1 -1 -1 -1"));
    // A box painted now and the code once shown.
    QTest::keyClick(&form, Qt::Key_Escape);
    pickColour(form, 2, 3, 6);
    QCOMPARE(symbolsOf(form, "guessRow2", 4), QString("-1 -1 4 6"));
    item(form, "mnuGameQuitGame")->trigger();
    QCOMPARE(symbolsOf(form, "code", 4), QString("6 7 0 2"));

    // Off again: no symbol anywhere.
    symbols->trigger();
    QVERIFY(!symbols->isChecked());
    QVERIFY(!theModule.colourSymbols);
    QCOMPARE(symbolsOf(form, "guessRow1", 4), QString("-1 -1 -1 -1"));
    QCOMPARE(symbolsOf(form, "code", 4), QString("-1 -1 -1 -1"));
    QCOMPARE(symbolsOf(form, "selectColour", 8), QString("-1 -1 -1 -1 -1 -1 -1 -1"));
}

QTEST_MAIN(TestColourSymbols)
#include "tst_ColourSymbols.moc"
