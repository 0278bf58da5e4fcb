#pragma once
// One settings file taken through the real store: the bytes are written to
// Huebreaker.conf in a folder of the caller's, read through QtSettingsStore
// by Main, played (the new game dialog's choices, a game with repeated
// colours banned, one checked guess), saved, read again and saved again.
// Shared by the libFuzzer target on the real store and the suite's seeded
// short run of it.
#include <QByteArray>
#include <QString>

namespace hb::test {

// nullptr when every rule held, else the rule that broke.
const char* runRealStore(const QByteArray& fileContent, const QString& folder);

} // namespace hb::test
