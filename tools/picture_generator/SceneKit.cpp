/*
 * Supplies repeatable random numbers, smooth noise, colour helpers and the blank canvas for
 * drawing pictures. SceneRandom moves its 64-bit state on with each call to Next, so the number
 * and order of calls decide all later values. The noise keeps no state: ValueNoise blends hashed
 * lattice values and FractalNoise adds up octaves of it.
 */
#include "SceneKit.h"

#include <algorithm>
#include <cmath>

std::uint64_t SceneRandom::Next()
{
    FState += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = FState;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double SceneRandom::Unit()
{
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int SceneRandom::Below(int count)
{
    // A count that is not positive returns before Next, so it leaves the generator's state as it
    // was.
    if (count <= 0)
        return 0;
    return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

namespace {

double LatticeValue(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed ^ 0x27d4eb2dU;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35U;
    h *= 0x9e3779b1U;
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    return static_cast<double>(h) / 4294967295.0;
}

double Fade(double t)
{
    // The slope is zero at 0 and 1, so neighbouring noise cells join without a crease.
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double ValueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    // The floor, not a plain cast, keeps cells even below zero: x = -0.3 belongs to cell -1 with a
    // fraction of 0.7.
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = Fade(x - fx);
    const double ty = Fade(y - fy);
    const double top = LatticeValue(ix, iy, seed) * (1 - tx) + LatticeValue(ix + 1, iy, seed) * tx;
    const double bottom = LatticeValue(ix, iy + 1, seed) * (1 - tx) + LatticeValue(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double FractalNoise(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * ValueNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 1013U);
        total += weight;
        weight *= 0.5;
        // Shifting each octave keeps the lattice lines of the octaves apart.
        x = x * 2.0 + 17.31;
        y = y * 2.0 - 9.77;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in 0 to 1. At least
    // one octave is needed, or the division is 0 / 0.
    return sum / total;
}

QColor Hsv(double hue, double saturation, double value, double alpha)
{
    double wrapped = std::fmod(hue, 360.0);
    // fmod keeps the sign of the hue, so -40 stays -40 and becomes 320 here.
    if (wrapped < 0)
        wrapped += 360.0;
    return QColor::fromHsvF(static_cast<float>(wrapped / 360.0), static_cast<float>(Clamp01(saturation)),
                            static_cast<float>(Clamp01(value)), static_cast<float>(Clamp01(alpha)));
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = Clamp01(t);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor WithAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(Clamp01(alpha)));
    return color;
}

double Clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double value)
{
    // The two edges must differ, since their distance is the divisor.
    return Fade(Clamp01((value - edge0) / (edge1 - edge0)));
}

QImage NewCanvas(int width, int height, const QColor& fill)
{
    // Premultiplied ARGB is the format QPainter draws on fastest; the writers
    // convert it to plain RGB.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}
