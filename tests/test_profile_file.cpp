/*
 * Checks the reading, writing and deleting of single keys in INI files, down to the exact bytes
 * left on disk. The table-driven slots put a text into a file, make the call and compare the
 * result or the whole file with the row's expectation; the others set up one special case, such as
 * a symbolic link, a file size limit or a relative path. A fresh temporary folder for each run
 * keeps the cases apart, and listing its entries shows whether a write left anything behind.
 * Refused writes are judged by their error message and by the old contents still being there.
 */
#include "TestSupport.h"
#include "platform/formats/ProfileFile.h"
#include "platform/os/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// The message of the error a write raises; empty when it raises none.
QString WriteError(const QString& file, const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    // The call runs inside ErrorOf, so a refused write ends as a text to compare and not as an
    // exception that leaves the test.
    return ErrorOf([&] { WriteProfileString(file, section, key, value); });
}

} // namespace

// Qt Test runs the private slots; one whose name ends in _data fills the table for the slot it is
// named after, which then runs once per row.
class TestProfileFile : public QObject {
    Q_OBJECT
private slots:
    // read() passes "DEFAULT" as the fallback, so a row that expects DEFAULT says the key must not
    // be found.
    void read_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("plain") << QByteArray("[a]\nk=v\n") << QByteArray("a") << QByteArray("k") << QByteArray("v");
        // Spaces and tabs go at both ends of the key and of the value; the blank inside "some
        // value" stays.
        QTest::newRow("blanks around key and value") << QByteArray("[a]\n \t k \t= \t some value \t\n")
                                                     << QByteArray("a") << QByteArray("k") << QByteArray("some value");
        // Outer blanks are trimmed before the quotes come off, so quotes are the way to keep
        // blanks at the ends of a value.
        QTest::newRow("double quotes") << QByteArray("[a]\nk = \" v \"\n") << QByteArray("a") << QByteArray("k")
                                       << QByteArray(" v ");
        QTest::newRow("single quotes") << QByteArray("[a]\nk='v'\n") << QByteArray("a") << QByteArray("k")
                                       << QByteArray("v");
        QTest::newRow("only one pair of quotes")
            << QByteArray("[a]\nk=\"\"v\"\"\n") << QByteArray("a") << QByteArray("k") << QByteArray("\"v\"");
        QTest::newRow("mismatched quotes stay")
            << QByteArray("[a]\nk='v\"\n") << QByteArray("a") << QByteArray("k") << QByteArray("'v\"");
        // A single quote is both first and last character of the value; stripping a pair must ask
        // for at least two characters.
        QTest::newRow("lone quote stays")
            << QByteArray("[a]\nk=\"\n") << QByteArray("a") << QByteArray("k") << QByteArray("\"");
        QTest::newRow("text after the first equals sign")
            << QByteArray("[a]\nk=x=y\n") << QByteArray("a") << QByteArray("k") << QByteArray("x=y");
        // A key that is there with nothing after the equals sign gives an empty value; the
        // fallback is for keys that are not found.
        QTest::newRow("empty value is not the default")
            << QByteArray("[a]\nk=\n") << QByteArray("a") << QByteArray("k") << QByteArray("");
        QTest::newRow("names ignore ASCII case")
            << QByteArray("[PuZzLe]\nXGrid=6\n") << QByteArray("puzzle") << QByteArray("xGRID") << QByteArray("6");
        // The bytes are the UTF-8 forms of a capital and a small a with diaeresis. Only A to Z are
        // folded, so the two section names differ.
        QTest::newRow("non-ASCII letters keep their case")
            << QByteArray("[\xc3\x84]\nk=v\n") << QByteArray("\xc3\xa4") << QByteArray("k") << QByteArray("DEFAULT");
        QTest::newRow("blanks inside the brackets")
            << QByteArray("  [ a ]  \nk=v\n") << QByteArray("a") << QByteArray("k") << QByteArray("v");
        // The search ends with the first [a], which has no k; the later [A] has the same name but
        // its k=3 is not looked at.
        QTest::newRow("first section of a name counts") << QByteArray("[a]\nx=1\n[b]\nk=2\n[A]\nk=3\n")
                                                        << QByteArray("a") << QByteArray("k") << QByteArray("DEFAULT");
        QTest::newRow("first key of a name counts")
            << QByteArray("[a]\nk=1\nK=2\n") << QByteArray("a") << QByteArray("k") << QByteArray("1");
        QTest::newRow("same key in another section")
            << QByteArray("[b]\nk=1\n[a]\nj=2\n") << QByteArray("a") << QByteArray("k") << QByteArray("DEFAULT");
        QTest::newRow("key before any section")
            << QByteArray("k=1\n[a]\n") << QByteArray("a") << QByteArray("k") << QByteArray("DEFAULT");
        QTest::newRow("missing section") << QByteArray("[b]\nk=1\n") << QByteArray("a") << QByteArray("k")
                                         << QByteArray("DEFAULT");
        QTest::newRow("commented key") << QByteArray("[a]\n;k=1\n") << QByteArray("a") << QByteArray("k")
                                       << QByteArray("DEFAULT");
        // The bare k is passed over without ending the search, so k=2 on the next line is found.
        QTest::newRow("line without equals sign")
            << QByteArray("[a]\nk\nk=2\n") << QByteArray("a") << QByteArray("k") << QByteArray("2");
        // "[b" does not end section a, so the k=1 below it still belongs to a.
        QTest::newRow("unclosed bracket is no section")
            << QByteArray("[a]\n[b\nk=1\n") << QByteArray("a") << QByteArray("k") << QByteArray("1");
        // The carriage return must count as part of the line end, or the value would read as v
        // plus a stray byte.
        QTest::newRow("CRLF") << QByteArray("[x]\r\nk=0\r\n[a]\r\nk=v\r\n") << QByteArray("a") << QByteArray("k")
                              << QByteArray("v");
        QTest::newRow("last line without line end")
            << QByteArray("[a]\nk=v") << QByteArray("a") << QByteArray("k") << QByteArray("v");
        QTest::newRow("8-bit bytes") << QByteArray("[a]\nk=\xe4\xff\x01\n") << QByteArray("a") << QByteArray("k")
                                     << QByteArray("\xe4\xff\x01");
        QTest::newRow("empty file") << QByteArray() << QByteArray("a") << QByteArray("k") << QByteArray("DEFAULT");
    }
    void read()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QTemporaryDir dir;
        const QString file = dir.filePath("t.ini");
        QVERIFY(WriteWholeFile(file, contents));
        QCOMPARE(ReadProfileString(file, section, key, "DEFAULT"), value);
    }

    // Reading must not create the file: the folder is still empty afterwards.
    void readMissingFileGivesDefault()
    {
        QTemporaryDir dir;
        QCOMPARE(ReadProfileString(dir.filePath("none.ini"), "a", "k", "fallback"), QByteArray("fallback"));
        QVERIFY(FolderEntries(dir.path()).isEmpty());
    }

    // The limit holds for reading, and only for the value returned: 2047 bytes come back whole,
    // from 2048 on the rest is dropped.
    void longValuesAreCutTo2047Bytes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("seen");
        QTest::newRow("2047 fit") << 2047 << 2047;
        QTest::newRow("2048 cut") << 2048 << 2047;
        QTest::newRow("5000 cut") << 5000 << 2047;
    }
    void longValuesAreCutTo2047Bytes()
    {
        QFETCH(int, length);
        QFETCH(int, seen);
        QByteArray value;
        // The running alphabet shows which end was cut: the last 2047 of 5000 bytes would start 15
        // letters further on than the first 2047.
        for (int i = 0; i < length; ++i)
            value += char('a' + i % 26);
        QTemporaryDir dir;
        const QString file = dir.filePath("t.ini");
        QVERIFY(WriteWholeFile(file, "[a]\nk=" + value + "\nafter=1\n"));
        QCOMPARE(ReadProfileString(file, "a", "k", ""), value.left(seen));
        // The dropped part of the long line must not be taken for a line of its own, nor hide the
        // key that follows.
        QCOMPARE(ReadProfileString(file, "a", "after", ""), QByteArray("1"));
    }

    // "before" and "after" are whole files, so a row also fixes what a write must leave alone:
    // comments, blank lines, other sections and the style of line end.
    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("after");
        // The whole line is built anew: indentation, blanks around the equals sign and the "; old"
        // tail go, while the name is spelt XKey as in the file and not xkey as in the call.
        QTest::newRow("replace in place, key keeps its spelling")
            << QByteArray("; top\n[a]\nx=1\n  XKey \t= 6 ; old\ny=2\n[b]\n") << QByteArray("A") << QByteArray("xkey")
            << QByteArray("9") << QByteArray("; top\n[a]\nx=1\nXKey=9\ny=2\n[b]\n");
        // The new key goes right below x=1, ahead of the blank line, so the comment about b stays
        // with its section.
        QTest::newRow("add after the section's last key")
            << QByteArray("[a]\nx=1\n\n; about b\n[b]\ny=2\n") << QByteArray("a") << QByteArray("k") << QByteArray("v")
            << QByteArray("[a]\nx=1\nk=v\n\n; about b\n[b]\ny=2\n");
        // With no key to follow, the new line goes directly under the section header, above the
        // comment.
        QTest::newRow("add to a section without keys")
            << QByteArray("[a]\n; nothing yet\n\n[b]\n") << QByteArray("a") << QByteArray("k") << QByteArray("v")
            << QByteArray("[a]\nk=v\n; nothing yet\n\n[b]\n");
        QTest::newRow("add a section at the end") << QByteArray("[a]\nx=1\n") << QByteArray("new") << QByteArray("k")
                                                  << QByteArray("v") << QByteArray("[a]\nx=1\n\n[new]\nk=v\n");
        // The blank line already there serves as the separator; a second one is not added.
        QTest::newRow("add a section after a blank last line")
            << QByteArray("[a]\nx=1\n\n") << QByteArray("new") << QByteArray("k") << QByteArray("v")
            << QByteArray("[a]\nx=1\n\n[new]\nk=v\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("new") << QByteArray("k") << QByteArray("v")
                                    << QByteArray("[new]\nk=v\n");
        // Replacing keeps the line's own ending, here none at all.
        QTest::newRow("replace the last line without line end")
            << QByteArray("[a]\nk=1") << QByteArray("a") << QByteArray("k") << QByteArray("2")
            << QByteArray("[a]\nk=2");
        // The open last line must be ended first, or the result would be "x=1k=v"; the added line
        // gets an end of its own.
        QTest::newRow("add after the last line without line end")
            << QByteArray("[a]\nx=1") << QByteArray("a") << QByteArray("k") << QByteArray("v")
            << QByteArray("[a]\nx=1\nk=v\n");
        QTest::newRow("add a section after the last line without line end")
            << QByteArray("[a]\nx=1") << QByteArray("new") << QByteArray("k") << QByteArray("v")
            << QByteArray("[a]\nx=1\n\n[new]\nk=v\n");
        QTest::newRow("CRLF replace") << QByteArray("[a]\r\nk=1\r\nx=2\r\n") << QByteArray("a") << QByteArray("k")
                                      << QByteArray("3") << QByteArray("[a]\r\nk=3\r\nx=2\r\n");
        QTest::newRow("CRLF add key") << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\n") << QByteArray("a") << QByteArray("k")
                                      << QByteArray("v") << QByteArray("[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\n");
        // The single line end in the file sets the style for everything added: the end of x=1, the
        // blank line, the header and the key.
        QTest::newRow("CRLF add section") << QByteArray("[a]\r\nx=1") << QByteArray("new") << QByteArray("k")
                                          << QByteArray("v") << QByteArray("[a]\r\nx=1\r\n\r\n[new]\r\nk=v\r\n");
        // Writing picks the same section as reading does, the first of its name; otherwise a value
        // just written could not be read back.
        QTest::newRow("first of two sections")
            << QByteArray("[a]\nk=1\n[A]\nk=2\n") << QByteArray("a") << QByteArray("k") << QByteArray("3")
            << QByteArray("[a]\nk=3\n[A]\nk=2\n");
        QTest::newRow("first of two keys") << QByteArray("[a]\nk=1\nK=2\n") << QByteArray("a") << QByteArray("k")
                                           << QByteArray("3") << QByteArray("[a]\nk=3\nK=2\n");
        QTest::newRow("key of another section untouched")
            << QByteArray("k=0\n[b]\nk=1\n[a]\n") << QByteArray("a") << QByteArray("k") << QByteArray("5")
            << QByteArray("k=0\n[b]\nk=1\n[a]\nk=5\n");
        // The value is cut at its first line break, here the carriage return after x, so a value
        // cannot bring in sections or keys.
        QTest::newRow("value ends at a line break") << QByteArray("[a]\nk=1\n") << QByteArray("a") << QByteArray("k")
                                                    << QByteArray("x\r\n[evil]\ny=1") << QByteArray("[a]\nk=x\n");
        QTest::newRow("8-bit bytes kept")
            << QByteArray("[a]\n; \xe4\xfc\x01\nk=1\n") << QByteArray("a") << QByteArray("k") << QByteArray("\xff\xfe")
            << QByteArray("[a]\n; \xe4\xfc\x01\nk=\xff\xfe\n");
    }
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString file = dir.filePath("t.ini");
        QVERIFY(WriteWholeFile(file, before));
        WriteProfileString(file, section, key, value);
        QCOMPARE(ReadWholeFile(file), after);
        // A file listed beside t.ini would be a leftover of the write.
        QCOMPARE(FolderEntries(dir.path()), QStringList{"t.ini"});
    }

    // A key added and removed again leaves a file whose lines all end as
    // they should as it was, byte for byte.
    void deleteUndoesAnAddedKey_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("LF") << QByteArray("[a]\nk=v\n\n[b]\nx=1\n");
        QTest::newRow("CRLF") << QByteArray("[a]\r\nk=v\r\n");
        QTest::newRow("settings") << QByteArray("[picture]\nfilename=/p/a.jpg\nzoomfactor=100\n\n[form]\nxpos=100\n"
                                                "ypos=100\n");
        QTest::newRow("empty") << QByteArray();
    }
    // None of the rows has a [view] section, so the write adds a header as well, and a blank line
    // before it where the file is not empty. Deleting the only key must take all of that away
    // again.
    void deleteUndoesAnAddedKey()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("t.ini"));
        QVERIFY(WriteWholeFile(file, contents));
        WriteProfileString(file, "view", "fit", "yes");
        // Without this check a write that did nothing would pass the test, as the file would match
        // at the end anyway.
        QVERIFY(ReadWholeFile(file) != contents);
        DeleteProfileKey(file, "view", "fit");
        QCOMPARE(ReadWholeFile(file), contents);
    }

    // Here the section outlives its key because it still holds a comment and zoom=2. The names in
    // the call differ in case from those in the file and must match all the same.
    void deleteKeepsWhatElseTheSectionHolds()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("t.ini"));
        QVERIFY(WriteWholeFile(file, "[view]\n; mine\nfit=yes\nzoom=2\n[z]\n"));
        DeleteProfileKey(file, "VIEW", "Fit");
        QCOMPARE(ReadWholeFile(file), QByteArray("[view]\n; mine\nzoom=2\n[z]\n"));
        // Without the key the file is not written at all, nor created.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        // The key is already gone through the call above, so this one meets a read-only file with
        // nothing to delete.
        DeleteProfileKey(file, "view", "fit");
        DeleteProfileKey(folder.filePath(QStringLiteral("none.ini")), "view", "fit");
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("none.ini"))));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    // The first call creates file and section, with no blank line at the top; the second finds the
    // section and adds j below k.
    void writeCreatesMissingFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("new.ini");
        WriteProfileString(file, "s", "k", "v");
        WriteProfileString(file, "s", "j", "w");
        QCOMPARE(ReadWholeFile(file), QByteArray("[s]\nk=v\nj=w\n"));
    }

    void writeKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("t.ini");
        QVERIFY(WriteWholeFile(file, "[a]\nk=1\n"));
        // 0640 is neither the 0600 usual for temporary files nor the 0644 of a new file under the
        // common umask 022, so a write that put a fresh file in place without copying the mode
        // would show.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        WriteProfileString(file, "a", "k", "2");
        struct stat status;
        QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
        // st_mode also carries the file type; the mask leaves just the permission bits.
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
    }

    // Putting a new file at the link's own path would replace the link and leave real.ini at k=1,
    // so both the link and its target are checked.
    void writeThroughSymbolicLinkKeepsLink()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("real.ini");
        const QString link = dir.filePath("link.ini");
        QVERIFY(WriteWholeFile(target, "[a]\nk=1\n"));
        QVERIFY(QFile::link(target, link));
        WriteProfileString(link, "a", "k", "2");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadWholeFile(target), QByteArray("[a]\nk=2\n"));
    }

    // A refused write names the file's full path, leaves the file as it was
    // and leaves no temporary file behind.
    void refusedWrite_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("missing folder") << "missing folder";
    }
    void refusedWrite()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // Declared after dir and so run before dir is destroyed: the folder is writable again when
        // its contents are to be removed, even if a check returns early.
        const auto restore = qScopeGuard([&] { ::chmod(folder.constData(), 0700); });
        const QByteArray before = "[a]\nk=1\n";
        QString file = dir.filePath("t.ini");
        QVERIFY(WriteWholeFile(file, before));
        // The writes may run as another user, so 0777 and 0666 open to everyone whatever the row
        // does not close. A read-only folder must refuse although the file in it is writable; a
        // read-only file must refuse although the folder's rights would let it be replaced by a
        // rename.
        QVERIFY(::chmod(folder.constData(), kind == "read-only folder" ? 0555 : 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(file).constData(), kind == "read-only file" ? 0444 : 0666) == 0);
        // Only the path to write to changes; t.ini stays in the folder, so the checks at the end
        // hold for this row too.
        if (kind == "missing folder")
            file = dir.filePath("missing/t.ini");

        // Comes after the files and modes are set up, since changing a mode is the owner's right.
        TPermissionsApply permissions;
        if (!permissions.Active())
            QSKIP("running as root without the right to take another user's identity, so no permission binds");
        QCOMPARE(WriteError(file, "a", "k", "2"), QStringLiteral("Unable to write to %1").arg(file));
        // The first write would replace a key, this one would add a section; both must be refused
        // with the same message.
        QCOMPARE(WriteError(file, "b", "k", "2"), QStringLiteral("Unable to write to %1").arg(file));
        QCOMPARE(ReadWholeFile(dir.filePath("t.ini")), before);
        QCOMPARE(FolderEntries(dir.path()), QStringList{"t.ini"});
    }

    void fullDiskLeavesFileAsItWas()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("t.ini");
        const QByteArray before = "[a]\nk=1\n";
        QVERIFY(WriteWholeFile(file, before));
        {
            // The old file has 8 bytes, so the limit is 12, while the new text
            // "[a]\nk=123456789\n" needs 16. The write can thus begin but not finish, as on a disk
            // that fills up.
            TFileSizeLimit limit(before.size() + 4);
            QCOMPARE(WriteError(file, "a", "k", "123456789"), QStringLiteral("Unable to write to %1").arg(file));
        }
        // Read after the limit's block has ended; a write straight over the old file would have
        // left it cut short here.
        QCOMPARE(ReadWholeFile(file), before);
        QCOMPARE(FolderEntries(dir.path()), QStringList{"t.ini"});
    }

    void errorNamesTheFullPath()
    {
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        // The working directory belongs to the whole process, so it is set back for the tests that
        // follow, and before the temporary folder, which is then current, gets removed.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        QVERIFY(QDir::setCurrent(dir.path()));
        // The call gets a relative path, yet the message must hold the absolute one, resolved
        // against the working directory.
        QCOMPARE(WriteError("missing/t.ini", "a", "k", "v"),
                 QStringLiteral("Unable to write to %1").arg(dir.filePath("missing/t.ini")));
    }
};

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "test_profile_file.moc"
