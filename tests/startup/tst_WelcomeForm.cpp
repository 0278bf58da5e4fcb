// The welcome window leads to the splash however it is closed.
#include "WidgetTestSupport.h"
#include "game/Module.h"
#include "startup/welcomeForm.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>

using hb::WelcomeForm;
using hb::Window;
using hb::test::FakeServices;
using hb::test::named;

Q_DECLARE_METATYPE(std::function<void(WelcomeForm&)>)

class WelcomeFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void showsTheWelcome();
    void closingOpensTheSplashOnce_data();
    void closingOpensTheSplashOnce();
};

void WelcomeFormTest::init() {
    hb::theModule = hb::Module{};
    hb::theModule.versionNumber = "2.0";
    hb::theModule.minorVersion = "8";
}

void WelcomeFormTest::showsTheWelcome() {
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

void WelcomeFormTest::closingOpensTheSplashOnce_data() {
    using Close = std::function<void(WelcomeForm&)>;
    QTest::addColumn<Close>("closeIt");
    QTest::newRow("Continue") << Close(
        [](WelcomeForm& f) { QTest::mouseClick(named<QPushButton>(&f, "continueButton"), Qt::LeftButton); });
    QTest::newRow("Enter on the default button")
        << Close([](WelcomeForm& f) { QTest::keyClick(&f, Qt::Key_Return); });
    QTest::newRow("close box") << Close([](WelcomeForm& f) { f.close(); });
    QTest::newRow("Escape") << Close([](WelcomeForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
}

void WelcomeFormTest::closingOpensTheSplashOnce() {
    QFETCH(std::function<void(WelcomeForm&)>, closeIt);
    FakeServices fakes;
    WelcomeForm form(fakes.services);
    form.show();
    closeIt(form);
    QVERIFY(!form.isVisible());
    QCOMPARE(fakes.windows.shown, std::vector<Window>{Window::splash});
    // A later close of the already closed window opens nothing more.
    form.close();
    QCOMPARE(fakes.windows.shown.size(), size_t(1));
}

QTEST_MAIN(WelcomeFormTest)
#include "tst_WelcomeForm.moc"
