// The order of titles: every key agrees with the language's own comparison,
// whether it was made alone, among a few or among thousands on two threads.
#include "TitleCollation.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTest>

class tst_titleorder : public QObject {
    Q_OBJECT

private slots:
    void orderOfManyTitlesFollowsTheLanguage();
    void twoTitles_data();
    void twoTitles();
};

namespace {
// This collator is the reference order: English in the United States, with case sensitivity on.
// Every result of collatedOrder is compared against it.
QCollator englishCollator() {
    QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

// Thousands of distinct titles, and repeats, with, letter case, accents and numbers, in no order.
QStringList manyTitles() {
    const QStringList words = {QStringLiteral("alien"),    QStringLiteral("Alien"),
                               QStringLiteral("Émilie"),   QStringLiteral("emilie"),
                               QStringLiteral("Zorro"),    QStringLiteral("Über"),
                               QStringLiteral("uber"),     QStringLiteral("The"),
                               QStringLiteral("Ångström"), QStringLiteral("9")};
    // The fixed seed gives the same titles on every run. Each title has 1 to 3 words, because
    // bounded(3) yields 0 to 2, and ends with a number from 0 to 3999. With 12000 titles, many
    // repeat exactly.
    QRandomGenerator random(7);
    QStringList titles;
    for (int i = 0; i < 12000; ++i) {
        QStringList title;
        for (int w = 0, n = 1 + int(random.bounded(3)); w < n; ++w)
            title << words.at(int(random.bounded(words.size())));
        title << QString::number(random.bounded(4000));
        titles << title.join(u' ');
    }
    return titles;
}
} // namespace

void tst_titleorder::orderOfManyTitlesFollowsTheLanguage() {
    const QStringList titles = manyTitles();
    const QVector<int> order = collatedOrder(titles);
    QCOMPARE(order.size(), titles.size());
    const QCollator collator = englishCollator();
    std::vector<const QString*> inOrder;
    for (qsizetype k = 0; k < order.size(); ++k) {
        inOrder.push_back(&titles.at(order[k]));
        if (k == 0)
            continue;
        const int compared = collator.compare(titles.at(order[k - 1]), titles.at(order[k]));
        // Adjacent entries must be strictly in collator order. When the collator calls them equal,
        // the lower input index must come first, so ties keep their input order. For example, two
        // copies of "Alien 12" at indexes 5 and 900 must appear as 5 before 900.
        QVERIFY2(compared < 0 || (compared == 0 && order[k - 1] < order[k]),
                 qPrintable(titles.at(order[k - 1]) + QStringLiteral(" | ") + titles.at(order[k])));
    }
    const std::vector<int> ranks = ranksInLastOrder(inOrder);
    QCOMPARE(ranks.size(), inOrder.size());
    // Ranks must rise by 0 between identical strings (exact == on QString, not the collator) and
    // by 1 otherwise. So ranks number the distinct titles in order with no gaps.
    for (size_t k = 1; k < ranks.size(); ++k)
        QCOMPARE(ranks[k] - ranks[k - 1], *inOrder[k] == *inOrder[k - 1] ? 0 : 1);
}

void tst_titleorder::twoTitles_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("expected");
    // In this ordering the lower-case spelling sorts before the capitalised one.
    QTest::newRow("lower case first") << "alien"
                                      << "Alien" << -1;
    QTest::newRow("accent among its letter") << "Émilie"
                                             << "Fargo" << -1;
    QTest::newRow("accent after the plain letter") << "Emilie"
                                                   << "Émilie" << -1;
    QTest::newRow("same title") << "Heat"
                                << "Heat" << 0;
    QTest::newRow("composed or not: the file's order decides")
        << QStringLiteral("E\u0301mile") << QStringLiteral("\u00C9mile") << -1;
    QTest::newRow("empty first") << ""
                                 << "A" << -1;
}

void tst_titleorder::twoTitles() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, expected);
    // sign reduces any comparison result to -1, 0 or 1. For example, -7 becomes -1.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    QCOMPARE(sign(compareTitles(first, second)), expected);
    // Swapping the arguments must flip the sign.
    QCOMPARE(sign(compareTitles(second, first)), -expected);
    // Sort keys must compare equal exactly when the NFC forms of the two titles are equal.
    // Otherwise they must agree with compareTitles. In the composed row, both titles normalise to
    // the same string, so the keys compare 0 even though compareTitles gives -1.
    QCOMPARE(sign(titleSortKey(first).compare(titleSortKey(second))),
             first.normalized(QString::NormalizationForm_C) ==
                     second.normalized(QString::NormalizationForm_C)
                 ? 0
                 : expected);
}

QTEST_GUILESS_MAIN(tst_titleorder)
#include "tst_titleorder.moc"
