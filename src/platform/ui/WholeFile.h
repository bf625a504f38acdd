// A file written whole or not at all: the new content goes to a temporary
// file beside the target and is renamed over it only once every byte is
// written. Whatever fails (no room, a folder that refuses new files, a
// rename that does not happen), the earlier file stays as it was and no
// temporary file is left.
//
// WRITES
// Bytes reach the disk without a hidden buffer at close: each write to the
// disk is checked for its full length, so a full disk is seen as a failure,
// never as a shorter file put in place. Small writes are gathered here into
// pieces of 64 KiB first.
//
// TARGETS
// A link at the target is followed: the file it points to gets the new
// content and the link stays. A missing folder is not created.
//
// FAILURES
// reason() gives the system's words for the first failure ("File too large",
// "No space left on device", "Permission denied"), never empty after one;
// callers put them in messages that name the file.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <memory>

namespace ui {

class WholeFile
{
public:
    WholeFile();
    // Drops a file not committed; the target stays as it was.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Starts the new content of `path`. False when no temporary file can be
    // made beside it (reason() says why).
    bool open(const QString& path);
    bool isOpen() const;
    // Adds bytes. False once anything has failed; later writes are ignored.
    bool write(QByteArrayView bytes);
    // Writes what is gathered and puts the file in place. False when any
    // step failed (or nothing is open): the earlier file then stays.
    bool commit();
    // Drops the new content.
    void cancel();

    bool failed() const { return !m_reason.isEmpty(); }
    QString reason() const { return m_reason; }
    // The kind of the first failure, in QFileDevice's terms.
    QFileDevice::FileError error() const { return m_error; }

private:
    bool fail(QFileDevice::FileError error, const QString& reason);
    bool writeOut(QByteArrayView bytes);

    struct Impl;
    std::unique_ptr<Impl> d;
    QByteArray m_pending;
    QString m_reason;
    QFileDevice::FileError m_error = QFileDevice::NoError;
};

// `bytes` as the whole content of `path`, as WholeFile writes it. False when
// it could not be written; `reason` then says why and the earlier file stays.
bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* reason = nullptr);

} // namespace ui
