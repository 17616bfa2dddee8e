#include "FindQuery.h"

#include "FoldedText.h"

#include <QRegularExpression>

namespace {
struct FieldName {
    const char* name;
    FindField field;
};

constexpr FieldName kFieldNames[] = {
    {"title", FindField::Title}, {"director", FindField::Director}, {"studio", FindField::Studio},
    {"genre", FindField::Genre}, {"region", FindField::Region},     {"rating", FindField::Rating},
    {"year", FindField::Year},   {"location", FindField::Location},
};

bool fieldNamed(QStringView name, FindField& field) {
    for (const FieldName& known : kFieldNames)
        if (name.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0) {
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

// Appends the term a word asks for; a field word with no value yet asks nothing.
void addTerm(QStringView word, std::vector<FindTerm>& terms) {
    const qsizetype colon = word.indexOf(u':');
    FindTerm term;
    if (colon > 0 && fieldNamed(word.left(colon), term.field)) {
        const QStringView value = word.mid(colon + 1);
        if (value.isEmpty())
            return;
        if (term.field != FindField::Year) {
            term.value = foldedText(value);
            terms.push_back(term);
            return;
        }
        if (readYears(value, term)) {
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
    }
    return true;
}
