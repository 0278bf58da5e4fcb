// The main window's layout for four and six markers: the place and size of
// every control and line in twips, the controls' state when the window is
// created, their texts and fonts, and the window itself.
#include "MainFormTestSupport.h"
#include "game/TestMode.h"
#include "toolkit/LineWidget.h"
#include "toolkit/SystemColours.h"

#include <QLabel>

using namespace hb;
using namespace hb::test;

namespace {

// fourAfterSix is the way back: everything moved or widened for six markers must return to exactly
// where it was for four.
enum class Layout { four, six, fourAfterSix };

// The text goes into the data row tags. The switch has no default, so a compiler can warn about a
// missing enumerator; the return after it covers values outside the enum.
QString layoutName(Layout layout) {
    switch (layout) {
    case Layout::four: return "four";
    case Layout::six: return "six";
    case Layout::fourAfterSix: return "four after six";
    }
    return {};
}

// play() lays the window out for theModule.gameSize, so the size has to be set first each time.
// Layout::four returns without calling it and therefore tests the positions the constructor gave.
void applyLayout(GameSession& session, Layout layout) {
    if (layout == Layout::four)
        return; // the window's layout at creation
    theModule.gameSize = 6;
    session.play("", false);
    if (layout == Layout::fourAfterSix) {
        theModule.gameSize = 4;
        session.play("", false);
    }
}

// Heights in twips of horisontalLine21 to horisontalLine32, top to bottom. The first gap of 840
// holds the game time labels; from 1080 to 4680 there are ten rows of 360 each.
const std::array<int, 12> marksLineY{240, 1080, 1440, 1800, 2160, 2520, 2880, 3240, 3600, 3960, 4320, 4680};

} // namespace

// Lets QTest store a Layout in a data column. The macro has to stand at global scope and before
// the first addColumn<Layout>().
Q_DECLARE_METATYPE(Layout)

class TestMainFormLayout : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void lines_data();
    void lines();
    void stateAtCreation_data();
    void stateAtCreation();
    void textsAndFonts_data();
    void textsAndFonts();
    void theWindow();
    void everyControlFitsTheClientArea_data();
    void everyControlFitsTheClientArea();
};

// Gives 152 controls for each of the three layouts, 456 rows in all, and every row builds its own
// form.
void TestMainFormLayout::controls_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    for (Layout layout : {Layout::four, Layout::six, Layout::fourAfterSix}) {
        // False for fourAfterSix as well, so that layout is held to the very same numbers as four.
        const bool six = layout == Layout::six;
        const auto add = [&](const QString& name, const QString& parent, int x, int y, int w, int h) {
            QTest::addRow("%s/%s", qPrintable(layoutName(layout)), qPrintable(name))
                << layout << name << parent << QRect(x, y, w, h);
        };
        // The board widens to the right and the marks panel grows to the left: its right edge
        // stays almost still, at 5000 + 2055 = 7055 for four markers and 4280 + 2780 = 7060 for
        // six.
        add("theBoard", "mainFormClient", 480, 720, six ? 3280 : 2565, 5295);
        add("theMarks", "mainFormClient", six ? 4280 : 5000, 780, six ? 2780 : 2055, 5355);
        // All six positions exist in both layouts and keep their coordinates; a smaller game hides
        // the surplus ones instead of moving them.
        for (int k = 0; k < 6; ++k)
            add(QString("code(%1)").arg(k), "theBoard", 600 + 360 * k, 420, 255, 255);
        // Row 1 is at the bottom and row 10 at the top: the guess boxes go from 4440 up to 4440 -
        // 360 * 9 = 1200.
        for (int r = 1; r <= 10; ++r) {
            for (int k = 0; k < 6; ++k) {
                add(QString("guessRow%1(%2)").arg(r).arg(k), "theBoard", 600 + 360 * k, 4440 - 360 * (r - 1),
                    255, 255);
                // Marks start 60 higher in their panel than guesses do in theirs, but the panel
                // sits 60 lower, so both line up in the window: 780 + 4380 = 720 + 4440 = 5160.
                add(QString("guessMark%1(%2)").arg(r).arg(k), "theMarks", 360 + 360 * k, 4380 - 360 * (r - 1),
                    255, 255);
            }
            add(QString("guessLabel(%1)").arg(r), "theBoard", 120, 4440 - 360 * (r - 1), 375, 375);
        }
        add("nameLabel", "theBoard", 120, 4770, six ? 3010 : 2295, 285);
        add("versionLabel", "theBoard", six ? 2300 : 1920, 4860, 375, 255);
        add("gameTimeLabel", "theMarks", 120, 360, six ? 2535 : 1815, 255);
        add("theGameTime", "theMarks", 120, 600, six ? 2535 : 1815, 255);
        add("guessButton", "theMarks", six ? 720 : 360, 4980, 1335, 255);
        // Two columns and four rows, filled row by row: k = 5 lands in the right column of the
        // third row, at 60 + 300 = 360 and 180 + 600 = 780.
        for (int k = 0; k < 8; ++k)
            add(QString("selectColour(%1)").arg(k), "selectColourFrame", 60 + 300 * (k % 2),
                180 + 300 * (k / 2), 255, 255);
        add("arrowLabel", "selectColourFrame", 20, 30, 300, 120);
    }
}

void TestMainFormLayout::controls() {
    QFETCH(Layout, layout);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    FormFixture f(false);
    applyLayout(f.fakes.session, layout);
    // The lookup goes by object name alone. Checking the parent as well matters because geometry()
    // is relative to it, so the same numbers in another panel would be another place.
    auto* widget = named<QWidget>(f.form.get(), name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // The expected twips go through pxRect, so the comparison is made in whole pixels.
    QCOMPARE(widget->geometry(), pxRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void TestMainFormLayout::lines_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QLine>("twips");
    for (Layout layout : {Layout::four, Layout::six, Layout::fourAfterSix}) {
        const bool six = layout == Layout::six;
        // Each of these right-hand coordinates is 720 twips larger for six markers: two more
        // positions of 360 each.
        const int right = six ? 3120 : 2400;
        const int code = six ? 2880 : 2160;
        const int boxes = six ? 2760 : 2040;
        const int marks = six ? 2655 : 1935;
        const auto add = [&](const QString& name, const QString& parent, int x1, int y1, int x2, int y2) {
            QTest::addRow("%s/%s", qPrintable(layoutName(layout)), qPrintable(name))
                << layout << name << parent << QLine(x1, y1, x2, y2);
        };
        add("horisontalLine1", "theBoard", 120, 300, right, 300);
        add("verticalLine1", "theBoard", 120, 300, 120, 4740);
        add("verticalLine4", "theBoard", right, 300, right, 4740);
        add("horisontalLine13", "theBoard", 120, 4740, right, 4740);
        add("verticalLine5", "theBoard", 360, 300, 360, 780);
        // Runs upward, from 780 to 300, as verticalLine22 does from 4680 to 240. The test compares
        // both end points in order, so swapping them would fail although the line looks the same.
        add("verticalLine6", "theBoard", code, 780, code, 300);
        add("horisontalLine2", "theBoard", 360, 780, code, 780);
        add("horisontalLine3", "theBoard", 120, 1140, right, 1140);
        add("verticalLine2", "theBoard", 480, 1140, 480, 4740);
        add("verticalLine3", "theBoard", boxes, 1140, boxes, 4740);
        for (int n = 4; n <= 12; ++n)
            add(QString("horisontalLine%1").arg(n), "theBoard", 120, 1500 + 360 * (n - 4), right,
                1500 + 360 * (n - 4));
        for (int i = 0; i < 12; ++i)
            add(QString("horisontalLine%1").arg(21 + i), "theMarks", 120, marksLineY[i], marks,
                marksLineY[i]);
        add("verticalLine21", "theMarks", 120, 240, 120, 4680);
        add("verticalLine22", "theMarks", marks, 4680, marks, 240);
    }
}

void TestMainFormLayout::lines() {
    QFETCH(Layout, layout);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QLine, twips);
    FormFixture f(false);
    applyLayout(f.fakes.session, layout);
    auto* line = named<LineWidget>(f.form.get(), name);
    QCOMPARE(line->parentWidget()->objectName(), parent);
    // The line keeps its ends in twips, so they are compared exactly, without rounding; the pixel
    // geometry is checked separately below.
    QCOMPARE(QLine(line->x1(), line->y1(), line->x2(), line->y2()), twips);
    // The widget covers both ends and is one pixel thick across the line.
    const QRect g = line->geometry();
    QVERIFY(g.contains(pxPoint(twips.x1(), twips.y1())));
    QVERIFY(g.contains(pxPoint(twips.x2(), twips.y2())));
    // Every line in the table is either horizontal or vertical, so dy() == 0 tells which side of
    // the rectangle is the thickness.
    QCOMPARE(twips.dy() == 0 ? g.height() : g.width(), 1);
}

void TestMainFormLayout::stateAtCreation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    const auto add = [](const QString& name, bool shown) {
        QTest::addRow("%s", qPrintable(name)) << name << shown;
    };
    for (int k = 0; k < 6; ++k)
        add(QString("code(%1)").arg(k), false);
    // A sample, not the full grid: the bottom, middle and top rows, with the first position, the
    // last of four and the last of six.
    for (int r : {1, 5, 10})
        for (int k : {0, 3, 5}) {
            add(QString("guessRow%1(%2)").arg(r).arg(k), false);
            add(QString("guessMark%1(%2)").arg(r).arg(k), false);
        }
    for (int n = 1; n <= 13; ++n)
        add(QString("horisontalLine%1").arg(n), n <= 3 || n == 13); // the grid between rows waits for a game
    for (int n = 1; n <= 6; ++n)
        add(QString("verticalLine%1").arg(n), true);
    for (int n = 21; n <= 32; ++n)
        add(QString("horisontalLine%1").arg(n), false);
    add("verticalLine21", false);
    add("verticalLine22", false);
    add("gameTimeLabel", false);
    // Counts as shown from the start, but its text is still empty, so nothing can be seen of it.
    add("theGameTime", true);
    add("guessButton", false);
    add("selectColourFrame", false);
    add("lightOn", false);
    add("lightOff", false);
    add("nameLabel", true);
    add("versionLabel", true);
}

void TestMainFormLayout::stateAtCreation() {
    QFETCH(QString, name);
    QFETCH(bool, shown);
    FormFixture f(false);
    QVERIFY(!f.form->isVisible()); // created hidden
    // isVisible() would be false for everything in a hidden window. isVisibleTo() asks instead
    // whether the control would appear if the form were shown, which also takes hidden panels in
    // between into account.
    QCOMPARE(named<QWidget>(f.form.get(), name)->isVisibleTo(f.form.get()), shown);
}

void TestMainFormLayout::textsAndFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("colour");
    QTest::addRow("guessLabel(1)") << "guessLabel(1)"
                                   << "1" << 12.0 << false << 0x000000;
    QTest::addRow("guessLabel(10)") << "guessLabel(10)"
                                    << "10" << 12.0 << false << 0x000000;
    QTest::addRow("nameLabel") << "nameLabel"
                               << "Huebreaker" << 12.0 << false << 0x000000;
    QTest::addRow("versionLabel") << "versionLabel"
                                  << "2.0" << 12.0 << true << 0xC00000;
    QTest::addRow("gameTimeLabel") << "gameTimeLabel"
                                   << "Game Time:" << 8.25 << false << 0xC0C0C0;
    QTest::addRow("theGameTime") << "theGameTime"
                                 << "" << 8.25 << false << 0xC0C0C0;
}

void TestMainFormLayout::textsAndFonts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, italic);
    QFETCH(int, colour);
    FormFixture f(false);
    auto* label = named<QLabel>(f.form.get(), name);
    QCOMPARE(label->text(), text);
    // family() returns the name the label asked for, not the font found for it, so this holds on a
    // machine without Arial too.
    QCOMPARE(label->font().family(), QString("Arial"));
    QCOMPARE(label->font().pointSizeF(), points);
    // Every label in the table is bold, so this needs no column of its own.
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(label->palette().color(QPalette::WindowText), toQColor(colour));
    QVERIFY(!label->autoFillBackground()); // transparent over its panel
}

void TestMainFormLayout::theWindow() {
    FormFixture f(false);
    MainForm& form = *f.form;
    QCOMPARE(form.objectName(), QString("mainForm"));
    QCOMPARE(form.windowTitle(), QString("Huebreaker 2.0"));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The form is not shown in this test, so its size has to be settled explicitly. Equal minimum
    // and maximum sizes then mean that the user cannot resize it.
    form.adjustSize();
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!form.windowIcon().isNull()); // the unlit lamp

    QPushButton* check = checkButton(form);
    QCOMPARE(check->text(), QString("Check"));
    QCOMPARE(check->toolTip(), QString("Click here to have your guess checked against the hidden code."));
    QCOMPARE(check->font().pointSizeF(), 8.25);
    QVERIFY(check->font().bold());
    QCOMPARE(check->palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(!check->isEnabled());

    for (const char* lamp : {"lightOn", "lightOff"})
        QCOMPARE(named<QWidget>(&form, lamp)->size(), pxSize(540, 540));
    // One box from the middle of each grid still has its colour from creation, because no game has
    // been set up.
    QCOMPARE(guessBox(form, 4, 2)->colour(), 0x808080);
    QCOMPARE(named<ColourBox>(&form, "guessMark4(2)")->colour(), markPanelDesignColour);
}

// The way back from six to four has no row here; controls() and lines() already hold it to the
// coordinates of four.
void TestMainFormLayout::everyControlFitsTheClientArea_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addRow("four") << Layout::four;
    QTest::addRow("six") << Layout::six;
}

void TestMainFormLayout::everyControlFitsTheClientArea() {
    QFETCH(Layout, layout);
    FormFixture f(false);
    // Set before the game starts, so that the code boxes are visible too and take part in the
    // check below.
    theModule.playerName = build::testModeCode; // the code stays on show
    applyLayout(f.fakes.session, layout);
    item(*f.form, "mnuGameStartGame")->trigger();
    QWidget* client = named<QWidget>(f.form.get(), "mainFormClient");
    QCOMPARE(f.form->centralWidget(), client);
    // A panel's geometry and the client's rect() are both in the client's coordinates, so they can
    // be compared directly.
    for (const char* panel : {"theBoard", "theMarks"})
        QVERIFY2(client->rect().contains(named<QWidget>(client, panel)->geometry()), panel);
    // Nothing shown on a panel reaches past its edge (positions beyond the
    // game size lie outside the narrow board, hidden).
    int checked = 0;
    // Direct children only, because a child's geometry is relative to its own parent; deeper
    // widgets would be measured against the wrong origin. Hidden ones are skipped: with four
    // markers code(5) ends at 2400 + 255 = 2655, past the board's width of 2565.
    for (QWidget* panel : {named<QWidget>(client, "theBoard"), named<QWidget>(client, "theMarks")})
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(f.form.get())) {
                // Counted so that the test cannot pass merely because nothing was visible and the
                // loop checked nothing.
                ++checked;
                QVERIFY2(panel->rect().contains(child->geometry()), qPrintable(child->objectName()));
            }
    QVERIFY(checked > 40); // the code, row 1, the labels, the grid and the button
}

// The generated main() runs every private slot as a test, pairing each with the _data slot of the
// same name where there is one.
QTEST_MAIN(TestMainFormLayout)
#include "tst_MainFormLayout.moc"
