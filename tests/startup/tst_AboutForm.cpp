// The about window: its texts, the lamps the player switches, and closing
// by Enter or Escape.
#include "WidgetTestSupport.h"
#include "game/Module.h"
#include "startup/Picture.h"
#include "startup/aboutForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using hb::AboutForm;
using hb::Picture;
using hb::test::FakeServices;
using hb::test::named;

// Builds a real about window in each test and works it through its named child controls, reading
// back texts, picture resources and visibility. Qt Test calls init before each test and each data
// row, so the shared theModule is filled before a form is made from it. A slot ending in _data
// supplies the rows for the slot of the same name without that ending. The forms are locals, so no
// lamp state passes from one test to the next.
class TestAboutForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void showsVersionAndAddresses();
    void addressesCanBeSelectedNotChanged_data();
    void addressesCanBeSelectedNotChanged();
    void keepsItselfInFront();
    void doubleClickTogglesOnlyThatLamp();
    void iconClickRestoresTheLamps();
    void singleClicksLeaveTheLamps();
    void enterAndEscapeClose_data();
    void enterAndEscapeClose();
};

namespace {
bool showsLit(AboutForm& form, const char* lamp) {
    // Judges by the picture now loaded, not by the control's name: the control lightOff counts as
    // lit once it holds lightOn.svg.
    return named<Picture>(&form, lamp)->resource() == ":/lightOn.svg";
}
} // namespace

void TestAboutForm::init() {
    // theModule outlives the tests, so a fresh one drops whatever an earlier test left.
    hb::test::theModule = hb::Module{};
    hb::test::theModule.versionNumber = "2.0";
    hb::test::theModule.minorVersion = std::string("8"); // the bare literal: a false -Wrestrict (GCC 12, -O3)
    // The suffix carries its own leading space: "2.0", "8" and " r38" join to "2.08 r38".
    hb::test::theModule.releaseSuffix = " r38";
    hb::test::theModule.compileDateText = "18 August 1999";
}

void TestAboutForm::showsVersionAndAddresses() {
    FakeServices fakes;
    AboutForm form(fakes.services);
    QCOMPARE(form.objectName(), QString("aboutForm"));
    QCOMPARE(form.windowTitle(), QString("About Huebreaker"));
    QCOMPARE(named<QLabel>(&form, "majorVersion")->text(), QString("2.0"));
    QCOMPARE(named<QLabel>(&form, "majorAndMinorVersion")->text(), QString("Version 2.08 r38"));
    QCOMPARE(named<QLabel>(&form, "theDate")->text(), QString("Compiled: 18 August 1999"));
    QCOMPARE(named<QLabel>(&form, "onlineLabel")->text(),
             QString("For online updates, point your browser to:"));
    QCOMPARE(named<QLabel>(&form, "eMailLabel")->text(), QString("Or e-mail:"));
    // Each address is shown whole, inside the window.
    for (const char* name : {"onlineText", "eMailText"}) {
        auto* box = named<QLineEdit>(&form, name);
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) <= box->width());
        // right() is the last pixel column inside the box, so the strict comparison is exact: a
        // window 300 wide ends at column 299.
        QVERIFY(box->geometry().right() < form.width());
    }
    // The lamp tests below start from this state: one lit, one unlit.
    QVERIFY(showsLit(form, "lightOn"));
    QVERIFY(!showsLit(form, "lightOff"));
}

void TestAboutForm::addressesCanBeSelectedNotChanged_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("web address") << "onlineText";
    QTest::newRow("e-mail address") << "eMailText";
}

void TestAboutForm::addressesCanBeSelectedNotChanged() {
    QFETCH(QString, name);
    FakeServices fakes;
    AboutForm form(fakes.services);
    auto* box = named<QLineEdit>(&form, name);
    const QString address = box->text();
    // With an empty text the later comparisons would hold whatever the box did.
    QVERIFY(!address.isEmpty());
    QVERIFY(box->isReadOnly());
    QTest::keyClicks(box, "xyz");
    // At the end of an editable text this would remove the last character, so deleting is tried as
    // well as typing.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), address);
    box->selectAll();
    QCOMPARE(box->selectedText(), address);
}

void TestAboutForm::keepsItselfInFront() {
    FakeServices fakes;
    AboutForm form(fakes.services);
    auto* timer = named<QTimer>(&form, "stayOnTop");
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Checks the setting alone, in milliseconds; no event loop runs here to let the timer fire.
    QCOMPARE(timer->interval(), 1);
}

void TestAboutForm::doubleClickTogglesOnlyThatLamp() {
    FakeServices fakes;
    AboutForm form(fakes.services);
    form.show();
    auto* off = named<Picture>(&form, "lightOff");
    auto* on = named<Picture>(&form, "lightOn");

    // A double click also brings an ordinary press and release, yet the whole sequence must switch
    // the lamp just once.
    QTest::mouseDClick(off, Qt::LeftButton);
    QVERIFY(showsLit(form, "lightOff"));
    QVERIFY(showsLit(form, "lightOn"));
    QTest::mouseDClick(off, Qt::LeftButton);
    QVERIFY2(!showsLit(form, "lightOff"), "twice leaves it unlit again");
    QVERIFY(showsLit(form, "lightOn"));

    // This lamp starts lit, so the same gesture must now put it out: it toggles, and does not
    // merely light.
    QTest::mouseDClick(on, Qt::LeftButton);
    QVERIFY2(!showsLit(form, "lightOn"), "once puts it out");
    QVERIFY(!showsLit(form, "lightOff"));
}

void TestAboutForm::iconClickRestoresTheLamps() {
    FakeServices fakes;
    AboutForm form(fakes.services);
    form.show();
    // Both lamps leave their starting state first, so a click that restored just one of them would
    // fail.
    QTest::mouseDClick(named<Picture>(&form, "lightOff"), Qt::LeftButton);
    QTest::mouseDClick(named<Picture>(&form, "lightOn"), Qt::LeftButton);
    QVERIFY(showsLit(form, "lightOff"));
    QVERIFY(!showsLit(form, "lightOn"));
    QTest::mouseClick(named<Picture>(&form, "hbIcon"), Qt::LeftButton);
    QVERIFY(!showsLit(form, "lightOff"));
    QVERIFY(showsLit(form, "lightOn"));
}

void TestAboutForm::singleClicksLeaveTheLamps() {
    FakeServices fakes;
    AboutForm form(fakes.services);
    form.show();
    QTest::mouseClick(named<Picture>(&form, "lightOff"), Qt::LeftButton);
    QTest::mouseClick(named<Picture>(&form, "lightOn"), Qt::LeftButton);
    QVERIFY(!showsLit(form, "lightOff"));
    QVERIFY(showsLit(form, "lightOn"));
}

void TestAboutForm::enterAndEscapeClose_data() {
    QTest::addColumn<QString>("focus");
    // The key travels as an int and is cast back to Qt::Key where it is pressed.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter on OK") << "okButton" << int(Qt::Key_Return);
    QTest::newRow("Escape on OK") << "okButton" << int(Qt::Key_Escape);
    QTest::newRow("Enter in the web address") << "onlineText" << int(Qt::Key_Return);
    QTest::newRow("Escape in the e-mail address") << "eMailText" << int(Qt::Key_Escape);
    // Qt gives the keypad's Enter a code of its own, apart from Key_Return, so it needs its own
    // row.
    QTest::newRow("keypad Enter on OK") << "okButton" << int(Qt::Key_Enter);
}

void TestAboutForm::enterAndEscapeClose() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    FakeServices fakes;
    AboutForm form(fakes.services);
    // A window that was never shown is not visible either, so without this the last check would
    // prove nothing.
    form.show();
    auto* ok = named<QPushButton>(&form, "okButton");
    QVERIFY(ok->isDefault());
    // The key goes straight to the named control; from an address box it has to get past the line
    // edit to close the window.
    QTest::keyClick(named<QWidget>(&form, focus), Qt::Key(key));
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(TestAboutForm)
#include "tst_AboutForm.moc"
