#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

class Session;

// The position (from 1) of the first element 1..count of ids equal to id, or -1.
qint16 findItemIndex(const QVector<qint32>& ids, qint16 count, qint32 id);

// The id of the newest DVD, or 0 when there is none.
qint32 setLatestDisc(Session& global);
// What the window says when there is no newest DVD.
QString noLatestDiscMessage();
