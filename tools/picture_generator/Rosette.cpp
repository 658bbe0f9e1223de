// A rosette of petal rings over a background of crossing spirals. The hue
// follows the angle round the centre, so the four quarters, which share
// their shapes, never share their colours; the petal counts are odd, so the
// shapes do not repeat from quarter to quarter either.

#include "SceneKit.h"
#include "Scenes.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The loops here work in radians, while Hsv and QPainter::rotate take degrees.
double Degrees(double radians)
{
    return radians * 180 / Pi;
}

// Two families of logarithmic spirals turning opposite ways; where their
// bands cross they weave a pattern of curved diamonds.
void DrawSpirals(QImage& image, QPointF centre)
{
    constexpr int Samples = 3; // per axis, to smooth the band edges
    for (int y = 0; y < image.height(); ++y) {
        // Writing pixels as QRgb needs a 32-bit format, which NewCanvas provides. The colours
        // written are opaque, so their premultiplied and plain forms are the same.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            double red = 0;
            double green = 0;
            double blue = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double dx = x + (sx + 0.5) / Samples - centre.x();
                    const double dy = y + (sy + 0.5) / Samples - centre.y();
                    // The lower limit of 1 keeps the logarithm finite for samples at the centre
                    // itself.
                    const double radius = std::max(1.0, std::hypot(dx, dy));
                    const double angle = std::atan2(dy, dx);
                    const double spin = std::log(radius / 30.0);
                    // A full turn changes a by exactly 5 and b by exactly 7, so the bands meet
                    // without a seam where atan2 jumps from Pi to -Pi. The factors on angle must
                    // stay whole numbers for that. Their opposite signs make the two families wind
                    // in opposite directions.
                    const double a = angle * 5 / (2 * Pi) + spin * 4.5;
                    const double b = -angle * 7 / (2 * Pi) + spin * 6.0;
                    // Subtracting the floor gives a fraction in 0 to 1 for negative values too:
                    // -0.25 becomes 0.75 and lies outside the band.
                    const bool bandA = a - std::floor(a) < 0.5;
                    const bool bandB = b - std::floor(b) < 0.5;
                    const double hue = Degrees(angle) + radius * 0.35;
                    QColor colour;
                    if (bandA && bandB)
                        colour = Hsv(hue + 30, 0.85, 0.95);
                    else if (bandA)
                        colour = Hsv(hue, 0.8, 0.7);
                    else if (bandB)
                        colour = Hsv(hue + 180, 0.6, 0.55);
                    else
                        colour = Hsv(hue + 200, 0.7, 0.25);
                    red += colour.redF();
                    green += colour.greenF();
                    blue += colour.blueF();
                }
            }
            // Each channel sums nine samples between 0 and 1, so this one factor both averages
            // them and scales the result to 0 to 255.
            constexpr double Scale = 255.0 / (Samples * Samples);
            line[x] = qRgb(static_cast<int>(red * Scale), static_cast<int>(green * Scale),
                           static_cast<int>(blue * Scale));
        }
    }
}

// A ring of petals; each petal's colour follows its angle.
void DrawPetalRing(QPainter& painter, QPointF centre, int count, double inner, double outer, double width,
                   double hueShift, double turn, bool pointed)
{
    for (int i = 0; i < count; ++i) {
        const double angle = turn + i * 2 * Pi / count;
        const double hue = Degrees(angle) + hueShift;
        // The petal is built along the x axis, from inner to outer, and the painter's shift and
        // rotation put it in place. The restore also gives the caller back its own pen and brush.
        painter.save();
        painter.translate(centre);
        painter.rotate(Degrees(angle));
        QPainterPath petal(QPointF(inner, 0));
        const double length = outer - inner;
        if (pointed) {
            // The value width places the control points, not the edge: halfway along this curve
            // the petal's half width is 0.675 of it. Both control points lie short of the tip,
            // which makes the tip sharp.
            petal.cubicTo(QPointF(inner + length * 0.3, -width), QPointF(inner + length * 0.7, -width * 0.8),
                          QPointF(outer, 0));
            petal.cubicTo(QPointF(inner + length * 0.7, width * 0.8), QPointF(inner + length * 0.3, width),
                          QPointF(inner, 0));
        } else {
            // The second control point lies beyond outer, so the petal ends in a round lobe that
            // bulges slightly past that radius.
            petal.cubicTo(QPointF(inner + length * 0.2, -width * 1.1), QPointF(outer + length * 0.15, -width * 0.9),
                          QPointF(outer, 0));
            petal.cubicTo(QPointF(outer + length * 0.15, width * 0.9), QPointF(inner + length * 0.2, width * 1.1),
                          QPointF(inner, 0));
        }
        // The gradient is given in the petal's own coordinates and turns with it, so the dark end
        // is at the base of every petal.
        QLinearGradient shade(inner, 0, outer, 0);
        shade.setColorAt(0.0, Hsv(hue, 0.9, 0.35));
        shade.setColorAt(0.6, Hsv(hue, 0.8, 0.85));
        shade.setColorAt(1.0, Hsv(hue + 20, 0.4, 1.0));
        painter.fillPath(petal, shade);
        painter.setPen(QPen(Hsv(hue, 0.9, 0.2), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(petal);
        // A vein in the complementary colour.
        painter.setPen(QPen(Hsv(hue + 180, 0.7, 0.95), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(inner + length * 0.2, 0), QPointF(inner + length * 0.75, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Hsv(hue + 180, 0.5, 1.0));
        painter.drawEllipse(QPointF(inner + length * 0.8, 0), 2.5, 2.5);
        painter.restore();
    }
}

// A corner ornament: a fan of rings, each corner in its own hues.
void DrawCornerFan(QPainter& painter, QPointF corner, double radius, double hue, int rays)
{
    painter.setPen(Qt::NoPen);
    // Whole discs are drawn round the corner, largest first, and the image border cuts them down
    // to a quarter.
    for (int ring = 4; ring >= 1; --ring) {
        const double r = radius * ring / 4;
        painter.setBrush(Hsv(hue + ring * 25, 0.75, ring % 2 ? 0.9 : 0.4));
        painter.drawEllipse(corner, r, r);
    }
    painter.setPen(QPen(Hsv(hue + 180, 0.6, 1.0), 3));
    for (int ray = 0; ray < rays; ++ray) {
        // The rays are spread over the full circle, so only those pointing into the picture show.
        // With 7 rays they are about 51 degrees apart, and the top left corner shows the ones at 0
        // and 51 degrees.
        const double a = ray * 2 * Pi / rays;
        painter.drawLine(corner + QPointF(std::cos(a), std::sin(a)) * radius * 0.3,
                         corner + QPointF(std::cos(a), std::sin(a)) * radius * 0.95);
    }
}

} // namespace

QImage DrawRosette(int width, int height)
{
    QImage image = NewCanvas(width, height, Qt::black);
    const QPointF centre(width / 2.0, height / 2.0);
    // The spirals overwrite every pixel directly, so they have to come first, before a painter is
    // opened on the image.
    DrawSpirals(image, centre);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the shorter side is the unit for nearly all radii below, which keeps the rosette
    // inside the picture whatever its proportions.
    const double size = std::min(width, height) / 2.0;

    DrawCornerFan(painter, QPointF(0, 0), size * 0.42, 200, 7);
    DrawCornerFan(painter, QPointF(width, 0), size * 0.36, 300, 9);
    DrawCornerFan(painter, QPointF(width, height), size * 0.42, 30, 11);
    DrawCornerFan(painter, QPointF(0, height), size * 0.36, 120, 5);

    // The scalloped rim: a ring of overlapping discs, then a gold band.
    painter.setPen(Qt::NoPen);
    constexpr int Scallops = 23;
    // The discs reach from 0.77 to 0.95 of size; the large disc drawn next has a radius of 0.84
    // and hides their inner parts.
    for (int i = 0; i < Scallops; ++i) {
        const double a = i * 2 * Pi / Scallops;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * size * 0.86;
        QRadialGradient shade(at, size * 0.09);
        shade.setColorAt(0.0, Hsv(Degrees(a) + 90, 0.3, 1.0));
        shade.setColorAt(1.0, Hsv(Degrees(a) + 90, 0.9, 0.45));
        painter.setBrush(shade);
        painter.drawEllipse(at, size * 0.09, size * 0.09);
    }
    QRadialGradient disc(centre, size * 0.86);
    disc.setColorAt(0.0, QColor(30, 20, 40));
    disc.setColorAt(1.0, QColor(70, 40, 70));
    painter.setBrush(disc);
    painter.setPen(QPen(QColor(235, 195, 90), 5));
    painter.drawEllipse(centre, size * 0.84, size * 0.84);

    // A sawtooth border inside the band, and fine rings across the ground.
    constexpr int Teeth = 61;
    QPainterPath teeth;
    // The loop runs one step past the last vertex: i = 122 lands on the starting point again and
    // closes the outline. Even steps are tips at 0.82, odd ones are notches at 0.77.
    for (int i = 0; i <= 2 * Teeth; ++i) {
        const double a = i * Pi / Teeth;
        const double r = size * (i % 2 ? 0.77 : 0.82);
        const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * r;
        i == 0 ? teeth.moveTo(p) : teeth.lineTo(p);
    }
    QPainterPath inside;
    inside.addEllipse(centre, size * 0.77, size * 0.77);
    // The first and last stops have hues 20 and 380, which wrap to the same colour, so the
    // gradient shows no seam where it starts.
    QConicalGradient toothColours(centre, 0);
    for (int stop = 0; stop <= 6; ++stop)
        toothColours.setColorAt(stop / 6.0, Hsv(stop * 60 + 20, 0.55, 0.9));
    // Adding the inner circle and then taking it away leaves only the teeth outside it, so the
    // ground of the disc stays uncovered.
    painter.fillPath(teeth.united(inside).subtracted(inside), toothColours);
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 9; ++ring) {
        painter.setPen(QPen(Hsv(ring * 40, 0.6, 0.6, 0.7), 1.5));
        const double r = size * (0.16 + ring * 0.065);
        painter.drawEllipse(centre, r, r);
    }

    // A ring of beads.
    painter.setPen(Qt::NoPen);
    constexpr int Beads = 19;
    for (int i = 0; i < Beads; ++i) {
        const double a = 0.1 + i * 2 * Pi / Beads;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * size * 0.76;
        // The light centre is moved 3 pixels up and to the left, which makes each flat disc look
        // like a round bead.
        QRadialGradient shade(at + QPointF(-3, -3), size * 0.05);
        shade.setColorAt(0.0, Qt::white);
        shade.setColorAt(0.4, Hsv(Degrees(a) + 240, 0.7, 0.95));
        shade.setColorAt(1.0, Hsv(Degrees(a) + 240, 0.9, 0.3));
        painter.setBrush(shade);
        painter.drawEllipse(at, size * 0.045, size * 0.045);
    }

    // Petal rings from the outside in, each drawn over the one behind it.
    DrawPetalRing(painter, centre, 13, size * 0.4, size * 0.7, size * 0.13, 0, 0.2, false);
    // This ring ends at 0.56 of size while the ring before it begins at 0.4, so its tips cover the
    // bases of the outer petals. The third ring overlaps this one in the same way.
    DrawPetalRing(painter, centre, 11, size * 0.22, size * 0.56, size * 0.1, 120, 0.5, true);
    DrawPetalRing(painter, centre, 7, size * 0.1, size * 0.38, size * 0.12, 240, 0.0, false);

    // The heart: rings and a small star.
    for (int ring = 3; ring >= 1; --ring) {
        // These discs have no outline because the NoPen set before the beads is still in force:
        // DrawPetalRing restores the painter after each petal.
        painter.setBrush(Hsv(40 + ring * 100, 0.8, 0.5 + 0.15 * ring));
        painter.drawEllipse(centre, size * 0.045 * ring, size * 0.045 * ring);
    }
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Starting at -Pi / 2 puts the first long point straight up. The ten vertices are 36
        // degrees apart and alternate between the two radii.
        const double a = -Pi / 2 + i * Pi / 5;
        const double r = i % 2 ? size * 0.03 : size * 0.075;
        const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * r;
        i == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    painter.fillPath(star, QColor(255, 240, 180));
    painter.end();
    return image;
}
