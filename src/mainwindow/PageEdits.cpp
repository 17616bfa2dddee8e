// A page's edit written to the current DVD, with what belongs to the window
// around it: a refusal's message, the title in the tree, the open DVD's
// category. The undo steps and the find's index follow every write of CurrentDisc.
#include "DiscTree.h"
#include "FindCommands.h"
#include "FocusValidator.h"
#include "Guarded.h"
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
    dvd.setField(*field, value);
    if (!storedOrShown(dvd.lastWrite(), retryFor(*field))) {
        page.showStored(field, dvd.values());
        return;
    }
    showAsStored(*field);
    if (field == &discColumn(&DiscValues::title)) {
        // The DVD's own node, even while a category node is the selected one.
        TreeNode* node = m_c.tree->nodes().findDisc(dvd.id());
        if (node)
            m_c.tree->nodes().setText(node, dvd.title());
        setWindowTitle(caption() + QStringLiteral(" : ") + dvd.title());
        return;
    }
    moveToCategory(field);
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

// A new genre, region or rating moves the open DVD's node to its category
// when the tree is grouped by it; choosing no item moves nothing.
void MainWindow::moveToCategory(const DiscColumn* field) {
    if (field->field->category.isEmpty())
        return;
    auto* list = qobject_cast<QComboBox*>(m_c.pages.editors.value(field->name));
    if (list && list->currentIndex() >= 0)
        m_findCommands->moveOpenNode(field->field->category, list->currentText());
}
