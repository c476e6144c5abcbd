// The part-line fields both editors share: a line shown in the fields and
// written back is the same line, a fibre code the fibre box cannot show
// shows as none, and a side whose edging is taken off keeps its index.
#include <gtest/gtest.h>

#include "COrderLineFields.h"

namespace {

COrder EdgedLine()
{
    COrder line;
    line.m_szNumber = "12";
    line.m_szName = "Side";
    line.m_szManufactured = "Desk";
    line.m_fLength = 720.5f;
    line.m_fWidth = 560;
    line.m_fThick = 18;
    line.m_nAmount = 4;
    line.m_byFibre = 2;
    line.m_nMaterial = 1;
    line.m_abEdge[0] = 1;
    line.m_anEdge[0] = 3;
    line.m_anEdge[2] = 5;  // held, but the side is not edged
    return line;
}

TEST(OrderLineFields, ALineShownAndWrittenBackIsTheSameLine)
{
    const COrder line = EdgedLine();
    const COrderEditFields f = OrderLineFields::FieldsOf(line);
    EXPECT_EQ(f.number, "12");
    EXPECT_EQ(f.name, "Side");
    EXPECT_EQ(f.quantity, 4);
    EXPECT_EQ(f.fibre, 2);
    EXPECT_EQ(f.edges, (std::array<int, 4>{3, -1, -1, -1}));

    const COrder back = OrderLineFields::FillAll(line, f, line.m_nMaterial, "Desk");
    EXPECT_EQ(back.m_szNumber, line.m_szNumber);
    EXPECT_EQ(back.m_szName, line.m_szName);
    EXPECT_EQ(back.m_szManufactured, "Desk");
    EXPECT_FLOAT_EQ(back.m_fLength, line.m_fLength);
    EXPECT_FLOAT_EQ(back.m_fWidth, line.m_fWidth);
    EXPECT_FLOAT_EQ(back.m_fThick, line.m_fThick);
    EXPECT_EQ(back.m_nAmount, line.m_nAmount);
    EXPECT_EQ(back.m_byFibre, line.m_byFibre);
    EXPECT_EQ(back.m_nMaterial, line.m_nMaterial);
    for (size_t side = 0; side < 4; ++side) {
        EXPECT_EQ(back.m_abEdge[side], line.m_abEdge[side]) << side;
        EXPECT_EQ(back.m_anEdge[side], line.m_anEdge[side]) << side;
    }
}

TEST(OrderLineFields, AFibreCodeTheBoxCannotShowShowsAsNone)
{
    COrder line = EdgedLine();
    line.m_byFibre = 7;
    EXPECT_EQ(OrderLineFields::FieldsOf(line).fibre, 0);
}

TEST(OrderLineFields, AGroupChangeTakesOnlyWhatWasTicked)
{
    COrderEditFields f = OrderLineFields::FieldsOf(EdgedLine());
    f.length = 300;
    f.quantity = 9;
    f.edges = {-1, 4, -1, -1};
    COrderEditProps take;
    take.quantity = true;
    take.edges = true;
    const COrder changed = OrderLineFields::Fill(EdgedLine(), f, take, 0);
    EXPECT_FLOAT_EQ(changed.m_fLength, 720.5f);  // not ticked
    EXPECT_EQ(changed.m_nMaterial, 1);           // not ticked
    EXPECT_EQ(changed.m_nAmount, 9);
    EXPECT_EQ(changed.m_abEdge[0], 0);
    EXPECT_EQ(changed.m_anEdge[0], 3);  // the edging taken off keeps its index
    EXPECT_EQ(changed.m_abEdge[1], 1);
    EXPECT_EQ(changed.m_anEdge[1], 4);
}

}  // namespace
