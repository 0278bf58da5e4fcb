// The real store's fuzzer in short and seeded: every hostile store of its
// corpus, and mutations of them drawn from a fixed seed, taken through
// QtSettingsStore and Main, a game, two saves and a reload (see
// RealStoreRun.h). HB_FUZZ_STORES raises the number of mutations.
#include "RealStoreRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <random>

using namespace hb::test;

namespace {

// Byte-level damage of the kinds a hand, an editor or a crash leaves.
QByteArray mutated(QByteArray s, std::mt19937& rng) {
    static const QByteArray pieces[] = {"\"",
                                        "\\",
                                        "\n",
                                        "\r\n",
                                        QByteArray("\0", 1),
                                        "@Variant(",
                                        ",",
                                        "=",
                                        "[",
                                        "]",
                                        "%",
                                        "%20",
                                        "\xff",
                                        "\xc3",
                                        ";",
                                        "#",
                                        "Game%20Size=",
                                        "[BT]\n",
                                        "@ByteArray(",
                                        "\\x",
                                        "999999999999"};
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
        const qsizetype at =
            s.isEmpty() ? 0 : static_cast<qsizetype>(rng() % static_cast<unsigned>(s.size()));
        switch (rng() % 4) {
        case 0: s.insert(at, pieces[rng() % std::size(pieces)]); break;
        case 1:
            if (!s.isEmpty())
                s[at] = static_cast<char>(rng());
            break;
        case 2: s.remove(at, static_cast<qsizetype>(rng() % 16)); break;
        default: s.insert(at, s.mid(at, static_cast<qsizetype>(rng() % 64))); break; // a duplicate
        }
    }
    return s;
}

// Where the store's files go: a tmpfs when there is one, so that the syncs
// of each save cost nothing.
QString scratchRoot() {
    const QFileInfo shm("/dev/shm");
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

} // namespace

class TestFuzzRealStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Foreign variants in the stores make QVariant complain on every load.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (!(type == QtWarningMsg && text.startsWith("QVariant::load")))
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
    }

    void corpusAndSeededMutations() {
        QTemporaryDir folder(scratchRoot() + "/hb-fuzz-XXXXXX");
        QVERIFY(folder.isValid());
        const QDir corpus(HB_STORE_CORPUS);
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY2(names.size() >= 20, "the corpus of hostile stores is missing");
        std::vector<QByteArray> seeds;
        for (const QString& name : names) {
            QFile f(corpus.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            seeds.push_back(f.readAll());
            const char* broken = runRealStore(seeds.back(), folder.path());
            QVERIFY2(!broken, qPrintable(name + ": " + broken));
        }
        const int runs = qEnvironmentVariableIsSet("HB_FUZZ_STORES")
                             ? qEnvironmentVariableIntValue("HB_FUZZ_STORES")
                             : 400;
        std::mt19937 rng(20261220);
        for (int n = 0; n < runs; ++n) {
            const QByteArray input = mutated(seeds[rng() % seeds.size()], rng);
            const char* broken = runRealStore(input, folder.path());
            QVERIFY2(!broken, qPrintable(QString("mutation %1: %2\n%3")
                                             .arg(n)
                                             .arg(broken, QString::fromLatin1(
                                                              input.left(400).toPercentEncoding(" []=\n")))));
        }
    }
};

QTEST_GUILESS_MAIN(TestFuzzRealStore)
#include "tst_FuzzRealStore.moc"
