#pragma once
#include "game/SettingsStore.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSettings;

namespace hb {

// The settings store on QSettings: the user's registry on Windows, elsewhere
// the INI file Huebreaker.conf under $XDG_CONFIG_HOME (~/.config when unset),
// located when the store is made. Saves are queued and written by commit() in
// one atomic file replacement, so a failed save never leaves a half-written
// file. Texts are Unicode: what is saved as UTF-8 reads back byte for byte;
// invalid UTF-8 byte sequences are stored as U+FFFD.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();                                // the user's store
    explicit QtSettingsStore(const QString& iniFile); // an INI file of the caller's
    ~QtSettingsStore() override;

    std::optional<std::string> get(const std::string& section, const std::string& key) override;
    bool save(const std::string& section, const std::string& key, const std::string& text) override;
    bool commit() override;
    void discard() override;

    // Where the store lives (a file path, or the registry key on Windows).
    QString location() const;
    // The file path of the user's store on this platform (empty on Windows).
    static QString defaultIniFile();

private:
    std::unique_ptr<QSettings> open() const;
    bool knownUnwritable() const;

    QString iniFile_;
    std::unique_ptr<QSettings> reader_;
    std::vector<std::pair<QString, QString>> pending_;
    std::optional<bool> unwritable_; // checked once for each batch of saves
};

} // namespace hb
