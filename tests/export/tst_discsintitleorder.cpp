// The spreadsheet's rows, read ahead on a thread of their own: what the
// writer gets when the file changes or fails under the reading, and when it
// stops early.
#include "Connection.h"
#include "DbError.h"
#include "DiscsInTitleOrder.h"
#include "ProgramFolder.h"
#include "ReelboxTest.h"

#include <QFile>

class DiscsInTitleOrderTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_folder = std::make_unique<ProgramFolder>();
        m_connection = std::make_unique<Connection>();
    }
    void cleanup() {
        m_connection.reset();
        m_folder.reset();
    }

    void rowDeletedWhileReadingIsPassedOver();
    void writerStoppingEarlyEndsTheReading();
    void failedReadingIsThrownToTheWriter();

private:
    QStringList titlesRead(DiscsInTitleOrder& discs) {
        const int titleField =
            int(std::find(discs.fieldNames().begin(), discs.fieldNames().end(), "strTitle") -
                discs.fieldNames().begin());
        QStringList titles;
        while (discs.next())
            titles << QString::fromUtf8(discs.field(titleField).utf8);
        return titles;
    }

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<Connection> m_connection;
};

void DiscsInTitleOrderTest::rowDeletedWhileReadingIsPassedOver() {
    m_folder->addDisc("Ronin");
    const qint32 gone = m_folder->addDisc("Heat");
    m_folder->addDisc("alien");
    m_connection->open(m_folder->databasePath());
    DiscsInTitleOrder discs(*m_connection);
    QCOMPARE(discs.rowCount(), 3);
    m_folder->exec(QStringLiteral("DELETE FROM Discs WHERE lngID=%1").arg(gone));
    QCOMPARE(titlesRead(discs), (QStringList{"alien", "Ronin"}));
    QVERIFY(!discs.next());
}

// More rows than the reader may keep waiting, so that it is held up when the
// writer lets go.
void DiscsInTitleOrderTest::writerStoppingEarlyEndsTheReading() {
    m_folder->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                   "INSERT INTO Discs (strTitle) SELECT 'Title ' || i FROM n");
    m_connection->open(m_folder->databasePath());
    {
        DiscsInTitleOrder discs(*m_connection);
        QVERIFY(discs.next());
        QTest::qWait(200);
    }
    m_folder->exec("DELETE FROM Discs"); // no read lock is left behind
    QCOMPARE(m_folder->discCount(), 0);
}

void DiscsInTitleOrderTest::failedReadingIsThrownToTheWriter() {
    m_folder->addDisc("Heat");
    m_connection->open(m_folder->databasePath());
    DiscsInTitleOrder discs(*m_connection);
    QVERIFY(QFile::rename(m_folder->databasePath(), m_folder->databasePath() + ".moved"));
    QVERIFY_THROWS_EXCEPTION(DbError, discs.next());
}

REELBOX_TEST_MAIN(DiscsInTitleOrderTest)
#include "tst_discsintitleorder.moc"
