/*
 * Maps the type written in a column's declaration to one of the ad type codes, and tells which
 * codes are text.
 */
#include "FieldTypes.h"

#include <QHash>

int fieldTypeFromDeclaration(const QString& declaredType) {
    static const QHash<QString, int> types = {
        {"INTEGER", adInteger},   {"LONG", adInteger},          {"INT", adInteger},
        {"COUNTER", adInteger},   {"SMALLINT", adSmallInt},     {"SHORT", adSmallInt},
        {"TINYINT", adUnsignedTinyInt}, {"BYTE", adUnsignedTinyInt}, {"DATE", adDate},
        {"DATETIME", adDate},     {"CURRENCY", adCurrency},     {"MONEY", adCurrency},
        {"BOOLEAN", adBoolean},   {"BIT", adBoolean},           {"YESNO", adBoolean},
        {"REAL", adDouble},       {"DOUBLE", adDouble},         {"FLOAT", adDouble},
        {"TEXT", adVarWChar},     {"VARCHAR", adVarWChar},      {"CHAR", adVarWChar},
        {"LONGTEXT", adLongVarWChar}, {"MEMO", adLongVarWChar}, {"OLEOBJECT", adLongVarBinary},
        {"BLOB", adLongVarBinary}, {"LONGBINARY", adLongVarBinary},
    };
    // Only the first word counts, upper-cased, with a size in brackets dropped: "varchar(149) not
    // null" gives VARCHAR, hence adVarWChar.
    QString word = declaredType.trimmed().section(u' ', 0, 0).toUpper();
    word = word.section(u'(', 0, 0);
    // An unknown or empty declaration gives adVariant.
    return types.value(word, adVariant);
}

bool isTextFieldType(int type) {
    // Both the short and the long text codes count, so CHAR and MEMO columns are text too.
    return type == adVarWChar || type == adLongVarWChar;
}
