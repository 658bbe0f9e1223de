// The solver's figures beside their goals: building the 4 x 4 tables and
// reading them back, hints on the game's own 4 x 4 deals on one core and on
// two, a hint from every 3 x 3 position, the long thin boards' tables on one
// core, first hints on every other board of up to 16 cells on two cores,
// and whole solutions of 8 x 8 and 15 x 15 deals beside their lower bound.
//
// `bench_solver --short` (or TESSIVO_BENCH_SHORT=1) takes a tenth of the
// deals, for a quick look while working; the goals are those of the full run.
// `bench_solver --large` gives the large boards' rows alone, on as many
// deals as the full run (other deals than the full run's).
#include "core/solver/HintPlanner.h"
#include "core/solver/Solver.h"
#include "core/solver/SolverPatternCache.h"
#include "core/solver/SolverPosition.h"
#include "core/solver/SolverSearch.h"
#include "core/solver/SolverTables.h"
#include "core/solver/SolverThreads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// A field of /proc/self/status, in kilobytes.
long StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// Starts the peak of resident memory afresh from what is resident now.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

#if defined(__linux__)
// Holds the process to its first few usable cores while it lives, so that
// the solver sees that many and takes as many threads, as on a machine whose
// other cores are busy.
class TCores {
public:
    explicit TCores(int count)
    {
        FHeld = sched_getaffinity(0, sizeof FBefore, &FBefore) == 0;
        if (!FHeld)
            return;
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
            if (CPU_ISSET(cpu, &FBefore)) {
                CPU_SET(cpu, &some);
                ++taken;
            }
        FHeld = sched_setaffinity(0, sizeof some, &some) == 0;
    }
    ~TCores()
    {
        if (FHeld)
            sched_setaffinity(0, sizeof FBefore, &FBefore);
    }
    TCores(const TCores&) = delete;
    TCores& operator=(const TCores&) = delete;

private:
    cpu_set_t FBefore;
    bool FHeld = false;
};
#else
struct TCores {
    explicit TCores(int) {}
};
#endif

TBoard Dealt(int columns, int rows, std::mt19937_64& generator)
{
    TBoard board(columns, rows);
    board.Deal([&generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); });
    return board;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

double Mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

void Row(const std::string& operation, const std::string& figure, const char* goal, bool met)
{
    std::printf("%-50s %-38s %-24s %s\n", operation.c_str(), figure.c_str(), goal, met ? "ok" : "MISSED");
}

std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

// The time of a first hint on each of `count` fresh deals: the whole search
// of a solution from the deal. Where `asDealt`, the search for the deal's
// fewest moves starts beside it, as the game starts it at the deal.
std::vector<double> HintTimes(int columns, int rows, int count, std::mt19937_64& generator, bool asDealt = false)
{
    const std::atomic<bool> never{false};
    std::vector<double> hints;
    for (int deal = 0; deal < count; ++deal) {
        const TBoard board = Dealt(columns, rows, generator);
        THintPlanner planner;
        const auto start = TClock::now();
        std::thread fewest;
        if (asDealt)
            fewest = std::thread([&board, &never] { FewestMoves(board, never); });
        planner.NextSlide(board, never);
        hints.push_back(MillisecondsSince(start));
        if (fewest.joinable())
            fewest.join();
    }
    return hints;
}

// First hints on `count` fresh deals on the cores held, beside the search
// for the deal's fewest moves, as a row against the goal for a first hint
// after a deal; the times.
std::vector<double> FirstHints(int columns, int rows, int count, std::mt19937_64& generator)
{
    const std::atomic<bool> never{false};
    BuildPatternTables(columns, rows, never);
    const auto hints = HintTimes(columns, rows, count, generator, true);
    const double p95 = Percentile(hints, 0.95);
    const double worst = Percentile(hints, 1.0);
    Row(Format("%.0f x %.0f: first hint, %.0f deals, %.0f cores: med/p95/max", columns, rows, double(hints.size()),
               UsableCores()),
        Format("%.1f / %.0f / %.0f ms", Percentile(hints, 0.5), p95, worst), "p95 <= 50, max <= 150",
        p95 <= 50 && worst <= 150);
    std::printf("  (mean %.1f ms, p99 %.0f ms; %d deals over 1 s)\n", Mean(hints), Percentile(hints, 0.99),
                int(std::count_if(hints.begin(), hints.end(), [](double ms) { return ms > 1000; })));
    return hints;
}

struct TBuilt {
    double Milliseconds = 0;
    double TablesMb = 0;
    double PeakMb = 0;
};

// The shared tables of a shape as the game builds them on first use, with
// the memory they take and the peak above what was resident before.
TBuilt BuildShared(int columns, int rows)
{
    const std::atomic<bool> never{false};
    ResetPeak();
    const long before = StatusKilobytes("VmRSS");
    const auto start = TClock::now();
    BuildPatternTables(columns, rows, never);
    TBuilt built;
    built.Milliseconds = MillisecondsSince(start);
    built.PeakMb = double(StatusKilobytes("VmHWM") - before) / 1024;
    const auto tables = SharedPatternDatabase(std::min(columns, rows), std::max(columns, rows), never);
    built.TablesMb = tables ? double(tables->ByteSize()) / (1 << 20) : 0;
    return built;
}

// Whole solutions of fresh deals of a large board beside their lower bound.
void LargeBoard(int side, int count, std::mt19937_64& generator)
{
    const std::atomic<bool> never{false};
    BuildPatternTables(side, side, never);
    std::vector<double> solves;
    double length = 0;
    double bound = 0;
    bool legal = true;
    for (int deal = 0; deal < count; ++deal) {
        TBoard board = Dealt(side, side, generator);
        bound += LowerBound(board);
        const auto start = TClock::now();
        const auto solution = Solve(board, never);
        solves.push_back(MillisecondsSince(start));
        length += double(solution ? solution->size() : 0);
        for (const TDirection slide : solution.value_or(std::vector<TDirection>()))
            legal = board.Slide(slide) && legal;
        legal = legal && solution && board.IsSolved();
    }
    const double ratio = length / bound;
    Row(Format("%.0f x %.0f, %.0f deals: solution / lower bound", side, side, count), Format("%.2f", ratio),
        "mean <= 2.3", ratio <= 2.3 && legal);
    const double slowest = Percentile(solves, 1.0);
    Row("  full solution: mean / max", Format("%.1f / %.1f ms", Mean(solves), slowest), "<= 50 ms each", slowest <= 50);
    std::printf("  (mean %.0f slides, lower bound mean %.0f; the moonshot: 2.0%s)\n", length / count, bound / count,
                legal ? "" : "; A SOLUTION WAS NOT LEGAL");
}

// `bench_solver search COLUMNS ROWS DEALS [SEED]`: shortest solutions of
// fresh deals of one shape on one core, their time and the positions
// searched, which do not depend on how busy the machine is; with no deals,
// the time of the shape's tables built on one core.
int SearchRow(int columns, int rows, int count, unsigned seed)
{
    const std::atomic<bool> never{false};
    const TCores held(1);
    const auto tableStart = TClock::now();
    const auto tables = SharedPatternDatabase(std::min(columns, rows), std::max(columns, rows), never);
    if (!tables)
        return 1;
    std::printf("tables built in %.0f ms on one core\n", MillisecondsSince(tableStart));
    // No deals: the build alone.
    if (count <= 0)
        return 0;
    std::mt19937_64 generator(seed);
    std::vector<double> times;
    std::vector<double> nodes;
    double length = 0;
    for (int deal = 0; deal < count; ++deal) {
        auto position = *SolverPositionOf(Dealt(columns, rows, generator));
        if (columns > rows)
            position = Transposed(position);
        std::uint64_t searched = 0;
        const auto start = TClock::now();
        const auto solution = ShortestSolution(*tables, position, never, &searched);
        times.push_back(MillisecondsSince(start));
        nodes.push_back(double(searched));
        length += double(solution ? solution->size() : 0);
    }
    std::printf("%d x %d, %d deals, one core: time median/p95/max %.1f / %.1f / %.0f ms (mean %.1f)\n", columns, rows,
                count, Percentile(times, 0.5), Percentile(times, 0.95), Percentile(times, 1.0), Mean(times));
    std::printf("  positions searched mean / p95 / max: %.0f / %.0f / %.0f thousand; mean length %.2f; "
                "%.0f ns a position\n",
                Mean(nodes) / 1000, Percentile(nodes, 0.95) / 1000, Percentile(nodes, 1.0) / 1000, length / count,
                1e6 * Mean(times) / Mean(nodes));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const char* shortRun = std::getenv("TESSIVO_BENCH_SHORT");
    const bool quick = (argc > 1 && std::strcmp(argv[1], "--short") == 0) || (shortRun && shortRun[0] == '1');
    const bool largeOnly = argc > 1 && std::strcmp(argv[1], "--large") == 0;
    const int scale = quick ? 10 : 1;
    // Built here, not read from a cache of an earlier run.
    SetSolverCacheFolder({});
    // One row alone: `search COLUMNS ROWS DEALS [SEED]` (see SearchRow), or
    // `first COLUMNS ROWS DEALS [SEED]`, first hints after a deal on two
    // cores.
    if (argc >= 5 && std::strcmp(argv[1], "search") == 0)
        return SearchRow(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                         argc > 5 ? unsigned(std::atoi(argv[5])) : 2026u);
    if (argc >= 5 && std::strcmp(argv[1], "first") == 0) {
        const TCores held(2);
        std::mt19937_64 generator(argc > 5 ? unsigned(std::atoi(argv[5])) : 2026u);
        FirstHints(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), generator);
        return 0;
    }
    const std::atomic<bool> never{false};

    std::printf("%s run, %d usable cores\n", quick ? "short" : "full", UsableCores());
    std::printf("%-50s %-38s %-24s %s\n", "solver", "figure", "goal", "");
    std::printf("%s\n", std::string(120, '-').c_str());
    if (largeOnly) {
        std::mt19937_64 generator(2026);
        LargeBoard(8, 100, generator);
        LargeBoard(15, 100, generator);
        return 0;
    }

    // The 4 x 4 tables, once as the game builds them (shared, for the hints
    // below, on every core it may use), then twice more on one core.
    const TBuilt first = BuildShared(4, 4);
    std::vector<double> oneCore;
    std::unique_ptr<TPatternDatabase> tables;
    for (int again = 0; again < 2; ++again) {
        const TCores held(1);
        const auto start = TClock::now();
        auto built = TPatternDatabase::Build(4, 4, never);
        oneCore.push_back(MillisecondsSince(start));
        tables = std::make_unique<TPatternDatabase>(std::move(*built));
    }
    const double build = std::min(oneCore[0], oneCore[1]);
    Row("4 x 4: building the pattern tables, one core", Format("%.0f ms (best of 2)", build), "<= 2000 ms",
        build <= 2000);
    std::printf("  (first build, shared, on every usable core: %.0f ms; one core: %.0f, %.0f ms)\n", first.Milliseconds,
                oneCore[0], oneCore[1]);
    Row("  memory: tables / peak above the start", Format("%.1f MB / %.1f MB", first.TablesMb, first.PeakMb),
        "<= 64 MB", first.PeakMb <= 64);

    // Reading them back from the disk cache, as every later start does.
    const auto folder = std::filesystem::temp_directory_path()
        / ("tessivo-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    const std::string path = PatternFilePath(folder.string(), 4, 4);
    WritePatternFile(path, *tables);
    std::vector<double> reads;
    bool read = true;
    for (int again = 0; again < 3; ++again) {
        const auto start = TClock::now();
        read = ReadPatternFile(path, 4, 4).has_value() && read;
        reads.push_back(MillisecondsSince(start));
    }
    std::filesystem::remove_all(folder);
    const double reading = Percentile(reads, 0.5);
    Row("  reading them from the disk cache", Format("%.1f ms (median of 3)", reading) + (read ? "" : ", FAILED"),
        "<= 50 ms", read && reading <= 50);
    tables.reset();

    // A hint on each of 1000 fresh deals: on one core, and on two as the
    // first hint after a deal, whose search the game starts at the deal
    // (timed here from the deal, the longest a player can wait for it).
    std::mt19937_64 generator(2026);
    {
        const TCores held(1);
        const auto hints = HintTimes(4, 4, 1000 / scale, generator);
        const double p95 = Percentile(hints, 0.95);
        const double worst = Percentile(hints, 1.0);
        Row(Format("4 x 4: hint, %.0f deals, one core: median/p95/max", double(hints.size())),
            Format("%.1f / %.1f / %.0f ms", Percentile(hints, 0.5), p95, worst), "p95 <= 25, max <= 250",
            p95 <= 25 && worst <= 250);
        std::printf("  (mean %.1f ms, p99 %.0f ms)\n", Mean(hints), Percentile(hints, 0.99));
    }
    {
        const TCores held(2);
        FirstHints(4, 4, 1000 / scale, generator);
    }

    // A hint from every 3 x 3 position that can be solved.
    {
        BuildPatternTables(3, 3, never);
        std::vector<int> cells{1, 2, 3, 4, 5, 6, 7, 8, 9};
        double longest = 0;
        double total = 0;
        int positions = 0;
        do {
            TBoard board(3, 3);
            for (int cell = 0; cell < 9; ++cell)
                board.SetCell(cell % 3, cell / 3, std::uint8_t(cells[size_t(cell)]));
            if (!CanBeSolved(*SolverPositionOf(board)))
                continue;
            // The best of three, so that a moment when the machine was busy
            // with something else does not count as the hint's cost.
            double taken = 1e9;
            for (int again = 0; again < 3; ++again) {
                THintPlanner planner;
                const auto start = TClock::now();
                planner.NextSlide(board, never);
                taken = std::min(taken, MillisecondsSince(start));
            }
            longest = std::max(longest, taken);
            total += taken;
            ++positions;
        } while (std::next_permutation(cells.begin(), cells.end()));
        Row(Format("3 x 3: hint from every position (%.0f, best of 3)", positions),
            Format("mean %.1f us, max %.3f ms", 1000 * total / positions, longest), "<= 1 ms each", longest <= 1);
    }

    // The long thin boards: each table shape built once on one core (a
    // board and its transpose share them), then first hints on fresh deals
    // of both on two cores.
    const int thinShapes[][2] = {{2, 7}, {7, 2}, {2, 8}, {8, 2}, {3, 5}, {5, 3}};
    for (const auto& shape : thinShapes) {
        const int columns = shape[0];
        const int rows = shape[1];
        if (columns < rows) {
            const TCores held(1);
            const TBuilt built = BuildShared(columns, rows);
            Row(Format("%.0f x %.0f (and %.0f x %.0f): building the tables, one core", columns, rows, rows, columns),
                Format("%.0f ms", built.Milliseconds), "<= 3000 ms", built.Milliseconds <= 3000);
            Row("  memory: tables / peak above the start", Format("%.1f MB / %.1f MB", built.TablesMb, built.PeakMb),
                "<= 64 MB", built.PeakMb <= 64);
        }
        const TCores held(2);
        const auto hints = FirstHints(columns, rows, 200 / scale, generator);
        const double worst = Percentile(hints, 1.0);
        Row("  the slowest deal", Format("%.0f ms", worst), "<= 2000 ms", worst <= 2000);
    }
    // The other boards of 11 to 16 cells, whose tables take well under a
    // second.
    const int smallShapes[][2] = {{3, 4}, {4, 3}, {2, 6}, {6, 2}};
    for (const auto& shape : smallShapes) {
        const TCores held(2);
        FirstHints(shape[0], shape[1], 200 / scale, generator);
    }

    // Whole solutions of large boards, beside the lower bound.
    LargeBoard(8, 100 / scale, generator);
    LargeBoard(15, 100 / scale, generator);
    return 0;
}
