/*
 * Carries an order edit from Begin to either Restore or ApplyResult. Begin takes a snapshot; edits
 * then go straight into the host's lines, while articles and multiplicity stay in the model's
 * working copies until ApplyResult hands them out. Apply, DeleteLines and DeleteArticle finish
 * their checks and questions before the first write, so a refusal leaves the order as it was.
 * Plans name lines by position, so a deletion lowers those references and keeps m_origin parallel
 * to the lines. ApplyResult needs m_origin to find the lines whose remaining quantity must be
 * worked out again.
 */
#include "COrderEditModel.h"

#include "LineQuantity.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "COrderEditCatalogue.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"
#include "StoredText.h"
#include "UnitField.h"
#include "korvbzf.h"

namespace {

int Ask(int id, MsgIcon icon, MsgButtons buttons, const std::string& extra = {})
{
    return KMessageBoxCaption(id, COrderEditModel::kCaption, icon, buttons, 0, extra);
}

// A text cut to the stored size of a name field, whole characters only.
std::string CutToStored(std::string text, size_t maxBytes)
{
    // The limit applies to StoredLength, not to text.size(), so it is measured again after each
    // cut.
    while (!text.empty() && StoredLength(text) > maxBytes) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Stepping back over them to the
        // lead byte makes the cut remove one whole character and never leave half of one.
        size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.erase(end);
    }
    return text;
}

// Holding the count to 0..kMaxDtl keeps the loops over m_dtl within that range even when a plan
// carries a negative or oversized count.
int PartCount(const CCart& plan) { return std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl); }

}  // namespace

COrderEditModel::COrderEditModel(IOrderEditHost& host) : m_host(host) {}

std::string COrderEditModel::LooseArticle() { return LooseArticleName(); }

// ---- names and rows ----------------------------------------------------

std::vector<std::string> COrderEditModel::ArticleRows() const
{
    const std::string loose = LooseArticle();
    // Seeding the list with the loose name fixes it as row 0; lines that carry this name find it
    // known and add no second row.
    std::vector<std::string> rows{loose};
    for (const COrder& line : Lines()) {
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
            return SameArticle(row, line.m_szManufactured);
        });
        if (!known) rows.push_back(line.m_szManufactured);
    }
    return rows;
}

bool COrderEditModel::HasArticleLines() const
{
    return std::any_of(Lines().begin(), Lines().end(), [](const COrder& line) { return !line.IsLoose(); });
}

CManufactured* COrderEditModel::Article(const std::string& name)
{
    for (CManufactured& article : m_arArticles)
        if (SameArticle(article.m_szName, name)) return &article;
    return nullptr;
}

int COrderEditModel::ArticleAmount(const std::string& name) const
{
    for (const CManufactured& article : m_arArticles)
        if (SameArticle(article.m_szName, name)) return article.m_nAmount;
    return 1;
}

bool COrderEditModel::SetArticleAmount(const std::string& name, int amount)
{
    CManufactured* article = Article(name);
    if (!article) return false;
    article->m_nAmount = amount;
    return true;
}

std::vector<int> COrderEditModel::LinesOf(const std::string& article) const
{
    std::vector<int> out;
    for (size_t i = 0; i < Lines().size(); ++i)
        if (SameArticle(Lines()[i].m_szManufactured, article)) out.push_back(static_cast<int>(i));
    return out;
}

bool COrderEditModel::RepairMaterials()
{
    bool found = false;
    std::vector<COrder>& lines = m_host.OrderParts();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (OrderEditCatalogue::MaterialExists(lines[i].m_nMaterial)) continue;
        COrder line = lines[i];
        line.m_nMaterial = 0;
        // The index is that of an existing line, so this replaces and never appends, and the loop
        // bound stays valid.
        m_host.SetOrderPart(static_cast<int>(i), line);
        found = true;
    }
    return found;
}

std::string COrderEditModel::FormatAmount(int value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%5d", value);
    return buffer;
}

std::string COrderEditModel::CutName(const std::string& name) { return CutToStored(name, kMaxNameBytes); }

std::vector<std::string> COrderEditModel::RowTexts(const COrder& line, const KUnitSettings& units)
{
    return {line.m_szNumber,
            LengthText(line.m_fLength, UnitKind::Size, units),
            LengthText(line.m_fWidth, UnitKind::Size, units),
            FormatAmount(line.m_nAmount),
            LengthText(line.m_fThick, UnitKind::Thick, units),
            line.GetFibreStr(),
            line.GetMaterialStr()};
}

std::vector<int> COrderEditModel::TextOrder(const std::vector<std::string>& texts, bool descending)
{
    // Keys are built once per text rather than in every comparison. The result holds row indices,
    // not texts.
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts) keys.push_back(ListSortRules::TextKey(text));
    return ListSortRules::SortedOrder(keys, !descending);
}

// ---- checks --------------------------------------------------------------

std::pair<int, OrderEditField> COrderEditModel::LimitMessage(const COrderEditFields& f)
{
    // "Above 0.001" compares single-precision values, so 0.001 itself fails;
    // a value that is not a number is outside every range.
    static const UnitRange length{kMinSize, kMaxSize, true, StrId::MsgBadLength};
    static const UnitRange width{kMinSize, kMaxSize, true, StrId::MsgBadWidth};
    static const UnitRange thick{kMinSize, kMaxThick, true, StrId::MsgBadThickness};
    // The tests run in a fixed order and the first failure wins: an entry with an empty number and
    // a width of 0 reports the number.
    if (f.number.empty()) return {StrId::MsgEnterNumber, OrderEditField::Number};
    if (!length.Holds(f.length)) return {length.messageId, OrderEditField::Length};
    if (!width.Holds(f.width)) return {width.messageId, OrderEditField::Width};
    if (!thick.Holds(f.thick)) return {thick.messageId, OrderEditField::Thick};
    if (f.quantity < 1 || f.quantity > kMaxQuantity) return {StrId::MsgBadQuantity, OrderEditField::Quantity};
    return {0, OrderEditField::None};
}

// Both the host's plans and the copies in open windows are searched, since each has its own placed
// parts that name lines by position. RemoveLine relies on this check: it lowers references above
// the removed index but leaves a reference equal to it alone.
bool COrderEditModel::CheckNotNested(const std::vector<int>& lines) const
{
    if (lines.empty()) return true;
    const std::set<int> wanted(lines.begin(), lines.end());
    auto refers = [&](const CCart& plan) {
        for (int d = 0; d < PartCount(plan); ++d)
            if (wanted.count(plan.m_dtl[static_cast<size_t>(d)].m_nId)) return true;
        return false;
    };
    bool nested = std::any_of(m_host.Plans().begin(), m_host.Plans().end(), refers);
    for (const CCart* copy : m_host.OpenPlanCopies())
        nested = nested || (copy && refers(*copy));
    if (!nested) return true;
    Ask(StrId::MsgPartNested, MsgIcon::Information, MsgButtons::Ok);
    return false;
}

bool COrderEditModel::CheckOrderAmount() const
{
    if (HasPlans() || m_nOrderAmount >= 1) return true;
    Ask(StrId::MsgOrderAmount, MsgIcon::Exclamation, MsgButtons::Ok);
    return false;
}

// ---- editing ---------------------------------------------------------------

bool COrderEditModel::AskProperties(COrderEditProps& props) const
{
    // Without a callback the preset choice stands, which for Apply means that only the material is
    // taken over.
    return m_askProperties ? m_askProperties(props) : true;
}

// No selection appends a line, one selected line is replaced in full, and two or more take over
// only the chosen properties. Each refusal returns before SetOrderPart is reached, with `changed`
// still false.
COrderEditOutcome COrderEditModel::Apply(const COrderEditFields& fields, const std::vector<int>& selected,
                                         const std::string& article)
{
    SyncOrigins();
    COrderEditOutcome out;
    if (!CheckNotNested(selected)) return out;
    if (!OrderLineFields::CheckLimits(fields, kCaption, out)) return out;
    const bool group = selected.size() >= 2;
    const int material = OrderEditCatalogue::MaterialIndex(fields.material);
    auto refuseMaterial = [&] {
        Ask(StrId::MsgNoSuchMaterial, MsgIcon::Exclamation, MsgButtons::Ok);
        out.focus = OrderEditField::Material;
        return out;
    };
    // A single line always takes the material, so an unknown name is refused at once. A group may
    // leave the material out, so its test waits until the properties have been chosen.
    if (!group && material < 0) return refuseMaterial();
    if (!OrderLineFields::CheckNumberFree(Lines(), LinesOf(article), fields.number, selected, kCaption)) return out;
    if (!OrderLineFields::ConfirmChange(selected, kCaption, out)) return out;

    if (group) {
        COrderEditProps take;
        take.material = true;
        if (!AskProperties(take)) return out;
        if (take.material && material < 0) return refuseMaterial();
        // Fill does not touch number, name or article, so the lines of a group keep their own.
        for (int i : selected)
            m_host.SetOrderPart(i, OrderLineFields::Fill(Lines()[static_cast<size_t>(i)], fields, take, material));
        out.changed = true;
        return out;
    }

    // Starting from the existing line preserves what FillAll does not write, such as m_nAmRemain,
    // which ApplyResult may leave unchanged when there are plans.
    const COrder line = OrderLineFields::FillAll(
        selected.empty() ? COrder() : Lines()[static_cast<size_t>(selected[0])], fields, material, article);
    m_host.SetOrderPart(selected.empty() ? -1 : selected[0], line);
    out.changed = true;
    if (selected.empty()) {
        // m_origin must grow with the lines, because ApplyResult reads it by line index; -1 marks
        // the line as having no counterpart at Begin.
        m_origin.push_back(-1);
        OrderLineFields::NoteNewLine(out, fields.number);
    }
    return out;
}

void COrderEditModel::RemoveLine(int index)
{
    m_host.RemoveOrderPart(index);
    if (index >= 0 && static_cast<size_t>(index) < m_origin.size()) m_origin.erase(m_origin.begin() + index);
    // Plans name lines by position: references to later lines move down.
    auto lower = [index](CCart& plan) {
        bool moved = false;
        for (int d = 0; d < PartCount(plan); ++d) {
            CDtl& part = plan.m_dtl[static_cast<size_t>(d)];
            if (part.m_nId > index) {
                --part.m_nId;
                moved = true;
            }
        }
        return moved;
    };
    // Only the host's plans set the flag, because these are the ones StoreOrderEdit writes. Open
    // copies are kept in step without causing a write.
    for (CCart& plan : m_host.Plans())
        if (lower(plan)) m_bPlansRenumbered = true;
    for (CCart* copy : m_host.OpenPlanCopies())
        if (copy) lower(*copy);
}

COrderEditOutcome COrderEditModel::DeleteLines(std::vector<int> selected)
{
    SyncOrigins();
    COrderEditOutcome out;
    if (selected.empty()) return out;
    if (!CheckNotNested(selected) || Ask(StrId::MsgDeletePart, MsgIcon::Question, MsgButtons::YesNo) != IDYES) {
        out.clearSelection = true;
        return out;
    }
    // Descending order keeps the remaining indices valid, and sorting brings duplicates together
    // for unique: {1, 4, 4, 2} becomes 4, 2, 1. A repeated index would otherwise delete the line
    // that moved into the gap.
    std::sort(selected.begin(), selected.end(), std::greater<>());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (int i : selected) RemoveLine(i);
    // The clipboard refers to lines by index, and those indices no longer fit once lines have
    // moved.
    m_host.Clip().ClearClip();
    out.changed = true;
    return out;
}

COrderEditOutcome COrderEditModel::DeleteArticle(const std::string& article)
{
    SyncOrigins();
    COrderEditOutcome out;
    if (Ask(StrId::MsgDeleteArticle, MsgIcon::Question, MsgButtons::YesNo) != IDYES) return out;
    // The lines are collected before the article record goes; an article without lines passes the
    // nesting check and loses just its record.
    std::vector<int> lines = LinesOf(article);
    if (!CheckNotNested(lines)) return out;
    // The loose row stands for lines outside any article, so there is no record to remove for it.
    if (!IsLooseArticle(article)) {
        std::erase_if(m_arArticles, [&](const CManufactured& a) { return SameArticle(a.m_szName, article); });
    }
    // LinesOf returns ascending indices, so walking backwards gives RemoveLine the highest one
    // first.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) RemoveLine(*it);
    m_host.Clip().ClearClip();
    out.changed = true;
    return out;
}

// ---- the Edit Order command ---------------------------------------------------

void COrderEditModel::SyncOrigins()
{
    // Lines appended by the dialogs that work on the order beside this one
    // (an added article) are new lines.
    m_origin.resize(Lines().size(), -1);
}

// Makes the present state the new baseline. Restore calls it after rolling back and StoreOrderEdit
// after storing, so a later edit is compared with that state and not with an older one.
void COrderEditModel::Begin()
{
    m_savedLines = Lines();
    m_savedPlans = m_host.Plans();
    m_savedOpenPlans.clear();
    // Each saved copy is paired with the pointer it came from. Restore writes through that
    // pointer, so the plan copies must still exist then.
    for (CCart* copy : m_host.OpenPlanCopies())
        if (copy) m_savedOpenPlans.emplace_back(copy, *copy);
    m_savedClip = m_host.Clip();
    // At the baseline every line is its own origin; deletions and additions make the two differ
    // later.
    m_origin.resize(m_savedLines.size());
    for (size_t i = 0; i < m_origin.size(); ++i) m_origin[i] = static_cast<int>(i);
    m_bPlansRenumbered = false;
}

// The working articles and multiplicity are not rolled back here; they reach the caller's header
// and articles only through ApplyResult.
void COrderEditModel::Restore()
{
    m_host.OrderParts() = m_savedLines;
    m_host.Plans() = m_savedPlans;
    for (auto& [copy, saved] : m_savedOpenPlans) *copy = saved;
    m_host.Clip() = m_savedClip;
    Begin();
}

// A plan cut 3 times that holds the part twice adds 6, because its amount is added once for each
// placed part.
int COrderEditModel::PlacedCount(int line) const
{
    int count = 0;
    for (const CCart& plan : m_host.Plans())
        for (int d = 0; d < PartCount(plan); ++d)
            if (plan.m_dtl[static_cast<size_t>(d)].m_nId == line) count += plan.m_nAmount;
    return count;
}

// Uses the working articles and multiplicity, so changes not yet handed out by ApplyResult already
// count.
int COrderEditModel::OverStoredQuantity() const
{
    for (size_t i = 0; i < Lines().size(); ++i)
        if (!FitsStoredQuantity(LineQuantity(Lines()[i], m_arArticles, m_nOrderAmount))) return static_cast<int>(i);
    return -1;
}

bool COrderEditModel::ApplyResult(CInfo& header, std::vector<CManufactured>& articles)
{
    // The loop below reads m_origin for every line, so its length must match the lines first.
    SyncOrigins();
    articles = m_arArticles;
    header.m_nAmManufactured = static_cast<int32_t>(articles.size());
    header.m_nAmount = m_nOrderAmount;
    // The header total adds the plain line quantities without article or order multiplicity: lines
    // of 4 and 6 give 10.
    header.m_nAmDtl = 0;
    const RClip& clip = m_host.Clip();
    // The count is limited to 0..m_arIndex.size(), so the search range cannot run past the stored
    // indices.
    const size_t clipCount = std::min(static_cast<size_t>(std::max(clip.m_nCount, 0)), clip.m_arIndex.size());
    auto inClip = [&](int i) {
        return std::find(clip.m_arIndex.begin(), clip.m_arIndex.begin() + static_cast<long>(clipCount), i) !=
               clip.m_arIndex.begin() + static_cast<long>(clipCount);
    };
    std::vector<COrder>& lines = m_host.OrderParts();
    for (size_t i = 0; i < lines.size(); ++i) {
        COrder& line = lines[i];
        header.m_nAmDtl += line.m_nAmount;
        // Checked before (OverStoredQuantity); held to the field in any case.
        line.m_nAmAll = static_cast<int32_t>(
            std::min(LineQuantity(line, m_arArticles, m_nOrderAmount), kMaxStoredQuantity));
        const int origin = m_origin[i];
        // A line is fresh when it was added since Begin or its quantity differs from the saved
        // one. The origin is tested first because -1 must not index m_savedLines.
        const bool fresh = origin < 0 || m_savedLines[static_cast<size_t>(origin)].m_nAmount != line.m_nAmount;
        // Without plans the whole required quantity remains. With plans, a fresh or clipboard line
        // gets required minus placed: 20 required and 6 placed leave 14, while 25 placed leave 0.
        // Other lines keep the remaining quantity they had.
        if (!HasPlans())
            line.m_nAmRemain = line.m_nAmAll;
        else if (fresh || inClip(static_cast<int>(i)))
            // Parts already on plans stay nested; the clipboard's copies are
            // not on a plan and so are still to be nested.
            line.m_nAmRemain = std::max(0, line.m_nAmAll - PlacedCount(static_cast<int>(i)));
    }
    return m_bPlansRenumbered;
}
