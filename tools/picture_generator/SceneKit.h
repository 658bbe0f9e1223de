#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <cstdint>

// What every scene shares: a random source that gives the same numbers on
// every machine, smooth noise, and a few colour helpers. The scenes draw with
// nothing that depends on the clock, so a picture comes out the same each run.

// SplitMix64: tiny, fast and fully specified, unlike the std distributions
// whose results differ between standard libraries.
class SceneRandom {
public:
    explicit SceneRandom(std::uint64_t seed) : FState(seed) {}

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [low, high).
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform integer in [0, count); 0 when count is not positive.
    int Below(int count);
    bool Chance(double probability) { return Unit() < probability; }

private:
    std::uint64_t FState;
};

// Smooth value noise in [0, 1], one lattice cell per unit of x and y.
double ValueNoise(double x, double y, std::uint32_t seed);
// Several octaves of value noise, each half as strong and twice as fine.
double FractalNoise(double x, double y, int octaves, std::uint32_t seed);

// A colour from hue in degrees (any value, wrapped), saturation and value in [0, 1].
QColor Hsv(double hue, double saturation, double value, double alpha = 1.0);
// The colour t of the way from a to b, alpha included.
QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor color, double alpha);

double Clamp01(double value);
double SmoothStep(double edge0, double edge1, double value);

// A fresh opaque picture to draw a scene on.
QImage NewCanvas(int width, int height, const QColor& fill);
