#include "platform/runtime/program_copy.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/tests/temp_folder.h"

namespace vx::rt {
namespace {

// Each copy holds the lowest number free while it starts; an ended copy's number is free again.
TEST(ProgramCopy, TakesTheLowestNumberNoRunningCopyHolds) {
    test::TempFolder dir;
    auto first = std::make_unique<ProgramCopy>(dir.path() / "config");
    const ProgramCopy second(dir.path() / "config");
    EXPECT_EQ(first->number(), 0);
    EXPECT_EQ(second.number(), 1);
    first.reset();
    EXPECT_EQ(ProgramCopy(dir.path() / "config").number(), 0);
    const ProgramCopy third(dir.path() / "config");
    EXPECT_EQ(third.number(), 0);
    EXPECT_EQ(ProgramCopy(dir.path() / "other").number(), 0) << "another configuration folder counts its own";
    EXPECT_EQ(ProgramCopy("/proc/vetrix").number(), 0) << "a folder that cannot be made";
}

}  // namespace
}  // namespace vx::rt
