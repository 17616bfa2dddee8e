#pragma once

#include <QWidget>

class QComboBox;
class QFormLayout;
class QStandardItemModel;

// One box per source column: the DVD field it fills, or "(skip)". The boxes
// are named cboMapping1, cboMapping2... in the columns' order and share one
// list of fields. A field fills one column: choosing a field another column
// fills moves it, and the other column is skipped (see lastMove()).
class ColumnMappingEditor : public QWidget {
    Q_OBJECT
public:
    explicit ColumnMappingEditor(QWidget* parent = nullptr);

    // New boxes for the columns, each set to its matched field (a column of
    // Discs, or empty).
    void setColumns(const QStringList& columns, const QStringList& matched);
    // For each source column, the Discs column it fills or nothing.
    QStringList mapping() const;
    // What the user's last choice moved, in a sentence; empty when it moved nothing.
    QString lastMove() const { return m_lastMove; }

signals:
    void mappingChanged();

private:
    QComboBox* fieldBox(const QString& sourceColumn, int position);
    void chosen(QComboBox* box);

    QFormLayout* m_form;
    QStandardItemModel* m_fields;
    QList<QComboBox*> m_boxes;
    QString m_lastMove;
};
