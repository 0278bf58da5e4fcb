#pragma once

namespace hb {

class Questions;
class SettingsStore;

// Reads every key of the settings store into theModule; never fails towards
// its caller (a value it cannot use makes it apply the defaults).
void loadSettings(SettingsStore& store);
// The defaults of every persisted setting except the version and the tables.
void setDefaultSettings();
// Writes the settings; a failing write is reported once with a message box.
// False when it failed.
bool saveSettings(SettingsStore& store, Questions& questions);

} // namespace hb
