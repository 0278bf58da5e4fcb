// The real message box as a screen reader gets it: the text on show, and
// what is told to the reader besides it.
#include "toolkit/QtQuestions.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace hb;

// Runs a real modal message box and inspects it from inside its own event loop. The message call
// blocks until the box is answered, so a timer started beforehand finds the active box, copies its
// texts into locals and clicks OK; the comparisons run only after the call returns. A row with
// empty spoken text takes the plain call, the other the spoken one.
class TestQtQuestions : public QObject {
    Q_OBJECT
private slots:
    void spokenText_data() {
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QString() << "Sorry, you have lost.";
        QTest::newRow("with the code told") << "The code was Red, Blue, Green, Yellow"
                                            << "Sorry, you have lost.\nThe code was Red, Blue, Green, Yellow";
    }
    void spokenText() {
        QFETCH(QString, spoken);
        QFETCH(QString, name);
        QString shown, read, described;
        bool answered = false;
        // Reads the box once it is up, then presses OK; the watchdog closes
        // anything left open.
        QTimer look;
        look.setInterval(10);
        connect(&look, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks go on every 10 ms, so early ones may find no box yet and later ones must not
            // answer twice.
            if (!box || answered)
                return;
            answered = true;
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            shown = label ? label->text() : QString("no label");
            // The label's accessible name carries the visible text plus the spoken addition, while
            // the box's description carries the addition alone.
            read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            described = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
            box->button(QMessageBox::Ok)->click();
        });
        look.start();
        // Without this a box the poll fails to recognise would block the test for good.
        QTimer::singleShot(5000, [] {
            if (QWidget* open = QApplication::activeModalWidget())
                open->close();
        });
        QtQuestions questions;
        const int answer = spoken.isEmpty()
                               ? questions.messageBox("Sorry, you have lost.", styleOk, "Huebreaker")
                               : questions.messageBoxSpoken("Sorry, you have lost.", styleOk, "Huebreaker",
                                                            spoken.toStdString());
        QVERIFY(answered);
        QCOMPARE(answer, int(answerOk));
        QCOMPARE(shown, "Sorry, you have lost.");
        QCOMPARE(read, name);
        QCOMPARE(described, spoken);
    }
};

QTEST_MAIN(TestQtQuestions)
#include "tst_QtQuestions.moc"
