#pragma once

#include "ImportWriter.h"

#include <QCoreApplication>

class PreparedRows;
class QProgressDialog;
class QWidget;

// An import's writing behind its progress dialog (rows done, Cancel). The
// rows are read and converted on a thread of their own; this thread writes
// those already prepared a slice at a time on the window's connection,
// turning the event loop between slices, and the commit, which waits for
// the disk, runs on a thread of its own while the dialog keeps answering.
class ImportProgress {
    Q_DECLARE_TR_FUNCTIONS(ImportCommand)
public:
    // total: the rows of the catalogue, or -1 when not known (the dialog
    // then shows the rows done alone).
    ImportProgress(QWidget* window, int total) : m_window(window), m_total(total) {}
    ImportResult run(ImportWriter& writer, PreparedRows& rows);

private:
    ImportWriter::Step writeSlices(ImportWriter& writer, PreparedRows& rows,
                                   QProgressDialog& progress);
    static ImportWriter::Step writeSlice(ImportWriter& writer, PreparedRows& rows);
    void commit(ImportWriter& writer, QProgressDialog& progress);
    void showRowsDone(int done, QProgressDialog& progress) const;

    QWidget* m_window;
    int m_total;
};
