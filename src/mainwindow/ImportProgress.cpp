#include "ImportProgress.h"

#include "Guarded.h"
#include "PreparedRows.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <memory>

namespace {
// How long rows are written between two turns of the event loop: the window
// stays responsive and Cancel is seen within a fraction of a second, while
// the turns, with their painting, take little of the time.
constexpr qint64 kSliceMs = 25;
// How long the window waits for the next prepared row before it turns the
// event loop again.
constexpr int kRowWaitMs = 10;
// The most rows written between two looks at the clock.
constexpr int kRowsPerStep = 50;
// The count of rows done is shown anew this often, not after every slice.
constexpr qint64 kLabelEveryMs = 100;
} // namespace

ImportResult ImportProgress::run(ImportWriter& writer, PreparedRows& rows) {
    QProgressDialog progress(tr("Importing..."), tr("Cancel"), 0, 0, m_window);
    progress.setObjectName(QStringLiteral("dlgImportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog stays up at the last row, for the saving that follows.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    if (m_total > 0)
        progress.setRange(0, m_total);
    if (writeSlices(writer, rows, progress) == ImportWriter::Step::AllWritten)
        commit(writer, progress);
    return writer.result();
}

// The dialog is shown from the second slice on: a small catalogue is
// written before it could be read.
ImportWriter::Step ImportProgress::writeSlices(ImportWriter& writer, PreparedRows& rows,
                                               QProgressDialog& progress) {
    ImportWriter::Step step = ImportWriter::Step::More;
    QElapsedTimer sinceLabel;
    while (step == ImportWriter::Step::More) {
        if (rows.waitForRow(kRowWaitMs)) {
            step = writeSlice(writer, rows);
            if (step != ImportWriter::Step::More)
                break;
            if (!sinceLabel.isValid() || sinceLabel.elapsed() >= kLabelEveryMs) {
                showRowsDone(writer.rowsDone(), progress);
                sinceLabel.start();
            }
            if (!progress.isVisible())
                progress.show();
        }
        QCoreApplication::processEvents();
        if (progress.wasCanceled()) {
            writer.cancel();
            return ImportWriter::Step::Done;
        }
    }
    return step;
}

// Writes the rows prepared, and those prepared meanwhile, for about a
// slice's time; only rows already prepared are written, so the writer waits
// for the preparing thread only here, where the clock is watched.
ImportWriter::Step ImportProgress::writeSlice(ImportWriter& writer, PreparedRows& rows) {
    QElapsedTimer slice;
    slice.start();
    ImportWriter::Step step = ImportWriter::Step::More;
    qint64 left = kSliceMs;
    while (step == ImportWriter::Step::More && left > 0 && rows.waitForRow(int(left))) {
        step = writer.writeSlice(qBound(1, rows.rowsWaiting(), kRowsPerStep));
        left = kSliceMs - slice.elapsed();
    }
    return step;
}

void ImportProgress::showRowsDone(int done, QProgressDialog& progress) const {
    if (m_total <= 0) {
        progress.setLabelText(tr("Rows done: %1").arg(done));
        return;
    }
    progress.setLabelText(tr("Rows done: %L1 of %L2").arg(done).arg(m_total));
    progress.setValue(qMin(done, m_total));
}

// Once committing, there is no way back: Cancel goes, and the window takes
// no input until the rows are in the file.
void ImportProgress::commit(ImportWriter& writer, QProgressDialog& progress) {
    progress.setLabelText(tr("Saving the imported DVDs..."));
    progress.setCancelButton(nullptr);
    std::unique_ptr<QThread> thread(QThread::create([&writer] { writer.commit(); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, guarded(&loop, &QEventLoop::quit));
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
}
