// The load sequence of the record editors: the store opened, the caption, then the new
// record's number or the stored row, and where it stops.
#include "core/data/EditorLoad.h"
#include "core/model/RecordStore.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/MainDatabaseTest.h"

#include <QFile>
#include <QWidget>

namespace {

using EditorLoadTest = test::MainDatabaseTest;

TEST_F(EditorLoadTest, OpensCaptionsThenNumbersOrFills) {
    constexpr auto Stop = OnOpenFailure::Stop;
    constexpr auto GoOn = OnOpenFailure::GoOn;
    struct Case {
        const char* name;
        const char* table;
        bool isNew;
        bool numbered; // what the numbering step answers
        OnOpenFailure onFailure;
        bool opens;
        const char* caption;
        const char* steps; // the editor's own steps run, in order
        bool reported;     // shown and logged
    };
    // A store that cannot open ("nowhere") either stops before the caption or, with GoOn, goes on
    // to the caption and its step. A new record whose numbering step answers false runs the step
    // but reports that the editor does not open.
    const Case cases[] = {
        {"new record", "tbl_AR_Salesman", true, true, Stop, true, "Create New Entry", "number", false},
        {"no number", "tbl_AR_Salesman", true, false, Stop, false, "Create New Entry", "number", false},
        {"stored record", "tbl_AR_Salesman", false, true, Stop, true, "Edit Entry", "fill", false},
        {"unreadable store stops", "nowhere", false, true, Stop, false, "", "", true},
        {"unreadable store goes on", "nowhere", false, true, GoOn, true, "Edit Entry", "fill", true},
        {"unreadable store numbers", "nowhere", true, true, GoOn, true, "Create New Entry", "number", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is removed first, so ErrorLogText holds only this case's entry.
        QFile::remove(path("Error.log"));
        prompts().clear();
        // A reported failure shows one message box, so its answer is queued before the load.
        if (c.reported)
            prompts().answerMsg(vb::vbOK);
        QWidget editor;
        editor.setObjectName("frmTest");
        RecordStore store(c.table);
        QStringList steps;
        // In each case here LoadEditor sets the caption and then runs only one of the two steps,
        // chosen by isNew. For a new record, the number step's answer becomes the result.
        const bool opens = LoadEditor(
            editor, store, 1, c.isNew,
            [&] {
                steps << "number";
                return c.numbered;
            },
            [&] { steps << "fill"; }, c.onFailure);
        EXPECT_EQ(opens, c.opens);
        EXPECT_EQ(editor.windowTitle(), c.caption);
        EXPECT_EQ(steps.join(','), c.steps);
        ASSERT_EQ(prompts().shown().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(prompts().shown()[0].title, "Application Error");
            // The log entry ends with the form's object name and Form_Load between tilde runs,
            // followed by CR LF.
            EXPECT_TRUE(test::ErrorLogText().endsWith("~~~~~frmTest~~~~~Form_Load\r\n"))
                << test::ErrorLogText().toStdString();
        }
    }
}

} // namespace
