/*
 * Matches source column names to columns of Discs. Names are reduced by matchKey and looked up in
 * one table built once from English rating names, field columns, field names, aliases and
 * translated captions; the first entry for a key wins. matchColumns works in two passes: names
 * first, with "rating" settled by its values, then unnamed columns by content. Both passes share a
 * taken set, so each Discs column is filled at most once.
 */
#include "ColumnMatching.h"

#include "ColumnAliases.h"
#include "ContentMatching.h"
#include "DiscColumns.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

QString matchKey(const QString& name) {
    // Compatibility decomposition splits an accented letter into its base letter and a combining
    // mark; the mark is neither letter nor digit and is dropped, so "Café" gives "cafe".
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.isLetterOrNumber())
            key += c.toCaseFolded();
    return key;
}

namespace {
// English names that say "rating" without saying whose.
const QStringList kEnglishRatingNames = {"Rating", "Ratings"};

void addName(QHash<QString, QString>& byKey, const QString& name, const QString& column) {
    const QString key = matchKey(name);
    // The first column added for a key keeps it, so the order of the adds in columnsByKey sets
    // precedence; a name without letters or digits gives an empty key and is skipped.
    if (!key.isEmpty() && !byKey.contains(key))
        byKey.insert(key, column);
}

// The window's captions in every language the program is translated into.
void addTranslatedCaptions(QHash<QString, QString>& byKey) {
    const QDir folder(QStringLiteral(":/translations"));
    for (const QString& file : folder.entryList({QStringLiteral("reelbox_*.qm")})) {
        QTranslator translator;
        // A translation catalogue that fails to load is skipped.
        if (!translator.load(folder.filePath(file)))
            continue;
        for (const DiscField& field : discFields())
            for (const QString& name : field.names)
                addName(byKey, translator.translate("MainWindow", name.toUtf8().constData()),
                        field.column);
    }
}

const QHash<QString, QString>& columnsByKey() {
    static const QHash<QString, QString> columns = [] {
        QHash<QString, QString> byKey;
        // The English rating names go in first, so their keys lead to kRatingOrReview.
        for (const QString& name : kEnglishRatingNames)
            addName(byKey, name, kRatingOrReview);
        for (const DiscField& field : discFields()) {
            addName(byKey, field.column, field.column);
            for (const QString& name : field.names)
                addName(byKey, name, field.column);
        }
        for (const ColumnAliases& aliases : columnAliases())
            for (const QString& name : aliases.names)
                addName(byKey, name, aliases.column);
        addTranslatedCaptions(byKey);
        return byKey;
    }();
    return columns;
}

QString withoutUnit(const QString& name) {
    // Removes every bracketed part: "Price (€)" becomes "Price ", whose key is "price".
    static const QRegularExpression unit(QStringLiteral("[\\(\\[][^\\)\\]]*[\\)\\]]"));
    return QString(name).remove(unit);
}
} // namespace

QString matchDiscColumn(const QString& sourceColumn) {
    const QHash<QString, QString>& byKey = columnsByKey();
    const QString column = byKey.value(matchKey(sourceColumn));
    // The full name is tried first, so the unit is only stripped when the full name matches
    // nothing.
    return column.isEmpty() ? byKey.value(matchKey(withoutUnit(sourceColumn))) : column;
}

QStringList matchDiscColumns(const QStringList& sourceColumns) {
    QVector<ColumnSample> columns;
    for (const QString& name : sourceColumns)
        columns.append({name, ImportValueType::Text, {}});
    return matchColumns(columns, ConversionContext());
}

QStringList matchColumns(const QVector<ColumnSample>& columns, const ConversionContext& context) {
    QStringList matched(columns.size());
    QSet<QString> taken;
    QVector<int> unnamed;
    for (int i = 0; i < columns.size(); ++i) {
        QString column = matchDiscColumn(columns.at(i).name);
        if (column.isEmpty()) {
            unnamed.append(i);
            continue;
        }
        // A "rating" name is settled by the column's values; an empty answer leaves it unmatched.
        if (column == kRatingOrReview)
            column = ratingOrReview(columns.at(i), context);
        // A column whose Discs column is already taken stays empty and is not tried again by
        // content.
        if (!column.isEmpty() && !taken.contains(column)) {
            matched[i] = column;
            taken.insert(column);
        }
    }
    // Content matching starts only after every name has been matched, so a matched name always
    // takes precedence over a guess from values.
    for (int i : unnamed) {
        const QString column = columnByContent(columns.at(i), context, taken);
        if (!column.isEmpty()) {
            matched[i] = column;
            taken.insert(column);
        }
    }
    return matched;
}
