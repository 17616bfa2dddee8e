#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine or of the database layer. Nothing in the
// program catches it on the way up: it ends the program at the top of the
// event loop with its description.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& strDescription)
        : std::runtime_error(strDescription.toStdString()), m_strDescription(strDescription) {}
    QString description() const { return m_strDescription; }

private:
    QString m_strDescription;
};
