// The splash window driven through its controls: the timer's handler is
// called by hand against a clock stepped by hand.
#include "WidgetTestSupport.h"
#include "game/Module.h"
#include "startup/Picture.h"
#include "startup/splashForm.h"
#include "toolkit/ColourBox.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <memory>

using hb::SplashForm;
using hb::Window;
using hb::test::FakeServices;
using hb::test::named;

namespace {
// The controls whose click shortens the splash.
const char* const shorteningControls[] = {"mainFrame",       "progressBar",   "progressLabel",
                                          "compileDate",     "majorVersion",  "majorAndMinorVersion",
                                          "huebreakerImage", "platformLabel", "brindlewaxLabel",
                                          "copyRightLabel"};
} // namespace

// Steps a splash window through its life by calling timerTick by hand while a fake clock moves
// only when told. init fills theModule and the fakes, makeForm then builds and shows the window,
// and the tests read its progress counts, its controls and the windows it asked for. Ticks drive
// the meter, clock seconds decide when the splash ends, so the tests move the two separately.
// makeForm must run before the helpers that look into form_.
class TestSplashForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheVersionTexts();
    void timerRunsFromCreation();
    void meterAndLampFollowTheTicks();
    void runsOutAndOpensTheNewGameDialog();
    void clickOnAnyTextOrPictureShortensIt_data();
    void clickOnAnyTextOrPictureShortensIt();
    void lampPausesAndResumes();
    void clickElsewhereDoesNotResumeAfterFiveSeconds();
    void closedByTheWindowSystemStillLeadsOn();

private:
    // A shown splash whose real timer cannot tick during the test.
    SplashForm& makeForm();
    QWidget* control(const char* name) { return named<QWidget>(form_.get(), name); }
    // Reads the control's own hidden flag, which stays unchanged when the whole window closes;
    // isVisible would turn false then too.
    bool shown(const char* name) { return !control(name)->isHidden(); }
    int newGameShows() const {
        // Counts the requests, so a dialog asked for twice shows up as 2.
        return int(std::count(fakes_->windows.shown.begin(), fakes_->windows.shown.end(), Window::newGame));
    }
    void tickUntilSecondsCounted(int seconds);

    // Declared before form_, so it is destroyed after it: the form is built on these services.
    std::unique_ptr<FakeServices> fakes_;
    std::unique_ptr<SplashForm> form_;
};

void TestSplashForm::init() {
    hb::test::theModule = hb::Module{};
    hb::test::theModule.versionNumber = "2.0";
    hb::test::theModule.minorVersion = std::string("8"); // the bare literal: a false -Wrestrict (GCC 12, -O3)
    hb::test::theModule.releaseSuffix = " r38";
    hb::test::theModule.compileDateText = "18 August 1999";
    hb::test::theModule.configurationCreated = true;
    fakes_ = std::make_unique<FakeServices>();
    // Differs from 0, so ticks count one second even before the clock is stepped; the expected
    // counts below include it.
    fakes_->clock.second = 7;
}

void TestSplashForm::cleanup() {
    // The form goes first, while the services it was given still exist.
    form_.reset();
    fakes_.reset();
}

SplashForm& TestSplashForm::makeForm() {
    form_ = std::make_unique<SplashForm>(fakes_->services);
    form_->show();
    // Keeps the timer running, but too slowly to tick on its own.
    form_->timer()->setInterval(24 * 3600 * 1000);
    return *form_;
}

void TestSplashForm::tickUntilSecondsCounted(int seconds) {
    // Ticks once for each step of the clock, and not at all if the count is already reached. It
    // would never end if ticks stopped adding seconds.
    while (form_->progress().splashSeconds() < seconds) {
        fakes_->clock.advanceSecond();
        form_->timerTick();
    }
}

void TestSplashForm::showsTheVersionTexts() {
    makeForm();
    QCOMPARE(named<QLabel>(form_.get(), "compileDate")->text(), QString("Compiled: 18 August 1999"));
    QCOMPARE(named<QLabel>(form_.get(), "majorVersion")->text(), QString("2.0"));
    // The minor version follows directly, "2.0" and "8" giving 2.08; the suffix " r38" set in init
    // does not appear here.
    QCOMPARE(named<QLabel>(form_.get(), "majorAndMinorVersion")->text(), QString("Release 2.08"));
    QCOMPARE(named<QLabel>(form_.get(), "brindlewaxLabel")->text(), QString("Brindlewax"));
    QCOMPARE(named<QLabel>(form_.get(), "progressLabel")->text(), QString("Loading..."));
#ifdef Q_OS_LINUX
    QCOMPARE(named<QLabel>(form_.get(), "platformLabel")->text(), QString("For Windows 9x"));
#endif
    // The right-aligned texts end where the compile date ends.
    const int column = control("compileDate")->geometry().right();
    for (const char* name : {"platformLabel", "majorAndMinorVersion", "copyRightLabel"})
        QCOMPARE(control(name)->geometry().right(), column);
    QCOMPARE(form_->size(), QSize(414, 220));
}

void TestSplashForm::timerRunsFromCreation() {
    // Made without makeForm, which would replace the interval checked here. No event loop runs, so
    // the timer cannot tick meanwhile.
    SplashForm form(fakes_->services);
    QTimer* timer = named<QTimer>(&form, "theTimer");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 60);
    QVERIFY(!named<QWidget>(&form, "theLight(0)")->isHidden());
    QVERIFY(named<QWidget>(&form, "theLight(1)")->isHidden());
    for (int i = 0; i < 6; ++i)
        QVERIFY(named<hb::ColourBox>(&form, QString("progressMeter(%1)").arg(i))->isHidden());
}

void TestSplashForm::meterAndLampFollowTheTicks() {
    makeForm();
    // Tells how many blocks show, not which; each visible one adds 1.
    auto blocksShown = [this] {
        int n = 0;
        for (int i = 0; i < 6; ++i)
            n += !named<QWidget>(form_.get(), QString("progressMeter(%1)").arg(i))->isHidden();
        return n;
    };
    form_->timerTick();
    QCOMPARE(blocksShown(), 1);
    QCOMPARE(named<QLabel>(form_.get(), "progressLabel")->text(), QString("Creating Configuration Set..."));
    // Starts at 1 because one tick is done, so 23 more make 24. The three counts checked fit ticks
    // / 5 + 1 in whole numbers: 1 gives 1, 24 gives 5, 25 gives 6.
    for (int i = 1; i < 24; ++i)
        form_->timerTick();
    QCOMPARE(blocksShown(), 5);
    QVERIFY(shown("theLight(0)"));
    form_->timerTick(); // 25
    QCOMPARE(blocksShown(), 6);
    QCOMPARE(named<QLabel>(form_.get(), "progressLabel")->text(), QString("Done"));
    QVERIFY(!shown("theLight(0)"));
    QVERIFY(shown("theLight(1)"));
    QVERIFY(shown("progressBar"));
    // Fifteen more ticks make 40, when the finished meter is taken away.
    for (int i = 25; i < 40; ++i)
        form_->timerTick();
    QVERIFY(!shown("progressBar"));
    QVERIFY(!shown("progressLabel"));
    // The clock stood still throughout, so even 40 ticks do not end the splash.
    QCOMPARE(newGameShows(), 0);
}

void TestSplashForm::runsOutAndOpensTheNewGameDialog() {
    makeForm();
    for (int i = 0; i < 25; ++i)
        form_->timerTick(); // one second counted (7 differs from 0)
    // Four steps take the count from 1 to 5.
    for (int counted = 1; counted < 5; ++counted) {
        fakes_->clock.advanceSecond();
        form_->timerTick();
    }
    // QCOMPARE needs the same type on both sides, hence the cast.
    QCOMPARE(int(form_->progress().splashSeconds()), 5);
    QCOMPARE(newGameShows(), 0);
    QVERIFY(form_->isVisible());

    // Five counted seconds are not yet enough; the next one ends the splash.
    fakes_->clock.advanceSecond();
    form_->timerTick();
    // Comparing the whole list also rules out other windows and a second request.
    QCOMPARE(fakes_->windows.shown, std::vector<Window>{Window::newGame});
    QVERIFY(!form_->timer()->isActive());
    QVERIFY(!form_->isVisible());
}

void TestSplashForm::clickOnAnyTextOrPictureShortensIt_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : shorteningControls)
        QTest::newRow(name) << QString(name);
}

void TestSplashForm::clickOnAnyTextOrPictureShortensIt() {
    QFETCH(QString, name);
    makeForm();
    form_->timerTick();
    QWidget* target = named<QWidget>(form_.get(), name);
    // The frame is clicked where none of its controls lies.
    const QPoint where = name == "mainFrame" ? QPoint(150, 50) : target->rect().center();
    // The point is in the frame's own coordinates; a control lying there would take the click and
    // the row would no longer test the frame.
    if (name == "mainFrame")
        QCOMPARE(target->childAt(where), nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, where);
    // The click moves the count straight to 5, one second short of the end, and leaves the closing
    // to the timer.
    QCOMPARE(int(form_->progress().splashSeconds()), 5);
    QVERIFY(form_->timer()->isActive());

    form_->timerTick(); // same clock second: the meter completes at once
    // Only two ticks were made, while the meter test needed 40 to get here.
    QVERIFY(!shown("progressBar"));
    QVERIFY(!shown("progressLabel"));
    QVERIFY(shown("theLight(1)"));
    QCOMPARE(newGameShows(), 0);

    // A second click does nothing more.
    QTest::mouseClick(target, Qt::LeftButton, {}, where);
    QCOMPARE(int(form_->progress().splashSeconds()), 5);

    fakes_->clock.advanceSecond();
    form_->timerTick();
    QCOMPARE(newGameShows(), 1);
    QVERIFY(!form_->isVisible());
}

void TestSplashForm::lampPausesAndResumes() {
    makeForm();
    for (int i = 0; i < 10; ++i)
        form_->timerTick();
    QTest::mouseClick(control("theLight(0)"), Qt::LeftButton);
    QVERIFY(!form_->timer()->isActive());
    QVERIFY(!shown("theLight(0)"));
    QVERIFY(shown("theLight(1)"));
    // Pausing keeps both counts: ten ticks within one clock second.
    QCOMPARE(int(form_->progress().splashSeconds()), 1);
    QCOMPARE(int(form_->progress().splashTicks()), 10);

    // The lamps have changed places, so resuming means clicking the other one.
    QTest::mouseClick(control("theLight(1)"), Qt::LeftButton);
    QVERIFY(form_->timer()->isActive());
    QVERIFY(shown("theLight(0)"));
    QVERIFY(!shown("theLight(1)"));

    // Paused, a click elsewhere below five seconds resumes it and shortens it.
    QTest::mouseClick(control("theLight(0)"), Qt::LeftButton);
    QTest::mouseClick(control("compileDate"), Qt::LeftButton);
    QVERIFY(form_->timer()->isActive());
    QCOMPARE(int(form_->progress().splashSeconds()), 5);
}

void TestSplashForm::clickElsewhereDoesNotResumeAfterFiveSeconds() {
    makeForm();
    // Exactly 5 is the boundary: at 1 second the same click resumed the splash. One tick per
    // second also keeps the total well below 25, where the lamps change by themselves.
    tickUntilSecondsCounted(5);
    QTest::mouseClick(control("theLight(0)"), Qt::LeftButton);
    QVERIFY(!form_->timer()->isActive());
    QTest::mouseClick(control("huebreakerImage"), Qt::LeftButton);
    QVERIFY2(!form_->timer()->isActive(), "stays paused: only the lamp resumes it");
    QVERIFY(form_->isVisible());
    QTest::mouseClick(control("theLight(1)"), Qt::LeftButton);
    QVERIFY(form_->timer()->isActive());
    // Resuming opens nothing at once; that is left to a later tick.
    QCOMPARE(newGameShows(), 0);
}

void TestSplashForm::closedByTheWindowSystemStillLeadsOn() {
    makeForm();
    form_->timerTick();
    form_->close();
    // The request comes from closing itself, long before the seconds have run out.
    QCOMPARE(newGameShows(), 1);
    // A timer still running could tick on the closed window and ask for the dialog again.
    QVERIFY(!form_->timer()->isActive());
    QCOMPARE(int(form_->progress().splashSeconds()), 0);
}

QTEST_MAIN(TestSplashForm)
#include "tst_SplashForm.moc"
