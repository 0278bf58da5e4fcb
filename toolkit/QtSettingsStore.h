#pragma once
#include "game/SettingsStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLockFile;
class QSettings;
class QTemporaryFile;

namespace hb {

// A store whose values are written one key at a time, each landing (or
// failing) at once, as the Windows registry takes them: there is no file to
// replace in one step.
class KeyedValues {
public:
    virtual ~KeyedValues() = default;
    // The stored value (invalid when absent); std::nullopt when the store
    // cannot be read.
    virtual std::optional<QVariant> value(const QString& key) = 0;
    // False when the value could not be stored.
    virtual bool write(const QString& key, const QString& text) = 0;
    // Makes the next reads see what is stored now.
    virtual void refresh() = 0;
    virtual QString location() const = 0;
};

// The settings store on QSettings: the user's registry on Windows, elsewhere
// the INI file Huebreaker.conf under $XDG_CONFIG_HOME (~/.config when unset),
// located when the store is made. Texts are Unicode: what is saved as UTF-8
// reads back byte for byte; invalid UTF-8 byte sequences are stored as U+FFFD.
//
// The INI file is only ever read or written when it is a regular file (or a
// symbolic link to one), and never opened in a way that can block. Saves are
// queued and written by commit() in one step, under the store's lock: the new
// file is written beside the store, synced, read back and compared with what
// was meant, and only then renamed over the store, so a save that cannot be
// written whole (a full disk, a file size limit) changes nothing on disk.
//
// The registry takes each value as it is saved: a failing key stops the save
// there, and the keys before it stay written.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();                                           // the user's store
    explicit QtSettingsStore(const QString& iniFile);            // an INI file of the caller's
    explicit QtSettingsStore(std::unique_ptr<KeyedValues> keys); // keys written one at a time
    ~QtSettingsStore() override;

    std::optional<std::string> get(const std::string& section, const std::string& key) override;
    bool save(const std::string& section, const std::string& key, const std::string& text) override;
    bool commit() override;
    void discard() override;
    bool beginSave() override;
    void keepAsFound() override;

    // Where the store lives (a file path, or the registry key on Windows).
    QString location() const;
    // The file path of the user's store on this platform (empty on Windows).
    static QString defaultIniFile();
    std::string keptCopy() const override;

    // The copies of stores kept as they were found, beside the store and
    // named after the time they were kept at
    // (Huebreaker.conf.2027-01-02T10-15-00Z.bak), newest first; three at
    // most. A store whose values could not all be used is copied when it is
    // read (see keptCopy); one whose lines the save would lose, before the
    // save writes over it.
    QStringList keptCopies() const;

private:
    void openReader();
    bool lockStore();
    bool knownUnwritable() const;
    bool keepFoundCopy(bool tell);
    bool commitFile(const std::vector<std::pair<QString, QString>>& pending);

    QString iniFile_;
    std::unique_ptr<KeyedValues> keys_;        // the registry (or a test's stand-in)
    std::unique_ptr<QTemporaryFile> readCopy_; // what the reader reads, when not the file itself
    std::unique_ptr<QSettings> reader_;
    bool readerOpen_ = false;
    bool unreadable_ = false;
    bool firstReadDone_ = false;
    std::optional<QByteArray> asFound_; // the file's bytes at the first read
    bool damaged_ = false;              // what was found must be kept before a save
    QString copyToTell_;
    std::unique_ptr<QLockFile> lock_;
    std::vector<std::pair<QString, QString>> pending_;
    std::optional<bool> unwritable_; // checked once for each batch of saves
};

} // namespace hb
