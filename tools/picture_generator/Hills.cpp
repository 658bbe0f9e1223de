// A summer landscape: sky with sun, clouds, birds and a hot-air balloon, a
// snowy mountain range, layered hills with a patchwork of fields, trees, a
// farmhouse, and a meadow with a fence, a path and flowers in front.

#include "SceneKit.h"
#include "Scenes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The sun stands to the right; everything is lit from there.
struct Light {
    // Centre of the sun in canvas pixels, with y growing downwards. Only DrawSky and DrawMountains
    // read it; clouds, balloon and trees have light from the right built into their gradients, so
    // moving the sun to the left means changing those as well.
    QPointF sun;
};

// A ridge line: a few sine waves of random phase added together.
class Ridge {
public:
    // Each wave is weaker and finer than the one before: strengths are divided by 1, 1.9, 2.8 and
    // 3.7, frequencies multiplied by 1, 2.7, 4.4 and 6.1. The amplitude is no hard limit: if all
    // four waves peak together at the top random factor, the line strays about 2.6 times amplitude
    // from base.
    Ridge(SceneRandom& random, double base, double amplitude, double width) : FBase(base)
    {
        for (int i = 0; i < 4; ++i) {
            const double strength = amplitude / (1.0 + 0.9 * i) * random.Range(0.6, 1.2);
            // For the first wave, width is roughly one wavelength: between 0.7 and 1.3 waves fit
            // into it. Passing more than the picture's width gives a calmer line.
            const double frequency = 2 * Pi / width * random.Range(0.7, 1.3) * (1.0 + 1.7 * i);
            // The order strength, frequency, phase is what At reads back as wave[0], wave[1] and
            // wave[2].
            FWaves.push_back({strength, frequency, random.Range(0, 2 * Pi)});
        }
    }

    // Works for any x, also outside the picture. A smaller result is a higher point, since y grows
    // downwards.
    double At(double x) const
    {
        double y = FBase;
        for (const auto& wave : FWaves)
            y += wave[0] * std::sin(wave[1] * x + wave[2]);
        return y;
    }

    // The area under the ridge, down to bottom.
    QPainterPath Area(double width, double bottom) const
    {
        // Starts 10 pixels left of the picture and ends beyond its right edge, so the upright
        // sides of the shape stay out of view. The last sample lies less than 4 pixels short of
        // width + 10, which keeps the slanted closing piece outside too.
        QPainterPath path(QPointF(-10, bottom));
        for (double x = -10; x <= width + 10; x += 4)
            path.lineTo(x, At(x));
        path.lineTo(width + 10, bottom);
        path.closeSubpath();
        return path;
    }

private:
    double FBase;
    std::vector<std::array<double, 3>> FWaves;
};

void DrawSky(QPainter& painter, double width, double horizon, const Light& light)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(18, 52, 130));
    sky.setColorAt(0.45, QColor(60, 130, 205));
    sky.setColorAt(0.8, QColor(180, 200, 215));
    sky.setColorAt(1.0, QColor(250, 200, 150));
    // Reaches 40 pixels below the horizon because the far ridge, with base horizon - 8 and
    // amplitude 14, can dip to about 28 below it. A shorter fill could leave a strip of bare
    // canvas there. Past the last stop the gradient keeps its final colour.
    painter.fillRect(QRectF(0, 0, width, horizon + 40), sky);

    // Broad rays fanning out from the sun give the sky structure.
    const double reach = width * 1.2;
    for (int ray = 0; ray < 28; ++ray) {
        // The circle has 28 slots of about 12.9 degrees and each ray fills the first half of its
        // slot: ray 0 covers 0 to 6.4 degrees, ray 1 starts at 12.9. The gaps between them are as
        // wide as the rays.
        const double from = ray * 2 * Pi / 28;
        const double to = from + Pi / 28;
        QPainterPath wedge(light.sun);
        wedge.lineTo(light.sun + QPointF(std::cos(from), std::sin(from)) * reach);
        wedge.lineTo(light.sun + QPointF(std::cos(to), std::sin(to)) * reach);
        wedge.closeSubpath();
        // Fully transparent at 0.6 of the wedge's length, so the straight outer end of the wedge
        // never shows.
        QRadialGradient fade(light.sun, reach * 0.6);
        fade.setColorAt(0.0, QColor(255, 250, 210, 90));
        fade.setColorAt(1.0, QColor(255, 250, 210, 0));
        painter.fillPath(wedge, fade);
    }

    QRadialGradient glow(light.sun, horizon * 0.75);
    glow.setColorAt(0.0, QColor(255, 245, 200, 230));
    glow.setColorAt(0.25, QColor(255, 220, 150, 120));
    glow.setColorAt(1.0, QColor(255, 200, 140, 0));
    painter.fillRect(QRectF(0, 0, width, horizon + 40), glow);

    const double radius = horizon * 0.11;
    QRadialGradient disc(light.sun, radius, light.sun - QPointF(radius * 0.3, radius * 0.3));
    disc.setColorAt(0.0, QColor(255, 255, 235));
    disc.setColorAt(0.7, QColor(255, 230, 120));
    disc.setColorAt(1.0, QColor(255, 170, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(light.sun, radius, radius);
}

// A cumulus cloud: a heap of overlapping puffs, bright on top and greyer at
// the flat bottom.
void DrawCloud(QPainter& painter, SceneRandom& random, QPointF base, double width, double height, const QColor& shade)
{
    QPainterPath cloud;
    // The puffs overlap. With the default odd-even rule, areas covered by two of them would become
    // holes.
    cloud.setFillRule(Qt::WindingFill);
    std::vector<QRectF> puffs;
    const int count = 7 + random.Below(5);
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        // Largest in the middle of the cloud, which makes the heap a dome. With 8 puffs, t runs
        // from 0.0625 to 0.9375, and r before its random factor goes from about 0.44 of height at
        // the ends to nearly 0.8 in the centre.
        const double bulge = std::sin(t * Pi);
        const double r = height * (0.35 + 0.45 * bulge) * random.Range(0.8, 1.15);
        // The centre lies between 0.48 and 0.8 of r above the base line, so every puff hangs at
        // least 0.2 r below it. That part is cut off next, and this is what makes the underside
        // flat.
        const QPointF centre(base.x() - width / 2 + t * width, base.y() - r * 0.8 * random.Range(0.6, 1.0));
        const QRectF puff(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        puffs.push_back(puff);
        cloud.addEllipse(puff);
    }
    // The flat underside.
    QPainterPath below;
    below.addRect(QRectF(base.x() - width, base.y(), 2 * width, height * 2));
    cloud = cloud.subtracted(below);

    QLinearGradient body(0, base.y() - height * 1.5, 0, base.y());
    body.setColorAt(0.0, QColor(255, 255, 255));
    body.setColorAt(0.6, QColor(238, 236, 240));
    body.setColorAt(1.0, shade);
    painter.fillPath(cloud, body);

    // Each puff gets its own sunlit rim, so the heap reads as round lumps.
    painter.save();
    // The puffs are drawn again as whole ellipses; without the clip they would bring back the part
    // cut off below the base.
    painter.setClipPath(cloud);
    for (const QRectF& puff : puffs) {
        QRadialGradient rim(puff.center() + QPointF(puff.width() * 0.18, -puff.height() * 0.22), puff.width() * 0.5);
        rim.setColorAt(0.0, QColor(255, 255, 250, 200));
        rim.setColorAt(0.7, QColor(255, 255, 250, 40));
        rim.setColorAt(1.0, WithAlpha(shade, 0.35));
        painter.setPen(Qt::NoPen);
        painter.setBrush(rim);
        painter.drawEllipse(puff);
    }
    painter.restore();
    // Comes after the restore, as the clip would swallow the outer half of the line.
    painter.setPen(QPen(WithAlpha(shade.darker(130), 0.5), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cloud);
}

void DrawBird(QPainter& painter, QPointF at, double span)
{
    QPainterPath bird(at + QPointF(-span, 0));
    bird.quadTo(at + QPointF(-span * 0.5, -span * 0.6), at);
    bird.quadTo(at + QPointF(span * 0.5, -span * 0.6), at + QPointF(span, 0));
    painter.setPen(QPen(QColor(30, 30, 50), std::max(1.5, span * 0.18), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bird);
}

// A hot-air balloon with coloured gores; the stripes follow the round of
// the envelope.
void DrawBalloon(QPainter& painter, QPointF centre, double radius)
{
    const double top = centre.y() - radius;
    const double neck = centre.y() + radius * 1.35;
    // Half the envelope's width at height y. Above the centre it is a circle; below, a cosine
    // narrows it from the full radius to 0.28 of it at the neck, so the halves join without a
    // step. For radius 50 the neck is 14 to each side. The max keeps the root real for rows above
    // the top, which the gore loop asks for, and gives them width 0.
    auto halfWidth = [&](double y) {
        if (y <= centre.y()) {
            const double dy = y - centre.y();
            return std::sqrt(std::max(0.0, radius * radius - dy * dy));
        }
        const double t = (y - centre.y()) / (neck - centre.y());
        return radius * (0.28 + 0.72 * std::cos(t * Pi / 2));
    };
    QPainterPath envelope;
    {
        std::vector<QPointF> left;
        std::vector<QPointF> right;
        for (double y = top; y <= neck + 0.01; y += 1.0) {
            left.emplace_back(centre.x() - halfWidth(y), y);
            right.emplace_back(centre.x() + halfWidth(y), y);
        }
        // Down the right side, then up the left one in reverse, so that the outline does not cross
        // itself.
        envelope.moveTo(right.front());
        for (const QPointF& p : right)
            envelope.lineTo(p);
        for (auto p = left.rbegin(); p != left.rend(); ++p)
            envelope.lineTo(*p);
        envelope.closeSubpath();
    }

    const QColor gores[] = {QColor(220, 40, 50),   QColor(250, 200, 40), QColor(40, 110, 200),
                            QColor(250, 250, 245), QColor(40, 160, 80),  QColor(240, 120, 30)};
    constexpr int GoreCount = 8;
    painter.save();
    painter.setClipPath(envelope);
    for (int gore = 0; gore < GoreCount; ++gore) {
        // Eight equal slices of 22.5 degrees from -90 to 90, the visible half of a round body.
        // Their sines give the edges as seen from the front: the outermost gore takes about 0.08
        // of the half width, one next to the middle about 0.38. That makes the stripes look
        // wrapped round the balloon.
        const double from = -Pi / 2 + gore * Pi / GoreCount;
        const double to = from + Pi / GoreCount;
        QPainterPath band;
        // Two rows too many at either end; the clip trims them, so no gap shows at the crown or
        // the neck.
        for (double y = top - 2; y <= neck + 2; y += 1.0) {
            const QPointF p(centre.x() + halfWidth(y) * std::sin(from), y);
            if (y == top - 2)
                band.moveTo(p);
            else
                band.lineTo(p);
        }
        for (double y = neck + 2; y >= top - 2; y -= 1.0)
            band.lineTo(centre.x() + halfWidth(y) * std::sin(to), y);
        band.closeSubpath();
        // There are six colours for eight gores, so the last two repeat the first two.
        painter.fillPath(band, gores[gore % 6]);
    }
    // A band of a darker colour round the equator.
    painter.fillRect(QRectF(centre.x() - radius, centre.y() + radius * 0.2, 2 * radius, radius * 0.16),
                     QColor(90, 30, 100, 200));
    QRadialGradient shading(centre + QPointF(radius * 0.4, -radius * 0.4), radius * 1.7);
    shading.setColorAt(0.0, QColor(255, 255, 255, 110));
    shading.setColorAt(0.35, QColor(255, 255, 255, 0));
    shading.setColorAt(1.0, QColor(20, 10, 40, 150));
    painter.fillPath(envelope, shading);
    // The clip must be gone before the outline, ropes and basket are drawn, because those lie
    // partly or wholly outside the envelope.
    painter.restore();
    painter.setPen(QPen(QColor(60, 30, 30), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(envelope);

    // With the neck 1.35 radii below the centre, a gap of 0.35 and a basket 0.3 high, the balloon
    // ends two radii below its centre. Allow for that when moving it.
    const double basketTop = neck + radius * 0.35;
    const double basketWidth = radius * 0.42;
    painter.setPen(QPen(QColor(70, 50, 40), 1.0));
    painter.drawLine(QPointF(centre.x() - halfWidth(neck), neck), QPointF(centre.x() - basketWidth / 2, basketTop));
    painter.drawLine(QPointF(centre.x() + halfWidth(neck), neck), QPointF(centre.x() + basketWidth / 2, basketTop));
    QLinearGradient wicker(centre.x() - basketWidth / 2, 0, centre.x() + basketWidth / 2, 0);
    wicker.setColorAt(0.0, QColor(120, 80, 40));
    wicker.setColorAt(1.0, QColor(200, 150, 80));
    painter.setBrush(wicker);
    painter.drawRect(QRectF(centre.x() - basketWidth / 2, basketTop, basketWidth, radius * 0.3));
}

void DrawMountains(QPainter& painter, SceneRandom& random, double width, double horizon, const Light& light)
{
    // A zigzag of peaks and saddles.
    std::vector<QPointF> ridge;
    double x = -20;
    bool peak = true;
    while (x < width + 40) {
        // Peaks rise 50 to 125 pixels above the horizon and saddles at most 45, so a peak is
        // always higher than both its neighbours. The shadow loop below uses this to tell them
        // apart.
        const double y = peak ? horizon - random.Range(50, 125) : horizon - random.Range(15, 45);
        ridge.emplace_back(x, y);
        x += random.Range(35, 85);
        peak = !peak;
    }
    QPainterPath range(QPointF(-20, horizon + 40));
    for (const QPointF& p : ridge)
        range.lineTo(p);
    range.lineTo(width + 60, horizon + 40);
    range.closeSubpath();

    QLinearGradient rock(0, horizon - 130, 0, horizon + 20);
    rock.setColorAt(0.0, QColor(120, 120, 170));
    rock.setColorAt(1.0, QColor(150, 170, 195));
    painter.fillPath(range, rock);

    painter.save();
    painter.setClipPath(range);
    // Snow above a wavering snow line.
    QPainterPath snow(QPointF(-20, 0));
    // The snow line wavers by up to 19 pixels around 78 above the horizon: peaks below 59 stay
    // bare and those above 97 always carry snow. The shape fills everything from there to the top
    // of the picture, and only the clip to the range keeps it off the sky.
    for (double sx = -20; sx <= width + 60; sx += 6)
        snow.lineTo(sx, horizon - 78 + 12 * std::sin(sx * 0.11) + 7 * std::sin(sx * 0.37 + 1.0));
    snow.lineTo(width + 60, 0);
    snow.closeSubpath();
    painter.fillPath(snow, QColor(245, 248, 255));
    // The faces turned away from the sun lie in shadow.
    for (std::size_t i = 1; i + 1 < ridge.size(); ++i) {
        const QPointF top = ridge[i];
        if (top.y() > ridge[i - 1].y() || top.y() > ridge[i + 1].y())
            continue;
        // The neighbour on the side away from the sun: with the sun to the right of the peak, the
        // shaded face runs down to the left.
        const QPointF away = light.sun.x() > top.x() ? ridge[i - 1] : ridge[i + 1];
        QPainterPath face(top);
        face.lineTo(away);
        face.lineTo(QPointF(away.x(), horizon + 40));
        // The foot of the shadow's edge lies a tenth of the face's width towards the sun, so the
        // edge leans a little instead of dropping straight down.
        face.lineTo(QPointF(top.x() + (top.x() - away.x()) * 0.1, horizon + 40));
        face.closeSubpath();
        painter.fillPath(face, QColor(40, 40, 100, 80));
    }
    painter.restore();
}

// A conifer: stacked triangles on a short trunk.
void DrawConifer(QPainter& painter, QPointF foot, double height, const QColor& green)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 60, 35));
    painter.drawRect(QRectF(foot.x() - height * 0.05, foot.y() - height * 0.18, height * 0.1, height * 0.2));
    for (int tier = 0; tier < 3; ++tier) {
        const double bottom = foot.y() - height * (0.12 + tier * 0.25);
        const double half = height * (0.32 - tier * 0.07);
        const double tip = bottom - height * 0.45;
        QPainterPath triangle(QPointF(foot.x() - half, bottom));
        triangle.lineTo(foot.x(), tip);
        triangle.lineTo(foot.x() + half, bottom);
        triangle.closeSubpath();
        QLinearGradient shade(foot.x() - half, 0, foot.x() + half, 0);
        shade.setColorAt(0.0, green.darker(150));
        shade.setColorAt(1.0, green.lighter(125));
        painter.fillPath(triangle, shade);
    }
}

// A leafy tree: a trunk under a cluster of round lumps lit from the sun's side.
void DrawRoundTree(QPainter& painter, SceneRandom& random, QPointF foot, double height, const QColor& green)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(100, 70, 40));
    painter.drawRect(QRectF(foot.x() - height * 0.06, foot.y() - height * 0.5, height * 0.12, height * 0.5));
    const QPointF crown(foot.x(), foot.y() - height * 0.65);
    const int lumps = 5;
    for (int i = 0; i < lumps; ++i) {
        const double angle = random.Range(0, 2 * Pi);
        const double r = height * random.Range(0.18, 0.28);
        const QPointF c = crown + QPointF(std::cos(angle), std::sin(angle) * 0.7) * height * 0.15;
        QRadialGradient shade(c + QPointF(r * 0.35, -r * 0.35), r * 1.2);
        shade.setColorAt(0.0, green.lighter(140));
        shade.setColorAt(1.0, green.darker(160));
        painter.setBrush(shade);
        painter.drawEllipse(c, r, r);
    }
}

// The big tree at the left edge that frames the view.
void DrawFrameTree(QPainter& painter, SceneRandom& random, double height)
{
    // The tree stands a fixed 95 pixels from the left edge whatever the width, with its foot 10
    // pixels below the picture so that the base of the trunk is not seen.
    const QPointF foot(95, height + 10);
    QPainterPath trunk(QPointF(foot.x() - 30, foot.y()));
    trunk.cubicTo(QPointF(foot.x() - 10, height * 0.7), QPointF(foot.x() - 25, height * 0.45),
                  QPointF(foot.x() - 8, height * 0.25));
    trunk.lineTo(foot.x() + 8, height * 0.25);
    trunk.cubicTo(QPointF(foot.x() + 5, height * 0.45), QPointF(foot.x() + 20, height * 0.7),
                  QPointF(foot.x() + 40, foot.y()));
    trunk.closeSubpath();
    QLinearGradient bark(foot.x() - 30, 0, foot.x() + 40, 0);
    bark.setColorAt(0.0, QColor(50, 30, 20));
    bark.setColorAt(0.6, QColor(110, 75, 45));
    bark.setColorAt(1.0, QColor(150, 110, 70));
    painter.fillPath(trunk, bark);
    painter.setPen(QPen(QColor(40, 25, 15, 150), 2));
    for (int groove = 0; groove < 6; ++groove) {
        const double y = height * (0.35 + 0.1 * groove);
        // Three columns 8 pixels apart, taken in turn: groove 4 has 4 % 3 = 1 and so starts at
        // foot.x() - 2, at 0.75 of the height.
        painter.drawLine(QPointF(foot.x() - 10 + groove % 3 * 8, y), QPointF(foot.x() - 6 + groove % 3 * 8, y + 45));
    }
    // Branches reaching into the sky.
    painter.setPen(QPen(QColor(70, 45, 30), 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(foot.x(), height * 0.33), QPointF(foot.x() + 120, height * 0.2));
    painter.setPen(QPen(QColor(70, 45, 30), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(foot.x() - 5, height * 0.3), QPointF(foot.x() - 70, height * 0.16));
    // Starts halfway along the first, thick branch and so looks like a fork of it.
    painter.drawLine(QPointF(foot.x() + 60, height * 0.26), QPointF(foot.x() + 95, height * 0.1));

    // Foliage: many lumps, darker inside and at the bottom, yellowish where
    // the sun reaches.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        const double angle = random.Range(0, 2 * Pi);
        // The square root spreads the lumps evenly over the area. A plain random distance would
        // put half of them within half the radius, which is only a quarter of the area, and leave
        // the rim thin.
        const double distance = std::sqrt(random.Unit());
        const QPointF c(foot.x() + 20 + std::cos(angle) * distance * 135,
                        height * 0.13 + std::sin(angle) * distance * 95);
        const double r = random.Range(24, 42);
        // 0.5 at the foot's x and at 0.13 of the height, growing to the right and upwards. A lump
        // 75 right and 50 up gets 0.5 + 0.25 + 0.2 = 0.95, so a hue near 62 and value 0.73; one 75
        // left and 50 down gets 0.05, a hue near 98 and value 0.37.
        const double sunny = Clamp01(0.5 + (c.x() - foot.x()) / 300.0 - (c.y() - height * 0.13) / 250.0);
        const QColor leaf = Hsv(100 - 40 * sunny + random.Range(-8, 8), 0.75, 0.35 + 0.4 * sunny);
        QRadialGradient shade(c + QPointF(r * 0.3, -r * 0.4), r * 1.1);
        shade.setColorAt(0.0, leaf.lighter(150));
        shade.setColorAt(0.7, leaf);
        shade.setColorAt(1.0, leaf.darker(170));
        painter.setBrush(shade);
        painter.drawEllipse(c, r, r);
    }
}

// The patches are plain four-sided shapes that know nothing of the hill's outline. The caller has
// to set a clip to the area under the ridge beforehand, as DrawHills does.
void DrawFields(QPainter& painter, SceneRandom& random, const Ridge& ridge, double width, double height, double vanishX)
{
    const QColor crops[] = {QColor(230, 200, 80),  QColor(130, 175, 60), QColor(160, 105, 60), QColor(160, 125, 200),
                            QColor(190, 215, 100), QColor(225, 155, 60), QColor(90, 150, 70)};
    const double top = ridge.At(vanishX) - 40;
    const double bottom = height;
    // Field borders run towards a point beyond the hill, like rows seen in
    // perspective.
    std::vector<double> cuts;
    for (double x = -60; x < width + 60; x += random.Range(70, 150))
        cuts.push_back(x);
    // One more cut well outside the picture, so that the last patch runs past the right edge.
    cuts.push_back(width + 200);
    // At the top a border is at its cut; at the bottom its distance from vanishX has grown 1.9
    // times. With vanishX 550, a cut at 650 runs from x 650 down to 740, while a cut at 550 stays
    // upright.
    auto borderX = [&](double cut, double y) { return cut + (cut - vanishX) * (y - top) / (bottom - top) * 0.9; };
    int previous = -1;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        int crop = random.Below(7);
        // Keeps neighbouring fields different: a step of 3 modulo 7 can never land on the same
        // crop, for example 5 becomes 1. The first field cannot match, since previous starts at
        // -1. The sevens here must follow the number of crops.
        if (crop == previous)
            crop = (crop + 3) % 7;
        previous = crop;
        QPainterPath patch(QPointF(borderX(cuts[i], top), top));
        patch.lineTo(borderX(cuts[i + 1], top), top);
        patch.lineTo(borderX(cuts[i + 1], bottom), bottom);
        patch.lineTo(borderX(cuts[i], bottom), bottom);
        patch.closeSubpath();
        QLinearGradient tint(0, top, 0, top + 120);
        tint.setColorAt(0.0, crops[crop].lighter(115));
        tint.setColorAt(1.0, crops[crop].darker(115));
        painter.fillPath(patch, tint);

        painter.save();
        painter.setClipPath(patch);
        painter.setPen(QPen(crops[crop].darker(140), 1.6));
        painter.setBrush(Qt::NoBrush);
        if (i % 2 == 0) {
            // Rows along the slope.
            for (double dy = 0; dy < 140; dy += 5 + dy * 0.08) {
                // Each row is the ridge line moved down by dy, which goes 0, 5, 10.4, 16.2 and so
                // on: the rows spread out towards the viewer.
                QPainterPath row;
                for (double x = borderX(cuts[i], top) - 60; x < borderX(cuts[i + 1], bottom) + 60; x += 6) {
                    // An empty path would start its first line at the origin, so the first point
                    // has to be a move.
                    if (row.elementCount() == 0)
                        row.moveTo(x, ridge.At(x) + dy);
                    else
                        row.lineTo(x, ridge.At(x) + dy);
                }
                painter.drawPath(row);
            }
        } else {
            // Rows down the slope, towards the viewer.
            const double span = cuts[i + 1] - cuts[i];
            // Eight furrows, from 0.08 to 0.92 of the field. Each is treated as a border of its
            // own, so it converges with the real ones.
            for (double f = 0.08; f < 1.0; f += 0.12) {
                const double cut = cuts[i] + f * span;
                painter.drawLine(QPointF(borderX(cut, top), top), QPointF(borderX(cut, bottom), bottom));
            }
        }
        // Brings back the caller's clip, which setClipPath had replaced; the hedge and the next
        // patch need it.
        painter.restore();

        // A hedge with bushes along the border.
        painter.setPen(QPen(QColor(40, 80, 30), 3));
        // Only the left border gets its hedge now. The fields on both sides of it are already
        // painted, so no later fill covers half of the line.
        painter.drawLine(QPointF(borderX(cuts[i], top), top), QPointF(borderX(cuts[i], bottom), bottom));
        painter.setPen(Qt::NoPen);
        for (double t = 0.1; t < 1.0; t += random.Range(0.08, 0.2)) {
            const double y = top + t * (bottom - top);
            // Bushes grow from about 3.5 at the top to nearly 8 at the bottom, to suit the
            // perspective of the borders.
            const double r = 3 + 5 * t;
            QRadialGradient bush(QPointF(borderX(cuts[i], y) + r * 0.3, y - r * 0.4), r * 1.2);
            bush.setColorAt(0.0, QColor(90, 150, 50));
            bush.setColorAt(1.0, QColor(25, 60, 20));
            painter.setBrush(bush);
            painter.drawEllipse(QPointF(borderX(cuts[i], y), y), r, r);
        }
    }
}

void DrawHouse(QPainter& painter, QPointF foot, double size)
{
    const double wallHeight = size * 0.55;
    // The house is not centred on its foot: the front reaches from 0.5 of size on the left to 0.15
    // on the right, and the side wall adds another 0.45, so it ends at 0.6.
    const QRectF front(foot.x() - size * 0.5, foot.y() - wallHeight, size * 0.65, wallHeight);
    const QRectF side(front.right(), front.top(), size * 0.45, wallHeight);
    painter.setPen(QPen(QColor(60, 40, 30), 1));
    painter.setBrush(QColor(245, 235, 210));
    painter.drawRect(front);
    painter.setBrush(QColor(200, 185, 160));
    painter.drawRect(side);
    // Chimney, then the roof over its foot.
    painter.setBrush(QColor(150, 70, 50));
    // The chimney goes well below the roof's upper edge. The roof, painted later, hides the lower
    // part and leaves about 0.13 of size standing out.
    painter.drawRect(QRectF(side.left() + side.width() * 0.5, front.top() - size * 0.45, size * 0.09, size * 0.3));
    QPainterPath gable(front.bottomLeft() - QPointF(0, wallHeight));
    gable.lineTo(front.center().x(), front.top() - size * 0.35);
    gable.lineTo(front.topRight());
    gable.closeSubpath();
    painter.setBrush(QColor(235, 220, 195));
    painter.drawPath(gable);
    // Begins at the tip of the gable and covers its right slope, then runs past the side wall to
    // form the eaves. The 2 pixels below the wall top hide the seam.
    QPainterPath roof(QPointF(front.center().x(), front.top() - size * 0.35));
    roof.lineTo(side.right() + size * 0.05, front.top() - size * 0.3);
    roof.lineTo(side.right() + size * 0.08, front.top() + 2);
    roof.lineTo(front.right(), front.top() + 2);
    roof.closeSubpath();
    QLinearGradient tiles(0, front.top() - size * 0.35, 0, front.top());
    tiles.setColorAt(0.0, QColor(220, 80, 50));
    tiles.setColorAt(1.0, QColor(150, 40, 30));
    painter.setBrush(tiles);
    painter.drawPath(roof);
    // Door and windows.
    painter.setBrush(QColor(110, 60, 30));
    painter.drawRect(QRectF(front.left() + front.width() * 0.38, front.bottom() - wallHeight * 0.55,
                            front.width() * 0.24, wallHeight * 0.55));
    painter.setBrush(QColor(90, 150, 210));
    for (int i = 0; i < 2; ++i)
        painter.drawRect(QRectF(side.left() + side.width() * (0.15 + 0.45 * i), side.top() + wallHeight * 0.25,
                                side.width() * 0.3, wallHeight * 0.3));
    // Smoke curling away from the chimney.
    painter.setPen(Qt::NoPen);
    for (int puff = 0; puff < 5; ++puff) {
        // Each puff is further left and higher than the last, and also larger and fainter: the
        // alpha falls from 190 to 70 over the five.
        const QPointF c(side.left() + side.width() * 0.55 - puff * size * 0.12 + std::sin(puff * 1.3) * 4,
                        front.top() - size * 0.5 - puff * size * 0.13);
        painter.setBrush(QColor(235, 235, 240, 190 - puff * 30));
        painter.drawEllipse(c, size * (0.06 + puff * 0.025), size * (0.05 + puff * 0.02));
    }
}

void DrawMeadow(QPainter& painter, SceneRandom& random, const Ridge& ridge, double width, double height)
{
    const QPainterPath meadow = ridge.Area(width, height + 10);
    QLinearGradient grass(0, ridge.At(width / 2) - 30, width * 0.3, height);
    grass.setColorAt(0.0, QColor(120, 170, 50));
    grass.setColorAt(0.5, QColor(60, 130, 40));
    grass.setColorAt(1.0, QColor(30, 80, 30));
    painter.fillPath(meadow, grass);

    painter.save();
    painter.setClipPath(meadow);
    // A path winding up from the bottom edge.
    QPainterPath track(QPointF(width * 0.42, height + 5));
    track.cubicTo(QPointF(width * 0.5, height * 0.92), QPointF(width * 0.68, height * 0.9),
                  QPointF(width * 0.62, ridge.At(width * 0.62) - 5));
    track.lineTo(width * 0.645, ridge.At(width * 0.645) - 5);
    track.cubicTo(QPointF(width * 0.74, height * 0.9), QPointF(width * 0.68, height * 0.95),
                  QPointF(width * 0.6, height + 5));
    track.closeSubpath();
    QLinearGradient dirt(0, ridge.At(width * 0.6), 0, height);
    dirt.setColorAt(0.0, QColor(210, 180, 120));
    dirt.setColorAt(1.0, QColor(150, 110, 70));
    painter.fillPath(track, dirt);

    // Grass tufts, lighter to the sunny right.
    for (int i = 0; i < 260; ++i) {
        const double x = random.Range(0, width);
        const double y = random.Range(ridge.At(x) + 8, height);
        // 0 at the crest and close to 1 at the bottom edge; the added 1 keeps the divisor from
        // being zero where the ridge meets that edge. Tufts grow from 5 to 17 pixels with it.
        const double depth = (y - ridge.At(x)) / (height - ridge.At(x) + 1);
        const double size = 5 + 12 * depth;
        painter.setPen(QPen(Hsv(95 - 25 * x / width, 0.8, 0.35 + 0.3 * (1 - depth)), 1.2 + depth));
        for (int blade = -2; blade <= 2; ++blade)
            painter.drawLine(QPointF(x, y), QPointF(x + blade * size * 0.25, y - size));
    }
    // Flowers in drifts of one colour each.
    const QColor blossoms[] = {QColor(230, 40, 40),  QColor(250, 220, 50),  QColor(250, 250, 250),
                               QColor(120, 90, 220), QColor(250, 140, 200), QColor(250, 140, 30)};
    for (int drift = 0; drift < 14; ++drift) {
        const QColor colour = blossoms[drift % 6];
        const double cx = random.Range(0, width);
        const double cy = random.Range(ridge.At(cx) + 20, height);
        for (int i = 0; i < 14; ++i) {
            const double x = cx + random.Range(-50, 50);
            const double y = cy + random.Range(-18, 18);
            // Leaves out flowers that would stand on or above the crest. Both positions have been
            // drawn by then, so a skipped flower does not shift the random numbers of the next.
            if (y < ridge.At(x) + 6)
                continue;
            const double depth = Clamp01((y - ridge.At(x)) / (height - ridge.At(x) + 1));
            const double r = 2.5 + 4.5 * depth;
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour.darker(115));
            for (int petal = 0; petal < 5; ++petal) {
                // Petals 72 degrees apart; adding the drift number as an angle turns the flowers
                // of each drift differently.
                const double a = petal * 2 * Pi / 5 + drift;
                painter.drawEllipse(QPointF(x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.7), r * 0.6, r * 0.6);
            }
            // Yellow flowers get a brown centre, because the usual yellow one would hardly show on
            // them.
            painter.setBrush(colour == blossoms[1] ? QColor(160, 90, 20) : QColor(250, 210, 60));
            painter.drawEllipse(QPointF(x, y), r * 0.35, r * 0.35);
        }
    }
    // The fence has to be drawn without the clip: posts start 14 pixels below the crest and end 12
    // above it, where the meadow clip would cut them off.
    painter.restore();

    // A fence along the crest of the meadow.
    const double fenceFrom = width * 0.28;
    const double fenceTo = width * 0.95;
    QPen post(QColor(90, 60, 35), 4, Qt::SolidLine, Qt::RoundCap);
    QPen rail(QColor(140, 100, 60), 2.5);
    for (double x = fenceFrom; x <= fenceTo; x += 34) {
        const double y = ridge.At(x) + 14;
        painter.setPen(post);
        painter.drawLine(QPointF(x, y), QPointF(x, y - 26));
    }
    painter.setPen(rail);
    painter.setBrush(Qt::NoBrush);
    for (int level = 0; level < 2; ++level) {
        QPainterPath line;
        for (double x = fenceFrom; x <= fenceTo; x += 4) {
            // The two rails run 5 pixels below and 5 above the crest, following its curve between
            // the posts.
            const double y = ridge.At(x) + 14 - 9 - 10 * level;
            if (line.elementCount() == 0)
                line.moveTo(x, y);
            else
                line.lineTo(x, y);
        }
        painter.drawPath(line);
    }
}

} // namespace

// Paints from back to front, so each layer covers the feet and lower edges of the one before, and
// the order of calls matters. Many sizes are fixed in pixels: the nearest ridge lies at 0.55 of
// the height plus 175 and can dip about 47 more, so the height should stay above roughly 540 for
// the tufts and flowers to have room below the crest.
QImage DrawHills(int width, int height)
{
    QImage image = NewCanvas(width, height, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // One generator with a constant seed serves the whole scene. Adding, removing or moving a draw
    // changes everything drawn from it afterwards, not only the part being edited.
    SceneRandom random(0x48696c6c73ULL);
    const double w = width;
    const double h = height;
    const double horizon = h * 0.55;
    const Light light{QPointF(w * 0.82, h * 0.19)};

    DrawSky(painter, w, horizon, light);
    DrawCloud(painter, random, QPointF(w * 0.38, h * 0.2), w * 0.26, h * 0.1, QColor(170, 170, 200));
    DrawCloud(painter, random, QPointF(w * 0.62, h * 0.37), w * 0.2, h * 0.07, QColor(200, 170, 180));
    DrawCloud(painter, random, QPointF(w * 0.95, h * 0.42), w * 0.14, h * 0.05, QColor(210, 170, 150));
    DrawBalloon(painter, QPointF(w * 0.56, h * 0.11), h * 0.065);
    // A rising line of birds: each is 0.035 of the width further right and 0.02 of the height
    // further up, the odd ones a little lower, and they shrink from 8 to 5.6.
    for (int bird = 0; bird < 5; ++bird)
        DrawBird(painter, QPointF(w * (0.3 + 0.035 * bird), h * (0.36 - 0.02 * bird + 0.012 * (bird % 2))),
                 8 - bird * 0.6);
    DrawMountains(painter, random, w, horizon, light);

    // Hills from far to near: hazier and bluer far away.
    const Ridge far(random, horizon - 8, 14, w);
    QLinearGradient farTint(0, 0, w, 0);
    farTint.setColorAt(0.0, QColor(100, 140, 150));
    farTint.setColorAt(1.0, QColor(150, 170, 130));
    painter.fillPath(far.Area(w, h), farTint);
    // The trees stand 6 pixels below the crest, so their trunks do not float above the hill where
    // it slopes.
    for (double x = 10; x < w; x += random.Range(14, 30))
        DrawConifer(painter, QPointF(x, far.At(x) + 6), random.Range(14, 22), QColor(60, 100, 95));

    const Ridge middle(random, horizon + 35, 22, w);
    QLinearGradient middleTint(0, horizon, w, horizon + 120);
    middleTint.setColorAt(0.0, QColor(70, 130, 80));
    middleTint.setColorAt(1.0, QColor(150, 180, 70));
    painter.fillPath(middle.Area(w, h), middleTint);
    for (double x = 20; x < w; x += random.Range(22, 55)) {
        if (random.Chance(0.5))
            DrawConifer(painter, QPointF(x, middle.At(x) + 8), random.Range(24, 34), QColor(40, 90, 50));
        else
            DrawRoundTree(painter, random, QPointF(x, middle.At(x) + 8), random.Range(22, 30), QColor(80, 140, 50));
    }

    const Ridge fields(random, horizon + 95, 20, w * 1.3);
    painter.save();
    const QPainterPath fieldArea = fields.Area(w, h);
    // Gives the straight-edged field patches the outline of the hill.
    painter.setClipPath(fieldArea);
    DrawFields(painter, random, fields, w, h, w * 0.55);
    painter.restore();

    // Created well before the meadow is painted, because the house and trees need its height to
    // stand on. They are set 10 to 20 pixels below the crest, and DrawMeadow, called after them
    // with the same ridge, covers their feet.
    const Ridge near(random, horizon + 175, 18, w * 1.1);
    DrawHouse(painter, QPointF(w * 0.74, near.At(w * 0.74) + 20), 70);
    for (double x = w * 0.35; x < w * 0.62; x += random.Range(40, 60))
        DrawRoundTree(painter, random, QPointF(x, near.At(x) + 10), random.Range(55, 75), QColor(70, 130, 45));
    DrawRoundTree(painter, random, QPointF(w * 0.9, near.At(w * 0.9) + 10), 80, QColor(60, 120, 40));
    DrawConifer(painter, QPointF(w * 0.96, near.At(w * 0.96) + 12), 95, QColor(30, 85, 45));
    DrawMeadow(painter, random, near, w, h);

    // Last, since this tree stands in front of everything else.
    DrawFrameTree(painter, random, h);
    // Ends painting while the image is still here, so that no painter is active on it when it is
    // handed back.
    painter.end();
    return image;
}
