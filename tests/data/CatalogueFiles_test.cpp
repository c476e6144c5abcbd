// The catalogue and stock files of the database folder, byte by byte.
#include "DbTestSupport.h"
#include "RcrStringIds.h"

namespace {

using CatalogueFilesTest = DbTest;

// Pins the byte layout of the five catalogue and stock files and the way they behave when short,
// missing, busy or impossible to write. Golden builds the expected bytes by offset; a test
// compares them with what a Write method produced, then reads the file back into the arrays.
// SampleMaterial fills every field stored in a material record. The reads replace the arrays of
// m_db, so a test that reads back sees the file and not its own earlier values.
CMaterial SampleMaterial()
{
    CMaterial m;
    m.m_strName = "Дуб 16";
    m.m_fCost = 12.5f;
    m.m_fWidCut = 4.4f;
    // Four different borders, so that two swapped offsets would show in the comparison.
    m.m_fDistBorderTop = 1;
    m.m_fDistBorderBottom = 2;
    m.m_fDistBorderLeft = 3;
    m.m_fDistBorderRight = 4;
    m.m_nNestDirect = 1;
    m.m_bThroughCut = 1;
    m.m_bDifMin = 1;
    m.m_bWidCutMin = 1;
    m.m_fDifMin = 0.5f;
    m.m_fWidCutMin = 270;
    m.m_bCutMax = 1;
    m.m_fCutMax = 2500;
    return m;
}

TEST_F(CatalogueFilesTest, MaterialRecordHasItsOwnFieldOrder)
{
    m_db.m_arMaterial = {SampleMaterial(), CMaterial()};
    ASSERT_EQ(m_db.WriteMaterial(), 1);
    // Header of 8 bytes, then 601 per material. The fields end at byte 89 of a record, and the
    // rest of it is compared too.
    Golden g(8 + 2 * 601);
    g.Header();
    // The name is stored in one byte per letter, the Cyrillic code page 1251, while the source
    // text is UTF-8; reading has to convert it back.
    g.Text(8, "\xc4\xf3\xe1 16");
    // The name field takes 33 bytes, so the cost follows at 33 and the kerf at 37 without padding
    // between them.
    g.F32(8 + 33, 12.5f).F32(8 + 37, 4.4f);
    g.F32(8 + 41, 1).F32(8 + 45, 2).F32(8 + 49, 3).F32(8 + 53, 4);
    g.I32(8 + 57, 1).I32(8 + 61, 1).I32(8 + 65, 1).I32(8 + 69, 1);
    g.F32(8 + 73, 0.5f).F32(8 + 77, 270).I32(8 + 81, 1).F32(8 + 85, 2500);
    EXPECT_EQ(ToBytes(Read("material.kvf")), g.bytes());

    // Emptied first, so that the two entries can only come from the file.
    m_db.m_arMaterial.clear();
    EXPECT_EQ(m_db.ReadMaterial(), 1);
    ASSERT_EQ(m_db.m_arMaterial.size(), 2u);
    const CMaterial& m = m_db.m_arMaterial[0];
    EXPECT_EQ(m.m_strName, "Дуб 16");
    EXPECT_EQ(m.m_fCost, 12.5f);
    EXPECT_EQ(m.m_fWidCut, 4.4f);
    EXPECT_EQ(m.m_fDistBorderTop, 1);
    EXPECT_EQ(m.m_fDistBorderRight, 4);
    EXPECT_EQ(m.m_nNestDirect, 1);
    EXPECT_EQ(m.m_bWidCutMin, 1);
    EXPECT_EQ(m.m_fDifMin, 0.5f);
    EXPECT_EQ(m.m_fWidCutMin, 270);
    EXPECT_EQ(m.m_fCutMax, 2500);
    EXPECT_EQ(m_db.m_arMaterial[1].m_strName, "");
}

TEST_F(CatalogueFilesTest, MaterialCutShortAfterItsNameIsStillAdded)
{
    Golden g;
    // The file ends at byte 47: the cost fills 41 to 44, and only two of the four bytes of the
    // kerf are left.
    g.Header().Text(8, "Pine").F32(8 + 33, 7.0f).F32(8 + 37, 3.0f).Size(8 + 33 + 6);
    Write("material.kvf", g.str());
    EXPECT_EQ(m_db.ReadMaterial(), 1);
    ASSERT_EQ(m_db.m_arMaterial.size(), 1u);
    EXPECT_EQ(m_db.m_arMaterial[0].m_strName, "Pine");
    EXPECT_EQ(m_db.m_arMaterial[0].m_fCost, 7.0f);
    EXPECT_EQ(m_db.m_arMaterial[0].m_fWidCut, 0) << "the field the file does not hold whole";
}

TEST_F(CatalogueFilesTest, EdgingRecordRoundTrip)
{
    CEdge e("ABS 2mm", 1.5f, 9.0f);
    e.m_fAllowance = 3;
    e.m_fLength = 100;  // run-time totals are not stored
    e.m_nAmount = 5;
    m_db.m_arEdge = {e};
    ASSERT_EQ(m_db.WriteEdge(), 1);
    Golden g(8 + 301);
    // The record is 301 bytes, of which the name and three numbers use 45. The allowance comes
    // last, at 41.
    g.Header().Text(8, "ABS 2mm").F32(8 + 33, 1.5f).F32(8 + 37, 9.0f).F32(8 + 41, 3);
    EXPECT_EQ(ToBytes(Read("edgetyp.kvf")), g.bytes());
    EXPECT_EQ(m_db.ReadEdge(), 1);
    ASSERT_EQ(m_db.m_arEdge.size(), 1u);
    EXPECT_EQ(m_db.m_arEdge[0].m_strName, "ABS 2mm");
    EXPECT_EQ(m_db.m_arEdge[0].m_fReserved, 9.0f);
    EXPECT_EQ(m_db.m_arEdge[0].m_fAllowance, 3);
    // The totals set above were 100 and 5; they come back as 0 because the file has no place for
    // them.
    EXPECT_EQ(m_db.m_arEdge[0].m_fLength, 0);
    EXPECT_EQ(m_db.m_arEdge[0].m_nAmount, 0);
}

TEST_F(CatalogueFilesTest, SheetFileTakesWholeRecordsAndIsCutOnWrite)
{
    Golden g;
    g.Header();
    for (int i = 0; i < 5; ++i) {
        // Sheets take 28 bytes each. The first four hold none of the fields set here, so the
        // length starts at r + 4.
        const size_t r = 8 + 28 * static_cast<size_t>(i);
        g.F32(r + 4, 2800.0f + i).F32(r + 8, 2070).F32(r + 12, 16).I32(r + 16, i % 2).I32(r + 20, i).I32(r + 24, 10 + i);
    }
    // Three whole records and 10 bytes of a fourth. The partial one is dropped, whereas a material
    // cut short after its name is kept.
    Write("sheet.kvf", g.str().substr(0, 8 + 28 * 3 + 10));
    EXPECT_EQ(m_db.ReadSheet(), 1);
    ASSERT_EQ(m_db.m_arSheet.size(), 3u);
    // Record 2 shows that the stride is right: length 2800 + 2, material 2, quantity 10 + 2.
    EXPECT_EQ(m_db.m_arSheet[2].m_fLength, 2802.0f);
    EXPECT_EQ(m_db.m_arSheet[2].m_nMaterial, 2);
    EXPECT_EQ(m_db.m_arSheet[2].m_nAmount, 12);

    Write("sheet.kvf", g.str());
    EXPECT_EQ(m_db.ReadSheet(), 1);
    ASSERT_EQ(m_db.m_arSheet.size(), 5u);
    // The new file must be 8 + 56 = 64 bytes; anything longer would bring back old sheets at the
    // next read.
    m_db.m_arSheet.resize(2);
    ASSERT_EQ(m_db.WriteSheet(), 1);
    EXPECT_EQ(Read("sheet.kvf"), g.str().substr(0, 8 + 28 * 2));
}

TEST_F(CatalogueFilesTest, RestRecordStoresYBeforeX)
{
    CSheetWaste w;
    w.m_fLength = 900;
    w.m_fWidth = 400;
    w.m_fThick = 16;
    w.m_nFibre = 1;
    w.m_nMaterial = 3;
    w.m_nAmount = 1;
    w.m_nNumber = 7;
    w.m_nCart = 2;
    w.m_szOrder = "Kitchen";
    w.m_szOrderUse = "Шкаф";
    // Y and X differ, so writing them in the order of their names would be noticed.
    w.m_fY = 150;
    w.m_fX = 1900;
    m_db.m_arWaste = {w};
    ASSERT_EQ(m_db.WriteWaste(), 1);
    Golden g(8 + 112);
    g.Header();
    // These offsets count from the start of the file: 8 for the header and 4 before the length
    // make 12.
    g.F32(12, 900).F32(16, 400).F32(20, 16).I32(24, 1).I32(28, 3).I32(32, 1);
    // Each text field takes 33 bytes, 44 to 76 and 77 to 109. Two bytes follow, so that the
    // numbers start at 112, a multiple of four.
    g.I32(36, 7).I32(40, 2).Text(44, "Kitchen").Text(77, "\xd8\xea\xe0\xf4");
    // Y comes first, and X ends at byte 120, which is exactly 8 + 112.
    g.F32(112, 150).F32(116, 1900);
    EXPECT_EQ(ToBytes(Read("waste.kvf")), g.bytes());
    m_db.m_arWaste.clear();
    EXPECT_EQ(m_db.ReadWaste(), 1);
    ASSERT_EQ(m_db.m_arWaste.size(), 1u);
    const CSheetWaste& r = m_db.m_arWaste[0];
    EXPECT_EQ(r.m_nNumber, 7);
    EXPECT_EQ(r.m_szOrderUse, "Шкаф");
    EXPECT_EQ(r.m_fY, 150);
    EXPECT_EQ(r.m_fX, 1900);
}

TEST_F(CatalogueFilesTest, NameFileHasNoHeaderAndKeepsBlankEntries)
{
    m_db.m_arNameDtl = {"Side", "", "Shelf"};
    ASSERT_EQ(m_db.WriteNameDtl(), 1);
    // Three fields of 33 bytes; the empty name keeps its field, so Shelf stays at 66 and the
    // indexes survive a round trip.
    Golden g(99);
    g.Text(0, "Side").Text(66, "Shelf");
    EXPECT_EQ(ToBytes(Read("namedtl.kvf")), g.bytes());

    // 70 bytes are two whole names and four letters of the third, which is dropped instead of
    // being read as a shorter name.
    Write("namedtl.kvf", g.str().substr(0, 70));
    EXPECT_EQ(m_db.ReadNameDtl(), 1);
    EXPECT_EQ(m_db.m_arNameDtl, (std::vector<std::string>{"Side", ""}));
}

TEST_F(CatalogueFilesTest, NameWithoutZeroByteStopsAtItsField)
{
    // Both fields are full and have no closing zero; the first name must end after 33 letters and
    // not run on into the second.
    Write("namedtl.kvf", std::string(33, 'A') + std::string(33, 'B'));
    EXPECT_EQ(m_db.ReadNameDtl(), 1);
    EXPECT_EQ(m_db.m_arNameDtl, (std::vector<std::string>{std::string(33, 'A'), std::string(33, 'B')}));
}

TEST_F(CatalogueFilesTest, MissingFilesGiveEmptyArraysWithoutMessages)
{
    // Filled beforehand to show that a read clears the array even when there is no file.
    m_db.m_arMaterial.resize(2);
    m_db.m_arWaste.resize(2);
    EXPECT_EQ(m_db.ReadMaterial(), 0);
    EXPECT_EQ(m_db.ReadEdge(), 0);
    EXPECT_EQ(m_db.ReadNameDtl(), 0);
    // A missing stock file counts as success with empty stock, while the three catalogues above
    // report 0.
    EXPECT_EQ(m_db.ReadSheet(), 1);
    EXPECT_EQ(m_db.ReadWaste(), 1);
    EXPECT_TRUE(m_db.m_arMaterial.empty());
    EXPECT_TRUE(m_db.m_arWaste.empty());
    EXPECT_TRUE(m_platform.Shown().empty());
}

TEST_F(CatalogueFilesTest, EmptyCatalogueIsTheHeaderAlone)
{
    ASSERT_EQ(m_db.WriteMaterial(), 1);
    EXPECT_EQ(ToBytes(Read("material.kvf")), Golden().Header().bytes());
    // An existing file without records returns 1, so callers can tell an empty catalogue from a
    // missing one.
    EXPECT_EQ(m_db.ReadMaterial(), 1);
    EXPECT_TRUE(m_db.m_arMaterial.empty());
}

TEST_F(CatalogueFilesTest, FailedWriteKeepsTheOldFileAndReportsFailure)
{
    m_db.m_arMaterial = {SampleMaterial()};
    ASSERT_EQ(m_db.WriteMaterial(), 1);
    const std::string before = Read("material.kvf");
    // Writing goes to a temporary file first. A directory of that name makes creating it fail
    // before the real file is touched.
    std::filesystem::create_directory(File("material.kvf.tmp"));
    m_db.m_arMaterial.push_back(CMaterial());
    m_platform.ExpectMessage(StrId::MsgCannotCreateFile);
    EXPECT_EQ(m_db.WriteMaterial(), 0);
    EXPECT_EQ(Read("material.kvf"), before);
    // Memory held two materials and the file still one, so reading drops the entry that was never
    // saved.
    m_db.ReadMaterial();
    EXPECT_EQ(m_db.m_arMaterial.size(), 1u);
}

TEST_F(CatalogueFilesTest, FileBusyElsewhereCannotBeOpened)
{
    // Method pointers let one loop run the same checks for all five files, each with its own
    // message.
    struct Case {
        const char* file;
        int message;
        int (CDataBase::*read)();
        int (CDataBase::*write)();
    } cases[] = {
        {"material.kvf", StrId::MsgCannotOpenMaterials, &CDataBase::ReadMaterial, &CDataBase::WriteMaterial},
        {"edgetyp.kvf", StrId::MsgCannotOpenEdges, &CDataBase::ReadEdge, &CDataBase::WriteEdge},
        {"sheet.kvf", StrId::MsgCannotOpenSheets, &CDataBase::ReadSheet, &CDataBase::WriteSheet},
        {"waste.kvf", StrId::MsgCannotOpenRests, &CDataBase::ReadWaste, &CDataBase::WriteWaste},
        {"namedtl.kvf", StrId::MsgCannotOpenPartNames, &CDataBase::ReadNameDtl, &CDataBase::WriteNameDtl},
    };
    for (const Case& c : cases) {
        // Creates the file, so there is something to lock and a known content to compare with.
        ASSERT_EQ((m_db.*c.write)(), 1) << c.file;
        const std::string before = Read(c.file);
        {
            // The lock lasts only to the end of its block, so that the next step and the
            // comparison can open the file.
            CForeignLock writer(File(c.file), true);
            // Busy elsewhere: said so, and the user cancels.
            m_platform.ExpectMessage(StrId::MsgFileBusyRetry, IDCANCEL);
            EXPECT_EQ((m_db.*c.read)(), 0) << c.file;
        }
        {
            CForeignLock reader(File(c.file), false);
            // Writing has no retry question: a lock held by a reader is enough to make it fail,
            // with the message of that file.
            m_platform.ExpectMessage(c.message);
            EXPECT_EQ((m_db.*c.write)(), 0) << c.file;
        }
        // Neither the cancelled read nor the refused write may change the content.
        EXPECT_EQ(Read(c.file), before) << c.file;
        EXPECT_TRUE(m_platform.AllExpectedShown()) << c.file;
    }
}

TEST_F(CatalogueFilesTest, DirectoryInPlaceOfAFileCannotBeOpened)
{
    std::filesystem::create_directory(File("sheet.kvf"));
    // Unlike a missing file, which gives empty stock and 1, something that exists but cannot be
    // opened is reported and returns 0. No retry is offered, as it is not a matter of another
    // user.
    m_platform.ExpectMessage(StrId::MsgCannotOpenSheets);
    EXPECT_EQ(m_db.ReadSheet(), 0);
    m_platform.ExpectMessage(StrId::MsgCannotOpenSheets);
    EXPECT_EQ(m_db.WriteSheet(), 0);
}

}  // namespace
