#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

namespace hb {
namespace {

constexpr char programName[] = "huebreaker";

QString tr(const char* text) {
    return QCoreApplication::translate("hb::CommandLine", text);
}

void print(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), to);
    std::fflush(to);
}

// Refuses what the program does not take, in one line that names --help.
int refuse(const QString& why) {
    print(stderr,
          QStringLiteral("%1: %2 ").arg(programName, why) + tr("Try '%1 --help'.").arg(programName) + '\n');
    return 2;
}

// Any argument ends the program: the help, the version or a refusal. Qt's
// parser needs an application object for its usage line; a plain core one
// needs no display and is gone before the program's own is made.
std::optional<int> answerArguments(int argc, char* argv[]) {
    // The usage line names the program as the player types it, wherever it
    // was started from.
    std::vector<char*> arguments(argv, argv + argc);
    std::string name = programName;
    arguments[0] = name.data();
    int count = argc;
    QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationName("Huebreaker");
    QCoreApplication::setApplicationVersion(HB_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Huebreaker, a code-breaking game: find the hidden code of coloured "
                                        "markers in ten rows.\nIt needs a graphical session and takes no "
                                        "other arguments."));
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, tr("Shows this help and ends."));
    const QCommandLineOption version({"v", "version"}, tr("Shows the program's version and ends."));
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(tr("Unexpected argument '%1'.").arg(extra.first()));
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

} // namespace

std::optional<int> settleBeforeWindows(int argc, char* argv[]) {
    if (argc > 1)
        if (const std::optional<int> status = answerArguments(argc, argv))
            return status;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Without a display Qt's platform cannot start, and Qt aborts the
    // program with a page of advice.
    if (platformNeedsDisplay() && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        print(stderr,
              tr("no display: Huebreaker needs a graphical session (DISPLAY or WAYLAND_DISPLAY)") + '\n');
        return 1;
    }
#endif
    return std::nullopt;
}

} // namespace hb
