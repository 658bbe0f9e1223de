/*
 * Runs the maker on a small thread pool and brings each picture back to the loader's own thread.
 * Requests wait in a deque, while a hash of file names keeps a file from being queued twice. Start
 * moves jobs from the deque to the pool; Finished, called through the event loop, frees a place
 * and starts the next. Pool threads touch neither deque, hash nor count, so these need no lock
 * while callers stay in the loader's thread.
 */
#include "platform/widgets/ThumbnailLoader.h"

#include <QMetaObject>
#include <algorithm>

namespace {

// Decoding is bound by the processor: a few threads keep the machine's other
// cores for the game, and for the other programs the player runs.
constexpr int MaxThreads = 4;

} // namespace

TThumbnailLoader::TThumbnailLoader(TMaker maker, QObject* parent)
    : QObject(parent)
    , FMaker(std::move(maker))
    , FCancelled(std::make_shared<std::atomic_bool>(false))
{
    // One core is left over where possible: 8 cores give 4 threads, 3 give 2, and 1 still gives 1.
    FPool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, MaxThreads));
}

TThumbnailLoader::~TThumbnailLoader()
{
    CancelAll();
    FCancelled->store(true);
    // The pictures under way finish; what they send is never delivered, as
    // it is addressed to this object.
    FPool.waitForDone();
}

void TThumbnailLoader::Request(const QString& fileName, bool withDigest)
{
    const auto queued = FQueued.constFind(fileName);
    if (queued != FQueued.constEnd()) {
        if (*queued)
            return; // under way
        const auto waiting = std::find_if(FWaiting.begin(), FWaiting.end(),
                                          [&](const TJob& job) { return job.FileName == fileName; });
        if (waiting != FWaiting.end()) {
            // Copied first, as the erase invalidates the iterator. A digest once asked for stays
            // asked for.
            TJob job = *waiting;
            job.WithDigest = job.WithDigest || withDigest;
            FWaiting.erase(waiting);
            FWaiting.push_front(job);
        }
    } else {
        FQueued.insert(fileName, false);
        FWaiting.push_front({fileName, withDigest});
    }
    Start();
}

void TThumbnailLoader::Prefetch(const QStringList& fileNames, bool withDigest)
{
    for (const QString& fileName : fileNames) {
        if (FQueued.contains(fileName))
            continue;
        FQueued.insert(fileName, false);
        FWaiting.push_back({fileName, withDigest});
    }
    Start();
}

void TThumbnailLoader::CancelAll()
{
    for (const TJob& job : FWaiting)
        FQueued.remove(job.FileName);
    FWaiting.clear();
}

void TThumbnailLoader::Start()
{
    // The pool never gets more jobs than it has threads; the rest stay in FWaiting, where they can
    // still be reordered or dropped.
    while (!FWaiting.empty() && FUnderWay < FPool.maxThreadCount()) {
        const TJob job = FWaiting.front();
        FWaiting.pop_front();
        FQueued[job.FileName] = true;
        ++FUnderWay;
        FPool.start([this, job, maker = FMaker, cancelled = FCancelled] {
            if (cancelled->load())
                return;
            const TThumbnail thumbnail = maker(job.FileName, job.WithDigest);
            if (cancelled->load())
                return;
            QMetaObject::invokeMethod(
                this, [this, fileName = job.FileName, thumbnail] { Finished(fileName, thumbnail); },
                Qt::QueuedConnection);
        });
    }
}

void TThumbnailLoader::Finished(const QString& fileName, const TThumbnail& thumbnail)
{
    --FUnderWay;
    FQueued.remove(fileName);
    Start();
    emit Ready(fileName, thumbnail);
    // Checked after Ready, since a slot called directly may have requested more.
    if (Idle())
        emit AllDone();
}
