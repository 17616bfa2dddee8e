#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

// A fresh program folder for one test: a real collection file with a small
// set of lookup rows, and two small default cover pictures. Rows are added
// and read back through a connection of the test's own, not the program's.
class ProgramFolder {
public:
    // Genres: 1 Action, 2 Comedy, 3 Drama, 7 "Horror (Classic)"; Regions: 1 "Region 1",
    // 2 "Region 2"; Ratings: 1 G, 2 PG, 3 R; Case Types: 1 "Keep Case", 2 Snapper;
    // Current Locations: 1 Shelf, 2 "Lent Out".
    explicit ProgramFolder(bool withLookups = true);

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& scenarioName) const { return m_dir.filePath(scenarioName); }
    QString databasePath() const;

    // Adds a DVD row; columns not given take the table's defaults (pictures stay Null).
    qint32 addDisc(const QString& title, const QVariantMap& columns = {});
    QVariant column(qint32 id, const QString& columnName) const;
    QVariantMap row(qint32 id) const; // every column but the pictures
    int discCount() const;
    void exec(const QString& sql) const;
    QVariant scalar(const QString& sql) const;
    // Rises with every write transaction that reaches the file.
    quint32 fileChangeCounter() const;
    QByteArray fileBytes() const;

    QByteArray frontCover() const;
    QByteArray backCover() const;

private:
    QTemporaryDir m_dir;
};
