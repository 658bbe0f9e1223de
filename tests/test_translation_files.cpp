// The translations as shipped: every text of the game translated into each
// language, the translations true to their English (the places of the
// values put in, the access keys, the line breaks), up to date with the
// sources, their plural forms chosen by the count, and the desktop entry and
// the metainfo in every language the game speaks.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

// One text of a .ts file, with its translation: one form, or one for each
// plural form of the language.
struct TMessage {
    QString Context;
    QString Source;
    QString Disambiguation;
    bool Numerus = false;
    QString Type; // "unfinished", "obsolete", "vanished"; empty when done
    // A plain message gets one entry, an empty string when its translation element is empty. A
    // numerus message gets one entry for each numerusform, in file order. The list stays empty
    // when there is no translation element or no numerusform in it.
    QStringList Forms;

    // Names a text in the fault lists by its context and its English, such as C "&Open".
    QString Name() const { return Context + QStringLiteral(" \"") + Source + QLatin1Char('"'); }
};

// Walks the file token by token and returns its messages in file order. When the file cannot be
// opened the list is empty; after an XML error it holds what was read up to there. The error
// string is written on failure alone, so a caller passes an empty one and checks that it stayed
// empty. Without the pointer, a failure shows only as a short or empty list.
std::vector<TMessage> ReadTs(const QString& path, QString* error = nullptr)
{
    std::vector<TMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            // The name stands before the messages of its context and holds for all of them until
            // the next name element.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            TMessage message;
            message.Context = context;
            message.Numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // This loop ends at the closing tag of the message, so each branch has to consume its
            // child element whole. A child left half read would let an inner closing tag end the
            // loop early.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    // The reader resolves entities, so "&amp;Open" arrives as "&Open" and "&#xd;"
                    // as a carriage return. The checks work on these resolved characters.
                    message.Source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.Disambiguation = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // Taken before the text is read: the attributes belong to the start tag, and
                    // reading on moves the reader past it.
                    message.Type = xml.attributes().value(QLatin1String("type")).toString();
                    if (message.Numerus) {
                        while (xml.readNextStartElement())
                            message.Forms << xml.readElementText();
                    } else {
                        message.Forms << xml.readElementText();
                    }
                } else {
                    // Skips an element of another kind with everything in it, so that its closing
                    // tag is not taken for the end of the message.
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    // The outer loop ends on an XML error just as it does at the end of the file, so the two are
    // told apart here.
    if (xml.hasError() && error)
        *error = xml.errorString();
    return messages;
}

QString TsFolder()
{
    return QStringLiteral(TESSIVO_SOURCE_DIR "/translations");
}

// The languages shipped: one .ts file each.
QStringList Languages()
{
    QStringList languages;
    // "tessivo2_" has 9 characters, so "tessivo2_de.ts" becomes "de.ts" and, less the last 3,
    // "de". The folder lists its files sorted by name, an order that theLanguagesAreShipped relies
    // on.
    for (const QString& file : QDir(TsFolder()).entryList({QStringLiteral("tessivo2_*.ts")}, QDir::Files))
        languages << file.mid(9).chopped(3);
    return languages;
}

QString TsFile(const QString& language)
{
    return TsFolder() + QStringLiteral("/tessivo2_") + language + QStringLiteral(".ts");
}

// The values put into a text ("%1", "%n", "%L2"), in order.
QStringList Placeholders(const QString& text)
{
    // One or two digits, the range that QString::arg replaces: "%12" is one place, and a "%" with
    // neither digit nor "n" after it is none. The match keeps the "L", so "%L1" and "%1" count as
    // different.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorted, so a translation may change the word order: "%2 von %1" matches "%1 of %2". Repeats
    // are kept, so a value put in twice must appear twice in the translation too.
    found.sort();
    return found;
}

// The access keys marked in a text: each "&" but those of a "&&".
int AccessKeys(const QString& text)
{
    int keys = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Steps over the second "&" of a pair, which shows as a plain ampersand. "Rock && roll"
        // gives 0 and "&&&Open" gives 1.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++keys;
    }
    return keys;
}

int Count(const QString& text, QChar c)
{
    return int(text.count(c));
}

void AddLanguageRows()
{
    // The column has to exist before the first row is added. Each row bears the name of its
    // language, so a failure tells which one is at fault.
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages())
        QTest::newRow(language.toUtf8().constData()) << language;
}

// What is wrong with a translation: a text not translated, or translated
// untrue to its English.
QStringList TranslationFaults(const std::vector<TMessage>& messages)
{
    // Faults come in the order of the messages, and within a message the type first, then form by
    // form. One message can give several; theChecksFindEveryFault compares the whole list, so the
    // order and the wording of the checks matter.
    QStringList faults;
    for (const TMessage& m : messages) {
        // The forms of a marked message are still checked: an unfinished "Öffnen" for "&Open" is
        // reported for its mark and again for its lost access key.
        if (!m.Type.isEmpty())
            faults << m.Name() + QStringLiteral(" is ") + m.Type;
        if (m.Forms.isEmpty())
            faults << m.Name() + QStringLiteral(" has no translation");
        for (const QString& form : m.Forms) {
            if (form.isEmpty())
                faults << m.Name() + QStringLiteral(" has an empty translation");
            // Each plural form is held to the places of the source by itself, so a singular that
            // spells out the number, "ein Zug" for "%n moves", is a fault.
            if (Placeholders(form) != Placeholders(m.Source))
                faults << m.Name()
                        + QStringLiteral(" puts in %1 as \"%2\"")
                              .arg(Placeholders(m.Source).join(QLatin1Char(' ')), form);
            // The number of keys is compared, not the letter: "Ö&ffnen" is as good as "&Open".
            if (AccessKeys(form) != AccessKeys(m.Source))
                faults << m.Name() + QStringLiteral(" has %1 access keys in \"%2\"").arg(AccessKeys(form)).arg(form);
            // These characters give a text its structure: line breaks, and the bars that divide
            // names from patterns in a file filter. Their number must match, wherever they stand
            // in the sentence.
            for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(u'|')})
                if (Count(form, c) != Count(m.Source, c))
                    faults << m.Name()
                            + QStringLiteral(" has %1 of U+%2 in \"%3\"")
                                  .arg(Count(form, c))
                                  .arg(int(c.unicode()), 4, 16, QLatin1Char('0'))
                                  .arg(form);
        }
    }
    return faults;
}

// The lines of a desktop entry that give a key in a language.
QString DesktopValue(const QString& entry, const QString& key)
{
    // The key is captured together with its language in brackets, so a search for "Comment" passes
    // over "Comment[de]=...". Group headers such as "[Desktop Entry]" do not match. The first line
    // with the key wins, and a key that is absent gives the same empty string as one without a
    // value.
    static const QRegularExpression line(QStringLiteral("^([A-Za-z]+(?:\\[[^]]+\\])?)=(.*)$"),
                                         QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : line.globalMatch(entry))
        if (match.captured(1) == key)
            return match.captured(2);
    return QString();
}

} // namespace

// Checks the .ts files in the source tree, the .qm files of the build, and the desktop entry and
// metainfo. Most tests run once for each language that Languages finds, and theLanguagesAreShipped
// pins that list, so a lost .ts file cannot just drop its rows unnoticed. The tests share no state
// and may run in any order.
class TestTranslationFiles : public QObject {
    Q_OBJECT

private slots:
    void theLanguagesAreShipped()
    {
        // A new language has to be added here too, in its alphabetical place.
        QCOMPARE(Languages(), (QStringList{"de", "es", "fr", "it", "nl"}));
        for (const QString& language : Languages())
            QVERIFY2(QFile::exists(QStringLiteral(TESSIVO_TRANSLATIONS_DIR "/tessivo2_") + language + ".qm"),
                     qPrintable(language));
    }

    void everyTextIsTranslatedTrueToItsEnglish_data() { AddLanguageRows(); }
    void everyTextIsTranslatedTrueToItsEnglish()
    {
        QFETCH(QString, language);
        QString error;
        const std::vector<TMessage> messages = ReadTs(TsFile(language), &error);
        QCOMPARE(error, QString());
        // A floor against a file that parses well but holds next to nothing, which would otherwise
        // pass for want of faults.
        QVERIFY(messages.size() > 50);
        const QStringList faults = TranslationFaults(messages);
        // All faults go into one message, so a single run shows everything there is to correct.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The checks find what they are for: a translation file with every kind
    // of fault.
    void theChecksFindEveryFault()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("faults.ts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Nine messages for nine faults: "&Open" gives two, and "Rock && roll" is sound and must
        // give none. The carriage return is written as "&#xd;" because an XML reader turns a bare
        // one into a line feed.
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>C</name>
    <message><source>&amp;Open</source><translation type="unfinished">Öffnen</translation></message>
    <message><source>Gone</source><translation type="vanished">Weg</translation></message>
    <message><source>Old</source><translation type="obsolete">Alt</translation></message>
    <message><source>Empty</source><translation></translation></message>
    <message><source>%1 of %2</source><translation>%1 von</translation></message>
    <message><source>Keys</source><translation>&amp;Tasten</translation></message>
    <message><source>Rock &amp;&amp; roll</source><translation>Rock &amp;&amp; Roll</translation></message>
    <message><source>One&#xd;Two</source><translation>Eins Zwei</translation></message>
    <message numerus="yes"><source>%n moves</source><translation>
        <numerusform>ein Zug</numerusform><numerusform>%n Züge</numerusform></translation></message>
</context>
</TS>
)");
        // Closing writes out what is still buffered, before ReadTs opens the same path.
        file.close();
        QString error;
        const QStringList faults = TranslationFaults(ReadTs(path, &error));
        QCOMPARE(error, QString());
        QCOMPARE(faults,
                 (QStringList{
                     "C \"&Open\" is unfinished",
                     "C \"&Open\" has 0 access keys in \"Öffnen\"",
                     "C \"Gone\" is vanished",
                     "C \"Old\" is obsolete",
                     "C \"Empty\" has an empty translation",
                     "C \"%1 of %2\" puts in %1 %2 as \"%1 von\"",
                     "C \"Keys\" has 1 access keys in \"&Tasten\"",
                     "C \"One\rTwo\" has 0 of U+000d in \"Eins Zwei\"",
                     "C \"%n moves\" puts in %n as \"ein Zug\"",
                 }));
    }

    // lupdate, run over the sources into a copy of each file, finds no text
    // that is new (it would come in unfinished) and none that has gone (it
    // would stay as vanished or obsolete).
    void theFilesHoldTheTextsOfTheSources_data() { AddLanguageRows(); }
    void theFilesHoldTheTextsOfTheSources()
    {
        QFETCH(QString, language);
        const QString lupdate = QStringLiteral(LUPDATE);
        // Without the tool the test is skipped rather than failed, as the other tests do not need
        // it.
        if (!QFileInfo(lupdate).isExecutable())
            QSKIP("lupdate is not installed (Debian package qt6-l10n-tools)");
        const QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("tessivo2_") + language + QStringLiteral(".ts"));
        // lupdate rewrites the file it is given, so it works on a copy and the source tree stays
        // untouched.
        QVERIFY(QFile::copy(TsFile(language), copy));
        QProcess run;
        run.start(lupdate,
                  {QStringLiteral(TESSIVO_SOURCE_DIR "/src"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QStringLiteral("-ts"), copy});
        // Also false when the program could not be started; the limit is two minutes.
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAllStandardError().constData());
        const std::vector<TMessage> shipped = ReadTs(TsFile(language));
        const std::vector<TMessage> updated = ReadTs(copy);
        QStringList faults;
        for (const TMessage& m : updated)
            if (!m.Type.isEmpty())
                faults << m.Name() + QStringLiteral(" is ") + m.Type;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Catches a text that lupdate dropped outright, which leaves no mark for the loop above to
        // find.
        QCOMPARE(updated.size(), shipped.size());
    }

    // The compiled file gives the singular for one and the plural for two.
    void pluralFormsFollowTheCount_data() { AddLanguageRows(); }
    void pluralFormsFollowTheCount()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(TESSIVO_TRANSLATIONS_DIR "/tessivo2_") + language + ".qm"));
        int numerus = 0;
        // The .ts file tells which texts have plural forms and what they should be; the .qm file
        // is asked for the same texts.
        for (const TMessage& m : ReadTs(TsFile(language))) {
            if (!m.Numerus)
                continue;
            ++numerus;
            // Must come before the loop, which reads the first two forms by index.
            QVERIFY2(m.Forms.size() >= 2, qPrintable(m.Name()));
            // Count 1 is matched with the first form and 2 with the second. That suits languages
            // with a singular and a plural; one with other plural rules would need its own
            // mapping. The translator itself leaves "%n" in place, so its answer can be compared
            // with the form as written.
            for (const int n : {1, 2}) {
                const QByteArray context = m.Context.toUtf8(), source = m.Source.toUtf8();
                QCOMPARE(translator.translate(context.constData(), source.constData(), nullptr, n), m.Forms[n - 1]);
            }
            // Were the two forms alike, the comparisons above would pass whichever one the
            // translator chose.
            QVERIFY2(m.Forms[0] != m.Forms[1], qPrintable(m.Name()));
        }
        // Keeps the test from passing because the loop found too few plural texts to check.
        QVERIFY(numerus >= 3);
    }

    // The menu and the software centre show the game's name and what it is
    // in the player's language.
    void theDesktopEntrySpeaksEveryLanguage_data() { AddLanguageRows(); }
    void theDesktopEntrySpeaksEveryLanguage()
    {
        QFETCH(QString, language);
        QFile file(QStringLiteral(TESSIVO_SOURCE_DIR "/data/org.example.tessivo.desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(file.readAll());
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
            const QString localized = QString::fromLatin1(key) + QLatin1Char('[') + language + QLatin1Char(']');
            QVERIFY2(!DesktopValue(entry, localized).isEmpty(), qPrintable(localized));
        }
        // Only the comment has to differ from the English; the other keys, the name among them,
        // may read the same in both.
        QVERIFY(DesktopValue(entry, QStringLiteral("Comment[") + language + "]") != DesktopValue(entry, "Comment"));
    }

    void theMetainfoSpeaksEveryLanguage_data() { AddLanguageRows(); }
    void theMetainfoSpeaksEveryLanguage()
    {
        QFETCH(QString, language);
        QFile file(QStringLiteral(TESSIVO_SOURCE_DIR "/data/org.example.tessivo.metainfo.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // How often each element stands in English, and in the language.
        QMap<QString, int> english, translated;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString name = xml.name().toString();
            const QStringView lang = xml.attributes().value(QLatin1String("xml:lang"));
            // An element without its own xml:lang counts as English, even inside a parent that has
            // one, so each translated element must carry the attribute itself. Elements in other
            // languages are counted in neither map.
            if (lang.isEmpty())
                ++english[name];
            else if (lang == language)
                ++translated[name];
        }
        // The loop also stops at an XML error, and the counts of a file read halfway would mean
        // nothing.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Elements are counted by name at any depth. With three English "p" there must be three in
        // the language, and an element that is missing in English fails as well.
        for (const char* element : {"name", "summary", "p", "li", "caption"})
            QVERIFY2(english.value(element) > 0 && translated.value(element) == english.value(element), element);
    }
};

// The moc file is included after the class because the class is defined in this source file; the
// test runner finds the slots through the meta-object generated there.
QTEST_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
