/*
 * Shows the collection's totals as a form of captions and selectable plain-text values. The
 * constructor adds one line per total through addLine, setTotals writes each value in the user's
 * locale, and value reads a line back by its key.
 */
#include "TotalsBox.h"

#include "StatsCharts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>

TotalsBox::TotalsBox(QWidget* parent) : QGroupBox(tr("Totals"), parent) {
    setObjectName(QStringLiteral("fraTotals"));
    m_form = new QFormLayout(this);
    m_discs = addLine(QStringLiteral("Discs"), tr("DVDs:"));
    m_runningTime = addLine(QStringLiteral("RunningTime"), tr("Total running time:"));
    m_totalCost = addLine(QStringLiteral("TotalCost"), tr("Total cost:"));
    m_averageCost = addLine(QStringLiteral("AverageCost"), tr("Average cost:"));
    m_averageReview = addLine(QStringLiteral("AverageReview"), tr("Average user review:"));
    m_years = addLine(QStringLiteral("Years"), tr("Oldest and newest movie year:"));
    m_boughtPerYear = addLine(QStringLiteral("BoughtPerYear"), tr("DVDs bought per year:"));
}

QLabel* TotalsBox::addLine(const QString& key, const QString& caption) {
    auto* label = new QLabel(this);
    // The lbl prefix plus the key is what value searches for, e.g. key Discs gives lblDiscs.
    label->setObjectName(QStringLiteral("lbl") + key);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The accessible name is the caption without its colon, e.g. "DVDs".
    label->setAccessibleName(QString(caption).remove(u':'));
    m_form->addRow(caption, label);
    return label;
}

void TotalsBox::setTotals(const StatsTotals& totals) {
    const QLocale locale;
    // Averages, years and purchases with nothing counted show this text instead of a number.
    const QString noneGiven = tr("none given");
    m_discs->setText(locale.toString(totals.discs));
    m_runningTime->setText(StatsTexts::runningTime(totals.runningSeconds));
    m_totalCost->setText(StatsTexts::money(totals.costSum));
    // The average to the cent, as money is written.
    const qint64 averageCents = qRound64(double(totals.averageCost()) / 100.0);
    QString average = totals.costed ? StatsTexts::money(averageCents * 100) : noneGiven;
    // The count of DVDs without a cost is added only when some DVDs are costed and some are not.
    if (totals.costed && totals.uncosted())
        average += u' ' + tr("(DVDs without a cost left out: %1)").arg(locale.toString(totals.uncosted()));
    m_averageCost->setText(average);
    m_averageReview->setText(
        totals.reviewed ? tr("%1 of 5 stars (DVDs reviewed: %2)")
                              .arg(locale.toString(totals.averageReview(), 'f', 1))
                              .arg(locale.toString(totals.reviewed))
                        : noneGiven);
    // A zero oldest year means no movie year is known.
    m_years->setText(totals.oldestYear ? tr("%1 to %2").arg(totals.oldestYear).arg(totals.newestYear)
                                       : noneGiven);
    m_boughtPerYear->setText(
        totals.bought ? tr("%1 (%2 to %3)")
                            .arg(locale.toString(totals.boughtPerYear(), 'f', 1))
                            .arg(totals.firstPurchase)
                            .arg(totals.lastPurchase)
                      : noneGiven);
}

QString TotalsBox::value(const QString& key) const {
    const auto* label = findChild<QLabel*>(QStringLiteral("lbl") + key);
    return label ? label->text() : QString();
}
