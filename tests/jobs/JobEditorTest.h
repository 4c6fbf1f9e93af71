#pragma once

#include "jobs/FrmCurtainsAE.h"
#include "tests/support/JobEditorOpening.h"
#include "tests/support/JobTest.h"

#include <memory>

namespace test {

// The main window started, the next job numbered 12 and no VAT, for tests of the job
// editor on its own.
class JobEditorTest : public JobTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        start();
        prompts().clear();
        setNextJobNumber(12);
        setCompanyRate("0");
    }
    // An editor loaded and activated as the job list opens it, not yet shown.
    static std::unique_ptr<FrmCurtainsAE> editor(int state, int pk = 0) { return OpenJobEditor(state, pk); }
};

} // namespace test
