// Catalogue, stock and parameter files of the older format, built by hand
// from the old layouts, are recognised, converted and rewritten.
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

using ConvertCatalogueTest = DbTest;

TEST_F(ConvertCatalogueTest, OldMaterialFileIsConvertedAndRewritten)
{
    // The old file has no header: records start at byte 0. Of 621 bytes only 601 make a whole
    // record, and the 20 left over are dropped in the rewrite.
    Golden g(601 + 20);  // one whole record and a cut tail
    g.Text(0, "Chipboard").F32(33, 11.5f).F32(37, 4.5f);
    // The four trims are whole numbers here and floats in the current layout. Both take four
    // bytes, so every field keeps its offset within the record and only the 8-byte header shifts
    // it in the file.
    g.I32(41, 10).I32(45, 10).I32(49, 15).I32(53, 15);
    g.I32(57, 1).I32(61, 1).I32(65, 1).I32(69, 1).F32(73, 0.5f).I32(77, 300).I32(81, 1).I32(85, 2500);
    // Fills part of the 512 reserved bytes (89 to 600) so that the last check can tell zeroed
    // bytes from copied ones.
    g.Text(89, "reserved bytes are ignored");
    Write("material.kvf", g.str());

    EXPECT_EQ(m_db.ReadMaterial(), 1);
    ASSERT_EQ(m_db.m_arMaterial.size(), 1u);
    const CMaterial& m = m_db.m_arMaterial[0];
    EXPECT_EQ(m.m_strName, "Chipboard");
    EXPECT_EQ(m.m_fCost, 11.5f);
    EXPECT_EQ(m.m_fWidCut, 4.5f);
    EXPECT_EQ(m.m_fDistBorderTop, 10.0f);
    EXPECT_EQ(m.m_fDistBorderBottom, 10.0f);
    EXPECT_EQ(m.m_fDistBorderLeft, 15.0f);
    EXPECT_EQ(m.m_fDistBorderRight, 15.0f);
    EXPECT_EQ(m.m_fDifMin, 0.5f);
    EXPECT_EQ(m.m_fWidCutMin, 300.0f);
    EXPECT_EQ(m.m_fCutMax, 2500.0f);

    const std::string file = Read("material.kvf");
    ASSERT_EQ(file.size(), 8u + 601);
    EXPECT_EQ(file.substr(0, 8), Golden().Header().str());
    EXPECT_EQ(F32At(file, 8 + 41), 10.0f);
    EXPECT_EQ(F32At(file, 8 + 85), 2500.0f);
    EXPECT_EQ(file.substr(8 + 89), std::string(512, '\0'));
}

TEST_F(ConvertCatalogueTest, OldEdgingFileIsConverted)
{
    Golden g(301);
    // The two prices are floats already and are carried over; the allowance is a whole number, so
    // 2 must become 2.0.
    g.Text(0, "Melamine").F32(33, 0.8f).F32(37, 1.0f).I32(41, 2);
    Write("edgetyp.kvf", g.str());
    EXPECT_EQ(m_db.ReadEdge(), 1);
    ASSERT_EQ(m_db.m_arEdge.size(), 1u);
    EXPECT_EQ(m_db.m_arEdge[0].m_fCost, 0.8f);
    EXPECT_EQ(m_db.m_arEdge[0].m_fAllowance, 2.0f);
    EXPECT_EQ(Read("edgetyp.kvf").substr(0, 8), Golden().Header().str());
}

TEST_F(ConvertCatalogueTest, OldSheetFileConvertsEveryWholeRecord)
{
    // Two whole records and 13 bytes of a third: the remainder yields no sheet.
    Golden g(28 * 2 + 13);
    for (int i = 0; i < 2; ++i) {
        const size_t r = 28 * static_cast<size_t>(i);
        // The length grows with i, so 2751 in the second sheet proves that it was read from its
        // own offset, 28 bytes on.
        g.I32(r, 0x11111111).I32(r + 4, 2750 + i).I32(r + 8, 1830).I32(r + 12, 16).I32(r + 16, 1).I32(r + 20, 4).I32(r + 24, 6);
    }
    Write("sheet.kvf", g.str());
    EXPECT_EQ(m_db.ReadSheet(), 1);
    ASSERT_EQ(m_db.m_arSheet.size(), 2u);
    EXPECT_EQ(m_db.m_arSheet[1].m_fLength, 2751.0f);
    EXPECT_EQ(m_db.m_arSheet[1].m_fWidth, 1830.0f);
    EXPECT_EQ(m_db.m_arSheet[1].m_fThick, 16.0f);
    EXPECT_EQ(m_db.m_arSheet[1].m_nFibre, 1);
    EXPECT_EQ(m_db.m_arSheet[1].m_nMaterial, 4);
    EXPECT_EQ(m_db.m_arSheet[1].m_nAmount, 6);
    EXPECT_EQ(Read("sheet.kvf").size(), 8u + 2 * 28);
    EXPECT_EQ(m_db.ReadSheet(), 1) << "read in the current layout from now on";
    EXPECT_EQ(m_db.m_arSheet.size(), 2u);
}

TEST_F(ConvertCatalogueTest, OldRestFileIsConverted)
{
    Golden g(112);
    g.I32(4, 800).I32(8, 350).I32(12, 18).I32(16, 0).I32(20, 2).I32(24, 1);
    // Y comes before X in the record, at 104 and 108; the different values 60 and 1200 would
    // expose a swap.
    g.I32(28, 12).I32(32, 3).Text(36, "Hall").Text(69, "Bath").I32(104, 60).I32(108, 1200);
    Write("waste.kvf", g.str());
    EXPECT_EQ(m_db.ReadWaste(), 1);
    ASSERT_EQ(m_db.m_arWaste.size(), 1u);
    const CSheetWaste& w = m_db.m_arWaste[0];
    EXPECT_EQ(w.m_fLength, 800.0f);
    EXPECT_EQ(w.m_nNumber, 12);
    EXPECT_EQ(w.m_nCart, 3);
    EXPECT_EQ(w.m_szOrder, "Hall");
    EXPECT_EQ(w.m_szOrderUse, "Bath");
    EXPECT_EQ(w.m_fY, 60.0f);
    EXPECT_EQ(w.m_fX, 1200.0f);
    EXPECT_EQ(Read("waste.kvf").size(), 8u + 112);
}

TEST_F(ConvertCatalogueTest, OldFileThatCannotBeRewrittenIsKept)
{
    Golden g(28);
    g.I32(4, 2750).I32(8, 1830).I32(12, 16).I32(24, 1);
    Write("sheet.kvf", g.str());
    // The rewrite goes through a .tmp file. A directory of that name makes its creation fail,
    // which stands for a disk or folder that cannot be written.
    std::filesystem::create_directory(File("sheet.kvf.tmp"));
    m_platform.ExpectMessage(StrId::MsgCannotCreateFile);
    // The record itself is convertible; the result is 0 because the rewrite failed, and the old
    // file must stay byte for byte as it was.
    EXPECT_EQ(m_db.ReadSheet(), 0);
    EXPECT_EQ(Read("sheet.kvf"), g.str());
}

TEST_F(ConvertCatalogueTest, OldParameterFileIsConverted)
{
    Golden g(508);
    g.I32(64, 10).I32(68, 12).I32(72, 14).I32(76, 16);
    g.F32(84, 4.4f).I32(108, 250).I32(132, 2600).I32(140, 100).I32(144, 60);
    g.F32(168, 0.25f).I32(180, 20).Text(303, "Workshop");
    // A field that took either word as it stands would show 7, while the unit and digit fields
    // below come out as 0 or 2.
    g.I32(468, 7).I32(488, 7);  // not present in the old block: replaced
    // This file lies directly in the working folder, so its path is built here instead of with
    // File().
    const std::filesystem::path param = m_work.Path() / "param.kvf";
    WriteFileBytes(param, g.str());

    EXPECT_EQ(m_db.ReadParam(), 1);
    EXPECT_EQ(m_db.m_fDistBorderTop, 10.0f);
    EXPECT_EQ(m_db.m_fDistBorderRight, 16.0f);
    // Converting this field like its neighbours would read the bits of 4.4 as a huge whole number.
    EXPECT_EQ(m_db.m_fWidCut, 4.4f) << "already a float";
    EXPECT_EQ(m_db.m_fWidCutMin, 250.0f);
    EXPECT_EQ(m_db.m_fCutMax, 2600.0f);
    EXPECT_EQ(m_db.m_fLenWaste, 100.0f);
    EXPECT_EQ(m_db.m_fWidWaste, 60.0f);
    // No value put into the old block is -1, so the conversion has to supply it.
    EXPECT_EQ(m_db.m_fScaleCommon, -1.0f);
    EXPECT_EQ(m_db.m_nPrintScale, 20);
    EXPECT_EQ(m_db.m_szEntName, "Workshop");
    EXPECT_EQ(m_db.m_nUnits, 0);
    EXPECT_EQ(m_db.m_nUnitSize, 0);
    EXPECT_EQ(m_db.m_nDigitSize, 0);
    EXPECT_EQ(m_db.m_nUnitSquare, 2);
    EXPECT_EQ(m_db.m_nDigitCut, 2);

    const std::string file = ReadFileBytes(param);
    // The 508-byte block keeps its size and gains the 8-byte header.
    ASSERT_EQ(file.size(), 516u);
    EXPECT_EQ(file.substr(0, 8), Golden().Header().str());
    EXPECT_EQ(F32At(file, 8 + 140), 100.0f);
}

}  // namespace
