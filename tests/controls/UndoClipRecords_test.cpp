/*
 * Checks that two small records, an undo change and a clipboard list, start in their empty state
 * and copy by value. A default undo change acts as a group mark, and a cleared clip leaves earlier
 * copies untouched.
 */
#include <gtest/gtest.h>

#include "CUndoChange.h"
#include "RClip.h"

TEST(CUndoChange, DefaultIsGroupMarkAndCopiesCarryAllValues)
{
    const CUndoChange mark;
    EXPECT_EQ(mark.m_nDtl, -1);
    EXPECT_TRUE(mark.IsGroupMark());

    CUndoChange change;
    change.m_nDtl = 12;
    change.m_fX = 10.5f;
    change.m_fY = -3.25f;
    change.m_fLength = 600;
    change.m_fWidth = 350.5f;
    const CUndoChange copy(change);
    EXPECT_EQ(copy.m_nDtl, 12);
    EXPECT_EQ(copy.m_fX, 10.5f);
    EXPECT_EQ(copy.m_fY, -3.25f);
    EXPECT_EQ(copy.m_fLength, 600.0f);
    EXPECT_EQ(copy.m_fWidth, 350.5f);

    CUndoChange assigned = copy;
    // Assignment must overwrite the 12 with -1 to turn a real change back into a mark.
    assigned = mark;
    EXPECT_TRUE(assigned.IsGroupMark());
}

TEST(RClip, ClearClipEmptiesCountAndIndexes)
{
    RClip clip;
    EXPECT_EQ(clip.m_nCount, 0);
    clip.ClearClip();
    EXPECT_EQ(clip.m_nCount, 0);
    EXPECT_TRUE(clip.m_arIndex.empty());

    // The count is a separate field and has to be raised along with the index list; repeated
    // indexes are kept.
    for (uint16_t line : {3, 3, 3, 5, 0, 9, 9}) {
        clip.m_arIndex.push_back(line);
        ++clip.m_nCount;
    }
    const RClip copy = clip;
    clip.ClearClip();
    EXPECT_EQ(clip.m_nCount, 0);
    EXPECT_TRUE(clip.m_arIndex.empty());
    EXPECT_EQ(copy.m_nCount, 7);
    EXPECT_EQ(copy.m_arIndex.size(), 7u);
}
