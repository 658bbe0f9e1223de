// The solver's figures beside their goals: building the 4 x 4 tables, hints
// on the game's own 4 x 4 deals, a hint from every 3 x 3 position, and whole
// solutions of 15 x 15 deals beside their lower bound.
#include "core/solver/HintPlanner.h"
#include "core/solver/Solver.h"
#include "core/solver/SolverPatternCache.h"
#include "core/solver/SolverPosition.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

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

void Row(const char* operation, const std::string& figure, const char* goal, bool met)
{
    std::printf("%-52s %-34s %-22s %s\n", operation, figure.c_str(), goal, met ? "ok" : "MISSED");
}

std::string Format(const char* format, double a, double b = 0, double c = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

} // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Built here, not read from a cache of an earlier run.
    SetSolverCacheFolder({});
    const std::atomic<bool> never{false};

    std::printf("%-52s %-34s %-22s %s\n", "solver", "figure", "goal", "");
    std::printf("%s\n", std::string(118, '-').c_str());

    // The 4 x 4 tables, once as the game builds them (shared, for the hints
    // below), with the memory the process took, then twice more for time.
    const long residentBefore = StatusKilobytes("VmRSS");
    auto start = TClock::now();
    BuildPatternTables(4, 4, never);
    std::vector<double> builds{MillisecondsSince(start)};
    const long residentAfter = StatusKilobytes("VmRSS");
    const long peak = StatusKilobytes("VmHWM");
    std::unique_ptr<TPatternDatabase> tables;
    for (int again = 0; again < 2; ++again) {
        start = TClock::now();
        auto built = TPatternDatabase::Build(4, 4, never);
        builds.push_back(MillisecondsSince(start));
        tables = std::make_unique<TPatternDatabase>(std::move(*built));
    }
    const double build = Percentile(builds, 0.5);
    const double tablesMb = double(tables->ByteSize()) / (1 << 20);
    const double peakMb = double(peak - residentBefore) / 1024;
    Row("building the 4 x 4 pattern tables", Format("%.0f ms (median of 3)", build), "<= 1500 ms", build <= 1500);
    Row("  memory: tables / peak above the start", Format("%.1f MB / %.1f MB", tablesMb, peakMb), "<= 64 MB",
        peakMb <= 64);
    std::printf("  (resident after the build %.1f MB above the start; builds %.0f, %.0f, %.0f ms)\n",
                double(residentAfter - residentBefore) / 1024, builds[0], builds[1], builds[2]);

    // Reading them back from the disk cache, as every later start does.
    const auto folder = std::filesystem::temp_directory_path()
        / ("tessivo-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    const std::string path = PatternFilePath(folder.string(), 4, 4);
    WritePatternFile(path, *tables);
    start = TClock::now();
    const bool read = ReadPatternFile(path, 4, 4).has_value();
    const double reading = MillisecondsSince(start);
    std::filesystem::remove_all(folder);
    std::printf("  (reading them back from the disk cache: %.1f ms%s)\n", reading, read ? "" : ", FAILED");

    // A hint on each of 1000 fresh deals: the whole search of a shortest
    // solution from the deal.
    std::mt19937_64 generator(2026);
    std::vector<double> hints;
    for (int deal = 0; deal < 1000; ++deal) {
        const TBoard board = Dealt(4, 4, generator);
        THintPlanner planner;
        start = TClock::now();
        planner.NextSlide(board, never);
        hints.push_back(MillisecondsSince(start));
    }
    const double median = Percentile(hints, 0.5);
    const double p95 = Percentile(hints, 0.95);
    const double worst = Percentile(hints, 1.0);
    Row("hint on 1000 random 4 x 4 deals: median / p95 / max", Format("%.2f / %.1f / %.0f ms", median, p95, worst),
        "p95 <= 50, max <= 2000", p95 <= 50 && worst <= 2000);
    std::printf("  (mean %.1f ms, p99 %.0f ms)\n", std::accumulate(hints.begin(), hints.end(), 0.0) / 1000,
                Percentile(hints, 0.99));

    // A hint from every 3 x 3 position that can be solved.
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
        // The best of three, so that a moment when the machine was busy with
        // something else does not count as the hint's cost.
        double taken = 1e9;
        for (int again = 0; again < 3; ++again) {
            THintPlanner planner;
            start = TClock::now();
            planner.NextSlide(board, never);
            taken = std::min(taken, MillisecondsSince(start));
        }
        longest = std::max(longest, taken);
        total += taken;
        ++positions;
    } while (std::next_permutation(cells.begin(), cells.end()));
    Row(Format("hint from every 3 x 3 position (%.0f, best of 3)", positions).c_str(),
        Format("mean %.1f us, max %.3f ms", 1000 * total / positions, longest), "<= 1 ms each", longest <= 1);

    // Whole solutions of 15 x 15 deals, beside the lower bound.
    BuildPatternTables(15, 15, never);
    std::vector<double> solves;
    double length = 0;
    double bound = 0;
    for (int deal = 0; deal < 100; ++deal) {
        const TBoard board = Dealt(15, 15, generator);
        start = TClock::now();
        const auto solution = Solve(board, never);
        solves.push_back(MillisecondsSince(start));
        length += double(solution ? solution->size() : 0);
        bound += LowerBound(board);
    }
    const double slowest = Percentile(solves, 1.0);
    Row("full solution of 100 random 15 x 15 deals: mean / max",
        Format("%.1f / %.1f ms", std::accumulate(solves.begin(), solves.end(), 0.0) / 100, slowest), "<= 50 ms each",
        slowest <= 50);
    std::printf("  length: mean %.0f slides; lower bound (distances + conflicts): mean %.0f; ratio %.2f\n",
                length / 100, bound / 100, length / bound);
    return 0;
}
