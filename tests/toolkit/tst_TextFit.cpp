// The measures of texts against their controls and the widening of a
// window for a longer translation, on a small window of fixed geometry.
#include "toolkit/ColourBox.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <memory>

using namespace hb;

namespace {

// A window laid out for short texts: a label, a button beside it, a
// coloured box below.
struct Window {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QLabel* label;
    QPushButton* button;
    ColourBox* box;
    explicit Window(const QString& labelText) {
        dialog->setObjectName("window");
        dialog->setFixedSize(300, 100);
        label = new QLabel(labelText, dialog.get());
        label->setGeometry(10, 10, 120, 20);
        button = new QPushButton("&Play", dialog.get());
        button->setGeometry(140, 10, 80, 26);
        box = new ColourBox(dialog.get());
        box->setGeometry(100, 50, 20, 20);
    }
};

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { useTranslator(nullptr, ""); }

    void aTextTooLongForItsControl() {
        Window w(QString(60, u'M'));
        const QList<TextMisfit> misfits = textMisfits(w.dialog.get());
        QCOMPARE(misfits.size(), 1);
        QCOMPARE(misfits[0].control, w.label);
        QVERIFY(misfits[0].needed > misfits[0].available);
        Window fits("Short");
        QVERIFY(textMisfits(fits.dialog.get()).isEmpty());
    }

    // A box made after a label lies over its text: the text must end before
    // it.
    void aBoxOverTheText() {
        QDialog dialog;
        auto* label = new QLabel("Or e-mail:", &dialog);
        label->setGeometry(10, 10, 200, 20);
        auto* box = new QLineEdit(&dialog);
        box->setGeometry(30, 10, 100, 20);
        QCOMPARE(textMisfits(&dialog).size(), 1);
        box->move(10 + label->fontMetrics().horizontalAdvance(label->text()) + 2, 10);
        QVERIFY(textMisfits(&dialog).isEmpty());
    }

    // Without a translation nothing moves, even a text that is cut.
    void englishIsNeverWidened() {
        Window w(QString(20, u'M'));
        fitTextsAndGrow(w.dialog.get());
        QCOMPARE(w.dialog->size(), QSize(300, 100));
        QCOMPARE(w.label->geometry(), QRect(10, 10, 120, 20));
    }

    // With a translation the window widens until the text fits; neighbours
    // keep their order, the box its width, and nothing becomes smaller.
    void aTranslationWidensTheWindow() {
        QTranslator translator;
        useTranslator(&translator, "xx");
        Window w(QString(20, u'M'));
        QVERIFY(!textMisfits(w.dialog.get()).isEmpty());
        fitTextsAndGrow(w.dialog.get());
        QVERIFY(textMisfits(w.dialog.get()).isEmpty());
        QVERIFY(w.dialog->width() > 300);
        QCOMPARE(w.dialog->height(), 100);
        QVERIFY(w.label->width() > 120);
        QVERIFY(w.button->x() >= w.label->geometry().right());
        QVERIFY(w.button->width() >= 80);
        QCOMPARE(w.box->size(), QSize(20, 20));
        // Fitting again after a shorter text never narrows it.
        const int width = w.dialog->width();
        w.label->setText("Short");
        fitTextsAndGrow(w.dialog.get());
        QCOMPARE(w.dialog->width(), width);
    }

    // A text longer than the widest widening stays cut, and is reported.
    void tooLongEvenWidened() {
        QTranslator translator;
        useTranslator(&translator, "xx");
        Window w(QString(200, u'M'));
        fitTextsAndGrow(w.dialog.get());
        QCOMPARE(w.dialog->width(), int(300 * largestWidening));
        QCOMPARE(textMisfits(w.dialog.get()).size(), 1);
    }

    void accessKeys_data() {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<int>("clashes");
        QTest::newRow("all different") << QStringList{"&Play", "&Quit"} << QStringList{"&New", "&Open"} << 0;
        QTest::newRow("two buttons") << QStringList{"&Play", "&Pause"} << QStringList{} << 1;
        QTest::newRow("case does not matter") << QStringList{"&Play", "&pause"} << QStringList{} << 1;
        QTest::newRow("a doubled & is no key")
            << QStringList{"&Play", "Fish && &Chips", "P&&Q"} << QStringList{} << 0;
        QTest::newRow("two menu items") << QStringList{} << QStringList{"&Start Game", "&Statistics..."} << 1;
        QTest::newRow("menu and window apart")
            << QStringList{"&Statistics"} << QStringList{"&Start Game"} << 0;
    }
    void accessKeys() {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, menu);
        QFETCH(int, clashes);
        QWidget window;
        window.setObjectName("window");
        for (const QString& text : buttons)
            new QPushButton(text, &window);
        auto* bar = new QMenuBar(&window);
        QMenu* game = bar->addMenu("&Game");
        game->setObjectName("mnuGame");
        for (const QString& text : menu)
            game->addAction(text);
        const QStringList found = accessKeyClashes(&window);
        QCOMPARE(found.size(), clashes);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_TextFit.moc"
