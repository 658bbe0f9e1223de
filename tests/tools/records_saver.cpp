// Adds completed games to a records file over and over until it is killed:
// records_saver <records file>. Prints "saving" once the file has been read,
// and "saved" after each whole save. Every game goes to a record the file
// already holds, so its records stay the same ones, in the same order. Each
// game has a deal code of its own, as a game dealt from a seed has.
// records_saver <records file> <games> adds that many games, then ends.
#include "game/Deals.h"
#include "game/RecordsFile.h"

#include <QRandomGenerator>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3)
        return 2;
    const long games = argc == 3 ? std::strtol(argv[2], nullptr, 10) : -1;
    TRecords records(QString::fromLocal8Bit(argv[1]));
    if (!records.Load().isEmpty() || records.Items().empty())
        return 3;
    const std::vector<TRecord> first = records.Items();
    std::puts("saving");
    std::fflush(stdout);
    for (size_t game = 0; games < 0 || game < size_t(games); ++game) {
        const TRecord& record = first[game % first.size()];
        const TDeal deal{record.Columns, record.Rows, QRandomGenerator::global()->bounded(quint64(DealSeedLimit))};
        records.Add({record.Picture, record.Columns, record.Rows, qint32(game % 500), qint32(game % 700), 0,
                     game % 3 == 0, QDateTime(), QString(), false, DealCodeText(deal)});
        std::puts("saved");
        std::fflush(stdout);
    }
    return 0;
}
