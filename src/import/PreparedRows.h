#pragma once

#include "ImportSource.h"

#include <QMutex>
#include <QQueue>
#include <QWaitCondition>
#include <memory>

class QThread;

// The rows of a catalogue read, converted and their pictures loaded on a
// thread of their own, ahead of the writer: the thread that writes only
// takes them. The source is opened on that thread too, so finding a large
// file's encoding holds no one up. At most 512 rows wait at a time (a few
// MB), enough for the reading thread to go on while the window's thread
// shows the progress between its slices, and the writer takes all those
// waiting at once, so the two threads seldom wait for each other's lock.
class PreparedRows : public ImportRowSource {
public:
    PreparedRows(ImportSourceSettings settings, QStringList mapping, ConversionContext context);
    ~PreparedRows() override; // stops the thread and waits for it
    PreparedRows(const PreparedRows&) = delete;
    PreparedRows& operator=(const PreparedRows&) = delete;

    void start();
    // Waits up to timeoutMs for a row or the end; true when next() will not wait.
    bool waitForRow(int timeoutMs);
    // The rows next() gives without waiting.
    int rowsWaiting() const;
    // The next row, waiting for it; false at the end and on an error.
    bool next(ImportRow& row) override;
    QString errorString() const override;

private:
    void prepare();
    bool push(ImportRow& row);
    bool takeWaiting(QMutexLocker<QMutex>& lock);
    void finish(const QString& error);

    const ImportSourceSettings m_settings;
    const QStringList m_mapping;
    const ConversionContext m_context;
    std::unique_ptr<QThread> m_thread;

    mutable QMutex m_mutex;
    QWaitCondition m_rowReady;
    QWaitCondition m_roomFree;
    QQueue<ImportRow> m_rows;  // handed over, not yet taken
    QQueue<ImportRow> m_taken; // the writer's alone
    bool m_finished = false;   // no row follows those queued
    bool m_stopping = false;
    QString m_error;
};
