/*
 * Provides two DVD menu commands built on ReadDiscDialog. Each first checks the focused editor,
 * then builds a ReadDiscContext of callbacks over the database and runs the dialog. Only the Apply
 * outcome goes on to write. The ticked fields and the disc identity are written inside one
 * Transaction, run as a single step of UndoHistory, and the transaction commits only when every
 * write succeeded. Reading into the open DVD reopens it afterwards. Adding makes a new DVD, then
 * shows it, or shows nothing open when storing failed.
 */
#include "ReadDiscCommand.h"

#include "ControlStates.h"
#include "DialogSeam.h"
#include "DiscIdentity.h"
#include "DuplicateTitle.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "MainWindow.h"
#include "MsgBox.h"
#include "ReadDiscDialog.h"
#include "ShownDiscValue.h"
#include "Transaction.h"
#include "UndoHistory.h"
#include "WriteRefusals.h"
#include "discCode.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

using Fields = QVector<QPair<const DiscColumn*, QVariant>>;

// The region rows are read once and copied into the callbacks that need them. knownDisc holds the
// connection by reference, so the context must not outlive it.
ReadDiscContext contextFor(Connection& connection, const DiscValues& current) {
    const QVector<LookupRow> regions = readLookupRows(connection, Lookup::Region);
    ReadDiscContext context;
    context.propose = [current, regions](const DvdFacts& facts) {
        return proposeFields(facts, current, regions);
    };
    // Read again into the DVD that holds it, a disc is no news.
    context.knownDisc = [&connection, id = current.id](const QByteArray& discId)
        -> std::optional<ReadDiscContext::KnownDisc> {
        // The identity is the hex form of the disc id bytes, the same form identityOf gives to
        // setDiscIdentity, so a lookup matches what was stored.
        const std::optional<KnownDisc> known = findDiscByIdentity(connection, QString::fromLatin1(discId.toHex()));
        // A disc already recorded on the DVD being filled is not reported as known.
        if (!known || known->id == id)
            return std::nullopt;
        return ReadDiscContext::KnownDisc{known->id, known->title};
    };
    context.caption = [](const DiscColumn& column) { return fieldSpokenName(*discField(column.name)); };
    context.valueText = [regions](const DiscColumn& column, const QVariant& value) {
        return shownDiscValue(column, value, regions);
    };
    return context;
}

// Pairs each ticked proposal's column with the value read from the disc, in the dialog's order.
Fields chosenFields(const ReadDiscDialog& dialog) {
    Fields fields;
    for (const DvdFieldProposal& field : dialog.chosenFields())
        fields.append({field.column, field.read});
    return fields;
}

QString identityOf(const ReadDiscDialog& dialog) {
    return QString::fromLatin1(dialog.discId().toHex());
}

} // namespace

void ReadDiscCommand::addMenuItems(MainWindow& window, QMenu* discMenu) {
    QAction* read = discMenu->addAction(tr("Read from &Disc..."));
    read->setObjectName(QStringLiteral("mnuReadFromDisc"));
    read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QAction* add = discMenu->addAction(tr("&Add from Disc..."));
    add->setObjectName(QStringLiteral("mnuAddFromDisc"));
    QObject::connect(read, &QAction::triggered, &window,
                     guarded([&window] { readIntoOpenDisc(window); }));
    QObject::connect(add, &QAction::triggered, &window, guarded([&window] { addFromDisc(window); }));
}

// Cancel gives false. OpenKnown reopens that DVD and also gives false, so nothing is written. Only
// Apply gives true.
bool ReadDiscCommand::runDialog(MainWindow& window, ReadDiscDialog& dialog) {
    if (DialogSeam::exec(dialog) != QDialog::Accepted)
        return false;
    if (dialog.outcome() == ReadDiscDialog::Outcome::OpenKnown) {
        window.reopenDisc(dialog.knownDiscId());
        return false;
    }
    return dialog.outcome() == ReadDiscDialog::Outcome::Apply;
}

void ReadDiscCommand::readIntoOpenDisc(MainWindow& window) {
    if (!window.focusValidator().validateFocusedEditor())
        return;
    Session& session = window.global();
    CurrentDisc& dvd = *session.currentDisc;
    // Refused both when no DVD is open and when the window is in new-entry mode.
    if (!dvd.isOpen() || session.editMode == EditMode::NewEntry) {
        MsgBox::show(tr("No DVD is open to fill from a disc: open one in the tree first, or "
                        "choose DVD > Add from Disc... to make a new DVD from the disc."));
        return;
    }
    Connection& connection = session.database.dbConnection;
    ReadDiscDialog dialog(ReadDiscDialog::Mode::ReadInto, contextFor(connection, dvd.values()), &window);
    if (!runDialog(window, dialog))
        return;
    UndoHistory& history = UndoHistory::of(window);
    history.discIdentityNeeded();
    const Fields fields = chosenFields(dialog);
    const QString identity = identityOf(dialog);
    // setDiscIdentity runs and the transaction commits only when every field was written. A failed
    // field write leaves the identity unrecorded and nothing committed.
    const WriteResult written = history.readFromDisc(dvd.id(), fields, [&] {
        Transaction writing(connection);
        const WriteResult result = dvd.setFields(fields);
        if (result.ok()) {
            setDiscIdentity(connection, dvd.id(), identity);
            writing.commit();
        }
        return result;
    });
    storedOrShown(written, RetryBy::ReadingAgain);
    // Reopened whatever the result, so the pages show what the database now holds.
    window.reopenDisc(dvd.id());
}

void ReadDiscCommand::addFromDisc(MainWindow& window) {
    if (!window.focusValidator().validateFocusedEditor())
        return;
    Session& session = window.global();
    Connection& connection = session.database.dbConnection;
    ReadDiscContext context = contextFor(connection, DiscValues());
    // A title that fails isAllowedTitle is refused with a message. Otherwise the duplicate
    // question decides, and only an answer equal to false refuses.
    context.acceptTitle = [&connection](const QString& title) {
        if (!isAllowedTitle(title)) {
            MsgBox::show(tr("Cannot add, DVD Title must have less than 150 characters"));
            return false;
        }
        return askToAddDuplicate(connection, title) != false;
    };
    ReadDiscDialog dialog(ReadDiscDialog::Mode::AddNew, std::move(context), &window);
    if (!runDialog(window, dialog))
        return;
    UndoHistory& history = UndoHistory::of(window);
    history.discIdentityNeeded();
    CurrentDisc& dvd = *session.currentDisc;
    const QString title = dialog.title();
    const Fields fields = chosenFields(dialog);
    const QString identity = identityOf(dialog);
    const WriteResult added = history.addDisc(title, [&] {
        Transaction writing(connection);
        // The fields are set only after the DVD was added, and only while each step succeeds.
        WriteResult result = dvd.addDisc(title);
        if (result.ok())
            result = dvd.setFields(fields);
        if (result.ok()) {
            // setLatestDisc gives the id of the newly added DVD, under which the identity is
            // recorded.
            setDiscIdentity(connection, setLatestDisc(session), identity);
            writing.commit();
        }
        return result;
    });
    // On failure nothing is reopened and the window shows no DVD.
    if (!storedOrShown(added, RetryBy::AddingAgain)) {
        window.showNothingOpen();
        return;
    }
    showAdded(window);
}

// Opens the DVD added last, hides the add button and puts the DVD's title after the program
// caption in the window title.
void ReadDiscCommand::showAdded(MainWindow& window) {
    const qint32 id = setLatestDisc(window.global());
    window.controls().addButton->hide();
    window.reopenDisc(id);
    window.setWindowTitle(MainWindow::caption() + QStringLiteral(" : ") +
                          window.global().currentDisc->title());
}
