#include "QtSettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hb {

namespace {
const char* const applicationKey = "Huebreaker";

// Long enough for another copy of the program to finish its save (a few
// milliseconds), short enough that a program told to end still ends.
const int lockWaitMs = 2000;

// How many copies of damaged stores stay beside the store: the newest.
const int keptCopyCount = 3;

QString fullKey(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

std::string textOf(const QVariant& v) {
    if (!v.isValid())
        return std::string();
    // An unquoted comma in a hand-edited INI file makes QSettings read a list;
    // the program only ever stores texts, so put the text back together.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(',')).toStdString();
    return v.toString().toStdString();
}

// The registry key HKEY_CURRENT_USER\Software\Huebreaker\Huebreaker, one
// subkey per section. QSettings writes each value to the registry as it is
// set and marks a refused one as an AccessError.
class RegistryKeys : public KeyedValues {
public:
    std::optional<QVariant> value(const QString& key) override {
        if (settings_->status() == QSettings::AccessError)
            return std::nullopt;
        return settings_->value(key);
    }
    bool write(const QString& key, const QString& text) override {
        settings_->setValue(key, text);
        settings_->sync();
        return settings_->status() == QSettings::NoError;
    }
    void refresh() override { settings_ = make(); }
    QString location() const override { return settings_->fileName(); }

private:
    static std::unique_ptr<QSettings> make() {
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QLatin1String(applicationKey), QLatin1String(applicationKey));
    }
    std::unique_ptr<QSettings> settings_ = make();
};

// A file at a path, read without ever blocking: a FIFO, socket, device or
// folder is never opened (opening a FIFO for reading waits for a writer).
struct FileContent {
    enum Kind { missing, regular, unusable } kind = missing;
    QByteArray bytes;
};

FileContent readRegularFile(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) // follows symbolic links
        return {errno == ENOENT || errno == ENOTDIR ? FileContent::missing : FileContent::unusable, {}};
    if (!S_ISREG(st.st_mode))
        return {FileContent::unusable, {}};
    // Without blocking, in case the file was swapped for a FIFO meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {FileContent::unusable, {}};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {FileContent::unusable, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileContent::unusable, {}};
    }
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {FileContent::missing, {}};
    if (!info.isFile())
        return {FileContent::unusable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileContent::unusable, {}};
#endif
    FileContent content{FileContent::regular, file.readAll()};
    if (file.error() != QFileDevice::NoError)
        return {FileContent::unusable, {}};
    return content;
}

// --- What QSettings is given to read ---------------------------------------
// QSettings turns a value written "@Variant(...)" or "@DateTime(...)" into an
// object through QDataStream, which believes the counts it reads: a few
// bytes claiming a list of 2^31 texts make it reserve gigabytes. The program
// only ever stores texts (QSettings writes a text that starts with "@" as
// "@@..."), so no such value is its own, and the lines that could hold one
// are taken out before QSettings sees the file.
//
// The test is made line by line and errs on the side of a line: a value, or
// an item of a comma list, starts at the start of a line (a line may carry
// on a value), after "=", "," or a quote, past blanks. A value that starts
// with "@" followed by "Variant(" or "DateTime(", or by a backslash (an
// escape or a line break inside the word), or that starts with an escape
// that can stand for "@" (hexadecimal, octal or unknown), could be decoded.

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// Whether the value starting at `at` (blanks skipped) could be decoded.
bool couldBeSerialised(const QByteArray& line, qsizetype at) {
    while (at < line.size() && isBlank(line[at]))
        ++at;
    if (at >= line.size())
        return false;
    if (line[at] == '\\') {
        static const QByteArray plainEscapes = "abfnrtv\"'?\\";
        return at + 1 >= line.size() || !plainEscapes.contains(line[at + 1]);
    }
    if (line[at] != '@')
        return false;
    for (const std::string_view word : {std::string_view("Variant("), std::string_view("DateTime(")}) {
        for (qsizetype k = 0;; ++k) {
            if (k == qsizetype(word.size()))
                return true;
            const qsizetype i = at + 1 + k;
            if (i >= line.size())
                break;
            if (line[i] == '\\')
                return true;
            if (line[i] != word[std::size_t(k)])
                break;
        }
    }
    return false;
}

bool lineCouldHoldSerialised(const QByteArray& line) {
    if (couldBeSerialised(line, 0))
        return true;
    for (qsizetype i = 0; i < line.size(); ++i)
        if ((line[i] == '=' || line[i] == ',' || line[i] == '"') && couldBeSerialised(line, i + 1))
            return true;
    return false;
}

// The file's lines, each with its line break: QSettings ends a line at
// "\n" or "\r".
std::vector<QByteArray> linesOf(const QByteArray& bytes) {
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            lines.push_back(bytes.mid(start, i + 1 - start));
            start = i + 1;
        }
    if (start < bytes.size())
        lines.push_back(bytes.mid(start));
    return lines;
}

// The file without the lines that could hold a serialised value.
QByteArray withoutSerialised(const QByteArray& bytes) {
    bool any = false;
    QByteArray kept;
    for (const QByteArray& line : linesOf(bytes)) {
        if (lineCouldHoldSerialised(line))
            any = true;
        else
            kept += line;
    }
    return any ? kept : bytes;
}

QByteArray trimmedBlanks(QByteArray text) {
    qsizetype first = 0, last = text.size();
    while (first < last && (isBlank(text[first]) || text[first] == '\n' || text[first] == '\r'))
        ++first;
    while (last > first && (isBlank(text[last - 1]) || text[last - 1] == '\n' || text[last - 1] == '\r'))
        --last;
    return text.mid(first, last - first);
}

// Whether a save would lose some of the file: QSettings writes back only the
// keys it read, once each, so a comment, a line it cannot read, a second
// line for a key or a line taken out above is gone after it.
bool saveLosesLines(const QByteArray& bytes) {
    QByteArray section;
    std::set<std::pair<QByteArray, QByteArray>> keys;
    for (const QByteArray& raw : linesOf(bytes)) {
        const QByteArray line = trimmedBlanks(raw);
        if (line.isEmpty())
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return true;
            section = QByteArray::fromPercentEncoding(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || lineCouldHoldSerialised(raw))
            return true;
        const QByteArray key = QByteArray::fromPercentEncoding(trimmedBlanks(line.left(equals)));
        if (!keys.insert({section, key}).second)
            return true;
    }
    return false;
}

// Puts the file's data on the disk before it is renamed into place, so that
// a power cut after the rename cannot leave an empty file.
bool syncToDisk(QFile& file) {
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

void syncFolder([[maybe_unused]] const QString& folder) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

bool renameOver(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            error);
    return !error;
}

// A temporary file beside `path` holding exactly `bytes`, on the disk.
bool writeBeside(QTemporaryFile& file, const QByteArray& bytes) {
    if (!file.open())
        return false;
    const bool written = file.write(bytes) == bytes.size() && syncToDisk(file);
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// Replaces (or makes) `path` with exactly `bytes`, or leaves it as it was.
bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    QTemporaryFile file(path + QLatin1String(".XXXXXX"));
    if (!writeBeside(file, bytes) || readRegularFile(file.fileName()).bytes != bytes)
        return false;
    if (!renameOver(file.fileName(), path))
        return false;
    file.setAutoRemove(false);
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

// Whether a file read back holds what was meant: every value this save
// wrote, exactly, and the last line whole (QSettings ends every line with a
// line break). A file cut short shows as one of the two: a value missing or
// cut, or a broken last line. Keys of someone else's are not compared one by
// one: QSettings does not write every odd key back under the name it read
// (a zero character or a doubled "/" in it), and such a file must still be
// saved.
bool holdsWhatWasMeant(const QString& file, const std::vector<std::pair<QString, QString>>& written) {
    const FileContent content = readRegularFile(file);
    if (content.kind != FileContent::regular || content.bytes.isEmpty() || !content.bytes.endsWith('\n'))
        return false;
    QSettings check(file, QSettings::IniFormat);
    if (check.status() == QSettings::AccessError)
        return false;
    for (const auto& [key, value] : written)
        if (check.value(key) != QVariant(value))
            return false;
    return true;
}

// A save is guarded by "<file>.lock" (QLockFile, as QSettings uses it), which
// names the process that holds it; a lock whose process has gone is taken
// over. Only a regular file is a lock: QLockFile opens what it finds there
// to read its owner, and a FIFO would block that open for ever, so anything
// else in its place (a FIFO, socket, device, folder or a link) fails the
// save at once.
bool lockPlaceUsable(const QString& lockPath) {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(lockPath).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
#else
    const QFileInfo lock(lockPath);
    return !lock.exists() || (lock.isFile() && !lock.isSymLink());
#endif
}

// A run killed between creating the lock and writing its owner into it
// leaves the lock empty or cut short, naming nobody, and QLockFile would
// wait until it grows old (half a minute). Its owner takes an flock() on it
// right after making it and holds it until it removes it (QLockFile does),
// so such a lock that nobody holds is abandoned and goes at once; one that
// is held belongs to a copy about to write its name. A lock made a moment
// ago may be in that moment between making and taking: it is looked at again
// a little later. Where the file system cannot tell, an empty lock older
// than a second holds nobody.
#ifdef Q_OS_UNIX
enum class LockState { namesItsOwner, held, abandoned, young, unknown };

LockState lockState(const QString& lockPath) {
    const QByteArray name = QFile::encodeName(lockPath);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return LockState::unknown;
    struct stat st {};
    char head[512];
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        got = ::read(fd, head, sizeof head);
    // A whole lock names its process, the program and the host, a line each.
    LockState state = LockState::unknown;
    if (got > 0 && std::count(head, head + got, '\n') >= 3 && head[0] >= '0' && head[0] <= '9') {
        state = LockState::namesItsOwner;
    } else if (got >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const QDateTime made = QFileInfo(lockPath).lastModified();
        if (made.msecsTo(QDateTime::currentDateTime()) < 100) {
            state = LockState::young;
        } else {
            ::unlink(name.constData()); // while holding it, so nobody takes it meanwhile
            state = LockState::abandoned;
        }
    } else if (got >= 0) {
        state = errno == EWOULDBLOCK ? LockState::held : LockState::unknown;
    }
    ::close(fd);
    return state;
}
#endif

void clearAbandonedLock(const QString& lockPath) {
#ifdef Q_OS_UNIX
    LockState state = lockState(lockPath);
    if (state == LockState::young) {
        QThread::msleep(100);
        state = lockState(lockPath);
    }
    if (state != LockState::unknown)
        return;
#endif
    const QFileInfo lock(lockPath);
    if (lock.isFile() && lock.size() == 0 && lock.lastModified().msecsTo(QDateTime::currentDateTime()) > 1000)
        QFile::remove(lockPath);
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

QtSettingsStore::QtSettingsStore() : iniFile_(defaultIniFile()) {
    if (iniFile_.isEmpty())
        keys_ = std::make_unique<RegistryKeys>();
}

QtSettingsStore::QtSettingsStore(const QString& iniFile) : iniFile_(iniFile) {}

QtSettingsStore::QtSettingsStore(std::unique_ptr<KeyedValues> keys) : keys_(std::move(keys)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::location() const {
    return keys_ ? keys_->location() : iniFile_;
}

QStringList QtSettingsStore::keptCopies() const {
    // On Windows the registry key is not copied: there is no file to keep.
    if (keys_)
        return {};
    const QFileInfo store(iniFile_);
    const QFileInfoList copies = store.absoluteDir().entryInfoList(
        {store.fileName() + QLatin1String(".\?\?\?\?-\?\?-\?\?T\?\?-\?\?-\?\?Z*.bak")},
        QDir::Files | QDir::Hidden, QDir::Time);
    QStringList paths;
    for (const QFileInfo& copy : copies)
        paths.push_back(copy.filePath());
    return paths;
}

std::string QtSettingsStore::keptCopy() const {
    return QDir::toNativeSeparators(copyToTell_).toStdString();
}

// The file as found goes beside the store under the time it is kept at
// (Huebreaker.conf.2027-01-02T10-15-00Z.bak), unless a copy holds those bytes
// already: the same damaged file found again by a run that ended without
// saving. Three copies are kept; older ones go.
bool QtSettingsStore::keepFoundCopy(bool tell) {
    if (!asFound_ || keys_)
        return true;
    const QStringList earlier = keptCopies();
    for (const QString& copy : earlier)
        if (QFileInfo(copy).size() == asFound_->size() && readRegularFile(copy).bytes == *asFound_) {
            asFound_.reset();
            return true;
        }
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QString name = iniFile_ + QLatin1Char('.') + stamp + QLatin1String("Z.bak");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = iniFile_ + QLatin1Char('.') + stamp + QStringLiteral("Z-%1.bak").arg(n);
    if (!writeWholeFile(name, *asFound_))
        return false;
    asFound_.reset();
    if (tell)
        copyToTell_ = name;
    int kept = 1;
    for (const QString& copy : earlier)
        if (copy != name && ++kept > keptCopyCount)
            QFile::remove(copy);
    return true;
}

void QtSettingsStore::openReader() {
    readerOpen_ = true;
    reader_.reset();
    const FileContent content = readRegularFile(iniFile_);
    const bool first = !firstReadDone_;
    firstReadDone_ = true;
    // Something that is no regular file counts as a store that cannot be
    // read: the program starts on the defaults.
    unreadable_ = content.kind == FileContent::unusable;
    if (content.kind != FileContent::regular)
        return;
    const QByteArray readable = withoutSerialised(content.bytes);
    if (first) {
        asFound_ = content.bytes;
        damaged_ = damaged_ || saveLosesLines(content.bytes);
    }
    readCopy_.reset();
    if (readable.size() == content.bytes.size()) {
        reader_ = std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
    } else {
        // QSettings reads only from a file: it gets a private copy of what
        // it may read.
        readCopy_ =
            std::make_unique<QTemporaryFile>(QDir::tempPath() + QLatin1String("/Huebreaker-XXXXXX.conf"));
        if (!writeBeside(*readCopy_, readable)) {
            readCopy_.reset();
            unreadable_ = true;
            return;
        }
        reader_ = std::make_unique<QSettings>(readCopy_->fileName(), QSettings::IniFormat);
    }
    // A file with lines QSettings cannot parse (FormatError) still gives the
    // values it could parse; the caller checks every value anyway, but the
    // lines lost would be lost for good at the next save.
    if (reader_->status() == QSettings::AccessError)
        unreadable_ = true;
    else if (first && reader_->status() == QSettings::FormatError)
        damaged_ = true;
}

std::optional<std::string> QtSettingsStore::get(const std::string& section, const std::string& key) {
    if (keys_) {
        const std::optional<QVariant> v = keys_->value(fullKey(section, key));
        return v ? std::optional<std::string>(textOf(*v)) : std::nullopt;
    }
    if (!readerOpen_)
        openReader();
    if (unreadable_)
        return std::nullopt;
    // A missing file reads as an empty store.
    return reader_ ? textOf(reader_->value(fullKey(section, key))) : std::string();
}

void QtSettingsStore::keepAsFound() {
    damaged_ = true;
    // Kept at once, so that the player can be told where; when it cannot be
    // made now, the save tries again before it writes over the file.
    keepFoundCopy(true);
}

// True when a commit cannot succeed: the file is not a writable regular file
// (a symbolic link to nothing is not written through), or the folder that
// holds it (or the nearest existing folder above it, where the missing
// folders would be made) cannot take new files: the new file is made beside
// the store before it replaces it.
bool QtSettingsStore::knownUnwritable() const {
    if (keys_)
        return false; // the registry: only the write can tell
    const QFileInfo file(iniFile_);
    if (file.isSymLink() && !file.exists())
        return true;
    if (file.exists() && !(file.isFile() && file.isWritable()))
        return true;
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return !(folder.isDir() && folder.isWritable());
}

bool QtSettingsStore::lockStore() {
    if (!QDir().mkpath(QFileInfo(iniFile_).absolutePath()))
        return false;
    const QString lockPath = iniFile_ + QLatin1String(".lock");
    if (!lockPlaceUsable(lockPath))
        return false;
    clearAbandonedLock(lockPath);
    auto lock = std::make_unique<QLockFile>(lockPath);
    if (!lock->tryLock(lockWaitMs))
        return false;
    lock_ = std::move(lock);
    return true;
}

bool QtSettingsStore::beginSave() {
    if (keys_) {
        keys_->refresh();
        return true;
    }
    lock_.reset();
    if (!lockStore())
        return false;
    readerOpen_ = false; // read what is stored now
    return true;
}

bool QtSettingsStore::save(const std::string& section, const std::string& key, const std::string& text) {
    if (keys_)
        return keys_->write(fullKey(section, key), QString::fromStdString(text));
    if (!unwritable_)
        unwritable_ = knownUnwritable();
    if (*unwritable_)
        return false;
    pending_.emplace_back(fullKey(section, key), QString::fromStdString(text));
    return true;
}

bool QtSettingsStore::commitFile(const std::vector<std::pair<QString, QString>>& pending) {
    if (!lock_ && !lockStore())
        return false;
    // The file replaced is the store, or the file its symbolic link names
    // (players keep dotfiles elsewhere); a link to nothing is left alone.
    const QFileInfo link(iniFile_);
    QString target = iniFile_;
    if (link.isSymLink()) {
        if (!link.exists())
            return false;
        target = link.canonicalFilePath();
    }
    const FileContent current = readRegularFile(target);
    if (current.kind == FileContent::unusable)
        return false;
    // A store that could not all be read, or whose lines this save would
    // lose, is kept as it was found, once, before it is written over.
    if (damaged_ && !keepFoundCopy(false))
        return false;

    // The new file is the current one with the new values, made beside it.
    // QSettings parses the whole file it writes, so it is given the current
    // one without what it must not decode (kept above when it was found so).
    const QByteArray base = withoutSerialised(current.bytes);
    QTemporaryFile work(target + QLatin1String(".XXXXXX"));
    if (!writeBeside(work, base) || readRegularFile(work.fileName()).bytes != base)
        return false;
    if (current.kind == FileContent::regular)
        QFile::setPermissions(work.fileName(), QFileInfo(target).permissions());
    else
        QFile::setPermissions(work.fileName(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    {
        QSettings settings(work.fileName(), QSettings::IniFormat);
        for (const auto& [key, value] : pending)
            settings.setValue(key, value);
        settings.sync();
        // A FormatError here only says that the earlier file had lines
        // QSettings could not parse; a failed write is an AccessError.
        if (settings.status() == QSettings::AccessError)
            return false;
    }
    // What is on the disk is what was meant (see holdsWhatWasMeant): a short
    // write that nobody reported shows here. QSettings keeps what it wrote
    // under the file's name and would hand that back instead of reading the
    // disk, so the file is read under a new name.
    const QString written = work.fileName() + QLatin1String(".written");
    if (!renameOver(work.fileName(), written))
        return false;
    work.setAutoRemove(false);
    struct RemoveUnlessMoved {
        QString path;
        ~RemoveUnlessMoved() {
            if (!path.isEmpty())
                QFile::remove(path);
        }
    } cleanup{written};
    if (!holdsWhatWasMeant(written, pending))
        return false;
    QFile file(written);
    if (!file.open(QIODevice::ReadOnly) || !syncToDisk(file))
        return false;
    file.close();
    if (!renameOver(written, target))
        return false;
    cleanup.path.clear();
    syncFolder(QFileInfo(target).absolutePath());
    damaged_ = false;
    return true;
}

bool QtSettingsStore::commit() {
    unwritable_.reset();
    const auto pending = std::move(pending_);
    pending_.clear();
    bool written = true;
    if (!keys_ && !pending.empty()) {
        written = commitFile(pending);
        readerOpen_ = false; // the reader sees the new content
    }
    lock_.reset();
    return written;
}

void QtSettingsStore::discard() {
    // Registry values already written stay: it cannot take them back.
    pending_.clear();
    unwritable_.reset();
    lock_.reset();
}

} // namespace hb
