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
    const DiscPages& p = m_c.pages;
    const std::pair<QString DiscValues::*, QLineEdit*> boxes[] = {
        {&DiscValues::title, p.titleEdit},
        {&DiscValues::studio, p.studioEdit},
        {&DiscValues::director, p.directorEdit},
        {&DiscValues::locationPurchased, p.locationPurchasedEdit}};
    const DiscValues& stored = m_session.currentDisc->values();
    for (const auto& [member, box] : boxes)
        if (&field == &discColumn(member) && box->text() != stored.*member) {
            const QSignalBlocker quiet(box);
            box->setText(stored.*member);
        }
}

// A new genre, region or rating moves the open DVD's node to its category
// when the tree is grouped by it; choosing no item moves nothing.
void MainWindow::moveToCategory(const DiscColumn* field) {
    const struct {
        const char* word;
        qint32 DiscValues::*id;
        const LookupBinding* list;
    } categories[] = {{"Genre", &DiscValues::genre, &m_c.pages.genre},
                      {"Region", &DiscValues::region, &m_c.pages.region},
                      {"Rating", &DiscValues::rating, &m_c.pages.rating}};
    for (const auto& [word, id, list] : categories)
        if (field == &discColumn(id) && list->combo->currentIndex() >= 0)
            m_findCommands->moveOpenNode(QString::fromLatin1(word), list->combo->currentText());
}
