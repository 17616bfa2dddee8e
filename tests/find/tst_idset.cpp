// The set of DVD ids found: a bitmap while the ids are dense, a sorted vector
// when they are too far apart, and the change from one to the other.
#include "IdSet.h"

#include <QTest>

using IdList = std::vector<qint32>;
// Lets std::vector<qint32> serve as a QTest data column.
Q_DECLARE_METATYPE(IdList)

class IdSetTest : public QObject {
    Q_OBJECT
private slots:
    void holdsWhatItIsGiven_data();
    void holdsWhatItIsGiven();
};

// Covers ids close together, ids up to the largest qint32, inserts that push a close-together set
// far apart, inserts of duplicates, and an empty start.
void IdSetTest::holdsWhatItIsGiven_data() {
    QTest::addColumn<IdList>("assigned");
    QTest::addColumn<IdList>("inserted");
    QTest::addColumn<IdList>("absent");
    const qint32 highest = std::numeric_limits<qint32>::max();
    QTest::newRow("dense") << IdList{5, 1, 3} << IdList{} << IdList{0, 2, 4, 6, 99, -1, highest};
    QTest::newRow("far apart") << IdList{7, highest, 2000000000} << IdList{}
                               << IdList{0, 8, highest - 1, -7};
    QTest::newRow("inserted into a dense set") << IdList{1, 2} << IdList{9, 2} << IdList{0, 3, 10};
    QTest::newRow("inserted far beyond a dense set")
        << IdList{1, 2} << IdList{highest, 3} << IdList{0, 4, highest - 1};
    QTest::newRow("inserted into a set far apart")
        << IdList{10, highest} << IdList{5, 5} << IdList{0, 6, 11};
    QTest::newRow("empty") << IdList{} << IdList{4} << IdList{0, 3, 5};
}

void IdSetTest::holdsWhatItIsGiven() {
    QFETCH(IdList, assigned);
    QFETCH(IdList, inserted);
    QFETCH(IdList, absent);
    IdSet set;
    // Inserted before assign; the test expects assign to replace the contents, so 99 must be gone,
    // as the "dense" row checks.
    set.insert(99); // forgotten by assign
    set.assign(assigned);
    for (qint32 id : inserted)
        set.insert(id);
    // The expected contents are assigned plus inserted, each id counted once: inserting 2 into {1,
    // 2} or 5 twice adds one id at most.
    IdList all = assigned;
    for (qint32 id : inserted)
        if (std::find(all.begin(), all.end(), id) == all.end())
            all.push_back(id);
    QCOMPARE(set.size(), int(all.size()));
    for (qint32 id : all)
        QVERIFY2(set.contains(id), qPrintable(QString::number(id)));
    for (qint32 id : absent)
        QVERIFY2(!set.contains(id), qPrintable(QString::number(id)));
}

QTEST_GUILESS_MAIN(IdSetTest)
#include "tst_idset.moc"
