// The field tables themselves: a wrong offset in one would move or overlay a
// field in every file written from then on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "RecordFields.h"

namespace {

template <class R>
void ExpectSoundTable(const char* record)
{
    SCOPED_TRACE(record);
    size_t end = 0;
    std::set<std::string_view> members;
    for (const FieldDef<R>& f : RecordLayout<R>::kFields) {
        EXPECT_GE(f.offset, end) << "the field at " << f.offset << " overlaps the one before it";
        EXPECT_GT(f.size, 0u) << f.offset;
        EXPECT_LE(f.End(), RecordLayout<R>::kSize) << "the field at " << f.offset << " reaches past the image";
        if (!f.member.empty()) {
            EXPECT_TRUE(members.insert(f.member).second) << "a member stored twice, at " << f.offset;
        }
        end = f.End();
    }
}

TEST(RecordFields, EachTableIsInOffsetOrderWithinItsImageWithoutOverlaps)
{
    ExpectSoundTable<CInfo>("order header");
    ExpectSoundTable<CManufactured>("article");
    ExpectSoundTable<COrder>("order line");
    ExpectSoundTable<CDtl>("placed part");
    ExpectSoundTable<CCut>("cut");
    ExpectSoundTable<CCart>("plan");
    ExpectSoundTable<CSheet>("sheet");
    ExpectSoundTable<CSheetWaste>("rest");
    ExpectSoundTable<CMaterial>("material");
    ExpectSoundTable<CEdge>("edging");
    ExpectSoundTable<std::string>("part name");
    ExpectSoundTable<CDataBase>("parameter block");
}

// The plan's part entries and its last field fill the image exactly, as
// the single-plan writes by offset rely on.
TEST(RecordFields, PlanPartsAreStoredAsWholePartImages)
{
    constexpr auto& parts = FieldOf<&CCart::m_dtl>();
    EXPECT_EQ(parts.kind, FieldKind::Record);
    EXPECT_EQ(parts.size, CCart::kMaxDtl * CDtl::kImageSize);
    EXPECT_EQ(FieldOf<&CCart::m_bWaste>().End(), CCart::kImageSize);
}

// A table entry reads and writes only its own bytes: the rest of the buffer
// is left alone by a single field's write (the header marks are rewritten in
// place this way).
TEST(RecordFields, OneFieldWritesOnlyItsOwnBytes)
{
    CInfo header;
    header.m_wOpened = 0x0102;
    uint8_t bytes[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    constexpr auto& opened = FieldOf<&CInfo::m_wOpened>();
    opened.Store(header, bytes + 2);
    EXPECT_EQ(bytes[1], 0xEE);
    EXPECT_EQ(bytes[2], 0x02);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(bytes[4], 0xEE);
    CInfo read;
    opened.Load(read, bytes + 2);
    EXPECT_EQ(read.m_wOpened, 0x0102);
}

}  // namespace
