// Pattern tables on disk: a small header, the tables, a checksum.
#include "core/solver/SolverPatternCache.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {

// Changes whenever the tables' layout or their entries change meaning.
constexpr std::uint32_t FormatVersion = 2;
// The closing line break bytes make the comparison fail on a copy whose line ends were converted.
constexpr char Magic[8] = {'T', 'S', 'V', 'P', 'D', 'B', '\r', '\n'};

// Goes to disk as raw bytes. The fields add up to 48 bytes with each on its natural boundary, so
// no padding gets in; reordering or resizing one changes the file format.
struct THeader {
    char Magic[8];
    std::uint32_t Version;
    std::uint32_t ByteOrder; // 0x01020304 as the writer stored it
    std::uint32_t Columns;
    std::uint32_t Rows;
    std::uint64_t Layout; // a checksum of the groups and sums
    std::uint64_t Entries; // of all tables together
    std::uint64_t Checksum; // of the entries
};

// A 64-bit checksum over words, FNV-style with a final mix, fast enough to
// check tens of megabytes at every start.
class TChecksum {
public:
    // Takes eight bytes at a time and mixes each leftover byte as a word of its own: 10 bytes make
    // one word and two single bytes. The value therefore depends on how the data is divided
    // between calls, and reader and writer must both add table by table.
    void Add(const void* data, std::size_t bytes)
    {
        const unsigned char* at = static_cast<const unsigned char*>(data);
        for (; bytes >= 8; bytes -= 8, at += 8) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            Mix(word);
        }
        for (; bytes > 0; --bytes, ++at)
            Mix(*at);
    }
    void Add(std::uint64_t value) { Mix(value); }
    std::uint64_t Value() const
    {
        std::uint64_t h = FState;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }

private:
    // Multiplying carries changes only towards the higher bits; adding the state shifted down by
    // 29 brings them back to the lower ones.
    void Mix(std::uint64_t word) { FState = (FState ^ word) * 0x100000001b3ull + (FState >> 29); }
    std::uint64_t FState = 0xcbf29ce484222325ull;
};

// Ties a file to the exact grouping its entries were computed for, so a changed layout for the
// same shape turns old files away. Each group's size goes in before its tiles, which keeps {1, 2},
// {3} apart from {1}, {2, 3}.
std::uint64_t LayoutChecksum(const TPatternDatabase::TLayout& layout)
{
    TChecksum sum;
    for (const auto& group : layout.Groups) {
        sum.Add(group.size());
        sum.Add(group.data(), group.size());
    }
    for (const auto& partition : layout.Partitions)
        for (const auto& lookup : partition) {
            sum.Add(std::uint64_t(lookup.Table));
            sum.Add(lookup.Tiles.data(), lookup.Tiles.size());
            sum.Add(lookup.CellMap.data(), lookup.CellMap.size());
        }
    return sum.Value();
}

// Reader and writer both build their header here, so the two agree on every field but Checksum.
// That one stays zero: the writer fills it in, and the reader compares the stored value with the
// sum of the entries it has read.
THeader HeaderFor(int columns, int rows, const TPatternDatabase::TLayout& layout, std::uint64_t entries)
{
    THeader header{};
    std::memcpy(header.Magic, Magic, sizeof Magic);
    header.Version = FormatVersion;
    header.ByteOrder = 0x01020304;
    header.Columns = std::uint32_t(columns);
    header.Rows = std::uint32_t(rows);
    header.Layout = LayoutChecksum(layout);
    header.Entries = entries;
    return header;
}

// A name for the temporary file no other writer picks at the same moment.
std::string TemporaryName(const std::string& path)
{
    std::random_device device;
    const auto stamp = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto thread = std::uint64_t(std::hash<std::thread::id>()(std::this_thread::get_id()));
    return path + ".tmp" + std::to_string((stamp ^ thread ^ device()) & 0xffffffffffull);
}

} // namespace

std::string PatternFilePath(const std::string& folder, int columns, int rows)
{
    return folder + "/patterns-" + std::to_string(columns) + "x" + std::to_string(rows) + ".bin";
}

// Gives nullopt alike for a file that is absent, short, too long, of another format or layout, or
// damaged, so the caller has one case to handle: build again.
std::optional<TPatternDatabase> ReadPatternFile(const std::string& path, int columns, int rows)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // Table sizes come from the shape and its layout, not from the file, so a damaged header
    // cannot decide how much is allocated or read.
    const TPatternDatabase::TLayout layout = TPatternDatabase::LayoutFor(columns, rows);
    TPatternDatabase::TTables tables;
    std::uint64_t entries = 0;
    for (const auto& group : layout.Groups) {
        tables.emplace_back(TPatternDatabase::PlacementCount(columns * rows, int(group.size())));
        entries += tables.back().size();
    }
    const THeader expected = HeaderFor(columns, rows, layout, entries);
    THeader header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)
        || std::memcmp(header.Magic, expected.Magic, sizeof Magic) != 0 || header.Version != expected.Version
        || header.ByteOrder != expected.ByteOrder || header.Columns != expected.Columns || header.Rows != expected.Rows
        || header.Layout != expected.Layout || header.Entries != expected.Entries)
        return std::nullopt;
    TChecksum sum;
    for (auto& table : tables) {
        const auto bytes = std::streamsize(table.size() * sizeof(std::uint16_t));
        // A file that ends early fails this read, before its entries reach the checksum.
        if (!file.read(reinterpret_cast<char*>(table.data()), bytes))
            return std::nullopt;
        sum.Add(table.data(), std::size_t(bytes));
    }
    // Nothing may follow the tables.
    if (sum.Value() != header.Checksum || file.peek() != std::ifstream::traits_type::eof())
        return std::nullopt;
    return TPatternDatabase::FromTables(columns, rows, std::move(tables));
}

// Writes under a temporary name in the same folder and renames only a complete file, so a reader
// at the final path does not meet one half written. When two writers finish the same shape, the
// later rename replaces the earlier file.
bool WritePatternFile(const std::string& path, const TPatternDatabase& tables)
{
    std::uint64_t entries = 0;
    TChecksum sum;
    for (const auto& table : tables.Tables()) {
        entries += table.size();
        sum.Add(table.data(), table.size() * sizeof(std::uint16_t));
    }
    // The header precedes the entries on disk but holds their checksum, hence the separate pass
    // over the tables before anything is written.
    THeader header = HeaderFor(tables.Columns(), tables.Rows(), tables.Layout(), entries);
    header.Checksum = sum.Value();

    const std::string temporary = TemporaryName(path);
    std::error_code error;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (const auto& table : tables.Tables())
            file.write(reinterpret_cast<const char*>(table.data()),
                       std::streamsize(table.size() * sizeof(std::uint16_t)));
        // Closing flushes what is still buffered, so a full disk may show only here; the test
        // below must come after it. The same test catches a file that could not be opened.
        file.close();
        if (!file) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Reuses error, which no longer matters: the result is false whether or not the removal
        // succeeds.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// Tries the kept file first and builds only when it gives nothing. The cancel flag reaches the
// build alone, so a read once begun runs to its end. An empty folder leaves the path empty, which
// skips both reading and writing.
std::optional<TPatternDatabase> LoadOrBuildPatterns(const std::string& folder, int columns, int rows,
                                                    const std::atomic<bool>& cancel)
{
    const std::string path = folder.empty() ? std::string() : PatternFilePath(folder, columns, rows);
    if (!path.empty())
        if (auto kept = ReadPatternFile(path, columns, rows))
            return kept;
    auto built = TPatternDatabase::Build(columns, rows, cancel);
    // A build that gave nullopt, as when cancelled, leaves no file behind.
    if (built && !path.empty()) {
        // A folder that cannot be made or written only costs the next start
        // another build.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        WritePatternFile(path, *built);
    }
    return built;
}
