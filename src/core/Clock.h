#pragma once

#include <QDate>
#include <functional>

// Today's date as the open collection sees it: the system's, or one fixed
// (a test's clock).
class Clock {
public:
    QDate today() const { return m_fixed.isValid() ? m_fixed : QDate::currentDate(); }
    void fix(const QDate& date) { m_fixed = date; }

private:
    QDate m_fixed;
};
