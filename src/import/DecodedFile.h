#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

// A text file decoded a piece at a time. The encoding is the caller's, or
// else found from a byte order mark (UTF-8, UTF-16 LE/BE) or, without one,
// UTF-8 when every byte is valid UTF-8 and Windows-1252 otherwise.
class DecodedFile {
    Q_DECLARE_TR_FUNCTIONS(DecodedFile)
public:
    // False with errorString() when the file cannot be read, is empty or the
    // encoding is unknown.
    bool open(const QString& path, const QString& encoding = QString());
    // The next piece of text; false at the end or on an error.
    bool read(QString& text);
    QString encoding() const { return m_encoding; }
    QString errorString() const { return m_error; }
    bool hasError() const { return !m_error.isEmpty(); }

private:
    QString detectEncoding();
    bool fail(const QString& message);

    QFile m_file;
    QStringDecoder m_decoder;
    QString m_encoding;
    QString m_error;
};
