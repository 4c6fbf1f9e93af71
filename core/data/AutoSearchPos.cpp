/*
 * Builds the Pos variant: equality first, and the job date substitutions plus "Main Telephone"
 * searched as HomeT.
 */
#include "core/data/AutoSearchPos.h"

AutoSearchPos::AutoSearchPos(QWidget* parent)
    : AutoSearch(QStringLiteral("AutoSearchPos"), QStringLiteral("Auto Search Pos"), kOpEqual,
                 JobDateSubstitutions() +
                     QList<FieldSubstitution>{{QStringLiteral("Main Telephone"), QStringLiteral("HomeT")}},
                 parent) {}
