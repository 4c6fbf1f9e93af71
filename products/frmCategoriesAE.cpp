/*
 * Builds the category editor from the shared name-and-description editor, giving it category
 * captions and a category store it takes ownership of.
 */
#include "products/frmCategoriesAE.h"

#include "products/model/CategoryStore.h"

namespace {

const NameDescriptionForm kCategoryForm{
    "frmCategoriesAE", "Category", "Description Name", "Full Description", "Category Name", "Remarks", false};

} // namespace

frmCategoriesAE::frmCategoriesAE(QWidget* parent)
    : NameDescriptionEditor(kCategoryForm, std::make_unique<CategoryStore>(), parent) {}
