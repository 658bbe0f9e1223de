#pragma once

#include <QString>
#include <QTranslator>

// A made-up language for the tests: each line of a text gets half as many
// characters again at its end, in words of five letters, so that the values
// put in, the access keys and the line breaks all stay. Qt's own texts (the
// boxes' buttons) grow as well.
class TLongerTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (!source || !*source)
            return QString();
        static const QString filler = QStringLiteral(" \u00e4\u00f6\u00fc\u00df\u00e9");
        QString text;
        qsizetype lineStart = 0;
        const QString english = QString::fromUtf8(source);
        for (qsizetype i = 0; i <= english.size(); ++i) {
            if (i < english.size() && english[i] != u'\r' && english[i] != u'\n')
                continue;
            const QString line = english.mid(lineStart, i - lineStart);
            text += line;
            for (qsizetype j = 0; j < (line.size() + 1) / 2; ++j)
                text += filler[j % filler.size()];
            if (i < english.size())
                text += english[i];
            lineStart = i + 1;
        }
        return text;
    }
};
