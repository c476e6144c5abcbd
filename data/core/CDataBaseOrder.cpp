// Order (".kvr") and article (".kvi") files: the 224-byte header, the article
// records it counts, then part lines to the end of the file.
#include <ctime>
#include <cstring>

#include "CDataBase.h"
#include "LineQuantity.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "RecordFields.h"
#include "StoredText.h"

namespace {
// Stored bytes of the information text (its field keeps one for the zero).
constexpr size_t kInfoTextMax = FieldOf<&CInfo::m_szInfo>().size - 1;

// The texts older versions stored for a line outside any article, as the
// stored bytes (Windows-1251) they were written in.
const char* const kLegacyNoArticle[] = {
    "- not in article -",
    "- \xED\xE5 \xE2 \xE8\xE7\xE4\xE5\xEB\xE8\xE8 -",  // Russian
    "\xC1\xE5\xE7 \xE8\xE7\xE4\xE5\xEB\xE8\xFF",        // Russian, older
    "- \xED\xE5 \xE2 \xE2\xE8\xF0\xEE\xE1\xB3 -",      // Ukrainian
};

bool IsLegacyNoArticle(const std::string& stored)
{
    for (const char* text : kLegacyNoArticle)
        if (stored == text) return true;
    return false;
}

// The information text as it will be stored: at most 50 bytes in the code page.
std::string StoredInfoText(const std::string& info)
{
    const std::string bytes = ToStored(info, kInfoTextMax).bytes;
    return FromStored(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
}  // namespace

COrder CDataBase::LineFromImage(const uint8_t* image, const std::string& name, unsigned mode)
{
    COrder line;
    line.FromImage(image);
    std::string stored;
    if (mode == kModeArticle) {
        line.m_szManufactured = name;
        stored = ToStored(name, COrder::kManufacturedSize - 1).bytes;
    } else {
        const uint8_t* field = image + FieldOffset<&COrder::m_szManufactured>();
        stored.assign(reinterpret_cast<const char*>(field),
                      strnlen(reinterpret_cast<const char*>(field), COrder::kManufacturedSize));
    }
    if (IsLegacyNoArticle(stored)) line.m_szManufactured = LooseArticleName();
    return line;
}

bool CDataBase::IsSafeStem(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

int CDataBase::CheckFileName(const std::string& name)
{
    if (name.empty() || name[0] == '.') return StrId::MsgBadFileName;
    for (unsigned char c : name) {
        if (std::strchr("<>?!/*|\"", c) && c != 0) return 8;
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return StrId::MsgBadFileName;
    }
    return 0;
}

bool CDataBase::IsValidFileName(const std::string& name, int helpId)
{
    const int refusal = CheckFileName(name);
    if (refusal == 0) return true;
    KMessageBox(refusal, MsgIcon::Information, MsgButtons::Ok, helpId);
    return false;
}

std::string CDataBase::OrderPath(const std::string& name, unsigned mode) const
{
    return m_strPathDb + name + (mode == kModeOrder ? ".kvr" : ".kvi");
}

void CDataBase::GetFileList(const char* extension, std::vector<std::string>& list) const
{
    list.clear();
    if (m_strPathDb.empty() || !extension) return;
    list = DbListFiles(m_strPathDb, extension);
}

int CDataBase::ReadOrderData(const std::string& name, unsigned mode)
{
    m_arReadOrder.clear();
    m_arReadManufactured.clear();
    if (!IsSafeStem(name)) return 0;
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(OrderPath(name, mode), bytes);
    if (status == DbStatus::Missing) return 0;
    if (status != DbStatus::Ok) {
        KMessageBox(StrId::MsgCannotOpenOrder, MsgIcon::Stop);
        return 0;
    }
    CByteReader in(bytes);
    const uint8_t* header = in.Take(CInfo::kImageSize);
    if (!header) {
        m_infoRead = CInfo();
        m_strReadInfo.clear();
        return 0;
    }
    m_infoRead.FromImage(header);
    if (m_infoRead.m_nVersion != kVersion) return ConvertData(name, mode);
    m_strReadInfo = m_infoRead.m_szInfo;
    if (!ReadArticleRecords(in)) return 0;
    while (const uint8_t* image = in.Take(COrder::kImageSize)) m_arReadOrder.push_back(LineFromImage(image, name, mode));
    if (!CountsStorable()) {
        // Counts no workshop stores come from a damaged file: totals made
        // from them would be nonsense.
        m_arReadOrder.clear();
        m_arReadManufactured.clear();
        KMessageBox(StrId::MsgCannotOpenOrder, MsgIcon::Stop);
        return 0;
    }
    return 1;
}

bool CDataBase::CountsStorable() const
{
    if (m_infoRead.m_nAmount < 0 || m_infoRead.m_nAmount > kMaxOrderMultiplicity) return false;
    for (const CManufactured& article : m_arReadManufactured)
        if (article.m_nAmount < 0 || article.m_nAmount > kMaxArticleMultiplicity) return false;
    for (const COrder& line : m_arReadOrder)
        if (line.m_nAmount < 0 || line.m_nAmAll < 0 || line.m_nAmRemain < 0) return false;
    return true;
}

bool CDataBase::ReadArticleRecords(CByteReader& in)
{
    // The article count is trusted only as far as the file holds records.
    if (m_infoRead.m_nAmManufactured < 0) return false;
    for (int32_t i = 0; i < m_infoRead.m_nAmManufactured; ++i) {
        const uint8_t* image = in.Take(CManufactured::kImageSize);
        if (!image) return false;
        CManufactured article;
        article.FromImage(image);
        m_arReadManufactured.push_back(article);
    }
    return true;
}

int CDataBase::GetOrderData(std::vector<COrder>& lines) const
{
    lines = m_arReadOrder;
    return lines.empty() ? 0 : 1;
}

int CDataBase::GetOrderData(std::vector<CManufactured>& articles) const
{
    articles = m_arReadManufactured;
    return articles.empty() ? 0 : 1;
}

int CDataBase::GetOrderData(CInfo* info) const
{
    if (info) *info = m_infoRead;
    return 1;
}

int CDataBase::WriteOrderData(const std::string& name, const std::string& info, CInfo& header,
                              const std::vector<CManufactured>& articles, const std::vector<COrder>& lines,
                              unsigned mode)
{
    if (name.empty()) return 0;
    // A new name must obey the file-name rule; files already there (older
    // databases allowed more) can still be rewritten.
    const std::string path = OrderPath(name, mode);
    if (!IsSafeStem(name) || !DbExists(path)) {
        if (!IsValidFileName(name)) return 0;
    }
    // The header passed in changes only when the file was written.
    CInfo written = header;
    written.m_szInfo = StoredInfoText(info);
    written.m_tChange = static_cast<uint32_t>(std::time(nullptr));
    written.m_nVersion = kVersion;
    // The reader trusts this count, so it is always the number written.
    written.m_nAmManufactured = static_cast<int32_t>(articles.size());

    std::vector<uint8_t> bytes(CInfo::kImageSize + articles.size() * CManufactured::kImageSize +
                               lines.size() * COrder::kImageSize);
    uint8_t* p = bytes.data();
    written.ToImage(p);
    p += CInfo::kImageSize;
    for (const CManufactured& article : articles) {
        article.ToImage(p);
        p += CManufactured::kImageSize;
    }
    for (const COrder& line : lines) {
        if (mode == kModeArticle) {
            COrder copy = line;
            copy.m_szManufactured = name;
            copy.ToImage(p);
        } else {
            line.ToImage(p);
        }
        p += COrder::kImageSize;
    }
    if (!WriteWholeFile(path, bytes, StrId::MsgCannotOpenOrder)) return 0;

    header = written;
    if (mode == kModeOrder && name == m_strOrderName) {
        m_strOrderInfo = written.m_szInfo;
        m_infoOrder = written;
    }
    return 1;
}

int CDataBase::DeleteOrderData(const std::string& name, unsigned mode)
{
    if (!IsSafeStem(name)) return 0;
    if (mode == kModeArticle) {
        // An article owns no rests and no plans; an order of the same name keeps its own.
        DbRemoveFile(OrderPath(name, mode));
        return 1;
    }
    if (!DeleteOrderPlans(name)) return 0;
    DbRemoveFile(OrderPath(name, kModeOrder));
    return 1;
}

int CDataBase::DeleteOrderPlans(const std::string& name)
{
    if (!IsSafeStem(name)) return 0;
    // Applied to the rest file as it is now, under its lock. Written back in
    // place: storing by number would renumber a blank rest (number 0) or hit
    // another rest of the same number.
    const int written = UpdateWaste([&name](std::vector<CSheetWaste>& rests) {
        for (size_t i = 0; i < rests.size();) {
            CSheetWaste& rest = rests[i];
            if (rest.m_szOrder == name) rest.m_szOrder.clear();
            if (rest.m_szOrderUse == name) {
                rests.erase(rests.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
        }
    });
    // Without the rest file the plans stay, so their rests stay accounted for.
    if (!written) return 0;
    DbRemoveFile(m_strPathDb + name + ".pln");
    DbRemoveLockFile(m_strPathDb + name + ".pln");
    DbRemoveFile(m_strPathDb + name + ".kvc");
    return 1;
}
