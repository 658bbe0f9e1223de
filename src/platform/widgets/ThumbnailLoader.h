#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

// A small picture of a picture file, upright, and what its file holds.
struct TThumbnail {
    QImage Image; // null when the file could not be read as a picture
    QString Digest; // the file's digest, when it was asked for; empty otherwise
    // The file it was made from: its size (-1 when unknown) and time of
    // change, in ms since the epoch.
    qint64 Size = -1;
    qint64 Changed = 0;
};

// Makes thumbnails beside the window, never in its thread: the pictures asked
// for last come first (those the player is looking at now), then those
// prefetched, in their order. Each one arrives as Ready in the thread that
// owns the loader. Nothing is kept here: what is worth keeping, the receiver
// keeps. Destroying the loader drops every request not yet started and waits
// for those under way, a few pictures at most.
class TThumbnailLoader : public QObject {
    Q_OBJECT
public:
    // The maker decodes one file; it runs in other threads, several at a time.
    using TMaker = std::function<TThumbnail(const QString& fileName, bool withDigest)>;

    explicit TThumbnailLoader(TMaker maker, QObject* parent = nullptr);
    ~TThumbnailLoader() override;

    // Asked for now: ahead of every other request. A file already asked for
    // moves to the front; one under way is not started again.
    void Request(const QString& fileName, bool withDigest = false);
    // Made once nothing asked for now waits, in their order.
    void Prefetch(const QStringList& fileNames, bool withDigest = false);
    // Forgets every request not yet started.
    void CancelAll();

    // Whether nothing waits and nothing is under way.
    bool Idle() const { return FWaiting.empty() && FUnderWay == 0; }

signals:
    void Ready(const QString& fileName, const TThumbnail& thumbnail);
    // Everything asked for has arrived.
    void AllDone();

private:
    struct TJob {
        QString FileName;
        bool WithDigest = false;
    };
    void Start();
    void Finished(const QString& fileName, const TThumbnail& thumbnail);

    TMaker FMaker;
    std::deque<TJob> FWaiting; // the front starts first
    QHash<QString, bool> FQueued; // every file waiting or under way: whether under way
    int FUnderWay = 0;
    std::shared_ptr<std::atomic_bool> FCancelled;
    QThreadPool FPool;
};
