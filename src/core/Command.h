#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Connection;
struct sqlite3_stmt;

enum class CommandType { Text, Table };

// A stored command: a statement text, the connection it runs on and the
// values of the parameters that its text declares.
class Command {
public:
    Connection* activeConnection = nullptr;
    QString commandText;
    CommandType commandType = CommandType::Text;

    // Reads the parameter declaration of the text again (after the text changed).
    void refreshParameters();
    int parameterCount() const { return int(m_parameterValues.size()); }
    QString parameterName(int intPosition) const { return m_parameterNames.value(intPosition); }
    void setParameterValue(int intPosition, const QVariant& value);
    QVariant parameterValue(int intPosition) const { return m_parameterValues.value(intPosition); }

    // Carries out a statement that returns no rows.
    void execute();

    // The statement as SQLite reads it, with the parameter values bound.
    sqlite3_stmt* boundStatement();
    // Another text that declares the same parameters, with their values bound.
    sqlite3_stmt* boundStatement(const QString& strSqliteText);
    QString sqliteText() const;

private:
    QStringList m_parameterNames;
    QVector<QVariant> m_parameterValues;
};
