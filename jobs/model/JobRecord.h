#pragma once

#include "core/model/HeldFigure.h"

#include <QString>
#include <optional>

// One job (tbl_AR_Curtains) as the job editor reads and saves it. A text column that was
// Null (or could not be read) is left empty, so the editor's box keeps what it showed. The
// money and rate columns are figures: one that was Null is left empty, one that held no figure
// keeps that text, and neither is written. The three status flags are Booleans.
struct JobRecord {
    using Text = std::optional<QString>;
    using Figure = HeldFigure;

    int pk = 0;
    QString orderID; // "OR-" and five digits; written only with a new job
    QString created; // "dd-MMM-yyyy"; written only with a new job

    Text title;
    Text houseNo;
    Text address1;
    Text address2;
    Text address3;
    Text postCode;
    Text delHouseNo;
    Text delAddress1;
    Text delAddress2;
    Text delAddress3;
    Text delPostCode;
    Text contactPerson;    // Ext4
    Text telephone;        // Ext5
    Text mobile;           // Ext6
    Figure paidToDate;     // Payments
    Figure balance;        // Balance
    Text marketing;        // Marketing
    Text footNote;         // FootNote
    Text quickPayment4;    // DesQuick4
    Text quickPayment5;    // DesQuick5
    Text paymentDate4;     // DateQuick4
    Text paymentDate5;     // DateQuick5
    Figure paymentAmount4; // AmountQuick4
    Figure paymentAmount5; // AmountQuick5
    Text checkList;        // Ext7
    Text email;            // Ext8
    Text paymentDate1;     // Ext9
    Text paymentDate2;     // Ext10
    Text paymentDate3;     // Ext11
    Figure paymentAmount1; // Ext12
    Figure paymentAmount2; // Ext13
    Figure paymentAmount3; // Ext14
    Text moreNotes;        // Memo7
    Text customerKey;      // Ext3
    Text name;
    Text room;
    Text style;
    Text heading;
    Text trackSize;
    Text drop;
    Text notes;          // Memo
    Text productLines;   // Memo1
    Text itemLines;      // Memo2
    Text estimatePages;  // Memo3
    Figure totalPrice;   // TotalPrice
    Text fullAddress;    // FullAddress
    Text customerCode;   // CusID
    Text description;    // Description
    Text fittingDate;    // Ext16
    Text completionDate; // Ext15
    Figure vatRate;      // Ext20
    Text status;         // Status
    Text posted;         // Posted
    Figure budget;       // Lock
    Text createdVatRate; // Memo8

    std::optional<bool> live;      // Ext17
    std::optional<bool> lost;      // Ext18
    std::optional<bool> completed; // Ext19
};

// A text column of the job and the member that holds it. `written` is false for the
// columns other windows keep: the editor reads them but its save leaves them alone.
struct JobColumn {
    const char* name;
    JobRecord::Text JobRecord::*member;
    bool written = true;
};

// Every text column of the job, in the order the editor copies them into its boxes: the
// one list the store reads and writes and the editor maps to its boxes.
inline constexpr JobColumn kJobColumns[] = {
    {"Title", &JobRecord::title},
    {"HouseNo", &JobRecord::houseNo},
    {"Address1", &JobRecord::address1},
    {"Address2", &JobRecord::address2},
    {"Address3", &JobRecord::address3},
    {"PostCode", &JobRecord::postCode},
    {"DelHouseNo", &JobRecord::delHouseNo},
    {"DelAddress1", &JobRecord::delAddress1},
    {"DelAddress2", &JobRecord::delAddress2},
    {"DelAddress3", &JobRecord::delAddress3},
    {"DelPostCode", &JobRecord::delPostCode},
    {"Ext4", &JobRecord::contactPerson},
    {"Ext5", &JobRecord::telephone},
    {"Ext6", &JobRecord::mobile},
    {"Marketing", &JobRecord::marketing},
    {"FootNote", &JobRecord::footNote},
    {"DesQuick4", &JobRecord::quickPayment4},
    {"DesQuick5", &JobRecord::quickPayment5},
    {"DateQuick4", &JobRecord::paymentDate4},
    {"DateQuick5", &JobRecord::paymentDate5},
    {"Ext7", &JobRecord::checkList},
    {"Ext8", &JobRecord::email},
    {"Ext9", &JobRecord::paymentDate1},
    {"Ext10", &JobRecord::paymentDate2},
    {"Ext11", &JobRecord::paymentDate3},
    {"Memo7", &JobRecord::moreNotes},
    {"Ext3", &JobRecord::customerKey},
    {"Name", &JobRecord::name},
    {"Room", &JobRecord::room},
    {"Style", &JobRecord::style},
    {"Heading", &JobRecord::heading},
    {"TrackSize", &JobRecord::trackSize, false},
    {"Drop", &JobRecord::drop, false},
    {"Memo", &JobRecord::notes},
    {"Memo1", &JobRecord::productLines},
    {"Memo2", &JobRecord::itemLines},
    {"Memo3", &JobRecord::estimatePages},
    {"FullAddress", &JobRecord::fullAddress},
    {"CusID", &JobRecord::customerCode},
    {"Description", &JobRecord::description},
    {"Ext16", &JobRecord::fittingDate},
    {"Ext15", &JobRecord::completionDate},
    {"Status", &JobRecord::status},
    {"Posted", &JobRecord::posted, false}, // the sales documents' mark (JobStore::MarkPosted)
    {"Memo8", &JobRecord::createdVatRate},
};

// A money or rate column of the job and the member that holds it; the kind of figure is the
// schema's (FigureKindOf). Every one is written by the editor.
struct JobFigure {
    const char* name;
    JobRecord::Figure JobRecord::*member;
};
inline constexpr JobFigure kJobFigures[] = {
    {"Payments", &JobRecord::paidToDate},
    {"Balance", &JobRecord::balance},
    {"AmountQuick4", &JobRecord::paymentAmount4},
    {"AmountQuick5", &JobRecord::paymentAmount5},
    {"Ext12", &JobRecord::paymentAmount1},
    {"Ext13", &JobRecord::paymentAmount2},
    {"Ext14", &JobRecord::paymentAmount3},
    {"TotalPrice", &JobRecord::totalPrice},
    {"Ext20", &JobRecord::vatRate},
    {"Lock", &JobRecord::budget},
};

// The three status flags and the members that hold them.
struct JobFlag {
    const char* name;
    std::optional<bool> JobRecord::*member;
};
inline constexpr JobFlag kJobFlags[] = {
    {"Ext19", &JobRecord::completed},
    {"Ext18", &JobRecord::lost},
    {"Ext17", &JobRecord::live},
};
