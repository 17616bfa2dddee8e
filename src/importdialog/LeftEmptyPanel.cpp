/*
 * Checks every row of the file for values that cannot be read, without freezing the dialog.
 * check() starts a ValueCheck and a zero-interval timer, and each timeout runs steps of the check
 * for about kSliceMs before handing control back to the event loop. When the check reports it is
 * done, the timer stops and showCount fills the label and the table of values. stop() throws the
 * check away and clears the label, while pause() only halts the timer. rowCount gives a number
 * only after the check has finished and the timer has stopped.
 */
#include "LeftEmptyPanel.h"

#include "DiscColumns.h"
#include "Guarded.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// How long one part of the check takes before the dialog's events are seen.
constexpr qint64 kSliceMs = 20;
// Rows asked of ValueCheck per step. Elapsed time is only looked at between steps, so a slice can
// run past kSliceMs by up to one step of 50 rows.
constexpr int kRowsPerStep = 50;
} // namespace

LeftEmptyPanel::LeftEmptyPanel(QWidget* parent)
    : QWidget(parent), m_timer(new QTimer(this)), m_count(new QLabel(this)),
      m_show(new QPushButton(tr("Sho&w"), this)), m_values(new QTableWidget(this)) {
    m_count->setObjectName(QStringLiteral("lblLeftEmpty"));
    m_count->setWordWrap(true);
    m_show->setObjectName(QStringLiteral("btnShowLeftEmpty"));
    m_show->setCheckable(true);
    m_show->setAccessibleName(tr("Show the values left empty"));
    m_values->setObjectName(QStringLiteral("tblLeftEmpty"));
    m_values->setAccessibleName(tr("Values left empty"));
    m_values->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_values->setColumnCount(4);
    m_values->setHorizontalHeaderLabels({tr("Line"), tr("Column"), tr("Value"), tr("Reason")});
    m_values->verticalHeader()->hide();
    m_values->horizontalHeader()->setStretchLastSection(true);
    // With an interval of 0, the timer fires each time the event queue is empty, so the check runs
    // between the dialog's events.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, guarded(this, &LeftEmptyPanel::checkSome));
    connect(m_show, &QPushButton::toggled, this, guarded(this, &LeftEmptyPanel::showValues));
    auto* line = new QHBoxLayout;
    line->addWidget(m_count, 1);
    line->addWidget(m_show);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(line);
    layout->addWidget(m_values);
    // The table starts hidden with the button reading "Show", matching its unchecked state. The
    // button itself stays hidden until a count above 0 is shown.
    showValues(false);
    m_show->hide();
}

void LeftEmptyPanel::check(const ImportSourceSettings& settings, const QStringList& mapping,
                           const ConversionContext& context) {
    // Old rows are removed first, so a failed start shows no stale values.
    m_values->setRowCount(0);
    // When start refuses, stop() clears the label and button and the timer is never started.
    if (!m_check.start(settings, mapping, context)) {
        stop();
        return;
    }
    m_count->setText(tr("Checking the values of every row..."));
    m_show->hide();
    m_timer->start();
}

void LeftEmptyPanel::stop() {
    m_timer->stop();
    m_check.stop();
    m_count->clear();
    m_show->hide();
}

void LeftEmptyPanel::pause() {
    m_timer->stop();
}

int LeftEmptyPanel::rowCount() const {
    // After check() starts, this gives -1 until the last step. It also gives -1 after pause() if
    // the check had not finished.
    return m_check.isFinished() && !m_timer->isActive() ? m_check.rowCount() : -1;
}

void LeftEmptyPanel::checkSome() {
    QElapsedTimer slice;
    slice.start();
    while (slice.elapsed() < kSliceMs)
        if (m_check.checkSome(kRowsPerStep)) {
            m_timer->stop();
            showCount();
            return;
        }
}

void LeftEmptyPanel::showCount() {
    const int count = m_check.leftEmptyCount();
    // An error message takes the place of the count, and the button stays hidden as check() left
    // it.
    if (!m_check.errorString().isEmpty()) {
        m_count->setText(m_check.errorString());
        return;
    }
    // The count is worded in three ways: 0 gives "Every value can be read.", 1 uses the singular,
    // and 12 gives "12 values cannot be read and will be left empty:".
    m_count->setText(count == 0 ? tr("Every value can be read.")
                     : count == 1
                         ? tr("1 value cannot be read and will be left empty:")
                         : tr("%1 values cannot be read and will be left empty:").arg(count));
    m_show->setVisible(count > 0);
    // The table has as many rows as firstLeftEmpty holds, which need not match the count in the
    // label.
    const QVector<ValueRemark>& values = m_check.firstLeftEmpty();
    m_values->setRowCount(int(values.size()));
    for (int row = 0; row < values.size(); ++row) {
        const ValueRemark& value = values.at(row);
        // The four texts follow the header order: Line, Column, Value, Reason.
        const QStringList texts = {QString::number(value.line), shownCaption(value.column),
                                   value.text, value.reason};
        for (int column = 0; column < texts.size(); ++column)
            m_values->setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }
}

void LeftEmptyPanel::showValues(bool shown) {
    m_values->setVisible(shown);
    m_show->setText(shown ? tr("&Hide") : tr("Sho&w"));
}
