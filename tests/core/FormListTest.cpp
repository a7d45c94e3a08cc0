/*
 * Checks the list that ranks the open windows: 1 is the front one, higher numbers lie further
 * back, and 0 means closed. Setting a slot's state to 1 opens it or brings it to the front, and 0
 * closes it.
 */
#include <gtest/gtest.h>

#include "core/FormList.h"
#include "platform/RunError.h"

using namespace torva;

namespace {

struct Ranks {
    int map, key, text;
};

Ranks Read(const tFormListClass& list)
{
    return {list.GetFormState(MapFormSlot), list.GetFormState(KeyFormSlot),
            list.GetFormState(TextFormSlot)};
}

} // namespace

TEST(FormList, OpenActivateCloseKeepsTheOrder)
{
    tFormListClass list;
    EXPECT_EQ(list.GetCount(), 7);
    list.SetFormState(MapFormSlot, 1);
    list.SetFormState(KeyFormSlot, 1);
    list.SetFormState(TextFormSlot, 1);
    Ranks r = Read(list);
    EXPECT_EQ(r.map, 3);
    EXPECT_EQ(r.key, 2);
    EXPECT_EQ(r.text, 1);

    // The map moves from rank 3 to 1, and the two windows that were ahead of it each step back by
    // one: the key from 2 to 3, the text from 1 to 2.
    list.SetFormState(MapFormSlot, 1);
    r = Read(list);
    EXPECT_EQ(r.map, 1);
    EXPECT_EQ(r.key, 3);
    EXPECT_EQ(r.text, 2);

    list.SetFormState(KeyFormSlot, 0);
    r = Read(list);
    EXPECT_EQ(r.map, 1);
    EXPECT_EQ(r.key, 0);
    EXPECT_EQ(r.text, 2);

    // Closing the key again changes nothing.
    list.SetFormState(KeyFormSlot, 0);
    r = Read(list);
    EXPECT_EQ(r.map, 1);
    EXPECT_EQ(r.key, 0);
    EXPECT_EQ(r.text, 2);

    EXPECT_EQ(list.GetFormState(5), 0);
}

TEST(FormList, ActivatingTheFrontWindowKeepsRanks)
{
    tFormListClass list;
    list.SetFormState(MapFormSlot, 1);
    list.SetFormState(ProfileFormSlot, 1);
    // The window is already in front, so nothing may be pushed back a second time.
    list.SetFormState(ProfileFormSlot, 1);
    EXPECT_EQ(list.GetFormState(ProfileFormSlot), 1);
    EXPECT_EQ(list.GetFormState(MapFormSlot), 2);
}

TEST(FormList, SlotsOutsideTheListAreRangeErrors)
{
    // Slots run from 1 to 7, so 0 and 8 are the nearest wrong numbers on either side.
    tFormListClass list;
    EXPECT_THROW(list.GetFormState(0), ERangeError);
    EXPECT_THROW(list.GetFormState(8), ERangeError);
    EXPECT_THROW(list.SetFormState(8, 1), ERangeError);
}
