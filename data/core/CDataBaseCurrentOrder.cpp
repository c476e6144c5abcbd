// The current order of this workstation ("Settings"/"Order"), the opened and
// closed marks in its header, the order list and the window title.
#include <ctime>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RecordFields.h"

namespace {
constexpr char kSection[] = "Settings";
constexpr char kKeyOrder[] = "Order";
// The header fields rewritten in place; the marks lie next to each other.
constexpr auto& kOpened = FieldOf<&CInfo::m_wOpened>();
constexpr auto& kClosed = FieldOf<&CInfo::m_wClosed>();
constexpr auto& kChange = FieldOf<&CInfo::m_tChange>();
constexpr auto& kInfo = FieldOf<&CInfo::m_szInfo>();
static_assert(kOpened.End() == kClosed.offset);

bool OpenedElsewhere(const CInfo& info) { return info.m_wOpened == 1 && info.m_wClosed == 0; }

void MarkOpened(CInfo& info)
{
    info.m_wOpened = 1;
    info.m_wClosed = 0;
    info.m_tChange = static_cast<uint32_t>(std::time(nullptr));
}

// The marks and the change time of a header, as they are written in place.
bool WriteMarks(CDbFileSpan& file, const CInfo& info)
{
    uint8_t marks[kOpened.size + kClosed.size];
    kOpened.Store(info, marks);
    kClosed.Store(info, marks + kOpened.size);
    uint8_t change[kChange.size];
    kChange.Store(info, change);
    return file.WriteAt(kOpened.offset, marks, sizeof marks) == DbStatus::Ok &&
           file.WriteAt(kChange.offset, change, sizeof change) == DbStatus::Ok;
}
}  // namespace

CDataBase::OrderClaim CDataBase::ClaimOrder(const std::string& name, CInfo& header)
{
    if (!IsSafeStem(name)) return OrderClaim::Unreadable;
    // One lock from reading the opened mark to setting it: two workstations
    // starting at once cannot both find the order free.
    CDbFileSpan file;
    std::vector<uint8_t> bytes;
    if (file.Open(OrderPath(name, kModeOrder), bytes) != DbStatus::Ok) return OrderClaim::Unreadable;
    if (bytes.size() < CInfo::kImageSize) return OrderClaim::Unreadable;
    header.FromImage(bytes.data());
    if (OpenedElsewhere(header)) return OrderClaim::OpenedElsewhere;
    m_claimed = header;
    m_strClaimed = name;
    MarkOpened(header);
    if (!WriteMarks(file, header)) m_strClaimed.clear();
    m_tClaimed = header.m_tChange;
    return OrderClaim::Taken;
}

void CDataBase::ReleaseOrderClaim()
{
    const std::string name = m_strClaimed;
    m_strClaimed.clear();
    if (name.empty()) return;
    CDbFileSpan file;
    std::vector<uint8_t> bytes;
    if (file.Open(OrderPath(name, kModeOrder), bytes) != DbStatus::Ok || bytes.size() < CInfo::kImageSize) return;
    CInfo now;
    now.FromImage(bytes.data());
    // Only a mark that is still this workstation's own goes back.
    if (!OpenedElsewhere(now) || now.m_tChange != m_tClaimed) return;
    WriteMarks(file, m_claimed);
}

bool CDataBase::ReadOrderHeader(const std::string& name, CInfo& header) const
{
    if (!IsSafeStem(name)) return false;
    std::vector<uint8_t> bytes;
    if (DbReadFile(OrderPath(name, kModeOrder), bytes) != DbStatus::Ok) return false;
    if (bytes.size() < CInfo::kImageSize) return false;
    header.FromImage(bytes.data());
    return true;
}

int CDataBase::OpenOrder()
{
    if (m_byAccess < 40) {
        m_strOrderName.clear();
        m_strOrderInfo.clear();
        return 0;
    }
    const std::string stored = Platform().GetSetting(kSection, kKeyOrder, "");
    std::vector<std::string> orders;
    GetFileList("kvr", orders);
    bool chosen = false;
    if (orders.empty()) {
        if (!stored.empty()) Platform().SetSetting(kSection, kKeyOrder, "");
    } else {
        bool listed = false;
        for (const std::string& o : orders) listed = listed || o == stored;
        if (!stored.empty() && listed) {
            m_strOrderName = stored;
            CInfo header;
            const OrderClaim claim = ClaimOrder(stored, header);
            if (claim == OrderClaim::Unreadable) {
                // It stays the chosen order; its header is not known.
                m_infoOrder = CInfo();
                m_strOrderInfo.clear();
                chosen = true;
            } else {
                m_infoOrder = header;
                m_strOrderInfo = header.m_szInfo;
                chosen = claim == OrderClaim::Taken ||
                         KMessageBox(59021, MsgIcon::Question, MsgButtons::YesNo, 0,
                                     " " + stored + LoadStr(269)) == IDYES;
            }
        }
        // Else the first order nobody has opened; no question here.
        for (size_t i = 0; !chosen && i < orders.size(); ++i) {
            m_strOrderName = orders[i];
            CInfo header;
            const OrderClaim claim = ClaimOrder(orders[i], header);
            if (claim == OrderClaim::Unreadable) {
                KMessageBox(50008, MsgIcon::Stop);
                continue;
            }
            m_infoOrder = header;
            m_strOrderInfo = header.m_szInfo;
            chosen = claim == OrderClaim::Taken;
        }
    }
    if (!chosen) {
        m_strOrderName = LoadStr(51000);
        m_strOrderInfo.clear();
        m_infoOrder = CInfo();
        return 1;
    }
    if (m_strOrderName != stored) Platform().SetSetting(kSection, kKeyOrder, m_strOrderName);
    return 1;
}

void CDataBase::SetCurrentOrderStatus(unsigned status)
{
    m_strClaimed.clear();  // the start's mark is this workstation's own from here on
    if (status == 0) {
        m_infoOrder.m_wOpened = 1;
        m_infoOrder.m_wClosed = 0;
    } else if (status == 1) {
        m_infoOrder.m_wOpened = 0;
        m_infoOrder.m_wClosed = 1;
    } else {
        return;
    }
    m_infoOrder.m_tChange = static_cast<uint32_t>(std::time(nullptr));
    if (!IsSafeStem(m_strOrderName)) return;
    // Only the marks and the change time go into the file: the rest of the
    // header there may be newer than this workstation's copy.
    uint8_t marks[kOpened.size + kClosed.size];
    kOpened.Store(m_infoOrder, marks);
    kClosed.Store(m_infoOrder, marks + kOpened.size);
    uint8_t change[kChange.size];
    kChange.Store(m_infoOrder, change);
    const std::string path = OrderPath(m_strOrderName, kModeOrder);
    if (DbWriteAt(path, kOpened.offset, marks, sizeof marks, false) == DbStatus::Ok)
        DbWriteAt(path, kChange.offset, change, sizeof change, false);
}

int CDataBase::SetCurrentOrderStatus(const std::string& name, const std::string& info)
{
    Platform().SetSetting(kSection, kKeyOrder, name);
    m_strOrderName = name;
    SetTitle();
    // Nothing of the previous order may stay in the copy of the header.
    m_infoOrder = CInfo();
    m_strOrderInfo.clear();
    CInfo header;
    if (!ReadOrderHeader(name, header)) return 1;
    m_infoOrder = header;
    if (info != header.m_szInfo) {
        uint8_t field[kInfo.size] = {};
        m_infoOrder.m_szInfo = info;
        kInfo.Store(m_infoOrder, field);
        kInfo.Load(m_infoOrder, field);  // as it is stored
        // Only the text field is rewritten; the marks stay as they are.
        DbWriteAt(OrderPath(name, kModeOrder), kInfo.offset, field, sizeof field, false);
    }
    m_strOrderInfo = m_infoOrder.m_szInfo;
    return 1;
}

void CDataBase::GetOrderList(std::vector<std::string>& names, std::vector<std::string>& infos,
                             std::vector<uint8_t>& states, std::vector<uint8_t>& remain,
                             std::vector<uint32_t>& created)
{
    names.clear();
    infos.clear();
    states.clear();
    remain.clear();
    created.clear();
    if (m_byAccess < 40) return;
    GetFileList("kvr", names);
    for (const std::string& name : names) {
        ReadOrderData(name, kModeOrder);
        int64_t left = 0;
        for (const COrder& line : m_arReadOrder) left += line.m_nAmRemain;
        std::vector<uint8_t> bytes;
        const DbStatus status = DbReadFile(OrderPath(name, kModeOrder), bytes);
        uint8_t state = kStateFree;
        std::string text;
        uint32_t time = 0;
        if (status == DbStatus::Missing) {
            state = kStateVanished;
            text = LoadStr(298);
        } else if (status != DbStatus::Ok || bytes.size() < CInfo::kImageSize) {
            state = kStateDenied;
            text = LoadStr(297);
        } else {
            m_infoRead.FromImage(bytes.data());
            time = m_infoRead.m_tCreate;
            text = m_infoRead.m_szInfo;
            if (OpenedElsewhere(m_infoRead) && name != m_strOrderName) state = kStateOpenedElsewhere;
        }
        infos.push_back(text);
        states.push_back(state);
        remain.push_back(left != 0 ? 1 : 0);
        created.push_back(time);
    }
}

int CDataBase::GetCurrentOrderData(std::vector<uint16_t>& materials)
{
    materials.clear();
    std::vector<COrder> lines;
    if (ReadOrderData(m_strOrderName, kModeOrder)) GetOrderData(lines);
    for (const COrder& line : lines) {
        const auto m = static_cast<uint16_t>(line.m_nMaterial);
        bool known = false;
        for (uint16_t k : materials) known = known || k == m;
        if (!known) materials.push_back(m);
    }
    return 1;
}

std::string CDataBase::GetTitleText() const
{
    return LoadStr(59006) + " [" + LoadStr(59021) + " - " + m_strOrderName + "]";
}

void CDataBase::SetTitle()
{
    if (m_fnSetTitle) m_fnSetTitle(GetTitleText());
}
