#pragma once

#include "CheckBoxes.h"
#include "DiscColumns.h"
#include "PageControls.h"

#include <QGroupBox>
#include <QList>
#include <QVariant>

struct DiscPages;

// One page of the current DVD's details. Showing a DVD sets every control
// with its signals blocked, so showing never reports an edit. A user's edit
// is reported as edited(field, value) once the editor's own check (the
// conversion of a typed text, the title's rules) has accepted it; the
// receiver writes it and, when the file refuses it, calls showStored.
class DiscPage : public QGroupBox {
    Q_OBJECT
public:
    virtual void showDisc(const DiscValues& values) = 0;
    // A refused write of the field: a choice (a list, a check box, an
    // option) shows the stored value again; a typed text stays as typed so
    // that it can be mended, and its box keeps the focus.
    virtual void showStored(const DiscColumn* field, const DiscValues& stored);
    // The editors to check when the focus is about to leave them.
    const QList<CheckedEditor>& checkedEditors() const { return m_checkedEditors; }

signals:
    void edited(const DiscColumn* field, const QVariant& value);

protected:
    DiscPage(const QString& caption, const char* name, DiscPages& pages, ControlRegistry& registry,
             QWidget* parent);

    // Reports the edit; false when the write was refused.
    bool report(const DiscColumn* field, const QVariant& value);
    void addCheckedEditor(QWidget* editor, std::function<bool()> check);
    // Leaving a check box reports its state as its flag; only the file can
    // refuse it, and the box then shows the stored state again.
    void addFlagBoxes(const QList<FlagBox>& boxes);
    void showFlags(const DiscValues& values);

    DiscPages& m_pages;
    ControlRegistry& m_registry;

private:
    QList<CheckedEditor> m_checkedEditors;
    QList<FlagBox> m_flagBoxes;
    bool m_refused = false;
};

// The column of a field of DiscValues, as edits name it.
template <typename T> const DiscColumn* fieldColumn(T DiscValues::*field) {
    return &discColumn(field);
}

// Shows the message of an edit its check refused; always false.
bool refuseEdit(const QString& message);

Q_DECLARE_METATYPE(const DiscColumn*)
