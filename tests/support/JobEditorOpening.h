#pragma once

#include "jobs/FrmCurtainsAE.h"

#include <gtest/gtest.h>
#include <memory>

namespace test {

// The job editor as the job list opens it, loaded and activated but not shown: on the stored job
// `pk` (`state` 1), or on a new job (`state` 0).
inline std::unique_ptr<FrmCurtainsAE> OpenJobEditor(int state, int pk = 0) {
    auto e = std::make_unique<FrmCurtainsAE>();
    e->State = state;
    e->PK = pk;
    EXPECT_TRUE(e->Form_Load());
    e->Form_Activate();
    return e;
}

} // namespace test
