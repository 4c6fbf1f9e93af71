#pragma once

#include "core/model/NameDescriptionStore.h"

// The product categories' data, without widgets: the category editor's row, the
// category numbers and the rule for deleting a category.
class CategoryStore : public NameDescriptionStore {
public:
    CategoryStore()
        : NameDescriptionStore(QStringLiteral("tbl_IC_Category"), "CategoryName", "Description") {}

    // The category named exactly "NEW" stays: new products fall back on it. Anyone may
    // delete any other. Nothing, with the database's error in `error`, when the category
    // cannot be read.
    static std::optional<DeleteVerdict> CheckDelete(int pk, rt::ErrorInfo* error = nullptr);
};
