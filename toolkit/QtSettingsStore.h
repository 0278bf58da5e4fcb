#pragma once
#include "game/SettingsStore.h"

#include <QString>
#include <map>
#include <memory>
#include <utility>

class QSettings;

namespace hb {

// The settings store on QSettings: the user's registry on Windows, elsewhere
// the INI file Huebreaker.conf under $XDG_CONFIG_HOME (read anew for every
// store, so a test or a user can point it anywhere). Saves are queued and
// written by commit() in one atomic file replacement.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();                         // the user's store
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
    QString iniFile_;
    std::unique_ptr<QSettings> reader_;
    std::vector<std::pair<QString, QString>> pending_;
};

} // namespace hb
