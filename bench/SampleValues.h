#pragma once

#include <QString>
#include <random>

// Plausible, varied values for generated DVDs, the same on every run for the
// same seed: titles of many lengths with accents and mixed case, people,
// studios, shops, summaries and dates.
class SampleValues {
public:
    explicit SampleValues(unsigned int intSeed) : m_random(intSeed) {}

    QString title();
    QString studio();
    QString director();
    QString shop();
    QString summary();
    // 1 January of a year, as a count of days from 30 December 1899.
    double firstOfJanuary(int intYear) const;
    // A day between two years, with a time of day.
    double dayBetween(int intFromYear, int intToYear);

    int between(int intLow, int intHigh); // both included
    bool chance(double dblProbability);
    template <typename T, size_t N> const T& pick(const T (&items)[N]) {
        return items[between(0, int(N) - 1)];
    }

private:
    QString word();
    QString withCase(QString strTitle);

    std::mt19937 m_random;
};
