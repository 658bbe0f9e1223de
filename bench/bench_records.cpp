// Reading a large best-times file beside its baselines: reading the bytes,
// and Qt's JSON parse of them alone. And a file with a long history of games:
// loading it, and a game completed on it (the file read again, the game
// added, the whole file written).
#include "game/Deals.h"
#include "game/RecordsFile.h"
#include "game/RecordsJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int RecordCount = 5000;
// Years of play: ten games a day for three years, on a few pictures.
constexpr int HistoryCount = 10000;
constexpr int HistoryRecords = 40;

QString RecordsPath;
QString HistoryPath;

// A file as years of play would leave it: many pictures at many grids, every
// record with its best times and dates.
QByteArray LargeRecordsFile()
{
    QJsonArray items;
    for (int i = 0; i < RecordCount; ++i) {
        // Days stop at 28, so the date exists in every month: i = 30 gives month 07, day 03 and
        // hour 06.
        const QString date = QStringLiteral("2026-%1-%2T%3:17:42")
                                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                 .arg(i % 24, 2, 10, QLatin1Char('0'));
        // Picture and columns together differ in every record, as they come from i / 14 and i %
        // 14: i = 30 is photo 2 at 4 x 4.
        items.append(QJsonObject{
            {"picture", QStringLiteral("holiday photo %1 Zürich.jpg").arg(i / 14)},
            {"columns", 2 + i % 14},
            {"rows", 2 + (i / 14) % 14},
            {"bestTime", 30 + i % 4000},
            {"bestTimeMoves", 100 + i % 900},
            {"bestTimeDate", date},
            {"fewestMoves", 90 + i % 800},
            {"fewestMovesTime", 40 + i % 5000},
            {"fewestMovesDate", date},
            {"fewestPossible", i % 3 == 0 ? 80 : 0},
            {"completed", 1 + i % 50},
        });
    }
    return QJsonDocument(QJsonObject{{"version", 1}, {"records", items}}).toJson();
}

// The games the history holds, each as the game writes it; the records come
// of the same games, as the file would hold them.
QByteArray LongHistoryFile()
{
    TRecordBook book;
    for (int i = 0; i < HistoryCount; ++i) {
        TCompletedGame game;
        game.Picture = QStringLiteral("holiday photo %1 Zürich.jpg").arg(i % HistoryRecords);
        game.Seconds = 40 + i * 7919 % 400;
        game.Moves = 60 + i * 104729 % 300;
        game.Helped = i % 9 == 0;
        game.When = QDateTime(QDate(2024, 1, 1).addDays(i / 10), QTime(8 + i % 10, i % 60, i * 7 % 60));
        game.Columns = game.Rows = 4;
        game.DealCode = DealCodeText(TDeal{4, 4, quint64(i) * 2654435761u});
        book.Add(game);
    }
    const QByteArray data = RecordsJson(book.Items(), book.History());
    QFile file(HistoryPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QByteArray();
    return data;
}

void LoadRecordsWithHistory(benchmark::State& state)
{
    for (auto _ : state) {
        TRecords records(HistoryPath);
        benchmark::DoNotOptimize(records.Load());
        if (records.History().size() < size_t(HistoryCount))
            state.SkipWithError("the history did not load");
    }
}

void CompleteGameWithHistory(benchmark::State& state)
{
    TRecords records(HistoryPath);
    records.Load();
    TCompletedGame game;
    game.Picture = QStringLiteral("holiday photo 1 Zürich.jpg");
    game.Columns = game.Rows = 4;
    game.Seconds = 100;
    game.Moves = 120;
    game.DealCode = DealCodeText(TDeal{4, 4, 12345});
    qint64 second = 0;
    for (auto _ : state) {
        game.When = QDateTime(QDate(2027, 1, 1), QTime(0, 0)).addSecs(second++);
        records.Add(game);
    }
}

void LoadRecords(benchmark::State& state)
{
    for (auto _ : state) {
        // A new object in each pass, so that no load finds records left by the one before.
        TRecords records(RecordsPath);
        benchmark::DoNotOptimize(records.Load());
        // A load that gave up early would otherwise pass for a fast one.
        if (records.Items().size() != RecordCount)
            state.SkipWithError("the records did not load");
    }
}

void ReadRecordsFile(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(RecordsPath);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void ParseRecordsJson(benchmark::State& state)
{
    // Read once before the loop, so the time is that of parsing and freeing the document, without
    // the disk.
    QFile file(RecordsPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray data = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(data));
}

} // namespace

BENCHMARK(LoadRecords)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(ReadRecordsFile)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(ParseRecordsJson)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(LoadRecordsWithHistory)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(CompleteGameWithHistory)->Unit(benchmark::kMillisecond)->MinTime(1);

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    RecordsPath = folder.filePath(QStringLiteral("tessivo2-records.json"));
    QFile file(RecordsPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(LargeRecordsFile()) < 0)
        return 1;
    file.close();
    HistoryPath = folder.filePath(QStringLiteral("history-records.json"));
    const QByteArray history = LongHistoryFile();
    if (history.isEmpty())
        return 1;
    std::printf("a history of %d games: %lld bytes\n", HistoryCount, static_cast<long long>(history.size()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
