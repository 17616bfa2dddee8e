#include "ImportCommand.h"

#include "ImportSource.h"
#include "ImportWriter.h"
#include "MsgBox.h"
#include "WholeCollectionMapping.h"
#include "MainWindow.h"

// An older Reelbox collection is imported whole, without the mapping dialog:
// its Discs table column for column, the lookup ids through their names.
void ImportCommand::importWhole(MainWindow& window, ImportSourceSettings settings,
                                const ConversionContext& context) {
    ImportSource discs;
    if (!discs.open(settings)) {
        MsgBox::show(discs.errorString());
        return;
    }
    int total = -1;
    for (const AccessTableInfo& table : discs.tables())
        if (table.name == QLatin1String("Discs"))
            total = int(table.rowCount);
    const ImportResult result = write(window, settings, wholeCollectionMapping(discs.columns()),
                                      context, ImportOptions(), total);
    report(window, result, settings.path);
}
