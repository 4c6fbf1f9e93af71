#pragma once

// The windows each subsystem registers in place of their placeholders (each list ends with
// a null), for the tests that make every one of them as the main window does.
namespace test {

inline constexpr const char* kProductsFormNames[] = {"frmCategories",
                                                     "frmExcel",
                                                     "frmProduct",
                                                     "FrmProductsEA",
                                                     "FrmProductChange",
                                                     "frmProductsInOnlineStore",
                                                     "FrmProductsNOTInOnlineStore",
                                                     "frmProductManager",
                                                     nullptr};
inline constexpr const char* kSuppliersFormNames[] = {
    "frmSupplier",       "FrmSuppliersWB", "FrmSuppliersPYDB", "frmSuppliersBook", "frmStockOnOrder",
    "frmStockOnOrderAE", nullptr};
inline constexpr const char* kWizardsFormNames[] = {
    "FrmConvert",        "MainWizard", "WizardForBlinds", "WizardNewBlinds", "WizardCushions", "WizardPelmet",
    "FrmTieBacksWizard", "WizardTemp", "WizardLabour",    "frmDiary",        nullptr};

} // namespace test
