// The charts' module as the program loads it: the real module draws the
// chart it is asked for; a missing, foreign or other-version module is
// passed over for the next folder, and with none usable the chart's place
// says why.
#include "toolkit/GuessChartModule.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <memory>

using namespace hb;

namespace {

GuessChartLook look() {
    GuessChartLook l;
    l.title = "Rows of won games";
    l.categories = QStringList{"1", "2", "Lost"};
    l.setName = "Games";
    l.barColour = QColor(0, 0, 160);
    l.titleFont = QFont("Liberation Sans", 9, QFont::Bold);
    l.axisFont = QFont("Liberation Sans", 8);
    l.valueFont = QFont("Liberation Sans", 8, QFont::Bold);
    return l;
}

// A folder holding `file` under the name the program looks for.
QString folderWith(const QTemporaryDir& dir, const QString& name, const QString& file) {
    const QString folder = dir.filePath(name);
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QFileInfo(HB_REAL_MODULE).fileName());
    if (file.isEmpty()) {
        QFile text(target);
        if (text.open(QIODevice::WriteOnly))
            text.write("not a library\n");
    } else {
        QFile::copy(file, target);
    }
    return folder;
}

} // namespace

class TestGuessChartModule : public QObject {
    Q_OBJECT
private slots:
    void theRealModuleDrawsTheChart();
    void unusableModulesArePassedOver_data();
    void unusableModulesArePassedOver();
};

void TestGuessChartModule::theRealModuleDrawsTheChart() {
    QWidget window;
    GuessChartModule module({QFileInfo(HB_REAL_MODULE).path()});
    GuessChart* chart = module.make(&window, look());
    QVERIFY(module.error().isEmpty());
    auto* view = qobject_cast<QChartView*>(chart->widget());
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), &window);
    QCOMPARE(view->chart()->title(), "Rows of won games");
    QCOMPARE(view->chart()->titleFont().bold(), true);

    chart->setBars({3, 0, 7}, 8, 5);
    auto* series = qobject_cast<QBarSeries*>(view->chart()->series().value(0));
    QVERIFY(series);
    QCOMPARE(series->barSets().size(), 1);
    QBarSet* bars = series->barSets()[0];
    QCOMPARE(bars->label(), "Games");
    QCOMPARE(bars->color(), QColor(0, 0, 160));
    QCOMPARE(bars->count(), 3);
    QCOMPARE(QList<qreal>({bars->at(0), bars->at(1), bars->at(2)}), QList<qreal>({3, 0, 7}));
    auto* categories = qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(categories);
    QCOMPARE(categories->categories(), QStringList({"1", "2", "Lost"}));
    auto* counts = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(counts);
    QCOMPARE(counts->max(), 8.0);
    QCOMPARE(counts->tickCount(), 5);

    // The module is loaded once; a second chart comes from it as well.
    QVERIFY(qobject_cast<QChartView*>(module.make(&window, look())->widget()));
}

void TestGuessChartModule::unusableModulesArePassedOver_data() {
    QTest::addColumn<QString>("file"); // copied in as the module; empty: a text file
    QTest::addColumn<QString>("reason");
    QTest::newRow("a text file") << QString() << "Cannot load library";
    QTest::newRow("a library without the entry points")
        << QString(HB_FOREIGN_MODULE) << "not a chart module of this program";
    QTest::newRow("a module of another version")
        << QString(HB_OTHER_VERSION_MODULE) << "made for another version of the program";
}

void TestGuessChartModule::unusableModulesArePassedOver() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString bad = folderWith(dir, "bad", file);
    const QString missing = dir.filePath("missing");

    // Passed over for the next folder, which has the real module.
    {
        QWidget window;
        GuessChartModule module({missing, bad, QFileInfo(HB_REAL_MODULE).path()});
        QVERIFY(qobject_cast<QChartView*>(module.make(&window, look())->widget()));
        QVERIFY(module.error().isEmpty());
    }
    // With nothing else, the chart's place says why, and the window's
    // calls on it do nothing.
    QWidget window;
    GuessChartModule module({missing, bad});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the chart module cannot be used"));
    GuessChart* chart = module.make(&window, look());
    auto* text = qobject_cast<QLabel*>(chart->widget());
    QVERIFY(text);
    QCOMPARE(text->parentWidget(), &window);
    chart->setBars({1, 2, 3}, 4, 5);
    QVERIFY(text->text().startsWith("Rows of won games\n\nThe chart cannot be shown:\n"));
    QCOMPARE(module.error().count('\n'), 1); // one line for each folder
    // (Windows' own messages name the folder with backslashes.)
    QVERIFY2(module.error().contains(QDir(bad).path()) ||
                 module.error().contains(QDir::toNativeSeparators(QDir(bad).path())),
             qPrintable(module.error()));
    QVERIFY2(module.error().contains(reason), qPrintable(module.error()));
    // Tried once: the next chart says the same without looking again.
    QCOMPARE(qobject_cast<QLabel*>(module.make(&window, look())->widget())->text(), text->text());
}

QTEST_MAIN(TestGuessChartModule)
#include "tst_GuessChartModule.moc"
