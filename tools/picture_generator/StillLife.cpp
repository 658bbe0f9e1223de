// A still life in a corner of a room: striped wallpaper, a framed seascape,
// a window with a curtain, and on a gingham-covered table a vase of flowers,
// a terracotta jug, a candle, a bowl of fruit, a lemon and cherries. The
// light comes from the window at the upper right.

#include "SceneKit.h"
#include "Scenes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Angles computed with this are in radians, while QPainter::rotate takes degrees and drawArc takes
// sixteenths of a degree, so callers convert before passing them on.
constexpr double Pi = 3.14159265358979323846;

// Lit from the upper right: highlights sit up and to the right of centre.
const QPointF LightOffset(0.35, -0.38);

// Shades a closed shape as a rounded body with a radial gradient whose focal point is pushed
// towards the light. The box should be the shape's own bounds, since it sizes both the gradient
// and the bright spot. On return the painter has no pen and a translucent white brush, so a caller
// that goes on drawing has to set its own.
void DrawRoundShaded(QPainter& painter, const QPainterPath& shape, const QRectF& box, const QColor& colour,
                     double shine = 0.6)
{
    // LightOffset is a fraction of the half size: a 100 by 100 box centred on the origin gets its
    // highlight at (17.5, -19).
    const QPointF highlight(box.center().x() + LightOffset.x() * box.width() * 0.5,
                            box.center().y() + LightOffset.y() * box.height() * 0.5);
    // The radius is 0.62 of the longer side rather than half of it, so a ball's rim stops short of
    // the darkest stop. A ball 100 across has its rim at 50 and the gradient ends at 62.
    QRadialGradient shade(box.center(), std::max(box.width(), box.height()) * 0.62, highlight);
    shade.setColorAt(0.0, Mix(colour.lighter(135), Qt::white, shine * 0.35));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1.0, colour.darker(230));
    painter.fillPath(shape, shade);
    // A small specular spot.
    painter.setPen(Qt::NoPen);
    // A shine of 0.6 gives an alpha of 102. Values above 1.5 would take the alpha past 255, which
    // QColor does not accept.
    painter.setBrush(QColor(255, 255, 255, static_cast<int>(170 * shine)));
    painter.drawEllipse(highlight, box.width() * 0.08, box.height() * 0.06);
}

// Takes half axes, not full sizes, and works through DrawRoundShaded, so it changes the painter's
// pen and brush in the same way.
void DrawBall(QPainter& painter, QPointF centre, double rx, double ry, const QColor& colour, double shine = 0.6)
{
    QPainterPath shape;
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    shape.addEllipse(box);
    DrawRoundShaded(painter, shape, box, colour, shine);
}

// A soft shadow cast down and to the left, away from the window.
void DrawShadow(QPainter& painter, QPointF foot, double rx, double ry)
{
    const QPointF centre = foot + QPointF(-rx * 0.35, ry * 0.15);
    QRadialGradient shadow(centre, rx);
    shadow.setColorAt(0.0, QColor(40, 20, 20, 120));
    shadow.setColorAt(1.0, QColor(40, 20, 20, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.save();
    painter.translate(centre);
    painter.scale(1.0, ry / rx);
    painter.drawEllipse(QPointF(0, 0), rx, rx);
    painter.restore();
}

// A shape turned on a wheel: halfWidth(y) gives its profile from top to bottom.
QPainterPath TurnedShape(double centreX, double top, double bottom, const std::function<double(double)>& halfWidth)
{
    // The outline runs down the right side and back up the left, sampling the profile once per
    // unit of height. If bottom lies above top, neither loop runs and the path stays empty.
    QPainterPath path;
    for (double y = top; y <= bottom; y += 1)
        y == top ? path.moveTo(centreX + halfWidth(y), y) : path.lineTo(centreX + halfWidth(y), y);
    // Starting again from the bottom joins the two sides with a straight foot, and closing the
    // path afterwards draws the straight top.
    for (double y = bottom; y >= top; y -= 1)
        path.lineTo(centreX - halfWidth(y), y);
    path.closeSubpath();
    return path;
}

// Shades across the width only, with the brightest stop at 0.72 so that the body looks lit from
// the right. For a candle from -9 to 9 around its axis the brightest line falls at about +4. Parts
// of the shape beyond left or right keep the end colours, because gradients pad by default.
void FillCylinderShade(QPainter& painter, const QPainterPath& shape, double left, double right, const QColor& colour)
{
    QLinearGradient shade(left, 0, right, 0);
    shade.setColorAt(0.0, colour.darker(220));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(0.72, colour.lighter(150));
    shade.setColorAt(0.8, colour.lighter(115));
    shade.setColorAt(1.0, colour.darker(150));
    painter.fillPath(shape, shade);
}

// Paints the wall from the top of the picture down to tableTop. The window point is the centre of
// the light, not a corner of the opening.
void DrawWall(QPainter& painter, double width, double tableTop, QPointF window)
{
    // Wallpaper: broad stripes in two greens with a small diamond on the
    // lighter ones; the hue drifts from left to right.
    for (int stripe = 0; stripe * 24 < width; ++stripe) {
        const double x = stripe * 24;
        // Runs from 0 at the left towards 1 at the right and moves the hue by up to 45 degrees. On
        // a wall 720 wide, stripe 15 starts at 360, so drift is 0.5 and its hue is 85 - 22.5 =
        // 62.5.
        const double drift = x / width;
        const QColor colour = stripe % 2 == 0 ? Hsv(95 - 45 * drift, 0.35, 0.55) : Hsv(85 - 45 * drift, 0.3, 0.68);
        painter.fillRect(QRectF(x, 0, 24, tableTop), colour);
        if (stripe % 2 == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Hsv(20 + 30 * drift, 0.55, 0.8));
            // Only odd stripes get here, so stripe % 4 is 1 or 3 and the first diamond sits at 30
            // or 50. That difference of 20 is half the step of 40, which staggers neighbouring
            // columns. A diamond may hang up to 7 below tableTop, where the table later covers it.
            for (double y = 20 + (stripe % 4) * 10; y < tableTop; y += 40) {
                QPainterPath diamond(QPointF(x + 12, y - 7));
                diamond.lineTo(x + 18, y);
                diamond.lineTo(x + 12, y + 7);
                diamond.lineTo(x + 6, y);
                diamond.closeSubpath();
                painter.drawPath(diamond);
            }
        }
    }
    // Daylight from the window, dimming towards the far corner.
    QRadialGradient light(window, width * 1.1);
    // The warm tint has faded out at half the radius, and from there a dark tint takes over and
    // grows to the end. The middle stop has zero alpha, so the wall keeps its plain colour there.
    light.setColorAt(0.0, QColor(255, 240, 200, 110));
    light.setColorAt(0.5, QColor(255, 230, 190, 0));
    light.setColorAt(1.0, QColor(30, 20, 40, 150));
    painter.fillRect(QRectF(0, 0, width, tableTop), light);
    // A skirting of darker wood where the wall meets the table.
    painter.fillRect(QRectF(0, tableTop - 14, width, 14), QColor(90, 55, 35));
}

// Builds the picture from the outside in: gilt, then a dark lip, then the canvas with everything
// on it clipped. The frame has to be well over 30 wide and high, because the canvas is inset by 15
// on each side.
void DrawPainting(QPainter& painter, const QRectF& frame)
{
    QLinearGradient gilt(frame.topLeft(), frame.bottomRight());
    gilt.setColorAt(0.0, QColor(160, 110, 30));
    gilt.setColorAt(0.3, QColor(250, 215, 120));
    gilt.setColorAt(0.6, QColor(180, 130, 40));
    gilt.setColorAt(1.0, QColor(110, 70, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gilt);
    painter.drawRect(frame);
    painter.setBrush(QColor(90, 60, 20));
    painter.drawRect(frame.adjusted(12, 12, -12, -12));
    const QRectF canvas = frame.adjusted(15, 15, -15, -15);
    painter.save();
    // The sunset's ripples, the headland and the boat use fixed sizes, so on a small canvas they
    // could run onto the frame without this clip.
    painter.setClipRect(canvas);
    // A small seascape at sunset.
    const double horizon = canvas.top() + canvas.height() * 0.55;
    QLinearGradient sky(0, canvas.top(), 0, horizon);
    sky.setColorAt(0.0, QColor(70, 90, 170));
    sky.setColorAt(0.6, QColor(230, 140, 120));
    sky.setColorAt(1.0, QColor(255, 210, 120));
    painter.fillRect(QRectF(canvas.left(), canvas.top(), canvas.width(), horizon - canvas.top()), sky);
    painter.setBrush(QColor(255, 240, 170));
    // The sun goes in before the sea. Its centre is 6 above the horizon and its radius 16, so the
    // lowest 10 units are covered by the water and it appears to be setting.
    painter.drawEllipse(QPointF(canvas.left() + canvas.width() * 0.65, horizon - 6), 16, 16);
    QLinearGradient sea(0, horizon, 0, canvas.bottom());
    sea.setColorAt(0.0, QColor(40, 90, 140));
    sea.setColorAt(1.0, QColor(15, 40, 80));
    painter.fillRect(QRectF(canvas.left(), horizon, canvas.width(), canvas.bottom() - horizon), sea);
    painter.setPen(QPen(QColor(250, 200, 130), 2));
    // The sun's reflection: strokes widen as they come nearer. The first reaches 8 to the left of
    // the sun's axis and the last 43, while the right side gets 0.6 of that, so the streak leans
    // left.
    for (int i = 0; i < 8; ++i) {
        const double y = horizon + 4 + i * 8;
        const double half = 8 + i * 5;
        painter.drawLine(QPointF(canvas.left() + canvas.width() * 0.65 - half, y),
                         QPointF(canvas.left() + canvas.width() * 0.65 + half * 0.6, y));
    }
    painter.setPen(Qt::NoPen);
    // A headland and a sailing boat.
    QPainterPath land(QPointF(canvas.left(), horizon + 4));
    // A cubic does not reach its control points: with these at 40 and 30 above the horizon, the
    // hill itself rises only about 25.
    land.cubicTo(QPointF(canvas.left() + 20, horizon - 40), QPointF(canvas.left() + 50, horizon - 30),
                 QPointF(canvas.left() + 70, horizon + 2));
    land.lineTo(canvas.left(), horizon + 10);
    land.closeSubpath();
    painter.fillPath(land, QColor(50, 60, 50));
    // Hull and sail are offsets from this point at the waterline. The sail's tip is 42 above it
    // and the point is 45 below the horizon, so the whole boat stands against the sea.
    const QPointF boat(canvas.left() + canvas.width() * 0.35, horizon + 45);
    QPainterPath hull(boat + QPointF(-18, 0));
    hull.lineTo(boat + QPointF(18, 0));
    hull.lineTo(boat + QPointF(12, 7));
    hull.lineTo(boat + QPointF(-14, 7));
    hull.closeSubpath();
    painter.fillPath(hull, QColor(120, 40, 30));
    QPainterPath sail(boat + QPointF(-2, -3));
    sail.lineTo(boat + QPointF(-2, -42));
    sail.lineTo(boat + QPointF(16, -3));
    sail.closeSubpath();
    painter.fillPath(sail, QColor(245, 235, 215));
    // Drops the clip before the bevel is drawn, since those lines lie 2 outside the canvas and
    // would otherwise be cut away.
    painter.restore();
    // The frame's inner bevel catches the light on its lower and left edges.
    painter.setPen(QPen(QColor(255, 235, 170), 2));
    painter.drawLine(canvas.bottomLeft() + QPointF(-2, 2), canvas.bottomRight() + QPointF(2, 2));
    painter.drawLine(canvas.topLeft() + QPointF(-2, -2), canvas.bottomLeft() + QPointF(-2, 2));
}

// Draws the view first, clipped to the opening, then the frame and bars over it, then the sill.
// The frame's stroke is centred on the opening's edge, so it needs the clip removed first or its
// outer half would be lost.
void DrawWindow(QPainter& painter, const QRectF& opening)
{
    QLinearGradient sky(0, opening.top(), 0, opening.bottom());
    sky.setColorAt(0.0, QColor(80, 150, 230));
    sky.setColorAt(0.7, QColor(180, 215, 240));
    sky.setColorAt(1.0, QColor(250, 230, 200));
    painter.fillRect(opening, sky);
    painter.save();
    painter.setClipRect(opening);
    // Roofs of the houses across the street, and a tree.
    painter.setPen(Qt::NoPen);
    const QColor roofs[] = {QColor(180, 80, 60), QColor(150, 110, 90), QColor(200, 120, 70)};
    for (int i = 0; i < 4; ++i) {
        // Houses are 44 wide but only 42 apart, so each overlaps the one before and no sky shows
        // between the walls. The first starts 10 outside the opening, and the four together reach
        // 160 from that start's far side less 10, at left + 160.
        const double left = opening.left() - 10 + i * 42;
        // Heights alternate between 45 and 67 above the bottom of the opening, which gives the
        // roofline its steps.
        const double top = opening.bottom() - 45 - (i % 2) * 22;
        // A factor of 100 leaves the colour as it is, so the first house is the lightest and the
        // fourth, at 124, the darkest.
        painter.setBrush(QColor(230, 215, 190).darker(100 + i * 8));
        painter.drawRect(QRectF(left, top, 44, opening.bottom() - top));
        QPainterPath roof(QPointF(left - 3, top));
        roof.lineTo(left + 22, top - 20);
        roof.lineTo(left + 47, top);
        roof.closeSubpath();
        // Three colours serve four houses, so the index wraps and the last roof repeats the first
        // one's colour.
        painter.fillPath(roof, roofs[i % 3]);
        painter.setBrush(QColor(70, 90, 120));
        painter.drawRect(QRectF(left + 8, top + 10, 8, 10));
        painter.drawRect(QRectF(left + 26, top + 10, 8, 10));
    }
    for (int i = 0; i < 9; ++i) {
        // The crown is a three by three grid of overlapping balls, with each row 16 lower and 5
        // further right. For i = 5 the column is 2 and the row 1, which gives left + 59 and top +
        // 41.
        const QPointF leaf(opening.left() + 18 + (i % 3) * 18 + (i / 3) * 5, opening.top() + 25 + (i / 3) * 16);
        DrawBall(painter, leaf, 16, 14, Hsv(100 + i * 4, 0.6, 0.55), 0.2);
    }
    painter.restore();
    // Frame and glazing bars.
    painter.setBrush(Qt::NoBrush);
    // The missing brush matters here: with a filled one, drawRect would paint over the whole view.
    // The pen is 10 wide and lies half inside the opening and half outside.
    painter.setPen(QPen(QColor(245, 242, 235), 10));
    painter.drawRect(opening);
    painter.setPen(QPen(QColor(240, 236, 228), 6));
    painter.drawLine(QPointF(opening.center().x(), opening.top()), QPointF(opening.center().x(), opening.bottom()));
    painter.drawLine(QPointF(opening.left(), opening.center().y()), QPointF(opening.right(), opening.center().y()));
    // The sill.
    painter.setPen(Qt::NoPen);
    QLinearGradient sill(0, opening.bottom() + 4, 0, opening.bottom() + 16);
    sill.setColorAt(0.0, QColor(255, 255, 250));
    sill.setColorAt(1.0, QColor(170, 160, 150));
    painter.setBrush(sill);
    painter.drawRect(QRectF(opening.left() - 14, opening.bottom() + 4, opening.width() + 28, 12));
}

void DrawCurtain(QPainter& painter, double left, double right, double top, double bottom)
{
    // Hangs straight, then is gathered by a tie-back.
    const double tie = top + (bottom - top) * 0.55;
    // Gives the x of the curtain's free edge at a height. It goes from left - 18 at the top to
    // left + 22 at the tie and back out to left - 13 at the bottom. Both branches give left + 22
    // at the tie, so the outline has no jump there.
    auto edge = [&](double y) {
        if (y < tie)
            return left - 18 + (y - top) / (tie - top) * 40;
        return left + 22 - (y - tie) / (bottom - tie) * 35;
    };
    QPainterPath curtain(QPointF(right + 5, top));
    for (double y = top; y <= bottom; y += 2)
        curtain.lineTo(edge(y), y);
    curtain.lineTo(right + 5, bottom);
    curtain.closeSubpath();
    painter.save();
    painter.setClipPath(curtain);
    // Starts at left - 30 because the edge swings out as far as left - 18. The sine repeats about
    // every 22 units, which sets the width of a fold.
    for (double x = left - 30; x < right + 5; x += 1) {
        const double fold = 0.5 + 0.5 * std::sin((x - left) * 0.28);
        // Slivers are 1.2 wide but 1 apart, and the small overlap keeps antialiasing from leaving
        // hairlines between them.
        painter.fillRect(QRectF(x, top, 1.2, bottom - top), Mix(QColor(90, 10, 30), QColor(210, 50, 60), fold));
    }
    // A band of gold braid at the hem and the tie-back.
    painter.fillRect(QRectF(left - 30, bottom - 12, right - left + 40, 6), QColor(230, 180, 60));
    // The tie-back begins 2 to the left of the curtain's edge, so it can only be drawn whole once
    // the clip is lifted.
    painter.restore();
    painter.setPen(QPen(QColor(230, 180, 60), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(edge(tie) - 2, tie), QPointF(right + 5, tie + 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 200, 80));
    painter.drawEllipse(QPointF(edge(tie) + 4, tie + 14), 5, 9);
    // The curtain rod.
    QLinearGradient rod(0, top - 6, 0, top + 2);
    rod.setColorAt(0.0, QColor(200, 160, 80));
    rod.setColorAt(1.0, QColor(100, 70, 30));
    painter.fillRect(QRectF(left - 60, top - 6, right - left + 70, 8), rod);
    painter.setBrush(QColor(220, 180, 90));
    painter.drawEllipse(QPointF(left - 60, top - 2), 8, 8);
}

// Covers the area from top to bottom in two parts, a receding table top above edge and the hanging
// cloth below it. It expects top < edge < bottom. The red bands of the two parts use the same
// positions, so the pattern carries on over the front edge.
void DrawTable(QPainter& painter, double width, double top, double edge, double bottom)
{
    const QPointF vanishing(width / 2, top - 250);
    // The cloth on the table top: cream, with red bands in perspective.
    QLinearGradient cream(0, top, 0, edge);
    cream.setColorAt(0.0, QColor(225, 215, 200));
    cream.setColorAt(1.0, QColor(250, 245, 232));
    painter.fillRect(QRectF(0, top, width, edge - top), cream);
    painter.save();
    // The furthest row and its band may reach above the table's back edge, and the clip keeps them
    // off the wall.
    painter.setClipRect(QRectF(0, top, width, edge - top));
    // The band is translucent on purpose: where a row crosses a column the red is laid on twice,
    // which gives gingham its darker squares.
    const QColor band(200, 30, 40, 110);
    // How much a width at the front edge shrinks by the back edge. With top at 500 and edge at 700
    // the vanishing point is at 250, so the scale is 250 / 450, about 0.56, and a band 24 wide at
    // the front is about 13 wide at the back.
    const double depthScale = (top - vanishing.y()) / (edge - vanishing.y());
    // Runs 600 past both sides because the bands converge. Those that start outside the picture at
    // the front lean inwards and fill its back corners.
    for (double x = -600; x < width + 600; x += 48) {
        QPainterPath strip(QPointF(x, edge));
        strip.lineTo(x + 24, edge);
        strip.lineTo(vanishing.x() + (x + 24 - vanishing.x()) * depthScale, top);
        strip.lineTo(vanishing.x() + (x - vanishing.x()) * depthScale, top);
        strip.closeSubpath();
        painter.fillPath(strip, band);
    }
    // Rows: equal steps in depth, closer together further back.
    for (int row = 0;; row += 2) {
        // The distance below the vanishing point is divided by the depth. With 450 between that
        // point and the edge, row 0 runs from 450 to about 417 and is 33 thick, while row 2 runs
        // from about 388 to 363 and is 25 thick.
        const double near = vanishing.y() + (edge - vanishing.y()) / (1 + row * 0.08);
        const double far = vanishing.y() + (edge - vanishing.y()) / (1 + (row + 1) * 0.08);
        // This is the loop's only way out. It is sure to be reached, since near keeps moving
        // towards the vanishing point, which lies 250 above top.
        if (near < top)
            break;
        painter.fillRect(QRectF(0, far, width, near - far), band);
    }
    painter.restore();

    // The cloth hanging over the front edge, falling in folds.
    painter.fillRect(QRectF(0, edge, width, bottom - edge), QColor(240, 232, 220));
    // Start, step and width have to match the loop for the table top, otherwise the bands would
    // break at the edge.
    for (double x = -600; x < width + 600; x += 48) {
        const double atEdge = x;
        painter.fillRect(QRectF(atEdge, edge, 24, bottom - edge), band);
    }
    // Begins 24 below the edge because the first row on the table top ends exactly at the edge, so
    // a plain strip has to come next.
    for (double y = edge + 24; y < bottom; y += 48)
        painter.fillRect(QRectF(0, y, width, 24), band);
    for (double x = 0; x < width; x += 1) {
        // The two weights add up to 1, so fold stays between -1 and 1 and the alphas below stay
        // within 70 and 110. Two different wavelengths keep the folds from looking regular.
        const double fold = std::sin(x * 0.05 + 0.6) * 0.6 + std::sin(x * 0.13) * 0.4;
        // Positive values lighten and negative ones darken. A fold of 0.5 gives light at alpha 35
        // and -0.5 gives shadow at alpha 55.
        const QColor shade = fold > 0 ? QColor(255, 250, 240, static_cast<int>(70 * fold))
                                      : QColor(60, 20, 30, static_cast<int>(-110 * fold));
        QLinearGradient fade(0, edge, 0, bottom);
        fade.setColorAt(0.0, WithAlpha(shade, shade.alphaF() * 0.3));
        fade.setColorAt(1.0, shade);
        painter.fillRect(QRectF(x, edge, 1, bottom - edge), fade);
    }
    // The table's edge under the cloth shows as a crease.
    painter.fillRect(QRectF(0, edge - 1, width, 3), QColor(150, 120, 110));
}

// The foot is the middle of the base, and all other measures are fractions of the height. Body,
// clip and painted bands share the profile's limits: the widest point is 0.29 of the height from
// the axis, so strips drawn out to 0.3 reach both sides and the clip trims them.
void DrawVase(QPainter& painter, QPointF foot, double height)
{
    const double top = foot.y() - height;
    const double cx = foot.x();
    auto profile = [&](double y) {
        // Runs from 0 at the lip to 1 at the foot.
        const double t = (y - top) / height;
        if (t < 0.08)
            return height * 0.13; // lip
        // The cosine goes from 1 to -1 over the neck, so the half width narrows from 0.11 to 0.07
        // of the height.
        if (t < 0.3)
            return height * (0.09 + 0.02 * std::cos((t - 0.08) / 0.22 * Pi)); // neck
        // A half sine wave makes the belly: the half width grows from 0.09 of the height at t =
        // 0.3 to 0.29 at t = 0.65 and shrinks again towards the foot. The power of 0.8 makes the
        // curve fuller.
        const double belly = std::sin((t - 0.3) / 0.7 * Pi);
        return height * (0.09 + 0.2 * std::pow(belly, 0.8));
    };
    const QPainterPath body = TurnedShape(cx, top, foot.y(), profile);
    FillCylinderShade(painter, body, cx - height * 0.3, cx + height * 0.3, QColor(40, 80, 170));
    painter.save();
    painter.setClipPath(body);
    // Painted bands: a zigzag, a row of dots, a wave.
    const double zig = top + height * 0.55;
    QPainterPath zigzag;
    // The counter i is a double only because it shares its declaration with x, hence the cast for
    // the parity test. The first point lies on the midline, odd ones 9 above it and even ones 9
    // below.
    for (double x = cx - height * 0.3, i = 0; x <= cx + height * 0.3; x += 9, ++i)
        i == 0 ? zigzag.moveTo(x, zig) : zigzag.lineTo(x, zig + (static_cast<int>(i) % 2 ? -9 : 9));
    painter.setPen(QPen(QColor(250, 230, 150), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(zigzag);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 120, 60));
    for (double x = cx - height * 0.3; x <= cx + height * 0.3; x += 12)
        painter.drawEllipse(QPointF(x, top + height * 0.72), 3.5, 3.5);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRect(QRectF(cx - height * 0.3, top + height * 0.4, height * 0.6, 3));
    painter.drawRect(QRectF(cx - height * 0.3, top + height * 0.84, height * 0.6, 3));
    painter.setPen(QPen(QColor(250, 230, 150), 2));
    painter.setBrush(Qt::NoBrush);
    // Starts far outside the narrow neck, and the clip leaves only the part that crosses it.
    QPainterPath wave(QPointF(cx - height * 0.3, top + height * 0.2));
    for (double x = cx - height * 0.3; x <= cx + height * 0.3; x += 2)
        wave.lineTo(x, top + height * 0.2 + 3 * std::sin(x * 0.5));
    painter.drawPath(wave);
    painter.restore();
    // The dark mouth.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(15, 25, 50));
    // Half as wide as 0.11 of the height to each side, it stays inside the lip at 0.13, so a blue
    // rim remains around it.
    painter.drawEllipse(QPointF(cx, top + 2), height * 0.11, 3.5);
}

// Flowers: each kind has its own shape and colour.
void DrawDaisy(QPainter& painter, QPointF centre, double radius, const QColor& petals, double turn)
{
    painter.setPen(QPen(petals.darker(140), 0.8));
    painter.setBrush(petals);
    // Each petal is drawn along the positive x axis from 0.15 to 1 radius and turned into place.
    // Saving and restoring inside the loop keeps the turns from adding up.
    for (int i = 0; i < 14; ++i) {
        const double a = turn + i * 2 * Pi / 14;
        painter.save();
        painter.translate(centre);
        painter.rotate(a * 180 / Pi);
        painter.drawEllipse(QRectF(radius * 0.15, -radius * 0.14, radius * 0.85, radius * 0.28));
        painter.restore();
    }
    // Drawn last so that it hides the petals' inner ends, which begin at 0.15 of the radius, well
    // inside its 0.3.
    DrawBall(painter, centre, radius * 0.3, radius * 0.3, QColor(240, 180, 30), 0.3);
}

void DrawTulip(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    // The top edge zigzags through three tips and two notches, with the middle tip highest. Two
    // mirrored curves then form the cup and lead back to the first tip.
    QPainterPath cup(centre + QPointF(-radius * 0.7, -radius * 0.6));
    cup.lineTo(centre + QPointF(-radius * 0.35, -radius * 0.2));
    cup.lineTo(centre + QPointF(0, -radius * 0.8));
    cup.lineTo(centre + QPointF(radius * 0.35, -radius * 0.2));
    cup.lineTo(centre + QPointF(radius * 0.7, -radius * 0.6));
    cup.cubicTo(centre + QPointF(radius * 0.8, radius * 0.3), centre + QPointF(radius * 0.4, radius * 0.7),
                centre + QPointF(0, radius * 0.7));
    cup.cubicTo(centre + QPointF(-radius * 0.4, radius * 0.7), centre + QPointF(-radius * 0.8, radius * 0.3),
                centre + QPointF(-radius * 0.7, -radius * 0.6));
    DrawRoundShaded(painter, cup, cup.boundingRect(), colour, 0.4);
    painter.setPen(QPen(colour.darker(160), 1.2));
    painter.drawLine(centre + QPointF(0, -radius * 0.5), centre + QPointF(0, radius * 0.6));
}

void DrawRose(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    DrawBall(painter, centre, radius, radius * 0.9, colour, 0.2);
    painter.setBrush(Qt::NoBrush);
    // Petals curling inwards as a spiral of arcs.
    for (int i = 0; i < 5; ++i) {
        // The arcs shrink from 0.85 to 0.21 of the radius. Each starts 70 degrees after the one
        // before and spans 200, so their ends do not line up and they read as a spiral.
        const double r = radius * (0.85 - i * 0.16);
        painter.setPen(QPen(colour.darker(150 + i * 10), 1.8));
        painter.drawArc(QRectF(centre.x() - r, centre.y() - r * 0.85, 2 * r, 1.7 * r), (i * 70) * 16, 200 * 16);
    }
}

void DrawCornflower(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        // Ten florets stand 36 degrees apart. Each one's outer end is notched, with corners at the
        // full radius and the middle at 0.85 of it.
        const double a = i * 2 * Pi / 10;
        painter.save();
        painter.translate(centre);
        painter.rotate(a * 180 / Pi);
        QPainterPath floret(QPointF(0, -radius * 0.15));
        floret.lineTo(radius, -radius * 0.3);
        floret.lineTo(radius * 0.85, 0);
        floret.lineTo(radius, radius * 0.3);
        floret.lineTo(0, radius * 0.15);
        floret.closeSubpath();
        // The gradient is given in the floret's own turned coordinates, so it runs from dark at
        // the heart to light at the tip whichever way the floret points.
        QLinearGradient shade(0, 0, radius, 0);
        shade.setColorAt(0.0, colour.darker(170));
        shade.setColorAt(1.0, colour.lighter(130));
        painter.fillPath(floret, shade);
        painter.restore();
    }
    DrawBall(painter, centre, radius * 0.22, radius * 0.22, QColor(60, 30, 90), 0.3);
}

// The base is where the leaf is attached, and the angle is in degrees, clockwise on screen, so
// negative angles lift the tip of a leaf that points right. The painter's state is saved and
// restored, and the caller's pen and brush survive.
void DrawLeaf(QPainter& painter, QPointF base, double length, double angle, const QColor& colour)
{
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    QPainterPath leaf(QPointF(0, 0));
    // A quadratic curve gets only half way to its control point, so each side bulges by 0.15 of
    // the length. The gradient runs to 0.2 and spans the whole leaf.
    leaf.quadTo(QPointF(length * 0.5, -length * 0.3), QPointF(length, 0));
    leaf.quadTo(QPointF(length * 0.5, length * 0.3), QPointF(0, 0));
    QLinearGradient shade(0, -length * 0.2, 0, length * 0.2);
    shade.setColorAt(0.0, colour.lighter(140));
    shade.setColorAt(1.0, colour.darker(150));
    painter.fillPath(leaf, shade);
    painter.setPen(QPen(colour.darker(180), 1));
    painter.drawLine(QPointF(0, 0), QPointF(length * 0.9, 0));
    painter.restore();
}

// The blooms stand at fixed picture coordinates, while stems and leaves start from the mouth.
// Moving the vase therefore stretches the stems but leaves the flowers where they are. Random
// values are used up in drawing order, so an extra draw changes everything that follows it.
void DrawBouquet(QPainter& painter, SceneRandom& random, QPointF mouth)
{
    struct Bloom {
        QPointF at;
        double radius;
        // Selects the drawing function: 0 is a daisy, 1 a tulip, 2 a rose, and other values a
        // cornflower.
        int kind;
        QColor colour;
    };
    // The order of this list is also the painting order, so a later bloom covers an earlier one
    // where they overlap.
    const std::vector<Bloom> blooms = {
        {{150, 70}, 30, 0, QColor(250, 250, 245)}, {{235, 50}, 34, 2, QColor(230, 60, 100)},
        {{318, 78}, 28, 1, QColor(240, 90, 30)},   {{110, 150}, 26, 3, QColor(70, 90, 230)},
        {{200, 130}, 30, 1, QColor(250, 210, 40)}, {{280, 150}, 32, 0, QColor(255, 200, 220)},
        {{355, 170}, 24, 3, QColor(150, 70, 210)}, {{160, 210}, 26, 2, QColor(250, 130, 60)},
        {{250, 222}, 24, 3, QColor(40, 150, 230)}, {{330, 245}, 22, 1, QColor(200, 30, 40)},
        {{185, 20}, 22, 1, QColor(200, 60, 170)},  {{290, 12}, 20, 0, QColor(250, 235, 120)},
    };
    // Stems first, then leaves, then the blooms over them.
    painter.setBrush(Qt::NoBrush);
    for (const Bloom& bloom : blooms) {
        QPainterPath stem(mouth + QPointF(random.Range(-8, 8), 0));
        // The control point is the midpoint between mouth and bloom, moved sideways by up to 15,
        // which gives each stem its own slight bend.
        stem.quadTo(QPointF((mouth.x() + bloom.at.x()) / 2 + random.Range(-15, 15), (mouth.y() + bloom.at.y()) / 2),
                    bloom.at);
        painter.setPen(QPen(QColor(60, 120, 40), 3));
        painter.drawPath(stem);
    }
    for (int i = 0; i < 14; ++i) {
        // Leaves alternate between right and left. The two angle ranges mirror each other about
        // the vertical: -60 on the right matches 240 on the left, and 10 matches 170.
        const double side = i % 2 ? 1 : -1;
        const QPointF base = mouth + QPointF(side * random.Range(0, 20), -random.Range(10, 150));
        DrawLeaf(painter, base, random.Range(35, 60), side > 0 ? random.Range(-60, 10) : random.Range(170, 240),
                 Hsv(random.Range(85, 130), 0.65, random.Range(0.35, 0.6)));
    }
    for (const Bloom& bloom : blooms) {
        switch (bloom.kind) {
        case 0: DrawDaisy(painter, bloom.at, bloom.radius, bloom.colour, random.Range(0, Pi)); break;
        case 1: DrawTulip(painter, bloom.at, bloom.radius, bloom.colour); break;
        case 2: DrawRose(painter, bloom.at, bloom.radius, bloom.colour); break;
        default: DrawCornflower(painter, bloom.at, bloom.radius, bloom.colour); break;
        }
    }
}

// Draws the handle first so that the body covers its ends, then shades body and spout as one
// shape, then clips the decoration to it. The foot is the middle of the base.
void DrawJug(QPainter& painter, QPointF foot, double height)
{
    const double top = foot.y() - height;
    const double cx = foot.x();
    auto profile = [&](double y) {
        const double t = (y - top) / height;
        // The sine swells the half width from 0.2 to 0.36 of the height near the middle, and the
        // last term pinches the lip to 0.15, fading out at t = 0.1. The min stops the curve at 0.9
        // of a half wave, so the lowest part keeps a steady width of about 0.25.
        return height
            * (0.2 + 0.16 * std::sin(std::min(1.0, t * 1.15) * Pi * 0.9) - 0.05 * (t < 0.1 ? 1 - t / 0.1 : 0));
    };
    // The handle, behind on the left.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(140, 60, 30), 9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath handle(QPointF(cx - profile(top + height * 0.18) + 4, top + height * 0.18));
    // Both ends of the handle lie 4 inside the body's outline, so no gap can show where they join.
    handle.cubicTo(QPointF(cx - height * 0.62, top + height * 0.1), QPointF(cx - height * 0.65, top + height * 0.6),
                   QPointF(cx - profile(top + height * 0.65) + 4, top + height * 0.65));
    painter.drawPath(handle);
    QPainterPath body = TurnedShape(cx, top, foot.y(), profile);
    // The spout on the right.
    QPainterPath spout(QPointF(cx + profile(top) - 6, top + 2));
    // The spout starts 6 inside the lip and rises 8 above it. That overlap lets the union below
    // merge it with the body into a single outline without a seam.
    spout.lineTo(cx + profile(top) + 16, top - 8);
    spout.lineTo(cx + profile(top + 20), top + 20);
    spout.closeSubpath();
    body = body.united(spout);
    FillCylinderShade(painter, body, cx - height * 0.36, cx + height * 0.36, QColor(200, 95, 50));
    // A white slip band with painted leaves.
    painter.save();
    painter.setClipPath(body);
    const double bandTop = top + height * 0.42;
    QLinearGradient slip(cx - height * 0.36, 0, cx + height * 0.36, 0);
    slip.setColorAt(0.0, QColor(150, 140, 120));
    slip.setColorAt(0.7, QColor(250, 245, 225));
    slip.setColorAt(1.0, QColor(180, 170, 150));
    // Deliberately wider than the jug; the clip cuts it to the body's outline.
    painter.fillRect(QRectF(cx - height, bandTop, 2 * height, height * 0.2), slip);
    for (double x = cx - height * 0.3; x < cx + height * 0.35; x += 14)
        DrawLeaf(painter, QPointF(x, bandTop + height * 0.1), 12, -30, QColor(60, 110, 50));
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 25, 15));
    // For a height of 150 the lip's half width is 22.5, so the opening is 19.5 and leaves a rim of
    // 3.
    painter.drawEllipse(QPointF(cx, top + 2), profile(top) - 3, 3);
}

void DrawCandle(QPainter& painter, QPointF foot, double height)
{
    // Brass holder: a dish and a short stem.
    QLinearGradient brass(foot.x() - 40, 0, foot.x() + 40, 0);
    brass.setColorAt(0.0, QColor(110, 70, 20));
    brass.setColorAt(0.7, QColor(250, 215, 120));
    brass.setColorAt(1.0, QColor(150, 100, 30));
    painter.setPen(Qt::NoPen);
    // One gradient serves dish, stem and cup, so their highlights fall on the same vertical line.
    painter.setBrush(brass);
    painter.drawEllipse(QPointF(foot.x(), foot.y()), 34, 9);
    painter.drawRect(QRectF(foot.x() - 7, foot.y() - 28, 14, 28));
    painter.drawEllipse(QPointF(foot.x(), foot.y() - 28), 16, 5);
    // The height is that of the wax alone, which stands on a holder 28 high, so the candle takes
    // up more room than the argument suggests.
    const double top = foot.y() - 28 - height;
    QPainterPath wax;
    wax.addRect(QRectF(foot.x() - 9, top, 18, height));
    FillCylinderShade(painter, wax, foot.x() - 9, foot.x() + 9, QColor(240, 225, 200));
    // Drips.
    painter.setBrush(QColor(250, 240, 220));
    painter.drawRoundedRect(QRectF(foot.x() + 2, top - 1, 5, 22), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(foot.x() - 8, top - 1, 4, 12), 2, 2);
    // Flame and glow.
    const QPointF flame(foot.x(), top - 18);
    // The glow reaches zero alpha at 60, the same as the radius of the ellipse below, so it ends
    // without a visible edge.
    QRadialGradient glow(flame, 60);
    glow.setColorAt(0.0, QColor(255, 220, 130, 170));
    glow.setColorAt(1.0, QColor(255, 200, 100, 0));
    painter.setBrush(glow);
    painter.drawEllipse(flame, 60, 60);
    QPainterPath tongue(QPointF(flame.x(), flame.y() - 18));
    // Two mirrored curves make a teardrop from 18 above the flame's centre to 14 below it. Its
    // lower end is 4 above the wax.
    tongue.cubicTo(QPointF(flame.x() + 10, flame.y()), QPointF(flame.x() + 8, flame.y() + 14),
                   QPointF(flame.x(), flame.y() + 14));
    tongue.cubicTo(QPointF(flame.x() - 8, flame.y() + 14), QPointF(flame.x() - 10, flame.y()),
                   QPointF(flame.x(), flame.y() - 18));
    QRadialGradient fire(QPointF(flame.x(), flame.y() + 7), 20);
    fire.setColorAt(0.0, QColor(255, 255, 230));
    fire.setColorAt(0.5, QColor(255, 210, 80));
    fire.setColorAt(1.0, QColor(240, 100, 30));
    painter.fillPath(tongue, fire);
    painter.setPen(QPen(QColor(40, 30, 30), 1.5));
    // The wick bridges that gap of 4 and goes another 4 into the flame. It is drawn last so that
    // it shows against the light.
    painter.drawLine(QPointF(flame.x(), top), QPointF(flame.x(), flame.y() + 10));
}

// The bowl is painted in two halves with the fruit between them: the inside first, then the fruit,
// then the outside, which hides their lower parts. The centre is the middle of the rim, not the
// base, which lies 0.62 of the radius lower.
void DrawFruitBowl(QPainter& painter, QPointF centre, double radius)
{
    const QRectF rim(centre.x() - radius, centre.y() - radius * 0.22, 2 * radius, radius * 0.44);
    // Inside of the bowl.
    QLinearGradient inside(rim.left(), 0, rim.right(), 0);
    inside.setColorAt(0.0, QColor(200, 170, 60));
    inside.setColorAt(1.0, QColor(110, 80, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(inside);
    painter.drawEllipse(rim);
    // Fruit heaped in it, back to front.
    DrawBall(painter, centre + QPointF(-radius * 0.45, -radius * 0.3), radius * 0.34, radius * 0.33,
             QColor(240, 140, 20));
    QPainterPath pear(centre + QPointF(radius * 0.3, -radius * 0.95));
    // Four curves run clockwise from the stalk round the belly and back, so the outline is closed
    // and can be filled.
    pear.cubicTo(centre + QPointF(radius * 0.5, -radius * 0.9), centre + QPointF(radius * 0.45, -radius * 0.55),
                 centre + QPointF(radius * 0.6, -radius * 0.35));
    pear.cubicTo(centre + QPointF(radius * 0.8, -radius * 0.05), centre + QPointF(radius * 0.55, radius * 0.1),
                 centre + QPointF(radius * 0.3, radius * 0.05));
    pear.cubicTo(centre + QPointF(radius * 0.02, radius * 0.1), centre + QPointF(-radius * 0.1, -radius * 0.2),
                 centre + QPointF(radius * 0.1, -radius * 0.45));
    pear.cubicTo(centre + QPointF(radius * 0.2, -radius * 0.6), centre + QPointF(radius * 0.1, -radius * 0.9),
                 centre + QPointF(radius * 0.3, -radius * 0.95));
    DrawRoundShaded(painter, pear, pear.boundingRect(), QColor(180, 200, 60), 0.4);
    painter.setPen(QPen(QColor(90, 60, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(radius * 0.3, -radius * 0.95), centre + QPointF(radius * 0.36, -radius * 1.08));
    DrawBall(painter, centre + QPointF(-radius * 0.05, -radius * 0.2), radius * 0.36, radius * 0.34,
             QColor(200, 30, 35));
    DrawBall(painter, centre + QPointF(-radius * 0.6, -radius * 0.02), radius * 0.3, radius * 0.28,
             QColor(120, 190, 50));
    // A banana across the front.
    QPainterPath banana(centre + QPointF(-radius * 0.75, -radius * 0.05));
    // Two curves join the same two tips, the first bending lower than the second, and the sliver
    // between them is the banana.
    banana.cubicTo(centre + QPointF(-radius * 0.3, radius * 0.25), centre + QPointF(radius * 0.5, radius * 0.2),
                   centre + QPointF(radius * 0.85, -radius * 0.3));
    banana.cubicTo(centre + QPointF(radius * 0.5, radius * 0.05), centre + QPointF(-radius * 0.3, radius * 0.08),
                   centre + QPointF(-radius * 0.75, -radius * 0.05));
    QLinearGradient yellow(0, centre.y() - radius * 0.2, 0, centre.y() + radius * 0.2);
    yellow.setColorAt(0.0, QColor(255, 240, 120));
    yellow.setColorAt(1.0, QColor(200, 150, 20));
    painter.fillPath(banana, yellow);
    painter.setPen(QPen(QColor(90, 60, 20), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(banana);
    // The bowl's outside: a glazed half-ellipse with a painted rim.
    QPainterPath outside(rim.topLeft() + QPointF(0, rim.height() / 2));
    // Angles run anticlockwise from the right, so 180 plus a sweep of 180 follows the lower, front
    // half of the rim from left to right. The fruit above that line stays visible.
    outside.arcTo(rim, 180, 180);
    outside.cubicTo(QPointF(rim.right() - radius * 0.05, centre.y() + radius * 0.5),
                    QPointF(centre.x() + radius * 0.4, centre.y() + radius * 0.62),
                    QPointF(centre.x(), centre.y() + radius * 0.62));
    outside.cubicTo(QPointF(centre.x() - radius * 0.4, centre.y() + radius * 0.62),
                    QPointF(rim.left() + radius * 0.05, centre.y() + radius * 0.5),
                    rim.topLeft() + QPointF(0, rim.height() / 2));
    FillCylinderShade(painter, outside, rim.left(), rim.right(), QColor(30, 140, 130));
    painter.save();
    painter.setClipPath(outside);
    painter.setPen(Qt::NoPen);
    for (double x = rim.left(); x < rim.right(); x += 16) {
        painter.setBrush(QColor(250, 240, 210, 220));
        painter.drawEllipse(QPointF(x + 8, centre.y() + radius * 0.32), 5, 7);
    }
    painter.restore();
    // Grapes hanging over the rim on the left.
    const QPointF grapes = centre + QPointF(-radius * 0.85, radius * 0.1);
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i <= 4 - row; ++i) {
            // Rows hold 5, 4, 3, 2 and 1 grapes, each centred by subtracting half its span and
            // shifted 2 right per row. In row 1 the first grape sits at -1.5 * 11 + 2 = -14.5.
            // Spacing is less than the diameter of 13, so the grapes overlap.
            const QPointF at = grapes + QPointF((i - (4 - row) / 2.0) * 11 + row * 2, row * 10);
            DrawBall(painter, at, 6.5, 6.5, QColor(110, 40, 130), 0.7);
        }
    }
    painter.setPen(QPen(QColor(80, 60, 30), 2));
    painter.drawLine(grapes + QPointF(4, -8), grapes + QPointF(12, -16));
}

void DrawLemon(QPainter& painter, QPointF centre, double radius)
{
    // A whole lemon and a half with its cut face up.
    QPainterPath whole;
    whole.addEllipse(QRectF(centre.x() - radius * 1.2, centre.y() - radius * 0.75, radius * 2.4, radius * 1.5));
    // The nub has a fixed width of 10 and starts a quarter of the radius beyond the body, so it
    // stays attached only while the radius is below 40. At 26 it sticks out 6.5 and overlaps by
    // 3.5.
    whole.addEllipse(QRectF(centre.x() - radius * 1.45, centre.y() - 4, 10, 8));
    // Must be set before simplified() merges the two ellipses: under the default odd-even rule
    // their overlap would count as a hole.
    whole.setFillRule(Qt::WindingFill);
    DrawRoundShaded(painter, whole.simplified(), whole.boundingRect(), QColor(245, 210, 30), 0.4);
    const QPointF half = centre + QPointF(radius * 2.0, radius * 0.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 180, 20));
    // The rind is 4 lower than the cut face and slightly larger, so its lower edge shows as the
    // side of the half lemon.
    painter.drawEllipse(half + QPointF(0, 4), radius * 0.95, radius * 0.6);
    painter.setBrush(QColor(255, 250, 220));
    painter.drawEllipse(half, radius * 0.9, radius * 0.55);
    painter.setBrush(QColor(250, 225, 80));
    painter.drawEllipse(half, radius * 0.78, radius * 0.46);
    painter.setPen(QPen(QColor(255, 250, 220), 1.5));
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        // The spokes use the same half axes as the flesh, so they end exactly on its edge.
        painter.drawLine(half, half + QPointF(std::cos(a) * radius * 0.78, std::sin(a) * radius * 0.46));
    }
}

void DrawCherries(QPainter& painter, QPointF at)
{
    painter.setPen(QPen(QColor(80, 110, 40), 2));
    // Without this, drawPath would fill the area between the two stems with whatever brush was
    // left over.
    painter.setBrush(Qt::NoBrush);
    QPainterPath stems(at + QPointF(-10, 0));
    // Both stems form one path that bends at (8, -36), where the leaf is attached as well. The
    // cherries come last and cover the lower ends.
    stems.quadTo(at + QPointF(-4, -30), at + QPointF(8, -36));
    stems.quadTo(at + QPointF(10, -20), at + QPointF(14, 2));
    painter.drawPath(stems);
    DrawLeaf(painter, at + QPointF(8, -36), 22, -20, QColor(70, 140, 50));
    DrawBall(painter, at + QPointF(-10, 6), 10, 10, QColor(170, 10, 30), 0.9);
    DrawBall(painter, at + QPointF(14, 8), 10, 10, QColor(150, 10, 40), 0.9);
}

} // namespace

// Paints back to front on one canvas, so the order of the calls decides what covers what.
// Positions are fractions of the width and height, but the objects and the blooms have fixed sizes
// or places in pixels. Another canvas size therefore spreads the arrangement out or crowds it
// rather than scaling it.
QImage DrawStillLife(int width, int height)
{
    QImage image = NewCanvas(width, height, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fixed seed makes the bouquet repeat from run to run.
    SceneRandom random(0x5374696c6cULL);
    const double w = width;
    const double h = height;
    const double tableTop = h * 0.62;
    const double tableEdge = h * 0.86;

    DrawWall(painter, w, tableTop, QPointF(w * 0.8, h * 0.2));
    DrawPainting(painter, QRectF(w * 0.05, h * 0.06, w * 0.34, h * 0.3));
    DrawWindow(painter, QRectF(w * 0.6, h * 0.05, w * 0.3, h * 0.32));
    // Begins at 0.88 of the width, short of the window's right side at 0.9, so the cloth overlaps
    // the frame. It ends where the wall's skirting begins.
    DrawCurtain(painter, w * 0.88, w, h * 0.02, tableTop - 14);
    DrawTable(painter, w, tableTop, tableEdge, h);

    // A beam of daylight falling from the window across the table.
    QPainterPath beam(QPointF(w * 0.6, h * 0.37));
    // The beam's upper side is the window's lower edge, 0.05 + 0.32 = 0.37 of the height. It is
    // painted after the table and before the objects, so it lies on the cloth and they stand in
    // front of it.
    beam.lineTo(w * 0.9, h * 0.37);
    beam.lineTo(w * 0.55, tableEdge);
    beam.lineTo(w * 0.05, tableEdge);
    beam.closeSubpath();
    QLinearGradient beamFade(w * 0.8, h * 0.37, w * 0.3, tableEdge);
    beamFade.setColorAt(0.0, QColor(255, 245, 210, 60));
    beamFade.setColorAt(1.0, QColor(255, 245, 210, 10));
    painter.fillPath(beam, beamFade);

    const QPointF vaseFoot(w * 0.5, h * 0.73);
    const QPointF jugFoot(w * 0.17, h * 0.74);
    const QPointF candleFoot(w * 0.33, h * 0.68);
    const QPointF bowl(w * 0.74, h * 0.77);
    DrawShadow(painter, jugFoot, 60, 14);
    DrawShadow(painter, candleFoot, 40, 10);
    DrawShadow(painter, vaseFoot, 55, 14);
    DrawShadow(painter, bowl + QPointF(0, h * 0.09), 100, 20);
    DrawCandle(painter, candleFoot, 80);
    // The bouquet comes before the vase so that the vase hides the stems' ends. The mouth is 190
    // above the foot and the vase 192 high, which puts the stems at the centre of the dark
    // opening.
    DrawBouquet(painter, random, vaseFoot - QPointF(0, 190));
    DrawVase(painter, vaseFoot, 192);
    DrawJug(painter, jugFoot, 150);
    DrawFruitBowl(painter, bowl, 110);
    DrawShadow(painter, QPointF(w * 0.2, h * 0.93), 70, 12);
    DrawLemon(painter, QPointF(w * 0.17, h * 0.91), 26);
    DrawCherries(painter, QPointF(w * 0.47, h * 0.94));
    // Ends painting before the image is returned, so that no painter is still active on it when it
    // is handed over.
    painter.end();
    return image;
}
