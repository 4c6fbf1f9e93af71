/*
 * Builds a window's item number from a counter taken through TakeNumber. With no counter it
 * returns an empty string, and a window not in the kinds table gets no prefix.
 */
#include "wizards/WizardItemNumber.h"

#include "core/data/EditorSave.h"

namespace wizarditems {

QString NewItemNumber(const QString& window, const QDate& day) {
    const WizardKind* kind = KindOf(window);
    const std::optional<int> counter =
        TakeNumber(QStringLiteral("tbl_AR_PaymentHistory"), window, QStringLiteral("NewItemNumber"));
    if (!counter)
        return QString();
    return ItemNumber(kind ? QString::fromLatin1(kind->prefix) : QString(), day, *counter);
}

} // namespace wizarditems
