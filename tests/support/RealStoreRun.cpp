#include "RealStoreRun.h"

#include "DialogChoices.h"
#include "Fakes.h"
#include "StoreKeys.h"
#include "game/GameSession.h"
#include "game/Module.h"
#include "game/NewGame.h"
#include "game/Palette.h"
#include "game/Services.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "toolkit/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <set>

namespace hb::test {

namespace {

// Uniform draws from a fixed generator, so every input replays exactly; a
// draw loop that never ends is a broken rule, not a hang.
class Xorshift : public RandomSource {
public:
    void reseedFromClock() override {}
    float next() override {
        ++draws;
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ULL << 24);
    }
    long draws = 0;

private:
    std::uint64_t state_ = 88172645463325252ULL;
};

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

const char* runRealStore(const QByteArray& fileContent, const QString& folder) {
    // A fresh folder for every run: QSettings caches a parsed file by its
    // path and takes a file of the same size and modification time (to the
    // millisecond) for the one it parsed before.
    static long runs = 0;
    QDir(folder + "/" + QString::number(runs)).removeRecursively();
    const QString path = folder + "/" + QString::number(++runs);
    if (!QDir().mkpath(path))
        return "the input could not be written";
    QDir dir(path);
    const QString file = dir.filePath("Huebreaker.conf");
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(fileContent) != fileContent.size())
            return "the input could not be written";
    }

    theModule = Module{};
    QtSettingsStore store(file);
    FakeClock clock;
    Xorshift random;
    ScriptedQuestions questions;
    FakeLauncher launcher;
    FakeWindowManager windows;
    GameSession session(theModule, store, clock, random, questions, windows);
    FakeHistoryStore historyStore;
    FakeUtcClock utc;
    HistoryRecorder history(historyStore, questions, utc);
    Services services{store, clock, random, questions, launcher, windows, session, history};

    Main(theModule, services, [] { return std::string(); });
    Module& m = theModule;
    if (windows.shown.size() != 1)
        return "start-up opens one first window";
    if (!keepsPaletteRules(m.gameColourValues))
        return "the colours in play keep the palette rules";

    m.gameSize = mappedGameSize(m.gameSize);
    m.gameColours = mappedGameColours(m.gameColours);
    m.playerName = nameAtLoad(m.playerName).playerName;
    m.colourRepetition = false;
    session.startGame();
    if (!session.gameRunning())
        return "a game starts";
    if (random.draws > 1'000'000)
        return "the code draw ends";
    const int n = m.gameSize;
    const std::vector<int> hidden = session.hiddenCode();
    if (static_cast<int>(std::set<int>(hidden.begin(), hidden.end()).size()) != n)
        return "no repeated colour in the code";
    for (int i = 0; i < n; ++i)
        session.putColour(1, i, i % m.gameColours);
    session.check();

    if (!saveSettings(theModule, store, questions) || !questions.asked.empty())
        return "a save to a working store succeeds without a message";
    // A kept copy is the file exactly as it was found, and there is one at
    // most.
    const QStringList copies = store.keptCopies();
    if (copies.size() > 1)
        return "one copy of the store as found";
    if (!copies.isEmpty() && contentOf(copies.first()) != fileContent)
        return "the kept copy is the store as found";
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name != "Huebreaker.conf" && (copies.isEmpty() || dir.filePath(name) != copies.first()))
            return "a save leaves no other file behind";

    // QSettings takes a file of the same size and modification time (to the
    // millisecond) under a name it has read for the one it read then, and
    // here the input and the saves follow each other that fast: every file
    // is read under a new name.
    auto copied = [&](const QString& from, const QString& name) {
        const QString to = dir.filePath(name);
        return QFile::copy(from, to) ? to : QString();
    };
    const QString saved = copied(file, "saved.conf");
    const QString next = copied(file, "next.conf");
    if (saved.isEmpty() || next.isEmpty())
        return "the saved store could not be copied";
    if (!m.saveSettingsOnExit)
        return QtSettingsStore(saved).get("Game Settings", "Save Settings") ==
                       std::optional<std::string>("False")
                   ? nullptr
                   : "settings kept off are saved as off";
    // The next run loads what was saved and saves it again.
    theModule = Module{};
    QtSettingsStore again(next);
    loadSettings(theModule, again);
    if (theModule.configurationCreated)
        return "what was saved loads";
    if (!saveSettings(theModule, again, questions) || !questions.asked.empty())
        return "the second save succeeds";
    const QString savedAgain = copied(next, "saved-again.conf");
    if (savedAgain.isEmpty())
        return "the saved store could not be copied";
    // The program's 53 values match; keys of someone else's with odd names
    // are not always written back by QSettings under the name it read.
    QtSettingsStore firstSave(saved), secondSave(savedAgain);
    for (const auto& [section, key] : keysInOrder())
        if (firstSave.get(section, key) != secondSave.get(section, key))
            return "the two saves match";
    dir.removeRecursively();
    return nullptr;
}

} // namespace hb::test
