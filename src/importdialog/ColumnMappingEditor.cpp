#include "ColumnMappingEditor.h"

#include "ColumnMatching.h"
#include "DiscFields.h"
#include "Guarded.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

ColumnMappingEditor::ColumnMappingEditor(QWidget* parent)
    : QWidget(parent), m_form(new QFormLayout(this)) {}

void ColumnMappingEditor::setColumns(const QStringList& columns) {
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    m_boxes.clear();
    const QStringList matched = matchDiscColumns(columns);
    for (int i = 0; i < columns.size(); ++i) {
        QComboBox* box = fieldBox(columns.at(i), i + 1);
        box->setCurrentIndex(qMax(0, box->findData(matched.at(i))));
        connect(box, &QComboBox::currentIndexChanged, this,
                guarded(this, &ColumnMappingEditor::mappingChanged));
        auto* label = new QLabel(columns.at(i), this);
        label->setBuddy(box);
        m_form->addRow(label, box);
        m_boxes.append(box);
    }
}

QComboBox* ColumnMappingEditor::fieldBox(const QString& sourceColumn, int position) {
    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("cboMapping%1").arg(position));
    box->setAccessibleName(sourceColumn);
    box->setFocusPolicy(Qt::StrongFocus);
    box->addItem(tr("(skip)"), QString());
    for (const DiscField& field : discFields())
        if (field.kind != FieldKind::Id && !field.names.isEmpty())
            box->addItem(shownCaption(field.column), field.column);
    return box;
}

QStringList ColumnMappingEditor::mapping() const {
    QStringList columns;
    for (const QComboBox* box : m_boxes)
        columns.append(box->currentData().toString());
    return columns;
}
