/*
 * Drives one nesting run from the check of the order lines to the writing of its results. Run
 * calls Nest, which makes each line not yet claimed the leader of a group, offers that group's
 * rests and sheets to the engine and builds plans from the outcome, and then Finish, which writes
 * what Nest marked for writing. The booking methods at the end change the remaining amounts, the
 * catalogue and the rests while a group is being worked on. The shared atomic state links the run
 * to the outside: any value but kNestRunning ends the loop before the next group.
 */
#include "CNestingRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "CNestSettings.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

namespace {
// The m_byFibre value that splits groups: lines with it group only among themselves, while all
// other values may mix.
constexpr int kFibreWithout = 3;


// Fills the conversions of a resource text ("%s", "%.1f"...) with texts
// already formatted, in order, so a text of the tables never serves as a
// printf format.
std::string FillConversions(const std::string& format, const std::vector<std::string>& args)
{
    // For example "%.1f mm, 50%%" with the text "2.0" gives "2.0 mm, 50%". Precision in the format
    // has no effect, so callers round beforehand.
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Skips flags, width and precision, so j stops on the conversion letter. Length modifiers
        // are not in the set: of "%ld" the d would stay in the output.
        size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ #0123456789.").find(format[j]) != std::string_view::npos)
            ++j;
        // A conversion without a text left is dropped, and surplus texts are ignored.
        if (next < args.size()) out += args[next++];
        i = j;  // the conversion letter
    }
    return out;
}
}  // namespace

double CNestingRun::ThreadClock()
{
    // CPU time of the calling thread in milliseconds, so only differences taken on one thread mean
    // anything, and time spent waiting does not count.
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

CNestingRun::CNestingRun(CDataBase& db, const CNestingRunOrder& order, INestingRunUser& user,
                         std::atomic<uint8_t>& state)
    : m_db(db), m_order(order), m_user(user), m_state(state), m_sheets(db.m_arSheet), m_rests(db.m_arWaste),
      m_materials(db.m_arMaterial), m_strOrderName(db.m_strOrderName), m_block(CNestBlock::FromDataBase(db)),
      m_bPlansRefused(db.PlansRefused())
{
}

bool CNestingRun::GetMaterial(int i, CMaterial* out) const
{
    // On a bad index out stays untouched, so callers must test the result before using it.
    if (i < 0 || static_cast<size_t>(i) >= m_materials.size()) return false;
    *out = m_materials[static_cast<size_t>(i)];
    return true;
}

CNestingRun::~CNestingRun() = default;

int CNestingRun::Ask(int id, MsgIcon icon, MsgButtons buttons, bool help, const std::string& text)
{
    KMessage m;
    m.stringId = id;
    // The id serves as text, message number and help topic; a text passed in replaces only the
    // wording.
    m.text = text.empty() ? LoadStr(id) : text;
    m.icon = icon;
    m.buttons = buttons;
    m.helpId = help ? id : 0;
    return m_user.Ask(m);
}

void CNestingRun::End(uint8_t state)
{
    m_state.store(state);
}

bool CNestingRun::StopRequested()
{
    // Also true once End has stored a finished state, not only after a request from outside.
    return m_state.load() != kNestRunning;
}

void CNestingRun::Run()
{
    Nest();
    Finish();
}

void CNestingRun::Nest()
{
    m_engine.SetSheetCatalogue(&m_sheets);
    m_bPlaced = false;
    m_bShowPlans = false;
    m_bToWrite = false;
    m_bAskToView = false;
    if (!CheckLines()) return;
    m_user.SetMessage(LoadStr(StrId::MsgNestingInProgress));
    const int n = static_cast<int>(m_order.lines->size());
    int leader = 0;
    for (;;) {
        m_engine.Reset();
        // m_bPlaced covers all groups so far. A stop comes through here too, even with nothing
        // placed, and the results up to then still go on to be written.
        if ((leader >= n && m_bPlaced) || StopRequested()) {
            m_bAskToView = true;
            break;
        }
        // All lines were tried and nothing was placed. Returning here leaves m_bToWrite false, so
        // Finish stores at most the fast nesting answer.
        if (leader >= n) {
            Ask(StrId::MsgNoPlans, MsgIcon::Information, MsgButtons::Ok, true);
            End(kNestFinished);
            return;
        }
        // CheckLines sets this flag on every line and FormGroup clears it on the lines it takes,
        // so a line already in a group does not lead another.
        if ((*m_order.lines)[static_cast<size_t>(leader)].m_bNest == 1) {
            const PassEnd end = NestGroup(leader);
            if (end == PassEnd::EndRun) {
                End(kNestFinished);
                return;
            }
            if (end == PassEnd::WriteOnly) break;
        }
        ++leader;
    }
    m_bToWrite = true;
    End(kNestFinished);
}

void CNestingRun::Finish()
{
    // The block holds the values of the material worked on last, as if
    // the run had loaded them into it.
    if (m_nLastMaterial >= 0) m_db.LoadCuttingValues(m_nLastMaterial);
    // The answer lives in the run's own block until here; the database must get it before either
    // of the writes below.
    if (m_bFastAnswered) m_db.m_bNestQuick = m_block.m_bNestQuick;
    if (!m_bToWrite) {
        if (m_bFastAnswered) m_db.WriteParam();
        return;
    }
    // Stored first, then the user is told the truth: a run whose results
    // could not all be written is not called completed.
    const auto start = std::chrono::steady_clock::now();
    WriteAll(m_bFastAnswered);
    m_fWriteMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() -
                 m_fMergeWallMs;
    // With failures the final question is skipped and the state does not ask for the plans to be
    // shown.
    if (!m_writes.failures.empty()) {
        ReportFailedWrites();
        End(kNestFinished);
        return;
    }
    if (m_bAskToView) AskFinal();
    End(m_bShowPlans ? kNestFinishedShowPlans : kNestFinished);
}

bool CNestingRun::CheckLines()
{
    std::vector<COrder>& lines = *m_order.lines;
    if (m_bPlansRefused) {
        // Its plans would go over a file that nobody has seen whole: the user
        // decides first (CVornakApp::ConfirmPlansAfresh).
        Ask(StrId::MsgPlansRefusedNotWritten, MsgIcon::Stop, MsgButtons::Ok, false);
        End(kNestFinished);
        return false;
    }
    if (lines.empty()) {
        m_user.SetMessage(LoadStr(StrId::MsgNoParts));
        Ask(StrId::MsgNoParts, MsgIcon::Information, MsgButtons::Ok, true);
        End(kNestFinished);
        return false;
    }
    // Summed wider than the single amounts, so many large lines cannot overflow it. Negative
    // amounts are left out rather than subtracted.
    long long remaining = 0;
    int overLine = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        COrder& line = lines[i];
        line.m_bNest = 1;
        if (line.m_nAmRemain > 0) remaining += line.m_nAmRemain;
        // Keeps the first line that passes the limit while the sum runs on to the end. With a
        // limit of 100 and amounts 60, 50 and 20, the second line is named and the total reported
        // is 130.
        if (overLine < 0 && remaining > kMaxRunParts) overLine = static_cast<int>(i);
    }
    if (overLine >= 0) {
        // One part per unit: beyond this the run would not end in any time
        // a user waits for, and would not say why.
        const COrder& line = lines[static_cast<size_t>(overLine)];
        std::string name = line.m_szNumber;
        if (!line.IsLoose()) name += " - " + line.m_szManufactured;
        const std::string text = FillConversions(LoadStr(StrId::MsgTooManyRunParts),
                                                 {std::to_string(remaining), std::to_string(kMaxRunParts), name});
        m_user.SetMessage(text);
        Ask(StrId::MsgTooManyRunParts, MsgIcon::Stop, MsgButtons::Ok, false, text);
        End(kNestFinished);
        return false;
    }
    if (remaining < 1) {
        m_user.SetResult(LoadStr(StrId::MsgAllNested));
        Ask(StrId::MsgAllNested, MsgIcon::Information, MsgButtons::Ok, true);
        End(kNestFinished);
        return false;
    }
    return true;
}

bool CNestingRun::JoinsGroup(const COrder& leader, const COrder& line) const
{
    if (line.m_bNest != 1 || line.m_nAmRemain < 1) return false;
    // Thickness is compared exactly, so 2.0 and 2.01 form separate groups.
    if (line.m_fThick != leader.m_fThick || line.m_nMaterial != leader.m_nMaterial) return false;
    if ((leader.m_byFibre == kFibreWithout) != (line.m_byFibre == kFibreWithout)) return false;
    if (m_block.m_bCutMax) {
        const float k = m_block.m_fWidCut;
        // Both sides must fit with the cut width added, strictly below the maximum: with a width
        // of 4 and a maximum of 3000, a length of 2996 is refused and 2995 accepted.
        if (!(line.m_fLength + k < m_block.m_fCutMax) || !(line.m_fWidth + k < m_block.m_fCutMax))
            return false;
    }
    return true;
}

float CNestingRun::FormGroup(int leaderIndex)
{
    std::vector<COrder>& lines = *m_order.lines;
    const COrder leader = lines[static_cast<size_t>(leaderIndex)];
    std::vector<std::pair<int, COrder>> group;
    // Starts at the leader because earlier lines have had their turn. The leader must pass the
    // test itself; if it has nothing remaining, it still sets the key by which later lines join.
    for (size_t v = static_cast<size_t>(leaderIndex); v < lines.size(); ++v) {
        COrder& line = lines[v];
        if (!JoinsGroup(leader, line)) continue;
        // The index stored is the position in m_order.lines, not in the group.
        group.emplace_back(static_cast<int>(v), line);
        line.m_bNest = 0;
    }
    return CNestGroupRunner::LoadGroup(m_engine, group);
}

bool CNestingRun::AskNoStock(const COrder& leader)
{
    CMaterial material;
    const std::string materialName = GetMaterial(leader.m_nMaterial, &material) ? material.m_strName
                                                                                : std::string();
    char thick[32];
    std::snprintf(thick, sizeof thick, "%.1f", static_cast<double>(leader.m_fThick));
    const std::string text =
        FillConversions(LoadStr(StrId::MsgNoStock), {leader.GetFibreStr(), materialName, thick});
    return Ask(StrId::MsgNoStock, MsgIcon::Information, MsgButtons::YesNo, true, text) == IDYES;
}

CNestingRun::PassEnd CNestingRun::NestGroup(int leaderIndex)
{
    const COrder leader = (*m_order.lines)[static_cast<size_t>(leaderIndex)];
    // The leader's cutting values first: the maximum-cut filter of the
    // grouping must judge the lines by this material, not by the one loaded
    // for the group before.
    CMaterial material;
    if (GetMaterial(leader.m_nMaterial, &material)) {
        CopyCuttingValues(material, m_block);
        m_nLastMaterial = leader.m_nMaterial;
    }
    const float groupArea = FormGroup(leaderIndex);
    // Happens when neither the leader nor a later line passed JoinsGroup, for instance when all
    // are too large for the maximum cut.
    if (m_engine.GetPartCount() < 1) return PassEnd::Next;

    const CNestSettings settings = CNestSettings::FromBlock(m_block);
    const CNestGroupKey key{leader.m_fThick, leader.m_nMaterial, leader.m_byFibre};
    std::vector<CStockItem> rests;
    if (settings.bWasteNest)
        rests = CNestGroupRunner::OfferRests(m_rests, key, settings, m_strOrderName);
    float lastSheetArea = 0;
    const std::vector<CStockItem> sheets =
        CNestGroupRunner::OfferSheets(m_sheets, key, settings, &lastSheetArea);
    if (rests.empty() && sheets.empty()) {
        // Yes moves on to the next leader; the lines of this group stay claimed and are not tried
        // again. No ends the run, and the plans list decides whether there is anything to write.
        if (AskNoStock(leader)) return PassEnd::Next;
        End(kNestFinished);
        return m_order.plans->empty() ? PassEnd::EndRun : PassEnd::WriteOnly;
    }

    const int parts = m_engine.m_nParts;
    m_fPercent = 0;
    // BookPart adds one step for each part: 8 parts give steps of 12.5.
    m_fStep = 100.0 / parts;
    m_user.StartProgress(parts, PercentText());
    CNestGroupRunner runner(m_engine, *this);
    // Only ever raised here, so a later group that places nothing does not undo an earlier
    // success.
    if (runner.Run(settings, rests, sheets, groupArea, lastSheetArea)) m_bPlaced = true;
    m_fEngineMs += runner.EngineMilliseconds();
    const double start = ThreadClock();
    BuildPlans();
    m_fPlansMs += ThreadClock() - start;
    ++m_nGroups;
    return PassEnd::Next;
}

std::string NestPercentText(double percent)
{
    // Made for every part placed: the digits are written here, rounded as
    // printf rounds (to nearest, ties to even); anything unusual goes to it.
    const double whole = std::nearbyint(percent);
    // NaN fails the range test and lands here as well. The sign test catches small negatives,
    // which round to minus zero and which printf shows with a minus sign.
    if (!(whole >= 0 && whole < 1e9) || std::signbit(percent)) {
        char text[48];
        std::snprintf(text, sizeof text, "%3.0f%%", percent);
        return text;
    }
    // Values below 1e9 have at most nine digits. They are collected last digit first, and the n ==
    // 0 test makes zero yield one digit.
    char digits[12];
    int n = 0;
    for (unsigned v = static_cast<unsigned>(whole); n == 0 || v != 0; v /= 10)
        digits[n++] = static_cast<char>('0' + v % 10);
    // Pads to three places like "%3.0f": 7 becomes "  7%", 12.5 becomes " 12%" and 100 becomes
    // "100%".
    std::string text(n < 3 ? static_cast<size_t>(3 - n) : 0, ' ');
    while (n > 0) text.push_back(digits[--n]);
    text.push_back('%');
    return text;
}

std::string CNestingRun::PercentText() const
{
    return NestPercentText(m_fPercent);
}

// ---- booking between proposal and commit ----

bool CNestingRun::AdviseFastNesting(bool switchOn)
{
    // Any answer but yes leaves the block and the flag alone, so Finish then has no new setting to
    // store.
    if (Ask(switchOn ? StrId::MsgFastOn : StrId::MsgFastOff, MsgIcon::Question, MsgButtons::YesNo, false) != IDYES)
        return false;
    // Stored in the parameter file when the run is finished.
    m_block.m_bNestQuick = switchOn ? 1 : 0;
    m_bFastAnswered = true;
    return true;
}

void CNestingRun::BookPart(int line)
{
    // The index must be one that FormGroup handed out; it is not checked here.
    --(*m_order.lines)[static_cast<size_t>(line)].m_nAmRemain;
    ++m_nPartsPlaced;
    m_fPercent += m_fStep;
    m_user.StepProgress(PercentText());
}

void CNestingRun::TakeSheet(int sheet)
{
    // By its index: an equal entry earlier in the catalogue (perhaps with no
    // sheets left) must not be counted down in its place.
    if (sheet < 0 || static_cast<size_t>(sheet) >= m_sheets.size()) return;
    CSheet& entry = m_sheets[static_cast<size_t>(sheet)];
    // Recorded before the amount drops, so that what is kept can show the entry as it was before
    // this sheet was taken.
    m_takenSheets.emplace_back(sheet, entry);
    entry.m_nAmount -= 1;
}

void CNestingRun::ReserveRest(int rest)
{
    if (rest < 0 || static_cast<size_t>(rest) >= m_rests.size()) return;
    CSheetWaste& entry = m_rests[static_cast<size_t>(rest)];
    // Same order as in TakeSheet: recorded first, then marked with this order's name, which
    // replaces the former value of m_szOrderUse.
    m_reservedRests.emplace_back(rest, entry);
    entry.m_szOrderUse = m_strOrderName;
}
