// Choosing the clipboard's part copies without a window: the two lists and
// the fields through a run of user actions, the buttons each focus offers,
// and the clipboard that OK builds (Cancel keeps the old one).
#include <gtest/gtest.h>

#include <sstream>

#include "CDataBase.h"
#include "CPartClip.h"
#include "CScriptedPlatform.h"
#include "CSelectForPasteModel.h"

namespace {

COrder Line(const char* article, const char* number, float length, float width, float thick, int remain,
            uint8_t fibre, int16_t material)
{
    COrder o;
    o.m_szManufactured = article;
    o.m_szNumber = number;
    o.m_fLength = length;
    o.m_fWidth = width;
    o.m_fThick = thick;
    o.m_nAmRemain = remain;
    o.m_byFibre = fibre;
    o.m_nMaterial = material;
    return o;
}

// Line 2 has nothing left; line 3 shares its part number with line 0 but
// belongs to another article, so it is a line of its own.
std::vector<COrder> Lines()
{
    return {Line("Desk", "1", 600, 300, 18, 2, 0, 0), Line("Desk", "2", 400, 9, 16, 1, 1, 1),
            Line("Desk", "3", 500, 500, 18, 0, 0, 0), Line("Shelf", "1", 300, 250, 25, 3, 3, 1)};
}

RClip Clip(std::vector<uint16_t> entries)
{
    RClip c;
    c.m_arIndex = std::move(entries);
    c.m_nCount = static_cast<int>(c.m_arIndex.size());
    return c;
}

// A list as "D1 S1 D2" (article initial and part number).
std::string Names(const std::vector<COrder>& rows)
{
    std::string s;
    for (const COrder& r : rows) s += (s.empty() ? "" : " ") + r.m_szManufactured.substr(0, 1) + r.m_szNumber;
    return s;
}

// Add, Add All, Remove, Remove All as "+" or "-".
std::string Buttons(const CSelectForPasteModel& m)
{
    std::string s;
    for (bool b : {m.m_bAddEnabled, m.m_bAddAllEnabled, m.m_bRemoveEnabled, m.m_bRemoveAllEnabled}) s += b ? '+' : '-';
    return s;
}

void Act(CSelectForPasteModel& m, const std::string& action)
{
    std::istringstream in(action);
    std::string verb;
    int row = -1;
    in >> verb >> row;
    if (verb == "open") return;
    if (verb == "add") return m.OnAdd();
    if (verb == "addAll") return m.OnAddAll();
    if (verb == "remove") return m.OnRemove();
    if (verb == "removeAll") return m.OnRemoveAll();
    if (verb == "pickR") return m.OnSelchangeRemained(row);
    if (verb == "pickS") return m.OnSelchangeSelected(row);
    if (verb == "focusR") return m.OnSetfocusRemained();
    if (verb == "focusS") return m.OnSetfocusSelected();
    ADD_FAILURE() << "unknown action " << action;
}

struct Step {
    const char* action;
    const char* remained;  // rows of Remained parts
    const char* selected;  // rows of Selected parts
    int curRemained, curSelected;
    float thick;  // fields of the current line
    int nSelected, nRemained;
    const char* buttons;  // Add, Add All, Remove, Remove All
    bool focusSelected;
};

struct Scenario {
    const char* name;
    std::vector<uint16_t> clip;
    std::vector<Step> steps;
};

struct MaterialsGuard {
    std::vector<CMaterial> saved = pDB->m_arMaterial;
    MaterialsGuard() { pDB->m_arMaterial = {CMaterial("Oak"), CMaterial("Birch")}; }
    ~MaterialsGuard() { pDB->m_arMaterial = saved; }
};

} // namespace

TEST(SelectForPaste, ListsFieldsAndButtonsFollowTheUsersActions)
{
    MaterialsGuard materials;
    const std::vector<Scenario> scenarios = {
        {"a clipboard with a stale index and one copy too many",
         {0, 3, 7, 1, 1},
         {
             // Line 2 (D2) has all its copies selected: no Remained row.
             {"open", "D1 S1", "D1 S1 D2", 0, 0, 18, 1, 1, "++-+", false},
             // Picking a Selected row highlights its line's Remained row, and back.
             {"pickS 1", "D1 S1", "D1 S1 D2", 1, 1, 25, 1, 2, "++-+", false},
             {"pickR 0", "D1 S1", "D1 S1 D2", 0, 0, 18, 1, 1, "++-+", false},
             // D1 runs out: its row leaves, the row before (or the first) is current.
             {"add", "S1", "D1 S1 D2 D1", 0, 1, 25, 1, 2, "++-+", false},
             {"add", "S1", "D1 S1 D2 D1 S1", 0, 1, 25, 2, 1, "++-+", false},
             // Nothing remains: the first Selected row with the focus.
             {"add", "", "D1 S1 D2 D1 S1 S1", -1, 0, 18, 2, 0, "--++", true},
             {"pickS 2", "", "D1 S1 D2 D1 S1 S1", -1, 2, 16, 1, 0, "--++", true},
             // D2 had no Remained row: one is appended.
             {"remove", "D2", "D1 S1 D1 S1 S1", -1, 1, 25, 3, 0, "--++", true},
             {"focusR", "D2", "D1 S1 D1 S1 S1", -1, 1, 25, 3, 0, "++--", false},
             {"pickR 0", "D2", "D1 S1 D1 S1 S1", 0, -1, 16, 0, 1, "++--", false},
             {"removeAll", "D1 D2 S1", "", 0, -1, 18, 0, 2, "++--", false},
             {"pickR 2", "D1 D2 S1", "", 2, -1, 25, 0, 3, "++--", false},
             {"addAll", "", "D1 D1 D2 S1 S1 S1", -1, 0, 18, 2, 0, "--++", true},
             {"remove", "D1", "D1 D2 S1 S1 S1", -1, 0, 18, 1, 1, "--++", true},
             // D1 has its Remained row already: none is added.
             {"remove", "D1", "D2 S1 S1 S1", -1, 0, 16, 1, 0, "--++", true},
             // A Selected row whose line has no Remained row: none is left.
             {"pickS 1", "D1", "D2 S1 S1 S1", -1, 1, 25, 3, 0, "--++", true},
             {"focusR", "D1", "D2 S1 S1 S1", -1, 1, 25, 3, 0, "++--", false},
             {"add", "D1", "D2 S1 S1 S1", -1, 1, 25, 3, 0, "++--", false},  // no current Remained row
         }},
        {"removing the last Selected copy",
         {1},
         {
             {"open", "D1 S1", "D2", 0, -1, 18, 0, 2, "++-+", false},
             {"focusS", "D1 S1", "D2", 0, -1, 18, 0, 2, "--++", true},
             {"remove", "D1 S1", "D2", 0, -1, 18, 0, 2, "--++", true},  // no current Selected row
             {"pickS 0", "D1 S1", "D2", -1, 0, 16, 1, 0, "--++", true},
             {"remove", "D1 S1 D2", "", 0, -1, 18, 0, 2, "++--", false},
             // An empty list takes the focus without changing the buttons.
             {"focusS", "D1 S1 D2", "", 0, -1, 18, 0, 2, "++--", false},
         }},
        {"an empty clipboard",
         {},
         {
             {"open", "D1 D2 S1", "", 0, -1, 18, 0, 2, "++--", false},
             {"pickR 1", "D1 D2 S1", "", 1, -1, 16, 0, 1, "++--", false},
             // Adding changes no button: Remove All waits for the focus.
             {"add", "D1 S1", "D2", 0, -1, 18, 0, 2, "++--", false},
         }},
        {"every copy in the clipboard",
         {0, 0, 1, 3, 3, 3},
         {
             // No Remained row: the fields show the first line still lacking copies.
             {"open", "", "D1 D1 D2 S1 S1 S1", -1, -1, 18, 2, 0, "---+", false},
             {"focusS", "", "D1 D1 D2 S1 S1 S1", -1, -1, 18, 2, 0, "--++", true},
         }},
    };

    for (const Scenario& sc : scenarios) {
        const RClip clip = Clip(sc.clip);
        CSelectForPasteModel m(Lines(), clip);
        for (const Step& st : sc.steps) {
            SCOPED_TRACE(std::string(sc.name) + ": " + st.action);
            Act(m, st.action);
            EXPECT_EQ(Names(m.m_arRemained), st.remained);
            EXPECT_EQ(Names(m.m_arSelected), st.selected);
            EXPECT_EQ(m.m_nCurRemained, st.curRemained);
            EXPECT_EQ(m.m_nCurSelected, st.curSelected);
            EXPECT_FLOAT_EQ(m.m_fThick, st.thick);
            EXPECT_EQ(m.m_nSelected, st.nSelected);
            EXPECT_EQ(m.m_nRemained, st.nRemained);
            EXPECT_EQ(Buttons(m), st.buttons);
            EXPECT_EQ(m.m_focus == CSelectForPasteModel::Focus::Selected, st.focusSelected);
        }
        // Cancel: the clipboard is what it was, stale entries and all.
        EXPECT_EQ(clip.m_arIndex, sc.clip);
    }
}

TEST(SelectForPaste, FieldsAndRowsShowTheLinesTexts)
{
    CScriptedPlatform platform;
    MaterialsGuard materials;
    CSelectForPasteModel m(Lines(), Clip({}));
    EXPECT_EQ(m.m_strFibre, "Lengthwise");
    EXPECT_EQ(m.m_strMaterial, "Oak");
    m.OnSelchangeRemained(2);
    EXPECT_EQ(m.m_strFibre, "Without fiber");
    EXPECT_EQ(m.m_strMaterial, "Birch");
    EXPECT_EQ(CSelectForPasteModel::RowText(m.m_arRemained[0]), "1\t600.00\t300.00");
    EXPECT_EQ(CSelectForPasteModel::RowText(m.m_arRemained[1]), "2\t400.00\t 9.00");
    // Only the focus moves that the model asks for reach the window, once.
    EXPECT_TRUE(m.TakeFocusRequest());
    EXPECT_FALSE(m.TakeFocusRequest());
    m.OnAdd();
    EXPECT_FALSE(m.TakeFocusRequest());
    m.OnAddAll();
    EXPECT_TRUE(m.TakeFocusRequest());
}

TEST(SelectForPaste, OkRebuildsTheClipboardFromTheSelectedRows)
{
    MaterialsGuard materials;
    struct Case {
        const char* name;
        std::vector<COrder> lines;
        std::vector<uint16_t> clip;
        const char* action;
        std::vector<uint16_t> result;
    };
    std::vector<COrder> twins = {Line("Desk", "5", 600, 300, 18, 1, 0, 0), Line("Desk", "5", 600, 300, 18, 2, 0, 0)};
    const std::vector<Case> cases = {
        {"Add All, in order-line order", Lines(), {1}, "addAll", {0, 0, 1, 3, 3, 3}},
        {"the opening list, less what no line has left", Lines(), {3, 9, 0, 1, 1}, "open", {3, 0, 1}},
        {"one copy added after the clipboard's", Lines(), {3}, "add", {3, 0}},
        {"Remove All leaves nothing", Lines(), {0, 3}, "removeAll", {}},
        // Two lines of one number and article: each copy goes to the first
        // line that still lacks one, never beyond what a line has left.
        {"lines that share number and article", twins, {}, "addAll", {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSelectForPasteModel m(c.lines, Clip(c.clip));
        Act(m, c.action);
        RClip out = Clip({4, 4, 4});
        m.OnOK(out);
        EXPECT_EQ(out.m_arIndex, c.result);
        EXPECT_EQ(out.m_nCount, static_cast<int>(c.result.size()));
        for (uint16_t i : out.m_arIndex) EXPECT_LT(i, c.lines.size());
    }
}

TEST(SelectForPaste, OkWithNothingSelectedLeavesNothingToPaste)
{
    CSelectForPasteModel m(Lines(), Clip({0, 1}));
    m.OnRemoveAll();
    RClip clip = Clip({0, 1});
    CCart plan;
    ASSERT_TRUE(CanPasteParts(plan, clip));
    m.OnOK(clip);
    EXPECT_TRUE(clip.m_arIndex.empty());
    EXPECT_EQ(clip.m_nCount, 0);
    EXPECT_FALSE(CanPasteParts(plan, clip));
}
