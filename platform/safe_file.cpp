#include "safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pse::platform {
namespace {

// Writes all of `bytes`. A short write (the disk filled up midway) is followed by a write of the
// rest, which fails and so leaves the system's reason in the device's error.
bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool IsDeviceOrPipe(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (IsDeviceOrPipe(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes))
            return file.errorString();
        return std::nullopt;
    }
    QSaveFile file(path); // removes its temporary file unless committed
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes) ||
        !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace pse::platform
