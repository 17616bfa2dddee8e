#pragma once

#include "StatsFigures.h"

#include <QGroupBox>

class QFormLayout;
class QLabel;

// The totals over the whole collection, each a caption and its value.
class TotalsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TotalsBox(QWidget* parent = nullptr);
    void setTotals(const StatsTotals& totals);
    // The shown value of a line, by its objectName's part ("Discs").
    QString value(const QString& key) const;

private:
    QLabel* addLine(const QString& key, const QString& caption);

    QFormLayout* m_form = nullptr;
    QLabel *m_discs, *m_runningTime, *m_totalCost, *m_averageCost, *m_averageReview, *m_years,
        *m_boughtPerYear;
};
