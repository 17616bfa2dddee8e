// The floors: what the least program could do with the same rows, to set the
// program's figures against.
#include "BenchClock.h"
#include "PaintWatch.h"
#include "QuietProcessor.h"
#include "Scenario.h"
#include "ScenarioReport.h"

#include <QApplication>
#include <QDir>
#include <QTreeWidget>
#include <sqlite3.h>

namespace {
const char* const kTitlesSql = "SELECT lngID,strTitle FROM Discs ORDER BY strTitle";

QByteArray databasePath(const ScenarioContext& context) {
    return QDir(context.folderPath).filePath(QStringLiteral("Reelbox.mdb")).toUtf8();
}

// Calls back with every row's id and title (UTF-8, with its length).
template <typename RowFunction> bool readTitles(const QByteArray& path, RowFunction onRow) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ScenarioReport::error(QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, kTitlesSql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        onRow(sqlite3_column_int64(stmt, 0),
              reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
              sqlite3_column_bytes(stmt, 1));
    if (rc != SQLITE_OK)
        ScenarioReport::error(QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}
} // namespace

// The rows read straight from the file by a plain loop.
int runFloorSqlite(const ScenarioContext& context) {
    const qint64 beforeNs = monotonicNs();
    qint64 rowCount = 0, byteCount = 0;
    const bool wasRead = readTitles(databasePath(context), [&](qint64, const char*, int bytes) {
        ++rowCount;
        byteCount += bytes;
    });
    const qint64 afterNs = monotonicNs();
    ScenarioReport::readyAt(afterNs);
    ScenarioReport::milliseconds("ms", beforeNs, afterNs);
    ScenarioReport::value("rows", double(rowCount));
    ScenarioReport::value("title_bytes", double(byteCount));
    ScenarioReport::value("rchar", double(bytesReadSoFar()));
    return wasRead ? 0 : 1;
}

// A minimal Qt program: reads the rows into a plain tree widget under one
// root, shows it and waits until it is painted and idle.
int runFloorQtTree(const ScenarioContext& context) {
    QApplication app(context.argc, context.argv);
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.setUniformRowHeights(true);
    tree.resize(215, 273);
    const qint64 beforeNs = monotonicNs();
    auto* root = new QTreeWidgetItem(QStringList(QStringLiteral("DVD Collection")));
    QList<QTreeWidgetItem*> items;
    const bool read =
        readTitles(databasePath(context), [&](qint64 id, const char* title, int bytes) {
            auto* item = new QTreeWidgetItem(QStringList(QString::fromUtf8(title, bytes)));
            item->setData(0, Qt::UserRole, id);
            items.append(item);
        });
    root->addChildren(items);
    tree.addTopLevelItem(root);
    root->setExpanded(true);
    ScenarioReport::milliseconds("fill_ms", beforeNs, monotonicNs());
    PaintWatch watch(tree.viewport());
    tree.show();
    if (!watch.waitUntilIdle())
        return 1;
    const qint64 quietNs = waitUntilProcessorQuiet();
    if (quietNs < 0)
        return 1;
    ScenarioReport::readyAt(quietNs);
    ScenarioReport::value("rchar", double(bytesReadSoFar()));
    return read ? 0 : 1;
}
