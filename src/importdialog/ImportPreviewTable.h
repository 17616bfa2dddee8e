#pragma once

#include "ImportValueType.h"
#include "ValueConversion.h"

#include <QTableWidget>
#include <optional>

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
    // The review column's numbers are scores out of this (see ReviewScale.h),
    // said in its header; none: the column holds no plain numbers.
    void setReviewScale(std::optional<int> scale) { m_reviewScale = scale; }
    void showRecords(const QVector<Record>& records, const QVector<ImportValueType>& types,
                     const QStringList& mapping, const ConversionContext& context);

private:
    QString headerText(const QString& column) const;

    std::optional<int> m_reviewScale;
};
