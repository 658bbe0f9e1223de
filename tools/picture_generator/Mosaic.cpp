// A wall of glazed tiles, each with its own motif. The colours drift across
// the wall in two directions, so every region has its own hue, and a few
// double-size tiles with richer motifs break up the grid.

#include "SceneKit.h"
#include "Scenes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Angles in this code are in radians and y grows downwards in the painter, so a growing angle
// turns clockwise on screen and angle 0 points right.
constexpr double Pi = 3.14159265358979323846;
constexpr int MotifCount = 10;

struct Palette {
    QColor ground;
    QColor figure;
    QColor accent;
};

// Corners lie on a circle of the given radius, the first at angle turn. With four corners, turn 0
// gives a diamond and turn Pi / 4 an upright square whose half side is radius times 0.707.
QPainterPath RegularPolygon(QPointF centre, double radius, int corners, double turn)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + i * 2 * Pi / corners;
        const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * radius;
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Walks 2 * points vertices, Pi / points apart, with even ones on the outer radius and odd ones on
// the inner. Twelve points therefore give 24 vertices, 15 degrees apart.
QPainterPath Star(QPointF centre, double outer, double inner, int points, double turn)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = turn + i * Pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * r;
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Sizes come from the cell's width alone, so the cell has to be square. Some motifs draw past the
// cell and rely on the clip DrawMosaic sets. The value turn must not be negative, because case 8
// uses it to index an array. Pen and brush are left changed.
void DrawMotif(QPainter& painter, const QRectF& cell, int motif, const Palette& colours, int turn)
{
    const QPointF c = cell.center();
    const double s = cell.width();
    painter.setPen(Qt::NoPen);
    painter.fillRect(cell, colours.ground);
    switch (motif) {
    case 0: // target rings
        // Largest disc first, so that each smaller one stays visible on top. The radii are 0.44,
        // 0.33, 0.22 and 0.11 of the cell.
        for (int ring = 4; ring >= 1; --ring) {
            painter.setBrush(ring % 2 ? colours.figure : colours.accent);
            painter.drawEllipse(c, s * 0.11 * ring, s * 0.11 * ring);
        }
        break;
    case 1: { // two broad quarter arcs from opposite corners
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours.figure, s * 0.16, Qt::SolidLine, Qt::FlatCap));
        const bool flip = turn % 2;
        const QPointF a = flip ? cell.topRight() : cell.topLeft();
        const QPointF b = flip ? cell.bottomLeft() : cell.bottomRight();
        // A whole circle is drawn round the corner and the caller's clip leaves a quarter of it.
        // The pen is centred on the radius, so the band covers 0.42 to 0.58 of the cell width.
        painter.drawEllipse(a, s * 0.5, s * 0.5);
        painter.setPen(QPen(colours.accent, s * 0.16, Qt::SolidLine, Qt::FlatCap));
        painter.drawEllipse(b, s * 0.5, s * 0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.accent);
        painter.drawEllipse(a, s * 0.16, s * 0.16);
        painter.setBrush(colours.figure);
        painter.drawEllipse(b, s * 0.16, s * 0.16);
        break;
    }
    case 2: // nested diamonds
        painter.fillPath(RegularPolygon(c, s * 0.5, 4, 0), colours.figure);
        painter.fillPath(RegularPolygon(c, s * 0.32, 4, 0), colours.accent);
        painter.fillPath(RegularPolygon(c, s * 0.14, 4, 0), colours.ground);
        break;
    case 3: // eight-pointed star of two squares
        painter.fillPath(RegularPolygon(c, s * 0.44, 4, Pi / 4), colours.figure);
        painter.fillPath(RegularPolygon(c, s * 0.44, 4, 0), colours.figure);
        painter.setBrush(colours.accent);
        painter.drawEllipse(c, s * 0.17, s * 0.17);
        break;
    case 4: // pinwheel
        for (int blade = 0; blade < 4; ++blade) {
            QPainterPath path(c);
            const double a = (blade + turn) * Pi / 2;
            path.lineTo(c + QPointF(std::cos(a), std::sin(a)) * s * 0.5);
            // This corner is the blade's direction plus the same direction turned by 90 degrees.
            // For angle 0 the triangle runs from the centre to the middle of the right side, then
            // to the lower right corner.
            path.lineTo(c + QPointF(std::cos(a) - std::sin(a), std::sin(a) + std::cos(a)) * s * 0.5);
            path.closeSubpath();
            painter.fillPath(path, blade % 2 ? colours.figure : colours.accent);
        }
        break;
    case 5: { // small checkerboard with a dot
        const double step = s / 4;
        // Half of the sixteen squares are filled, and an odd turn swaps the filled ones with the
        // empty ones.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if ((x + y + turn) % 2 == 0)
                    painter.fillRect(QRectF(cell.left() + x * step, cell.top() + y * step, step, step), colours.figure);
        painter.setBrush(colours.accent);
        painter.drawEllipse(c, s * 0.2, s * 0.2);
        break;
    }
    case 6: // flower
        painter.setBrush(colours.figure);
        for (int petal = 0; petal < 6; ++petal) {
            // Each petal starts again from the unrotated painter; without the save and restore the
            // shifts and rotations would add up from petal to petal.
            painter.save();
            painter.translate(c);
            painter.rotate(petal * 60 + turn * 15);
            painter.drawEllipse(QRectF(s * 0.06, -s * 0.1, s * 0.38, s * 0.2));
            painter.restore();
        }
        painter.setBrush(colours.accent);
        painter.drawEllipse(c, s * 0.12, s * 0.12);
        break;
    case 7: { // diagonal stripes under a ring
        // The lines run past the cell on purpose. Restoring afterwards brings back the caller's
        // clip and pen before the ring is drawn.
        painter.save();
        painter.setClipRect(cell);
        painter.setPen(QPen(colours.figure, s * 0.09));
        const double dir = turn % 2 ? 1 : -1;
        // The offset t has to span -s to s because x - y (or x + y for the other direction) covers
        // that range between opposite corners of the cell. A shorter span would leave two corners
        // without stripes.
        for (double t = -s; t <= s; t += s * 0.22)
            painter.drawLine(c + QPointF(t - s, dir * -s), c + QPointF(t + s, dir * s));
        painter.restore();
        painter.setPen(QPen(colours.accent, s * 0.1));
        painter.setBrush(colours.ground);
        painter.drawEllipse(c, s * 0.22, s * 0.22);
        break;
    }
    case 8: { // split on the diagonal, with a quarter disc
        // The corners go round in order: three in a row, starting at turn, bound the filled half,
        // and the fourth gets the quarter disc. With turn 1 the top right, bottom right and bottom
        // left are filled and the disc sits at the top left.
        const QPointF corners[] = {cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft()};
        QPainterPath half(corners[turn % 4]);
        half.lineTo(corners[(turn + 1) % 4]);
        half.lineTo(corners[(turn + 2) % 4]);
        half.closeSubpath();
        painter.fillPath(half, colours.figure);
        painter.save();
        painter.setClipRect(cell);
        painter.setBrush(colours.accent);
        painter.drawEllipse(corners[(turn + 3) % 4], s * 0.42, s * 0.42);
        painter.restore();
        break;
    }
    default: { // a cross with square corners
        painter.fillRect(QRectF(c.x() - s * 0.12, cell.top() + s * 0.08, s * 0.24, s * 0.84), colours.figure);
        painter.fillRect(QRectF(cell.left() + s * 0.08, c.y() - s * 0.12, s * 0.84, s * 0.24), colours.figure);
        for (int i = 0; i < 4; ++i) {
            // The low bit of i picks the side and the high bit picks top or bottom, so i = 2 gives
            // dx = -1 and dy = 1, the lower left square.
            const double dx = i % 2 ? 1 : -1;
            const double dy = i / 2 ? 1 : -1;
            painter.fillRect(
                QRectF(c.x() + dx * s * 0.3 - s * 0.09, c.y() + dy * s * 0.3 - s * 0.09, s * 0.18, s * 0.18),
                colours.accent);
        }
        break;
    }
    }
}

// The double-size tiles: a rosette, a sunburst, a twisted stack of squares.
void DrawGrandMotif(QPainter& painter, const QRectF& cell, int kind, double hue)
{
    const QPointF c = cell.center();
    const double s = cell.width();
    painter.setPen(Qt::NoPen);
    painter.save();
    // The clip is needed because the sunburst's wedges reach a full cell width from the centre,
    // twice as far as the sides.
    painter.setClipRect(cell);
    switch (kind) {
    case 0: {
        painter.fillRect(cell, Hsv(hue + 180, 0.6, 0.3));
        for (int layer = 0; layer < 5; ++layer) {
            const double outer = s * (0.5 - layer * 0.085);
            // Points of one star are 30 degrees apart, so turning each layer by 15 degrees puts
            // its points over the notches of the layer below. The outer radii fall from 0.5 to
            // 0.16 of the cell.
            painter.fillPath(Star(c, outer, outer * 0.72, 12, layer * Pi / 12),
                             Hsv(hue + layer * 28, 0.75, 0.55 + layer * 0.1));
        }
        painter.setBrush(Hsv(hue + 180, 0.5, 1.0));
        painter.drawEllipse(c, s * 0.07, s * 0.07);
        break;
    }
    case 1: {
        for (int ray = 0; ray < 24; ++ray) {
            QPainterPath wedge(c);
            const double a = ray * Pi / 12;
            // Length s makes sure the wedges cover the cell's corners, which are about 0.71 s from
            // the centre.
            wedge.lineTo(c + QPointF(std::cos(a), std::sin(a)) * s);
            wedge.lineTo(c + QPointF(std::cos(a + Pi / 12), std::sin(a + Pi / 12)) * s);
            wedge.closeSubpath();
            painter.fillPath(wedge, ray % 2 ? Hsv(hue + ray * 6, 0.8, 0.95) : Hsv(hue + 200, 0.6, 0.35));
        }
        for (int ring = 3; ring >= 1; --ring) {
            painter.setBrush(Hsv(hue + 40 * ring, 0.8, 0.6 + 0.12 * ring));
            painter.drawEllipse(c, s * 0.09 * ring, s * 0.09 * ring);
        }
        break;
    }
    default: {
        painter.fillRect(cell, Hsv(hue, 0.4, 0.25));
        for (int step = 0; step < 9; ++step) {
            // The first square is upright with a half side of about 0.495 s, so it nearly fills
            // the cell. Each further one is 18 percent smaller and turned by 0.17 radians, down to
            // a radius of about 0.14 s.
            const double radius = s * 0.7 * std::pow(0.82, step);
            painter.fillPath(RegularPolygon(c, radius, 4, step * 0.17 + Pi / 4),
                             Hsv(hue + step * 22, 0.7, 0.5 + step * 0.05));
        }
        break;
    }
    }
    painter.restore();
}

// Glaze: a soft highlight at the upper left and a bevel round the edge.
void Glaze(QPainter& painter, const QRectF& cell)
{
    QRadialGradient shine(cell.topLeft() + QPointF(cell.width() * 0.3, cell.height() * 0.25), cell.width() * 0.8);
    shine.setColorAt(0.0, QColor(255, 255, 255, 80));
    // White fades out at half the radius and a dark tint grows from there. The lower right corner
    // lies beyond the gradient's radius and keeps the final dark tint.
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    shine.setColorAt(1.0, QColor(0, 0, 0, 50));
    painter.fillRect(cell, shine);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 2));
    // The pen is 2 wide, so an inset of 1 keeps the stroke inside the tile and off the grout.
    painter.drawLine(cell.topLeft() + QPointF(1, 1), cell.topRight() + QPointF(-1, 1));
    painter.drawLine(cell.topLeft() + QPointF(1, 1), cell.bottomLeft() + QPointF(1, -1));
    painter.setPen(QPen(QColor(0, 0, 0, 90), 2));
    painter.drawLine(cell.bottomLeft() + QPointF(1, -1), cell.bottomRight() + QPointF(-1, -1));
    painter.drawLine(cell.topRight() + QPointF(-1, 1), cell.bottomRight() + QPointF(-1, -1));
}

} // namespace

QImage DrawMosaic(int width, int height)
{
    // The fill colour is what shows between the tiles as grout.
    QImage image = NewCanvas(width, height, QColor(50, 45, 45));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The seed is fixed and all tiles share this one generator, so one extra or missing call
    // changes every tile drawn after it.
    SceneRandom random(0x4d6f73616963ULL);
    const double cellSize = 80;
    // Rounding up keeps the right edge covered: a width of 850 gives 11 columns, the last one cut
    // off by the image border.
    const int columns = static_cast<int>(std::ceil(width / cellSize));
    const int rows = static_cast<int>(std::ceil(height / cellSize));
    constexpr double Grout = 3;

    // Double-size tiles, placed where they do not overlap.
    struct Grand {
        int column;
        int row;
        int kind;
    };
    // A grand tile covers two columns and two rows from its upper left cell. It is drawn only when
    // the loop reaches that cell, so the cell must lie inside the grid.
    const Grand grands[] = {{1, 1, 0}, {4, 0, 1}, {5, 3, 2}};
    auto grandAt = [&](int column, int row) -> const Grand* {
        for (const Grand& g : grands)
            if (column >= g.column && column < g.column + 2 && row >= g.row && row < g.row + 2)
                return &g;
        return nullptr;
    };
    // The hue moves through 0.85 of the colour circle across the width and 0.4 of it down the
    // height. The centre of the wall gets 360 * 0.625 + 10 = 235; Hsv wraps larger values.
    auto hueAt = [&](QPointF p) { return 360.0 * (0.85 * p.x() / width + 0.4 * p.y() / height) + 10; };

    int previousMotif = -1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Grand* grand = grandAt(column, row);
            // Cells under a grand tile other than its upper left one are skipped before any random
            // number is drawn.
            if (grand && (grand->column != column || grand->row != row))
                continue;
            const double span = grand ? 2 * cellSize : cellSize;
            const QRectF cell = QRectF(column * cellSize, row * cellSize, span, span)
                                    .adjusted(Grout / 2, Grout / 2, -Grout / 2, -Grout / 2);
            const double hue = hueAt(cell.center()) + random.Range(-12, 12);
            if (grand) {
                DrawGrandMotif(painter, cell, grand->kind, hue);
            } else {
                // Neighbours never share a motif, and the partner colours
                // alternate between complementary and neighbouring hues.
                int motif = random.Below(MotifCount);
                // On a repeat the motif moves on by 1 to 9 places modulo 10, which can never lead
                // back to itself. Motif 7 with a draw of 4 becomes 12 % 10 = 2.
                if (motif == previousMotif)
                    motif = (motif + 1 + random.Below(MotifCount - 1)) % MotifCount;
                previousMotif = motif;
                // Brightness is 0.95 in the top row and falls towards 0.55 further down; with ten
                // rows the last one gets 0.59.
                const double value = 0.55 + 0.4 * (1 - static_cast<double>(row) / rows);
                // The braces guarantee that the two Chance calls run from left to right, so the
                // choice for the figure is always drawn before the one for the accent.
                const Palette colours{Hsv(hue, 0.55, value * 0.55),
                                      Hsv(hue + (random.Chance(0.5) ? 150 : 35), 0.75, value),
                                      Hsv(hue + (random.Chance(0.5) ? 200 : -40), 0.6, std::min(1.0, value + 0.2))};
                // The saved state drops the tile's clip again, which would otherwise still be in
                // force when the glaze and the next tile are drawn.
                painter.save();
                painter.setClipRect(cell);
                DrawMotif(painter, cell, motif, colours, random.Below(4));
                painter.restore();
            }
            Glaze(painter, cell);
        }
    }
    // Painting ends before the return, so the image is not handed over with a painter still active
    // on it.
    painter.end();
    return image;
}
