// The running-time parser: its forms, its limits and its overflow message.
#include "Prompts.h"
#include "ReelboxTest.h"
#include "parseTime.h"

class ParseTimeTest : public QObject {
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void overflowMessageNamesTheError();
};

// Expected -1 stands for a blank or unparsed text as well as for overflow. The overflow flag says
// whether a message box was shown. A bare number counts hours, so "2" gives 7200.
void ParseTimeTest::parses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("overflow");
    QTest::newRow("empty") << "" << -1 << false;
    QTest::newRow("2") << "2" << 7200 << false;
    QTest::newRow("9") << "9" << 32400 << false;
    // For 10 through 18, hours times 3600 runs from 36000 to 64800. That passes 32767, so each
    // returns -1 with a message. 19 and 500 return -1 without one.
    for (int h = 10; h <= 18; ++h)
        QTest::addRow("%d", h) << QString::number(h) << -1 << true;
    QTest::newRow("19") << "19" << -1 << false;
    QTest::newRow("500") << "500" << -1 << false;
    QTest::newRow("1:30") << "1:30" << 5400 << false;
    QTest::newRow("1:30:15") << "1:30:15" << 5415 << false;
    QTest::newRow("0:90") << "0:90" << 5400 << false;
    // 9*3600 + 6*60 + 7 = 32767, the largest qint16, so one more second overflows.
    QTest::newRow("9:06:07") << "9:06:07" << 32767 << false;
    QTest::newRow("9:06:08") << "9:06:08" << -1 << true;
    QTest::newRow("10:00") << "10:00" << -1 << true;
    QTest::newRow(":30") << ":30" << -1 << false;
    QTest::newRow("1:") << "1:" << -1 << false;
    QTest::newRow("1::30") << "1::30" << -1 << false;
    QTest::newRow("1:2:3:4") << "1:2:3:4" << -1 << false;
    QTest::newRow("abc") << "abc" << -1 << false;
    // A lone negative counts as hours, giving -3600. "0:0:-1" yields -1, which looks the same as a
    // failure.
    QTest::newRow("-1") << "-1" << -3600 << false;
    QTest::newRow("0:0:-1 is a true -1") << "0:0:-1" << -1 << false;
    // Parts are regional numbers rounded half to even.
    QTest::newRow("1.5 rounds to 2") << "1.5" << 7200 << false;
    QTest::newRow("2.5 rounds to 2") << "2.5" << 7200 << false;
    QTest::newRow("0:0.5 rounds to 0") << "0:0.5" << 0 << false;
    QTest::newRow("blanks and exponent") << " 1e0 :30" << 5400 << false;
    QTest::newRow("trailing sign") << "0:30-" << -1800 << false;
    // 1084 minutes is 65040 seconds. That gives -1 with no message, while "0:0:40000" shows one.
    QTest::newRow("over the limit in minutes") << "0:1084" << -1 << false;
    QTest::newRow("seconds under the limit, past 16 bits") << "0:0:40000" << -1 << true;
    QTest::newRow("huge hours overflow 32 bits") << "1000000" << -1 << true;
    QTest::newRow("minutes overflow 16 bits") << "0:600:0" << -1 << true;
    // -10 hours is -36000, which is below -32768.
    QTest::newRow("-10 fits 32 bits, not 16") << "-10" << -1 << true;
}

// Also checks that parseTime leaves the text it was passed unchanged.
void ParseTimeTest::parses() {
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QFETCH(bool, overflow);
    Prompts prompts;
    const QString copy = text;
    QCOMPARE(int(parseTime(text)), seconds);
    QCOMPARE(text, copy);
    QCOMPARE(prompts.messages.size(), overflow ? 1 : 0);
}

void ParseTimeTest::overflowMessageNamesTheError() {
    Prompts prompts;
    // "10" is 36000 seconds, past qint16, so the result is -1 and the message below is shown.
    QCOMPARE(parseTime("10"), qint16(-1));
    QCOMPARE(prompts.messages.size(), 1);
    const MsgBoxRequest& box = prompts.messages.first();
    QCOMPARE(box.text,
             QStringLiteral("Congratulations you broke #discCode#parseTime with error: 6 Overflow\n"
                            "Send me a tutorial on writing recursive functions and I'll make a "
                            "more robust parser"));
    QCOMPARE(box.caption, QStringLiteral("Reelbox"));
    QCOMPARE(box.buttons, MsgBoxButtons::OkOnly);
}

REELBOX_TEST_MAIN(ParseTimeTest)
#include "tst_parsetime.moc"
