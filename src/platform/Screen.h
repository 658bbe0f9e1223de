#pragma once

#include <QSize>
#include <optional>

// The primary screen's size in pixels, as Qt reports its geometry; an empty
// size when there is no screen at all.
QSize PrimaryScreenSize();

// Tests fix the screen size; no size restores the real one.
void SetPrimaryScreenSizeForTesting(std::optional<QSize> size);
