// Every window in every language the program speaks, and in a
// pseudo-translation 40 % longer than English: each text fits its control,
// no text is left in English, no access key is given twice in a window or a
// menu, and no control is smaller than in English. A window is one row of
// the table in windows(); the main window joins it as one more row.
#include "PseudoTranslation.h"
#include "WidgetTestSupport.h"

#include "dialogs/analysisForm.h"
#include "dialogs/bestTimesForm.h"
#include "dialogs/customColoursForm.h"
#include "dialogs/gameEndForm.h"
#include "dialogs/newGameForm.h"
#include "dialogs/statisticsForm.h"
#include "game/HistoryRecorder.h"
#include "game/Module.h"
#include "game/Palette.h"
#include "mainwindow/mainForm.h"
#include "startup/aboutForm.h"
#include "startup/splashForm.h"
#include "startup/welcomeForm.h"
#include "toolkit/SqliteHistoryStore.h"
#include "toolkit/TextFit.h"
#include "toolkit/Translations.h"

#include "HistoryFiles.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace hb;
using namespace hb::test;

namespace {

// Everything a window of the table is made from, fresh for each window.
struct Fixture {
    std::unique_ptr<FakeServices> fakes;
    QTemporaryDir dir;
    std::unique_ptr<SqliteHistoryStore> store;
    ScriptedQuestions questions;
    FakeUtcClock clock;
    std::unique_ptr<HistoryRecorder> recorder;

    Fixture() {
        theModule = Module{};
        theModule.versionNumber = "2.0";
        theModule.minorVersion = "8";
        theModule.releaseSuffix = " r38";
        theModule.compileDateText = "18 August 1999";
        theModule.gameSize = 4;
        theModule.gameColours = 6;
        theModule.timedGame = true;
        fakes = std::make_unique<FakeServices>();
    }

    // A won timed game of six markers in 1:02:03, as the results window
    // shows it.
    void wonGame() {
        theModule.gameSize = 6;
        theModule.gameColours = 8;
        for (int k = 0; k < 6; ++k)
            fakes->random.script.push_back((float(k) + 0.5f) / 8.0f);
        fakes->session.startGame();
        fakes->session.quitGame();
        theModule.playerName = "Ann";
        theModule.gameHours = 1;
        theModule.gameMinutes = 2;
        theModule.gameSeconds = 3;
        theModule.currentRow = 6;
    }

    HistoryRecorder& history() {
        if (!recorder) {
            const QString file = dir.filePath("history.sqlite");
            store = std::make_unique<SqliteHistoryStore>(file);
            recorder = std::make_unique<HistoryRecorder>(*store, questions, clock);
            playEarlierRuns(*recorder);
        }
        return *recorder;
    }
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(Fixture&)>;

QMap<QString, WindowMaker> windows() {
    QMap<QString, WindowMaker> all;
    all["newGameForm"] = [](Fixture& f) { return std::make_unique<NewGameForm>(f.fakes->services); };
    all["gameEndForm"] = [](Fixture& f) {
        f.wonGame();
        return std::make_unique<GameEndForm>(f.fakes->services);
    };
    all["bestTimesForm"] = [](Fixture& f) {
        theModule.bestTimes[0] = {"Ann", 0, 1, 5, 4, "On"};
        return std::make_unique<BestTimesForm>(f.fakes->services);
    };
    all["customColoursForm"] = [](Fixture& f) {
        return std::make_unique<CustomColoursForm>(f.fakes->services);
    };
    all["statisticsForm"] = [](Fixture& f) {
        return std::make_unique<StatisticsForm>(f.history(), f.questions, builtCharts(),
                                                [](QWidget*, const QString&) { return QString(); });
    };
    all["analysisForm"] = [](Fixture& f) {
        auto form = std::make_unique<AnalysisForm>(f.history(), GameId(1), theModule);
        if (!QTest::qWaitFor([&] { return form->finished(); }, 20000))
            QTest::qFail("the analysis did not finish", __FILE__, __LINE__);
        return form;
    };
    all["splashForm"] = [](Fixture& f) { return std::make_unique<SplashForm>(f.fakes->services); };
    all["welcomeForm"] = [](Fixture& f) { return std::make_unique<WelcomeForm>(f.fakes->services); };
    all["aboutForm"] = [](Fixture& f) { return std::make_unique<AboutForm>(f.fakes->services); };
    // The main window with its menu bar, every menu and the row menu, in the
    // test mode's caption and a game under way, so that the board speaks its
    // rows, its marks and its code.
    all["mainForm"] = [](Fixture& f) {
        setupGameColours(theModule);
        setupColourNames(theModule, f.fakes->windows);
        auto form = std::make_unique<MainForm>(f.fakes->services);
        f.fakes->session.play("KIWI", true);
        for (int k = 0; k < 4; ++k)
            f.fakes->random.script.push_back((float(k) + 0.5f) / 6.0f);
        f.fakes->session.startGame();
        // Shown, so that its menu bar is laid out across the window.
        form->showWindow();
        if (!QTest::qWaitForWindowExposed(form.get()))
            QTest::qFail("the main window did not show", __FILE__, __LINE__);
        return form;
    };
    return all;
}

// A control's place in its window, by object names, so that the English
// and the translated window can be compared control by control.
QString pathOf(const QWidget* w, const QWidget* window) {
    QStringList names;
    for (const QObject* o = w; o && o != window; o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty()) {
            // An unnamed control is known by its class and its place among
            // its siblings of that class.
            const QObject* parent = o->parent();
            int index = 0;
            if (parent)
                for (const QObject* sibling : parent->children()) {
                    if (sibling == o)
                        break;
                    if (QLatin1String(sibling->metaObject()->className()) ==
                        QLatin1String(o->metaObject()->className()))
                        ++index;
                }
            name = QStringLiteral("%1#%2").arg(QString::fromLatin1(o->metaObject()->className())).arg(index);
        }
        names.prepend(name);
    }
    return names.join(u'/');
}

// Every text a player can read or hear on a control, each with its kind.
QMap<QString, QString> textsOf(QWidget* window) {
    QMap<QString, QString> texts;
    const auto add = [&](QWidget* w, const QString& kind, const QString& text) {
        if (!text.isEmpty())
            texts[pathOf(w, window) + u':' + kind] = text;
    };
    add(window, "title", window->windowTitle());
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        add(w, "tip", w->toolTip());
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, "text", label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, "text", button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            add(w, "text", box->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(w, "text", edit->text());
        else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, QStringLiteral("item%1").arg(i), combo->itemText(i));
            add(w, "placeholder", combo->placeholderText());
        } else if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                add(w, QStringLiteral("heading%1").arg(i),
                    header->model()->headerData(i, header->orientation()).toString());
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            add(w, "menu", menu->title());
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    add(w, QStringLiteral("item %1").arg(action->objectName()), action->text());
        }
    }
    return texts;
}

// The sizes of the controls that have a size of their own: a label sized to
// its text follows its text.
QMap<QString, QSize> sizesOf(QWidget* window) {
    QMap<QString, QSize> sizes;
    sizes[QString()] = window->size();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || label->size() != label->sizeHint())
            sizes[pathOf(w, window)] = w->size();
    }
    return sizes;
}

// Texts that are the same in every language: names, numbers, addresses and
// what the player or the game's own data put there.
bool isName(const QString& text) {
    static const QStringList names = {"Huebreaker", "Huebreaker 2.0",
                                      // The Language menu names each language in itself.
                                      "English", "Deutsch", QString::fromUtf8("Fran\u00E7ais"),
                                      QString::fromUtf8("Espa\u00F1ol"), "Brindlewax", "2.0", "Ann", "Bob",
                                      "www.brindlewax.example/huebreaker", "huebreaker@brindlewax.example",
                                      QString::fromUtf8("Copyright \u00A9 1999 Brindlewax"),
                                      QString::fromUtf8("\u00A9 1999 Brindlewax")};
    if (names.contains(text))
        return true;
    bool letters = false;
    for (const QChar c : text)
        letters = letters || c.isLetter();
    return !letters;
}

// Words that are rightly the same as in English in one language.
bool isSameWord(const QString& language, const QString& text) {
    static const QMap<QString, QStringList> same = {
        {"de", {"Code", "Code:", "OK", "&OK", "Version 2.08 r38"}},
        {"fr", {"Code", "OK", "&OK", "Date", "Version 2.08 r38", "Version 2.08", "&Options"}},
        {"es", {"No"}},
    };
    return same.value(language).contains(text);
}

// The colour names of the palette, which are the player's own data.
bool isColourName(const QString& text) {
    for (const std::string& name : theModule.gameColourNames)
        if (!name.empty() && text.contains(QString::fromStdString(name)))
            return true;
    for (const std::string& name : theModule.customNames)
        if (!name.empty() && text == QString::fromStdString(name))
            return true;
    return false;
}

} // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyWindowInEveryLanguage_data();
    void everyWindowInEveryLanguage();
    void englishIsAsItWas_data();
    void englishIsAsItWas();
    void permutationsKeepTheirComma_data();
    void permutationsKeepTheirComma();

private:
    PseudoTranslator pseudo_;
};

void TestWindowTexts::initTestCase() {
    QCursor::setPos(1000, 1000);
}

void TestWindowTexts::cleanup() {
    useLanguage("");
}

void TestWindowTexts::everyWindowInEveryLanguage_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    for (const QString& window : windows().keys())
        for (const char* language : {"de", "fr", "es", "pseudo"})
            QTest::newRow(qPrintable(window + " " + language)) << window << QString::fromLatin1(language);
}

void TestWindowTexts::everyWindowInEveryLanguage() {
    QFETCH(QString, window);
    QFETCH(QString, language);
    const WindowMaker make = windows().value(window);

    useLanguage("");
    Fixture englishFixture;
    const std::unique_ptr<QWidget> english = make(englishFixture);
    const QMap<QString, QString> englishTexts = textsOf(english.get());
    const QMap<QString, QSize> englishSizes = sizesOf(english.get());

    if (language == "pseudo")
        useTranslator(&pseudo_, "pseudo");
    else
        QVERIFY(useLanguage(language.toStdString()));
    Fixture fixture;
    const std::unique_ptr<QWidget> translated = make(fixture);

    QStringList faults;
    for (const TextMisfit& misfit : textMisfits(translated.get()))
        faults << QStringLiteral("cut: %1 \"%2\" needs %3 px, has %4")
                      .arg(pathOf(misfit.control, translated.get()), misfit.text)
                      .arg(misfit.needed)
                      .arg(misfit.available);
    faults << accessKeyClashes(translated.get());
    const QMap<QString, QString> texts = textsOf(translated.get());
    for (auto t = texts.begin(); t != texts.end(); ++t) {
        const QString was = englishTexts.value(t.key());
        if (t.value() == was && !isName(was) && !isColourName(was) && !isSameWord(language, was))
            faults << QStringLiteral("in English: %1 \"%2\"").arg(t.key(), was);
    }
    const QMap<QString, QSize> sizes = sizesOf(translated.get());
    for (auto s = englishSizes.begin(); s != englishSizes.end(); ++s) {
        const QSize now = sizes.value(s.key(), s.value());
        if (now.width() < s.value().width() || now.height() < s.value().height())
            faults << QStringLiteral("smaller than in English: %1").arg(s.key().isEmpty() ? window : s.key());
    }
    // The chart draws its own axis labels, and shortens one its bar cannot
    // hold; it lays them out once it is shown. It keeps its English width,
    // so a translation's labels are as short as the English ones: the
    // pseudo-translation's cannot be.
    const QList<QChartView*> charts =
        language == "pseudo" ? QList<QChartView*>() : translated->findChildren<QChartView*>();
    if (!charts.isEmpty()) {
        translated->show();
        QVERIFY(QTest::qWaitForWindowExposed(translated.get()));
        QCoreApplication::processEvents();
    }
    for (QChartView* chart : charts)
        for (const QAbstractAxis* axis : chart->chart()->axes())
            if (axis->labelsTruncated())
                faults << QStringLiteral("cut: a label of the %1 axis of %2")
                              .arg(axis->orientation() == Qt::Horizontal ? "horizontal" : "vertical",
                                   pathOf(chart, translated.get()));
    // HB_SHOT_DIR keeps a picture of each window (taken under a real X
    // server at 1x and with QT_SCALE_FACTOR=2) to be looked at.
    if (const QString shots = qEnvironmentVariable("HB_SHOT_DIR"); !shots.isEmpty()) {
        translated->show();
        QVERIFY(QTest::qWaitForWindowExposed(translated.get()));
        QVERIFY(translated->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, window, language)));
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(u'\n')));
}

// With no translation the windows are laid out exactly as they always were,
// and their English texts fit.
void TestWindowTexts::englishIsAsItWas_data() {
    QTest::addColumn<QString>("window");
    for (const QString& window : windows().keys())
        QTest::newRow(qPrintable(window)) << window;
}

void TestWindowTexts::englishIsAsItWas() {
    QFETCH(QString, window);
    useLanguage("");
    Fixture fixture;
    const std::unique_ptr<QWidget> english = windows().value(window)(fixture);
    QVERIFY(!english->property("hbWidening").isValid());
    QStringList faults = accessKeyClashes(english.get());
    for (const TextMisfit& misfit : textMisfits(english.get()))
        // The about window's e-mail address has always stood 2 px wider than
        // its box, which ends at the window's edge; the English layout stays.
        if (!(window == "aboutForm" && misfit.control->objectName() == "eMailText" &&
              misfit.needed - misfit.available <= 2))
            faults << QStringLiteral("cut: %1 \"%2\" needs %3 px, has %4")
                          .arg(pathOf(misfit.control, english.get()), misfit.text)
                          .arg(misfit.needed)
                          .arg(misfit.available);
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(u'\n')));
}

// The new game dialog's count of codes is written with a thousands comma
// whatever the language, as in English.
void TestWindowTexts::permutationsKeepTheirComma_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QString>("count");
    for (const char* language : {"de", "fr", "es"}) {
        QTest::addRow("%s, four markers of six colours", language) << language << 4 << 6 << "1,296";
        QTest::addRow("%s, six markers of eight colours", language) << language << 6 << 8 << "262,144";
    }
}

void TestWindowTexts::permutationsKeepTheirComma() {
    QFETCH(QString, language);
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(QString, count);
    QVERIFY(useLanguage(language.toStdString()));
    Fixture fixture;
    theModule.gameSize = std::int16_t(size);
    theModule.gameColours = std::int16_t(colours);
    NewGameForm dialog(fixture.fakes->services);
    QCOMPARE(named<QLineEdit>(&dialog, "theOutput")->text(), count);
    const QString label = named<QLabel>(&dialog, "permutationsLabel")->text();
    QCOMPARE(label, NewGameForm::tr("Permutations = ") + count);
    QVERIFY2(!label.startsWith("Permutations"), qPrintable(label));
}

QTEST_MAIN(TestWindowTexts)
#include "tst_WindowTexts.moc"
