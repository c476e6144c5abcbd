// The options without their windows: the pages' rules, the conversion of
// lengths into new units, and what EditParam does after the sheet.
#include "CEditDialogHooks.h"
#include "CParamDlgModel.h"
#include "CPrintSettings.h"
#include "DbTestSupport.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

#include <map>

namespace {

// Replaces the options sheet by a script for one test.
class ScriptedOptions {
public:
    using Script = std::function<int(CParamDlgModel&, int)>;
    // m_saved is filled in the initialiser list, before the body overwrites the hook, so it holds
    // whatever was installed earlier. Two scripts may be alive in one test: the later one takes
    // over, and since locals are destroyed in reverse order the hooks go back step by step.
    explicit ScriptedOptions(Script script) : m_saved(EditDialogHooks().options)
    {
        EditDialogHooks().options = std::move(script);
    }
    ~ScriptedOptions() { EditDialogHooks().options = m_saved; }
    // A copy would write the saved hook back at the end of its own life and could take the script
    // away while the test still needs it.
    ScriptedOptions(const ScriptedOptions&) = delete;
    ScriptedOptions& operator=(const ScriptedOptions&) = delete;

private:
    Script m_saved;
};

// Gives a test default parameters with a cut width of 4.0 and helpers that write a catalogue and
// an order. A failing ASSERT in a helper ends the helper, not the test that called it.
class OptionsTest : public DbTest {
protected:
    OptionsTest()
    {
        // The defaults come first, or they would overwrite the 4.0. The block is then written out
        // because several tests read the parameter file back, and a cancelled sheet returns to
        // what that file holds.
        m_db.SetParamDefaults();
        m_db.m_fWidCut = 4.0f;
        m_db.WriteParam();
    }
    // A catalogue of materials with the given cut widths, written.
    void Catalogue(std::initializer_list<std::pair<const char*, float>> materials)
    {
        for (const auto& [name, widCut] : materials) {
            CMaterial m(name);
            m.m_fWidCut = widCut;
            m.m_fCost = 12.5f;
            m_db.AddData(m, false);
        }
        ASSERT_EQ(m_db.WriteMaterial(), 1);
    }
    // The current order, its lines using these catalogue indexes.
    void Order(const std::string& name, std::initializer_list<int16_t> materials)
    {
        std::vector<COrder> lines;
        for (int16_t m : materials) {
            COrder line;
            line.m_nMaterial = m;
            lines.push_back(line);
        }
        CInfo header;
        ASSERT_EQ(m_db.WriteOrderData(name, "", header, {}, lines, 0), 1);
        m_db.m_strOrderName = name;
    }
    CMaterial Material(int i) const
    {
        // ASSERT cannot be used in a function that returns a value, so with a failing index the
        // test notes the failure and goes on with the material as it stands.
        CMaterial m;
        EXPECT_TRUE(m_db.GetData(i, &m));
        return m;
    }
};

// ---- General page ----

TEST_F(OptionsTest, MaterialBoxListsTheOrdersMaterialsThenAllOfThem)
{
    Catalogue({{"Oak", 3.0f}, {"Beech", 3.2f}, {"Ash", 3.4f}});
    struct Case {
        const char* what;
        std::vector<int16_t> lines;
        std::vector<int> items;
        float shownWidCut;
    } cases[] = {
        {"no order", {}, {CParam1Model::kAllMaterials}, 4.0f},
        {"one material", {1, 1}, {1}, 3.2f},
        {"three, by first use", {2, 0, 2, 1}, {2, 0, 1, CParam1Model::kAllMaterials}, 3.4f},
    };
    for (const Case& c : cases) {
        m_db.m_strOrderName = "No order";
        if (!c.lines.empty()) {
            std::vector<COrder> lines(c.lines.size());
            for (size_t i = 0; i < lines.size(); ++i) lines[i].m_nMaterial = c.lines[i];
            CInfo header;
            ASSERT_EQ(m_db.WriteOrderData("Kitchen", "", header, {}, lines, 0), 1);
            m_db.m_strOrderName = "Kitchen";
        }
        CParam1Model page;
        page.Fill(m_db);
        page.BuildMaterialList(m_db);
        EXPECT_EQ(page.m_arItem, c.items) << c.what;
        EXPECT_EQ(page.m_nMaterialSel, 0) << c.what;
        EXPECT_FLOAT_EQ(page.m_fWidCut, c.shownWidCut) << c.what;
    }
}

TEST_F(OptionsTest, ApplyWritesEachEditedMaterialOrAllOfTheOrder)
{
    Catalogue({{"Oak", 3.0f}, {"Beech", 3.2f}, {"Ash", 3.4f}});
    Order("Kitchen", {0, 1});
    CParam1Model page;
    page.Fill(m_db);
    page.BuildMaterialList(m_db);
    // The list opens on its first entry, Oak. SelectMaterial(1) must keep this edit before it
    // loads Beech's values, or Apply would find just the second one.
    page.m_fDistBorderTop = 7.0f;  // Oak's
    page.SelectMaterial(1);
    page.m_fWidCut = 5.5f;  // Beech's
    ASSERT_TRUE(page.Apply(m_db));
    // Reloads the catalogue from its file, so the checks see what Apply has written and not what
    // was left in memory.
    m_db.ReadMaterial();
    EXPECT_FLOAT_EQ(Material(0).m_fDistBorderTop, 7.0f);
    EXPECT_FLOAT_EQ(Material(0).m_fWidCut, 3.0f);
    EXPECT_FLOAT_EQ(Material(1).m_fWidCut, 5.5f);
    EXPECT_FLOAT_EQ(Material(2).m_fWidCut, 3.4f) << "not a material of the order";

    page.SelectMaterial(2);  // "All materials of order"
    // The order has two materials, at positions 0 and 1, so position 2 is the entry for both. Its
    // values go to Oak and Beech alike, while cost, name and Ash stay as they are.
    page.m_fWidCut = 2.5f;
    page.m_bThroughCut = 0;
    ASSERT_TRUE(page.Apply(m_db));
    m_db.ReadMaterial();
    for (int i : {0, 1}) {
        EXPECT_FLOAT_EQ(Material(i).m_fWidCut, 2.5f);
        EXPECT_EQ(Material(i).m_bThroughCut, 0);
        EXPECT_FLOAT_EQ(Material(i).m_fCost, 12.5f) << "each keeps its cost";
    }
    EXPECT_EQ(Material(0).m_strName, "Oak");
    EXPECT_FLOAT_EQ(Material(2).m_fWidCut, 3.4f);
}

TEST_F(OptionsTest, ApplyWithoutOrderMaterialsWritesNoMaterial)
{
    Catalogue({{"Oak", 3.0f}});
    // Taken after the catalogue was written, so the comparison of bytes shows whether Apply
    // touched the file. The list has just the entry for all materials of the order, and without an
    // order that stands for none.
    const std::string before = Read("material.kvf");
    CParam1Model page;
    page.Fill(m_db);
    page.BuildMaterialList(m_db);
    page.m_fWidCut = 9.0f;
    page.m_bNestQuick = 1;
    ASSERT_TRUE(page.Apply(m_db));
    EXPECT_EQ(Read("material.kvf"), before);
    EXPECT_EQ(m_db.m_bNestQuick, 1) << "the switches go to the parameter block";
}

TEST_F(OptionsTest, GeneralAndAdvancedRanges)
{
    struct Case {
        const char* what;
        // The loop sets this one field on a new page and leaves the others at their initial
        // values, which pass the check.
        float CParam1Model::*field;
        float value;
        int expectedMessage;  // 0: accepted
    } general[] = {
        {"top 30.00", &CParam1Model::m_fDistBorderTop, 30.0f, 0},
        {"top 30.01", &CParam1Model::m_fDistBorderTop, 30.01f, StrId::MsgBadEdgeDistance},
        {"right below 0", &CParam1Model::m_fDistBorderRight, -0.01f, StrId::MsgBadEdgeDistance},
        {"cut width 15", &CParam1Model::m_fWidCut, 15.0f, 0},
        {"cut width 15.01", &CParam1Model::m_fWidCut, 15.01f, StrId::MsgBadCutWidth},
    };
    for (const Case& c : general) {
        CParam1Model page;
        page.*c.field = c.value;
        int message = 0;
        // Check returns the field at fault, or kNone, and puts the message number into its
        // argument. The number is compared after a refusal, as an accepted page has none to
        // report.
        const bool refused = page.Check(&message) != CMaterialPropsModel::kNone;
        EXPECT_EQ(refused, c.expectedMessage != 0) << c.what;
        if (refused) {
            EXPECT_EQ(message, c.expectedMessage) << c.what;
        }
    }
    {
        // Both values are out of range, 20 over 15 and 40 over 30, so the field returned shows
        // which check runs first.
        CParam1Model page;
        page.m_fWidCut = 20;
        page.m_fDistBorderBottom = 40;
        int message = 0;
        EXPECT_EQ(page.Check(&message), CMaterialPropsModel::kBottom) << "trims are checked first";
    }

    // The top values are still accepted: 12000 for m_fCutMax and m_fWidCutMin, 15 for m_fDifMin.
    // The last row exceeds all three, and the message it gets shows that m_fCutMax is checked
    // first.
    struct AddCase {
        const char* what;
        float cutMax, widCutMin, difMin;
        int expectedMessage;
    } advanced[] = {
        {"all at the top", 12000, 12000, 15, 0},
        {"cut over 12000", 12000.5f, 0, 0, StrId::MsgBadCutMax},
        {"saws over 12000", 0, 12001, 0, StrId::MsgBadSawDistance},
        {"difference 15.5", 0, 0, 15.5f, StrId::MsgBadSizeDifference},
        {"first failure wins", 13000, 13000, 16, StrId::MsgBadCutMax},
    };
    for (const AddCase& c : advanced) {
        CParam1AddModel dlg;
        dlg.m_fCutMax = c.cutMax;
        dlg.m_fWidCutMin = c.widCutMin;
        dlg.m_fDifMin = c.difMin;
        int message = 0;
        const bool refused = dlg.Check(&message) != CMaterialPropsModel::kNone;
        EXPECT_EQ(refused, c.expectedMessage != 0) << c.what;
        if (refused) {
            EXPECT_EQ(message, c.expectedMessage) << c.what;
        }
    }
    CParam1AddModel dlg;
    // Check also changes a value it accepts: 270.6 becomes 271. A caller that wants the rounded
    // distance has to read the field after the check.
    dlg.m_fWidCutMin = 270.6f;
    dlg.m_bWidCutMin = 1;
    EXPECT_EQ(dlg.Check(nullptr), CMaterialPropsModel::kNone);
    EXPECT_FLOAT_EQ(dlg.m_fWidCutMin, 271.0f) << "rounded to a whole number";
    dlg.SetDirection(2);
    EXPECT_EQ(dlg.m_bWidCutMin, 0) << "\"Combined\" switches the saw distance off";
}

// ---- Print page ----

TEST_F(OptionsTest, PrintScaleOutlinesAndLabelFont)
{
    // A scale of 0 is the one written in words. Reading takes the leading digits, so "12abc" gives
    // 12, and text without any gives 0, the maximum scale again.
    EXPECT_EQ(CParam4Model::ScaleText(0), "maximum scale");
    EXPECT_EQ(CParam4Model::ScaleText(25), "25");
    for (const auto& [text, scale] : std::vector<std::pair<std::string, int>>{
             {"maximum scale", 0}, {"25", 25}, {"12abc", 12}, {"abc", 0}, {"", 0}})
        EXPECT_EQ(CParam4Model::ScaleFromText(text), scale) << text;

    // Positions 0 to 4 of the count box must survive the trip to a count and back. The counts are
    // not consecutive: 6 sits at position 4, while 5 is not offered and gives -1.
    for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(CParam4Model::CountIndex(CParam4Model::CountAt(pos)), pos);
    EXPECT_EQ(CParam4Model::CountIndex(6), 4);
    EXPECT_EQ(CParam4Model::CountIndex(5), -1);

    // The block keeps the size in tenths of a millimetre and the page shows it in the chosen
    // system: 20 becomes 2.0 mm, or 20 / 254 = 0.079 inch.
    m_db.m_bySymbolHeight = 20;
    CParam4Model page;
    page.Fill(m_db);
    EXPECT_FLOAT_EQ(page.m_fSymbolHeight, 2.0f);
    page.CopyBack(m_db, kUnitsMetric);
    EXPECT_EQ(m_db.m_bySymbolHeight, 20);
    m_db.m_nUnits = kUnitsInch;
    page.Fill(m_db);
    EXPECT_FLOAT_EQ(page.m_fSymbolHeight, 20.0f / 254.0f);
    // The inch value times 254 can land a hair under 20 in floating point, so the way back has to
    // round. Cutting off the decimals would then store 19, and the size would shrink although
    // nobody changed it.
    page.CopyBack(m_db, kUnitsInch);
    EXPECT_EQ(m_db.m_bySymbolHeight, 20) << "OK without a change stores the same size";

    // The byte holds at most 25.5 mm; the page accepts no more.
    struct Range {
        // In inches the limit is 255 / 254, about 1.004: 1.0 gives 254 tenths and passes, 1.01
        // gives 256.5 and does not fit the byte.
        int system;
        float size;
        bool accepted;
    } ranges[] = {{kUnitsMetric, 25.5f, true}, {kUnitsMetric, 25.6f, false}, {kUnitsMetric, 100.0f, false},
                  {kUnitsInch, 1.0f, true},     {kUnitsInch, 255.0f / 254.0f, true}, {kUnitsInch, 1.01f, false},
                  {kUnitsMetric, -0.1f, false}};
    for (const Range& r : ranges) {
        page.m_fSymbolHeight = r.size;
        EXPECT_EQ(page.SymbolHeightInRange(r.system), r.accepted) << r.system << " " << r.size;
    }
}

TEST_F(OptionsTest, PrintDialogValuesInTheParameterBlock)
{
    m_db.m_nUnits = kUnitsMetric;
    // Metric sizes are stored times ten: 3.5 gives 35 and 5.0 gives 50. m_nUnits has to be set
    // before the call, since the sizes are taken in the system of the block.
    CParam4Model::StoreFontSizes({4.0f, 3.5f, 3.5f, 5.0f, 4.0f, 3.0f}, m_db);
    EXPECT_EQ(m_db.m_bySymbDetNumb, 35);
    EXPECT_EQ(m_db.m_bySymbDocHeader, 50);
    m_db.m_nUnits = kUnitsInch;
    CParam4Model::StoreFontSizes({0.14f, 0.14f, 0.14f, 0.14f, 0.14f, 0.14f}, m_db);
    EXPECT_EQ(m_db.m_bySymbCartHeader, 36) << "0.14 x 25.4 x 10 = 35.56, rounded";
    // Reading gives the size that was stored, 36 / 254 = 0.1417 inch, and not the 0.14 that was
    // entered.
    EXPECT_NEAR(CParam4Model::FontSizes(m_db)[0], 36 / 254.0f, 1e-6);

    // The two items are the bits worth 256 and 64, together 320. 0xFE00 sets the high bits on
    // purpose, to show that they are masked off.
    CParam4Model::StoreDataOutput(kItemRests | kItemScale | 0xFE00, CPrintPlaces::FromWord(45), m_db);
    EXPECT_EQ(m_db.m_wStructPrint, 320) << "bits 9 to 15 become 0";
    EXPECT_EQ(m_db.m_wStructArrange, 45);
    // 45 is 1 + 3 x 4 + 2 x 16: two bits for each place, number lowest, then name, then sizes.
    const CPrintPlaces places = CPrintPlaces::FromWord(45);
    EXPECT_EQ(places.number, 1);
    EXPECT_EQ(places.name, 3);
    EXPECT_EQ(places.sizes, 2);
    // 467 is 256 + 128 + 64 + 16 + 2 + 1, six bits for the six items expected to show. The bits
    // worth 4, 8 and 32 are clear and belong to the three that do not.
    m_db.m_wStructPrint = 467;
    const CPrintSettings s = CPrintSettings::FromParams(m_db);
    for (PrintItem on : {kItemNumbers, kItemSizes, kItemMaterial, kItemScale, kItemSheetSizes, kItemRests})
        EXPECT_TRUE(s.Shows(on)) << on;
    for (PrintItem off : {kItemNames, kItemEdges, kItemFiber}) EXPECT_FALSE(s.Shows(off)) << off;
}

// ---- Company Settings, Data Format, Location ----

TEST_F(OptionsTest, DataFormatRows)
{
    CParam6FormatModel f;
    f.m_nUnits = kUnitsMetric;
    EXPECT_EQ(f.UnitChoices(CParam6FormatModel::kRowSize), (std::vector<std::string>{"mm", "cm"}));
    EXPECT_EQ(f.UnitChoices(CParam6FormatModel::kRowThick).size(), 2u);
    EXPECT_EQ(f.UnitChoices(CParam6FormatModel::kRowSquare), (std::vector<std::string>{"sq.mm", "sq.cm", "sq.m"}));
    EXPECT_EQ(f.UnitChoices(CParam6FormatModel::kRowCut).size(), 3u);
    // ChooseUnit and SetDigits act on the row in m_nRow, so the row is chosen first. Unit 1 of the
    // thickness row is cm, and it reaches the length row as well.
    f.m_nRow = CParam6FormatModel::kRowThick;
    f.ChooseUnit(1);
    EXPECT_EQ(f.m_nUnitSize, 1) << "lengths and thickness share one unit";
    EXPECT_EQ(f.RowUnit(CParam6FormatModel::kRowSize), "cm");
    EXPECT_TRUE(f.SetDigits("3"));
    // A refused entry leaves the digits alone: after "7" and "x" the row still has the 3 taken
    // before them.
    EXPECT_FALSE(f.SetDigits("7"));
    EXPECT_FALSE(f.SetDigits("x"));
    EXPECT_EQ(f.m_nDigitThick, 3);
    EXPECT_EQ(f.RowName(CParam6FormatModel::kRowCut), "Length of cuts, Length of edging");

    CParam6Model page;
    page.Fill(m_db);
    page.SelectUnits(kUnitsInch);
    EXPECT_EQ(page.m_bUnitsChanged, 1);
    const CParam6FormatModel inch = page.FormatValues(m_db);
    EXPECT_EQ(inch.UnitChoices(CParam6FormatModel::kRowCut), (std::vector<std::string>{"in", "ft", "yd"}))
        << "the system chosen on the page, not yet applied";
    // The mark alone does not start a conversion: SwitchingUnitsAndBackConvertsNothing goes the
    // same way back and finds nothing pending.
    page.SelectUnits(kUnitsMetric);
    EXPECT_EQ(page.m_bUnitsChanged, 1) << "choosing Metric again clears no mark";
}

TEST_F(OptionsTest, LocationTakesAnExistingFolderWithOneSeparator)
{
    const std::string folder = m_dir.Path().string();
    // An accepted path comes back with one separator at its end, however many were entered. The
    // empty string is the refusal, given below for a missing folder, for no input and for a plain
    // file.
    EXPECT_EQ(CParam5Model::ExistingFolder(folder), folder + "/");
    EXPECT_EQ(CParam5Model::ExistingFolder(folder + "/"), folder + "/");
    EXPECT_EQ(CParam5Model::ExistingFolder(folder + "//"), folder + "/");
    EXPECT_EQ(CParam5Model::ExistingFolder(folder + "/./"), folder + "/") << "one spelling of one folder";
    EXPECT_EQ(CParam5Model::ExistingFolder(folder + "/missing"), "");
    EXPECT_EQ(CParam5Model::ExistingFolder(""), "");
    Write("afile", "x");
    EXPECT_EQ(CParam5Model::ExistingFolder((m_dir.Path() / "afile").string()), "");

    CParam5Model page;
    // Check refuses the path and also overwrites the field with the folder of the parameter block,
    // so the bad entry does not stay on the page.
    page.m_strPathDb = folder + "/missing";
    m_platform.ExpectMessage(StrId::MsgFolderInvalid);
    EXPECT_FALSE(page.Check(m_db));
    EXPECT_EQ(m_platform.Shown().back().caption, "Choose folder");
    EXPECT_EQ(page.m_strPathDb, m_db.m_strPathDb) << "the database folder comes back";
}

// ---- The sheet: units, OK, Cancel, folder ----

TEST_F(OptionsTest, ImperialConvertsTheCuttingValuesAndTheCatalogueOnce)
{
    Catalogue({{"Oak", 4.0f}, {"Beech", 2.0f}});
    // The expected values take each metric figure through one conversion, so a length converted
    // twice would miss them.
    const float inch4 = ConvertUnit(4.0f, kUnitsMetric, kUnitsInch, 0, 0, kKindLength);
    const float inch2 = ConvertUnit(2.0f, kUnitsMetric, kUnitsInch, 0, 0, kKindLength);
    ScriptedOptions script([&](CParamDlgModel& sheet, int) {
        sheet.m_pageGeneral.BuildMaterialList(m_db);  // the General page was shown
        sheet.m_pageCompany.SelectUnits(kUnitsInch);
        // Apply and OK both run the conversion. The second call must return true and do nothing,
        // or the 4.0 would go through the inch factor twice.
        EXPECT_TRUE(sheet.ConvertUnits());  // Apply
        EXPECT_TRUE(sheet.ConvertUnits());  // OK: nothing more to convert
        EXPECT_FALSE(sheet.ConversionPending());
        return IDOK;
    });
    // The script runs inside EditParam, so the checks from here on see the state after the sheet
    // has closed: first the block in memory, then the two files read back.
    EXPECT_EQ(m_db.EditParam(0), CParamDlgModel::kApplied);
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, inch4);
    EXPECT_EQ(m_db.m_nUnits, kUnitsInch);
    m_db.ReadMaterial();
    EXPECT_FLOAT_EQ(Material(0).m_fWidCut, inch4);
    EXPECT_FLOAT_EQ(Material(1).m_fWidCut, inch2);
    m_db.ReadParam();
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, inch4);
    // The 100 comes from the defaults the fixture wrote; it has to change together with the cut
    // width.
    EXPECT_FLOAT_EQ(m_db.m_fLenWaste, ConvertUnit(100.0f, 0, 1, 0, 0, kKindLength));
    EXPECT_EQ(m_db.m_bySymbolHeight, 20) << "the label font size is held in tenths of a millimetre";
}

TEST_F(OptionsTest, EveryListEntryIsConvertedAlsoAllMaterialsWhenNotShown)
{
    Catalogue({{"Oak", 4.0f}, {"Beech", 2.0f}});
    Order("Kitchen", {0, 1});
    CParamDlgModel sheet(m_db);
    sheet.Fill();
    sheet.m_pageGeneral.BuildMaterialList(m_db);  // Oak shown, then Beech, then all
    // The list came from an order that is gone by the time of the change.
    ASSERT_EQ(m_db.DeleteOrderData("Kitchen", CDataBase::kModeOrder), 1);
    // The deletion also makes the change possible: as UnitsStayWhileTheDatabaseHoldsStoredSizes
    // shows, a stored order makes the sheet refuse new units. ConvertUnits is left with the list
    // the page built before, as the order can no longer be read.
    sheet.m_pageCompany.SelectUnits(kUnitsInch);
    ASSERT_TRUE(sheet.ConvertUnits());
    // Selecting an entry loads its kept values into the page. Entry 2 was not on show, so its
    // width is right only if ConvertUnits went through the list and not just through the page's
    // fields.
    sheet.m_pageGeneral.SelectMaterial(2);
    EXPECT_FLOAT_EQ(sheet.m_pageGeneral.m_fWidCut, ConvertUnit(4.0f, 0, 1, 0, 0, kKindLength))
        << "the entry of all materials holds the page's first values, in the new units";
    // Entry 0 was on show during the change, so the page's fields and the list entry stand for the
    // same material. Its 4.0 may be converted once, not once for each.
    sheet.m_pageGeneral.SelectMaterial(0);
    EXPECT_FLOAT_EQ(sheet.m_pageGeneral.m_fWidCut, ConvertUnit(4.0f, 0, 1, 0, 0, kKindLength))
        << "the entry on show is not converted a second time";
}

// Every file of the database folder and the parameter file, by name.
static std::map<std::string, std::string> FolderImage(const std::filesystem::path& dir)
{
    // The map sorts by file name, so two images compare equal whatever order the directory
    // iterator gives. A new, missing or changed file makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFileBytes(entry.path());
    // The parameter file is read from the working directory and not from the folder passed in, so
    // it is added by hand.
    files["param.kvf"] = ReadFileBytes(std::filesystem::current_path() / "param.kvf");
    return files;
}

TEST_F(OptionsTest, UnitsStayWhileTheDatabaseHoldsStoredSizes)
{
    Catalogue({{"Oak", 4.0f}});
    const struct {
        const char* what;
        // Stores one kind of data that holds lengths and so blocks a change of units. The rounds
        // must not mix: each case has to cause the refusal by itself.
        std::function<void()> make;
    } cases[] = {
        {"a sheet", [&] { ASSERT_EQ(m_db.AddData(CSheet(2800, 2070, 16, 0, 0, 3), true), 0); }},
        {"a rest", [&] {
             CSheetWaste rest;
             rest.m_fLength = 700, rest.m_fWidth = 400, rest.m_fThick = 16;
             ASSERT_EQ(m_db.AddData(rest, true), 0);
         }},
        {"an order", [&] { Order("Kitchen", {0}); }},
        {"an article", [&] {
             CInfo header;
             ASSERT_EQ(m_db.WriteOrderData("Cupboard", "", header, {}, {COrder()}, CDataBase::kModeArticle), 1);
         }},
        {"a plan of an order gone", [&] { Write("Old.pln", Golden().Header().str()); }},
        {"an edging with an allowance", [&] {
             CEdge edge("PVC 2 mm", 0.6f, 0);
             edge.m_fAllowance = 30;
             ASSERT_EQ(m_db.AddData(edge, true), 0);
         }},
    };
    for (const auto& c : cases) {
        // Adds the name of the case to the failures of this round, including those inside the
        // script.
        SCOPED_TRACE(c.what);
        c.make();
        // The options write the catalogue and stock files as they open.
        m_db.WriteEdge(), m_db.WriteNameDtl(), m_db.WriteSheet(), m_db.WriteWaste();
        // Taken after the case's data and the catalogue files have been written, so that a later
        // difference comes from the sheet and not from the setup.
        const auto before = FolderImage(m_dir.Path());
        const std::vector<CSheet> sheets = m_db.m_arSheet;
        const int digits = m_db.m_nDigitSize;
        ScriptedOptions script([&](CParamDlgModel& sheet, int) {
            sheet.m_pageGeneral.BuildMaterialList(m_db);
            // The units box refuses Imperial at once, with the reason.
            m_platform.ExpectMessage(StrId::MsgUnitsHoldStoredSizes);
            // The sheet's SelectUnits looks for stored sizes and refuses. The page's own
            // SelectUnits, used further down, makes no such check, which lets the script bring an
            // unwanted change as far as ConvertUnits.
            EXPECT_FALSE(sheet.SelectUnits(kUnitsInch));
            EXPECT_TRUE(m_platform.AllExpectedShown());
            EXPECT_EQ(sheet.m_pageCompany.m_nUnits, kUnitsMetric);
            // So does the Data Format dialog's length unit; its decimals are taken.
            CParam6FormatModel format = sheet.m_pageCompany.FormatValues(m_db);
            format.m_nRow = CParam6FormatModel::kRowThick;
            format.ChooseUnit(1);
            format.m_nDigitSize = 3;
            m_platform.ExpectMessage(StrId::MsgUnitsHoldStoredSizes);
            // TakeFormat splits the values: the unit is refused and both unit fields stay 0, yet
            // the 3 decimals go into the block at once. The result of false speaks of the unit.
            EXPECT_FALSE(sheet.TakeFormat(format));
            EXPECT_TRUE(m_platform.AllExpectedShown());
            EXPECT_EQ(sheet.m_pageCompany.m_nUnitSize, 0);
            EXPECT_EQ(m_db.m_nUnitThick, 0);
            EXPECT_EQ(m_db.m_nDigitSize, 3);
            // A change that reached OK some other way converts nothing.
            sheet.m_pageCompany.SelectUnits(kUnitsInch);
            // ConvertUnits refuses as well and sets the page back to Metric, so nothing stays
            // pending. After a failed write it is the other way round: the choice remains and the
            // next OK tries again.
            m_platform.ExpectMessage(StrId::MsgUnitsHoldStoredSizes);
            EXPECT_FALSE(sheet.ConvertUnits());
            EXPECT_TRUE(m_platform.AllExpectedShown());
            EXPECT_EQ(sheet.m_pageCompany.m_nUnits, kUnitsMetric) << "the page shows the units kept";
            EXPECT_FALSE(sheet.ConversionPending());
            return IDOK;
        });
        // The refusal does not hold up the sheet: the script answers IDOK, and EditParam reports
        // kApplied.
        EXPECT_EQ(m_db.EditParam(5), CParamDlgModel::kApplied);
        m_db.m_nDigitSize = digits;  // the decimals were taken: put them back for the comparison
        // The image includes param.kvf, so the old decimals must be back in the file, not just in
        // memory, before the comparison.
        ASSERT_EQ(m_db.WriteParam(), 1);
        EXPECT_EQ(m_db.m_nUnits, kUnitsMetric);
        EXPECT_FLOAT_EQ(m_db.m_fWidCut, 4.0f);
        EXPECT_FLOAT_EQ(Material(0).m_fWidCut, 4.0f);
        EXPECT_EQ(FolderImage(m_dir.Path()), before) << "no file changed";
        m_db.ReadSheet();
        ASSERT_EQ(m_db.m_arSheet.size(), sheets.size());
        // Undo the case for the next one.
        m_db.m_arSheet.clear(), m_db.m_arWaste.clear(), m_db.m_arEdge.clear();
        // The emptied lists are written out too. A sheet, rest or edging left in the files could
        // block the units by itself, and the next case would pass without proving anything.
        ASSERT_EQ(m_db.WriteSheet(), 1);
        ASSERT_EQ(m_db.WriteWaste(), 1);
        ASSERT_EQ(m_db.WriteEdge(), 1);
        // remove returns false for a file that is not there, so the list can run in every round
        // although a case makes at most one of these files.
        for (const char* file : {"Kitchen.kvr", "Cupboard.kvi", "Old.pln"}) std::filesystem::remove(File(file));
        m_db.m_strOrderName = LoadStr(StrId::NoOrder);
    }
}

TEST_F(OptionsTest, ConversionThatCannotBeWrittenLeavesEverythingAsItWas)
{
    Catalogue({{"Oak", 4.0f}});
    // A folder in the way of the material file: the new file cannot take its place.
    std::filesystem::remove(File("material.kvf"));
    // The catalogue still holds its 4.0 in memory, so there is a material to convert and the
    // failure comes at the writing.
    std::filesystem::create_directory(File("material.kvf"));
    CParamDlgModel sheet(m_db);
    sheet.Fill();
    sheet.m_pageCompany.SelectUnits(kUnitsInch);
    m_platform.ExpectMessage(CScriptedPlatform::kAnyMessage);
    EXPECT_FALSE(sheet.ConvertUnits());
    EXPECT_TRUE(m_platform.AllExpectedShown());
    // Pages, catalogue and block have to agree. If one of them kept inch values while the units
    // stayed metric, its number would stand for another length.
    EXPECT_FLOAT_EQ(sheet.m_pageGeneral.m_fWidCut, 4.0f);
    EXPECT_FLOAT_EQ(sheet.m_pageRests.m_fLenWaste, 100.0f);
    EXPECT_FLOAT_EQ(Material(0).m_fWidCut, 4.0f);
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, 4.0f);
    EXPECT_TRUE(sheet.ConversionPending()) << "the next OK tries again";
}

TEST_F(OptionsTest, AParameterFileThatCannotBeWrittenPutsTheConvertedCatalogueBack)
{
    Catalogue({{"Oak", 4.0f}});
    const auto before = FolderImage(m_dir.Path());
    // The material file is written converted, then the parameter file fails:
    // a folder stands in the way of the new parameter file.
    const std::filesystem::path param = std::filesystem::current_path() / "param.kvf";
    // Kept so that the parameter file can be put back for the comparison; the folder below takes
    // its place meanwhile.
    const std::string paramBytes = ReadFileBytes(param);
    std::filesystem::remove(param);
    std::filesystem::create_directory(param);
    CParamDlgModel sheet(m_db);
    sheet.Fill();
    sheet.m_pageCompany.SelectUnits(kUnitsInch);
    m_platform.AnswerAnyMessage(IDOK);
    EXPECT_FALSE(sheet.ConvertUnits());
    // The folder has to go before the file can return, and both before the image is taken. So
    // param.kvf matches by the test's own doing; the comparison proves that the material file was
    // restored and that nothing extra was left in the database folder.
    std::filesystem::remove(param);
    WriteFileBytes(param, paramBytes);
    EXPECT_EQ(FolderImage(m_dir.Path()), before) << "the material file is back as it was";
    EXPECT_EQ(m_db.m_nUnits, kUnitsMetric);
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, 4.0f);
    EXPECT_FLOAT_EQ(Material(0).m_fWidCut, 4.0f);
    EXPECT_TRUE(sheet.ConversionPending()) << "the next OK tries again";
}

TEST_F(OptionsTest, CancelAfterAnApplyThatConvertedKeepsUnitsAndLengthsTogether)
{
    ScriptedOptions script([&](CParamDlgModel& sheet, int) {
        // Only Company Settings shown: Imperial chosen, then Apply.
        sheet.m_pageCompany.SelectUnits(kUnitsInch);
        // The converted lengths and the new units have both reached the parameter file before the
        // cancel, so reading it again gives a matching pair. One without the other would change
        // the meaning of the stored numbers.
        EXPECT_TRUE(sheet.ConvertUnits());
        EXPECT_TRUE(sheet.m_pageCompany.Apply(m_db));
        return IDCANCEL;
    });
    EXPECT_EQ(m_db.EditParam(5), CParamDlgModel::kCancelled);
    EXPECT_EQ(m_db.m_nUnits, kUnitsInch);
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, ConvertUnit(4.0f, 0, 1, 0, 0, kKindLength));
    EXPECT_FLOAT_EQ(m_db.m_fWidWaste, ConvertUnit(50.0f, 0, 1, 0, 0, kKindLength));
}

TEST_F(OptionsTest, SwitchingUnitsAndBackConvertsNothing)
{
    Catalogue({{"Oak", 4.0f}});
    const std::string material = Read("material.kvf");
    ScriptedOptions script([&](CParamDlgModel& sheet, int) {
        sheet.m_pageCompany.SelectUnits(kUnitsInch);
        sheet.m_pageCompany.SelectUnits(kUnitsMetric);
        EXPECT_FALSE(sheet.ConversionPending());
        // True means here that nothing stands against closing the sheet, not that something was
        // converted.
        EXPECT_TRUE(sheet.ConvertUnits());
        return IDOK;
    });
    EXPECT_EQ(m_db.EditParam(0), CParamDlgModel::kApplied);
    EXPECT_FLOAT_EQ(m_db.m_fWidCut, 4.0f);
    EXPECT_EQ(Read("material.kvf"), material);
}

TEST_F(OptionsTest, CancelReadsTheParameterFileAsTheLastApplyLeftIt)
{
    ScriptedOptions script([&](CParamDlgModel& sheet, int) {
        sheet.m_pageRests.m_fLenWaste = 250;
        EXPECT_TRUE(sheet.m_pageRests.Apply(m_db));  // Apply of the Rests page
        sheet.m_pageRests.m_fWidWaste = 99;          // changed after it
        m_db.m_nDigitSize = 3;                       // "Data Format" writes straight into the block
        return IDCANCEL;
    });
    EXPECT_EQ(m_db.EditParam(1), CParamDlgModel::kCancelled);
    // Three changes end differently: 250 was applied and is in the file, 99 stayed on the page and
    // gives way to the default 50, and the 3 decimals were just in the block, where the reading
    // replaces them by 0.
    EXPECT_FLOAT_EQ(m_db.m_fLenWaste, 250.0f);
    EXPECT_FLOAT_EQ(m_db.m_fWidWaste, 50.0f);
    EXPECT_EQ(m_db.m_nDigitSize, 0);
}

TEST_F(OptionsTest, OkCopiesEveryPageBackAndResetsTheCommonScale)
{
    m_db.m_bScaleCommon = 1;
    m_db.m_bScaleFit = 0;
    m_db.m_fScaleCommon = 0.25f;
    m_db.m_nPrintScale = 0;
    m_db.m_byCountCart = 6;
    ScriptedOptions script([&](CParamDlgModel& sheet, int page) {
        EXPECT_EQ(page, CParamDlgModel::kPrint);
        EXPECT_EQ(sheet.m_pagePrint.m_strPrintScale, "maximum scale");
        // The count 6 shows as position 4 of the box. Position 1, chosen below, is stored as 2.
        EXPECT_EQ(sheet.m_pagePrint.m_nCountCartIndex, 4);
        sheet.m_pagePrint.m_strPrintScale = "25";
        sheet.m_pagePrint.m_nCountCartIndex = 1;
        sheet.m_pageView.CommonClicked(false);
        sheet.m_pageCompany.m_strEntName = std::string(49, 'N');
        sheet.m_pageCompany.m_fEntNDS = 20;
        return IDOK;
    });
    const float top = m_db.m_fDistBorderTop;
    EXPECT_EQ(m_db.EditParam(CParamDlgModel::kPrint), CParamDlgModel::kApplied);
    // Read from the file, so the values checked have gone from page to block to file.
    m_db.ReadParam();
    EXPECT_EQ(m_db.m_nPrintScale, 25);
    EXPECT_EQ(m_db.m_byCountCart, 2);
    EXPECT_EQ(m_db.m_bScaleCommon, 0);
    EXPECT_EQ(m_db.m_szEntName, std::string(49, 'N'));
    EXPECT_FLOAT_EQ(m_db.m_fEntNDS, 20.0f);
    EXPECT_FLOAT_EQ(m_db.m_fDistBorderTop, top) << "a page never shown passes its values through";

    // The common scale goes to -1 only when "Unified scale" went from on to off.
    ScriptedOptions on([&](CParamDlgModel& sheet, int) {
        // CommonClicked(true) also clears m_bScaleFit. The two switches exclude each other, as the
        // next test shows from the other side.
        sheet.m_pageView.CommonClicked(true);
        EXPECT_EQ(sheet.m_pageView.m_bScaleFit, 0);
        return IDOK;
    });
    m_db.m_fScaleCommon = 0.5f;
    EXPECT_EQ(m_db.EditParam(0), CParamDlgModel::kApplied);
    EXPECT_FLOAT_EQ(m_db.m_fScaleCommon, 0.5f);
}

TEST_F(OptionsTest, CommonScaleResetWhenUnifiedScaleGoesOff)
{
    m_db.m_bScaleCommon = 1;
    m_db.m_fScaleCommon = 0.25f;
    ScriptedOptions script([&](CParamDlgModel& sheet, int) {
        // Switching the fit on switches the common scale off, and that counts as going from on to
        // off. EditParam then puts -1 in place of 0.25.
        sheet.m_pageView.FitClicked(true);
        EXPECT_EQ(sheet.m_pageView.m_bScaleCommon, 0);
        return IDOK;
    });
    EXPECT_EQ(m_db.EditParam(2), CParamDlgModel::kApplied);
    EXPECT_FLOAT_EQ(m_db.m_fScaleCommon, -1.0f);
}

TEST_F(OptionsTest, PagesPresentAndTheFirstPage)
{
    CParamDlgModel sheet(m_db);
    EXPECT_EQ(sheet.PageIndex(CParamDlgModel::kLocation), 4);
    EXPECT_EQ(sheet.PageIndex(CParamDlgModel::kCompany), 5);
    // Without Location, Company Settings moves from 5 to 4. A request for Location itself then
    // gives 4 too, the page that has taken its place.
    sheet.m_bLocation = false;
    EXPECT_EQ(sheet.PageIndex(CParamDlgModel::kPrint), 3);
    EXPECT_EQ(sheet.PageIndex(CParamDlgModel::kCompany), 4) << "Company Settings without Location";
    EXPECT_EQ(sheet.PageIndex(CParamDlgModel::kLocation), 4);

    // ScriptedOptions looks after the options hook alone, so this one is saved here and put back
    // by hand after the sheet.
    const auto saved = EditDialogHooks().planWindowOpen;
    EditDialogHooks().planWindowOpen = [] { return true; };
    // Starts as true, so the check at the end also fails if the script does not run.
    bool location = true;
    ScriptedOptions script([&](CParamDlgModel& s, int) {
        location = s.m_bLocation;
        s.m_pageLocation.m_strPathDb = "/elsewhere/";  // not on the sheet: ignored
        return IDOK;
    });
    EXPECT_EQ(m_db.EditParam(0), CParamDlgModel::kApplied);
    EditDialogHooks().planWindowOpen = saved;
    EXPECT_FALSE(location);
}

TEST_F(OptionsTest, NewFolderReopensTheDatabaseThere)
{
    Catalogue({{"Oak", 3.0f}});
    Order("Kitchen", {0});
    m_db.SetCurrentOrderStatus(0);
    // Noted now because m_db points to the new folder after EditParam, while the old order is
    // checked in the old one.
    const std::string oldFolder = m_db.m_strPathDb;

    TempDir other;
    {
        // A second database object fills the other folder without disturbing m_db and is gone
        // before the sheet opens. Hall is the one order written there.
        CDataBase writer;
        writer.m_strPathDb = other.Folder();
        writer.m_arMaterial = {CMaterial("Walnut"), CMaterial("Pine")};
        ASSERT_EQ(writer.WriteMaterial(), 1);
        CInfo header;
        ASSERT_EQ(writer.WriteOrderData("Hall", "", header, {}, {}, 0), 1);
    }
    std::string title;
    m_db.m_fnSetTitle = [&](const std::string& t) { title = t; };
    ScriptedOptions script([&](CParamDlgModel& sheet, int) {
        sheet.m_pageLocation.m_strPathDb = other.Path().string();
        EXPECT_TRUE(sheet.m_pageLocation.Check(m_db));
        return IDOK;
    });
    EXPECT_EQ(m_db.EditParam(0), CParamDlgModel::kFolderChanged);
    EXPECT_EQ(m_db.m_strPathDb, other.Path().string() + "/");
    EXPECT_EQ(m_platform.GetSetting("Settings", "PathDataBase", ""), other.Path().string() + "/");
    // Two materials in place of the single Oak show that the catalogue now comes from the new
    // folder.
    EXPECT_EQ(m_db.m_arMaterial.size(), 2u);
    EXPECT_EQ(m_db.m_strOrderName, "Hall");
    EXPECT_NE(title.find("Hall"), std::string::npos);

    // A separate object reads the old folder, so m_db stays with the new one.
    CDataBase reader;
    reader.m_strPathDb = oldFolder;
    ASSERT_EQ(reader.ReadOrderData("Kitchen", 0), 1);
    CInfo header;
    reader.GetOrderData(&header);
    EXPECT_EQ(header.m_wOpened, 0) << "the old current order is marked closed in the old folder";
    EXPECT_EQ(header.m_wClosed, 1);

    // This script leaves the path as the sheet was filled, so EditParam answers kApplied rather
    // than kFolderChanged.
    ScriptedOptions same([&](CParamDlgModel&, int) { return IDOK; });
    EXPECT_EQ(m_db.EditParam(0), CParamDlgModel::kApplied) << "the folder unchanged";
}

}  // namespace
