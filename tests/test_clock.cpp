// The wall clock as the game reads it: the local date and time of day, in
// whatever zone the player is, as a day count with the time as the fraction.
#include "platform/os/Clock.h"

#include <QDateTime>
#include <QTest>

#include <cstdlib>
#include <ctime>

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void followsTheLocalWallClock_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC0");
        // Half an hour off the hour, east of Greenwich.
        QTest::newRow("UTC+05:30") << QByteArray("<+0530>-5:30");
        // West of Greenwich, where the date is often a day behind the one above.
        QTest::newRow("UTC-10") << QByteArray("<-10>10");
    }

    void followsTheLocalWallClock()
    {
        QFETCH(QByteArray, zone);
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        const QDateTime before = QDateTime::currentDateTime();
        const double now = Now();
        const QDateTime after = QDateTime::currentDateTime();
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();

        const auto asDayCount = [](const QDateTime& local) {
            return double(QDate(1899, 12, 30).daysTo(local.date()))
                + local.time().msecsSinceStartOfDay() / (24.0 * 60 * 60 * 1000);
        };
        const double oneSecond = 1.0 / (24 * 60 * 60);
        QVERIFY2(
            now >= asDayCount(before) - oneSecond && now <= asDayCount(after) + oneSecond,
            qPrintable(QString::number(now, 'f', 8) + " is not the local time " + before.toString(Qt::ISODateWithMs)));
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "test_clock.moc"
