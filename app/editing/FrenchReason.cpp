/*
 * Turns a failure's reason into a QString, raising its first letter on request; empty text stays
 * empty.
 */
#include "app/editing/FrenchReason.h"

namespace velorine {

QString FrenchReason(const FailureReason& reason, bool ownLine) {
    QString text = QString::fromStdString(FrenchText(reason));
    if (ownLine && !text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace velorine
