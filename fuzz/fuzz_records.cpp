// Any bytes as a records file. Nothing the file held is ever lost: what does
// not load at all is set aside whole; entries left out leave a whole copy
// aside and the file as it was; a later version's file is never touched.
// Whatever loads saves, loads back equal, and saves again to the same bytes.
#include "FuzzSupport.h"
#include "game/RecordsFile.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TScratchFile file(QStringLiteral("records.json"));
    static TScratchFile damaged(QStringLiteral("records.json.damaged"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    file.Write(bytes);
    QFile::remove(damaged.Path());

    TRecords records(file.Path());
    const QString message = records.Load();
    if (message.contains(QLatin1String("later version"))) {
        records.Save();
        if (!records.Items().empty() || Contents(file.Path()) != bytes || QFile::exists(damaged.Path()))
            Fail("a later version's file was touched");
        return 0;
    }
    if (!message.isEmpty()) {
        if (Contents(damaged.Path()) != bytes)
            Fail("what the file held was not kept aside whole");
        if (QFile::exists(file.Path()) ? Contents(file.Path()) != bytes : !records.Items().empty())
            Fail("a damaged file left records, or was changed");
    }

    records.Save();
    const QByteArray saved = Contents(file.Path());
    TRecords again(file.Path());
    if (!again.Load().isEmpty())
        Fail("what was saved does not load");
    if (again.Items() != records.Items() || again.History() != records.History())
        Fail("what was saved loads back different");
    again.Save();
    if (Contents(file.Path()) != saved)
        Fail("saving what was loaded changed the file");
    return 0;
}
