/*
 * Runs the program inside a scenario process. The constructor creates the application object and
 * routes message boxes and fatal-error ends into one failure count. start or startAsUser then
 * opens the window and waits until the tree is painted. After that, the helpers find, scroll to
 * and click DVD nodes, each waiting for the repaint that follows. succeeded holds while a window
 * exists and nothing unexpected was counted.
 */
#include "ProgramUnderTest.h"

#include "BenchClock.h"
#include "DiscTree.h"
#include "FatalError.h"
#include "ReelboxApplication.h"
#include "MsgBox.h"
#include "PaintWatch.h"
#include "QuietProcessor.h"
#include "ScenarioReport.h"
#include "StartUp.h"
#include "fillTree.h"
#include "MainWindow.h"

#include <QLineEdit>
#include <QTest>

namespace {
// An untimed step that changes nothing on the screen paints nothing: this
// long is waited for instead.
constexpr int kSettleMs = 500;
} // namespace

ProgramUnderTest::ProgramUnderTest(const ScenarioContext& context)
    : m_app(std::make_unique<ReelboxApplication>(context.argc, context.argv)),
      m_folder(context.folderPath) {
    m_app->setApplicationName(QStringLiteral("Reelbox"));
    // Yes/No questions are answered Yes so that commands carry on. Any other box is reported with
    // its text, counted as a failure and dismissed with Ok.
    MsgBox::setHandler([this](const MsgBoxRequest& request) {
        if (request.buttons == MsgBoxButtons::YesNo)
            return MsgBoxAnswer::Yes;
        ++m_unexpected;
        ScenarioReport::error(QStringLiteral("message box: ") + request.text);
        return MsgBoxAnswer::Ok;
    });
    FatalError::setEndHandler([this](int) { ++m_unexpected; });
}

ProgramUnderTest::~ProgramUnderTest() {
    // The window is destroyed while this object's message-box handler is still installed, so boxes
    // shown during closing are still counted.
    m_window.reset();
    MsgBox::setHandler({});
}

bool ProgramUnderTest::start() {
    return showAndWait(false);
}

bool ProgramUnderTest::startAsUser() {
    return showAndWait(true);
}

bool ProgramUnderTest::showAndWait(bool asUser) {
    m_window = startProgram(m_folder);
    // The start moment is taken after startProgram returns, and it is set even when no window was
    // made.
    m_startedNs = monotonicNs();
    if (!m_window)
        return false;
    // The watch is made before the window is shown, so the first paint of the tree cannot slip by.
    PaintWatch watch(m_window->controls().tree->viewport());
    if (asUser)
        showProgram(*m_window);
    else
        m_window->show();
    m_shownNs = monotonicNs();
    if (!watch.waitUntilIdle()) {
        ScenarioReport::error(QStringLiteral("the tree was never painted"));
        return false;
    }
    // startAsUser waits for the processor to go quiet and stores when that quiet began. start
    // stores the moment the paint settled.
    m_idleNs = asUser ? waitUntilProcessorQuiet() : monotonicNs();
    if (m_idleNs < 0) {
        ScenarioReport::error(QStringLiteral("the processor never came to rest"));
        return false;
    }
    return succeeded();
}

bool ProgramUnderTest::succeeded() const {
    return m_window && m_unexpected == 0;
}

TreeNode* ProgramUnderTest::dvdNodeAt(double fraction) {
    TreeNodes& nodes = m_window->controls().tree->nodes();
    // Node indexes run from 1 to count(), and the scan skips the leading non-disc nodes. For
    // example, with count 101 and the first disc at 2, discCount is 100: fraction 0.5 picks 2 + 50
    // = 52, and fraction 1.0 is bounded to 2 + 99 = 101, the last disc.
    int firstDVD = 1;
    while (firstDVD <= nodes.count() && !nodes.item(firstDVD)->isDisc())
        ++firstDVD;
    const int discCount = nodes.count() - firstDVD + 1;
    // With no disc node, firstDVD ends at count() + 1, so discCount is 0.
    if (discCount < 1)
        return nullptr;
    return nodes.item(firstDVD + qBound(0, int(fraction * discCount), discCount - 1));
}

TreeNode* ProgramUnderTest::openDvdAt(double fraction) {
    TreeNode* node = dvdNodeAt(fraction);
    if (!node) {
        ScenarioReport::error(QStringLiteral("the collection is empty"));
        return nullptr;
    }
    revealNode(node);
    clickNode(node);
    settle(m_window->controls().pages.titleEdit);
    return node;
}

void ProgramUnderTest::revealNode(TreeNode* node) {
    DiscTree* tree = m_window->controls().tree;
    PaintWatch watch(tree->viewport());
    tree->scrollTo(tree->discModel().indexOf(node));
    // The result is ignored, because scrolling to a node that is already visible paints nothing
    // and simply waits out kSettleMs.
    watch.waitUntilIdle(kSettleMs);
}

void ProgramUnderTest::clickNode(TreeNode* node) {
    DiscTree* tree = m_window->controls().tree;
    // The click goes to the centre of the node's row as it is laid out now, so the node must have
    // been revealed first for that point to lie in the viewport.
    const QRect place = tree->visualRect(tree->discModel().indexOf(node));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

void ProgramUnderTest::settle(QWidget* painted) {
    PaintWatch watch(painted);
    // The result is ignored: a step that paints nothing only costs kSettleMs.
    watch.waitUntilIdle(kSettleMs);
}

void reportUntilIdle(PaintWatch& watch, const char* key, qint64 beforeNs) {
    // On a timeout only the error is reported, and no time is recorded under key.
    if (!watch.waitUntilIdle()) {
        ScenarioReport::error(QStringLiteral("no repaint after the action"));
        return;
    }
    ScenarioReport::milliseconds(key, beforeNs, monotonicNs());
}
