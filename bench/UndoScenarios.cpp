// Edit > Undo of a deletion in a large collection.
#include "BenchClock.h"
#include "DiscTree.h"
#include "PaintWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "MainWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

// A DVD halfway down is opened and deleted, then Edit > Undo is timed until
// the DVD's node is back and the tree painted.
int runUndoDelete(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    MainWindow& window = program.window();
    WindowControls& c = window.controls();
    TreeNode* node = program.dvdNodeAt(0.5);
    auto* undo = window.findChild<QAction*>(QStringLiteral("mnuUndo"));
    if (!node || !undo) {
        ScenarioReport::error(QStringLiteral("the collection is empty or has no Undo"));
        return 1;
    }
    const QString keyText = node->key();
    program.revealNode(node);
    program.clickNode(node);
    program.settle(c.pages.titleEdit);
    c.deleteButton->click();
    program.settle(c.tree->viewport());
    const int nodesBefore = c.tree->nodes().count();
    PaintWatch watch(c.tree->viewport());
    const qint64 beforeNs = monotonicNs();
    undo->trigger();
    ScenarioReport::milliseconds("ms", beforeNs, monotonicNs());
    reportUntilIdle(watch, "idle_ms", beforeNs);
    if (c.tree->nodes().count() != nodesBefore + 1 || !c.tree->nodes().find(keyText))
        ScenarioReport::error(QStringLiteral("Undo brought no node back"));
    return program.succeeded() ? 0 : 1;
}
