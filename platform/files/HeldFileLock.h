#pragma once

#include <QString>

// An exclusive lock on a file, held while the object lives and given up by the system
// when the process ends, however it ends (killed, crashed): so another copy of the
// program can tell whether the copy that took it is still running. The file is made
// (owner only) when missing; the lock is had or not at once, never waited for.
//
// A shared lock may be held by several copies at once (each copy working as one user); an
// exclusive one is had only while no copy holds either.
class HeldFileLock {
public:
    enum Mode { Exclusive, Shared };
    explicit HeldFileLock(const QString& path, Mode mode = Exclusive);
    ~HeldFileLock();
    HeldFileLock(const HeldFileLock&) = delete;
    HeldFileLock& operator=(const HeldFileLock&) = delete;

    // Whether the lock was had: false while another process (or another HeldFileLock here)
    // holds it, or when the file cannot be made.
    bool Held() const { return m_fd >= 0; }
    // Removes the file, then gives up the lock: for a lock whose purpose has ended.
    void RemoveFile();

private:
    QString m_path;
    int m_fd = -1;
};
