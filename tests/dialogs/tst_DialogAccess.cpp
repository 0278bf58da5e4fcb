// The dialogs without a pointer and without colour vision: Tab runs through
// every control in reading order with a visible focus mark, the keys that
// choose a custom colour or a game type, what a screen reader reads of each
// control, and the colour symbols of the custom colours and results windows.
#include "dialogs/bestTimesForm.h"
#include "dialogs/customColoursForm.h"
#include "dialogs/gameEndForm.h"
#include "dialogs/newGameForm.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "toolkit/ColourBox.h"
#include "toolkit/HighContrast.h"

#include "WidgetTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace hb;
using namespace hb::test;

namespace {

// Test rows name their window by this value; open() turns it into a form and state() into the
// matching kind of summary.
enum class Dialog { newGame, customColours, bestTimes, gameEnd };

// Builds the object name of a control in an array, counted from 0: indexed("code", 1) gives
// "code(1)".
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Each colour box is followed by its own name box, row by row, and Cancel comes before OK: 8 * 2 +
// 2 = 18 stops.
QStringList customColoursChain() {
    QStringList chain;
    for (int i = 0; i < 8; ++i)
        chain << indexed("chooseColour", i) << indexed("customColourNames", i);
    return chain << "cancelButton"
                 << "okButton";
}

// A widget as it shows, with a few pixels round it: a colour box's focus
// ring lies outside the box.
QImage look(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    // A top-level window has no parent to grab from, so it is taken as it is, without the margin.
    if (!parent)
        return widget->grab().toImage();
    // geometry() is in the parent's coordinates, which is what the parent's grab() expects.
    // Grabbing through the parent brings in the 4 pixels on each side that the widget itself
    // doesn't paint.
    return parent->grab(widget->geometry().adjusted(-4, -4, 4, 4)).toImage();
}

} // namespace

// Each row starts in init() with the default palette, eight colours and a finished game whose code
// is known. A test then sets its options, opens a window with open() and works on it by keys, by
// accessible interface or by object name. open() returns null when the window can't be made
// active, so each test checks that before going on.
class TestDialogAccess : public QObject {
    Q_OBJECT
private slots:
    void init() {
        theModule = Module{};
        theModule.versionNumber = "2.0";
        theModule.backgroundColour = defaultBackgroundColour;
        theModule.gameSize = 6;
        // playToCode() divides by 8 to aim its random numbers, so it depends on this count.
        theModule.gameColours = 8;
        theModule.playerName = "Ann";
        theModule.timedGame = false;
        theModule.currentRow = 4;
        theModule.seedCustomColours = true;
        // Used for seeding only and then dropped, so nothing that it was told shows up in the
        // fakes of the test.
        FakeWindowManager seeding;
        setupGameColours(theModule);
        setupColourNames(theModule, seeding);
        theModule.seedCustomColours = false;
        fakes_ = std::make_unique<FakeServices>();
        // The code of the default palette's positions Yellow, Purple, Black,
        // Red, White, Orange.
        playToCode({2, 7, 0, 1, 5, 6});
        // A control under the pointer may be drawn in a hover state, which would disturb the image
        // comparisons. The pointer is put at one fixed spot before each test.
        QCursor::setPos(1000, 1000);
    }
    void cleanup() {
        // The dialog uses the services, so it has to go before them.
        dialog_.reset();
        fakes_.reset();
    }

    void tabReachesEveryControlInReadingOrder_data() {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("new game") << Dialog::newGame
                                  << QStringList{"yourNameText", "theGameSize", "theGameColours", "okButton",
                                                 "quitButton"};
        QTest::newRow("custom colours") << Dialog::customColours << customColoursChain();
        QTest::newRow("best times") << Dialog::bestTimes
                                    << QStringList{"bestTimesMode", "clearTimes", "closeButton"};
        // With a single stop, Tab and Shift+Tab both have to come back to the same button.
        QTest::newRow("results") << Dialog::gameEnd << QStringList{"okButton"};
    }
    // From the first control, Tab visits every control once, in reading
    // order, then comes back round; Shift+Tab runs the other way. Each
    // control looks different while it has the focus.
    void tabReachesEveryControlInReadingOrder() {
        QFETCH(Dialog, dialog);
        QFETCH(QStringList, chain);
        QDialog* window = open(dialog);
        QVERIFY2(window, "the dialog did not become active");
        QWidget* first = named<QWidget>(window, chain.first());
        first->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // Each Tab goes to whichever widget has the focus now, so the walk follows the window's
        // real order and not the expected one. For the new game window, five Tabs from
        // yourNameText visit five controls and end on yourNameText again.
        for (int i = 0; i < chain.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(visited, chain);
        QCOMPARE(QApplication::focusWidget(), first);
        // Shift+Tab from the first control has to wrap round to the last one.
        QTest::keyClick(first, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), chain.last());

        for (const QString& name : chain) {
            auto* control = named<QWidget>(window, name);
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(control->hasFocus());
            // Taken with the focus on the control; the same area is grabbed again once the focus
            // has gone, and the two images must differ.
            const QImage focused = look(control);
            // Move the focus anywhere else: the window itself if it is the only control.
            QWidget* other = named<QWidget>(window, name == chain.first() ? chain.last() : chain.first());
            // True only for a chain of one, where first and last are the same control. There is
            // nowhere to move the focus then, so it is just cleared.
            if (other == control)
                control->clearFocus();
            else
                other->setFocus(Qt::TabFocusReason);
            // Without this check a focus that refused to move would be reported below as a missing
            // focus mark.
            QVERIFY(!control->hasFocus());
            QVERIFY2(look(control) != focused, qPrintable(name + " shows no focus mark"));
        }
    }

    // In high contrast a dialog's focused button shows a solid two-tone
    // mark, a dark ring with a light one inside; off, the button is as it
    // always was.
    void highContrastFocusMark() {
        QDialog* window = open(Dialog::newGame);
        QVERIFY2(window, "the dialog did not become active");
        auto* ok = named<QPushButton>(window, "okButton");
        ok->setFocus(Qt::TabFocusReason);
        QVERIFY(ok->hasFocus());
        // The button has the focus in all three grabs, so only the high contrast setting can make
        // them differ.
        const QImage off = ok->grab().toImage();
        setHighContrast(true);
        const QImage on = ok->grab().toImage();
        // The setting is global. It is switched back before the first comparison, so a failed
        // check can't leave it on for the tests that follow.
        setHighContrast(false);
        QCOMPARE(ok->grab().toImage(), off);
        // Halfway down the button, a line from the left edge crosses the ring: dark at x = 3 and
        // 4, light at x = 5.
        const int middle = on.height() / 2;
        for (const int x : {3, 4})
            QCOMPARE(on.pixel(x, middle), qRgb(0, 0, 0));
        QCOMPARE(on.pixel(5, middle), qRgb(255, 255, 255));
        // Counted from the right edge this is x = 3 mirrored, since the last pixel is width - 1.
        // The next check looks for the dark ring at the same depth below the top edge.
        QCOMPARE(on.pixel(on.width() - 4, middle), qRgb(0, 0, 0));
        QCOMPARE(on.pixel(on.width() / 2, 3), qRgb(0, 0, 0));
        // The ordinary focus mark must not already show the dark and light pair at these pixels,
        // or the checks above would prove nothing about high contrast.
        QVERIFY(off.pixel(4, middle) != qRgb(0, 0, 0) || off.pixel(5, middle) != qRgb(255, 255, 255));
    }

    // Each row gives the control to start on, the keys, the control that should have the focus
    // afterwards, and the text that state() should return.
    void keys_data() {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("result");
        // Plain int copies, so that they can go into a QList<int>; keys() casts them back to
        // Qt::Key.
        const int space = Qt::Key_Space, ret = Qt::Key_Return, enter = Qt::Key_Enter, tab = Qt::Key_Tab;
        const int up = Qt::Key_Up, down = Qt::Key_Down, home = Qt::Key_Home, end = Qt::Key_End;
        QTest::newRow("custom colours: Space on box 3 chooses its colour")
            << Dialog::customColours << "chooseColour(2)" << QList<int>{space} << "chooseColour(2)"
            << "1 chooser; box 3 0x123456";
        QTest::newRow("custom colours: Return on box 8 chooses its colour")
            << Dialog::customColours << "chooseColour(7)" << QList<int>{ret} << "chooseColour(7)"
            << "1 chooser; box 8 0x123456";
        QTest::newRow("custom colours: keypad Enter on box 1 chooses its colour")
            << Dialog::customColours << "chooseColour(0)" << QList<int>{enter} << "chooseColour(0)"
            << "1 chooser; box 1 0x123456";
        // Tab moves the focus first, so Space lands on the box of the next row, and colour 2
        // changes, not colour 1.
        QTest::newRow("custom colours: Tab from name 1 then Space chooses colour 2")
            << Dialog::customColours << "customColourNames(0)" << QList<int>{tab, space} << "chooseColour(1)"
            << "1 chooser; box 2 0x123456";
        // The colour queued by keys() stays unused: no chooser is opened and no box changes.
        QTest::newRow("custom colours: a letter on a box does nothing")
            << Dialog::customColours << "chooseColour(4)" << QList<int>{int(Qt::Key_A)} << "chooseColour(4)"
            << "0 choosers";
        QTest::newRow("best times: Down shows the next game type")
            << Dialog::bestTimes << "bestTimesMode" << QList<int>{down} << "bestTimesMode"
            << "game type 3: Player 3 00:03:03";
        QTest::newRow("best times: Up shows the one before")
            << Dialog::bestTimes << "bestTimesMode" << QList<int>{up, up} << "bestTimesMode"
            << "game type 1: Player 1 00:01:01";
        QTest::newRow("best times: Down stops at the last")
            << Dialog::bestTimes << "bestTimesMode" << QList<int>{down, down} << "bestTimesMode"
            << "game type 3: Player 3 00:03:03";
        // Entry 0 is filled with zeros for its time, and that reads as "No Time" instead of
        // 00:00:00.
        QTest::newRow("best times: Home and End")
            << Dialog::bestTimes << "bestTimesMode" << QList<int>{home} << "bestTimesMode"
            << "game type 0: Player 0 No Time";
        QTest::newRow("best times: End after Home")
            << Dialog::bestTimes << "bestTimesMode" << QList<int>{home, end} << "bestTimesMode"
            << "game type 3: Player 3 00:03:03";
    }
    // Keys only, from a control that has the focus.
    void keys() {
        QFETCH(Dialog, dialog);
        QFETCH(QString, start);
        QFETCH(QList<int>, keys);
        QFETCH(QString, focus);
        QFETCH(QString, result);
        // Done before the window opens, with a different player and time in each entry, so the
        // text shown tells which game type is on display. Entry 3 reads "Player 3 00:03:03".
        for (int i = 0; i < 4; ++i)
            theModule.bestTimes[std::size_t(i)] = {
                "Player " + std::to_string(i), 0,    std::int16_t(i), std::int16_t(i),
                std::int16_t(i + 1),           "Off"};
        // Queued for each row; the best times rows simply never use it.
        fakes_->questions.colours.push_back(0x123456);
        QDialog* window = open(dialog);
        QVERIFY2(window, "the dialog did not become active");
        named<QWidget>(window, start)->setFocus(Qt::TabFocusReason);
        // The focus widget is asked for again at each key, so a key after Tab goes to the new
        // control. Key_Enter is the keypad's key and is sent with the keypad modifier, as a real
        // keyboard does.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Return on a colour box must stay with the box. If it reached the default button, the
        // dialog would be accepted and closed.
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(state(dialog, window), result);
    }

    void accessibleNames_data() {
        QTest::addColumn<Dialog>("dialog");
        QTest::newRow("new game") << Dialog::newGame;
        QTest::newRow("custom colours") << Dialog::customColours;
        QTest::newRow("best times") << Dialog::bestTimes;
        QTest::newRow("results") << Dialog::gameEnd;
    }
    // Every visible control, and the window, has a name a screen reader can
    // read; a window is named by its caption.
    void accessibleNames() {
        QFETCH(Dialog, dialog);
        QDialog* window = open(dialog);
        QVERIFY2(window, "the dialog did not become active");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), window->windowTitle());
        // Counts the controls that were really checked, so that a loop that skips everything can't
        // pass.
        int controls = 0;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Left out are hidden widgets, plain frames, Qt's own inner widgets (named "qt_...")
            // and widgets without a name. QLabel inherits QFrame, so it needs its own exception to
            // stay in.
            if (!child->isVisible() || (child->inherits("QFrame") && !child->inherits("QLabel")) ||
                child->objectName().startsWith("qt_") || child->objectName().isEmpty())
                continue;
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(child);
            QVERIFY(control);
            if (control->role() == QAccessible::Separator)
                continue; // a rule between parts says nothing
            // Trimmed first, so a name made of spaces counts as no name.
            QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(child->objectName()));
            ++controls;
        }
        QVERIFY(controls > 0);
    }

    // A list or a text box is read out with the label in front of it.
    void labelsNameTheirControls() {
        QDialog* window = open(Dialog::newGame);
        QVERIFY2(window, "the dialog did not become active");
        // Each pair is a label and the control that it should name, by object name.
        const std::pair<const char*, const char*> pairs[] = {{"yourNameLabel", "yourNameText"},
                                                             {"theGameSizeLabel", "theGameSize"},
                                                             {"theGameColoursLabel", "theGameColours"}};
        for (const auto& [label, control] : pairs) {
            QAccessibleInterface* face =
                QAccessible::queryAccessibleInterface(named<QWidget>(window, control));
            QStringList labels;
            // In a Label relation the first member is the interface of the label itself, so its
            // name is the text that a reader speaks before the control.
            for (const auto& relation : face->relations(QAccessible::Label))
                labels << relation.first->text(QAccessible::Name);
            // The whole list is compared: a missing label fails, and so does a second one.
            QCOMPARE(labels, QStringList{named<QLabel>(window, label)->text()});
        }
    }

    // The results window read through its accessible tree, as a screen
    // reader walks it: each frame is there under its own caption, and each
    // value is labelled by the label beside it, then by its frame.
    void resultsFramesAndLabels() {
        QDialog* window = open(Dialog::gameEnd);
        QVERIFY2(window, "the dialog did not become active");
        // Accessible interfaces by object name, gathered from the tree itself. A widget that is in
        // the window but not reachable through the tree is missing here, and the contains() checks
        // then fail.
        QHash<QString, QAccessibleInterface*> tree;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
            // An interface need not stand for a QObject; one without it has no object name to be
            // stored under, but its children are still walked.
            if (face->object())
                tree.insert(face->object()->objectName(), face);
            for (int i = 0; i < face->childCount(); ++i)
                walk(face->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(window));
        const std::pair<const char*, const char*> frames[] = {
            {"gameStatisticsFrame", "Congratulations! You have won the game!"},
            {"GameStatisticsFrame1", "Game Statistics"},
            {"gameStatisticsFrame2", "Game Settings"}};
        for (const auto& [name, caption] : frames) {
            QVERIFY2(tree.contains(name), name);
            QCOMPARE(int(tree[name]->role()), int(QAccessible::Grouping));
            QCOMPARE(tree[name]->text(QAccessible::Name), QString(caption));
        }
        // Value, the label beside it and the caption of its frame. The first two are joined by the
        // third in the expected list, in that order.
        const std::array<const char*, 3> values[] = {
            {"thePlayerName", "Player Name:", "Game Statistics"},
            {"theNumberOfGuesses", "Number of Guesses Taken:", "Game Statistics"},
            {"theGameTime", "Game Time:", "Game Statistics"},
            {"theNumberOfMarkers", "Number of Markers:", "Game Settings"},
            {"theNumberOfColours", "Number of Colours:", "Game Settings"}};
        for (const auto& [value, label, frame] : values) {
            QVERIFY2(tree.contains(value), value);
            QStringList labels;
            for (const auto& relation : tree[value]->relations(QAccessible::Label))
                labels << relation.first->text(QAccessible::Name);
            // The order counts as well: the label beside the value first, then the frame's
            // caption.
            QCOMPARE(labels, (QStringList{label, frame}));
            // The value's own name stays the text that it shows; label and frame come only through
            // the relations.
            QCOMPARE(tree[value]->text(QAccessible::Name), named<QLabel>(window, value)->text());
        }
    }

    void namesAndSymbols_data() {
        QTest::addColumn<bool>("symbols");
        QTest::newRow("symbols on") << true;
        QTest::newRow("symbols off") << false;
    }
    // What the readers and the symbols tell of the custom colours dialog's
    // boxes and the results window's code.
    void namesAndSymbols() {
        QFETCH(bool, symbols);
        // Set before either window is opened, so this covers the state at opening;
        // symbolsFollowTheOptionWhileOpen() covers a change while a window is open.
        theModule.colourSymbols = symbols;
        // An own palette in play, in another order: the symbol follows the
        // position, the name the palette.
        theModule.customColours = {0x00FFFF, 0xFF00FF, 0x000000, 0x0000FF,
                                   0xFFFFFF, 0x0080FF, 0x00FF00, 0xFF0000};
        theModule.customNames = {"Sun", "Plum", "Ink", "Rose", "Snow", "Amber", "Leaf", "Sea"};
        // Storing the palette isn't enough. The flag has to be set and both setup calls made again
        // before the names and colours are in play, and playToCode() compares the code with the
        // palette in play.
        theModule.useCustomColours = true;
        FakeWindowManager menus;
        setupGameColours(theModule);
        setupColourNames(theModule, menus);
        // A new game, drawn after the palette change, so the code shown is made of the new
        // colours: positions 0 to 5, Sun to Amber.
        playToCode({0, 1, 2, 3, 4, 5});

        QDialog* custom = open(Dialog::customColours);
        QVERIFY2(custom, "the dialog did not become active");
        for (int i = 0; i < 8; ++i) {
            auto* box = named<ColourBox>(custom, indexed("chooseColour", i));
            // -1 means no symbol. With symbols on, box 3 shows symbol 3 and is named "Colour 4:
            // Rose"; with them off it keeps that name but has symbol -1.
            QCOMPARE(box->symbol(), symbols ? i : -1);
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                     QStringLiteral("Colour %1: %2").arg(i + 1).arg(theModule.customNames[i].c_str()));
        }
        // The box's name follows the name typed beside it.
        auto* name = named<QLineEdit>(custom, "customColourNames(1)");
        // Typing over a selection replaces it; otherwise the letters would be added to "Plum".
        name->selectAll();
        QTest::keyClicks(name, "Damson");
        QCOMPARE(QAccessible::queryAccessibleInterface(named<ColourBox>(custom, "chooseColour(1)"))
                     ->text(QAccessible::Name),
                 QString("Colour 2: Damson"));
        // With an empty name the colon goes too, and only the number is left to read.
        name->clear();
        QCOMPARE(QAccessible::queryAccessibleInterface(named<ColourBox>(custom, "chooseColour(1)"))
                     ->text(QAccessible::Name),
                 QString("Colour 2"));
        // open() builds the new form before the assignment destroys the old one, so without this
        // both windows would exist at once.
        dialog_.reset();

        QDialog* results = open(Dialog::gameEnd);
        QVERIFY2(results, "the dialog did not become active");
        // The symbols of the results window are expected by palette position, the names by the
        // player's own palette, in the order of the code drawn above.
        const int positions[] = {0, 1, 2, 3, 4, 5};
        const char* names[] = {"Sun", "Plum", "Ink", "Rose", "Snow", "Amber"};
        for (int i = 0; i < 6; ++i) {
            auto* box = named<ColourBox>(results, indexed("code", i));
            QCOMPARE(box->symbol(), symbols ? positions[i] : -1);
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                     QStringLiteral("Code position %1: %2").arg(i + 1).arg(names[i]));
        }
    }

    // The default palette: the code Yellow, Purple, Black, Red, White,
    // Orange shows the symbols of positions 2, 7, 0, 1, 5, 6.
    void codeSymbolsFollowThePaletteInPlay() {
        // The code drawn in init() is enough here. Its second colour is Purple, at palette
        // position 7, so code(1) must show symbol 7 and not its own place in the code, 1.
        theModule.colourSymbols = true;
        QDialog* results = open(Dialog::gameEnd);
        QVERIFY2(results, "the dialog did not become active");
        const int positions[] = {2, 7, 0, 1, 5, 6};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(named<ColourBox>(results, indexed("code", i))->symbol(), positions[i]);
        QCOMPARE(QAccessible::queryAccessibleInterface(named<ColourBox>(results, "code(1)"))
                     ->text(QAccessible::Name),
                 QString("Code position 2: Purple"));
    }

    // Switched on and off while the windows are open, the symbols follow.
    void symbolsFollowTheOptionWhileOpen() {
        theModule.colourSymbols = false;
        QDialog* results = open(Dialog::gameEnd);
        QVERIFY2(results, "the dialog did not become active");
        // The same box is kept through both toggles: it has to be updated in place, without the
        // window being opened again.
        auto* code = named<ColourBox>(results, "code(1)");
        QCOMPARE(code->symbol(), -1);
        // Switched through the session and not by setting theModule.colourSymbols, since open
        // windows have to hear of the change.
        fakes_->session.toggleColourSymbols();
        QCOMPARE(code->symbol(), 7);
        fakes_->session.toggleColourSymbols();
        QCOMPARE(code->symbol(), -1);
        // The pointer to the code box is dead after this; the second half looks up a box of its
        // own. The option is off again by now, so the next window opens without symbols.
        dialog_.reset();

        QDialog* custom = open(Dialog::customColours);
        QVERIFY2(custom, "the dialog did not become active");
        auto* box = named<ColourBox>(custom, "chooseColour(4)");
        QCOMPARE(box->symbol(), -1);
        fakes_->session.toggleColourSymbols();
        QCOMPARE(box->symbol(), 4);
        fakes_->session.toggleColourSymbols();
        QCOMPARE(box->symbol(), -1);
    }

private:
    // A game drawn to the code of these palette positions and given up, so
    // that the results window shows that code.
    void playToCode(const std::vector<int>& positions) {
        // Aims at the middle of the p-th eighth, so rounding can't push the draw into a neighbour:
        // p = 2 gives 2.5 / 8 = 0.3125, and 0.3125 * 8 = 2.5 falls to 2. The numbers have to be
        // queued before startGame() draws the code.
        for (const int p : positions)
            fakes_->random.script.push_back((float(p) + 0.5f) / 8.0f);
        fakes_->session.startGame();
        fakes_->session.quitGame();
        // Confirms that the scripted numbers gave the code that was asked for, so a change in how
        // codes are drawn fails here and not in a later check on symbols.
        for (std::size_t i = 0; i < positions.size(); ++i)
            QCOMPARE(fakes_->session.board().hiddenCode[i],
                     theModule.gameColourValues[std::size_t(positions[i])]);
    }

    // dialog_ owns the window. The pointer returned is good until the next open() or reset, and is
    // null if the window didn't become active in time.
    QDialog* open(Dialog dialog) {
        switch (dialog) {
        case Dialog::newGame: dialog_ = std::make_unique<NewGameForm>(fakes_->services); break;
        case Dialog::customColours: dialog_ = std::make_unique<CustomColoursForm>(fakes_->services); break;
        case Dialog::bestTimes: dialog_ = std::make_unique<BestTimesForm>(fakes_->services); break;
        case Dialog::gameEnd: dialog_ = std::make_unique<GameEndForm>(fakes_->services); break;
        }
        dialog_->show();
        dialog_->activateWindow();
        // The keys go to the active window only: null when it is not.
        return QTest::qWaitForWindowActive(dialog_.get()) ? dialog_.get() : nullptr;
    }

    // Sums up what the keys did in one line of text, so that one column of the test table serves
    // both windows.
    QString state(Dialog dialog, QDialog* window) {
        if (dialog == Dialog::customColours) {
            QString changed;
            for (int i = 0; i < 8; ++i) {
                const int colour = named<ColourBox>(window, indexed("chooseColour", i))->colour();
                // Only boxes that differ from the default palette are listed, so a change to a
                // wrong box shows up in the text. Colours are six hex digits padded with zeros:
                // 0x123456 on box 3 adds "; box 3 0x123456".
                if (colour != defaultColourValues[std::size_t(i)])
                    changed += QStringLiteral("; box %1 0x%2").arg(i + 1).arg(colour, 6, 16, QChar('0'));
            }
            const int choosers = fakes_->questions.colourChoosers;
            return QStringLiteral("%1 chooser%2").arg(choosers).arg(choosers == 1 ? "" : "s") + changed;
        }
        // Any value other than customColours is taken as the best times window, so a row for
        // another dialog would need a branch of its own before this cast.
        auto* form = static_cast<BestTimesForm*>(window);
        return QStringLiteral("game type %1: %2 %3")
            .arg(form->theMode())
            .arg(named<QLabel>(window, "playerName")->text())
            .arg(named<QLabel>(window, "gameTime")->text());
    }

    // Declared before dialog_, and members are destroyed in reverse order, so the services outlive
    // the window even without cleanup().
    std::unique_ptr<FakeServices> fakes_;
    std::unique_ptr<QDialog> dialog_;
};

// moc has to see the class in this .cpp file, so its output is included after the main function.
QTEST_MAIN(TestDialogAccess)
#include "tst_DialogAccess.moc"
