// The handle tables and contexts over pixels of the caller's own.
#include <gtest/gtest.h>

#include "platform/common/gdi/handle_table.h"
#include "platform/reference/gdi/target_dc.h"

namespace {

// Checks the answer 0 from a context asked for over no framebuffer and from a handle table with no
// room left.
TEST(TargetContext, NoContextOverNoPixels) {
    EXPECT_EQ(platform::gdi::CreateTargetDC({}), 0);
}

TEST(HandleTable, AFullTableAnswersZero) {
    platform::gdi::HandleTable<int> table(platform::gdi::HandleKind::Pen);
    std::vector<WORD> handles;
    for (WORD handle = table.Add(0); handle != 0; handle = table.Add(0)) handles.push_back(handle);
    EXPECT_EQ(handles.size(), 256u);
    ASSERT_TRUE(table.Remove(handles[7]));
    const WORD again = table.Add(1);
    EXPECT_NE(again, 0);
    // Removing one entry makes room for one more, but under a new handle, so the stale one finds
    // nothing.
    EXPECT_NE(again, handles[7]);
    EXPECT_EQ(table.Find(handles[7]), nullptr);
    EXPECT_EQ(*table.Find(again), 1);
}

}  // namespace
