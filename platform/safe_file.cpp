#include "safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pse::platform {
namespace {

constexpr char16_t kEscapedByte = 0xDC00; // + the byte, for bytes 0x80..0xFF

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0 if there is none.
qsizetype Utf8SequenceLength(QByteArrayView bytes, char32_t& codePoint) {
    const auto byte = [&](qsizetype i) {
        return static_cast<unsigned char>(bytes[i]);
    };
    const unsigned char lead = byte(0);
    qsizetype length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if (codePoint < minimum || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    return length;
}

#ifdef Q_OS_UNIX

// The system's words for an error number, in the language of the user's locale where the system
// has them (Qt's own texts for a few numbers are English only).
QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all of `bytes` to `fd`; returns 0 or the error number. A short write (the disk filled up
// midway) is followed by a write of the rest, which fails and so gives the system's reason.
int WriteAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        done += written;
    }
    return 0;
}

// Into a device or a pipe as it is: no truncation, no replacement.
std::optional<QString> WriteInto(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return Reason(errno);
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 ? std::nullopt : std::optional<QString>(Reason(error));
}

// The name of a temporary file beside `name` in a directory whose names hold at most `nameMax`
// bytes: ".<name>.<six random letters>", the name cut to fit (at a UTF-8 character's start, for
// file systems that hold UTF-8 names only).
QByteArray TemporaryName(const QByteArray& name, long nameMax) {
    constexpr qsizetype kRandom = 6;
    qsizetype kept = std::min(name.size(), qsizetype(nameMax) - kRandom - 2);
    while (kept > 0 && kept < name.size() &&
           (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
        --kept;
    QByteArray temporary = '.' + name.left(std::max<qsizetype>(kept, 0)) + '.';
    for (qsizetype i = 0; i < kRandom; ++i)
        temporary +=
            "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)];
    return temporary;
}

// Whether the file at `path` may be written: 0 or the error number. The kernel decides as for any
// write into it (its mode, an ACL, an immutable file, root's override) on opening it for writing,
// which changes nothing in it; O_NONBLOCK in case it has become a pipe since.
int MayWrite(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

// Gives the new file `fd` the owner and group of the file it replaces, as far as the writer may:
// root keeps a user's file that user's, anyone else keeps a group of theirs. What the writer may
// not set (EPERM), or what has no user or group here (EINVAL), is left as created.
int KeepOwner(int fd, const struct stat& existing) {
    if (::fchown(fd, existing.st_uid, existing.st_gid) == 0)
        return 0;
    if (errno != EPERM && errno != EINVAL)
        return errno;
    if (::fchown(fd, uid_t(-1), existing.st_gid) == 0 || errno == EPERM || errno == EINVAL)
        return 0;
    return errno;
}

// Replaces the regular file `path` (its symlinks resolved) or creates it, through a temporary file
// beside it. `existing` is the file being replaced, if any: it must be one the writer may write,
// as for a write into it, although the directory alone would let it be replaced.
std::optional<QString> Replace(const QByteArray& path, const struct stat* existing,
                               const QByteArray& bytes) {
    if (existing)
        if (const int error = MayWrite(path))
            return Reason(error);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray directory = slash < 0 ? QByteArray("./") : path.left(slash + 1);
    const QByteArray name = path.mid(slash + 1);
    long nameMax = ::pathconf(directory.constData(), _PC_NAME_MAX);
    if (nameMax < 14) // unknown, or no room for a name beside the random part
        nameMax = 255;

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = directory + TemporaryName(name, nameMax);
        // Mode 0666 under the umask, as any new file; an existing file's mode is set below.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Reason(errno);
    }
    if (fd < 0)
        return Reason(EEXIST);

    int error = WriteAll(fd, bytes);
    // Before the mode, since a change of owner may clear mode bits.
    if (error == 0 && existing)
        error = KeepOwner(fd, *existing);
    // The permissions stay; set-user-ID and set-group-ID go, as a write into the file drops them.
    if (error == 0 && existing && ::fchmod(fd, existing->st_mode & 0777) != 0)
        error = errno;
    // A file system that cannot sync (EINVAL) has nothing more to write.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), path.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return Reason(error);
    }
    return std::nullopt;
}

#endif

} // namespace

QString FileNameFromBytes(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        char32_t codePoint = 0;
        qsizetype length = Utf8SequenceLength(bytes, codePoint);
        if (length == 0) {
            name += QChar(char16_t(kEscapedByte + static_cast<unsigned char>(bytes[0])));
            length = 1;
        } else {
            name += QChar::fromUcs4(codePoint);
        }
        bytes = bytes.sliced(length);
    }
    return name;
}

QByteArray FileNameBytes(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            bytes += QStringView(name).sliced(i, 2).toUtf8();
            ++i;
        } else if (c.unicode() >= kEscapedByte + 0x80 && c.unicode() <= kEscapedByte + 0xFF) {
            bytes += char(c.unicode() - kEscapedByte);
        } else {
            bytes += QStringView(&c, 1).toUtf8();
        }
    }
    return bytes;
}

#ifdef Q_OS_UNIX

bool IsDeviceOrPipe(const QByteArray& path) {
    struct stat node {};
    return ::stat(path.constData(), &node) == 0 && !S_ISREG(node.st_mode) && !S_ISDIR(node.st_mode);
}

bool IsStandardOutput(const QByteArray& path) {
    struct stat node {};
    struct stat out {};
    return ::stat(path.constData(), &node) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           node.st_dev == out.st_dev && node.st_ino == out.st_ino;
}

std::optional<QString> WriteWholeFile(const QByteArray& path, const QByteArray& bytes) {
    if (path.isEmpty() || path.contains('\0'))
        return Reason(ENOENT);
    struct stat target {};
    if (::stat(path.constData(), &target) != 0) {
        // Nothing there yet (or a symlink to nothing, which the new file replaces); anything else
        // (a loop of symlinks, a name too long, no access) is the reason.
        if (errno != ENOENT)
            return Reason(errno);
        return Replace(path, nullptr, bytes);
    }
    if (S_ISDIR(target.st_mode))
        return Reason(EISDIR);
    if (!S_ISREG(target.st_mode))
        return WriteInto(path, bytes);
    // A symlink stays and the file it names is replaced, beside that file.
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return Reason(errno);
    const QByteArray file(resolved);
    std::free(resolved);
    return Replace(file, &target, bytes);
}

#else

bool IsDeviceOrPipe(const QByteArray& path) {
    const QFileInfo info(FileNameFromBytes(path));
    return info.exists() && !info.isFile() && !info.isDir();
}

bool IsStandardOutput(const QByteArray&) {
    return false;
}

std::optional<QString> WriteWholeFile(const QByteArray& path, const QByteArray& bytes) {
    const QString name = FileNameFromBytes(path);
    if (IsDeviceOrPipe(path)) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            WriteWholeStream(file, bytes))
            return file.errorString();
        return std::nullopt;
    }
    QSaveFile file(name); // removes its temporary file unless committed
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || WriteWholeStream(file, bytes) ||
        !file.commit())
        return file.errorString();
    return std::nullopt;
}

#endif

std::optional<QString> WriteWholeStream(QIODevice& device, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    if (auto* file = qobject_cast<QFile*>(&device); file && file->handle() >= 0) {
        if (const int error = WriteAll(file->handle(), bytes))
            return Reason(error);
        return std::nullopt;
    }
#endif
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return device.errorString();
        done += written;
    }
    return std::nullopt;
}

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    return WriteWholeFile(FileNameBytes(path), bytes);
}

} // namespace pse::platform
