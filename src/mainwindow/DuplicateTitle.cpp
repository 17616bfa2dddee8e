#include "DuplicateTitle.h"

#include "DuplicateTitles.h"
#include "MsgBox.h"
#include "RowReader.h"

#include <QCoreApplication>

namespace {
bool collectionHasTitle(Connection& connection, const QString& title) {
    const QString key = titleKey(title);
    RowReader reader(connection, QStringLiteral("SELECT strTitle FROM Discs"));
    while (reader.next()) {
        if (titleKey(reader.textValue(0)) == key) {
            reader.restart();
            return true;
        }
    }
    return false;
}
} // namespace

std::optional<bool> askToAddDuplicate(Connection& connection, const QString& title) {
    if (!collectionHasTitle(connection, title))
        return std::nullopt;
    const QString question =
        QCoreApplication::translate(
            "DuplicateTitle", "A DVD titled \"%1\" is already in the collection. Add another one?")
            .arg(title.trimmed());
    return MsgBox::show(question, QCoreApplication::translate("DuplicateTitle", "Add DVD"),
                        MsgBoxButtons::YesNo) == MsgBoxAnswer::Yes;
}
