// Any bytes as a records file. Whatever loads saves, loads back equal, and
// saves again to the same bytes; whatever does not load is set aside whole
// and leaves no records behind.
#include "FuzzSupport.h"
#include "game/Records.h"

#include <QFile>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScratchFile file(QStringLiteral("records.json"));
    static TScratchFile damaged(QStringLiteral("records.json.damaged"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    file.Write(bytes);
    QFile::remove(damaged.Path());

    TRecords records(file.Path());
    if (!records.Load().isEmpty()) {
        if (!records.Items().empty())
            Fail("a damaged file left records");
        if (QFile::exists(file.Path()) || Contents(damaged.Path()) != bytes)
            Fail("a damaged file was not set aside whole");
        return 0;
    }

    records.Save();
    const QByteArray saved = Contents(file.Path());
    TRecords again(file.Path());
    if (!again.Load().isEmpty())
        Fail("what was saved does not load");
    if (again.Items() != records.Items())
        Fail("what was saved loads back different");
    again.Save();
    if (Contents(file.Path()) != saved)
        Fail("saving what was loaded changed the file");
    return 0;
}
