#include "CNewOrderModel.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "DateText.h"
#include "ListSortRules.h"
#include "RcrStringIds.h"

namespace {

constexpr int kHelpNewOrder = 0x20000 + 121;

int Ask(int id, MsgIcon icon, MsgButtons buttons, const std::string& extra = {}, int help = 0)
{
    return KMessageBoxCaption(id, CNewOrderModel::kCaption, icon, buttons, help, extra);
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The refusal of an order name as a file stem: 0, or the message to show.
int NameRefusal(const std::string& name) { return CDataBase::CheckFileName(name); }

}  // namespace

bool CNewOrderModel::Consistent() const
{
    const size_t n = m_arName.size();
    return m_arInfo.size() == n && m_arState.size() == n && m_arRemain.size() == n && m_arDate.size() == n;
}

int CNewOrderModel::Image(int k) const
{
    if (m_arState[static_cast<size_t>(k)] != kFree) return kImageUnavailable;
    return m_arRemain[static_cast<size_t>(k)] ? kImageWaiting : kImageDone;
}

std::string CNewOrderModel::InfoText(int k) const
{
    if (m_arState[static_cast<size_t>(k)] == kOpenedElsewhere) return LoadStr(StrId::OpenedElsewhere);
    return m_arInfo[static_cast<size_t>(k)];
}

std::string CNewOrderModel::DateText(uint32_t time)
{
    // As on the printouts: the locale's date format. An order whose header
    // could not be read has no date rather than the first day of 1970.
    if (time == 0) return {};
    return LocaleDateText(static_cast<std::time_t>(time));
}

int CNewOrderModel::FindOrder(const std::string& name) const
{
    const auto it = std::find(m_arName.begin(), m_arName.end(), name);
    return it == m_arName.end() ? -1 : static_cast<int>(it - m_arName.begin());
}

bool CNewOrderModel::AskOpenedElsewhere() const
{
    return Ask(StrId::MsgOpenedElsewhere, MsgIcon::Question, MsgButtons::YesNo,
               LoadStr(StrId::MsgAllowAccess)) == IDYES;
}

bool CNewOrderModel::Select(int k)
{
    const bool listed = k >= 0 && k < Count();
    if (listed) {
        m_strName = m_arName[static_cast<size_t>(k)];
        m_strInfo = m_arInfo[static_cast<size_t>(k)];
        // Allowing access frees the entry in this list only; the order is
        // marked opened here when it is read.
        if (m_arState[static_cast<size_t>(k)] == kOpenedElsewhere && AskOpenedElsewhere())
            m_arState[static_cast<size_t>(k)] = kFree;
    }
    if (listed && m_arState[static_cast<size_t>(k)] == kFree) return true;
    m_strName.clear();
    m_strInfo.clear();
    return false;
}

bool CNewOrderModel::Confirm()
{
    m_strName = Trimmed(m_strName);
    m_strInfo = Trimmed(m_strInfo);
    if (m_strName.empty()) {
        Ask(StrId::MsgNoOrderName, MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    if (const int refusal = NameRefusal(m_strName); refusal != 0) {
        Ask(refusal, MsgIcon::Information, MsgButtons::Ok, {},
            refusal == StrId::MsgForbiddenChars ? kHelpNewOrder : 0);
        return false;
    }
    if (m_strName == LoadStr(StrId::NoOrder)) return true;
    const int k = FindOrder(m_strName);
    if (k < 0) return true;  // a new order
    const size_t i = static_cast<size_t>(k);
    switch (m_arState[i]) {
    case kDenied:
        Ask(StrId::MsgNoAccess, MsgIcon::Information, MsgButtons::Ok);
        return false;
    case kOpenedElsewhere:
        if (!AskOpenedElsewhere()) return false;
        m_arState[i] = kFree;
        m_strName = m_arName[i];
        m_strInfo = m_arInfo[i];
        return true;
    case kVanished:
        m_strInfo.clear();  // started afresh
        return true;
    default:
        return true;
    }
}

bool CNewOrderModel::ConfirmDelete()
{
    return Ask(StrId::MsgDeleteOrders, MsgIcon::Question, MsgButtons::OkCancel) == IDOK;
}

CNewOrderModel::DeleteStep CNewOrderModel::CheckDelete(int k)
{
    const size_t i = static_cast<size_t>(k);
    // An order opened on another workstation is deleted only when the user
    // allows access to it, as when choosing it.
    if (m_arState[i] == kOpenedElsewhere && !AskOpenedElsewhere()) return DeleteStep::Skip;
    CSheetWaste rest;
    for (size_t r = 0; r < pDB->m_arWaste.size(); ++r) {
        rest = pDB->m_arWaste[r];
        if (rest.m_szOrderUse != m_arName[i] || rest.m_szOrder.empty()) continue;
        const std::string text = rest.m_szOrder + LoadStr(StrId::MsgRestsOfOrderEnd);
        if (Ask(StrId::MsgRestsOfOrder, MsgIcon::Question, MsgButtons::OkCancel, text) != IDOK)
            return DeleteStep::Stop;
        break;
    }
    return DeleteStep::Mark;
}

void CNewOrderModel::EraseAt(int k)
{
    m_arName.erase(m_arName.begin() + k);
    m_arInfo.erase(m_arInfo.begin() + k);
    m_arState.erase(m_arState.begin() + k);
    m_arRemain.erase(m_arRemain.begin() + k);
    m_arDate.erase(m_arDate.begin() + k);
}

void CNewOrderModel::MarkDeleted(int k)
{
    if (k < 0 || k >= Count()) return;
    m_arDelete.push_back(m_arName[static_cast<size_t>(k)]);
    EraseAt(k);
}

void CNewOrderModel::SortOrders(int column)
{
    const size_t n = m_arName.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    const bool desc = m_bSortDesc;
    auto before = [&](size_t a, size_t b) {
        if (column == 3)  // dates as dates, not as their decimal texts
            return desc ? m_arDate[a] > m_arDate[b] : m_arDate[a] < m_arDate[b];
        const auto& texts = column == 2 ? m_arInfo : m_arName;
        const std::string ka = ListSortRules::TextKey(texts[a]);
        const std::string kb = ListSortRules::TextKey(texts[b]);
        return desc ? ka > kb : ka < kb;
    };
    // Equal keys keep their order, as the exchange passes over neighbours do.
    std::stable_sort(order.begin(), order.end(), before);
    auto permute = [&](auto& array) {
        auto copy = array;
        for (size_t i = 0; i < n; ++i) array[i] = copy[order[i]];
    };
    permute(m_arName);
    permute(m_arInfo);
    permute(m_arState);
    permute(m_arRemain);
    permute(m_arDate);
    m_bSortDesc = !m_bSortDesc;
}

NewOrderResult ApplyNewOrderChoice(INewOrderHost& host, const std::string& previous, const std::string& chosen,
                                   const std::string& info, const std::vector<std::string>& toDelete)
{
    const std::string noOrder = LoadStr(StrId::NoOrder);
    if (chosen != previous && !previous.empty() && previous != noOrder) host.MarkClosed(previous);
    for (const std::string& name : toDelete) host.DeleteOrder(name);
    // An order deleted in the same dialog, or no name at all, leaves no order
    // current rather than one whose file is gone.
    const bool deleted = std::find(toDelete.begin(), toDelete.end(), chosen) != toDelete.end();
    if (chosen == noOrder || chosen.empty() || deleted) {
        host.ClearCurrentOrder();
        return NewOrderResult::NoOrder;
    }
    return host.OpenOrder(chosen, info) ? NewOrderResult::Opened : NewOrderResult::NewOrder;
}
