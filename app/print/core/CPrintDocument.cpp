/*
 * Turns a print job into numbered pages. The constructor fixes the page count by kind: reports are
 * laid out in full there, labels are divided over a grid, and plan pages are only counted. Page
 * then returns a stored report page or draws the label or plan page on request, so pages can be
 * asked for in any order.
 */
#include "CPrintDocument.h"

#include <algorithm>
#include <utility>

#include "COrderSpec.h"
#include "CEdgeSpec.h"
#include "CPlanPage.h"
#include "CPlanSpec.h"
#include "CVornakApp.h"
#include "RcrStringIds.h"

namespace {

constexpr CPrintKindInfo kKinds[] = {
    {kPrintPlans, "Plan.prn", StrId::PrintPlansToFile, true},
    {kPrintCuttingPlans, "Mar.prn", StrId::PrintCuttingPlansToFile, true},
    {kPrintPlanSpec, "Spec.prn", StrId::PrintPlanSpecToFile, false},
    {kPrintLabels, "Mark.prn", StrId::PrintLabelsToFile, true},
    {kPrintOrderSpec, "Order.prn", StrId::PrintOrderSpecToFile, false},
    {kPrintEdgeSpec, "OrderEdge.prn", StrId::PrintOrderSpecToFile, false},
    {kPrintInvoice, "Cost.prn", StrId::PrintInvoiceToFile, false},
    {kPrintMaterials, "Material.prn", StrId::PrintMaterialsToFile, false},
};

} // namespace

// The result points into the static table and stays valid; an unknown kind gives null, which the
// caller has to check.
const CPrintKindInfo* FindPrintKind(int kind)
{
    for (const CPrintKindInfo& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

int CPrintDocument::PlanPageCount(int plans, int perPage)
{
    // Rounds up: 7 plans at 3 a page give (7 + 2) / 3 = 3 pages. A perPage of 0 or less counts as
    // 1.
    const int k = std::max(1, perPage);
    return plans <= 0 ? 0 : (plans + k - 1) / k;
}

CPrintDocument::CPrintDocument(CPrintJobData job, const CPrintSource& source, CPrintStyle settings,
                               const KTextMetrics& metrics, int width, int height)
    : m_job(std::move(job)), m_source(source), m_set(settings), m_metrics(metrics), m_nWidth(width), m_nHeight(height)
{
    // Reads m_job, since job was moved from in the initialiser list.
    switch (m_job.kind) {
    case kPrintPlans:
    case kPrintCuttingPlans:
        m_nPages = PlanPageCount(static_cast<int>(m_job.items.size()), m_job.plansPerPage);
        break;
    case kPrintLabels: {
        if (m_job.items.empty()) break;
        // The grid comes first because its PerPage sets how the labels are split. Its content
        // width is taken over all the items, so one grid serves every page.
        m_grid = CLabelSheet::MakeGrid(m_nWidth, m_nHeight, m_set.labelHeight, m_metrics,
                                       CLabelSheet::ContentWidth(m_job.items, m_source, m_set, m_metrics));
        m_labels = CLabelSheet::Paginate(m_job.items, m_source, m_grid.PerPage());
        m_nPages = static_cast<int>(m_labels.size());
        break;
    }
    case kPrintPlanSpec:
        // One report after the other, each numbering its own pages.
        for (int plan : m_job.items) {
            std::vector<KDrawList> pages = LayoutPlanSpec(m_source, plan, m_set, m_metrics, Frame(1));
            for (KDrawList& page : pages) m_reports.push_back(std::move(page));
        }
        m_nPages = static_cast<int>(m_reports.size());
        break;
    case kPrintOrderSpec:
        m_reports = LayoutOrderSpec(GatherOrderSpec(m_source, m_set), m_set, m_metrics, Frame(1));
        m_nPages = static_cast<int>(m_reports.size());
        break;
    case kPrintMaterials:
        m_reports = LayoutMaterialsAvailable(
            m_source.materialsAvailable ? m_source.materialsAvailable() : std::vector<CMaterialsGroup>{}, m_set,
            m_source.currency, m_metrics, Frame(1));
        m_nPages = static_cast<int>(m_reports.size());
        break;
    case kPrintInvoice:
        // Always one page.
        if (m_source.invoice) m_reports = {LayoutInvoice(m_source.invoice(), m_set, m_metrics, Frame(1))};
        m_nPages = static_cast<int>(m_reports.size());
        break;
    case kPrintEdgeSpec:
        m_reports = LayoutEdgeSpec(m_source, m_set, m_metrics, Frame(1));
        m_nPages = static_cast<int>(m_reports.size());
        break;
    default:
        break;
    }
}

CPageFrame CPrintDocument::Frame(int page) const
{
    // The bottom is negative because page coordinates run upwards from the top edge.
    return {m_nWidth, -m_nHeight, page, m_job.orderName, m_source.orderInfo, m_job.date, m_job.time};
}

KDrawList CPrintDocument::Page(int page) const
{
    if (page < 1 || page > m_nPages) return {};
    // Only the report kinds fill m_reports, and m_nPages is then its size, so the range check
    // above also covers this index.
    if (!m_reports.empty()) return m_reports[static_cast<size_t>(page - 1)];
    const CPageFrame frame = Frame(page);
    if (m_job.kind == kPrintLabels)
        return CLabelSheet::Draw(m_labels[static_cast<size_t>(page - 1)], m_grid, m_source, m_set, m_metrics, frame);
    // Built anew for each call, so nothing from one drawn page carries over to the next.
    CPlanPage plans(m_source, m_set, m_metrics);
    return plans.Draw(m_job.items, m_job.plansPerPage, m_job.kind == kPrintCuttingPlans, frame);
}
