/*
 * Builds the marketing-source list dialog entirely from SettingsListDialog, handing it the
 * dialog's names, the marketinglist.ini file, the "Market List" name and the two lines of guidance
 * text.
 */
#include "jobs/FrmMarketingList.h"

FrmMarketingList::FrmMarketingList(QWidget* parent)
    : SettingsListDialog(QStringLiteral("FrmMarketingList"), QStringLiteral("Marketing List"),
                         QStringLiteral("marketinglist.ini"), QStringLiteral("Market List"),
                         {QStringLiteral("Your marketing list, enter in where you do your advertising."),
                          QStringLiteral("NOTE: Any change to this list will change the list for every Check "
                                         "List in Veltora not just this Job.")},
                         parent) {}
