// Reading a large best-times file beside its baselines: reading the bytes,
// and Qt's JSON parse of them alone.
#include "game/RecordsFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int RecordCount = 5000;

QString RecordsPath;

// A file as years of play would leave it: many pictures at many grids, every
// record with its best times and dates.
QByteArray LargeRecordsFile()
{
    QJsonArray items;
    for (int i = 0; i < RecordCount; ++i) {
        const QString date = QStringLiteral("2026-%1-%2T%3:17:42")
                                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                 .arg(i % 24, 2, 10, QLatin1Char('0'));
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

void LoadRecords(benchmark::State& state)
{
    for (auto _ : state) {
        TRecords records(RecordsPath);
        benchmark::DoNotOptimize(records.Load());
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

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    RecordsPath = folder.filePath(QStringLiteral("tessivo2-records.json"));
    QFile file(RecordsPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(LargeRecordsFile()) < 0)
        return 1;
    file.close();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
