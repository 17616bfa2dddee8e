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
    bool blnInMainGroup = false;
    QString strLine;
    while (stream.readLineInto(&strLine)) {
        strLine = strLine.trimmed();
        if (strLine.startsWith(u'['))
            blnInMainGroup = strLine == QLatin1String("[Desktop Entry]");
        else if (blnInMainGroup && strLine.startsWith(QLatin1String("Exec=")))
            return strLine.mid(5).trimmed();
    }
    return QString();
}

// The command's first word; a quoted program name keeps its blanks.
QString programOfCommand(const QString& strCommand) {
    if (strCommand.startsWith(u'"'))
        return strCommand.mid(1).section(u'"', 0, 0);
    return strCommand.section(u' ', 0, 0);
}
} // namespace

SystemInfoPlaces SystemInfoPlaces::standard() {
    return {QStringLiteral("/usr/share/applications/org.kde.kinfocenter.desktop"),
            QStringLiteral("/usr/bin"), QStringLiteral("hardinfo")};
}

SystemInfoPlaces SystemInfoPlaces::current() {
    return installedPlaces().value_or(standard());
}

void SystemInfoPlaces::setCurrent(const SystemInfoPlaces& places) {
    installedPlaces() = places;
}

bool readDesktopEntryProgram(const QString& strEntryPath, QString& strProgram) {
    strProgram.clear();
    QFile entry(strEntryPath);
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString strName = programOfCommand(execKeyOf(entry));
    if (strName.isEmpty())
        return false;
    const QString strFound = QStandardPaths::findExecutable(strName);
    strProgram = strFound.isEmpty() ? strName : strFound;
    return true;
}
