// A page's edit pushed as an undo step whose first write goes through the
// current DVD, with a refusal's message and the box showing what was stored.
// The tree, the details list, the find and the caption follow the collection.
#include "DiscTree.h"
#include "FindCommands.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "UndoHistory.h"
#include "WriteRefusals.h"
#include "MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <type_traits>
#include <variant>

namespace {
// A typed value is tried again by leaving its box; a choice by making it again.
RetryBy retryFor(const DiscColumn& field) {
    const bool typed = std::visit(
        [](auto member) {
            using T = std::remove_reference_t<decltype(std::declval<DiscValues&>().*member)>;
            return std::is_same_v<T, QString> || std::is_same_v<T, double> ||
                   std::is_same_v<T, qint64> || std::is_same_v<T, qint16>;
        },
        field.member);
    return typed ? RetryBy::LeavingTheBox : RetryBy::ChangingAgain;
}
} // namespace

void MainWindow::wirePages() {
    for (DiscPage* page : discPages()) {
        connect(page, &DiscPage::edited, this,
                guarded([this, page](const DiscColumn* field, const QVariant& value) {
                    writeEdit(*page, field, value);
                }));
        for (const CheckedEditor& editor : page->checkedEditors())
            m_validator->registerEditor(editor.editor, editor.check);
    }
}

void MainWindow::writeEdit(DiscPage& page, const DiscColumn* field, const QVariant& value) {
    CurrentDisc& dvd = *m_session.currentDisc;
    const WriteResult written = UndoHistory::of(*this).editField(dvd.id(), field->name, [&] {
        dvd.setField(*field, value);
        return dvd.lastWrite();
    });
    if (!storedOrShown(written, retryFor(*field))) {
        page.showStored(field, dvd.values());
        return;
    }
    showAsStored(*field);
}

// A one-line text is stored without the blanks around it; its box shows it so.
void MainWindow::showAsStored(const DiscColumn& field) {
    auto* box = qobject_cast<QLineEdit*>(m_c.pages.editors.value(field.name));
    if (!box || !isOneLineText(field))
        return;
    const QString stored = columnValue(m_session.currentDisc->values(), field).toString();
    if (box->text() != stored) {
        const QSignalBlocker quiet(box);
        box->setText(stored);
    }
}
