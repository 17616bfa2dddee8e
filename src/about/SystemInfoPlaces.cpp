/*
 * Keeps the places the About box searches for a system-information program, replaceable
 * process-wide, and reads which program a desktop entry starts. readDesktopEntryProgram opens the
 * entry, takes the Exec value from its [Desktop Entry] group, keeps the command's first word and
 * resolves it on the search path.
 */
#include "SystemInfoPlaces.h"

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <optional>

namespace {
std::optional<SystemInfoPlaces>& installedPlaces() {
    static std::optional<SystemInfoPlaces> places;
    return places;
}

QString execKeyOf(QFile& entry) {
    QTextStream stream(&entry);
    bool inMainGroup = false;
    QString line;
    while (stream.readLineInto(&line)) {
        line = line.trimmed();
        // A group header turns the search on only for [Desktop Entry], so Exec keys of any other
        // group are skipped.
        if (line.startsWith(u'['))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Exec=")))
            return line.mid(5).trimmed();
    }
    return QString();
}

// The command's first word; a quoted program name keeps its blanks.
QString programOfCommand(const QString& command) {
    // For example "\"/opt/my tool\" --x" gives "/opt/my tool", while "hardinfo -x" gives
    // "hardinfo".
    if (command.startsWith(u'"'))
        return command.mid(1).section(u'"', 0, 0);
    return command.section(u' ', 0, 0);
}
} // namespace

SystemInfoPlaces SystemInfoPlaces::standard() {
    return {QStringLiteral("/usr/share/applications/org.kde.kinfocenter.desktop"),
            QStringLiteral("/usr/bin"), QStringLiteral("hardinfo")};
}

SystemInfoPlaces SystemInfoPlaces::current() {
    // Until setCurrent has run, standard() is used.
    return installedPlaces().value_or(standard());
}

void SystemInfoPlaces::setCurrent(const SystemInfoPlaces& places) {
    installedPlaces() = places;
}

bool readDesktopEntryProgram(const QString& entryPath, QString& program) {
    program.clear();
    QFile entry(entryPath);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString name = programOfCommand(execKeyOf(entry));
    if (name.isEmpty())
        return false;
    const QString found = QStandardPaths::findExecutable(name);
    // A name not found on the search path is still returned, so the launcher still gets a chance
    // to start it.
    program = found.isEmpty() ? name : found;
    return true;
}
