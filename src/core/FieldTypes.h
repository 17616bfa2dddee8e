#pragma once

#include <QString>

// Field type codes as the collection's callers know them.
enum FieldType : int {
    adSmallInt = 2,
    adInteger = 3,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBoolean = 11,
    adVariant = 12,
    adUnsignedTinyInt = 17,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adLongVarBinary = 205,
};

// The type code of a column by the first word of its declared type.
int fieldTypeFromDeclaration(const QString& declaredType);
bool isTextFieldType(int type);
