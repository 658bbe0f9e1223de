// The tables shared by every search, one of each kind per board shape.
#include "core/solver/SolverTables.h"

#include "core/solver/SolverPatternCache.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {

// One shared table: empty, being built by one caller, or ready.
template <class T> class TSharedSlot {
public:
    bool Ready() const
    {
        std::lock_guard<std::mutex> lock(FLock);
        return FValue != nullptr;
    }

    // A ready table is returned even to a caller whose cancel flag is set, since the value is
    // checked first. Otherwise the caller gives up, builds, or waits and looks again, so a waiter
    // can become the builder after another gives up.
    template <class TBuild> std::shared_ptr<const T> Get(const std::atomic<bool>& cancel, const TBuild& build)
    {
        std::unique_lock<std::mutex> lock(FLock);
        for (;;) {
            if (FValue)
                return FValue;
            if (cancel.load(std::memory_order_relaxed))
                return nullptr;
            if (!FBuilding)
                return BuildLocked(lock, cancel, build);
            // Setting a cancel flag does not signal FChanged, so the wait is timed to have the
            // flag polled about every millisecond.
            FChanged.wait_for(lock, std::chrono::milliseconds(1));
        }
    }

private:
    // Entered and left with the lock held, even when the build throws. FBuilding, set before the
    // lock is released, keeps a second caller from building meanwhile.
    template <class TBuild>
    std::shared_ptr<const T> BuildLocked(std::unique_lock<std::mutex>& lock, const std::atomic<bool>& cancel,
                                         const TBuild& build)
    {
        FBuilding = true;
        // The build runs unlocked so that Ready can answer and waiters can poll their own flags.
        lock.unlock();
        std::optional<T> built;
        try {
            built = build(cancel);
        } catch (...) {
            // Were FBuilding left set, later callers would wait until cancelled, as nobody would
            // be building.
            lock.lock();
            FBuilding = false;
            FChanged.notify_all();
            throw;
        }
        lock.lock();
        FBuilding = false;
        // A build that gave up leaves FValue null: this caller gets nullptr, and a woken waiter
        // builds under its own flag.
        if (built)
            FValue = std::make_shared<const T>(std::move(*built));
        FChanged.notify_all();
        return FValue;
    }

    mutable std::mutex FLock;
    std::condition_variable FChanged;
    bool FBuilding = false;
    std::shared_ptr<const T> FValue;
};

// One slot per shape: sides from 2 to 8 cover every board of up to 16 cells.
constexpr int MaxSide = 8;

template <class T> TSharedSlot<T>* SlotFor(int columns, int rows)
{
    // One array per table type, indexed from side 2: 4 columns by 3 rows is slots[2][1], apart
    // from 3 by 4 at slots[1][2].
    static TSharedSlot<T> slots[MaxSide - 1][MaxSide - 1];
    if (columns < 2 || rows < 2 || columns > MaxSide || rows > MaxSide)
        return nullptr;
    return &slots[columns - 2][rows - 2];
}

std::mutex CacheFolderLock;
// Tells an empty folder that was set on purpose from one not chosen yet.
bool CacheFolderChosen = false;
std::string CacheFolder;

std::string DefaultCacheFolder()
{
    // Only absolute paths count; a relative one is passed over as if unset.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && cacheHome[0] == '/')
        return std::string(cacheHome) + "/tessivo2";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.cache/tessivo2";
    return {};
}

} // namespace

std::shared_ptr<const TDistanceTable> SharedDistanceTable(int columns, int rows, const std::atomic<bool>& cancel)
{
    auto* slot = columns * rows <= TDistanceTable::MaxCells ? SlotFor<TDistanceTable>(columns, rows) : nullptr;
    if (!slot)
        return nullptr;
    return slot->Get(
        cancel, [columns, rows](const std::atomic<bool>& flag) { return TDistanceTable::Build(columns, rows, flag); });
}

bool SharedDistanceTableReady(int columns, int rows)
{
    // No cell count check is needed: a shape over the limit never gets its slot filled, so it
    // reads as not ready.
    auto* slot = SlotFor<TDistanceTable>(columns, rows);
    return slot && slot->Ready();
}

std::shared_ptr<const TPatternDatabase> SharedPatternDatabase(int columns, int rows, const std::atomic<bool>& cancel)
{
    auto* slot = columns * rows <= TPatternDatabase::MaxCells ? SlotFor<TPatternDatabase>(columns, rows) : nullptr;
    if (!slot)
        return nullptr;
    return slot->Get(cancel, [columns, rows](const std::atomic<bool>& flag) {
        // The folder is looked up only when a build starts, so a later change affects just the
        // shapes not yet in memory.
        return LoadOrBuildPatterns(PatternCacheFolder(), columns, rows, flag);
    });
}

bool SharedPatternDatabaseReady(int columns, int rows)
{
    auto* slot = SlotFor<TPatternDatabase>(columns, rows);
    return slot && slot->Ready();
}

void SetPatternCacheFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(CacheFolderLock);
    CacheFolder = folder;
    CacheFolderChosen = true;
}

std::string PatternCacheFolder()
{
    std::lock_guard<std::mutex> lock(CacheFolderLock);
    if (!CacheFolderChosen) {
        CacheFolder = DefaultCacheFolder();
        CacheFolderChosen = true;
    }
    return CacheFolder;
}
