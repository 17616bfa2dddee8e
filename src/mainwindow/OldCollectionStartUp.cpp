/*
 * Decides at start-up whether a collection file is an old Access collection, and converts it if
 * the user agrees. The signature check comes first and the reader second. The reader comes from a
 * replaceable opener held in a function-local static, with the Access reader used when that opener
 * is empty. Each path ends in one outcome, and a failed conversion is reported to the user here.
 */
#include "OldCollectionStartUp.h"

#include "AccessFileCheck.h"
#include "MsgBox.h"
#include "OldCollectionConversion.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Empty until setOldCollectionOpener gives it a value.
OldCollectionOpener& opener() {
    static OldCollectionOpener current;
    return current;
}

struct OldCollectionStartUpText {
    Q_DECLARE_TR_FUNCTIONS(OldCollectionStartUp)
};
} // namespace

void setOldCollectionOpener(OldCollectionOpener newOpener) {
    opener() = std::move(newOpener);
}

OldCollectionOutcome offerOldCollectionConversion(const QString& collectionFile) {
    // Only a file with the Access signature is read further; SQLite files go on at once.
    if (!accessFileProblem(collectionFile).isEmpty())
        return OldCollectionOutcome::NotOld;
    std::unique_ptr<OldCollectionReader> reader =
        opener() ? opener()(collectionFile) : openOldCollection(collectionFile);
    // A file that has the signature but cannot be read as an old collection is treated like any
    // other file.
    if (!reader)
        return OldCollectionOutcome::NotOld;
    const QString question =
        OldCollectionStartUpText::tr("This collection is in the older Access format. Convert it to the current format? "
           "The original file is kept as \"%1\".")
            .arg(QFileInfo(keptAccessFileName(collectionFile)).fileName());
    // Any answer other than Yes counts as Declined, and the file is left unconverted.
    if (MsgBox::show(question, MsgBox::programTitle, MsgBoxButtons::YesNo) != MsgBoxAnswer::Yes)
        return OldCollectionOutcome::Declined;
    const QString problem = convertOldCollection(*reader, collectionFile);
    if (problem.isEmpty())
        return OldCollectionOutcome::Converted;
    MsgBox::show(problem);
    return OldCollectionOutcome::Failed;
}
