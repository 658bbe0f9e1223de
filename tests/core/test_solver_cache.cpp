// Pattern tables kept on disk between runs: read back whole, and rebuilt,
// never trusted, when the file is damaged.
#include "core/solver/Solver.h"
#include "core/solver/SolverPatternCache.h"
#include "core/solver/SolverTables.h"

#include <QtTest>
#include <fstream>
#include <iterator>

namespace {

// Reads every byte as it stands, since stream buffer iterators skip no whitespace and binary mode
// translates no line ends. A file that cannot be opened gives an empty string, which is why
// callers check the size.
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool Replace(const std::string& path, const std::string& contents)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << contents;
    // A failed open or write leaves the stream in a failed state, so one test here covers both.
    // Flushing first matters, because the destructor closes the file without reporting errors.
    return bool(file.flush());
}

} // namespace

// The tests share a temporary home and one set of 3 x 3 tables, built directly in initTestCase,
// against which later results are compared. If that setup fails, Qt Test runs none of the others.
class TestSolverCache : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(FHome.isValid());
        // Read once, at the first use of the shared tables.
        qputenv("XDG_CACHE_HOME", FHome.filePath("cache").toLocal8Bit());
        QCOMPARE(QString::fromStdString(PatternCacheFolder()), FHome.filePath("cache/tessivo2"));
        // The files here hold tables of a 3 x 3 board, which the solver
        // itself does not use, for they build in a moment.
        const std::atomic<bool> never{false};
        auto built = TPatternDatabase::Build(3, 3, never);
        QVERIFY(built);
        FReference = std::make_unique<TPatternDatabase>(std::move(*built));
    }

    void sharedTablesAreKeptInTheCacheFolder()
    {
        const std::atomic<bool> never{false};
        // Asked for as 4 x 3 but read back below as 3 x 4: both orientations have to lead to the
        // same file.
        QVERIFY(BuildPatternTables(4, 3, never));
        const auto path = PatternFilePath(PatternCacheFolder(), 3, 4);
        const auto kept = ReadPatternFile(path, 3, 4);
        QVERIFY(kept);
        const auto built = TPatternDatabase::Build(3, 4, never);
        QVERIFY(built && *kept == *built);
    }

    void aDamagedFileIsRebuilt_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("a byte of the header") << "header";
        QTest::newRow("a byte of the tables") << "tables";
        QTest::newRow("the last byte") << "last";
        QTest::newRow("cut short") << "short";
        QTest::newRow("a byte more") << "longer";
        QTest::newRow("empty") << "empty";
        QTest::newRow("another shape's file") << "shape";
    }
    void aDamagedFileIsRebuilt()
    {
        QFETCH(QString, damage);
        // The row's tag doubles as a folder name, so no row finds files left by another.
        const std::string folder = FHome.filePath(damage).toStdString();
        const std::atomic<bool> never{false};
        QVERIFY(LoadOrBuildPatterns(folder, 3, 3, never));
        const std::string path = PatternFilePath(folder, 3, 3);
        std::string contents = Contents(path);
        // Keeps index 9 inside the contents and the subtraction of 2 from wrapping round.
        QVERIFY(contents.size() > 1000);

        // Exclusive or with a single bit changes the byte whatever it held, so the damage is never
        // a no-op.
        if (damage == "header")
            contents[9] = char(contents[9] ^ 1);
        else if (damage == "tables")
            contents[contents.size() / 2] = char(contents[contents.size() / 2] ^ 4);
        else if (damage == "last")
            contents[contents.size() - 1] = char(contents[contents.size() - 1] ^ 0x10);
        else if (damage == "short")
            contents.resize(contents.size() - 2);
        else if (damage == "longer")
            contents.push_back('\0');
        else if (damage == "empty")
            contents.clear();
        else if (damage == "shape") {
            // The replacement is a whole file for 2 x 4, put under the 3 x 3 name.
            QVERIFY(LoadOrBuildPatterns(folder, 2, 4, never));
            contents = Contents(PatternFilePath(folder, 2, 4));
        }
        QVERIFY(Replace(path, contents));
        // Refusal is checked before the next load, so the tables that load returns must come from
        // a new build.
        QVERIFY(!ReadPatternFile(path, 3, 3));

        const auto loaded = LoadOrBuildPatterns(folder, 3, 3, never);
        QVERIFY(loaded);
        QVERIFY(*loaded == *FReference);
        // Written again, whole.
        const auto reread = ReadPatternFile(path, 3, 3);
        QVERIFY(reread);
        QVERIFY(*reread == *FReference);
        // One file per shape built: the "shape" row also made the 2 x 4 one, hence 2.
        QCOMPARE(QDir(QString::fromStdString(folder)).entryList(QDir::Files).size(), damage == "shape" ? 2 : 1);
    }

    void aFolderThatCannotBeWrittenOnlyCostsABuild()
    {
        // A folder under a plain file cannot be made.
        QVERIFY(Replace(FHome.filePath("plain").toStdString(), "x"));
        const std::atomic<bool> never{false};
        const auto built = LoadOrBuildPatterns(FHome.filePath("plain/cache").toStdString(), 3, 3, never);
        QVERIFY(built);
        QVERIFY(*built == *FReference);
    }

    void noFolderKeepsNothing()
    {
        const std::atomic<bool> never{false};
        const auto built = LoadOrBuildPatterns({}, 3, 3, never);
        QVERIFY(built);
        QVERIFY(*built == *FReference);
    }

private:
    // Deletes the folder and all caches in it when the test object goes.
    QTemporaryDir FHome;
    // Null until initTestCase fills it.
    std::unique_ptr<TPatternDatabase> FReference;
};

QTEST_GUILESS_MAIN(TestSolverCache)
#include "test_solver_cache.moc"
