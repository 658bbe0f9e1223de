/*
 * Feeds texts to TryStrToInt and StrToInt and checks that both agree on what a 32-bit integer is.
 * The valid table pairs each text with its value, and both functions must return it; for the
 * invalid table the first must give an empty result and the second must throw. A last test looks
 * at the wording of that exception.
 */
#include "platform/formats/IntegerText.h"
#include "platform/os/Exception.h"

#include <QtTest>

class TestIntegerText : public QObject {
    Q_OBJECT
private slots:
    void valid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("value");
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("plain") << "123" << 123;
        QTest::newRow("plus") << "+42" << 42;
        QTest::newRow("minus") << "-42" << -42;
        QTest::newRow("minus zero") << "-0" << 0;
        // Leading zeros do not count against the size: far more than the ten digits of the largest
        // value, yet 17.
        QTest::newRow("decimal leading zeros") << "0000000000000000000017" << 17;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // Written as a subtraction because 2147483648 is out of int's range, so negating it would
        // not be an int expression.
        QTest::newRow("smallest") << "-2147483648" << qint32(-2147483647 - 1);
        QTest::newRow("leading spaces") << "   7" << 7;
        QTest::newRow("leading spaces before sign") << "  -7" << -7;
        QTest::newRow("dollar") << "$1F" << 31;
        QTest::newRow("x") << "x1f" << 31;
        QTest::newRow("X") << "X1F" << 31;
        QTest::newRow("0x") << "0x19" << 25;
        QTest::newRow("0X") << "0XaB" << 171;
        QTest::newRow("leading spaces before hex") << "  $10" << 16;
        // Hex digits give the 32-bit pattern, not a magnitude, so all bits set is -1, while a
        // decimal text above 2147483647 is refused.
        QTest::newRow("hex top bit set is negative") << "$FFFFFFFF" << -1;
        QTest::newRow("hex smallest") << "0x80000000" << qint32(-2147483647 - 1);
        QTest::newRow("hex largest") << "$7fffffff" << 2147483647;
        QTest::newRow("hex leading zeros beyond 8 digits") << "$000000000000FFFFFFFE" << -2;
        QTest::newRow("0x0") << "0x0" << 0;
    }
    void valid()
    {
        QFETCH(QString, text);
        QFETCH(qint32, value);
        const std::optional<qint32> result = TryStrToInt(text);
        QVERIFY(result.has_value());
        QCOMPARE(*result, value);
        QCOMPARE(StrToInt(text), value);
    }

    void invalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("only spaces") << "   ";
        QTest::newRow("lone plus") << "+";
        QTest::newRow("lone minus") << "-";
        QTest::newRow("lone dollar") << "$";
        QTest::newRow("lone x") << "x";
        QTest::newRow("lone 0x") << "0x";
        QTest::newRow("double sign") << "--1";
        QTest::newRow("sign on hex") << "-$10";
        QTest::newRow("plus on 0x") << "+0x10";
        QTest::newRow("two prefixes") << "$0x10";
        QTest::newRow("above largest") << "2147483648";
        QTest::newRow("below smallest") << "-2147483649";
        QTest::newRow("far too large") << "99999999999999999999999";
        // The limit is eight digits after leading zeros: $000000000000FFFFFFFE reads as -2, while
        // the leading 1 here needs a 33rd bit.
        QTest::newRow("9 hex digits") << "$100000000";
        QTest::newRow("9 hex digits with 0x") << "0x123456789";
        QTest::newRow("letters after digits") << "12ab";
        QTest::newRow("trailing space") << "12 ";
        QTest::newRow("space after sign") << "- 1";
        QTest::newRow("non-hex letter") << "$1G";
        QTest::newRow("leading tab") << "\t12";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("exponent") << "1e3";
        QTest::newRow("thousands separator") << "1,000";
        // This row and the next spell 12 in digits that Unicode classes as decimal, so a reader
        // built on QChar's digit test would accept them.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662");
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uff11\uff12");
        QTest::newRow("letter") << "abc";
    }
    void invalid()
    {
        QFETCH(QString, text);
        const std::optional<qint32> result = TryStrToInt(text);
        QVERIFY2(!result.has_value(), qPrintable(QStringLiteral("read as %1").arg(result.value_or(0))));
        QVERIFY_THROWS_EXCEPTION(Exception, StrToInt(text));
    }

    void strToIntNamesTheTextAsTyped()
    {
        try {
            // The reader skips leading spaces, but the message must still quote them.
            StrToInt(QStringLiteral("  12ab"));
            QFAIL("no error raised");
        } catch (const Exception& error) {
            QCOMPARE(error.Message(), QStringLiteral("'  12ab' is not a valid integer value"));
        }
    }
};

QTEST_GUILESS_MAIN(TestIntegerText)
#include "test_integer_text.moc"
