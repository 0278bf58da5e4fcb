#include "HistoryFiles.h"

#include "game/HistoryRecorder.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace hb::test {

namespace {
int connections = 0;
}

FileConnection::FileConnection(const QString& file) : name_(QString("test-file-%1").arg(connections++)) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
    db.setDatabaseName(file);
    db.open();
}

FileConnection::~FileConnection() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool FileConnection::exec(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(name_, false));
    return q.exec(sql);
}

QStringList queryFile(const QString& file, const QString& sql) {
    QStringList rows;
    const QString name = QString("test-file-%1").arg(connections++);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!db.open()) {
            rows << "error: " + db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                rows << "error: " + q.lastError().text();
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i)
                    values << (q.value(i).isNull() ? QString("NULL") : q.value(i).toString());
                rows << values.join('|');
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

bool execFile(const QString& file, const QStringList& statements) {
    FileConnection connection(file);
    for (const QString& s : statements)
        if (!connection.exec(s))
            return false;
    return true;
}

void playGame(HistoryRecorder& recorder, const PlayedGame& game) {
    GameStart start;
    start.player = game.player;
    start.positions = game.positions;
    start.colours = game.colours;
    start.timed = game.timed;
    start.testMode = game.testMode;
    start.palette = "#000000,#FF0000,#FFFF00,#00FF00,#0000FF,#FFFFFF,#FF8000,#FF00FF";
    recorder.startGame(start);
    const std::string code(std::size_t(game.positions), '2');
    for (int row = 1; row <= game.rows; ++row) {
        const bool last = row == game.rows && game.outcome == Outcome::won;
        const std::optional<int> seconds =
            game.timed ? std::optional<int>(game.seconds * row / game.rows) : std::nullopt;
        recorder.recordRow({row, last ? code : std::string(std::size_t(game.positions), '1'),
                            last ? game.positions : 0, 0, seconds});
    }
    if (game.outcome)
        recorder.endGame(*game.outcome, game.timed ? std::optional<int>(game.seconds) : std::nullopt, code);
}

} // namespace hb::test
