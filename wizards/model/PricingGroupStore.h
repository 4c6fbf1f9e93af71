#pragma once

#include "core/model/HeldFigure.h"
#include "core/model/RecordStore.h"

#include <QString>
#include <array>
#include <optional>

// One pricing group (tbl_AP_Database1): a named set of curtain costing defaults that the
// curtain wizard picks to fill its boxes in one step.
struct PricingGroupRecord {
    int pk = 0;
    QString reference;
    QString description;
    QString date; // kept as read; the editor does not show it
    QString memo; // lines end with CR LF
    // Ext1 labour per width, Ext2 lining, Ext3 interlining, Ext4 tape, Ext5 fullness,
    // Ext6 hem allowance (inches): amounts, each kept as written ("1,250.00", "0.50", "2").
    std::array<HeldFigure, 6> figures{};
    QString roundUp; // Ext7, "ON" or "OFF" (automatic rounding up)
};

// The pricing groups' data, without widgets: the editor's row and the group numbers.
class PricingGroupStore : public RecordStore {
public:
    PricingGroupStore() : RecordStore(QStringLiteral("tbl_AP_Database1")) {}

    // The open group; nothing when there is no row. A Null column reads as empty, so the
    // editor keeps its box's default for it.
    std::optional<PricingGroupRecord> Read() const;
    SaveResult Save(const PricingGroupRecord& record, bool isNew, int userPK);
};
