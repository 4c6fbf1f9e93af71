#include "core/data/frmSearch.h"

// Sets up the shared search dialog with its name, title, the contains operator and the job date
// substitutions.
frmSearch::frmSearch(QWidget* parent)
    : SearchDialog(QStringLiteral("frmSearch"), QStringLiteral("Search Records"), kOpContains,
                   JobDateSubstitutions(), parent) {}
