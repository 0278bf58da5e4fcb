// The main window shows the game again once for each event the session
// tells, and not besides: a colour put by the pointer, a Check and a winning
// Check, played through the real window.
#include "Fakes.h"
#include "MainFormTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace hb;
using namespace hb::test;

class TestRepaintsPerEvent : public QObject {
    Q_OBJECT
private slots:
    void oncePerEvent_data();
    void oncePerEvent();
};

void TestRepaintsPerEvent::oncePerEvent_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("colour put") << "put" << QStringList{"boxChanged 1 2", "frameChanged"};
    QTest::newRow("Check") << "check" << QStringList{"rowChecked 1 0 0"};
    QTest::newRow("winning Check") << "win" << QStringList{"rowChecked 1 4 0", "gameWon"};
}

void TestRepaintsPerEvent::oncePerEvent() {
    QFETCH(QString, operation);
    QFETCH(QStringList, events);
    FormFixture f;
    MainForm& form = *f.form;
    theModule.timedGame = false; // no best time to offer: the events are the game's own
    f.fakes.random.script = drawsFor({0, 1, 2, 3}, 6);
    item(form, "mnuGameStartGame")->trigger();
    const std::vector<int> row =
        operation == "win" ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{5, 5, 5, 5};
    if (operation == "put") {
        pointAt(guessBox(form, 1, 2));
        openFrameFully(form);
    } else {
        for (int k = 0; k < 4; ++k)
            pickColour(form, 1, k, row[static_cast<std::size_t>(k)]);
    }

    QSignalSpy repaints(&form, &MainForm::stateShown);
    f.fakes.events.log.clear();
    if (operation == "put")
        QTest::mouseClick(colourChoice(form, 4), Qt::LeftButton);
    else
        QTest::mouseClick(checkButton(form), Qt::LeftButton);
    QCoreApplication::sendPostedEvents();

    QStringList told;
    for (const std::string& event : f.fakes.events.log)
        told << QString::fromStdString(event);
    QCOMPARE(told, events);
    QCOMPARE(repaints.count(), events.size());
}

QTEST_MAIN(TestRepaintsPerEvent)
#include "tst_RepaintsPerEvent.moc"
