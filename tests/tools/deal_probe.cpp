// Prints the board each deal code deals, so that a test can compare what two
// runs of the game's code make of the same codes.
//   deal_probe CODE...                       each code's grid and board
//   deal_probe --day YYYY-MM-DD COLUMNS ROWS the day's code and board
// A board is printed a row a line, the tiles' numbers apart by blanks and
// the blank as 0. A code that names no deal is reported on the error
// output, and the exit status is 1.
#include "core/DealCode.h"
#include "core/DealSeed.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Print(const TDeal& deal)
{
    const TBoard board = DealFromSeed(deal.Columns, deal.Rows, deal.Seed);
    std::printf("%s %dx%d\n", EncodeDealCode(deal).c_str(), board.Columns(), board.Rows());
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            const int n = board.Cell(c, r);
            std::printf(c == 0 ? "%d" : " %d", n == board.BlankNumber() ? 0 : n);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--day") {
        int year = 0, month = 0, day = 0;
        if (std::sscanf(argv[2], "%d-%d-%d", &year, &month, &day) != 3) {
            std::fprintf(stderr, "deal_probe: not a date: %s\n", argv[2]);
            return 1;
        }
        const int columns = std::atoi(argv[3]);
        const int rows = std::atoi(argv[4]);
        Print(TDeal{columns, rows, DaySeed(year, month, day, columns, rows)});
        return 0;
    }
    int status = argc > 1 ? 0 : 1;
    for (int i = 1; i < argc; ++i) {
        const TDealCodeResult result = DecodeDealCode(argv[i]);
        if (result.Error != TDealCodeError::None) {
            std::fprintf(stderr, "deal_probe: not a deal code: %s\n", argv[i]);
            status = 1;
            continue;
        }
        Print(result.Deal);
    }
    return status;
}
