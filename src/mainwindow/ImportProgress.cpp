#include "ImportProgress.h"

#include "PreparedRows.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <memory>

namespace {
// The most rows written between two turns of the event loop: the window
// stays responsive and Cancel is seen within a fraction of a second.
constexpr int kRowsPerSlice = 100;
// How long the window waits for the next prepared row before it turns the
// event loop again.
constexpr int kRowWaitMs = 10;
// The count of rows done is shown anew this often, not after every slice.
constexpr qint64 kLabelEveryMs = 100;
} // namespace

ImportResult ImportProgress::run(ImportWriter& writer, PreparedRows& rows) {
    QProgressDialog progress(tr("Importing..."), tr("Cancel"), 0, 0, m_window);
    progress.setObjectName(QStringLiteral("dlgImportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    if (writeSlices(writer, rows, progress) == ImportWriter::Step::AllWritten)
        commit(writer, progress);
    return writer.result();
}

// Only rows already prepared are written, so a slice never waits for the
// preparing thread. The dialog is shown from the second slice on: a small
// catalogue is written before it could be read.
ImportWriter::Step ImportProgress::writeSlices(ImportWriter& writer, PreparedRows& rows,
                                               QProgressDialog& progress) {
    ImportWriter::Step step = ImportWriter::Step::More;
    QElapsedTimer sinceLabel;
    while (step == ImportWriter::Step::More) {
        if (rows.waitForRow(kRowWaitMs)) {
            step = writer.writeSlice(qBound(1, rows.rowsWaiting(), kRowsPerSlice));
            if (step != ImportWriter::Step::More)
                break;
            if (!sinceLabel.isValid() || sinceLabel.elapsed() >= kLabelEveryMs) {
                progress.setLabelText(tr("Rows done: %1").arg(writer.rowsDone()));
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

// Once committing, there is no way back: Cancel goes, and the window takes
// no input until the rows are in the file.
void ImportProgress::commit(ImportWriter& writer, QProgressDialog& progress) {
    progress.setLabelText(tr("Saving the imported DVDs..."));
    progress.setCancelButton(nullptr);
    std::unique_ptr<QThread> thread(QThread::create([&writer] { writer.commit(); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
}
