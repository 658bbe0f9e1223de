// A city at dusk on a river: an afterglow sky with stars, a crescent moon and
// lit cloud streaks; three rows of buildings with lit windows and a few
// landmark towers; the river mirroring it all, a suspension bridge strung
// with lights, and boats.

#include "SceneKit.h"
#include "Scenes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

QColor WindowLight(SceneRandom& random)
{
    // Mostly warm light, some cool office light, a few coloured curtains.
    const double pick = random.Unit();
    // The limits are cumulative: 60 percent of the lights are warm, the next 25 percent cool, and
    // the remaining 15 percent pink or violet.
    if (pick < 0.6)
        return Hsv(random.Range(32, 50), random.Range(0.45, 0.75), 1.0);
    if (pick < 0.85)
        return Hsv(random.Range(180, 210), random.Range(0.15, 0.35), 1.0);
    return Hsv(random.Range(300, 360), 0.5, 0.95);
}

// A grid of windows on a facade; each building has its own share of lit ones.
void DrawWindows(QPainter& painter, SceneRandom& random, const QRectF& facade, double cellWidth, double cellHeight,
                 double litShare, const QColor& dark)
{
    painter.setPen(Qt::NoPen);
    // The count is cut to whole cells, but at least one column and one row are drawn even on a
    // facade smaller than a cell.
    const int columns = std::max(1, static_cast<int>(facade.width() / cellWidth));
    const int rows = std::max(1, static_cast<int>(facade.height() / cellHeight));
    // Splits the unused width between both sides. A facade 50 wide with cells of 9 holds 5
    // columns, and the remaining 5 pixels give a margin of 2.5.
    const double marginX = (facade.width() - columns * cellWidth) / 2;
    // Whole floors tend to be lit or dark together.
    for (int row = 0; row < rows; ++row) {
        // Each floor moves the building's share by up to 0.35 either way. The clamp keeps it a
        // valid probability: a share of 0.12 can fall to 0, which leaves the floor dark.
        const double floorShare = Clamp01(litShare + random.Range(-0.35, 0.35));
        for (int column = 0; column < columns; ++column) {
            const QRectF window(facade.left() + marginX + column * cellWidth + cellWidth * 0.22,
                                facade.top() + row * cellHeight + cellHeight * 0.25, cellWidth * 0.56,
                                cellHeight * 0.55);
            // WindowLight draws further random numbers only for lit windows, so changing the lit
            // share also changes everything that is drawn from the generator later.
            painter.setBrush(random.Chance(floorShare) ? WindowLight(random) : dark);
            painter.drawRect(window);
        }
    }
}

struct Building {
    QRectF body;
    QColor colour;
};

// A plain block with one of several roofs.
void DrawBlock(QPainter& painter, SceneRandom& random, const QRectF& body, const QColor& colour, double litShare,
               double cell, const QColor& sunColour)
{
    QLinearGradient side(body.left(), 0, body.right(), 0);
    side.setColorAt(0.0, colour.darker(130));
    side.setColorAt(0.85, colour);
    // The right edge takes on 35 percent of the sun's colour, as if it caught the last light,
    // while the left edge stays in shade.
    side.setColorAt(1.0, Mix(colour, sunColour, 0.35));
    painter.setPen(Qt::NoPen);
    painter.setBrush(side);
    painter.drawRect(body);

    // A draw of 0 has no case of its own and leaves the roof flat. The other roofs rise above
    // body.top, so a building can stand higher than its rectangle.
    const int roof = random.Below(5);
    painter.setBrush(colour.darker(115));
    switch (roof) {
    case 1: { // stepped top
        painter.drawRect(QRectF(body.left() + body.width() * 0.15, body.top() - 14, body.width() * 0.7, 14));
        painter.drawRect(QRectF(body.left() + body.width() * 0.32, body.top() - 26, body.width() * 0.36, 12));
        break;
    }
    case 2: { // pointed roof
        QPainterPath gable(body.topLeft());
        // The ridge is 0.45 of the width above the walls, so all gables have the same pitch
        // whatever the size of the block.
        gable.lineTo(body.center().x(), body.top() - body.width() * 0.45);
        gable.lineTo(body.topRight());
        gable.closeSubpath();
        painter.drawPath(gable);
        break;
    }
    case 3: { // antenna with a red warning light
        painter.setPen(QPen(colour.darker(140), 2));
        painter.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), body.top() - 30));
        painter.setPen(Qt::NoPen);
        QRadialGradient glow(QPointF(body.center().x(), body.top() - 31), 7);
        glow.setColorAt(0.0, QColor(255, 60, 50));
        glow.setColorAt(1.0, QColor(255, 60, 50, 0));
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(body.center().x(), body.top() - 31), 7, 7);
        break;
    }
    case 4: { // water tank on legs
        const double x = body.left() + body.width() * 0.25;
        painter.setPen(QPen(colour.darker(150), 1.5));
        painter.drawLine(QPointF(x - 5, body.top()), QPointF(x - 5, body.top() - 8));
        painter.drawLine(QPointF(x + 5, body.top()), QPointF(x + 5, body.top() - 8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(90, 60, 60));
        painter.drawRect(QRectF(x - 8, body.top() - 20, 16, 12));
        // The path is left open at the bottom; filling treats it as closed, so the missing side
        // needs no line.
        QPainterPath cone(QPointF(x - 9, body.top() - 20));
        cone.lineTo(x, body.top() - 27);
        cone.lineTo(x + 9, body.top() - 20);
        painter.drawPath(cone);
        break;
    }
    default: break;
    }
    // The windows come last, over the painted wall. The inset keeps them off the edges, and cells
    // are 1.3 times as high as they are wide.
    DrawWindows(painter, random, body.adjusted(3, 6, -3, -4), cell, cell * 1.3, litShare, colour.darker(140));
}

// Paints from back to front: gradient, glow, stars, moon, clouds, sun. Each layer covers or tints
// the ones before it, so moving one changes what it hides.
void DrawSky(QPainter& painter, SceneRandom& random, double width, double waterline, QPointF sun)
{
    QLinearGradient sky(0, 0, 0, waterline);
    sky.setColorAt(0.0, QColor(12, 10, 45));
    sky.setColorAt(0.3, QColor(45, 30, 100));
    sky.setColorAt(0.55, QColor(125, 55, 130));
    sky.setColorAt(0.8, QColor(235, 105, 95));
    sky.setColorAt(1.0, QColor(255, 190, 110));
    painter.fillRect(QRectF(0, 0, width, waterline + 2), sky);

    QRadialGradient glow(sun, width * 0.45);
    glow.setColorAt(0.0, QColor(255, 230, 150, 230));
    glow.setColorAt(0.2, QColor(255, 160, 90, 130));
    glow.setColorAt(1.0, QColor(255, 120, 90, 0));
    painter.fillRect(QRectF(0, 0, width, waterline + 2), glow);

    // Stars, thicker towards the top of the sky.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        // The power pulls values towards 0, the top of the sky. A draw of 0.5 becomes 0.33, so
        // about half of the stars lie in the top 18 percent; none is lower than 55 percent.
        const double y = waterline * 0.55 * std::pow(random.Unit(), 1.6);
        const double x = random.Range(0, width);
        const double r = random.Range(0.7, 1.9);
        const double twinkle = random.Unit();
        // Opacity lies between 0.5 and 1, and the part added by the twinkle shrinks as the star
        // gets nearer the waterline.
        painter.setBrush(Hsv(random.Range(40, 230), 0.2, 1.0, 0.5 + 0.5 * twinkle * (1 - y / waterline)));
        painter.drawEllipse(QPointF(x, y), r, r);
        // About one star in eight gets a cross of rays. The pen must be cleared again afterwards,
        // or the next star would be outlined.
        if (twinkle > 0.88) {
            painter.setPen(QPen(QColor(255, 255, 240, 170), 1));
            painter.drawLine(QPointF(x - 6, y), QPointF(x + 6, y));
            painter.drawLine(QPointF(x, y - 6), QPointF(x, y + 6));
            painter.setPen(Qt::NoPen);
        }
    }

    // A crescent moon with a halo.
    const QPointF moon(width * 0.11, waterline * 0.2);
    const double moonRadius = 30;
    QRadialGradient halo(moon, moonRadius * 3.5);
    halo.setColorAt(0.0, QColor(255, 250, 220, 110));
    halo.setColorAt(1.0, QColor(255, 250, 220, 0));
    painter.setBrush(halo);
    painter.drawEllipse(moon, moonRadius * 3.5, moonRadius * 3.5);
    QPainterPath disc;
    disc.addEllipse(moon, moonRadius, moonRadius);
    QPainterPath bite;
    // The disc cut away is slightly smaller and shifted up and to the right, so the crescent that
    // remains is thickest at the lower left. The halo was painted before and shows through the
    // cut.
    bite.addEllipse(moon + QPointF(moonRadius * 0.55, -moonRadius * 0.25), moonRadius * 0.92, moonRadius * 0.92);
    QRadialGradient moonLight(moon - QPointF(moonRadius * 0.4, 0), moonRadius * 1.2);
    moonLight.setColorAt(0.0, QColor(255, 252, 230));
    moonLight.setColorAt(1.0, QColor(240, 215, 150));
    painter.fillPath(disc.subtracted(bite), moonLight);

    // Long cloud streaks, dark above and lit pink and gold from below.
    for (int i = 0; i < 9; ++i) {
        const double y = waterline * random.Range(0.22, 0.7);
        const double length = width * random.Range(0.12, 0.3);
        const double x = random.Range(-0.1, 0.95) * width;
        const double thickness = random.Range(7, 16);
        // Lower clouds catch more of the gold: at 0.22 of the sky's height the value is about 0.1,
        // and at 0.7 it is 0.77.
        const double lit = Clamp01((y / waterline - 0.15) * 1.4);
        QLinearGradient streak(0, y - thickness, 0, y + thickness);
        streak.setColorAt(0.0, QColor(70, 40, 90, 200));
        streak.setColorAt(0.6, Mix(QColor(170, 80, 140), QColor(255, 150, 100), lit));
        streak.setColorAt(1.0, Mix(QColor(230, 140, 170), QColor(255, 220, 140), lit));
        QPainterPath cloud;
        cloud.addEllipse(QRectF(x, y - thickness, length, thickness * 2));
        cloud.addEllipse(QRectF(x + length * 0.2, y - thickness * 1.6, length * 0.45, thickness * 2));
        cloud.addEllipse(QRectF(x + length * 0.55, y - thickness * 0.8, length * 0.6, thickness * 1.6));
        // With the default odd-even rule the places where two ellipses overlap would be left
        // empty. The winding rule has to be set before simplified() merges them into one outline.
        cloud.setFillRule(Qt::WindingFill);
        painter.fillPath(cloud.simplified(), streak);
    }

    // The sun half sunk behind the city.
    QRadialGradient disk(sun, 60);
    disk.setColorAt(0.0, QColor(255, 250, 210));
    disk.setColorAt(0.8, QColor(255, 200, 110));
    disk.setColorAt(1.0, QColor(255, 150, 80));
    painter.setBrush(disk);
    // With the centre DrawSkyline passes, 20 pixels above the waterline, the disc reaches 40
    // pixels below it. DrawRiver later overwrites that part.
    painter.drawEllipse(sun, 60, 60);
}

// A broadcast tower: a tapered shaft, a pod with a ring of lit windows, an antenna.
void DrawTower(QPainter& painter, double x, double base, double top)
{
    // The pod sits a fifth of the way down from the tip. With base 518 and top 18 that is y = 118,
    // and the shaft narrows from 32 to 10 pixels up to there.
    const double pod = top + (base - top) * 0.2;
    QPainterPath shaft(QPointF(x - 16, base));
    shaft.lineTo(x - 5, pod);
    shaft.lineTo(x + 5, pod);
    shaft.lineTo(x + 16, base);
    shaft.closeSubpath();
    QLinearGradient concrete(x - 16, 0, x + 16, 0);
    concrete.setColorAt(0.0, QColor(60, 50, 80));
    concrete.setColorAt(1.0, QColor(200, 140, 130));
    painter.fillPath(shaft, concrete);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 45, 80));
    painter.drawEllipse(QPointF(x, pod + 26), 22, 8);
    QLinearGradient podShade(x - 34, 0, x + 34, 0);
    podShade.setColorAt(0.0, QColor(50, 40, 75));
    podShade.setColorAt(1.0, QColor(210, 140, 120));
    painter.setBrush(podShade);
    painter.drawEllipse(QPointF(x, pod), 34, 22);
    painter.setBrush(QColor(255, 220, 140));
    // Eleven windows, 5.6 apart and centred on x, span about 30 pixels to each side, which stays
    // within the pod's half width of 34.
    for (int i = -5; i <= 5; ++i)
        painter.drawRect(QRectF(x + i * 5.6 - 1.8, pod - 2, 3.6, 6));
    painter.setBrush(QColor(40, 35, 70));
    painter.drawRect(QRectF(x - 30, pod - 7, 60, 3));
    painter.setPen(QPen(QColor(220, 200, 210), 3));
    painter.drawLine(QPointF(x, pod - 20), QPointF(x, top + 8));
    painter.setPen(QPen(QColor(220, 200, 210), 1.5));
    painter.drawLine(QPointF(x, top + 8), QPointF(x, top));
    painter.setPen(Qt::NoPen);
    for (double y : {top, top + 30.0}) {
        QRadialGradient warning(QPointF(x, y), 8);
        warning.setColorAt(0.0, QColor(255, 70, 60));
        warning.setColorAt(1.0, QColor(255, 70, 60, 0));
        painter.setBrush(warning);
        painter.drawEllipse(QPointF(x, y), 8, 8);
    }
}

// A stepped tower with a floodlit crown of gold fins.
void DrawStepTower(QPainter& painter, SceneRandom& random, double x, double width, double base, double top)
{
    const QColor stone(70, 60, 100);
    const double steps[] = {1.0, 0.78, 0.56, 0.36};
    // The four shares add up to 1, so the stacked blocks end exactly at top and the crown stands
    // on that height. Changing one share moves the crown unless another makes up for it.
    const double heights[] = {0.55, 0.22, 0.13, 0.1};
    double bottom = base;
    for (int i = 0; i < 4; ++i) {
        const double w = width * steps[i];
        const double h = (base - top) * heights[i];
        const QRectF part(x - w / 2, bottom - h, w, h);
        QLinearGradient face(part.left(), 0, part.right(), 0);
        face.setColorAt(0.0, stone.darker(140));
        face.setColorAt(0.8, stone);
        face.setColorAt(1.0, QColor(190, 120, 120));
        painter.setPen(Qt::NoPen);
        painter.setBrush(face);
        painter.drawRect(part);
        // Vertical strips of windows between piers.
        for (double sx = part.left() + 4; sx < part.right() - 4; sx += 9) {
            for (double sy = part.top() + 4; sy < part.bottom() - 6; sy += 8) {
                // The broad lowest block has 45 percent of its windows lit, the three narrower
                // ones above it 70 percent.
                painter.setBrush(random.Chance(i == 0 ? 0.45 : 0.7) ? WindowLight(random) : stone.darker(160));
                painter.drawRect(QRectF(sx, sy, 4, 5));
            }
        }
        // Floodlight washing up each setback.
        QLinearGradient wash(0, part.top(), 0, part.top() + 18);
        wash.setColorAt(0.0, QColor(255, 210, 120, 150));
        wash.setColorAt(1.0, QColor(255, 210, 120, 0));
        painter.fillRect(QRectF(part.left(), part.top(), part.width(), 18), wash);
        // Moves the base up, so the next block stands on the one just drawn.
        bottom -= h;
    }
    // The crown: gold fins and a needle.
    const double crownBase = bottom;
    for (int fin = -2; fin <= 2; ++fin) {
        QPainterPath shape(QPointF(x + fin * width * 0.07 - 5, crownBase));
        // The middle fin is 30 high, its neighbours 23 and the outer ones 16, since each place
        // away from the centre costs 7.
        shape.lineTo(x + fin * width * 0.07, crownBase - 30 + std::abs(fin) * 7);
        shape.lineTo(x + fin * width * 0.07 + 5, crownBase);
        shape.closeSubpath();
        QLinearGradient gold(0, crownBase - 30, 0, crownBase);
        gold.setColorAt(0.0, QColor(255, 240, 170));
        gold.setColorAt(1.0, QColor(200, 140, 40));
        painter.fillPath(shape, gold);
    }
    painter.setPen(QPen(QColor(230, 220, 200), 2));
    painter.drawLine(QPointF(x, crownBase - 30), QPointF(x, top));
}

// A glass tower with a slanted top that mirrors the sunset.
void DrawGlassTower(QPainter& painter, double left, double width, double base, double top)
{
    QPainterPath body(QPointF(left, base));
    // The roof slants because the left wall stops 45 pixels lower than the right one.
    body.lineTo(left, top + 45);
    body.lineTo(left + width, top);
    body.lineTo(left + width, base);
    body.closeSubpath();
    QLinearGradient glass(left, top, left + width * 0.6, base);
    glass.setColorAt(0.0, QColor(255, 190, 140));
    glass.setColorAt(0.25, QColor(200, 100, 140));
    glass.setColorAt(0.6, QColor(60, 60, 130));
    glass.setColorAt(1.0, QColor(30, 40, 90));
    painter.fillPath(body, glass);
    painter.save();
    // The grid lines and the sheen are laid over the full rectangle, so without this clip the
    // lines would show in the sky above the slanted roof.
    painter.setClipPath(body);
    // Mullions, and a diagonal sheen.
    painter.setPen(QPen(QColor(20, 20, 50, 160), 1));
    for (double x = left + 7; x < left + width; x += 7)
        painter.drawLine(QPointF(x, top), QPointF(x, base));
    for (double y = top; y < base; y += 9)
        painter.drawLine(QPointF(left, y), QPointF(left + width, y));
    // A band 40 pixels high that rises by 100 from the left side to the right.
    QPainterPath sheen(QPointF(left, top + 160));
    sheen.lineTo(left + width, top + 60);
    sheen.lineTo(left + width, top + 100);
    sheen.lineTo(left, top + 200);
    sheen.closeSubpath();
    painter.fillPath(sheen, QColor(255, 230, 200, 60));
    // The clip has to go before the roof line is drawn, because it would cut off the half of the
    // stroke that lies outside the body.
    painter.restore();
    painter.setPen(QPen(QColor(255, 220, 180), 1.5));
    painter.drawLine(QPointF(left, top + 45), QPointF(left + width, top));
}

// A domed hall with a copper-green cupola.
void DrawDomeHall(QPainter& painter, SceneRandom& random, double x, double width, double base)
{
    const QRectF hall(x - width / 2, base - 90, width, 90);
    painter.setPen(Qt::NoPen);
    QLinearGradient stone(hall.left(), 0, hall.right(), 0);
    stone.setColorAt(0.0, QColor(80, 60, 80));
    stone.setColorAt(1.0, QColor(190, 130, 120));
    painter.setBrush(stone);
    painter.drawRect(hall);
    // Columns with arched lit windows between them.
    for (int i = 0; i < 6; ++i) {
        const double cx = hall.left() + (i + 0.5) * width / 6;
        QPainterPath arch(QPointF(cx - 5, hall.bottom() - 12));
        arch.lineTo(cx - 5, hall.top() + 40);
        // Qt counts angles anticlockwise, so starting at 180 and sweeping by -180 goes from the
        // left side over the top to the right. The box is centred 40 below the hall's top, just
        // where the upright side ends.
        arch.arcTo(QRectF(cx - 5, hall.top() + 35, 10, 10), 180, -180);
        arch.lineTo(cx + 5, hall.bottom() - 12);
        arch.closeSubpath();
        painter.fillPath(arch, random.Chance(0.8) ? QColor(255, 200, 110) : QColor(60, 40, 70));
    }
    painter.setBrush(QColor(60, 45, 70));
    painter.drawRect(QRectF(hall.left() - 4, hall.top() - 6, width + 8, 8));
    const QRectF drum(x - width * 0.28, hall.top() - 30, width * 0.56, 26);
    painter.setBrush(stone);
    painter.drawRect(drum);
    // The box is a full square centred on the top of the drum, so the half circle taken from it
    // rests on the drum with its ends level.
    QRectF domeBox(x - width * 0.3, drum.top() - width * 0.3, width * 0.6, width * 0.6);
    QPainterPath dome;
    dome.moveTo(domeBox.left(), drum.top());
    dome.arcTo(domeBox, 180, -180);
    dome.closeSubpath();
    QRadialGradient copper(QPointF(x + width * 0.12, drum.top() - width * 0.2), width * 0.4);
    copper.setColorAt(0.0, QColor(150, 220, 190));
    copper.setColorAt(1.0, QColor(40, 100, 90));
    painter.fillPath(dome, copper);
    painter.setPen(QPen(QColor(30, 70, 60), 1.2));
    for (int rib = 1; rib < 6; ++rib) {
        const double t = rib / 6.0;
        // The cosine spaces the feet of the ribs like those of a round dome seen from the side,
        // closer together towards the edges. Rib 3 has cosine 0 and runs straight up the middle.
        const double rx = domeBox.width() / 2 * std::cos(Pi * t);
        QPainterPath line(QPointF(x + rx, drum.top()));
        line.quadTo(QPointF(x + rx * 0.9, drum.top() - width * 0.25), QPointF(x, drum.top() - width * 0.3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    }
    painter.setPen(QPen(QColor(230, 200, 120), 2));
    painter.drawLine(QPointF(x, drum.top() - width * 0.3), QPointF(x, drum.top() - width * 0.3 - 18));
}

// The river mirrors what stands above it, broken into wavering bands.
void DrawRiver(QImage& image, int waterline)
{
    // The copy fixes what is mirrored, so everything that should appear in the water must already
    // be painted.
    const QImage above = image.copy();
    const int width = image.width();
    const int height = image.height();
    for (int y = waterline; y < height; ++y) {
        const double depth = static_cast<double>(y - waterline) / (height - waterline);
        // Each row down goes 1.1 rows up, which squeezes the reflection a little. With the
        // waterline at 518, row 618 shows row 407. The limit of 0 repeats the top row if the river
        // is deeper than the picture above it.
        const int sourceY = std::max(0, waterline - 1 - static_cast<int>((y - waterline) * 1.1));
        const QRgb* source = reinterpret_cast<const QRgb*>(above.constScanLine(sourceY));
        QRgb* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QColor water = Mix(QColor(70, 40, 90), QColor(8, 12, 40), depth);
        // The reflection makes up 75 percent of the colour at the waterline and falls to about 40
        // percent at the bottom edge, where the dark water takes over.
        const double mirror = 0.75 - 0.35 * depth;
        for (int x = 0; x < width; ++x) {
            // A sideways shift in pixels: a slow wave, plus a faster one that starts at zero.
            // Together they move a pixel by at most 1.5 at the waterline and up to about 13.5 near
            // the bottom.
            const double wave = (1.5 + 9 * depth) * std::sin(y * 0.45 + x * 0.012)
                + 3 * depth * std::sin(y * 1.7 + x * 0.05);
            // The shift can point past either end of the row, so the column is held inside it
            // before the pixel is read.
            const int sx = std::clamp(x + static_cast<int>(wave), 0, width - 1);
            // Bands of brighter and darker water along the ripples.
            const double band = 0.8 + 0.35 * ValueNoise(x / (25.0 + 60 * depth), y / (1.2 + 3 * depth), 77);
            const QColor seen(source[sx]);
            // The band factor runs from 0.8 to 1.15, so a bright pixel can go above 1; the clamp
            // below stops it from overflowing its channel.
            const double r = (water.redF() * (1 - mirror) + seen.redF() * mirror) * band;
            const double g = (water.greenF() * (1 - mirror) + seen.greenF() * mirror) * band;
            const double b = (water.blueF() * (1 - mirror) + seen.blueF() * mirror) * band;
            target[x] = qRgb(static_cast<int>(Clamp01(r) * 255), static_cast<int>(Clamp01(g) * 255),
                             static_cast<int>(Clamp01(b) * 255));
        }
    }
}

void DrawBridge(QPainter& painter, SceneRandom& random, double width, double waterline)
{
    // The deck lies 52 pixels below the waterline, in front of the river. All heights here hang on
    // this value and on towerTop, which is 202 pixels above it.
    const double deck = waterline + 52;
    const double towers[] = {width * 0.07, width * 0.33};
    const double towerTop = waterline - 150;
    const QColor steel(150, 50, 50);

    // Piers in the water.
    painter.setPen(Qt::NoPen);
    for (double x : towers) {
        QLinearGradient pier(x - 18, 0, x + 18, 0);
        pier.setColorAt(0.0, QColor(50, 40, 50));
        pier.setColorAt(1.0, QColor(120, 90, 90));
        painter.setBrush(pier);
        painter.drawRect(QRectF(x - 18, deck + 8, 36, 40));
    }
    // Towers: two legs joined by cross beams.
    for (double x : towers) {
        QLinearGradient leg(x - 14, 0, x + 14, 0);
        leg.setColorAt(0.0, steel.darker(160));
        leg.setColorAt(1.0, QColor(230, 120, 90));
        painter.setBrush(leg);
        // The legs run 10 pixels below the top of the deck. The deck is painted later and covers
        // their lower ends.
        painter.drawRect(QRectF(x - 14, towerTop, 8, deck - towerTop + 10));
        painter.drawRect(QRectF(x + 6, towerTop, 8, deck - towerTop + 10));
        for (double y = towerTop + 6; y < deck - 20; y += 48)
            painter.drawRect(QRectF(x - 14, y, 28, 6));
        QRadialGradient beacon(QPointF(x, towerTop - 3), 7);
        beacon.setColorAt(0.0, QColor(255, 80, 60));
        beacon.setColorAt(1.0, QColor(255, 80, 60, 0));
        painter.setBrush(beacon);
        painter.drawEllipse(QPointF(x, towerTop - 3), 7, 7);
    }
    // Main cables with hangers, hung with a string of lights.
    auto cable = [&](double x) {
        // A parabola from the first tower to the left edge. At x = 0 it has dropped 0.9 * 188 + 4,
        // about 173 pixels, and is still some 29 above the deck.
        if (x < towers[0]) {
            const double t = (towers[0] - x) / towers[0];
            return towerTop + 4 + (deck - 14 - towerTop) * t * t * 0.9;
        }
        // The right span falls in a straight line. The factor 1.1 brings it down before half the
        // width is reached, and min holds it there.
        if (x > towers[1]) {
            const double t = (x - towers[1]) / (width * 0.5 - towers[1]);
            return towerTop + 4 + (deck - towerTop) * std::min(1.0, t * 1.1);
        }
        // Here t runs from -1 at one tower to 1 at the other, so the cable is highest at both and
        // lowest in the middle, 8 pixels above the deck. All three pieces give towerTop + 4 at the
        // towers and so join up.
        const double t = (x - towers[0]) / (towers[1] - towers[0]) * 2 - 1;
        return towerTop + 4 + (deck - 12 - towerTop) * (1 - t * t);
    };
    painter.setPen(QPen(steel.lighter(120), 1));
    for (double x = 4; x < width * 0.5; x += 9) {
        // The legs reach 14 pixels to each side of a tower's centre, so hangers closer than 16
        // would run into them.
        if (std::abs(x - towers[0]) < 16 || std::abs(x - towers[1]) < 16)
            continue;
        painter.drawLine(QPointF(x, cable(x)), QPointF(x, deck));
    }
    QPainterPath line(QPointF(0, cable(0)));
    // The height is limited to the deck because the formula for the right span ends 4 pixels below
    // it.
    for (double x = 0; x < width * 0.5; x += 3)
        line.lineTo(x, std::min(cable(x), deck));
    painter.setPen(QPen(QColor(210, 100, 80), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    painter.setPen(Qt::NoPen);
    // The bulbs stop at 0.46 of the width, where the cable is still above the deck.
    for (double x = 10; x < width * 0.46; x += 16) {
        QRadialGradient bulb(QPointF(x, cable(x)), 4);
        bulb.setColorAt(0.0, QColor(255, 250, 200));
        bulb.setColorAt(1.0, QColor(255, 230, 140, 0));
        painter.setBrush(bulb);
        painter.drawEllipse(QPointF(x, cable(x)), 4, 4);
    }

    // The deck, its street lamps, and the lights of the traffic.
    const double end = width * 0.47;
    QLinearGradient side(0, deck, 0, deck + 14);
    side.setColorAt(0.0, QColor(90, 60, 70));
    side.setColorAt(1.0, QColor(30, 20, 40));
    painter.fillRect(QRectF(0, deck, end, 14), side);
    // The bridge lands on a stone abutment standing in the river.
    QPainterPath abutment(QPointF(end - 6, deck - 4));
    // The abutment widens downwards, from 40 pixels at the top to 60 at its foot, and its top
    // covers the end of the deck.
    abutment.lineTo(end + 34, deck - 4);
    abutment.lineTo(end + 46, deck + 120);
    abutment.lineTo(end - 14, deck + 120);
    abutment.closeSubpath();
    QLinearGradient masonry(end - 14, 0, end + 46, 0);
    masonry.setColorAt(0.0, QColor(60, 45, 60));
    masonry.setColorAt(1.0, QColor(150, 110, 110));
    painter.fillPath(abutment, masonry);
    painter.setPen(QPen(QColor(40, 30, 45), 1));
    for (double y = deck + 6; y < deck + 120; y += 10) {
        painter.drawLine(QPointF(end - 10, y), QPointF(end + 42, y));
        // Every other course is shifted by 9, half the spacing of 18, which gives a brick bond.
        // The first course has (y - deck) / 10 = 0.6, cut to 0, and is not shifted; the next gives
        // 1 and is.
        const double offset = static_cast<int>((y - deck) / 10) % 2 == 0 ? 0 : 9;
        for (double x = end - 4 + offset; x < end + 40; x += 18)
            painter.drawLine(QPointF(x, y), QPointF(x, y + 10));
    }
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, deck - 3, end, 3), QColor(200, 120, 100));
    for (double x = 20; x < end; x += 38) {
        painter.setPen(QPen(QColor(40, 30, 50), 1.5));
        painter.drawLine(QPointF(x, deck), QPointF(x, deck - 16));
        painter.setPen(Qt::NoPen);
        QRadialGradient lamp(QPointF(x, deck - 17), 9);
        lamp.setColorAt(0.0, QColor(255, 240, 180));
        lamp.setColorAt(0.3, QColor(255, 200, 100, 180));
        lamp.setColorAt(1.0, QColor(255, 200, 100, 0));
        painter.setBrush(lamp);
        painter.drawEllipse(QPointF(x, deck - 17), 9, 9);
    }
    // Each vehicle is a pair of lights 6 pixels apart, white when it comes towards the viewer and
    // red when it drives away. The smallest gap of 18 keeps two pairs from running together.
    for (double x = random.Range(5, 20); x < end; x += random.Range(18, 45)) {
        const bool toward = random.Chance(0.5);
        painter.setBrush(toward ? QColor(255, 250, 220) : QColor(255, 50, 40));
        painter.drawEllipse(QPointF(x, deck + 5), 2.2, 1.6);
        painter.drawEllipse(QPointF(x + 6, deck + 5), 2.2, 1.6);
    }
}

void DrawBoat(QPainter& painter, QPointF at, double length, const QColor& hull, bool ferry)
{
    // The point given is the middle of the deck line. The hull hangs 0.12 of the length below it
    // and everything else stands above, so callers near the lower edge must leave room for the
    // hull.
    QPainterPath body(at + QPointF(-length / 2, 0));
    body.lineTo(at + QPointF(length / 2, 0));
    body.lineTo(at + QPointF(length * 0.42, length * 0.12));
    body.lineTo(at + QPointF(-length * 0.45, length * 0.12));
    body.closeSubpath();
    painter.fillPath(body, hull);
    painter.setPen(Qt::NoPen);
    if (ferry) {
        const QRectF cabin(at.x() - length * 0.35, at.y() - length * 0.14, length * 0.65, length * 0.14);
        painter.setBrush(QColor(230, 230, 240));
        painter.drawRect(cabin);
        painter.setBrush(QColor(220, 220, 230));
        painter.drawRect(
            QRectF(cabin.left() + length * 0.1, cabin.top() - length * 0.09, length * 0.35, length * 0.09));
        painter.setBrush(QColor(255, 210, 110));
        // The windows have a fixed size and spacing, so a longer ferry gets more of them, not
        // larger ones.
        for (double x = cabin.left() + 3; x < cabin.right() - 5; x += 8)
            painter.drawRect(QRectF(x, cabin.top() + 3, 5, 5));
        painter.setBrush(QColor(230, 60, 50));
        painter.drawRect(
            QRectF(cabin.left() + length * 0.35, cabin.top() - length * 0.2, length * 0.07, length * 0.11));
    } else {
        painter.setPen(QPen(QColor(220, 210, 200), 1.5));
        painter.drawLine(at + QPointF(-length * 0.05, 0), at + QPointF(-length * 0.05, -length * 0.8));
        // The sail's upright edge stands just right of the mast, and its lower corner reaches 0.4
        // of the boat's length to the right.
        QPainterPath sail(at + QPointF(-length * 0.02, -length * 0.78));
        sail.lineTo(at + QPointF(length * 0.4, -length * 0.05));
        sail.lineTo(at + QPointF(-length * 0.02, -length * 0.05));
        sail.closeSubpath();
        QLinearGradient cloth(at.x(), 0, at.x() + length * 0.4, 0);
        cloth.setColorAt(0.0, QColor(250, 220, 200));
        cloth.setColorAt(1.0, QColor(255, 160, 110));
        // Clears the mast's pen, which would otherwise outline the running lights below.
        painter.setPen(Qt::NoPen);
        painter.fillPath(sail, cloth);
    }
    // Running lights, red to port and green to starboard.
    painter.setBrush(QColor(255, 60, 50));
    painter.drawEllipse(at + QPointF(-length * 0.45, -2), 2.5, 2.5);
    painter.setBrush(QColor(80, 255, 120));
    painter.drawEllipse(at + QPointF(length * 0.45, -2), 2.5, 2.5);
}

} // namespace

QImage DrawSkyline(int width, int height)
{
    QImage image = NewCanvas(width, height, Qt::black);
    // One generator serves the sky, the buildings, the glitter and the bridge in turn. An extra
    // draw in an early step therefore changes everything random that follows.
    SceneRandom random(0x536b796c696e65ULL);
    const double w = width;
    // Cut to a whole number because DrawRiver uses it as a row index.
    const int waterline = static_cast<int>(height * 0.72);
    const QPointF sun(w * 0.64, waterline - 20);
    const QColor sunColour(255, 160, 100);
    {
        // This painter lives only inside the block, so it has finished with the image before
        // DrawRiver reads and writes the pixels directly.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawSky(painter, random, w, waterline, sun);

        // Far row: hazy silhouettes with a few lights.
        for (double x = -10; x < w; x += random.Range(18, 45)) {
            const double top = waterline - random.Range(40, 150);
            const double bw = random.Range(22, 50);
            // Buildings near the sun take the warmer colour and the tint fades out over 400
            // pixels: at 100 pixels from the sun the mix is 0.75.
            const QColor haze = Mix(QColor(150, 70, 120), QColor(230, 120, 110),
                                    Clamp01(1 - std::abs(x - sun.x()) / 400));
            // The steps between blocks are often smaller than the blocks are wide, so later ones
            // overlap earlier ones and the row looks dense.
            DrawBlock(painter, random, QRectF(x, top, bw, waterline - top), haze, 0.12, 7, sunColour);
        }
        // Landmarks.
        DrawTower(painter, w * 0.83, waterline, 18);
        DrawStepTower(painter, random, w * 0.3, 84, waterline, 62);
        DrawGlassTower(painter, w * 0.47, 70, waterline, 95);
        // The hall ends 10 pixels above the waterline; the front row drawn later stands before its
        // foot.
        DrawDomeHall(painter, random, w * 0.66, 110, waterline - 10);
        // Middle row: bigger blocks in several colours.
        const QColor facades[] = {QColor(60, 50, 100), QColor(90, 45, 70), QColor(40, 70, 90), QColor(80, 70, 60),
                                  QColor(55, 40, 80)};
        for (double x = -15; x < w; x += random.Range(40, 85)) {
            // The test uses the left edge a block would have, not its centre. A skipped position
            // still takes the random step in the loop header, so the row goes on after the gap.
            if (std::abs(x - w * 0.3) < 50 || std::abs(x - w * 0.5) < 30 || std::abs(x - w * 0.64) < 60)
                continue; // keep the landmarks in view
            const double top = waterline - random.Range(70, 200);
            const double bw = random.Range(38, 70);
            DrawBlock(painter, random, QRectF(x, top, bw, waterline - top), facades[random.Below(5)],
                      random.Range(0.25, 0.6), 9, sunColour);
        }
        // Front row: low warehouses and shops along the quay, with neon bands.
        for (double x = -10; x < w; x += random.Range(50, 90)) {
            // These blocks are at most 70 high, so the upper parts of the middle row and the
            // landmarks stay visible behind them.
            const double top = waterline - random.Range(30, 70);
            const double bw = random.Range(48, 88);
            const QRectF body(x, top, bw, waterline - top);
            DrawBlock(painter, random, body, Hsv(random.Range(230, 330), 0.5, 0.3), 0.55, 10, sunColour);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Hsv(random.Range(0, 360), 0.75, 1.0));
            painter.drawRect(QRectF(body.left() + 6, body.top() + 3, body.width() * random.Range(0.3, 0.7), 4));
        }
        // The quay wall.
        painter.fillRect(QRectF(0, waterline - 6, w, 6), QColor(45, 30, 55));
    }

    // Has to run after the city is complete and before the glitter, boats and bridge. Those are
    // added on top of the finished water and do not appear in the reflection.
    DrawRiver(image, waterline);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sun's glitter path on the water.
    painter.setPen(Qt::NoPen);
    // The rows of dashes spread out towards the viewer: the step is about 4 pixels at the
    // waterline and 8 at 100 pixels below it.
    for (double y = waterline + 3; y < height; y += 4 + (y - waterline) * 0.04) {
        const double depth = (y - waterline) / (height - waterline);
        // The path widens from 40 pixels on each side of the sun at the waterline towards 160 at
        // the bottom edge, and the dashes grow longer and thicker with it.
        const double half = 40 + 120 * depth;
        for (int dash = 0; dash < 3; ++dash) {
            const double x = sun.x() + random.Range(-half, half);
            const double length = random.Range(8, 30) * (0.5 + depth);
            // Opacity falls from 200 towards 80 with depth, so the glitter is strongest below the
            // sun.
            painter.setBrush(QColor(255, 220, 150, static_cast<int>(200 * (1 - depth * 0.6))));
            painter.drawRect(QRectF(x - length / 2, y, length, 1.5 + depth * 2));
        }
    }
    DrawBoat(painter, QPointF(w * 0.78, waterline + 95), 120, QColor(30, 40, 70), true);
    DrawBoat(painter, QPointF(w * 0.57, waterline + 38), 40, QColor(240, 240, 240), false);
    // The hull of this boat is about 8 pixels deep, so placing it 22 above the lower edge keeps it
    // fully in the picture.
    DrawBoat(painter, QPointF(w * 0.36, height - 22), 64, QColor(200, 60, 40), true);
    DrawBoat(painter, QPointF(w * 0.12, height - 30), 52, QColor(230, 230, 235), false);
    // Comes last, so the bridge passes in front of any boat it overlaps.
    DrawBridge(painter, random, w, waterline);
    painter.end();
    return image;
}
