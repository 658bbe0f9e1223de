/*
 * Makes a synthetic photograph and times nothing itself, but gives the plain libjpeg decoding that
 * a loader can be measured against. The picture is painted in layers, a gradient, then soft blobs,
 * then grain written straight into the pixels. Both decoding functions share one routine, which
 * reads the header, asks a callback for memory of the exact size, and fills it row by row.
 */
#include "BenchPictures.h"

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <memory>
#include <vector>

QImage MakePhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(70, 110, 190));
    sky.setColorAt(0.6, QColor(230, 190, 150));
    sky.setColorAt(1, QColor(60, 90, 40));
    painter.fillRect(image.rect(), sky);
    // The fixed seed makes every run draw the same picture for a given size; adding or reordering
    // draws changes all that follows.
    QRandomGenerator random(12);
    for (int i = 0; i < 400; ++i) {
        const double x = random.bounded(width), y = random.bounded(height);
        // A width of 2000 gives radii from 10 to 175; widths under 12 would leave bounded() no
        // positive range.
        const double r = 10 + random.bounded(width / 12);
        QRadialGradient blob(x, y, r);
        blob.setColorAt(0, QColor::fromHsv(random.bounded(360), 60 + random.bounded(150), 80 + random.bounded(170)));
        blob.setColorAt(1, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blob);
        painter.drawEllipse(QPointF(x, y), r, r * 0.7);
    }
    // The painter must let go of the image before its rows are written directly.
    painter.end();
    // Sensor grain.
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One offset from -6 to 6 serves all three channels, so the grain shifts brightness
            // rather than colour.
            const int noise = int(random.bounded(13)) - 6;
            const QRgb p = row[x];
            row[x] = qRgb(qBound(0, qRed(p) + noise, 255), qBound(0, qGreen(p) + noise, 255),
                          qBound(0, qBlue(p) + noise, 255));
        }
    }
    return image;
}

namespace {

// Decodes into the buffer that buffer(bytes) gives for the picture's bytes,
// none when it gives none.
size_t Decode(const QString& path, const std::function<unsigned char*(size_t bytes)>& buffer)
{
    FILE* in = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!in)
        return 0;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The standard handler exits the process on a fatal error, so the calls below have no failure
    // path.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // Rows are packed without padding, and these sizes are known only once decompression has
    // started: 2000 x 1500 at 3 components is 9,000,000 bytes.
    const size_t stride = size_t(info.output_width) * size_t(info.output_components);
    const size_t bytes = stride * info.output_height;
    unsigned char* pixels = buffer(bytes);
    if (pixels) {
        std::vector<JSAMPROW> rows(info.output_height);
        for (JDIMENSION y = 0; y < info.output_height; ++y)
            rows[y] = pixels + stride * y;
        // A call may give fewer rows than asked for; output_scanline moves on by those delivered.
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
        // Finishing is valid only after every row is read; a refused buffer goes straight to
        // destroy, which frees the decoder at any stage.
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    std::fclose(in);
    return pixels ? bytes : 0;
}

} // namespace

size_t PlainJpegDecodeInto(const QString& path, unsigned char* pixels, size_t capacity)
{
    return Decode(path, [&](size_t bytes) { return bytes <= capacity ? pixels : nullptr; });
}

size_t PlainJpegDecode(const QString& path)
{
    // The pixels as any program would hold them: one buffer of the picture's
    // size, not cleared first, filled as many rows at a time as libjpeg gives.
    std::unique_ptr<unsigned char[]> pixels;
    return Decode(path, [&](size_t bytes) {
        pixels.reset(new unsigned char[bytes]);
        return pixels.get();
    });
}
