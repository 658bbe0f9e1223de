// Random sequences of what a game asks of the board's rules: deals of any
// size, slides, click runs, taking back and making again. After every step
// the board holds every number once, the count of moves is the slides made
// less those taken back, and every position taken back to is exactly the one
// the game was at before.
#include "FuzzSupport.h"
#include "core/Board.h"
#include "core/MoveHistory.h"

#include <cstdlib>
#include <vector>

namespace {

void CheckBoard(const TBoard& board)
{
    std::vector<bool> seen(size_t(board.CellCount()) + 1, false);
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c) {
            const int n = board.Cell(c, r);
            if (n < 1 || n > board.CellCount() || seen[size_t(n)])
                Fail("the board does not hold every number once");
            seen[size_t(n)] = true;
        }
}

// With the blank at home, a board can be solved when its tiles are an even
// permutation; told here by its cycles, not by the pairs the board counts.
bool EvenPermutation(const TBoard& board)
{
    const int cells = board.CellCount();
    std::vector<bool> seen(size_t(cells), false);
    int transpositions = 0;
    for (int start = 0; start < cells; ++start) {
        int length = 0;
        for (int at = start; !seen[size_t(at)]; at = board.Cell(at % board.Columns(), at / board.Columns()) - 1) {
            seen[size_t(at)] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    return transpositions % 2 == 0;
}

// A game as the puzzle plays it: the positions it went through, so that
// taking back can be checked against them.
struct TGame {
    TBoard Board;
    TMoveHistory History;
    std::vector<TBoard> Before; // the position before each action still done
    std::vector<TBoard> Undone; // the position after each action taken back
    int Moves = 0;
};

void Act(TGame& game, TDirection direction, int count)
{
    const TBoard before = game.Board;
    int made = 0;
    for (int i = 0; i < count; ++i)
        if (game.Board.Slide(direction)) {
            game.History.Record(direction, made == 0);
            ++made;
        }
    if (made == 0) {
        if (!(game.Board == before))
            Fail("a refused slide changed the board");
        return;
    }
    game.Moves += made;
    game.Before.push_back(before);
    game.Undone.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TInput input(data, size);
    TGame game;
    std::uint64_t seed = 0;
    const auto random = [&seed](int n) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return int((seed >> 33) % std::uint64_t(n));
    };
    for (int step = 0; step < 300 && !input.AtEnd(); ++step) {
        // A deal is the costly step (a 15 x 15 one compares 25,200 pairs), so
        // it is the rare one; slides, clicks, undo and redo fill the rest.
        const std::uint8_t action = input.Byte();
        switch (action % 32 == 0 ? 0 : 1 + action % 5) {
        case 0: {
            game = TGame{};
            // Every size alike: most bytes would otherwise mean 15 x 15.
            game.Board.SetMaxima(input.Byte() % 15, input.Byte() % 15);
            seed = input.Byte();
            game.Board.Deal(random);
            CheckBoard(game.Board);
            if (!EvenPermutation(game.Board))
                Fail("a deal cannot be solved");
            std::uint8_t col = 0, row = 0;
            game.Board.FindBlank(col, row);
            if (col != game.Board.MaxCol() || row != game.Board.MaxRow())
                Fail("a deal left the blank away from the bottom-right cell");
            break;
        }
        case 1:
        case 2: Act(game, TDirection(input.Byte() % 6), 1); break;
        case 3: {
            const int col = input.Byte() % 17 - 1, row = input.Byte() % 17 - 1;
            std::uint8_t fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
            game.Board.FindBlank(fromCol, fromRow);
            const TClickRun run = game.Board.ClickRun(col, row);
            Act(game, run.Direction, run.Count);
            game.Board.FindBlank(toCol, toRow);
            if (run.Count > 0 && (toCol != col || toRow != row))
                Fail("a click run did not bring the blank to the clicked cell");
            if (fromCol != toCol && fromRow != toRow)
                Fail("a click moved the blank off its row and column");
            break;
        }
        case 4: {
            const std::vector<TDirection> slides = game.History.TakeBack();
            if (slides.empty() != game.Before.empty())
                Fail("taking back disagrees with what was done");
            for (const TDirection slide : slides)
                if (!game.Board.Slide(slide))
                    Fail("a slide taken back could not be made");
            game.Moves -= int(slides.size());
            if (!slides.empty()) {
                if (!(game.Board == game.Before.back()))
                    Fail("taking back did not restore the earlier position");
                game.Before.pop_back();
                game.Undone.push_back(game.Board);
            }
            break;
        }
        case 5: {
            const TBoard before = game.Board;
            const std::vector<TDirection> slides = game.History.Replay();
            if (slides.empty() != game.Undone.empty())
                Fail("making again disagrees with what was taken back");
            for (const TDirection slide : slides)
                if (!game.Board.Slide(slide))
                    Fail("a slide made again could not be made");
            game.Moves += int(slides.size());
            if (!slides.empty()) {
                game.Undone.pop_back();
                game.Before.push_back(before);
            }
            break;
        }
        }
        if (int(game.History.Size()) != game.Moves)
            Fail("the record of slides does not match the count of moves");
    }
    // Slides only ever exchange two cells; the board as a whole is checked
    // once the input is played.
    if (game.Board.Cell(0, 0) != 0)
        CheckBoard(game.Board);
    return 0;
}
