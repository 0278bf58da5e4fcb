// The game history on Windows: the file is history.sqlite in the user's
// application data folder, written and read back through Qt's SQLite
// driver as this build ships it.
#include "toolkit/SqliteHistoryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace hb;

class tst_HistoryFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Huebreaker")); }

    void fileInTheApplicationData() {
        const QString appData = qEnvironmentVariable("APPDATA");
        QVERIFY(!appData.isEmpty());
        QCOMPARE(
            QDir::toNativeSeparators(SqliteHistoryStore::defaultFile()).toLower(),
            (QDir::toNativeSeparators(appData) + QStringLiteral("\\Huebreaker\\history.sqlite")).toLower());
    }

    // A won game recorded by one run is in the file for the next.
    void gameReadBack() {
        QFile::remove(SqliteHistoryStore::defaultFile());
        GameId id = 0;
        {
            SqliteHistoryStore store(SqliteHistoryStore::defaultFile());
            QCOMPARE(store.open({})->access, HistoryOpened::Access::readWrite);
            GameStart start;
            start.started = "2027-01-02T10:00:00Z";
            start.player = "Ann";
            start.timed = true;
            start.palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
            QCOMPARE(store.addGame(start, id), HistoryFault::none);
            QCOMPARE(store.endGame(id, {Outcome::won, "2027-01-02T10:01:05Z", 65, "1234"}),
                     HistoryFault::none);
        }
        QVERIFY(QFile::exists(SqliteHistoryStore::defaultFile()));
        SqliteHistoryStore store(SqliteHistoryStore::defaultFile());
        QCOMPARE(store.open({})->access, HistoryOpened::Access::readWrite);
        const auto games = store.games({});
        QCOMPARE(games.size(), size_t(1));
        QCOMPARE(games[0].player, std::string("Ann"));
        QCOMPARE(games[0].outcome, Outcome::won);
        QCOMPARE(games[0].seconds, std::optional<int>(65));
        QCOMPARE(store.lastEndedGame(), std::optional<GameId>(id));
    }

    void cleanupTestCase() { QFile::remove(SqliteHistoryStore::defaultFile()); }
};

QTEST_GUILESS_MAIN(tst_HistoryFile)
#include "tst_HistoryFile.moc"
