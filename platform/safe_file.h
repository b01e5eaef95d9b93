#pragma once

// Writing a whole output at once, so that a failure never leaves half a file or a wrong success.
// File names are taken as the system's bytes: a name need not be valid in any encoding.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QIODevice;

namespace pse::platform {

// A file name's bytes as text and back, without loss: UTF-8 is decoded, and every byte that is
// not part of valid UTF-8 becomes the lone surrogate U+DC80..U+DCFF, which FileNameBytes turns
// back into that byte (as Python's "surrogateescape" does). So a name such as "\xFF.png" from the
// command line reaches the system as the user typed it.
QString FileNameFromBytes(QByteArrayView bytes);
QByteArray FileNameBytes(const QString& name);

// Whether `path` names a device, a pipe or a socket, directly or through symlinks. It takes the
// output as it comes, and it must stay what it is.
bool IsDeviceOrPipe(const QByteArray& path);

// Whether `path` names, through symlinks, the very file that is this process's standard output
// (the same device and inode), as /dev/stdout and /proc/self/fd/1 do.
bool IsStandardOutput(const QByteArray& path);

// Writes `bytes` to `path`. A regular file, new or existing, is replaced at once through a
// temporary file beside it whose name fits the file system even beside a name of its longest
// length, so that a failure leaves what was there. An existing file must be one the writer may
// write (as cp and the shell's ">" require; root may), else it stays as it was. The new file keeps
// an existing file's read, write and execute permissions (not set-user-ID or set-group-ID, which a
// write into the file would drop too), and its owner and group as far as the writer may set them;
// a new one gets the permissions the umask leaves. Being a new file, it is not the one that hard
// links to the old file name: they keep the old data. A symlink is followed to the file it names,
// and a loop of symlinks fails. A device or a pipe is written into directly, as cp does:
// replacing it would destroy the node. All writes are unbuffered, so that a full disk or a file
// size limit fails the write itself. Returns the system's reason on failure, in the system's
// language.
std::optional<QString> WriteWholeFile(const QByteArray& path, const QByteArray& bytes);
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

// Writes all of `bytes` into an open stream, such as standard output. Returns the system's reason
// on failure, as WriteWholeFile does.
std::optional<QString> WriteWholeStream(QIODevice& device, const QByteArray& bytes);

} // namespace pse::platform
