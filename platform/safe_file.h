#pragma once

// Writing a whole output at once, so that a failure never leaves half a file or a wrong success.

#include <QByteArray>
#include <QString>

#include <optional>

namespace pse::platform {

// Whether `path` names a device or a pipe, directly or through a symlink. It takes the output as
// it comes, and it must stay what it is.
bool IsDeviceOrPipe(const QString& path);

// Writes `bytes` to `path`. A regular file, new or existing, is replaced at once through a
// temporary file beside it, so that a failure leaves what was there. A device or a pipe is
// written into directly, as cp does: replacing it would destroy the node. Both are unbuffered, so
// that a full disk fails the write itself. Returns the system's reason on failure.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace pse::platform
