#pragma once

#include "AccessFormat.h"

// A collection in the older Access layout (see hasReelboxLayout): its
// Discs table, imported whole.
class CollectionFormat : public AccessFormat {
public:
    QString name() const override { return QStringLiteral("collection"); }
    bool canRead(const QString& path) const override;
    bool open(const ImportSourceSettings& settings) override;
    bool hasTables() const override { return false; }
    bool importsWhole() const override { return true; }
};
