#pragma once

#include <QStringList>
#include <QVector>

// The positions of texts in the order a person of the user's language expects:
// letter case and accents come after the letters themselves, so "alien" sits
// beside "Alien" and "Émilie" among the E's. Equal texts keep their order.
QVector<int> collatedOrder(const QStringList& texts);
