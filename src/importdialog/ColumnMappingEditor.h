#pragma once

#include <QWidget>

class QComboBox;
class QFormLayout;

// One combo box per source column: the DVD field it fills, or "(skip)".
// The boxes are named cboMapping1, cboMapping2... in the columns' order.
class ColumnMappingEditor : public QWidget {
    Q_OBJECT
public:
    explicit ColumnMappingEditor(QWidget* parent = nullptr);

    // New boxes for the columns, each set to the field matched by its name.
    void setColumns(const QStringList& columns);
    // For each source column, the Discs column it fills or nothing.
    QStringList mapping() const;

signals:
    void mappingChanged();

private:
    QComboBox* fieldBox(const QString& sourceColumn, int position);

    QFormLayout* m_form;
    QList<QComboBox*> m_boxes;
};
