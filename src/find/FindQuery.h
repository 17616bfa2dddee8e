#pragma once

#include <QDate>
#include <QString>
#include <string>
#include <vector>

// What one word of the find text looks in.
enum class FindField {
    AnyText, Title, Director, Studio, Genre, Region, Rating, Year, Location,
    CaseType, Review, Bought,
    Lent, Borrower, Overdue, Wanted,
};

// Whether the field names a lookup list (genre, region, rating, case type,
// current location), and whether it takes a number or a range of them.
bool isCategoryField(FindField field);
bool isRangeField(FindField field);

struct FindTerm {
    FindField field = FindField::AnyText;
    std::string value; // folded; empty for a year
    // The range of a year, a review's stars or a year of purchase.
    int yearFrom = 0, yearTo = 0;
    // A category word asking for the DVDs with no category ("genre:none"),
    // or for the category named exactly the value in quotes ("genre:\"Drama\"").
    bool none = false;
    bool exact = false;
    bool yes = true;  // lent:, overdue:, wanted: asked with yes or no
    qint64 today = 0; // overdue: the Julian day the due dates are compared with
};

// The find text read as words, each to be found in a DVD in any order; a
// text in double quotes is one word, blanks and all. A word "field:value"
// looks in one field (title, director, studio, genre, region, rating, case,
// location, year with a year or a range "1970-1979", review with stars or a
// range "3-5", bought with a year of purchase or a range); an unknown field
// name, or a number that is not one, is plain text. A field word with
// nothing after the colon asks nothing yet. The loan words lent:, overdue:
// and wanted: take yes or no (any other value is plain text), and borrower:
// a name. The field names are the English ones and their translations into
// the installed language.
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
