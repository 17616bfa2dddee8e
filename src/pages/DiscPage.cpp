/*
 * Holds what all detail pages share: the list of editors checked when the focus leaves them, the
 * flag boxes, and the report path. report emits edited and learns from m_refused whether the write
 * was refused.
 */
#include "DiscPage.h"

#include "DiscPages.h"
#include "MsgBox.h"
#include "ShownValues.h"

#include <QCheckBox>

DiscPage::DiscPage(const QString& caption, const char* name, DiscPages& pages,
                   ControlRegistry& registry, QWidget* parent)
    : QGroupBox(caption, parent), m_pages(pages), m_registry(registry) {
    named(registry, this, name);
}

void DiscPage::showStored(const DiscColumn* field, const DiscValues& stored) {
    // A receiver of edited calls showStored when the file refuses a write, and this flag is how
    // report learns of the refusal.
    m_refused = true;
    for (const FlagBox& flagBox : std::as_const(m_flagBoxes))
        if (field == flagBox.column)
            showCheck(flagBox.box, columnValue(stored, *field).toBool());
}

bool DiscPage::report(const DiscColumn* field, const QVariant& value) {
    m_refused = false;
    // The result depends on the receiver running during the emit, as a direct connection does;
    // otherwise m_refused would still be false when it is read.
    emit edited(field, value);
    return !m_refused;
}

void DiscPage::addCheckedEditor(QWidget* editor, std::function<bool()> check) {
    m_checkedEditors.append({editor, std::move(check)});
}

void DiscPage::addFlagBoxes(const QList<FlagBox>& boxes) {
    m_flagBoxes += boxes;
    for (const FlagBox& flagBox : boxes) {
        m_pages.editors.insert(flagBox.column->name, flagBox.box);
        addCheckedEditor(flagBox.box, [this, flagBox] {
            // A partially checked box counts as set.
            return report(flagBox.column, flagBox.box->checkState() != Qt::Unchecked);
        });
    }
}

void DiscPage::showFlags(const DiscValues& values) {
    for (const FlagBox& flagBox : std::as_const(m_flagBoxes))
        showCheck(flagBox.box, columnValue(values, *flagBox.column).toBool());
}

bool refuseEdit(const QString& message) {
    MsgBox::show(message);
    return false;
}
