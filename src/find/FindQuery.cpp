#include "FindQuery.h"

#include "FoldedText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
struct FieldName {
    struct {
        const char* source;
        const char* comment;
    } word;
    FindField field;
};

// The English words always work; the installed language's translations of
// them work as well.
constexpr FieldName kFieldNames[] = {
    {QT_TRANSLATE_NOOP3("FindQuery", "title", "find box field word: one word, no blanks"),
     FindField::Title},
    {QT_TRANSLATE_NOOP3("FindQuery", "director", "find box field word: one word, no blanks"),
     FindField::Director},
    {QT_TRANSLATE_NOOP3("FindQuery", "studio", "find box field word: one word, no blanks"),
     FindField::Studio},
    {QT_TRANSLATE_NOOP3("FindQuery", "genre", "find box field word: one word, no blanks"),
     FindField::Genre},
    {QT_TRANSLATE_NOOP3("FindQuery", "region", "find box field word: one word, no blanks"),
     FindField::Region},
    {QT_TRANSLATE_NOOP3("FindQuery", "rating", "find box field word: one word, no blanks"),
     FindField::Rating},
    {QT_TRANSLATE_NOOP3("FindQuery", "year", "find box field word: one word, no blanks"),
     FindField::Year},
    {QT_TRANSLATE_NOOP3("FindQuery", "location", "find box field word: one word, no blanks"),
     FindField::Location},
    {QT_TRANSLATE_NOOP3("FindQuery", "lent", "find box field word: one word, no blanks"),
     FindField::Lent},
    {QT_TRANSLATE_NOOP3("FindQuery", "borrower", "find box field word: one word, no blanks"),
     FindField::Borrower},
    {QT_TRANSLATE_NOOP3("FindQuery", "overdue", "find box field word: one word, no blanks"),
     FindField::Overdue},
    {QT_TRANSLATE_NOOP3("FindQuery", "wanted", "find box field word: one word, no blanks"),
     FindField::Wanted},
};

bool fieldNamed(QStringView name, FindField& field) {
    for (const FieldName& known : kFieldNames)
        if (name.compare(QLatin1String(known.word.source), Qt::CaseInsensitive) == 0) {
            field = known.field;
            return true;
        }
    // Translated words are compared as the find compares texts, so "annee"
    // finds a language's "année".
    const std::string folded = foldedText(name);
    for (const FieldName& known : kFieldNames)
        if (folded == foldedText(QCoreApplication::translate("FindQuery", known.word.source,
                                                             known.word.comment))) {
            field = known.field;
            return true;
        }
    return false;
}

bool readYears(QStringView value, FindTerm& term) {
    static const QRegularExpression years(QStringLiteral("^(\\d{1,4})(?:-(\\d{1,4}))?$"));
    const QRegularExpressionMatch match = years.match(value.toString());
    if (!match.hasMatch())
        return false;
    term.yearFrom = match.captured(1).toInt();
    term.yearTo = match.hasCaptured(2) ? match.captured(2).toInt() : term.yearFrom;
    return term.yearFrom <= term.yearTo;
}

bool isYesNoField(FindField field) {
    return field == FindField::Lent || field == FindField::Overdue || field == FindField::Wanted;
}

// "yes" or "no", in English or the installed language.
bool readYesNo(QStringView value, FindTerm& term) {
    static constexpr struct {
        struct {
            const char* source;
            const char* comment;
        } word;
        bool yes;
    } kAnswers[] = {
        {QT_TRANSLATE_NOOP3("FindQuery", "yes", "find box value word"), true},
        {QT_TRANSLATE_NOOP3("FindQuery", "no", "find box value word"), false},
    };
    const std::string folded = foldedText(value);
    for (const auto& answer : kAnswers)
        if (folded == answer.word.source ||
            folded == foldedText(QCoreApplication::translate("FindQuery", answer.word.source,
                                                             answer.word.comment))) {
            term.yes = answer.yes;
            term.today = QDate::currentDate().toJulianDay();
            return true;
        }
    return false;
}

// A field word's term, read from its value; false when the value does not
// suit the field (a year that is not one, a yes/no word that is neither).
bool readValue(QStringView value, FindTerm& term) {
    if (isYesNoField(term.field))
        return readYesNo(value, term);
    if (term.field == FindField::Year)
        return readYears(value, term);
    term.value = foldedText(value);
    return true;
}

// Appends the term a word asks for; a field word with no value yet asks nothing.
void addTerm(QStringView word, std::vector<FindTerm>& terms) {
    const qsizetype colon = word.indexOf(u':');
    FindTerm term;
    if (colon > 0 && fieldNamed(word.left(colon), term.field)) {
        const QStringView value = word.mid(colon + 1);
        if (value.isEmpty())
            return;
        if (readValue(value, term)) {
            terms.push_back(term);
            return;
        }
        term = FindTerm();
    }
    term.value = foldedText(word);
    terms.push_back(term);
}
} // namespace

FindQuery FindQuery::parse(const QString& text) {
    FindQuery query;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : text.split(blanks, Qt::SkipEmptyParts))
        addTerm(word, query.terms);
    return query;
}

void FindQuery::setToday(const QDate& today) {
    for (FindTerm& term : terms)
        if (term.field == FindField::Overdue)
            term.today = today.toJulianDay();
}

bool FindQuery::narrows(const FindQuery& previous) const {
    if (previous.isEmpty() || terms.size() < previous.terms.size())
        return false;
    for (size_t i = 0; i < previous.terms.size(); ++i) {
        const FindTerm &now = terms[i], &before = previous.terms[i];
        if (now.field != before.field)
            return false;
        // A year grows from "197" to "1970" into another year, not a narrower one.
        if (now.field == FindField::Year
                ? now.yearFrom != before.yearFrom || now.yearTo != before.yearTo
                : now.value.find(before.value) == std::string::npos)
            return false;
        if (now.yes != before.yes || now.today != before.today)
            return false;
    }
    return true;
}
