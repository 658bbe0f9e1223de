#pragma once

#include <QImage>

// The sample pictures. Each scene fills a picture of the given size; the
// drawing scales with it, but the scenes are composed for the sizes main.cpp
// asks for.
//
// A sliding puzzle can only be solved by eye when every tile looks different,
// so every scene keeps strong, varied shapes and colours in all its regions:
// no large flat areas, and no fine noise that would make tiles look alike.

QImage DrawHills(int width, int height); // landscape: sky, sun, balloon, hills, fields, trees
QImage DrawSkyline(int width, int height); // a city at dusk over a river
QImage DrawStillLife(int width, int height); // flowers, fruit and pottery on a table
QImage DrawMosaic(int width, int height); // glazed tiles with a different motif on each
QImage DrawRosette(int width, int height); // a rosette of petals over coloured spirals
QImage DrawIslandMap(int width, int height); // a shaded relief map of islands
