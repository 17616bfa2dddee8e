#include "FieldTypes.h"

#include <QHash>

int fieldTypeFromDeclaration(const QString& strDeclaredType) {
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
    QString strWord = strDeclaredType.trimmed().section(u' ', 0, 0).toUpper();
    strWord = strWord.section(u'(', 0, 0);
    return types.value(strWord, adVariant);
}

bool isTextFieldType(int intType) { return intType == adVarWChar || intType == adLongVarWChar; }
