#include "CommandLine.h"

#include "game/LanguageChoice.h"
#include "toolkit/QtSettingsStore.h"
#include "toolkit/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

namespace hb {
namespace {

constexpr char programName[] = "huebreaker";

// The command line's texts, in a context of their own.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(hb::CommandLine)
};

void print(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
    std::fflush(to);
}

// Refuses what the program does not take, in one line that names --help.
int refuse(const QString& why) {
    print(stderr, QStringLiteral("%1: %2 ").arg(programName, why) +
                      CommandLine::tr("Try '%1 --help'.").arg(programName) + '\n');
    return 2;
}

// Any argument ends the program: the help, the version or a refusal.
std::optional<int> answerArguments() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLine::tr("Huebreaker, a code-breaking game: find the hidden code of "
                        "coloured markers in ten rows.\nIt needs a graphical "
                        "session and takes no other arguments."));
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, CommandLine::tr("Shows this help and ends."));
    const QCommandLineOption version({"v", "version"},
                                     CommandLine::tr("Shows the program's version and ends."));
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(CommandLine::tr("Unexpected argument '%1'.").arg(extra.first()));
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Huebreaker %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt; // only "--", the end of options
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
// Whether Qt's platform, as chosen, draws through a display server: the
// default one does (X11, or Wayland); offscreen and the like do not.
bool platformNeedsDisplay() {
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (chosen.isEmpty())
        return true;
    // A list is tried in order, each name with its options after a colon.
    for (const QString& entry : chosen.split(';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(':', 0, 0);
        if (name != "xcb" && !name.startsWith("wayland"))
            return false;
    }
    return true;
}
#endif

// The player's language for what the command line says: the translation
// the windows will speak, from the stored choice and the desktop's
// languages, installed while the answer is printed and removed after.
class SpokenLanguage {
public:
    SpokenLanguage() {
        QtSettingsStore store;
        installTranslations(loadLanguage(store));
    }
    ~SpokenLanguage() { useLanguage(""); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;
};

} // namespace

std::optional<int> settleBeforeWindows(int argc, char* argv[]) {
    bool displayMissing = false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Without a display Qt's platform cannot start, and Qt aborts the
    // program with a page of advice.
    displayMissing = platformNeedsDisplay() && qEnvironmentVariableIsEmpty("DISPLAY") &&
                     qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
    if (argc <= 1 && !displayMissing)
        return std::nullopt;

    // Qt's parser and translators need an application object; a plain core
    // one needs no display and is gone before the program's own is made.
    // The usage line names the program as the player types it, wherever it
    // was started from.
    std::vector<char*> arguments(argv, argv + argc);
    std::string name = programName;
    if (arguments.empty()) // started with no name at all
        arguments.push_back(nullptr);
    arguments[0] = name.data();
    int count = static_cast<int>(arguments.size());
    QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationName("Huebreaker");
    QCoreApplication::setApplicationVersion(HB_VERSION);
    const SpokenLanguage language;

    if (argc > 1)
        if (const std::optional<int> status = answerArguments())
            return status;
    if (displayMissing) {
        print(stderr, CommandLine::tr("no display: Huebreaker needs a graphical session (DISPLAY or "
                                      "WAYLAND_DISPLAY)") +
                          '\n');
        return 1;
    }
    return std::nullopt;
}

} // namespace hb
