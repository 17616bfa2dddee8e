#pragma once

#include <QDate>
#include <QString>
#include <string>
#include <vector>

// What one word of the find text looks in.
enum class FindField {
    AnyText, Title, Director, Studio, Genre, Region, Rating, Year, Location,
    Lent, Borrower, Overdue, Wanted
};

struct FindTerm {
    FindField field = FindField::AnyText;
    std::string value; // folded; empty for a year
    int yearFrom = 0, yearTo = 0;
    bool yes = true;  // lent:, overdue:, wanted: asked with yes or no
    qint64 today = 0; // overdue: the Julian day the due dates are compared with
};

// The find text read as words, each to be found in a DVD in any order. A
// word "field:value" looks in one field (title, director, studio, genre,
// region, rating, location, or year with a year or a range "1970-1979");
// an unknown field name, or a year that is not one, is plain text. A field
// word with nothing after the colon asks nothing yet. The loan words lent:,
// overdue: and wanted: take yes or no (any other value is plain text), and
// borrower: a name. The field names are the English ones and their
// translations into the installed language.
struct FindQuery {
    std::vector<FindTerm> terms;

    static FindQuery parse(const QString& text);
    bool isEmpty() const { return terms.empty(); }
    // The day overdue: compares due dates with (today unless set).
    void setToday(const QDate& today);
    // Whether every DVD this query finds is also found by the previous one (a
    // word grown, a word added): then only the previous matches need looking at.
    bool narrows(const FindQuery& previous) const;
};
