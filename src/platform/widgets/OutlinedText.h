#pragma once

// Text that reads on any picture: eight dark copies one pixel apart around a
// light one on top. Calls draw(x, y, outline) for each copy, the dark ones
// row by row first and the light one, at (x + 1, y + 1), last.
template <class TDraw> void DrawOutlined(int x, int y, TDraw draw)
{
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 2; ++dx)
            if (dx != 1 || dy != 1)
                draw(x + dx, y + dy, true);
    draw(x + 1, y + 1, false);
}
