// Cutting the waste out of a solution, one small box at a time.
#include "core/solver/SolverShortcuts.h"

#include <algorithm>
#include <array>

namespace {

// Takes out every slide that its successor takes back, however deeply they
// nest.
std::vector<TDirection> WithoutReversals(const std::vector<TDirection>& slides)
{
    std::vector<TDirection> kept;
    kept.reserve(slides.size());
    for (const TDirection slide : slides)
        if (!kept.empty() && kept.back() == OppositeDirection(slide))
            kept.pop_back();
        else
            kept.push_back(slide);
    return kept;
}

// A box of the board read as a small board of a distance table. The table
// knows the way home, which ends with the blank in the bottom-right corner;
// a box whose stretch ends with the blank in another corner is read
// mirrored so that that corner comes to the bottom right, and a box lying
// across the table's shape is read transposed.
struct TBox {
    const TDistanceTable* Table = nullptr;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Transposed = false;
    bool MirrorColumns = false;
    bool MirrorRows = false;

    // A cell of the board inside the box as a cell of the table's board.
    int Local(int columns, int cell) const
    {
        int c = cell % columns - Left;
        int r = cell / columns - Top;
        if (MirrorColumns)
            c = Width - 1 - c;
        if (MirrorRows)
            r = Height - 1 - r;
        return Transposed ? r + c * Height : c + r * Width;
    }

    // A slide on the table's board as a slide on the board.
    TDirection Unmirrored(TDirection slide) const
    {
        if (Transposed)
            slide = TransposedSlide(slide);
        if (MirrorColumns && (slide == sdLeft || slide == sdRight))
            return OppositeDirection(slide);
        if (MirrorRows && (slide == sdUp || slide == sdDown))
            return OppositeDirection(slide);
        return slide;
    }
};

class TShortener {
public:
    TShortener(const TSolverPosition& start, const TDistanceTable& table) : FStart(start)
    {
        if (table.Columns() <= start.Columns && table.Rows() <= start.Rows)
            FShapes.push_back({&table, table.Columns(), table.Rows(), false});
        if (table.Columns() != table.Rows() && table.Rows() <= start.Columns && table.Columns() <= start.Rows)
            FShapes.push_back({&table, table.Rows(), table.Columns(), true});
        for (const TShape& shape : FShapes) {
            FWidest = std::max(FWidest, shape.Width);
            FTallest = std::max(FTallest, shape.Height);
        }
    }

    // One pass along the solution: from each position, the stretch ahead
    // whose shortest way through a box saves the most, cut to that way; the
    // pass goes on after the stretch.
    std::vector<TDirection> Pass(const std::vector<TDirection>& slides, const std::atomic<bool>& cancel)
    {
        std::vector<TDirection> result;
        result.reserve(slides.size());
        TSolverPosition at = FStart; // the position before slides[i]
        TSolverPosition ahead = at;
        const int columns = at.Columns;
        for (size_t i = 0, looked = 0; i < slides.size(); ++looked) {
            // Cancelled, the rest stays as it is: still a solution.
            if (looked % 128 == 0 && cancel.load(std::memory_order_relaxed)) {
                result.insert(result.end(), slides.begin() + std::ptrdiff_t(i), slides.end());
                break;
            }
            ahead.Tiles = at.Tiles;
            ahead.Blank = at.Blank;
            int left = at.Blank % columns, right = left, top = at.Blank / columns, bottom = top;
            size_t bestEnd = i;
            int bestSaving = 0;
            TBox bestBox;
            for (size_t j = i; j < slides.size(); ++j) {
                ahead.Slide(slides[j]);
                const int c = ahead.Blank % columns;
                const int r = ahead.Blank / columns;
                left = std::min(left, c);
                right = std::max(right, c);
                top = std::min(top, r);
                bottom = std::max(bottom, r);
                if (right - left >= FWidest || bottom - top >= FTallest)
                    break;
                const int length = int(j + 1 - i);
                for (const TShape& shape : FShapes) {
                    TBox box;
                    if (!Cornered(shape, left, right, top, bottom, ahead.Blank, box))
                        continue;
                    const int saving = length - box.Table->Distance(Local(at, ahead, box));
                    if (saving > bestSaving) {
                        bestSaving = saving;
                        bestEnd = j + 1;
                        bestBox = box;
                    }
                }
            }
            if (bestSaving > 0) {
                TSolverPosition end = at;
                for (size_t j = i; j < bestEnd; ++j)
                    end.Slide(slides[j]);
                for (const TDirection slide : bestBox.Table->Solution(Local(at, end, bestBox))) {
                    result.push_back(bestBox.Unmirrored(slide));
                    at.Slide(result.back());
                }
                i = bestEnd;
            } else {
                result.push_back(slides[i]);
                at.Slide(slides[i++]);
            }
        }
        return result;
    }

private:
    struct TShape {
        const TDistanceTable* Table;
        int Width; // on the board
        int Height;
        bool Transposed;
    };

    // A box of the shape, within the board, that holds every cell from left
    // to right and top to bottom and has `blank` in one of its corners.
    bool Cornered(const TShape& shape, int left, int right, int top, int bottom, int blank, TBox& box) const
    {
        const int c = blank % FStart.Columns;
        const int r = blank / FStart.Columns;
        box.Table = shape.Table;
        box.Width = shape.Width;
        box.Height = shape.Height;
        box.Transposed = shape.Transposed;
        for (const bool mirrorColumns : {false, true})
            for (const bool mirrorRows : {false, true}) {
                // Unmirrored, the blank is in the box's bottom-right corner.
                box.Left = mirrorColumns ? c : c - (box.Width - 1);
                box.Top = mirrorRows ? r : r - (box.Height - 1);
                box.MirrorColumns = mirrorColumns;
                box.MirrorRows = mirrorRows;
                if (box.Left >= 0 && box.Top >= 0 && box.Left + box.Width <= FStart.Columns
                    && box.Top + box.Height <= FStart.Rows && box.Left <= left && right < box.Left + box.Width
                    && box.Top <= top && bottom < box.Top + box.Height)
                    return true;
            }
        return false;
    }

    // The box's arrangement at the stretch's start as a position of the
    // table's board whose home is the box's arrangement at the stretch's end.
    const TSolverPosition& Local(const TSolverPosition& from, const TSolverPosition& to, const TBox& box)
    {
        const int columns = from.Columns;
        const int cellCount = box.Width * box.Height;
        std::array<int, TDistanceTable::MaxCells> cells{};
        std::array<int, TDistanceTable::MaxCells> homes{}; // the tile that ends in each local cell
        for (int r = 0; r < box.Height; ++r)
            for (int c = 0; c < box.Width; ++c) {
                const int cell = box.Left + c + (box.Top + r) * columns;
                const int local = box.Local(columns, cell);
                cells[size_t(local)] = cell;
                homes[size_t(local)] = to.Tiles[size_t(cell)];
            }
        TSolverPosition& local = FLocal;
        local.Columns = box.Table->Columns();
        local.Rows = box.Table->Rows();
        local.Tiles.resize(size_t(cellCount));
        for (int here = 0; here < cellCount; ++here) {
            const int tile = from.Tiles[size_t(cells[size_t(here)])];
            const auto home = std::find(homes.begin(), homes.begin() + cellCount, tile) - homes.begin();
            local.Tiles[size_t(here)] = std::uint8_t(home);
            if (home == cellCount - 1)
                local.Blank = here;
        }
        return local;
    }

    const TSolverPosition& FStart;
    TSolverPosition FLocal; // what Local gives, kept to spare its memory
    std::vector<TShape> FShapes;
    int FWidest = 0;
    int FTallest = 0;
};

} // namespace

std::vector<TDirection> Shortened(const TSolverPosition& start, std::vector<TDirection> slides,
                                  const TDistanceTable& table, const std::atomic<bool>& cancel)
{
    slides = WithoutReversals(slides);
    // One pass: a second one along what the first gives cuts a few slides
    // in a thousand more, for as long again.
    return TShortener(start, table).Pass(slides, cancel);
}
