// The game's operations beside what the machine can do at best, in one run.
#include "BenchPictures.h"
#include "PictureFiles.h"
#include "app/Puzzle.h"
#include "platform/formats/PictureLoader.h"
#include "platform/os/PlayClock.h"
#include "platform/os/Random.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageControl.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/ScaleDown.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// These paths are filled in by main before the benchmarks run; a benchmark or TBigBoard used
// earlier would find them empty.
QString JpegPath;
QString SmallJpegPath; // a 1680 x 1050 photo, the size of a common screen
QString TurnedJpegPath; // the same photo, to be turned a quarter as it loads
QString BmpPath;

// A puzzle on an image, over a session of its own, as the window's play
// controller makes it.
struct TPuzzleOn {
    explicit TPuzzleOn(TImage* image) : Puzzle(Session, image) {}
    TGameSession Session{PlayClock, [] {
                             Randomize();
                             return Random;
                         }};
    TPuzzle Puzzle;
};

// A 15 x 15 board with frames and numbers over the 12-megapixel picture at 100 %.
struct TBigBoard {
    TImage Image;
    TPuzzleOn On{&Image};
    TPuzzle& Puzzle = On.Puzzle;
    TBigBoard()
    {
        // The first two values are the highest column and row counted from 0, so 14 means 15 cells
        // each way.
        Puzzle.SetOptions(14, 14, 20, 2, true, true);
        Puzzle.LoadPicture(JpegPath);
    }
};

void LoadPictureJpeg(benchmark::State& state)
{
    TImage image;
    TPuzzleOn on(&image);
    TPuzzle& puzzle = on.Puzzle;
    for (auto _ : state)
        puzzle.LoadPicture(JpegPath);
}

// The picture file alone into a bitmap, as stored and turned upright.
void ReadJpeg(benchmark::State& state)
{
    // The bitmap is new in each pass, so the time includes getting and releasing its memory.
    for (auto _ : state) {
        TBitmap bitmap;
        LoadPictureFile(JpegPath, bitmap);
    }
}

void ReadJpegTurned(benchmark::State& state)
{
    for (auto _ : state) {
        TBitmap bitmap;
        LoadPictureFile(TurnedJpegPath, bitmap);
    }
}

// The decoded photo to the size a 1300-pixel screen fits.
void ScaleDownPhoto(benchmark::State& state)
{
    // Decoded once before the loop, so that only the scaling is timed. The target keeps the 4:3
    // shape: 1300 x 3 / 4 = 975.
    TBitmap photo;
    LoadPictureFile(JpegPath, photo);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScaleDownByArea(photo.Image(), 1300, 975));
}

void PlainDecodeJpeg(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainJpegDecode(JpegPath));
}

void PlainDecodeSmallJpeg(benchmark::State& state)
{
    // PlainJpegDecode allocates the same 36,000,000 bytes whatever the picture; this one fills
    // 1680 x 1050 x 3 = 5,292,000 of them.
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainJpegDecode(SmallJpegPath));
}

void PlainDecodeJpegWarm(benchmark::State& state)
{
    // Filling the vector with zeros touches all its memory before the timing starts. The
    // difference from PlainDecodeJpeg is therefore the cost of fresh memory.
    std::vector<unsigned char> pixels(4000u * 3000u * 3u, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainJpegDecodeInto(JpegPath, pixels.data(), pixels.size()));
}

void LoadPictureBmp(benchmark::State& state)
{
    TImage image;
    TPuzzleOn on(&image);
    TPuzzle& puzzle = on.Puzzle;
    for (auto _ : state)
        puzzle.LoadPicture(BmpPath);
}

void ReadBmpFile(benchmark::State& state)
{
    // One buffer of the file's size, filled by one read.
    for (auto _ : state) {
        QFile file(BmpPath);
        file.open(QIODevice::ReadOnly);
        const qint64 size = file.size();
        std::unique_ptr<char[]> bytes(new char[size_t(size)]);
        benchmark::DoNotOptimize(file.read(bytes.get(), size));
    }
}

void ReadBmpFileWarm(benchmark::State& state)
{
    // Sized from the file and touched once, then used again in every pass, unlike the new buffer
    // that ReadBmpFile takes each time.
    std::vector<char> bytes(size_t(QFile(BmpPath).size()), 0);
    for (auto _ : state) {
        QFile file(BmpPath);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.read(bytes.data(), qint64(bytes.size())));
    }
}

void DrawBoard15(benchmark::State& state)
{
    TBigBoard board;
    // The same border that TBigBoard sets, so the first pass already changes it, to 21. Setting
    // one value over and over would give no new look to draw.
    quint8 border = 20;
    // A new border is a new look: the whole board is drawn again.
    for (auto _ : state) {
        border = border == 20 ? 21 : 20;
        board.Puzzle.SetOptions(14, 14, border, 2, true, true);
    }
}

void DrawWholePicture(benchmark::State& state)
{
    TBigBoard board;
    TBitmap picture;
    picture.Assign(board.Puzzle.View().Picture().Image(), TPixelFormat::pf24bit);
    for (auto _ : state)
        board.Image.Canvas().Draw(0, 0, picture);
}

void DrawMove15(benchmark::State& state)
{
    TBigBoard board;
    bool down = true;
    // The blank walks up and back down its column: one tile drawn per slide.
    for (auto _ : state) {
        board.Puzzle.Session().SlideTile(down ? sdDown : sdUp);
        down = !down;
    }
}

void CopyRectCell(benchmark::State& state)
{
    TBigBoard board;
    TCanvas& canvas = board.Image.Canvas();
    const TBoardGeometry& g = board.Puzzle.View().Geometry();
    const TRect from = Bounds(g.BorderX, g.BorderY, g.TileWidth, g.TileHeight);
    const TRect to = Bounds(g.BorderX + g.TileWidth, g.BorderY, g.TileWidth, g.TileHeight);
    for (auto _ : state)
        canvas.CopyRect(to, canvas, from);
}

void SlideTileWithoutDrawing(benchmark::State& state)
{
    TImage image;
    TPuzzleOn on(&image);
    TPuzzle& puzzle = on.Puzzle;
    puzzle.SetOptions(14, 14, 20, 2, true, true);
    bool down = true;
    for (auto _ : state) {
        puzzle.Session().SlideTile(down ? sdDown : sdUp);
        down = !down;
    }
}

void NewGameWithoutPicture(benchmark::State& state)
{
    TImage image;
    TPuzzleOn on(&image);
    TPuzzle& puzzle = on.Puzzle;
    puzzle.SetOptions(14, 14, 20, 2, true, true);
    for (auto _ : state)
        puzzle.Session().NewGame();
}

} // namespace

BENCHMARK(LoadPictureJpeg)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(PlainDecodeJpeg)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(PlainDecodeSmallJpeg)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(PlainDecodeJpegWarm)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ReadJpeg)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ReadJpegTurned)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ScaleDownPhoto)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LoadPictureBmp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ReadBmpFile)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ReadBmpFileWarm)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(DrawBoard15)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(DrawWholePicture)->Unit(benchmark::kMillisecond)->MinTime(2);
// The whole measurement is repeated five times, and the library then also reports mean, median and
// deviation, which show how steady these short times are.
BENCHMARK(DrawMove15)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(CopyRectCell)->Unit(benchmark::kMicrosecond)->MinTime(1)->Repetitions(5);
BENCHMARK(SlideTileWithoutDrawing)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(NewGameWithoutPicture)->Unit(benchmark::kMicrosecond)->MinTime(1);

int main(int argc, char** argv)
{
    // Must come before the QApplication is built, which chooses its platform then; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setFont(DefaultUIFont());
    // An empty hook: a message that reaches it is dropped, and the run does not wait for a click.
    SetMessageBoxHookForTesting([](TMessageKind, const QString&, const QString&) {});

    // The pictures are made here, so no large file is kept anywhere; bench/run
    // names a folder to keep them in for the start-up measurement.
    QTemporaryDir scratch;
    // A folder named by the variable is used as it is and keeps its pictures; the scratch folder
    // is deleted when main returns.
    const QString folder = qEnvironmentVariableIsSet("TESSIVO_BENCH_PICTURES")
        ? qEnvironmentVariable("TESSIVO_BENCH_PICTURES")
        : scratch.path();
    JpegPath = folder + QStringLiteral("/photo.jpg");
    TurnedJpegPath = folder + QStringLiteral("/photo-turned.jpg");
    BmpPath = folder + QStringLiteral("/photo.bmp");
    SmallJpegPath = folder + QStringLiteral("/photo-2mp.jpg");
    // One missing picture makes all four again. Pictures already there are used unchecked, so
    // after a change to MakePhoto or the encoding a kept folder must be emptied by hand.
    if (!QFile::exists(JpegPath) || !QFile::exists(TurnedJpegPath) || !QFile::exists(BmpPath)
        || !QFile::exists(SmallJpegPath)) {
        const QImage photo = MakePhoto(4000, 3000);
        QString error;
        // Both large JPEGs come from the same photo at quality 90; the second also carries the
        // orientation block that has it turned on loading. The first failure ends the chain, and
        // the program returns 1 without measuring.
        if (!SaveBytes(EncodeJpeg(photo, 90, error), JpegPath, error)
            || !SaveBytes(EncodeJpeg(photo, 90, error, false, ExifOrientationBlock(6)), TurnedJpegPath, error)
            || !SaveBytes(EncodeBmp(photo), BmpPath, error)
            || !SaveBytes(EncodeJpeg(MakePhoto(1680, 1050), 90, error), SmallJpegPath, error))
            return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
