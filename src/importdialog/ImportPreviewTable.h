#pragma once

#include "ImportValueType.h"
#include "ValueConversion.h"

#include <QTableWidget>

// The first rows of a catalogue, one column per mapped field, each value as
// it will be stored. A value that cannot be stored is marked, its reason in
// the tool tip; a lookup name not in its list says so too.
class ImportPreviewTable : public QTableWidget {
    Q_OBJECT
public:
    struct Record {
        int line = 0;
        QVariantList values;
    };

    explicit ImportPreviewTable(QWidget* parent = nullptr);
    void showRecords(const QVector<Record>& records, const QVector<ImportValueType>& types,
                     const QStringList& mapping, const ConversionContext& context);
};
