// picture_generator OUTPUT_FOLDER
//
// Draws Tessivo's sample pictures and writes them into OUTPUT_FOLDER. The
// drawing is deterministic, so running it again gives the same pixels; the
// pictures in the repository's pictures/ folder come from this program (see
// tools/make-pictures.sh).

#include "PictureFiles.h"
#include "Scenes.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

enum class FileType { Jpeg, Bmp };

struct Picture {
    const char* fileName;
    int width;
    int height;
    FileType type;
    QImage (*draw)(int width, int height);
};

// Different sizes, aspect ratios and both file types, so the sample pictures
// also exercise the loader and the layout of the window.
constexpr Picture Pictures[] = {
    {"hills.jpg", 800, 600, FileType::Jpeg, DrawHills},
    {"city-at-dusk.jpg", 960, 540, FileType::Jpeg, DrawSkyline},
    {"still-life.jpg", 480, 640, FileType::Jpeg, DrawStillLife},
    {"mosaic.jpg", 640, 480, FileType::Jpeg, DrawMosaic},
    {"rosette.bmp", 512, 512, FileType::Bmp, DrawRosette},
    {"island-map.bmp", 400, 300, FileType::Bmp, DrawIslandMap},
};

constexpr int JpegQuality = 90;

// Reads the file back and compares it with what was drawn: a writer that
// swapped channels, flipped rows or padded them wrongly fails here rather
// than in the game. BMP must match exactly; JPEG only closely.
bool Verify(const QString& path, const QImage& drawn, FileType type, QString& error)
{
    const QImage read = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage expected = drawn.convertToFormat(QImage::Format_RGB32);
    if (read.isNull() || read.size() != expected.size()) {
        error = QStringLiteral("the file does not read back as a picture of the right size");
        return false;
    }
    long long difference = 0;
    for (int y = 0; y < read.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(read.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < read.width(); ++x) {
            difference += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x]))
                + std::abs(qBlue(a[x]) - qBlue(b[x]));
        }
    }
    const double mean = static_cast<double>(difference) / (3.0 * read.width() * read.height());
    // Quality 90 loses a couple of levels on average on these busy pictures;
    // a real fault in the writer costs tens.
    const double allowed = type == FileType::Bmp ? 0.0 : 6.0;
    if (mean > allowed) {
        error = QStringLiteral("the file reads back different from the drawing (mean difference %1)").arg(mean);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Only raster pictures are drawn, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_generator OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picture_generator: cannot make folder %s\n", argv[1]);
        return 1;
    }

    int status = 0;
    for (const Picture& picture : Pictures) {
        const QString path = folder.filePath(QString::fromLatin1(picture.fileName));
        const QImage image = picture.draw(picture.width, picture.height);
        QString error;
        const QByteArray bytes = picture.type == FileType::Jpeg ? EncodeJpeg(image, JpegQuality, error)
                                                                : EncodeBmp(image);
        if (bytes.isEmpty() || !SaveBytes(bytes, path, error) || !Verify(path, image, picture.type, error)) {
            std::fprintf(stderr, "picture_generator: %s: %s\n", qPrintable(path), qPrintable(error));
            status = 1;
            continue;
        }
        std::printf("%-40s %4d x %-4d %8lld bytes\n", qPrintable(path), picture.width, picture.height,
                    static_cast<long long>(bytes.size()));
    }
    return status;
}
