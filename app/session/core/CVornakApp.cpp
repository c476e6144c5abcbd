#include "CVornakApp.h"

#include "LineQuantity.h"

#include <algorithm>

#include "ArticleName.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

CVornakApp* pApp = nullptr;

namespace {


}  // namespace

CVornakApp::CVornakApp() : m_pPrevious(pApp) { pApp = this; }

CVornakApp::~CVornakApp()
{
    if (pApp == this) pApp = m_pPrevious;
}

// ---- Services on the current order ----

bool CVornakApp::WriteOrder()
{
    // Lines that are not the file's (its read failed) never go over it.
    if (m_bOrderUnread) return false;
    return pDB->WriteOrderData(m_strOrderName, m_strOrderInfo, m_orderInfo, m_articles, m_orderParts,
                               CDataBase::kModeOrder) == 1;
}

void CVornakApp::SetOrderPart(int index, COrder line)
{
    if (index == -1) {
        m_orderParts.push_back(std::move(line));
        return;
    }
    if (index < 0) return;
    const auto i = static_cast<size_t>(index);
    if (i >= m_orderParts.size()) m_orderParts.resize(i + 1);
    m_orderParts[i] = std::move(line);
}

int CVornakApp::RemoveOrderPart(int index)
{
    if (index >= 0 && index < GetOrderPartCount()) m_orderParts.erase(m_orderParts.begin() + index);
    return GetOrderPartCount();
}

void CVornakApp::CalcEdgeConsumption()
{
    const int edges = static_cast<int>(pDB->m_arEdge.size());
    for (int e = 0; e < edges; ++e) {
        CEdge edge;
        if (!pDB->GetData(e, &edge)) continue;
        edge.m_fLength = 0;
        edge.m_nAmount = 0;
        pDB->ChangeData(edge, e, false);
    }
    for (const COrder& line : m_orderParts) {
        // The same rule as the order's required quantities, in 64 bits.
        const int64_t sides = LineQuantity(line, m_articles, m_orderInfo.m_nAmount);
        for (int side = 0; side < 4; ++side) {
            if (!line.m_abEdge[static_cast<size_t>(side)]) continue;
            const int e = line.m_anEdge[static_cast<size_t>(side)];
            CEdge edge;
            if (!pDB->GetData(e, &edge)) continue;  // a side naming no catalogue entry adds nothing
            const float sideLength = side < 2 ? line.m_fLength : line.m_fWidth;
            edge.m_nAmount = edge.m_nAmount > INT64_MAX - sides ? INT64_MAX : edge.m_nAmount + sides;
            edge.m_fLength += ConvertUnit(static_cast<float>(static_cast<double>(sides) * (sideLength + edge.m_fAllowance)),
                                          pDB->m_nUnits, pDB->m_nUnits, pDB->m_nUnitSize, pDB->m_nUnitCut,
                                          kKindLength);
            pDB->ChangeData(edge, e, false);
        }
    }
}

bool CVornakApp::IsOrderCurrent() const
{
    return !m_strOrderName.empty() && m_strOrderName != LoadStr(StrId::NoOrder);
}

void CVornakApp::LoadOrder()
{
    pDB->GetOrderData(&m_orderInfo);
    pDB->GetOrderData(m_orderParts);
    pDB->GetOrderData(m_articles);
    pDB->SetCurrentOrderStatus(0);
    m_bOrderMarkedOpened = true;
    pDB->ReadCart(m_plans);
    pDB->ReadMar(m_routes);
    NotifySession(SessionChange::Order | SessionChange::Plans);
}

void CVornakApp::Subscribe(ISessionObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void CVornakApp::Unsubscribe(ISessionObserver* observer) { std::erase(m_observers, observer); }

void CVornakApp::NotifySession(unsigned changes)
{
    if (changes == 0) return;
    // An observer may unsubscribe itself or another while it is told.
    const std::vector<ISessionObserver*> observers = m_observers;
    for (ISessionObserver* o : observers)
        if (std::find(m_observers.begin(), m_observers.end(), o) != m_observers.end()) o->SessionChanged(changes);
}

unsigned CVornakApp::ChangesOfCommand(int id)
{
    namespace C = CommandId;
    using namespace SessionChange;
    switch (id) {
    case C::NewOrder:
    case C::EditOrder:
    case C::Articles: return Order | Plans;
    case C::DataImport: return Order | Plans | Stock | Catalogue;
    case C::DeleteNestingPlan: return Order | Plans | Stock;
    case C::Catalogues: return Catalogue;
    case C::Sheets:
    case C::Rests: return Stock;
    case C::Options: return Catalogue | Order | Plans | Stock;
    case C::SelectForPaste: return Order;
    default: return 0;
    }
}

bool CVornakApp::PlansRefused() const
{
    return IsOrderCurrent() && pDB->m_strOrderName == m_strOrderName && pDB->PlansRefused();
}

namespace {
// The sheets the lost plans took go back to the entry they came from when it
// still is that sheet, else to an equal entry, else to a new entry.
void GiveBackSheets(std::vector<CSheet>& sheets, const std::vector<CCart>& lost)
{
    for (const CCart& plan : lost) {
        if (plan.m_bWaste != 0) continue;
        const CSheet taken(plan.m_fLength, plan.m_fWidth, plan.m_fThick, plan.m_nFibre, plan.m_nMaterial, 0);
        const int count = std::max(plan.m_nAmount, 1);
        const auto same = [&taken](const CSheet& s) { return s == taken; };
        CSheet* entry = nullptr;
        if (plan.m_nStock >= 0 && static_cast<size_t>(plan.m_nStock) < sheets.size() &&
            same(sheets[static_cast<size_t>(plan.m_nStock)]))
            entry = &sheets[static_cast<size_t>(plan.m_nStock)];
        else if (auto it = std::find_if(sheets.begin(), sheets.end(), same); it != sheets.end())
            entry = &*it;
        if (entry)
            entry->m_nAmount += count;
        else
            sheets.emplace_back(taken.m_fLength, taken.m_fWidth, taken.m_fThick, taken.m_nFibre, taken.m_nMaterial,
                                count);
    }
}
}  // namespace

bool CVornakApp::ConfirmPlansAfresh()
{
    if (!PlansRefused()) return true;
    if (KMessageBox(StrId::MsgPlansRefusedSetAside, MsgIcon::Question, MsgButtons::YesNo, 0, pDB->PlansAsideName()) !=
        IDYES)
        return false;
    std::vector<CCart> lost;
    std::string aside;
    if (!pDB->SetPlansAside(lost, aside)) return false;
    // Each under its file's lock, on the stock as it is now.
    const bool anySheet = std::any_of(lost.begin(), lost.end(), [](const CCart& c) { return c.m_bWaste == 0; });
    if (anySheet) pDB->UpdateSheet([&lost](std::vector<CSheet>& sheets) { GiveBackSheets(sheets, lost); });
    const std::string order = m_strOrderName;
    pDB->UpdateWaste([&order](std::vector<CSheetWaste>& rests) {
        for (CSheetWaste& rest : rests) {
            if (rest.m_szOrderUse == order) rest.m_szOrderUse.clear();
            // Rests of plans that are gone belong to no plan of the order.
            if (rest.m_szOrder == order) rest.m_szOrder.clear();
        }
    });
    for (COrder& line : m_orderParts) line.m_nAmRemain = std::max({0, line.m_nAmAll, line.m_nAmRemain});
    m_clip.ClearClip();
    m_plans.clear();
    m_routes.clear();
    m_orderInfo.m_nAmCart = 0;
    WriteOrder();
    return true;
}

bool CVornakApp::ReadCurrentOrder()
{
    if (!IsOrderCurrent()) return false;
    if (!pDB->ReadOrderData(m_strOrderName, CDataBase::kModeOrder)) {
        // A file that is there but could not be read: what is in memory is
        // not the order, so it is not written over it until a read succeeds.
        m_bOrderUnread = DbExists(pDB->m_strPathDb + m_strOrderName + ".kvr");
        return false;
    }
    m_bOrderUnread = false;
    LoadOrder();
    return true;
}

void CVornakApp::EmptyOrder()
{
    m_bOrderUnread = false;
    m_orderParts.clear();
    m_articles.clear();
    m_plans.clear();
    m_routes.clear();
    m_orderInfo.m_nAmDtl = 0;
    m_orderInfo.m_nAmCart = 0;
}

void CVornakApp::LoadStartOrder()
{
    m_strOrderName = pDB->m_strOrderName;
    m_strOrderInfo = pDB->m_strOrderInfo;
    // A folder without a current order for this workstation has no name for it.
    if (m_strOrderName.empty()) {
        m_strOrderName = LoadStr(StrId::NoOrder);
        m_strOrderInfo.clear();
    }
    EmptyOrder();
    // An order the start took but could not read keeps no mark of this
    // workstation: nothing here would ever clear it.
    if (!ReadCurrentOrder()) pDB->ReleaseOrderClaim();
}

void CVornakApp::MarkOrderClosed()
{
    // The database marks the order it holds as current; when that is no
    // longer the order this program opened, its mark is not ours to clear.
    if (m_bOrderMarkedOpened && IsOrderCurrent() && pDB->m_strOrderName == m_strOrderName)
        pDB->SetCurrentOrderStatus(1);
    m_bOrderMarkedOpened = false;
}

CommandFacts CVornakApp::GetCommandFacts() const
{
    CommandFacts facts;
    facts.started = m_bStarted != 0;
    facts.planWindowOpen = !m_openPlans.empty();
    facts.orderCurrent = IsOrderCurrent();
    facts.orderLines = GetOrderPartCount();
    facts.orderPlans = static_cast<int>(m_plans.size());
    facts.headerPlanCount = m_orderInfo.m_nAmCart;
    // A run whose stop was asked for is still running until its worker ends.
    const uint8_t state = m_nNestingState.load();
    facts.runInProgress = state == kNestRunning || state == kNestStopRequested;
    for (const COrder& line : m_orderParts) facts.remainingParts += std::max(0, line.m_nAmRemain);
    return facts;
}

bool CVornakApp::SetDatabasePassword(const std::string& text)
{
    return pDB->SetPassword(text) && pDB->WriteParam() == 1;
}

// ---- Start-up and shut-down ----

void CVornakApp::TakeDatabaseSettings()
{
    m_nPlanOrientation = pDB->m_bPrintPortrait ? 1 : 2;
}

void CVornakApp::TakeOptionsResult(int result)
{
    if (result != 2) return;
    m_bOrderMarkedOpened = false;
    TakeDatabaseSettings();
    LoadStartOrder();
}

void CVornakApp::CreateDrawingObjects()
{
    m_clrSheet = KRgb(180, 180, 180);
    m_clrRest = KRgb(210, 210, 210);
    m_clrWhite = KRgb(255, 255, 255);

    const KColour black = KRgb(0, 0, 0);
    const PenStyle edging[5] = {PenStyle::Dot, PenStyle::DashDotDot, PenStyle::DashDot, PenStyle::Dash,
                                PenStyle::Dot};
    for (int i = 0; i < 5; ++i) m_penEdging[i] = {edging[i], 1, black};
    m_penOutline = {PenStyle::Solid, 0, black};
    m_penPart = {PenStyle::Solid, 0, KRgb(50, 110, 50)};
    m_penSelected = {PenStyle::Solid, 0, KRgb(250, 80, 80)};
    m_penNull = {PenStyle::Null, 0, m_clrWhite};
    m_penRoute = {PenStyle::Solid, 0, KRgb(0, 0, 255)};

    const KColour hatch = KRgb(200, 200, 200);
    const KColour selected = KRgb(180, 0, 0);
    m_brushSheet = {BrushKind::Solid, m_clrSheet, 0};
    m_brushFibreLength = {BrushKind::Horizontal, hatch, 0};
    m_brushFibreWidth = {BrushKind::Vertical, hatch, 0};
    m_brushNoFibre = {BrushKind::Pattern, {}, kBitmapNoFibre};
    m_brushFibreAny = {BrushKind::DiagCross, hatch, 0};
    m_brushSelFibreLength = {BrushKind::Horizontal, selected, 0};
    m_brushSelNoFibre = {BrushKind::Pattern, {}, kBitmapSelNoFibre};
    m_brushSelFibreAny = {BrushKind::DiagCross, selected, 0};
    m_brushRest = {BrushKind::Solid, m_clrRest, 0};
    m_bDrawingObjects = true;
}

void CVornakApp::FreeDrawingObjects()
{
    for (KPen& pen : m_penEdging) pen = {};
    for (KPen* pen : {&m_penOutline, &m_penPart, &m_penSelected, &m_penNull, &m_penRoute})
        *pen = {};
    for (KBrush* brush : {&m_brushSheet, &m_brushFibreLength, &m_brushFibreWidth, &m_brushNoFibre,
                          &m_brushFibreAny, &m_brushSelFibreLength, &m_brushSelNoFibre, &m_brushSelFibreAny,
                          &m_brushRest})
        *brush = {};
    m_bDrawingObjects = false;
}

int CVornakApp::ExitInstance()
{
    MarkOrderClosed();
    FreeDrawingObjects();
    m_routes.clear();
    return 0;
}
