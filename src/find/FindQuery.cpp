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
    {QT_TRANSLATE_NOOP3("FindQuery", "case", "find box field word: one word, no blanks"),
     FindField::CaseType},
    {QT_TRANSLATE_NOOP3("FindQuery", "review", "find box field word: one word, no blanks"),
     FindField::Review},
    {QT_TRANSLATE_NOOP3("FindQuery", "bought", "find box field word: one word, no blanks"),
     FindField::Bought},
    {QT_TRANSLATE_NOOP3("FindQuery", "lent", "find box field word: one word, no blanks"),
     FindField::Lent},
    {QT_TRANSLATE_NOOP3("FindQuery", "borrower", "find box field word: one word, no blanks"),
     FindField::Borrower},
    {QT_TRANSLATE_NOOP3("FindQuery", "overdue", "find box field word: one word, no blanks"),
     FindField::Overdue},
    {QT_TRANSLATE_NOOP3("FindQuery", "wanted", "find box field word: one word, no blanks"),
     FindField::Wanted},
};

// The value of a category word that asks for the DVDs without one.
constexpr struct {
    const char* source;
    const char* comment;
} kNoneWord = QT_TRANSLATE_NOOP3("FindQuery", "none", "find box value: no category set; one word");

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

// A review's stars (0 to 5) or a year of purchase, alone or as a range.
bool readRange(FindField field, QStringView value, FindTerm& term) {
    if (!readYears(value, term))
        return false;
    return field != FindField::Review || term.yearTo <= 5;
}

// A plain word in quotes is looked for with its blanks, without the quotes.
QStringView unquoted(QStringView word) {
    if (word.startsWith(u'"'))
        word = word.mid(1);
    if (word.endsWith(u'"'))
        word.chop(1);
    return word;
}

bool isQuoted(QStringView value) {
    return value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
}

// "none" (or its translation) asks for no category; a name in quotes for
// that name alone; anything else (a quote still open too) for the names that
// contain it. False when it asks nothing yet.
bool readCategory(QStringView value, FindTerm& term) {
    if (isQuoted(value)) {
        term.exact = true;
        term.value = foldedText(value.mid(1, value.size() - 2));
        return !term.value.empty();
    }
    term.value = foldedText(unquoted(value));
    if (term.value.empty())
        return false;
    term.none = value.compare(QLatin1String(kNoneWord.source), Qt::CaseInsensitive) == 0 ||
                term.value == foldedText(QCoreApplication::translate("FindQuery", kNoneWord.source,
                                                                     kNoneWord.comment));
    if (term.none)
        term.value.clear();
    return true;
}

// The words of a find text: split at blanks, except within double quotes
// (a quote left open runs to the end).
QStringList findWords(const QString& text) {
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && c.isSpace()) {
            if (!word.isEmpty())
                words << word;
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.isEmpty())
        words << word;
    return words;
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

// Appends the term a word asks for; a field word with no value yet asks nothing.
void addTerm(QStringView word, std::vector<FindTerm>& terms) {
    const qsizetype colon = word.indexOf(u':');
    FindTerm term;
    if (colon > 0 && fieldNamed(word.left(colon), term.field)) {
        const QStringView value = word.mid(colon + 1);
        if (value.isEmpty() || value == QLatin1String("\"\""))
            return;
        if (isCategoryField(term.field)) {
            if (readCategory(value, term))
                terms.push_back(term);
            return;
        }
        if (!isRangeField(term.field) && !isYesNoField(term.field)) {
            term.value = foldedText(unquoted(value));
            terms.push_back(term);
            return;
        }
        if (isYesNoField(term.field) ? readYesNo(value, term) : readRange(term.field, value, term)) {
            terms.push_back(term);
            return;
        }
        term = FindTerm();
    }
    term.value = foldedText(unquoted(word));
    if (!term.value.empty())
        terms.push_back(term);
}
} // namespace

bool isCategoryField(FindField field) {
    return field == FindField::Genre || field == FindField::Region || field == FindField::Rating ||
           field == FindField::CaseType || field == FindField::Location;
}

bool isRangeField(FindField field) {
    return field == FindField::Year || field == FindField::Review || field == FindField::Bought;
}

namespace {
bool sameRange(const FindTerm& a, const FindTerm& b) {
    return a.yearFrom == b.yearFrom && a.yearTo == b.yearTo;
}
} // namespace

FindQuery FindQuery::parse(const QString& text) {
    FindQuery query;
    for (const QString& word : findWords(text))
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
        if (now.field != before.field || now.none != before.none || now.exact != before.exact)
            return false;
        // A year grows from "197" to "1970" into another year, not a narrower
        // one; a name in quotes grows into another name.
        if (isRangeField(now.field) ? !sameRange(now, before)
            : now.exact             ? now.value != before.value
                                    : now.value.find(before.value) == std::string::npos)
            return false;
        if (now.yes != before.yes || now.today != before.today)
            return false;
    }
    return true;
}
