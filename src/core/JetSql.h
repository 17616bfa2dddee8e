#pragma once

#include <QString>
#include <QStringList>

// The stored commands are written in the dialect of the collection's original
// engine. SQLite reads them as they are, except for a leading
// "PARAMETERS name type, ...;" declaration: it is dropped and each declared
// name becomes a named parameter (":name") wherever it stands as a bare word.
struct TranslatedSql {
    QString strSql;
    QStringList strParameters;
};

TranslatedSql translateJetSql(const QString& strSql);

// The "table.column" (or bare column) that a statement's final ORDER BY names, or empty.
QString orderByColumn(const QString& strSql);
