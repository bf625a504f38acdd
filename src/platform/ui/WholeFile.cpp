#include "platform/ui/WholeFile.h"

#include <QSaveFile>

#include <cerrno>
#include <system_error>

namespace ui {

namespace {

constexpr qsizetype kPiece = 64 * 1024;

} // namespace

struct WholeFile::Impl
{
    explicit Impl(const QString& path) : file(path) {}
    QSaveFile file;
};

WholeFile::WholeFile() = default;

WholeFile::~WholeFile() { cancel(); }

bool WholeFile::open(const QString& path)
{
    cancel();
    m_reason.clear();
    m_error = QFileDevice::NoError;
    if (path.isEmpty()) // a save file would make its temporary file in the working folder
        return fail(QFileDevice::OpenError, QString::fromStdString(std::generic_category().message(ENOENT)));
    d = std::make_unique<Impl>(path);
    // Unbuffered: a buffered save file writes its last piece at commit and
    // puts the file in place even when that piece did not fit.
    if (d->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    const QFileDevice::FileError error = d->file.error();
    const QString why = d->file.errorString();
    d.reset();
    return fail(error, why);
}

bool WholeFile::isOpen() const { return d != nullptr; }

bool WholeFile::fail(QFileDevice::FileError error, const QString& reason)
{
    if (m_reason.isEmpty()) {
        m_error = error == QFileDevice::NoError ? QFileDevice::UnspecifiedError : error;
        m_reason = reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
    }
    return false;
}

bool WholeFile::writeOut(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = d->file.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            // A short write names its cause on the next try; errno when the
            // device has no words for it.
            if (d->file.error() != QFileDevice::NoError)
                return fail(d->file.error(), d->file.errorString());
            return fail(QFileDevice::WriteError,
                        QString::fromStdString(std::generic_category().message(errno ? errno : EIO)));
        }
        done += n;
    }
    return true;
}

bool WholeFile::write(QByteArrayView bytes)
{
    if (!d)
        return fail(QFileDevice::OpenError, QStringLiteral("No file is open"));
    if (failed())
        return false;
    if (m_pending.size() + bytes.size() > kPiece) {
        if (!writeOut(m_pending))
            return false;
        m_pending.clear();
    }
    if (bytes.size() >= kPiece)
        return writeOut(bytes);
    m_pending.append(bytes);
    return true;
}

bool WholeFile::commit()
{
    if (!d)
        return fail(QFileDevice::OpenError, QStringLiteral("No file is open"));
    if (!failed() && writeOut(m_pending) && d->file.commit()) {
        d.reset();
        m_pending.clear();
        return true;
    }
    fail(d->file.error(), d->file.errorString());
    cancel();
    return false;
}

void WholeFile::cancel()
{
    if (d) {
        d->file.cancelWriting();
        d.reset();
    }
    m_pending.clear();
}

bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* reason)
{
    WholeFile f;
    if (f.open(path) && f.write(bytes) && f.commit())
        return true;
    if (reason)
        *reason = f.reason();
    return false;
}

} // namespace ui
