// A page's edit written to the current DVD, with what belongs to the window
// around it: a refusal's message, the title in the tree, the open DVD's
// category. The undo steps and the find's index follow every write of clsDVD.
#include "DiscTree.h"
#include "FindCommands.h"
#include "FocusValidator.h"
#include "Guarded.h"
#include "WriteRefusals.h"
#include "frmMain.h"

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

void frmMain::wirePages() {
    for (DiscPage* page : discPages()) {
        connect(page, &DiscPage::edited, this,
                guarded([this, page](const DiscColumn* field, const QVariant& value) {
                    writeEdit(*page, field, value);
                }));
        for (const CheckedEditor& editor : page->checkedEditors())
            m_validator->registerEditor(editor.editor, editor.check);
    }
}

void frmMain::writeEdit(DiscPage& page, const DiscColumn* field, const QVariant& value) {
    clsDVD& dvd = *m_global.currentDVD;
    dvd.setField(*field, value);
    if (!storedOrShown(dvd.lastWrite(), retryFor(*field))) {
        page.showStored(field, dvd.values());
        return;
    }
    showAsStored(*field);
    if (field == &discColumn(&DiscValues::strTitle)) {
        // The DVD's own node, even while a category node is the selected one.
        TreeNode* node = m_c.treDiscs->nodes().findDVD(dvd.lngID());
        if (node)
            m_c.treDiscs->nodes().setText(node, dvd.strTitle());
        setWindowTitle(caption() + QStringLiteral(" : ") + dvd.strTitle());
        return;
    }
    moveToCategory(field);
}

// A one-line text is stored without the blanks around it; its box shows it so.
void frmMain::showAsStored(const DiscColumn& field) {
    const DiscPages& p = m_c.pages;
    const std::pair<QString DiscValues::*, QLineEdit*> boxes[] = {
        {&DiscValues::strTitle, p.txtTitle},
        {&DiscValues::strStudio, p.txtStudio},
        {&DiscValues::strDirector, p.txtDirector},
        {&DiscValues::strLocationPurchased, p.txtLocationPurchased}};
    const DiscValues& stored = m_global.currentDVD->values();
    for (const auto& [member, box] : boxes)
        if (&field == &discColumn(member) && box->text() != stored.*member) {
            const QSignalBlocker quiet(box);
            box->setText(stored.*member);
        }
}

// A new genre, region or rating moves the open DVD's node to its category
// when the tree is grouped by it; choosing no item moves nothing.
void frmMain::moveToCategory(const DiscColumn* field) {
    const struct {
        const char* word;
        qint32 DiscValues::*id;
        const LookupBinding* list;
    } categories[] = {{"Genre", &DiscValues::lngGenre, &m_c.pages.genre},
                      {"Region", &DiscValues::lngRegion, &m_c.pages.region},
                      {"Rating", &DiscValues::lngRating, &m_c.pages.rating}};
    for (const auto& [word, id, list] : categories)
        if (field == &discColumn(id) && list->combo->currentIndex() >= 0)
            m_findCommands->moveOpenNode(QString::fromLatin1(word), list->combo->currentText());
}
