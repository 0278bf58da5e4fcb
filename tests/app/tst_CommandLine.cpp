// The real program's command line and its start without a display: --help
// and --version answer without a display, anything else is refused in one
// line, and a missing display is said in one line instead of Qt's abort;
// all of it in the player's language.
#include "ProcessSignals.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Rows compare this text as a pattern, so they pass it through QRegularExpression::escape first;
// unescaped, its parentheses would be read as a group and the real message would not match. The
// final newline is part of what must be printed.
constexpr char noDisplay[] =
    "no display: Huebreaker needs a graphical session (DISPLAY or WAYLAND_DISPLAY)\n";

} // namespace

using hb::test::catchesSignals;

// Each table row is one run of the real program as a child process: the _data slot supplies the
// row, the slot of the same name fetches it, and run() starts the program and judges it. home_ is
// shared by all rows, so whatever one row leaves in its config folder is there for the next one.
class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

    // Runs the program with `arguments` and checks its status and what it
    // printed; `environment` adds to (or, with an empty value, removes from)
    // an English desktop's environment without a display.
    void run(const QStringList& arguments, const QMap<QString, QString>& environment, int status,
             const QString& out, const QString& err);

private slots:
    void answers_data();
    void answers();
    void answersInThePlayersLanguage_data();
    void answersInThePlayersLanguage();
};

void TestCommandLine::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    // QT_QPA_PLATFORM for the run; empty: unset, Qt's default platform.
    QTest::addColumn<QString>("platform");
    // The exit status expected, or a negative number for a run that must start the game; run()
    // then ends that run itself and expects status 0.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern the whole output must match
    QTest::addColumn<QString>("err"); // a pattern the whole error output must match

    // The pattern fixes the number of lines but leaves the descriptive wording free: [^\n]* stays
    // within its line, and " +" accepts any padding between the option and its text.
    const QString help = "Usage: huebreaker \\[options\\]\n"
                         "Huebreaker, a code-breaking game: [^\n]*\n[^\n]*\n\n"
                         "Options:\n"
                         "  -h, --help +Shows this help and ends.\n"
                         "  -v, --version +Shows the program's version and ends.\n";
    // Escaped because a dot in the version would otherwise match any character: 2.0 would also
    // accept 2x0.
    const QString version = QString("Huebreaker %1\n").arg(QRegularExpression::escape(HB_VERSION));
    const QString refusal = "huebreaker: %1 Try 'huebreaker --help'.\n";

    QTest::newRow("--help, no display") << QStringList{"--help"} << "" << 0 << help << "";
    QTest::newRow("-h, no display") << QStringList{"-h"} << "" << 0 << help << "";
    QTest::newRow("--version, no display") << QStringList{"--version"} << "" << 0 << version << "";
    QTest::newRow("-v, no display") << QStringList{"-v"} << "" << 0 << version << "";
    // --version comes first here, so the help wins by rank and not by position.
    QTest::newRow("--help and --version: the help")
        << QStringList{"--version", "--help"} << "" << 0 << help << "";
    // The refusal rows use offscreen, which needs no display, so status 2 cannot be mistaken for
    // the missing display's status 1. An argument wrongly accepted would start the game, and run()
    // would fail after its 20 second wait.
    QTest::newRow("an unknown option") << QStringList{"--frobnicate"} << "offscreen" << 2 << ""
                                       << refusal.arg("Unknown option 'frobnicate'\\.");
    // QApplication takes -platform out of the argument list when it is constructed, so this
    // refusal requires the arguments to be judged as they were given. The message names the whole
    // word, not a series of one-letter options.
    QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen"} << "offscreen" << 2 << ""
                                     << refusal.arg("Unknown option 'platform'\\.");
    QTest::newRow("a file name") << QStringList{"game.conf"} << "offscreen" << 2 << ""
                                 << refusal.arg("Unexpected argument 'game\\.conf'\\.");
    QTest::newRow("a value after --help") << QStringList{"--help=all"} << "offscreen" << 2 << ""
                                          << refusal.arg("Unexpected value after '--help'\\.");
    // A bad argument outweighs a valid --help: status 2 and nothing on standard output.
    QTest::newRow("help with a file name")
        << QStringList{"--help", "x"} << "offscreen" << 2 << "" << refusal.arg("Unexpected argument 'x'\\.");
    // One argument of length zero, unlike the empty list further down, which is a plain start.
    QTest::newRow("an empty argument")
        << QStringList{""} << "offscreen" << 2 << "" << refusal.arg("Unexpected argument ''\\.");
    QTest::newRow("no display, Qt's default platform")
        << QStringList{} << "" << 1 << "" << QRegularExpression::escape(noDisplay);
    // "--" alone leaves no argument to refuse, so the run gets as far as the display check and
    // ends with 1.
    QTest::newRow("only the end of options, no display")
        << QStringList{"--"} << "" << 1 << "" << QRegularExpression::escape(noDisplay);
    QTest::newRow("no display, X11 chosen")
        << QStringList{} << "xcb" << 1 << "" << QRegularExpression::escape(noDisplay);
    // QT_QPA_PLATFORM may list several platforms separated by semicolons, each with parameters
    // after a colon. Both of these need a display, so the list is refused as a single name would
    // be.
    QTest::newRow("no display, Wayland then X11")
        << QStringList{} << "wayland;xcb:nomitshm" << 1 << "" << QRegularExpression::escape(noDisplay);
    // Platforms that need no display start the game: it runs until ended.
    QTest::newRow("no display, offscreen: starts") << QStringList{} << "offscreen" << -1 << ""
                                                   << "";
    // One platform in the list that needs no display is enough to start, even when it is not the
    // first.
    QTest::newRow("no display, X11 or offscreen: starts") << QStringList{} << "xcb;offscreen" << -1 << ""
                                                          << "";
}

void TestCommandLine::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    run(arguments, {{"QT_QPA_PLATFORM", platform}}, status, out, err);
}

// No row sets a platform or a display, so a run without arguments ends at the display check with
// status 1, and the help and version rows also show that translating needs no display.
void TestCommandLine::answersInThePlayersLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("desktop"); // LANGUAGE, the desktop's languages
    QTest::addColumn<QString>("stored");  // Interface/Language in the settings file; "-": no file
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString germanHelp = "Aufruf: huebreaker \\[Optionen\\]\n"
                               "Huebreaker, ein Spiel zum Knacken von Codes: [^\n]*\n[^\n]*\n\n"
                               "Optionen:\n"
                               "  -h, --help +Zeigt diese Hilfe und endet.\n"
                               "  -v, --version +Zeigt die Version des Programms und endet.\n";
    const QString germanNoDisplay = QRegularExpression::escape(
        "keine Anzeige: Huebreaker braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY)\n");
    // Only the first line is spelled out, which is enough to tell the languages apart; the group
    // repeats per line because a dot does not match a newline.
    const QString englishHelp = "Usage: huebreaker \\[options\\]\n(.*\n)*";

    QTest::newRow("German desktop: help") << QStringList{"--help"} << "de"
                                          << "-" << 0 << germanHelp << "";
    QTest::newRow("German desktop: no display") << QStringList{} << "de"
                                                << "-" << 1 << "" << germanNoDisplay;
    // LANGUAGE is a colon-separated list in order of preference: de_AT has to be served by the
    // German texts, not passed over for the English that follows.
    QTest::newRow("German desktop: a refused option")
        << QStringList{"--frobnicate"} << "de_AT:en"
        << "-" << 2 << ""
        << "huebreaker: Unbekannte Option 'frobnicate'\\. Siehe 'huebreaker --help'\\.\n";
    QTest::newRow("German desktop: a file name")
        << QStringList{"game.conf"} << "de"
        << "-" << 2 << ""
        << "huebreaker: Unerwartetes Argument 'game\\.conf'\\. Siehe 'huebreaker --help'\\.\n";
    QTest::newRow("French desktop: no display")
        << QStringList{} << "fr"
        << "-" << 1 << ""
        << QRegularExpression::escape(
               "pas d’affichage : Huebreaker a besoin d’une session graphique (DISPLAY "
               "ou WAYLAND_DISPLAY)\n");
    QTest::newRow("Spanish desktop: a file name")
        << QStringList{"x"} << "es"
        << "-" << 2 << ""
        << "huebreaker: Argumento inesperado 'x'\\. Pruebe 'huebreaker --help'\\.\n";
    // The choice made in the Language menu speaks over the desktop's.
    QTest::newRow("German chosen, English desktop") << QStringList{"--help"} << ""
                                                    << "de" << 0 << germanHelp << "";
    QTest::newRow("English chosen, German desktop") << QStringList{"--help"} << "de"
                                                    << "en" << 0 << englishHelp << "";
    // A stored language the program does not know counts as no choice, so de from the desktop
    // decides.
    QTest::newRow("an unknown choice: the desktop's German") << QStringList{"--help"} << "de"
                                                             << "xx" << 0 << germanHelp << "";
    QTest::newRow("German desktop: the version")
        << QStringList{"--version"} << "de"
        << "-" << 0 << QString("Huebreaker %1\n").arg(QRegularExpression::escape(HB_VERSION)) << "";
}

void TestCommandLine::answersInThePlayersLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, desktop);
    QFETCH(QString, stored);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Must be the folder run() passes as XDG_CONFIG_HOME, or the program would not see the stored
    // language.
    const QString config = home_.filePath("config");
    QFile file(config + "/Huebreaker.conf");
    // A game started by an earlier row may have left settings here; without this, a "-" row might
    // not start without a file.
    file.remove();
    if (stored != "-") {
        QVERIFY(QDir().mkpath(config));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Interface]\nLanguage=" + stored.toUtf8() + "\n");
        file.close();
    }
    run(arguments, {{"LANGUAGE", desktop}}, status, out, err);
    // Reached even when a check in run() fails, since QVERIFY and QCOMPARE return only from the
    // function they stand in.
    file.remove();
}

void TestCommandLine::run(const QStringList& arguments, const QMap<QString, QString>& environment, int status,
                          const QString& out, const QString& err) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An English desktop without a display, whatever the test runs in.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(name);
    // LC_ALL and LC_MESSAGES would override LANG, which is why they are removed above as well.
    env.insert("LANG", "C.UTF-8");
    // An empty value is skipped, not inserted. It means "unset" only for the names removed above;
    // any other variable would keep the value inherited from the test's environment.
    for (auto e = environment.begin(); e != environment.end(); ++e)
        if (!e.value().isEmpty())
            env.insert(e.key(), e.value());
    // A run that starts the game keeps its files here.
    env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    env.insert("XDG_DATA_HOME", home_.filePath("data"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(HB_PROGRAM, arguments);
    QVERIFY(program.waitForStarted());
    const bool starts = status < 0;
    if (starts) {
        // Past the display check; ended from outside as a desktop would.
        QTRY_VERIFY_WITH_TIMEOUT(
            catchesSignals(program.processId()) || program.state() == QProcess::NotRunning, 20000);
        // The wait above also stops when the program has ended early; this check reports that
        // before a signal is sent to a process that is gone.
        QCOMPARE(program.state(), QProcess::Running);
        ::kill(pid_t(program.processId()), SIGTERM);
    }
    QVERIFY(program.waitForFinished(20000));
    // Checked before the exit code, which means nothing after a crash. A SIGTERM that arrived
    // before the program handled it would end it by the signal's default action and show up here
    // as CrashExit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), starts ? 0 : status);
    const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
    // Anchoring makes the pattern cover the whole output, so an empty pattern demands silence;
    // unanchored, it would match any text.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(said).hasMatch(),
             qPrintable(said));
    // A game that ran may have warned of its platform; nothing else may.
    const QString complained = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(starts ||
                 QRegularExpression(QRegularExpression::anchoredPattern(err)).match(complained).hasMatch(),
             qPrintable(complained));
}

// The test itself runs without a GUI application, so it needs no display either; only the child
// process deals with platforms.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
