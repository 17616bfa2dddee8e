/*
 * Keeps one pair of splitter sizes per arrangement. The pairs are loaded from QSettings when the
 * splitter is made and written back by save(). arrange() first records the live sizes under the
 * outgoing arrangement if the splitter is visible. It then switches orientation, vertical only for
 * TableBelow, and applies the stored pair or the default weights. While the splitter is hidden,
 * those sizes are also kept pending, and showEvent applies them again once it has geometry of its
 * own.
 */
#include "PaneSplitter.h"

#include <QSettings>
#include <utility>

namespace {
const QString kOrganisation = QStringLiteral("Reelbox");
const QString kApplication = QStringLiteral("Reelbox");

// Entries that are not positive integers are dropped, and only exactly two survivors count. For
// example, [300, 0, 500] gives [300, 500], while [300] gives an empty list, so the caller falls
// back to firstSizes.
QList<int> storedSizes(const QString& key) {
    QList<int> sizes;
    for (const QVariant& size : QSettings(kOrganisation, kApplication).value(key).toList())
        if (size.toInt() > 0)
            sizes << size.toInt();
    return sizes.size() == 2 ? sizes : QList<int>();
}
} // namespace

PaneSplitter::PaneSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("splMain"));
    setChildrenCollapsible(false);
    for (Arrangement arrangement :
         {Arrangement::TreeBeside, Arrangement::TableBeside, Arrangement::TableBelow}) {
        // An arrangement with no valid stored pair stays out of m_sizes, so arrange() uses its
        // first sizes.
        const QList<int> sizes = storedSizes(settingsKey(arrangement));
        if (!sizes.isEmpty())
            m_sizes.insert(int(arrangement), sizes);
    }
}

QString PaneSplitter::settingsKey(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::TreeBeside:
        return QStringLiteral("window/splitTree");
    case Arrangement::TableBeside:
        return QStringLiteral("window/splitDetails");
    case Arrangement::TableBelow:
        // TableBelow falls through to the key after the switch, which also answers any value
        // outside the enum.
        break;
    }
    return QStringLiteral("window/splitDetailsBelow");
}

// Weights rather than pixels: the splitter shares its size out in their proportion.
QList<int> PaneSplitter::firstSizes(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::TreeBeside:
        return {2000, 5000};
    case Arrangement::TableBeside:
        return {5000, 5000};
    case Arrangement::TableBelow:
        // Falls through to the return below, like settingsKey.
        break;
    }
    return {4000, 6000};
}

void PaneSplitter::arrange(Arrangement arrangement) {
    // The live sizes belong to the arrangement being left; they are recorded only while shown, so
    // hidden sizes never overwrite a remembered pair.
    if (isVisible())
        m_sizes.insert(int(m_arrangement), sizes());
    m_arrangement = arrangement;
    setOrientation(arrangement == Arrangement::TableBelow ? Qt::Vertical : Qt::Horizontal);
    // The remembered pair for this arrangement, or its first weights when none is known yet.
    m_pendingSizes = m_sizes.value(int(arrangement), firstSizes(arrangement));
    setSizes(m_pendingSizes);
    // Shown, the sizes have taken effect and nothing is left pending; hidden, they wait for
    // showEvent.
    if (isVisible())
        m_pendingSizes.clear();
}

// Sizes set before the splitter had its own are shared out again once it
// has: a window that grows afterwards would otherwise give the pages all of it.
void PaneSplitter::showEvent(QShowEvent* event) {
    QSplitter::showEvent(event);
    if (!m_pendingSizes.isEmpty())
        setSizes(std::exchange(m_pendingSizes, {}));
}

void PaneSplitter::save() {
    if (isVisible())
        m_sizes.insert(int(m_arrangement), sizes());
    QSettings stored(kOrganisation, kApplication);
    // Only arrangements in m_sizes are written; the others keep whatever the settings held. The
    // QVariantList form is what storedSizes reads back with toList().
    for (auto it = m_sizes.cbegin(); it != m_sizes.cend(); ++it)
        stored.setValue(settingsKey(Arrangement(it.key())),
                        QVariantList(it.value().cbegin(), it.value().cend()));
}
