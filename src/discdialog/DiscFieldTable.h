#pragma once

#include "DvdProposal.h"
#include "ReadDiscContext.h"

#include <QTableWidget>

// The fields a disc gives values for: a check box, the field, the DVD's
// value and the disc's. Only fields whose value differs can be ticked.
class DiscFieldTable : public QTableWidget {
    Q_OBJECT
public:
    explicit DiscFieldTable(QWidget* parent = nullptr);

    void show(const QVector<DvdFieldProposal>& fields, const ReadDiscContext& context);
    // The ticked fields, in the table's order.
    QVector<DvdFieldProposal> chosen() const;

private:
    QVector<DvdFieldProposal> m_fields;
};
