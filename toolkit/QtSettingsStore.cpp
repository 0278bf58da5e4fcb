#include "QtSettingsStore.h"

#include <QDir>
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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QLatin1String(applicationKey) + QLatin1String(".conf");
#endif
}

QtSettingsStore::QtSettingsStore() : iniFile_(defaultIniFile()) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile) : iniFile_(iniFile) {}

QtSettingsStore::~QtSettingsStore() = default;

std::unique_ptr<QSettings> QtSettingsStore::open() const {
    if (iniFile_.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QLatin1String(applicationKey));
    return std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
}

QString QtSettingsStore::location() const { return iniFile_.isEmpty() ? open()->fileName() : iniFile_; }

std::optional<std::string> QtSettingsStore::get(const std::string& section, const std::string& key) {
    if (!reader_)
        reader_ = open();
    if (reader_->status() != QSettings::NoError)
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

bool QtSettingsStore::save(const std::string& section, const std::string& key, const std::string& text) {
    if (!iniFile_.isEmpty()) {
        // Known to fail before anything is written: the file, or the folder
        // that must hold a new one, cannot be written.
        const QFileInfo file(iniFile_);
        const QFileInfo folder(file.absolutePath());
        const bool writable = file.exists() ? file.isFile() && file.isWritable()
                                            : !folder.exists() || (folder.isDir() && folder.isWritable());
        if (!writable)
            return false;
    }
    pending_.emplace_back(fullKey(section, key), QString::fromStdString(text));
    return true;
}

bool QtSettingsStore::commit() {
    if (!iniFile_.isEmpty())
        QDir().mkpath(QFileInfo(iniFile_).absolutePath());
    reader_.reset();
    auto settings = open();
    settings->setAtomicSyncRequired(true);
    for (const auto& [key, value] : pending_)
        settings->setValue(key, value);
    pending_.clear();
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void QtSettingsStore::discard() { pending_.clear(); }

} // namespace hb
