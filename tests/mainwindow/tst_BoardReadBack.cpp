// The board read back by keys as a screen reader gets it, through the real
// main window: the review of the checked rows by Up and Down, the state key,
// the colour a digit puts, the code at a game's end, and the cursor told
// again when whatever took the keys away closes. Each focus change and
// description change is recorded with the texts it carried at that moment.
#include "MainFormTestSupport.h"

#include "game/BoardReading.h"

#include <QAccessible>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

#include <memory>

using namespace hb;
using namespace hb::test;

namespace {

// What a screen reader heard: "focus NAME | DESCRIPTION" and
// "description NAME | DESCRIPTION", in order.
QStringList heard;

void recordEvent(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (type != QAccessible::Focus && type != QAccessible::DescriptionChanged)
        return;
    QAccessibleInterface* face = event->accessibleInterface();
    if (!face)
        return;
    heard << QString("%1 %2 | %3")
                 .arg(type == QAccessible::Focus ? "focus" : "description", face->text(QAccessible::Name),
                      face->text(QAccessible::Description));
}

// The focus changes heard since `from`.
QStringList focusesSince(qsizetype from) {
    QStringList out;
    for (qsizetype i = from; i < heard.size(); ++i)
        if (heard[i].startsWith("focus "))
            out << heard[i].mid(6);
    return out;
}

void press(QWidget& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&form, key, modifiers);
}

void typeRow(QWidget& form, const std::vector<int>& indices) {
    press(form, Qt::Key_Home);
    for (int j : indices)
        press(form, static_cast<Qt::Key>(Qt::Key_1 + j));
    press(form, Qt::Key_Return);
}

// An active window with a four-position game of six colours, code 0 1 2 3.
struct ReadBackGame {
    FakeServices fakes;
    std::unique_ptr<MainForm> form;
    explicit ReadBackGame(bool timed = false) {
        startRun(fakes.windows);
        theModule.timedGame = timed;
        form = std::make_unique<MainForm>(fakes.services);
        fakes.session.play("", false);
        form->showWindow();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        fakes.random.script = drawsFor({0, 1, 2, 3}, 6);
        press(*form, Qt::Key_F2);
        QCoreApplication::processEvents();
    }
};

// Stands in for the window manager once a dialog over `window` has gone:
// gives the window the keys back whenever no window holds them. Watched for
// a while, not checked once: without a window manager Qt hands the keys
// back to the window at once as the dialog hides, and then, a moment later,
// hears from the X server that the focus went to its root window.
void keepKeysOn(QWidget* window) {
    auto* watch = new QTimer(window);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(watch, &QTimer::timeout, window, [window, watch, ticks] {
        QWidget* active = QApplication::activeWindow();
        // Another window took the keys, or time is up: the watch ends.
        if ((active && active != window) || ++*ticks > 50) {
            watch->deleteLater();
            return;
        }
        if (!active)
            window->activateWindow();
    });
    watch->start(100);
}

// Opens a modal dialog over the window and closes it: the keys leave the
// main window and come back, as round a message box or a colour chooser.
// The test's X server runs no window manager: the test activates the dialog
// and, once it has closed, the window below, as a window manager would.
// `answer` runs as the dialog is answered.
void modalRoundTrip(const std::function<void()>& answer = {}) {
    QWidget* below = QApplication::activeWindow();
    QDialog dialog(below);
    QTimer::singleShot(0, &dialog, [&dialog, &answer] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (answer)
            answer();
        dialog.accept();
    });
    dialog.exec();
    heard << "closed";
    keepKeysOn(below);
}

} // namespace

class TestBoardReadBack : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Active once the program has found the accessibility bus.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "run by tests/support/with-atspi.sh", 10000);
        QAccessible::installUpdateHandler(recordEvent);
    }
    void init() {
        QCursor::setPos(1000, 1000);
        heard.clear();
    }

    void reviewThroughTheCheckedRows();
    void stateKey_data();
    void stateKey();
    void digitTellsTheColourPut();
    void cursorToldAgain_data();
    void cursorToldAgain();
    void submenuClosedLeavesTheMenu();
    void quitReadsTheCode();
    void lossMessageReadsTheCode();
};

void TestBoardReadBack::reviewThroughTheCheckedRows() {
    ReadBackGame game;
    MainForm& form = *game.form;
    // Up with nothing checked yet is not taken.
    qsizetype from = heard.size();
    press(form, Qt::Key_Up);
    QCOMPARE(form.cursor().reviewRow(), 0);
    QCOMPARE(focusesSince(from), QStringList());

    typeRow(form, {1, 0, 2, 5}); // 1 black, 2 white
    typeRow(form, {4, 4, 4, 4}); // none
    press(form, Qt::Key_Right);
    from = heard.size();
    press(form, Qt::Key_Up);
    press(form, Qt::Key_Up);
    press(form, Qt::Key_Up); // row 1 is the first: no move, nothing told
    QCOMPARE(form.cursor().reviewRow(), 1);
    // The reviewed row is ringed whole; the open row's box is not.
    for (int k = 0; k < 4; ++k)
        QVERIFY(guessBox(form, 1, k)->cursorShown());
    QVERIFY(!guessBox(form, 3, 1)->cursorShown());
    press(form, Qt::Key_Down);
    press(form, Qt::Key_Down);
    QCOMPARE(form.cursor().reviewRow(), 0);
    QCOMPARE(focusesSince(from), (QStringList{
                                     "Row 2: Blue, Blue, Blue, Blue; 0 black, 0 white | Row 2 marks: 0 "
                                     "black, 0 white",
                                     "Row 1: Red, Black, Yellow, White; 1 black, 2 white | Row 1 marks: 1 "
                                     "black, 2 white",
                                     "Row 2: Blue, Blue, Blue, Blue; 0 black, 0 white | Row 2 marks: 0 "
                                     "black, 0 white",
                                     "Row 3, position 2: empty | Row 2 marks: 0 black, 0 white",
                                 }));
    // Down on the open row is not taken.
    const qsizetype back = heard.size();
    press(form, Qt::Key_Down);
    QCOMPARE(form.cursor().reviewRow(), 0);
    QCOMPARE(focusesSince(back), QStringList());
    // A digit during a review puts into the open row at the cursor's box.
    press(form, Qt::Key_Up);
    press(form, Qt::Key_3);
    QCOMPARE(form.cursor().reviewRow(), 0);
    QCOMPARE(colourPosition(theModule, guessBox(form, 3, 1)->colour()), 2);
    QVERIFY(guessBox(form, 3, 2)->cursorShown());
    QVERIFY(!guessBox(form, 2, 0)->cursorShown());
}

void TestBoardReadBack::stateKey_data() {
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QList<int>>("typed"); // colours typed into row 1 from box 0
    QTest::addColumn<QString>("told");
    QTest::addRow("untimed, row partly typed")
        << false << QList<int>{1, 4} << "Row 1 open: Red, Blue, empty, empty; Check not on offer";
    QTest::addRow("untimed, full row")
        << false << QList<int>{1, 4, 0, 0} << "Row 1 open: Red, Blue, Black, Black; Check on offer";
    QTest::addRow("timed game reads the time")
        << true << QList<int>{}
        << "Row 1 open: empty, empty, empty, empty; Game time 00:00:03; Check not on offer";
}

void TestBoardReadBack::stateKey() {
    QFETCH(bool, timed);
    QFETCH(QList<int>, typed);
    QFETCH(QString, told);
    ReadBackGame game(timed);
    MainForm& form = *game.form;
    for (int s = 0; s < 3; ++s) {
        game.fakes.clock.advanceSecond();
        form.gameTimerTick();
    }
    for (int j : typed)
        press(form, static_cast<Qt::Key>(Qt::Key_1 + j));
    const int at = form.cursor().position();
    const qsizetype from = heard.size();
    // Asked twice, it answers twice; the cursor stays where it is.
    press(form, Qt::Key_I, Qt::ControlModifier);
    press(form, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(form.cursor().position(), at);
    const QString box = QString("Row 1, position %1: empty").arg(at + 1);
    const QString line = QString("description %1 | %2")
                             .arg(timed || typed.size() < 4 ? box : "Row 1, position 4: Black", told);
    QCOMPARE(heard.mid(from).filter(told).size(), 2);
    QCOMPARE(heard.mid(from).filter(told).first(), line);
    QCOMPARE(focusesSince(from), QStringList());
}

void TestBoardReadBack::digitTellsTheColourPut() {
    ReadBackGame game;
    MainForm& form = *game.form;
    qsizetype from = heard.size();
    press(form, Qt::Key_2);
    press(form, Qt::Key_6);
    // The move's focus change carries the colour just put.
    QCOMPARE(focusesSince(from), (QStringList{"Row 1, position 2: empty | Position 1: Red",
                                              "Row 1, position 3: empty | Position 2: White"}));
    // On the last box the cursor stays: the box's description change tells it.
    press(form, Qt::Key_End);
    from = heard.size();
    press(form, Qt::Key_3);
    QVERIFY2(heard.mid(from).contains("description Row 1, position 4: Yellow | Position 4: Yellow"),
             qPrintable(heard.mid(from).join('\n')));
    // Any other key drops the news: the box reads as before.
    press(form, Qt::Key_Left);
    QCOMPARE(guessBox(form, 1, 1)->accessibleDescription(), QString());
    QCOMPARE(guessBox(form, 1, 3)->accessibleDescription(), QString());
}

void TestBoardReadBack::cursorToldAgain_data() {
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("told"); // the start of the last focus change
    const QString cursor = "Row 1, position 3: empty";
    QTest::newRow("a menu of the menu bar") << "menu" << cursor;
    QTest::newRow("the row menu") << "row menu" << cursor;
    QTest::newRow("a dialog") << "dialog" << cursor;
    QTest::newRow("the colour chooser") << "colour chooser" << cursor;
    // Play sets up a new board, where F2 starts the game.
    QTest::newRow("Play in the new game dialog") << "play"
                                                 << "Board";
}

void TestBoardReadBack::cursorToldAgain() {
    QFETCH(QString, closing);
    QFETCH(QString, told);
    ReadBackGame game;
    MainForm& form = *game.form;
    theModule.extendedPopupMenu = true;
    press(form, Qt::Key_Right);
    press(form, Qt::Key_Right);
    QCoreApplication::processEvents();
    const qsizetype from = heard.size();
    if (closing == "menu") {
        auto* menu = form.menuBar()->actions().first()->menu();
        QTimer::singleShot(0, menu, [menu] { menu->close(); });
        menu->exec(form.mapToGlobal(QPoint(0, 0)));
    } else if (closing == "row menu") {
        PopupAnswer answer([](QMenu* menu) { menu->close(); });
        press(form, Qt::Key_F10, Qt::ShiftModifier);
    } else if (closing == "dialog") {
        modalRoundTrip();
    } else if (closing == "colour chooser") {
        game.fakes.questions.whileAsking = [] { modalRoundTrip(); };
        game.fakes.session.boardColourOther();
        QCOMPARE(game.fakes.questions.colourChoosers, 1);
    } else {
        // The game quit, the new game dialog's Play answers while it closes.
        item(form, "mnuGameQuitGame")->trigger();
        game.fakes.questions.whileAsking = nullptr;
        modalRoundTrip([&game] { game.fakes.session.play("", false); });
    }
    // The cursor's box is told last, once what closed has told its own.
    QTRY_VERIFY2(!focusesSince(from).isEmpty() && focusesSince(from).last().startsWith(told + " |"),
                 qPrintable(heard.mid(from).join(QChar(10))));
}

void TestBoardReadBack::submenuClosedLeavesTheMenu() {
    ReadBackGame game;
    MainForm& form = *game.form;
    QCoreApplication::processEvents();
    QMenu* options = named<QMenu>(&form, "mnuOptions");
    QMenu* submenu = nullptr;
    for (QAction* action : options->actions())
        if (action->menu() && action->isEnabled())
            submenu = action->menu();
    QVERIFY(submenu);
    qsizetype from = 0;
    QTimer::singleShot(0, options, [&] {
        submenu->popup(options->mapToGlobal(QPoint(options->width(), 0)));
        QTimer::singleShot(0, submenu, [&] {
            from = heard.size();
            submenu->close();
            // The menu is still open: nothing tells the board.
            QTimer::singleShot(50, options, [&] {
                QVERIFY2(focusesSince(from).isEmpty(), qPrintable(focusesSince(from).join('\n')));
                options->close();
            });
        });
    });
    options->exec(form.mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(!focusesSince(from).isEmpty() && focusesSince(from).last().startsWith("Row 1, position 1: empty |"));
}

void TestBoardReadBack::quitReadsTheCode() {
    ReadBackGame game;
    MainForm& form = *game.form;
    const qsizetype from = heard.size();
    item(form, "mnuGameQuitGame")->trigger();
    QTRY_COMPARE(focusesSince(from),
                 QStringList{"Code position 1: Black | The code was Black, Red, Yellow, Green"});
    // The state key says so, by the board; the code keeps its words.
    press(form, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(heard.last(), QString("description Board | No game under way"));
    QCOMPARE(named<QWidget>(&form, "code(0)")->accessibleDescription(),
             QString("The code was Black, Red, Yellow, Green"));
    // A new game's code is hidden and reads nothing more.
    game.fakes.random.script = drawsFor({3, 2, 1, 0}, 6);
    press(form, Qt::Key_F2);
    QCOMPARE(named<QWidget>(&form, "code(0)")->accessibleDescription(), QString());
}

void TestBoardReadBack::lossMessageReadsTheCode() {
    ReadBackGame game;
    MainForm& form = *game.form;
    game.fakes.questions.whileAsking = [] { modalRoundTrip(); };
    for (int row = 1; row <= rowCount; ++row)
        typeRow(form, {4, 4, 4, 4});
    QCOMPARE(game.fakes.questions.asked.size(), std::size_t(1));
    // The message's text stays as it was; a screen reader reads the code after it.
    QCOMPARE(game.fakes.questions.asked[0].text, std::string(lossMessageText));
    QCOMPARE(game.fakes.questions.asked[0].spoken, std::string("The code was Black, Red, Yellow, Green"));
    // Back on the board, once the message has closed, the uncovered code is where the keys are.
    const qsizetype closed = heard.indexOf("closed");
    QVERIFY(closed >= 0);
    QTRY_COMPARE(focusesSince(closed),
                 QStringList{"Code position 1: Black | The code was Black, Red, Yellow, Green"});
}

QTEST_MAIN(TestBoardReadBack)
#include "tst_BoardReadBack.moc"
