/*
 * Builds a form with one combo box per source column, all sharing one item model of the offered
 * DVD fields, whose user data is the Discs column name (empty for "(skip)"). setColumns rebuilds
 * the boxes. A user's choice runs chosen(), which resets any other box holding the same field to
 * skip, records the move and emits mappingChanged. mapping() reads the boxes back in column order.
 */
#include "ColumnMappingEditor.h"

#include "DiscColumns.h"
#include "Guarded.h"
#include "MappingBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>

ColumnMappingEditor::ColumnMappingEditor(QWidget* parent)
    : QWidget(parent), m_form(new QFormLayout(this)), m_fields(new QStandardItemModel(this)) {
    // The skip entry is row 0 with empty data; setColumns and chosen rely on index 0 being skip.
    auto* skip = new QStandardItem(tr("(skip)"));
    skip->setData(QString(), Qt::UserRole);
    m_fields->appendRow(skip);
    for (const DiscField& field : discFields()) {
        // Id fields and fields without names are never offered.
        if (field.kind == FieldKind::Id || field.names.isEmpty())
            continue;
        auto* item = new QStandardItem(shownCaption(field.column));
        item->setData(field.column, Qt::UserRole);
        m_fields->appendRow(item);
    }
}

void ColumnMappingEditor::setColumns(const QStringList& columns, const QStringList& matched) {
    // removeRow deletes each row's label and box, so m_boxes is cleared with them.
    while (m_form->rowCount() > 0)
        m_form->removeRow(m_form->rowCount() - 1);
    m_boxes.clear();
    m_lastMove.clear();
    for (int i = 0; i < columns.size(); ++i) {
        QComboBox* box = fieldBox(columns.at(i), i + 1);
        // A matched field not in the list gives -1 from findData, which becomes 0, skip; the index
        // is set before the connection, so the match does not run chosen().
        box->setCurrentIndex(qMax(0, box->findData(matched.value(i))));
        connect(box, &QComboBox::currentIndexChanged, this, guarded([this, box] { chosen(box); }));
        auto* label = new QLabel(columns.at(i), this);
        label->setBuddy(box);
        m_form->addRow(label, box);
        m_boxes.append(box);
    }
}

QComboBox* ColumnMappingEditor::fieldBox(const QString& sourceColumn, int position) {
    auto* box = new MappingBox(this);
    box->setObjectName(QStringLiteral("cboMapping%1").arg(position));
    box->setAccessibleName(sourceColumn);
    box->setModel(m_fields);
    return box;
}

// The field chosen leaves the column that filled it before.
void ColumnMappingEditor::chosen(QComboBox* box) {
    const QString field = box->currentData().toString();
    m_lastMove.clear();
    for (QComboBox* other : qAsConst(m_boxes)) {
        // An empty choice, skip, moves nothing.
        if (other == box || field.isEmpty() || other->currentData().toString() != field)
            continue;
        // Blocked so that resetting the other box does not run chosen() for it, which would clear
        // m_lastMove.
        const QSignalBlocker blocker(other);
        other->setCurrentIndex(0);
        m_lastMove = tr("%1 now comes from the column \"%2\"; the column \"%3\" is skipped.")
                         .arg(shownCaption(field), box->accessibleName(), other->accessibleName());
    }
    emit mappingChanged();
}

QStringList ColumnMappingEditor::mapping() const {
    QStringList columns;
    for (const QComboBox* box : m_boxes)
        columns.append(box->currentData().toString());
    return columns;
}
