// The benchmark: "reelbox-bench --data FOLDER" generates the collections and
// measures; "reelbox-bench --scenario NAME --folder FOLDER --data FOLDER" is
// one measurement, as the bench starts it (and as a profiler can);
// "reelbox-bench --screenshot FILE --folder FOLDER" saves the statistics
// window's picture. The generator runs as "--generate COUNT --folder FOLDER"
// and "--large-cover --data FOLDER".
#include "BenchRun.h"
#include "CollectionGenerator.h"
#include "Scenario.h"
#include "ScenarioReport.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

namespace {
// Returns the argument after the first occurrence of name, or an empty string when name is absent
// or comes last. For example, a trailing "--runs" gives empty, so runAll keeps its default.
QString option(const QStringList& arguments, const QString& name) {
    const qsizetype i = arguments.indexOf(name);
    return i >= 0 && i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
}

// Exit status 2 marks a usage error, apart from the 1 that a failed scenario returns.
int usage() {
    std::fprintf(stderr,
                 "usage: reelbox-bench --data FOLDER [--sizes 1000,10000,100000] [--runs 3] "
                 "[--only SCENARIO,...]\n"
                 "       reelbox-bench --scenario NAME --folder FOLDER --data FOLDER\n"
                 "Sizes over 100000 (e.g. --sizes 1000000) measure start-up, the views and "
                 "find only.\n");
    return 2;
}

int runOneScenario(int& argc, char** argv, const QStringList& arguments) {
    // A platform the caller has already set is kept; otherwise the scenario draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Scenario* scenario = findScenario(option(arguments, QStringLiteral("--scenario")));
    // A table entry with a null run counts as unknown, since there is nothing to measure, so it
    // also prints the usage message.
    if (!scenario || !scenario->run)
        return usage();
    const ScenarioContext context{argc, argv, option(arguments, QStringLiteral("--folder")),
                                  option(arguments, QStringLiteral("--data"))};
    // An exception that escapes a scenario becomes an "error=" line and exit 1, so the bench reads
    // a failure and not an abnormal end.
    try {
        return scenario->run(context);
    } catch (const std::exception& error) {
        ScenarioReport::error(QString::fromLocal8Bit(error.what()));
        return 1;
    }
}

int runScreenshot(int& argc, char** argv, const QStringList& arguments) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const ScenarioContext context{argc, argv, option(arguments, QStringLiteral("--folder")),
                                  option(arguments, QStringLiteral("--data"))};
    // There is no scenario lookup here: the picture is always of the statistics window.
    return saveStatsScreenshot(context, option(arguments, QStringLiteral("--screenshot")));
}

// Drawing covers needs the application object of a GUI.
int runGenerator(int& argc, char** argv, const QStringList& arguments) {
    // Set unconditionally, unlike in the scenario paths: the generator only draws offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        // When both flags are given, --large-cover wins and only --data is read.
        if (arguments.contains(QStringLiteral("--large-cover"))) {
            generateLargeCover(option(arguments, QStringLiteral("--data")));
            return 0;
        }
        generateCollection(option(arguments, QStringLiteral("--folder")),
                           option(arguments, QStringLiteral("--generate")).toInt());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

int runAll(const QStringList& arguments) {
    BenchOptions options;
    options.dataFolder = option(arguments, QStringLiteral("--data"));
    // The data folder is the only option a full run requires.
    if (options.dataFolder.isEmpty())
        return usage();
    if (const QString sizeList = option(arguments, QStringLiteral("--sizes"));
        !sizeList.isEmpty()) {
        // A given --sizes list replaces the default sizes instead of adding to them. An item that
        // is not a number becomes 0, so "1000,abc" gives sizes 1000 and 0.
        options.sizes.clear();
        for (const QString& size : sizeList.split(u','))
            options.sizes.append(size.toInt());
    }
    if (const QString runs = option(arguments, QStringLiteral("--runs")); !runs.isEmpty())
        options.runCount = qMax(1, runs.toInt());
    if (const QString only = option(arguments, QStringLiteral("--only")); !only.isEmpty())
        options.onlyScenarios = only.split(u',');
    return runBench(options);
}
} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The first matching flag chooses the mode, in this order: --scenario wins over --screenshot,
    // and both win over the generator flags. With none of them, the full bench runs.
    if (arguments.contains(QStringLiteral("--scenario")))
        return runOneScenario(argc, argv, arguments);
    if (arguments.contains(QStringLiteral("--screenshot")))
        return runScreenshot(argc, argv, arguments);
    if (arguments.contains(QStringLiteral("--generate")) ||
        arguments.contains(QStringLiteral("--large-cover")))
        return runGenerator(argc, argv, arguments);
    return runAll(arguments);
}
