#pragma once

#include "Scenario.h"

#include <QString>
#include <memory>

class MainWindow;
class QWidget;
class ReelboxApplication;
struct TreeNode;

// The program as a user starts it, inside a scenario process: its own
// application object, every confirmation answered Yes, and any other
// message box counted as a failure of the scenario.
class ProgramUnderTest {
public:
    explicit ProgramUnderTest(const ScenarioContext& context);
    ~ProgramUnderTest();

    // Opens the main window, shows it and waits until the tree is painted and
    // the program is idle. False (and the reason reported) on failure.
    bool start();
    // The same as the program's own start: the window placed as it was last
    // and the collection's care after start-up, waiting until the tree is
    // painted and then until the processor is quiet, whichever thread used it.
    bool startAsUser();
    MainWindow& window() { return *m_window; }

    // The DVD node at a place in the tree's order (0.5: halfway down).
    TreeNode* dvdNodeAt(double fraction);
    // Scrolls the tree to the node and waits until that is painted.
    void revealNode(TreeNode* node);
    // Clicks a node in the tree's viewport as the mouse would.
    void clickNode(TreeNode* node);
    // Reveals and clicks the DVD at that place and waits until its page is
    // shown; none (the reason reported) in an empty collection.
    TreeNode* openDvdAt(double fraction);
    // Lets the program finish what an untimed step left to do, so that it
    // does not count in the next figure.
    void settle(QWidget* painted);
    // The message boxes that were not confirmations; a scenario fails on one.
    int unexpectedMessages() const { return m_unexpected; }
    bool succeeded() const;

    qint64 startedNs() const { return m_startedNs; }
    qint64 shownNs() const { return m_shownNs; }
    qint64 idleNs() const { return m_idleNs; }

private:
    bool showAndWait(bool asUser);

    std::unique_ptr<ReelboxApplication> m_app;
    std::unique_ptr<MainWindow> m_window;
    QString m_folder;
    int m_unexpected = 0;
    qint64 m_startedNs = 0, m_shownNs = 0, m_idleNs = 0;
};

// Waits until the widget is painted and the program is idle again after the
// action, and reports the time from beforeNs as keyText.
void reportUntilIdle(class PaintWatch& watch, const char* keyText, qint64 beforeNs);
