// Writes a settings store as QSettings would: `writestore FILE < lines`, one
// "Section/Key=Value" a line ("=" splits at its first occurrence).
#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: writestore FILE < Section/Key=Value lines\n");
        return 2;
    }
    QSettings store(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    QTextStream in(stdin);
    for (QString line; in.readLineInto(&line);) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            store.setValue(line.left(eq), line.mid(eq + 1));
    }
    store.sync();
    return store.status() == QSettings::NoError ? 0 : 1;
}
