#include "QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace hb {

namespace {
const char* const applicationKey = "Huebreaker";

QString fullKey(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}
} // namespace

QString QtSettingsStore::defaultIniFile() {
#ifdef Q_OS_WIN
    return {};
#else
    // Looked up here rather than through QSettings' user scope, whose path is
    // fixed the first time any QSettings is made in the process.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QLatin1String(applicationKey) + QLatin1String(".conf");
#endif
}

QtSettingsStore::QtSettingsStore() : iniFile_(defaultIniFile()) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile) : iniFile_(iniFile) {}

QtSettingsStore::~QtSettingsStore() = default;

std::unique_ptr<QSettings> QtSettingsStore::open() const {
    if (iniFile_.isEmpty()) {
        // HKEY_CURRENT_USER\Software\Huebreaker\Huebreaker, one subkey per section.
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QLatin1String(applicationKey), QLatin1String(applicationKey));
    }
    return std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
}

QString QtSettingsStore::location() const {
    return iniFile_.isEmpty() ? open()->fileName() : iniFile_;
}

std::optional<std::string> QtSettingsStore::get(const std::string& section, const std::string& key) {
    if (!reader_)
        reader_ = open();
    // A missing file reads as an empty store. A file with lines QSettings
    // cannot parse (FormatError) still gives the values it could parse; the
    // caller checks every value anyway.
    if (reader_->status() == QSettings::AccessError)
        return std::nullopt;
    const QVariant v = reader_->value(fullKey(section, key));
    if (!v.isValid())
        return std::string();
    // An unquoted comma in a hand-edited INI file makes QSettings read a list;
    // the program only ever stores texts, so put the text back together.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(',')).toStdString();
    return v.toString().toStdString();
}

// True when a commit cannot succeed: the file is not a writable regular file,
// or the folder that holds it (or the nearest existing folder above it, where
// the missing folders would be made) cannot take new files. QSettings writes a
// lock file and a temporary file next to the store, so the folder must be
// writable even when the file itself is.
bool QtSettingsStore::knownUnwritable() const {
    if (iniFile_.isEmpty())
        return false; // the registry: only the commit can tell
    const QFileInfo file(iniFile_);
    if (file.exists() && !(file.isFile() && file.isWritable()))
        return true;
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return !(folder.isDir() && folder.isWritable());
}

bool QtSettingsStore::save(const std::string& section, const std::string& key, const std::string& text) {
    if (!unwritable_)
        unwritable_ = knownUnwritable();
    if (*unwritable_)
        return false;
    pending_.emplace_back(fullKey(section, key), QString::fromStdString(text));
    return true;
}

namespace {
// QSettings guards a write with "<file>.lock", which names the process that
// holds it, and takes over a lock whose process has gone. A run killed
// between creating the lock and writing its name leaves the lock empty, and
// QSettings would wait until it grows old (half a minute) before saving. An
// empty lock holds nobody, so it goes.
void clearAbandonedLock(const QString& lockPath) {
    const QFileInfo lock(lockPath);
    if (lock.isFile() && lock.size() == 0)
        QFile::remove(lockPath);
}
} // namespace

bool QtSettingsStore::commit() {
    unwritable_.reset();
    if (pending_.empty())
        return true;
    const auto pending = std::move(pending_);
    pending_.clear();
    if (!iniFile_.isEmpty() && !QDir().mkpath(QFileInfo(iniFile_).absolutePath()))
        return false;
    reader_.reset();
    if (!iniFile_.isEmpty())
        clearAbandonedLock(iniFile_ + QLatin1String(".lock"));
    auto settings = open();
    // All of it or none of it: QSettings writes a temporary file and renames
    // it over the store, and refuses to fall back to rewriting in place.
    settings->setAtomicSyncRequired(true);
    for (const auto& [key, value] : pending)
        settings->setValue(key, value);
    settings->sync();
    // A FormatError here only says that the earlier file had lines QSettings
    // could not parse; a failed write is reported as AccessError.
    return settings->status() != QSettings::AccessError;
}

void QtSettingsStore::discard() {
    pending_.clear();
    unwritable_.reset();
}

} // namespace hb
