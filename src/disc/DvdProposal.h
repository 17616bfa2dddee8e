#pragma once

#include "DiscColumns.h"
#include "DvdFacts.h"
#include "LookupStore.h"

#include <QVariant>

// One field a disc read gives a value for: what the DVD holds, what the disc
// says, and whether the value read should be written unless the user says no.
struct DvdFieldProposal {
    const DiscColumn* column = nullptr;
    QVariant current;
    QVariant read;
    bool ticked = false;

    bool differs() const { return current != read; }
};

struct DvdProposal {
    QVector<DvdFieldProposal> fields;
    // The regions the disc plays in when no one region row stands for them.
    QList<int> unmatchedRegions;
};

// The fields a disc's facts give values for, against the DVD's values and
// the collection's region rows. A field is ticked when the value read differs
// and the DVD's own is empty (a flag unset, a number 0); a value the user set
// to something else is left unticked.
DvdProposal proposeFields(const DvdFacts& facts, const DiscValues& current, const QVector<LookupRow>& regionRows);

// The region row standing for one region (1 to 8), or for every region (0):
// the row whose name's first number is the region's; 0 when there is none.
qint32 regionRow(int region, const QVector<LookupRow>& regionRows);

// A volume label made readable as a title: "ALIEN_DIRECTORS_CUT" gives
// "Alien Directors Cut".
QString readableLabel(const QString& label);
