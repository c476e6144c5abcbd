// The parameter file "param.kvf" of the working directory.
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

// The default parameter file, byte by byte from the table of defaults.
Bytes DefaultParamFile()
{
    // The 516 bytes are the 8-byte version header and a 508-byte block. The last value set below
    // ends at 8 + 500 + 4 = 512, so the size has to be given up front to cover the final 4 bytes.
    Golden g(516);
    g.Header();
    const size_t b = 8;  // the block starts after the version header
    g.U8(b + 51, 15);
    g.I32(b + 80, 1);
    g.I32(b + 88, 2);
    g.I32(b + 92, 1);
    g.F32(b + 108, 270.0f);
    g.I32(b + 116, 1);
    g.F32(b + 132, 3500.0f);
    g.I32(b + 136, 1);
    g.F32(b + 140, 100.0f);
    g.F32(b + 144, 50.0f);
    g.I32(b + 148, 1);
    g.I32(b + 152, 1);
    g.I32(b + 160, 1);
    g.F32(b + 168, -1.0f);
    g.I32(b + 172, 1);
    g.I32(b + 180, 10);
    g.I32(b + 188, 1);
    // The elements are single bytes, so sizeof is also their count. The eight values fill block
    // offsets 208 to 215, directly before the 16-bit value at 216.
    const uint8_t sizes[] = {1, 20, 40, 35, 40, 50, 30, 40};
    for (size_t i = 0; i < sizeof sizes; ++i) g.U8(b + 208 + i, sizes[i]);
    g.U16(b + 216, 467);
    g.U16(b + 218, 45);
    g.Text(b + 449, "$");
    g.I32(b + 488, 2);
    g.I32(b + 492, 2);
    g.I32(b + 496, 2);
    g.I32(b + 500, 2);
    return g.bytes();
}

// The tests reach the file both through ReadParam and WriteParam and directly by its path, so a
// mistake made alike in reading and writing still shows in the bytes.
class ParamFileTest : public DbTest {
protected:
    std::filesystem::path Param() const { return m_work.Path() / "param.kvf"; }
};

TEST_F(ParamFileTest, MissingFileGivesTheDefaultsAndWritesThem)
{
    // A missing file is no failure: the result is 0, as for a good read, and no message appears.
    EXPECT_EQ(m_db.ReadParam(), 0);
    EXPECT_EQ(ToBytes(ReadFileBytes(Param())), DefaultParamFile());
    EXPECT_EQ(m_db.m_fScaleCommon, -1.0f);
    EXPECT_EQ(m_db.m_szEntCurrency, "$");
    EXPECT_TRUE(m_platform.Shown().empty());
}

TEST_F(ParamFileTest, EveryFieldSurvivesAWriteAndARead)
{
    // Reading first creates the file and fills the block with defaults, so the values changed
    // below are the difference from a known state.
    m_db.ReadParam();
    m_db.m_fDistBorderTop = 1.5f;
    m_db.m_fDistBorderRight = 4.25f;
    m_db.m_fWidCut = 4.4f;
    m_db.m_nNestDirect = 1;
    m_db.m_fCutMax = 2800;
    m_db.m_fLenWaste = 120;
    m_db.m_bEdgeView = 1;
    m_db.m_nPrintScale = 0;
    m_db.m_byCountCart = 9;
    m_db.m_wStructArrange = 0x7F;
    m_db.m_szEntName = "Мебель ООО";  // stored in the code page, read back as UTF-8
    m_db.m_szEntTel = "+7 123 45 67";
    m_db.m_szEntCurrency = "EUR";
    m_db.m_fCutPrice = 0.75f;
    m_db.m_fEntNDS = 20;
    m_db.m_nUnits = 1;
    m_db.m_nDigitCut = 3;
    m_db.m_fEdgeAllowance = 2;
    m_db.m_fScaleCommon = 0.5f;
    ASSERT_EQ(m_db.WriteParam(), 1);
    const std::string image = ReadFileBytes(Param());
    ASSERT_EQ(image.size(), 516u);
    // Block offsets are shifted by 8 for the header. These direct checks pin positions in the
    // file, which a write and read through the same code would not do.
    EXPECT_EQ(F32At(image, 8 + 76), 4.25f);
    EXPECT_EQ(I32At(image, 8 + 468), 1);
    // The name takes one byte a letter in the code page, 10 bytes in all, and the eleventh is the
    // terminating zero. The zero is appended as a string of its own because a literal converted to
    // std::string ends at its first zero.
    EXPECT_EQ(image.substr(8 + 303, 11), "\xCC\xE5\xE1\xE5\xEB\xFC \xCE\xCE\xCE" + std::string(1, '\0'));

    // A second object starts without the values set above, so what it holds after ReadParam cannot
    // be left over from m_db.
    CDataBase other;
    EXPECT_EQ(other.ReadParam(), 0);
    EXPECT_EQ(other.m_fDistBorderTop, 1.5f);
    EXPECT_EQ(other.m_fWidCut, 4.4f);
    EXPECT_EQ(other.m_nNestDirect, 1);
    EXPECT_EQ(other.m_fCutMax, 2800);
    EXPECT_EQ(other.m_fLenWaste, 120);
    EXPECT_EQ(other.m_bEdgeView, 1);
    EXPECT_EQ(other.m_nPrintScale, 0);
    EXPECT_EQ(other.m_byCountCart, 9);
    EXPECT_EQ(other.m_wStructArrange, 0x7F);
    EXPECT_EQ(other.m_szEntName, "Мебель ООО");
    EXPECT_EQ(other.m_szEntTel, "+7 123 45 67");
    EXPECT_EQ(other.m_szEntCurrency, "EUR");
    EXPECT_EQ(other.m_fCutPrice, 0.75f);
    EXPECT_EQ(other.m_fEntNDS, 20);
    EXPECT_EQ(other.m_nUnits, 1);
    EXPECT_EQ(other.m_nDigitCut, 3);
    EXPECT_EQ(other.m_fEdgeAllowance, 2);
    EXPECT_EQ(other.m_fScaleCommon, -1.0f) << "the common scale is never taken from the file";
}

TEST_F(ParamFileTest, ShortFileIsKeptAsideAndReplacedByTheDefaults)
{
    // One byte short of the 472 that the next test accepts, so the two tests together hold the
    // limit from both sides.
    const std::string damaged = "dbvr" + std::string(467, '\x5A');  // 471 bytes
    WriteFileBytes(Param(), damaged);
    EXPECT_EQ(m_db.ReadParam(), 0);
    EXPECT_EQ(ReadFileBytes(m_work.Path() / "param.kvf.bak"), damaged);
    EXPECT_EQ(ToBytes(ReadFileBytes(Param())), DefaultParamFile());
}

TEST_F(ParamFileTest, FileOf472BytesIsReadAsFarAsItGoes)
{
    Bytes file = DefaultParamFile();
    // 472 is 8 + 464, and m_fCutPrice occupies block offsets 460 to 463, so the cut falls right
    // behind it.
    file.resize(472);
    StoreF32(file.data() + 8 + 64, 2.0f);
    StoreF32(file.data() + 8 + 460, 1.25f);  // m_fCutPrice, the last field the file holds
    WriteFileBytes(Param(), ToString(file));
    // The default image has 0 at block offset 468, where m_nUnits is stored. A surviving 1
    // therefore shows that the read neither cleared the field nor gave it the default.
    m_db.m_nUnits = 1;        // beyond the file's end: kept
    m_db.m_nUnitSquare = 5;
    EXPECT_EQ(m_db.ReadParam(), 0);
    EXPECT_EQ(m_db.m_fDistBorderTop, 2.0f);
    EXPECT_EQ(m_db.m_fCutPrice, 1.25f);
    EXPECT_EQ(m_db.m_nUnits, 1);
    EXPECT_EQ(m_db.m_nUnitSquare, 5);
    EXPECT_EQ(ReadFileBytes(Param()).size(), 472u) << "a read never rewrites a good file";
}

TEST_F(ParamFileTest, DefaultsKeepTheFieldsWithoutADefault)
{
    m_db.m_fCutPrice = 3.5f;
    m_db.m_fEntNDS = 18;
    m_db.m_nReserved396 = 396;
    m_db.m_abReserved[5] = 9;
    m_db.SetParamDefaults();
    // The second call shows that repeating the defaults does not disturb the kept fields either.
    m_db.SetParamDefaults();
    EXPECT_EQ(m_db.m_fCutPrice, 3.5f);
    EXPECT_EQ(m_db.m_fEntNDS, 18);
    EXPECT_EQ(m_db.m_nReserved396, 396);
    EXPECT_EQ(m_db.m_abReserved[5], 9);
    // The array is only partly covered by the defaults: element 0 gets 15 while element 5 keeps
    // its 9.
    EXPECT_EQ(m_db.m_abReserved[0], 15);
}

TEST_F(ParamFileTest, FailedWriteKeepsTheOldFileAndReportsFailure)
{
    m_db.ReadParam();
    const std::string before = ReadFileBytes(Param());
    // A directory that has the temporary file's name makes creating that file fail, so the write
    // stops before param.kvf is replaced.
    std::filesystem::create_directory(m_work.Path() / "param.kvf.tmp");
    m_db.m_nPrintScale = 50;
    m_platform.ExpectMessage(StrId::MsgCannotCreateFile);
    EXPECT_EQ(m_db.WriteParam(), 0);
    EXPECT_EQ(ReadFileBytes(Param()), before);
}

TEST_F(ParamFileTest, FileBusyElsewhereIsNotOverwritten)
{
    m_db.ReadParam();
    // The contents are taken before the lock exists, as the reference for the comparison after the
    // refused write.
    const std::string before = ReadFileBytes(Param());
    CForeignLock lock(Param(), true);
    m_platform.ExpectMessage(StrId::MsgCannotOpenOptions);
    // A busy file gives -1, unlike a missing or short one, which gives 0 and is replaced by
    // defaults.
    EXPECT_EQ(m_db.ReadParam(), -1);
    m_platform.ExpectMessage(StrId::MsgFileBusy);
    EXPECT_EQ(m_db.WriteParam(), 0);
    EXPECT_EQ(ReadFileBytes(Param()), before);
    EXPECT_EQ(m_db.m_nNestDirect, 2) << "the defaults are in use";
}

TEST_F(ParamFileTest, MaterialValuesLoadIntoTheBlockOnlyForAValidIndex)
{
    m_db.ReadParam();
    // The distances 5, 6, 7 and 8 differ from one another so that a swapped pair would show: 5
    // must arrive as the top border and 8 as the right one.
    CMaterial chip("Chipboard", 10, 5, 6, 7, 8, 4.5f, 1, 300, 0, 0, 1, 2500);
    m_db.m_arMaterial.push_back(chip);
    // With one material in the list, -1 and 1 are the nearest indexes on either side of the valid
    // 0. The cut width still being 0 afterwards shows that a refused index changes nothing.
    EXPECT_FALSE(m_db.GetMaterialParam(-1));
    EXPECT_FALSE(m_db.GetMaterialParam(1));
    EXPECT_EQ(m_db.m_fWidCut, 0);
    EXPECT_TRUE(m_db.GetMaterialParam(0));
    EXPECT_EQ(m_db.m_fDistBorderTop, 5);
    EXPECT_EQ(m_db.m_fDistBorderRight, 8);
    EXPECT_EQ(m_db.m_fWidCut, 4.5f);
    EXPECT_EQ(m_db.m_bDifMin, 1);
    EXPECT_EQ(m_db.m_fWidCutMin, 300);
    EXPECT_EQ(m_db.m_nNestDirect, 0);
    EXPECT_EQ(m_db.m_bThroughCut, 0);
    EXPECT_EQ(m_db.m_fCutMax, 2500);
    EXPECT_EQ(m_db.m_bCutEdgeWaste, 1) << "a global setting, not a material's";
}

}  // namespace

namespace {

// The converter may find the file emptied since it was looked at: nothing is
// copied from it and the defaults are written.
TEST_F(ParamFileTest, ConverterOfAnEmptyFileCopiesNothing)
{
    WriteFileBytes(Param(), "");
    // Success is 1 here, while ReadParam reports it as 0.
    EXPECT_EQ(m_db.ConvertDataParam(), 1);
    EXPECT_EQ(ReadFileBytes(Param()).size(), 8u + CDataBase::kParamSize);
}

}  // namespace
