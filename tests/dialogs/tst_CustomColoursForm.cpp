// The custom colours dialog as the player drives it: its controls, choosing
// colours by clicking, and the ways of closing it (a refused OK, a successful
// OK, Cancel, Esc, the close box).
#include "WidgetTestSupport.h"
#include "dialogs/customColoursForm.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "toolkit/ColourBox.h"
#include "toolkit/Look.h"
#include "toolkit/StayOnTop.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace hb;
using hb::test::theModule;
using hb::test::named;

namespace {

// Closing drops the dialog, as the program's window manager has it.
void flushDeletes() {
    // Deletion on close is only posted to the event loop, and these tests run none after a close.
    // Sending the DeferredDelete events by hand, here for all receivers, destroys a closed dialog
    // before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QtTest runs init() before and cleanup() after each test row, so each one starts from the default
// palette with its own fakes. Tests call open() themselves, after any change to theModule that the
// dialog should see as it opens.
class TestCustomColoursForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controlsAsDesigned();
    void opensOnStoredPaletteNotPaletteInPlay();
    void clickChoosesColour_data();
    void clickChoosesColour();
    void refusedOkReportsAndStaysOpen();
    void okByEnterPutsPaletteInPlay();
    void closingOtherwiseDropsEdits_data();
    void closingOtherwiseDropsEdits();

private:
    void open();
    void editSomething();
    ColourBox* box(int i) { return named<ColourBox>(form, indexed("chooseColour", i)); }
    QLineEdit* nameBox(int i) { return named<QLineEdit>(form, indexed("customColourNames", i)); }

    // The dialog is built on these services, so they have to outlive it; cleanup() deletes the
    // form first for that reason.
    std::unique_ptr<test::FakeServices> fakes;
    // Becomes null by itself when the dialog is destroyed. The tests read that as proof of a real
    // close, and it keeps cleanup() from deleting a form twice.
    QPointer<CustomColoursForm> form;
};

void TestCustomColoursForm::init() {
    theModule = Module{};
    theModule.backgroundColour = defaultBackgroundColour;
    theModule.gameColours = 6;
    // A first run: the player's palette is a copy of the defaults, in play.
    theModule.seedCustomColours = true;
    // Seeding reports to a window manager of its own. The one in fakes is made afterwards and
    // untouched, so customChecked there starts without a value and the tests can tell whether the
    // dialog set it.
    test::FakeWindowManager seeding;
    setupGameColours(theModule);
    setupColourNames(theModule, seeding);
    theModule.seedCustomColours = false;
    fakes = std::make_unique<test::FakeServices>();
}

void TestCustomColoursForm::cleanup() {
    // Null when the test has already closed and flushed the dialog, or never opened one; deleting
    // null does nothing.
    delete form.data();
    fakes.reset();
}

void TestCustomColoursForm::open() {
    form = new CustomColoursForm(fakes->services);
    // Without this attribute close() would only hide the form, and the checks for form.isNull()
    // would fail.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}

// Makes the working copy differ from the stored palette in a colour and a name.
void TestCustomColoursForm::editSomething() {
    // The answer has to be queued before the click, because the chooser is asked while the click
    // is being handled.
    fakes->questions.colours.push_back(0x123456);
    QTest::mouseClick(box(2), Qt::LeftButton);
    // keyClicks() inserts at the cursor, so without clearing, the typed text would join the name
    // already there, "Blue".
    nameBox(4)->clear();
    QTest::keyClicks(nameBox(4), "Navy");
    QCOMPARE(form->palette().colour(2), 0x123456);
    QCOMPARE(form->palette().name(4), std::string("Navy"));
}

void TestCustomColoursForm::controlsAsDesigned() {
    open();
    QCOMPARE(form->objectName(), QString("customColoursForm"));
    QCOMPARE(form->windowTitle(), QString("Select Custom Colours"));
    // Equal minimum and maximum sizes mean that the player can't resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form->isModal());

    auto* frame = named<QFrame>(form, "mainFrame");
    QCOMPARE(named<QLabel>(form, "customColoursNoteLabel")->text(),
             QString("Note: Only the first six colours will be used in six-colour mode games."));
    QCOMPARE(named<QLabel>(form, "customColoursNoteLabel")->parentWidget(), frame);
    // The first and last rows stand for all eight. Rows are 420 apart from 780 down, so row 0
    // starts at 780 and row 7 at 780 + 420 * 7 = 3720. Object indexes count from 0 and captions
    // from 1: customColourLabel(7) reads "Colour 8".
    for (int i : {0, 7}) {
        auto* label = named<QLabel>(form, indexed("customColourLabel", i));
        QCOMPARE(
            label->text(),
            QString("Colour %1               (click to change) >              Colour Name >").arg(i + 1));
        QCOMPARE(label->toolTip(), QString("Click here to change this Custom Colour."));
        QCOMPARE(box(i)->toolTip(), QString("Click here to change this Custom Colour."));
        QCOMPARE(nameBox(i)->toolTip(),
                 QString("Enter the name you want displayed for your chosen colour here."));
        QCOMPARE(box(i)->parentWidget(), frame);
        QCOMPARE(box(i)->geometry(), pxRect(2760, 780 + 420 * i, 495, 315));
        QCOMPARE(nameBox(i)->geometry(), pxRect(4500, 780 + 420 * i, 1335, 285));
    }
    // Every control lies inside the window.
    for (auto* child : form->findChildren<QWidget*>())
        QVERIFY2(form->rect().contains(child->mapTo(form.data(), child->rect().bottomRight())),
                 qPrintable(child->objectName()));

    auto* ok = named<QPushButton>(form, "okButton");
    auto* cancel = named<QPushButton>(form, "cancelButton");
    QCOMPARE(ok->text(), QString("&Ok"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->toolTip(), QString("Close this window and save changes."));
    QCOMPARE(cancel->text(), QString("&Cancel"));
    QCOMPARE(cancel->toolTip(), QString("Close this window and ignore changes."));

    auto* timer = named<QTimer>(form, "stayOnTop");
    // QTimer intervals are in milliseconds, so the timer is due again after 1 ms.
    QCOMPARE(timer->interval(), 1);
    QVERIFY(form->stayOnTop()->isRunning());
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestCustomColoursForm::opensOnStoredPaletteNotPaletteInPlay() {
    // Own colours stored, defaults in play.
    theModule.customColours = {0x010101, 0x020202, 0x030303, 0x040404,
                               0x050505, 0x060606, 0x070707, 0x080808};
    // setupGameColours() and setupColourNames() are not called again after this, so the palette in
    // play keeps the defaults from init(). All eight entries differ from each other, which would
    // show up a swapped slot too.
    theModule.customNames = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
    open();
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(box(i)->colour(), theModule.customColours[i]);
        QCOMPARE(nameBox(i)->text().toStdString(), theModule.customNames[i]);
    }
}

void TestCustomColoursForm::clickChoosesColour_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("chosen"); // else the chooser is cancelled

    QTest::newRow("box 1, colour chosen") << "chooseColour" << 0 << true;
    QTest::newRow("label 8, colour chosen") << "customColourLabel" << 7 << true;
    QTest::newRow("box 4, cancelled") << "chooseColour" << 3 << false;
    QTest::newRow("label 6, cancelled") << "customColourLabel" << 5 << false;
}

// With a colour queued the chooser returns it; with an empty queue the chooser counts as
// cancelled. For the row "label 8", 0x00AA55 has to appear in box(7) and in the form's palette,
// while boxes 0 to 6 keep their defaults.
void TestCustomColoursForm::clickChoosesColour() {
    QFETCH(QString, target);
    QFETCH(int, index);
    QFETCH(bool, chosen);
    open();
    const int before = box(index)->colour();
    if (chosen)
        fakes->questions.colours.push_back(0x00AA55);

    // The target may be a label or a colour box, so it is looked up as a plain QWidget.
    QTest::mouseClick(named<QWidget>(form, indexed(qPrintable(target), index)), Qt::LeftButton);

    // A cancelled chooser is counted as well, which shows that the click did open it and that the
    // unchanged colour is not just a click that missed.
    QCOMPARE(fakes->questions.colourChoosers, 1);
    const int expected = chosen ? 0x00AA55 : before;
    QCOMPARE(box(index)->colour(), expected);
    QCOMPARE(form->palette().colour(index), expected);
    for (int i = 0; i < 8; ++i)
        if (i != index)
            QCOMPARE(box(i)->colour(), defaultColourValues[i]);
    // Nothing reaches the globals before OK.
    QCOMPARE(theModule.customColours, defaultColourValues);
}

void TestCustomColoursForm::refusedOkReportsAndStaysOpen() {
    open();
    // Colour 8 named like colour 1.
    nameBox(7)->clear();
    QTest::keyClicks(nameBox(7), "Black");

    QTest::mouseClick(named<QPushButton>(form, "okButton"), Qt::LeftButton);

    QCOMPARE(fakes->questions.asked.size(), std::size_t(1));
    QCOMPARE(fakes->questions.asked[0].title, std::string("Colour Naming Error"));
    QCOMPARE(fakes->questions.asked[0].text,
             std::string("Two or more colour NAMES are the same! All colour names "
                         "must be different to use this feature."));
    QCOMPARE(fakes->questions.asked[0].style, int(styleInformation));
    // A wrongly accepted close would only have queued the deletion. Flushing first makes the
    // pointer check below mean something.
    flushDeletes();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QCOMPARE(nameBox(7)->text(), QString("Black"));
    QVERIFY(!theModule.useCustomColours);
    QCOMPARE(theModule.customNames[7], std::string("Purple"));
    QVERIFY(!fakes->windows.main.customChecked.has_value());

    // Mended, the same dialog commits.
    nameBox(7)->clear();
    QTest::keyClicks(nameBox(7), "Violet");
    QTest::mouseClick(named<QPushButton>(form, "okButton"), Qt::LeftButton);
    // The list of questions keeps growing, so a count still at 1 means that the second OK asked
    // nothing.
    QCOMPARE(fakes->questions.asked.size(), std::size_t(1));
    // Slot 7 is filled although gameColours is 6: the whole palette goes into play, not just the
    // colours that a six-colour game uses.
    QCOMPARE(theModule.gameColourNames[7], std::string("Violet"));
}

void TestCustomColoursForm::okByEnterPutsPaletteInPlay() {
    open();
    editSomething();

    // A line edit leaves Return to its dialog, which then presses the default button, OK. No
    // button is clicked here.
    QTest::keyClick(nameBox(4), Qt::Key_Return);

    QVERIFY(fakes->questions.asked.empty());
    QVERIFY(theModule.useCustomColours);
    QCOMPARE(theModule.customColours[2], 0x123456);
    // OK has to write both the stored palette (customColours, customNames) and the one in play
    // (gameColourValues, gameColourNames), so each edit is checked in both places.
    QCOMPARE(theModule.gameColourValues[2], 0x123456);
    QCOMPARE(theModule.customNames[4], std::string("Navy"));
    QCOMPARE(theModule.gameColourNames[4], std::string("Navy"));
    QCOMPARE(theModule.gameColourValues[0], defaultColourValues[0]);
    QCOMPARE(fakes->windows.main.customChecked, std::optional<bool>(true));
    flushDeletes();
    QVERIFY(form.isNull());
}

void TestCustomColoursForm::closingOtherwiseDropsEdits_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close box") << "close";
}

void TestCustomColoursForm::closingOtherwiseDropsEdits() {
    QFETCH(QString, how);
    open();
    editSomething();

    // All three ways have to end in the same state. Esc goes to the name box, where the typing
    // was, and reaches the dialog from there.
    if (how == "cancel")
        QTest::mouseClick(named<QPushButton>(form, "cancelButton"), Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(nameBox(4), Qt::Key_Escape);
    else
        form->close();

    flushDeletes();
    QVERIFY(form.isNull());
    QVERIFY(!theModule.useCustomColours);
    QCOMPARE(theModule.customColours, defaultColourValues);
    QCOMPARE(theModule.customNames[4], std::string("Blue"));
    QCOMPARE(theModule.gameColourValues, defaultColourValues);
    // No value at all, rather than false: the main window must not have been told anything.
    QVERIFY(!fakes->windows.main.customChecked.has_value());
    QVERIFY(fakes->questions.asked.empty());

    // The next opening starts from the stored palette again.
    open();
    QCOMPARE(box(2)->colour(), defaultColourValues[2]);
    QCOMPARE(nameBox(4)->text(), QString("Blue"));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end for the meta-object code to be built.
QTEST_MAIN(TestCustomColoursForm)
#include "tst_CustomColoursForm.moc"
