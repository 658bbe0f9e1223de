#pragma once

#include <QString>

// Holds a lock on a file for as long as it lives, so that two copies of the
// game that read, change and write the same file take turns: an exclusive
// lock (flock) on "<file>.lock" beside it, made where missing and left there
// (removing it would let a third copy lock a file of the same name that is
// no longer the one the others wait on). Waits while another holds it. Where
// no lock file can be made (a read-only folder) nothing is locked: nothing
// can be written there either.
class TFileLock {
public:
    // wanted false: locks nothing, for a file that will not be written.
    explicit TFileLock(const QString& file, bool wanted = true);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Locked() const { return FHandle >= 0; }

private:
    int FHandle = -1;
};
