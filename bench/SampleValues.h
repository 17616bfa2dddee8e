#pragma once

#include <QString>
#include <random>

// Plausible, varied values for generated DVDs, the same on every run for the
// same seed: titles of many lengths with accents and mixed case, people,
// studios, shops, summaries and dates.
class SampleValues {
public:
    explicit SampleValues(unsigned int seedValue) : m_random(seedValue) {}

    QString title();
    QString studio();
    QString director();
    QString shop();
    QString summary();
    // 1 January of a year, as a count of days from 30 December 1899.
    double firstOfJanuary(int yearNumber) const;
    // A day between two years, with a time of day.
    double dayBetween(int fromYear, int toYear);

    int between(int low, int high); // both included
    bool chance(double probability);
    template <typename T, size_t N> const T& pick(const T (&items)[N]) {
        return items[between(0, int(N) - 1)];
    }

private:
    QString word();
    QString withCase(QString title);

    std::mt19937 m_random;
};
