#pragma once

#include <QList>
#include <QString>

// A text that did not fit its cell and was cut: the DVD's title and the
// column it was in.
struct CutText {
    QString title;
    QString column;
};

// What the user is told after an export that cut texts; empty when none was.
QString cutTextsMessage(const QList<CutText>& cuts);
