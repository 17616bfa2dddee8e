// Find as you type: a word typed key by key into the find box.
#include "BenchClock.h"
#include "DiscTree.h"
#include "FindFilter.h"
#include "PaintWatch.h"
#include "ProgramUnderTest.h"
#include "Scenario.h"
#include "ScenarioReport.h"
#include "MainWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace {
// A director's name from the generated collection, typed without its accent:
// the first keys find many DVDs, the last ones few.
const QString kTypedWord = QStringLiteral("kieslowski");

// Ctrl+F, timed until the focus is in the box ("ctrl_f_ms") and until the
// collection's texts, read in the background meanwhile, are in memory ("load_ms").
QLineEdit* openFindBox(ProgramUnderTest& program) {
    MainWindow& window = program.window();
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtFind"));
    auto* action = window.findChild<QAction*>(QStringLiteral("mnuFind"));
    if (!box || !action) {
        ScenarioReport::error(QStringLiteral("no find box"));
        return nullptr;
    }
    const qint64 beforeNs = monotonicNs();
    action->trigger();
    ScenarioReport::milliseconds("ctrl_f_ms", beforeNs, monotonicNs());
    window.findFilter().readNow();
    ScenarioReport::milliseconds("load_ms", beforeNs, monotonicNs());
    return box;
}
} // namespace

// Each key press until the filtered tree is painted and the program idle: the
// median and the worst over the word.
int runFindAsYouType(const ScenarioContext& context) {
    ProgramUnderTest program(context);
    if (!program.start())
        return 1;
    QLineEdit* box = openFindBox(program);
    if (!box)
        return 1;
    QWidget* viewport = program.window().controls().tree->viewport();
    program.settle(viewport);
    std::vector<double> times;
    for (QChar key : kTypedWord) {
        PaintWatch watch(viewport);
        const qint64 beforeNs = monotonicNs();
        QTest::keyClick(box, key.toLatin1());
        if (!watch.waitUntilIdle()) {
            ScenarioReport::error(QStringLiteral("no repaint after a key"));
            return 1;
        }
        times.push_back(millisecondsBetween(beforeNs, monotonicNs()));
    }
    std::sort(times.begin(), times.end());
    ScenarioReport::value("ms", times[times.size() / 2]);
    ScenarioReport::value("worst_ms", times.back());
    ScenarioReport::value("found", program.window().findFilter().shownCount());
    if (box->text() != kTypedWord || program.window().findFilter().shownCount() == 0)
        ScenarioReport::error(QStringLiteral("the word typed found nothing"));
    return program.succeeded() ? 0 : 1;
}
