#pragma once

namespace hb {

struct Module;
class Questions;
class SettingsStore;

// Reads every key of the settings store into the module; never fails towards
// its caller (a value it cannot use makes it apply the defaults).
void loadSettings(Module& m, SettingsStore& store);
// The defaults of every persisted setting except the version and the tables.
void setDefaultSettings(Module& m);
// Writes the settings; a failing write is reported once with a message box.
// False when it failed.
bool saveSettings(Module& m, SettingsStore& store, Questions& questions);
// Tells the player, when the store could not all be read at start-up, that
// the defaults are used and where the file as it was found is kept.
void tellOfKeptSettings(const SettingsStore& store, Questions& questions);

} // namespace hb
