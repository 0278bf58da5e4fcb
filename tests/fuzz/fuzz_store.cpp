// libFuzzer target on the real store: the input is the bytes of the settings
// file itself, taken through QtSettingsStore and Main, a game, the save at
// exit, a reload and a second save (see RealStoreRun.h). A broken rule
// aborts, so the fuzzer keeps the input. The files live in a folder under
// $TMPDIR (a tmpfs keeps the syncs cheap).
#include "RealStoreRun.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dir;
    folder = &dir;
    if (!folder->isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const char* rule = hb::test::runRealStore(content, folder->path())) {
        std::fprintf(stderr, "broken: %s\n", rule);
        std::abort();
    }
    return 0;
}
