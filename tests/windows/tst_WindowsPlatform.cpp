// The program's other ties to Windows: the Windows directory from kernel32,
// and the help document opened by the shell with the program registered for
// its type (a stand-in registered by the test), or the failure reported.
#include "Fakes.h"
#include "toolkit/QtLauncher.h"
#include "toolkit/WindowsDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <windows.h>

using namespace hb;
using Reason = Launcher::HelpFailure::Reason;

namespace {

// Registered in the classes' root, which the shell reads (Wine's merges no
// per-user classes into it).
const wchar_t* const testType = L".hbhelptest";
const wchar_t* const testClass = L"Huebreaker.HelpTest";

bool setDefaultValue(const wchar_t* key, const QString& value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const LSTATUS status =
        RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.utf16()),
                       DWORD((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

// A path of the build machine as this system names it (under Wine the
// root of the build machine is the drive Z:).
QString windowsPath(const QString& path) {
    return QDir::toNativeSeparators(path.startsWith(QLatin1Char('/')) ? QStringLiteral("Z:") + path : path);
}

QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

void writeFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("<html></html>") < 0)
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class tst_WindowsPlatform : public QObject {
    Q_OBJECT

private slots:
    // What kernel32 reports is the folder the system itself names as its
    // root in the environment.
    void windowsDirectory() {
        const std::string directory = hb::windowsDirectory();
        QVERIFY(!directory.empty());
        QVERIFY(directory.size() < 145);
        const QString systemRoot = qEnvironmentVariable("SystemRoot");
        QVERIFY(!systemRoot.isEmpty());
        QCOMPARE(QString::fromStdString(directory).toLower(), QDir::toNativeSeparators(systemRoot).toLower());
        QVERIFY(QDir(QString::fromStdString(directory)).exists());
    }

    void openHelp_data() {
        QTest::addColumn<QString>("document"); // in the test's folder; empty: none exists
        QTest::addColumn<bool>("opened");
        QTest::addColumn<std::optional<Reason>>("failure");
        QTest::newRow("registered type") << "help.hbhelptest" << true << std::optional<Reason>();
        QTest::newRow("no program for its type")
            << "help.hbnohandler" << false << std::optional<Reason>(Reason::viewerFailed);
        QTest::newRow("no document") << "" << false << std::optional<Reason>(Reason::documentNotFound);
    }
    // The help document opens with the program the shell has for its type;
    // the classic help viewer named in the command line is not started.
    void openHelp() {
        QFETCH(QString, document);
        QFETCH(bool, opened);
        QFETCH(std::optional<Reason>, failure);
        QVERIFY(setDefaultValue(testType, QStringLiteral("Huebreaker.HelpTest")));
        QVERIFY(setDefaultValue((std::wstring(testClass) + L"\\shell\\open\\command").c_str(),
                                QStringLiteral("\"%1\" \"%2\"")
                                    .arg(windowsPath(QStringLiteral(HB_TEST_OPENER)), QStringLiteral("%1"))));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString report = dir.filePath("opened");
        qputenv("HB_OPENED", windowsPath(report).toLocal8Bit());
        QString path = dir.filePath(document.isEmpty() ? QStringLiteral("missing.html") : document);
        if (!document.isEmpty())
            writeFile(path);

        std::optional<Launcher::HelpFailure> failed;
        int failures = 0;
        {
            QtLauncher launcher(QStringLiteral("unused"), {path});
            launcher.openHelp([&](const Launcher::HelpFailure& f) {
                failed = f;
                ++failures;
            });
        }
        if (opened) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report) && !readFile(report).isEmpty(), 30000);
            QCOMPARE(readFile(report).toLower(), windowsPath(path).toLower());
        } else {
            QTest::qWait(200);
            QVERIFY(!QFile::exists(report));
        }
        QCOMPARE(failures, failure ? 1 : 0);
        if (failure) {
            QCOMPARE(failed->reason, *failure);
            if (*failure == Reason::viewerFailed)
                QCOMPARE(QString::fromStdString(failed->document), QDir::toNativeSeparators(path));
            else
                QCOMPARE(failed->searched, std::vector<std::string>{path.toStdString()});
        }
    }

    void cleanupTestCase() {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, testType);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, testClass);
    }
};

QTEST_GUILESS_MAIN(tst_WindowsPlatform)
#include "tst_WindowsPlatform.moc"
