// The welcome window leads to the splash however it is closed.
#include "WidgetTestSupport.h"
#include "game/Module.h"
#include "startup/splashForm.h"
#include "startup/welcomeForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using hb::WelcomeForm;
using hb::Window;
using hb::test::FakeServices;
using hb::test::named;

Q_DECLARE_METATYPE(std::function<void(WelcomeForm&)>)

namespace {
// Opens a real splash window when asked for one, as the program does.
class OpensTheSplash : public hb::test::FakeWindowManager {
public:
    hb::test::FakeServices fakes{{.windows = this}};
    hb::Services& services = fakes.services;
    std::unique_ptr<hb::SplashForm> splash;
    void show(Window window) override {
        FakeWindowManager::show(window);
        if (window == Window::splash && !splash) {
            splash = std::make_unique<hb::SplashForm>(services);
            splash->show();
        }
    }
};
} // namespace

class TestWelcomeForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void showsTheWelcome();
    void closingOpensTheSplashOnce_data();
    void closingOpensTheSplashOnce();
};

void TestWelcomeForm::init() {
    hb::test::theModule = hb::Module{};
    hb::test::theModule.versionNumber = "2.0";
    hb::test::theModule.minorVersion = std::string("8"); // the bare literal: a false -Wrestrict (GCC 12, -O3)
}

void TestWelcomeForm::showsTheWelcome() {
    FakeServices fakes;
    WelcomeForm form(fakes.services);
    QCOMPARE(form.objectName(), QString("welcomeForm"));
    QCOMPARE(form.windowTitle(), QString("This is the first time you've played Huebreaker"));
    QCOMPARE(
        named<QLabel>(&form, "welcomeLabel1")->text(),
        QString("Welcome to Huebreaker 2.08! If you enjoy using this program, I'd appreciate hearing from "
                "you. Any comments at all are welcome - criticism or compliment. My contact details are "
                "listed on the 'About' screen (from the Help menu)."));
    QCOMPARE(named<QLabel>(&form, "welcomeLabel2")->text(), QString("Enjoy the game!"));
    auto* button = named<QPushButton>(&form, "continueButton");
    QCOMPARE(button->text(), QString("&Continue"));
    QVERIFY(button->isDefault());
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(fakes.windows.shown.empty());
}

void TestWelcomeForm::closingOpensTheSplashOnce_data() {
    using Close = std::function<void(WelcomeForm&)>;
    QTest::addColumn<Close>("closeIt");
    QTest::newRow("Continue") << Close(
        [](WelcomeForm& f) { QTest::mouseClick(named<QPushButton>(&f, "continueButton"), Qt::LeftButton); });
    QTest::newRow("Enter on the default button")
        << Close([](WelcomeForm& f) { QTest::keyClick(&f, Qt::Key_Return); });
    QTest::newRow("close box") << Close([](WelcomeForm& f) { f.close(); });
    QTest::newRow("Escape") << Close([](WelcomeForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
}

void TestWelcomeForm::closingOpensTheSplashOnce() {
    QFETCH(std::function<void(WelcomeForm&)>, closeIt);
    OpensTheSplash windows;
    WelcomeForm form(windows.services);
    form.show();
    // The program's end on its last window is only decided inside the event
    // loop: close the window from there, then leave the loop at once.
    QSignalSpy programEnding(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, qApp, [&] {
        closeIt(form);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    QCoreApplication::exec();
    QVERIFY(!form.isVisible());
    QCOMPARE(windows.shown, std::vector<Window>{Window::splash});
    // The splash was up before the welcome window went, so the program runs on.
    QVERIFY(windows.splash->isVisible());
    QCOMPARE(programEnding.count(), 0);
    // A later close of the already closed window opens nothing more.
    form.close();
    QCOMPARE(windows.shown.size(), size_t(1));
}

QTEST_MAIN(TestWelcomeForm)
#include "tst_WelcomeForm.moc"
