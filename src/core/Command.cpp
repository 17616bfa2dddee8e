/*
 * Runs a stored command on its connection. The text is passed through translateJetSql, and the
 * parameter names it declares are kept with one value slot each. boundStatement binds those values
 * by name into a statement cached by the connection, and execute steps that statement to its end.
 */
#include "Command.h"

#include "Connection.h"
#include "DbError.h"
#include "JetSql.h"

#include <QCoreApplication>
#include <sqlite3.h>

void Command::refreshParameters() {
    const TranslatedSql translated = translateJetSql(commandText);
    m_parameterNames = translated.strParameters;
    // Resizing keeps the values at positions that still exist and gives any new position a null
    // value.
    m_parameterValues.resize(m_parameterNames.size());
}

void Command::setParameterValue(int intPosition, const QVariant& value) {
    if (intPosition < 0 || intPosition >= m_parameterValues.size())
        throw DbError(QCoreApplication::translate(
            "Command", "Item cannot be found in the collection corresponding to the "
                       "requested name or ordinal."));
    m_parameterValues[intPosition] = value;
}

QString Command::sqliteText() const {
    // A table command reads every row of the named table. Doubling each quote keeps a quote in the
    // name from ending the identifier.
    if (commandType == CommandType::Table)
        return QStringLiteral("SELECT * FROM \"%1\"")
            .arg(QString(commandText).replace(QStringLiteral("\""), QStringLiteral("\"\"")));
    return translateJetSql(commandText).strSql;
}

sqlite3_stmt* Command::boundStatement() {
    return boundStatement(sqliteText());
}

sqlite3_stmt* Command::boundStatement(const QString& strSqliteText) {
    if (!activeConnection)
        throw DbError(QCoreApplication::translate(
            "Command", "The connection cannot be used to perform this operation. It "
                       "is either closed or invalid in this context."));
    sqlite3_stmt* stmt = activeConnection->cachedStatement(strSqliteText);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // Each name is looked up as ':name'. A declared parameter that the statement does not use
    // (index 0) is skipped rather than refused.
    for (int i = 0; i < m_parameterNames.size(); ++i) {
        const QByteArray name = ':' + m_parameterNames.at(i).toUtf8();
        const int intIndex = sqlite3_bind_parameter_index(stmt, name.constData());
        if (intIndex > 0)
            Connection::bind(stmt, intIndex, m_parameterValues.at(i));
    }
    return stmt;
}

void Command::execute() {
    sqlite3_stmt* stmt = boundStatement();
    // The reset on leaving runs even when fail() throws, so the cached statement keeps no lock.
    StatementReset reset(stmt);
    int rc = sqlite3_step(stmt);
    // Any rows the statement yields are stepped through and dropped.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        activeConnection->fail();
}
