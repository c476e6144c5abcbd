/*
 * Turns the order held by the application and the catalogue in pDB into the figures and texts of
 * the status views. In the basic model SetFromOrder comes before Init, which sizes the expansion
 * states by the article list; SetFilter then chooses the lines that ShowLine and Tree work on, so
 * part indices count within m_parts and not within the order. In the advanced model Compute
 * gathers sheets, cut length and edging in one pass, and the text methods format what it left.
 */
#include "CStatusOrderModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "ArticleName.h"
#include "CDataBase.h"
#include "CVornakApp.h"
#include "KPlatform.h"
#include "LineQuantity.h"
#include "RcrStringIds.h"
#include "UnitSettings.h"
#include "korvbzf.h"

void CStatusOrderModel::SetFromOrder(const CVornakApp& app)
{
    m_arArticles = app.m_articles;
    m_nMultiplicity = app.m_orderInfo.m_nAmount;
    m_nShow = kShowAll;
    m_nPlanCount = static_cast<int>(app.m_plans.size());
    // The sum is of entered quantities, without multiplicities, and a negative one counts as 0:
    // lines of 4, -1 and 6 give 10.
    m_nPartCount = 0;
    for (const COrder& line : app.m_orderParts) m_nPartCount += std::max<int64_t>(line.m_nAmount, 0);
}

// The two filters complement each other: a line with nothing remaining is nested, any other is not
// nested, and no line passes both. Any other value of `show` lets every line through.
bool CStatusOrderModel::Passes(int show, const COrder& line)
{
    if (show == kShowNotNested) return line.m_nAmRemain > 0;
    if (show == kShowNested) return line.m_nAmRemain <= 0;
    return true;
}

void CStatusOrderModel::Init(const std::vector<COrder>& lines)
{
    m_parts = lines;
    // One state more than there are articles, because node 0 of the tree is the loose parts.
    m_arExpanded.assign(m_arArticles.size() + 1, kUnknown);
}

void CStatusOrderModel::SetFilter(int show, const std::vector<COrder>& lines)
{
    m_nShow = show;
    m_parts.clear();
    for (const COrder& line : lines)
        if (Passes(show, line)) m_parts.push_back(line);
    // ShowLine ignores an index outside the list, so with no lines left the figures of the line
    // shown before must be cleared here.
    if (m_parts.empty()) {
        m_fThick = 0;
        m_strFibre.clear();
        m_nQuantity = m_nTotal = m_nNotNested = 0;
    } else {
        ShowLine(0);
    }
}

void CStatusOrderModel::ShowLine(int k)
{
    // An index outside the list leaves the figures as they are.
    if (k < 0 || k >= static_cast<int>(m_parts.size())) return;
    const COrder& line = m_parts[static_cast<size_t>(k)];
    m_fThick = line.m_fThick;
    m_strFibre = line.GetFibreStr();
    m_nQuantity = line.m_nAmount;
    // As the order stores it (LineQuantity when it was stored); a negative
    // stored count is no number of parts.
    m_nTotal = std::max<int64_t>(line.m_nAmAll, 0);
    m_nNotNested = std::max<int64_t>(line.m_nAmRemain, 0);
}

std::string CStatusOrderModel::PartText(const COrder& line)
{
    const KUnitSettings units = UnitSettings(*pDB);
    return line.m_szNumber + " - " + line.m_szName + " [" + LengthText(line.m_fLength, UnitKind::Size, units) +
           " x " + LengthText(line.m_fWidth, UnitKind::Size, units) + ", " + line.GetMaterialStr() + "]";
}

std::vector<CStatusOrderModel::TopNode> CStatusOrderModel::Tree() const
{
    // Node 0 is the loose parts and node i the article i - 1, the same order as in m_arExpanded.
    std::vector<std::string> names{LooseArticleName()};
    for (const CManufactured& article : m_arArticles) names.push_back(article.m_szName);
    std::vector<TopNode> nodes;
    for (size_t i = 0; i < names.size(); ++i) {
        TopNode node;
        node.text = names[i];
        // A state that is still unknown, or missing because Init has not run, shows as collapsed.
        node.expanded = i < m_arExpanded.size() && m_arExpanded[i] == kExpanded;
        // Each part carries its position in m_parts, which is the index ShowLine expects.
        for (size_t k = 0; k < m_parts.size(); ++k)
            if (SameArticleName(m_parts[k].m_szManufactured, names[i]))
                node.parts.push_back({PartText(m_parts[k]), static_cast<int>(k)});
        nodes.push_back(std::move(node));
    }
    return nodes;
}

void CStatusOrderModel::SetExpanded(const std::vector<bool>& expanded)
{
    // Stops at the shorter of the two lists; states beyond it keep their value.
    for (size_t i = 0; i < expanded.size() && i < m_arExpanded.size(); ++i)
        m_arExpanded[i] = expanded[i] ? kExpanded : kCollapsed;
}

std::string CStatusOrderModel::ThickText() const
{
    return LengthText(m_fThick, UnitKind::Thick, UnitSettings(*pDB));
}

// ---- Advanced ----

void CStatusOrderAdvModel::Compute(CVornakApp& app)
{
    // Results are cleared first so that a repeated call does not add to the previous figures.
    m_groups.clear();
    m_sheets.clear();
    m_edges.clear();
    m_fCutLength = 0;
    std::vector<int64_t> counts;  // sheets of each group, past a plan's 32-bit count
    for (size_t i = 0; i < app.m_plans.size(); ++i) {
        // Measured on copies: the status view changes nothing of the order.
        CCart plan = app.m_plans[i];
        // Routes belong to plans by position; a plan beyond the end of the route list is measured
        // with an empty route.
        std::vector<CCut> route = i < app.m_routes.size() ? app.m_routes[i] : std::vector<CCut>{};
        const int64_t amount = std::max<int64_t>(plan.m_nAmount, 0);
        // One sheet's cut length counts once per sheet: 12.5 on a plan cut 4 times adds 50. A
        // negative amount was raised to 0 and adds nothing.
        m_fCutLength += static_cast<double>(plan.CalcCutLength(&route)) * static_cast<double>(amount);
        bool grouped = false;
        // Plans share a group when length, width, thickness and material are exactly equal. The
        // first such plan represents the group and later ones only raise its count, so amounts of
        // 3 and 5 give one row of 8. counts and m_groups grow together and share their index.
        for (size_t g = 0; g < m_groups.size(); ++g) {
            const CCart& group = m_groups[g];
            if (group.m_fLength == plan.m_fLength && group.m_fWidth == plan.m_fWidth &&
                group.m_fThick == plan.m_fThick && group.m_nMaterial == plan.m_nMaterial) {
                counts[g] += amount;
                grouped = true;
                break;
            }
        }
        if (!grouped) {
            m_groups.push_back(plan);
            counts.push_back(amount);
        }
    }
    for (size_t g = 0; g < m_groups.size(); ++g) {
        // The group's plan carries the count as far as its field holds it.
        m_groups[g].m_nAmount = static_cast<int32_t>(std::min<int64_t>(counts[g], INT32_MAX));
        // The row gets the full 64-bit count, even where the group's own field had to stop at
        // INT32_MAX.
        m_sheets.push_back({SheetText(m_groups[g]), counts[g]});
    }

    // Runs before the loop, which reads the edging lengths and amounts from pDB.
    app.CalcEdgeConsumption();
    const KUnitSettings units = UnitSettings(*pDB);
    for (const CEdge& edge : pDB->m_arEdge) {
        // Written as a negation so that a length that is not a number is skipped along with zero
        // and negative ones.
        if (!(edge.m_fLength > 0)) continue;
        char sides[32];
        // The amount is padded to three places, so 7 becomes " [  7]"; 32 bytes hold even the
        // longest 64-bit value with its brackets.
        std::snprintf(sides, sizeof sides, " [%3lld]", static_cast<long long>(edge.m_nAmount));
        m_edges.push_back({edge.m_strName, LengthText(edge.m_fLength, UnitKind::Cut, units) + sides});
    }
}

std::string CStatusOrderAdvModel::SheetText(const CCart& group)
{
    const KUnitSettings units = UnitSettings(*pDB);
    return LengthText(group.m_fLength, UnitKind::Size, units) + " x " +
           LengthText(group.m_fWidth, UnitKind::Size, units) + " x " +
           LengthText(group.m_fThick, UnitKind::Thick, units) + " " +
           GetUnitStr(units.system, units.sizeUnit, kDataSize) + ", " + group.GetMaterialStr();
}

// Formats the total left by the last Compute and measures nothing itself.
std::string CStatusOrderAdvModel::CutLengthText() const
{
    return LengthText(m_fCutLength, UnitKind::Cut, UnitSettings(*pDB));
}

std::string CStatusOrderAdvModel::EdgeColumnTitle() { return LoadStr(StrId::HeadEdgingLength); }
