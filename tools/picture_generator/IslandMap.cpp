// A shaded relief map of a group of islands: depth bands in the sea, layer
// tints and contour lines on land, hill shading, rivers running downhill,
// forests, towns joined by roads, a ferry route, a compass rose and a
// chequered neat line round the edge.

#include "SceneKit.h"
#include "Scenes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Draws a map image in two stages. A height grid is first built from noise and turned into a
// colour for each pixel, then a painter lays trees, rivers, roads, towns, summits, a ferry route,
// a compass and a border over it. The later steps place most features by reading the same grid
// back, comparing heights with the shared sea level, so a change to the terrain formula moves
// forests, springs, towns and roads too. Pixels must be written before the painter opens on the
// image, and each drawing step covers what came earlier.
constexpr double Pi = 3.14159265358979323846;
constexpr double SeaLevel = 0.5;
constexpr double ContourStep = 0.04;

// Holds one height per pixel, filled once in the constructor and read-only afterwards. Heights are
// plain numbers compared with SeaLevel: at or above it is land, below it is water.
class Terrain {
public:
    Terrain(int width, int height) : FWidth(width), FHeight(height), FHeights(static_cast<std::size_t>(width * height))
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Noise, raised towards two centres so there are two main
                // islands with smaller ones and bays round them.
                const double nx = static_cast<double>(x) / width;
                const double ny = static_cast<double>(y) / height;
                // Distances are in fractions of the map, with x stretched by 1.4, so the raised
                // area comes out round on a canvas 1.4 times as wide as it is high.
                const double a = std::hypot((nx - 0.3) * 1.4, ny - 0.42);
                const double b = std::hypot((nx - 0.78) * 1.4, ny - 0.6);
                // At the first centre a is 0 and the other term has nearly died away, so the lift
                // is about 0.3 - 0.05 = 0.25. Far from both centres it sinks to -0.05, which pulls
                // the noise down towards the sea.
                const double lift = 0.3 * std::exp(-a * a * 9) + 0.3 * std::exp(-b * b * 10) - 0.05;
                // The fine octaves only near and above the coast, so the sea
                // floor falls away in broad, calm bands.
                const double broad = FractalNoise(x / 70.0, y / 70.0, 3, 4242) * 0.9 + lift;
                const double fine = FractalNoise(x / 70.0, y / 70.0, 5, 4242) * 0.9 + lift;
                // The weight comes from the broad surface, not the fine one, so detail fades in
                // smoothly: none below 0.42, all of it from 0.49 upwards.
                FHeights[Index(x, y)] = broad + (fine - broad) * SmoothStep(SeaLevel - 0.08, SeaLevel - 0.01, broad);
            }
        }
    }

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    double At(int x, int y) const
    {
        // Clamping repeats the edge pixels outwards, so callers may look past the border without
        // checks. Slope, the river search and the summit test rely on this.
        return FHeights[Index(std::clamp(x, 0, FWidth - 1), std::clamp(y, 0, FHeight - 1))];
    }
    QPointF Slope(int x, int y) const
    {
        // Central difference, in height per pixel. y grows downwards, so a positive y part means
        // the ground rises towards the bottom of the map.
        return QPointF((At(x + 1, y) - At(x - 1, y)) / 2, (At(x, y + 1) - At(x, y - 1)) / 2);
    }

private:
    // Row by row, with no range check of its own; outside callers come through At, which clamps
    // first.
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * FWidth + x); }

    int FWidth;
    int FHeight;
    std::vector<double> FHeights;
};

// Layer tints: one colour per contour band, as on printed maps.
QColor Tint(double height)
{
    if (height < SeaLevel) {
        // One tint per contour band, so the bands meet at the lines.
        const double band = std::floor((SeaLevel - height) / ContourStep);
        return Mix(QColor(140, 215, 225), QColor(20, 50, 120), band / 6);
    }
    struct Stop {
        double height;
        QColor colour;
    };
    // Must stay in rising order, because the search below keeps the last stop that the height
    // reaches.
    static const Stop stops[] = {{0.5, QColor(235, 220, 160)}, {0.52, QColor(150, 205, 110)},
                                 {0.58, QColor(110, 180, 80)}, {0.64, QColor(190, 200, 100)},
                                 {0.70, QColor(210, 175, 95)}, {0.76, QColor(175, 120, 75)},
                                 {0.82, QColor(140, 100, 90)}, {0.88, QColor(245, 245, 250)}};
    const Stop* chosen = &stops[0];
    // A height of 0.6 passes the stops at 0.5, 0.52 and 0.58 and fails the rest, so it takes the
    // colour of 0.58.
    for (const Stop& stop : stops)
        if (height >= stop.height)
            chosen = &stop;
    return chosen->colour;
}

// Writes straight into the scan lines as 32-bit pixels, so the image must have such a format and
// be at least as large as the terrain.
void PaintRelief(QImage& image, const Terrain& terrain)
{
    // Points to the light, up and to the left, since y grows downwards. The length is very nearly
    // 1, so the dot product below needs dividing by the length of the normal alone.
    const double lightX = -0.6;
    const double lightY = -0.6;
    const double lightZ = 0.53;
    for (int y = 0; y < terrain.Height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < terrain.Width(); ++x) {
            const double height = terrain.At(x, y);
            const QPointF slope = terrain.Slope(x, y);
            QColor colour = Tint(height);
            double shade;
            if (height >= SeaLevel) {
                // Hill shading from the north-west.
                const double nx = -slope.x() * 90;
                // The factor 90 exaggerates the relief: a rise of 0.01 per pixel counts as 0.9,
                // close to a 45 degree slope. Unscaled slopes would hardly show.
                const double ny = -slope.y() * 90;
                const double length = std::sqrt(nx * nx + ny * ny + 1);
                const double lambert = (nx * lightX + ny * lightY + lightZ) / length;
                // Flat ground has a lambert of 0.53 and so a shade of about 0.95. Slopes facing
                // the light go above 1 and steep ones facing away can drop below 0, which is why
                // the channels are clamped later.
                shade = 0.55 + 0.75 * lambert;
            } else {
                shade = 1.0;
            }
            // Contour lines: darken where the height is within about a
            // pixel of a contour level.
            const double gradient = std::max(1e-6, std::hypot(slope.x(), slope.y()));
            const double level = std::round(height / ContourStep) * ContourStep;
            // Dividing by the gradient turns a height difference into pixels: 0.01 off the level
            // at 0.005 per pixel is 2 pixels away. Lines thus keep an even width on steep and
            // gentle ground.
            const double distance = std::abs(height - level) / gradient;
            double inkShare = 0;
            if (std::abs(level - SeaLevel) < 1e-9)
                inkShare = 1 - SmoothStep(0.6, 1.6, distance); // the coast, bolder
            else
                inkShare = 0.6 * (1 - SmoothStep(0.3, 1.1, distance));
            const QColor ink = height >= SeaLevel || std::abs(level - SeaLevel) < 1e-9 ? QColor(70, 50, 40)
                                                                                       : QColor(230, 245, 255);
            // Shade is applied and clamped before the ink is mixed in, so contour lines keep their
            // own colour in shadow and the result fits a byte.
            const double r = Clamp01(colour.redF() * shade) * (1 - inkShare) + ink.redF() * inkShare;
            const double g = Clamp01(colour.greenF() * shade) * (1 - inkShare) + ink.greenF() * inkShare;
            const double b = Clamp01(colour.blueF() * shade) * (1 - inkShare) + ink.blueF() * inkShare;
            line[x] = qRgb(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(b * 255));
        }
    }
}

// A river follows the steepest way down from its spring to the sea.
QPainterPath TraceRiver(const Terrain& terrain, QPoint spring)
{
    // Starts at the spring, so a river that finds no way down is a path without any line.
    QPainterPath river(spring);
    QPoint at = spring;
    // The height is tested before each step, so the last segment reaches into the water instead of
    // stopping short of it. The step limit bounds the length.
    for (int step = 0; step < 400 && terrain.At(at.x(), at.y()) >= SeaLevel; ++step) {
        QPoint best = at;
        double lowest = terrain.At(at.x(), at.y()) + 1e-4; // carve on through flats
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                // Each pixel of distance costs 0.0005, so the nearer of two equally low cells
                // wins. A cell past the border reads as the edge cell but lies farther away, so it
                // cannot win and the river stays on the map.
                const double h = terrain.At(at.x() + dx, at.y() + dy) + 0.0005 * std::hypot(dx, dy);
                if (h < lowest) {
                    lowest = h;
                    best = at + QPoint(dx, dy);
                }
            }
        // Nothing within two pixels is low enough: the river ends in a hollow inland.
        if (best == at)
            break;
        at = best;
        river.lineTo(at);
    }
    return river;
}

bool StaysOnLand(const Terrain& terrain, QPointF from, QPointF to)
{
    // Samples every 2% of the way, which for the longest road allowed, under 130 pixels, is less
    // than 2.6 pixels. The margin of 0.005 keeps roads slightly above the waterline.
    for (double t = 0; t <= 1; t += 0.02) {
        const QPointF p = from + (to - from) * t;
        if (terrain.At(static_cast<int>(p.x()), static_cast<int>(p.y())) < SeaLevel + 0.005)
            return false;
    }
    return true;
}

// Changes the painter's pen, and for round trees its brush, without restoring them, so callers set
// their own before drawing on.
void DrawTree(QPainter& painter, QPointF at, bool conifer)
{
    painter.setPen(Qt::NoPen);
    if (conifer) {
        QPainterPath tree(at + QPointF(0, -6));
        tree.lineTo(at + QPointF(3.5, 2));
        tree.lineTo(at + QPointF(-3.5, 2));
        tree.closeSubpath();
        painter.fillPath(tree, QColor(30, 90, 50));
    } else {
        painter.setBrush(QColor(40, 110, 40));
        painter.drawEllipse(at, 3.5, 3.5);
        painter.setBrush(QColor(120, 190, 90));
        painter.drawEllipse(at + QPointF(-1, -1), 1.5, 1.5);
    }
}

void DrawCompass(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(QPen(QColor(60, 40, 30), 1));
    painter.setBrush(QColor(250, 240, 210, 220));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.8, radius * 0.8);
    for (int i = 0; i < 8; ++i) {
        // Starts at -90 degrees, which is up on screen, and goes clockwise. Even points are the
        // long main ones: i = 2 gives 0 degrees, the east; odd ones are about half as long.
        const double a = -Pi / 2 + i * Pi / 4;
        const double r = i % 2 ? radius * 0.5 : radius * 0.95;
        const QPointF tip = centre + QPointF(std::cos(a), std::sin(a)) * r;
        const QPointF left = centre + QPointF(std::cos(a - Pi / 2), std::sin(a - Pi / 2)) * radius * 0.13;
        const QPointF right = centre + QPointF(std::cos(a + Pi / 2), std::sin(a + Pi / 2)) * radius * 0.13;
        // Each point is two triangles sharing the line from centre to tip, one dark and one light,
        // which makes it look folded. The first point, north, is red.
        QPainterPath halfA(centre);
        halfA.lineTo(left);
        halfA.lineTo(tip);
        halfA.closeSubpath();
        QPainterPath halfB(centre);
        halfB.lineTo(right);
        halfB.lineTo(tip);
        halfB.closeSubpath();
        const QColor dark = i == 0 ? QColor(190, 30, 30) : QColor(50, 40, 40);
        painter.fillPath(halfA, dark);
        painter.fillPath(halfB, i == 0 ? QColor(240, 120, 100) : QColor(220, 210, 190));
    }
    // Drawn last to cover the spot where all the triangles meet.
    painter.setBrush(QColor(200, 160, 60));
    painter.drawEllipse(centre, radius * 0.08, radius * 0.08);
}

// The given point is the middle of the deck: the hull hangs below it and the mast rises above.
void DrawShip(QPainter& painter, QPointF at)
{
    QPainterPath hull(at + QPointF(-11, 0));
    hull.lineTo(at + QPointF(11, 0));
    hull.lineTo(at + QPointF(7, 5));
    hull.lineTo(at + QPointF(-8, 5));
    hull.closeSubpath();
    painter.fillPath(hull, QColor(110, 60, 30));
    painter.setPen(QPen(QColor(60, 40, 20), 1));
    painter.drawLine(at, at + QPointF(0, -17));
    // Painted after the mast, so the sail hides its middle part and the masthead still shows for
    // the pennant.
    QPainterPath sail(at + QPointF(-8, -15));
    sail.quadTo(at + QPointF(0, -10), at + QPointF(8, -15));
    sail.lineTo(at + QPointF(7, -3));
    sail.quadTo(at + QPointF(0, -1), at + QPointF(-7, -3));
    sail.closeSubpath();
    painter.fillPath(sail, QColor(250, 245, 230));
    painter.setPen(QPen(QColor(200, 40, 40), 1.5));
    painter.drawLine(at + QPointF(0, -17), at + QPointF(6, -19));
}

} // namespace

QImage DrawIslandMap(int width, int height)
{
    QImage image = NewCanvas(width, height, Qt::black);
    const Terrain terrain(width, height);
    // Has to come before the painter is opened, as it writes to the pixels directly.
    PaintRelief(image, terrain);
    // One generator serves forests, springs and towns in turn, so an extra draw in an earlier loop
    // shifts everything placed after it.
    SceneRandom random(0x4d6170ULL);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Graticule.
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1, Qt::DashLine));
    for (int x = 50; x < width; x += 50)
        painter.drawLine(QPointF(x, 0), QPointF(x, height));
    for (int y = 50; y < height; y += 50)
        painter.drawLine(QPointF(0, y), QPointF(width, y));

    // Forests on the green slopes, thinned by noise into woods and clearings.
    for (int i = 0; i < 1400; ++i) {
        const int x = random.Below(width);
        const int y = random.Below(height);
        const double h = terrain.At(x, y);
        // The height limits leave beaches and high ground bare, and the noise, with features about
        // 25 pixels wide, decides where the woods are.
        if (h < 0.54 || h > 0.7 || FractalNoise(x / 25.0, y / 25.0, 2, 99) < 0.55)
            continue;
        DrawTree(painter, QPointF(x, y), h > 0.62);
    }

    // Rivers from springs high up.
    painter.setBrush(Qt::NoBrush);
    std::vector<QPoint> springs;
    // The cap on attempts ends the search on maps with little high ground, which then get fewer
    // than seven rivers.
    for (int i = 0; i < 4000 && springs.size() < 7; ++i) {
        const QPoint p(random.Below(width), random.Below(height));
        if (terrain.At(p.x(), p.y()) > 0.72) {
            bool apart = true;
            for (const QPoint& other : springs)
                apart = apart && (p - other).manhattanLength() > 60;
            if (apart)
                springs.push_back(p);
        }
    }
    for (const QPoint& spring : springs) {
        const QPainterPath river = TraceRiver(terrain, spring);
        // A wide dark stroke under a narrow light one gives the river its banks. The brush was
        // cleared above because drawPath would otherwise fill the area enclosed by the bends.
        painter.setPen(QPen(QColor(30, 80, 170), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(river);
        painter.setPen(QPen(QColor(120, 190, 250), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(river);
    }

    // Towns on the lowlands near the coast, joined by roads that stay on land.
    std::vector<QPointF> towns;
    for (int i = 0; i < 6000 && towns.size() < 9; ++i) {
        const QPointF p(random.Range(15, width - 15), random.Range(15, height - 15));
        const double h = terrain.At(static_cast<int>(p.x()), static_cast<int>(p.y()));
        // The lower limit lies above the 0.505 that StaysOnLand asks for, so a town itself does
        // not rule out its roads.
        if (h < 0.515 || h > 0.57)
            continue;
        bool apart = true;
        for (const QPointF& other : towns)
            apart = apart && std::hypot(p.x() - other.x(), p.y() - other.y()) > 45;
        if (apart)
            towns.push_back(p);
    }
    // Each town has a road to its two nearest neighbours, where the way
    // stays on land.
    painter.setPen(QPen(QColor(170, 40, 30), 1.6, Qt::DashLine, Qt::RoundCap));
    auto distance = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
    for (std::size_t i = 0; i < towns.size(); ++i) {
        std::vector<std::size_t> others;
        for (std::size_t j = 0; j < towns.size(); ++j)
            if (j != i)
                others.push_back(j);
        // Nearest first, measured from town i, so the first two entries are the candidates for
        // roads.
        std::sort(others.begin(), others.end(), [&](std::size_t a, std::size_t b) {
            return distance(towns[i], towns[a]) < distance(towns[i], towns[b]);
        });
        // The minimum covers maps with fewer than three towns. A neighbour that is too far or
        // across water is dropped, and the third nearest is not tried in its place.
        for (std::size_t k = 0; k < std::min<std::size_t>(2, others.size()); ++k)
            if (distance(towns[i], towns[others[k]]) < 130 && StaysOnLand(terrain, towns[i], towns[others[k]]))
                painter.drawLine(towns[i], towns[others[k]]);
    }
    // A separate pass after all the roads, so that the markers cover the road ends. Every third
    // town, in the order they were found, gets a red square.
    for (std::size_t i = 0; i < towns.size(); ++i) {
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(i % 3 == 0 ? QColor(200, 30, 30) : QColor(40, 40, 40));
        if (i % 3 == 0)
            painter.drawRect(QRectF(towns[i].x() - 4, towns[i].y() - 4, 8, 8));
        else
            painter.drawEllipse(towns[i], 3.5, 3.5);
    }

    // Summits.
    for (int y = 6; y < height - 6; y += 3)
        for (int x = 6; x < width - 6; x += 3) {
            const double h = terrain.At(x, y);
            if (h < 0.8)
                continue;
            // Compares with samples every 3 pixels in a square reaching 12 pixels each way. Equal
            // heights must pass, as the point is also compared with itself.
            bool peak = true;
            for (int dy = -12; dy <= 12 && peak; dy += 3)
                for (int dx = -12; dx <= 12 && peak; dx += 3)
                    peak = terrain.At(x + dx, y + dy) <= h;
            if (!peak)
                continue;
            QPainterPath mark(QPointF(x, y - 6));
            mark.lineTo(x + 5, y + 3);
            mark.lineTo(x - 5, y + 3);
            mark.closeSubpath();
            painter.setPen(QPen(QColor(40, 30, 30), 1));
            painter.setBrush(QColor(120, 70, 50));
            painter.drawPath(mark);
        }

    // A ferry route across the strait, with the ferry on it.
    QPainterPath route(QPointF(width * 0.05, height * 0.92));
    // Control points are fractions of the size, so the route scales with the map. The second curve
    // carries on from the end of the first.
    route.cubicTo(QPointF(width * 0.35, height * 0.98), QPointF(width * 0.5, height * 0.7),
                  QPointF(width * 0.62, height * 0.2));
    route.cubicTo(QPointF(width * 0.68, height * 0.05), QPointF(width * 0.85, height * 0.1),
                  QPointF(width * 0.97, height * 0.14));
    // Dotted only over water; where the route crosses land it goes by road.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    const double routeLength = route.length();
    // Steps 5 pixels along the curve. Percentages of a path do not advance evenly with its length,
    // so percentAtLength converts each distance; without it the dots would bunch up.
    for (double along = 0; along < routeLength; along += 5) {
        const QPointF p = route.pointAtPercent(route.percentAtLength(along));
        if (terrain.At(static_cast<int>(p.x()), static_cast<int>(p.y())) < SeaLevel)
            painter.drawEllipse(p, 1.1, 1.1);
    }
    // These are path percentages, not shares of the distance sailed.
    DrawShip(painter, route.pointAtPercent(0.22));
    DrawShip(painter, route.pointAtPercent(0.8));

    DrawCompass(painter, QPointF(width * 0.9, height * 0.84), std::min(width, height) * 0.11);

    // The neat line: a chequered border.
    const double border = 6;
    painter.setPen(Qt::NoPen);
    // The last square may run past the edge, where the image cuts it off.
    for (double x = 0; x < width; x += 25)
        for (double y : {0.0, height - border}) {
            const bool dark = static_cast<int>(x / 25) % 2 == 0;
            painter.setBrush(dark ? QColor(40, 30, 25) : QColor(245, 235, 210));
            painter.drawRect(QRectF(x, y, 25, border));
        }
    for (double y = 0; y < height; y += 25)
        for (double x : {0.0, width - border}) {
            // Starts with the light colour while the top row starts with the dark one, so the two
            // strips contrast where they meet at the top left corner.
            const bool dark = static_cast<int>(y / 25) % 2 == 1;
            painter.setBrush(dark ? QColor(40, 30, 25) : QColor(245, 235, 210));
            painter.drawRect(QRectF(x, y, border, 25));
        }
    // Without clearing the brush, the frame below would be filled and cover the map.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 30, 25), 1));
    painter.drawRect(QRectF(border, border, width - 2 * border, height - 2 * border));
    // Lets go of the image before it is returned, while the painter object still exists.
    painter.end();
    return image;
}
