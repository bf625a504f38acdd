// Helpers shared by the test binaries.
#pragma once

#include <QString>

namespace testenv {

// The private HOME folder the test binary runs in.
QString home();
void setHome(const QString& path);

// The settings folder ("Torvane PDF PRO" in the XDG data home of the test HOME).
QString settingsFolder();

// A fresh empty folder below HOME, removed at exit.
QString freshFolder(const QString& name);

// Makes a folder refuse new and removed entries (`on`) or take them again:
// no write permission for an ordinary user, the immutable attribute for root.
// False when neither can be had here.
bool lockFolder(const QString& dir, bool on);

// Files written by this process may not grow beyond `bytes` while it lives
// (writes beyond fail with "File too large", as on a full disk); the limit
// before is restored at the end.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long long m_soft = 0;
    void (*m_handler)(int) = nullptr;
};

} // namespace testenv
