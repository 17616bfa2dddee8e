#pragma once

#include "DiscColumns.h"
#include "PageControls.h"

#include <QList>
#include <functional>

class QCheckBox;
class QGroupBox;

// A check box and the column of the flag it shows.
struct FlagBox {
    QCheckBox* box;
    const DiscColumn* column;
};

// The check boxes of the flags that discFields() places in the frame, in
// the table's order: named as the table says, captioned with the ampersand
// shown, heard by the field's spoken name. place puts the k-th box in the
// frame's layout; by default they stand one under the other.
QList<FlagBox> flagChecks(ControlRegistry& registry, QGroupBox* frame,
                          const std::function<void(QCheckBox*, int)>& place = {});
