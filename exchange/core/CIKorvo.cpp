// The driver as a whole: the copy of the current order, the import command
// with its file dialog, and the checks the readers share.
#include "CIKorvo.h"

#include "ExchangeText.h"
#include "KPlatform.h"
#include "TextCase.h"

namespace {
constexpr int kStrImport = 59031;
constexpr int kStrImportFilter = 179;
constexpr int kMsgInvalidLine = 183;
constexpr float kMaxSize = 12000;
constexpr float kMaxThick = 60;

bool SizesValid(float length, float width, float thick)
{
    return length > 0 && length <= kMaxSize && width > 0 && width <= kMaxSize && thick > 0 &&
           thick <= kMaxThick;
}

// The extension of the file name (after its last dot), in lower case; empty
// when the name has none.
std::string Extension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return FoldCaseUtf8(path.substr(dot + 1));
}
}  // namespace

CIKorvo::CIKorvo(IExchangeUi& ui) : m_ui(ui)
{
    for (const char* keyword : kExchangeKeywords) m_arKeyword.emplace_back(keyword);
    m_strOrderName = pDB->m_strOrderName;
    if (pDB->ReadOrderData(m_strOrderName, CDataBase::kModeOrder)) {
        m_strOrderInfo = pDB->m_strOrderInfo;
        pDB->GetOrderData(&m_infoOrder);
        pDB->GetOrderData(m_arManufactured);
        pDB->GetOrderData(m_arOrder);
        pDB->ReadCart(m_arCart);
        pDB->ReadMar(m_arMar);
        // One route per plan, whatever count the header gave.
        m_arMar.resize(m_arCart.size());
    }
}

CIKorvo::~CIKorvo() = default;

void CIKorvo::Import()
{
    const std::string path = m_ui.ChooseOpenFile(LoadStr(kStrImport), pDB->m_strPathDb, LoadStr(kStrImportFilter));
    if (path.empty()) return;
    // Linux file names keep their letter case, so an extension is taken in
    // any case: "XLSX" is a workbook as "xlsx" is.
    const std::string ext = Extension(path);
    if (ext == "xlsx" || ext == "xls")
        ImpExc(path);
    else if (ext == "kvx")
        ImpKVX(path);
}

std::string CIKorvo::GetData(std::string& line) { return ::GetData(line); }

void CIKorvo::ReportLine(int number)
{
    KMessageBox(kMsgInvalidLine, MsgIcon::Stop, MsgButtons::Ok, 0, std::to_string(number));
}

bool CIKorvo::CheckMember(const COrder& line, int number)
{
    const bool ok = SizesValid(line.m_fLength, line.m_fWidth, line.m_fThick) && !line.m_szNumber.empty() &&
                    line.m_nAmount >= 1 && line.m_byFibre <= 3;
    if (!ok) ReportLine(number);
    return ok;
}

bool CIKorvo::CheckMember(const std::string& name, int number)
{
    if (!name.empty()) return true;
    ReportLine(number);
    return false;
}

bool CIKorvo::CheckMember(const CSheet& sheet, int number)
{
    const bool ok = SizesValid(sheet.m_fLength, sheet.m_fWidth, sheet.m_fThick) && sheet.m_nMaterial >= 0 &&
                    sheet.m_nAmount >= 1 && (sheet.m_nFibre == 0 || sheet.m_nFibre == 1);
    if (!ok) ReportLine(number);
    return ok;
}

bool CIKorvo::CheckMember(const CSheetWaste& rest, int number)
{
    const bool ok = SizesValid(rest.m_fLength, rest.m_fWidth, rest.m_fThick) && rest.m_nMaterial >= 0 &&
                    (rest.m_nFibre == 0 || rest.m_nFibre == 1);
    if (!ok) ReportLine(number);
    return ok;
}

void CIKorvo::AddMaterial(const CMaterial& material, std::vector<CMaterial>& list)
{
    for (const CMaterial& m : list)
        if (m.m_strName == material.m_strName) return;
    list.push_back(material);
}

std::string CIKorvo::GetAddrCell(const std::string& column, int row) { return column + std::to_string(row); }
