// The parameter block and the parameter file "param.kvf" of the working
// directory: "dbvr", int32 version, then the 508-byte block.
#include <cstring>
#include <filesystem>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "RecordFields.h"

namespace {
constexpr size_t kHeaderSize = 8;
constexpr size_t kMinParamFile = 472;  // shorter files are replaced by the defaults
}  // namespace

void CDataBase::ParamToImage(uint8_t* block) const { StoreImage(*this, block); }

void CDataBase::ParamFromImage(const uint8_t* block) { LoadImage(*this, block); }

void CDataBase::SetParamDefaults()
{
    m_szPassword.fill(0);
    m_abReserved[0] = 15;
    m_fDistBorderTop = m_fDistBorderBottom = m_fDistBorderLeft = m_fDistBorderRight = 0;
    m_bCutEdgeWaste = 1;
    m_fWidCut = 0;
    m_nNestDirect = 2;
    m_bThroughCut = 1;
    m_bDifMin = 0;
    m_fDifMin = 0;
    m_bWidCutMin = 0;
    m_fWidCutMin = 270.0f;
    m_bNestQuick = 0;
    m_bAmountCart = 1;
    m_bWasteNest = 0;
    m_bWasteNestPrior = 0;
    m_bCutMax = 0;
    m_fCutMax = 3500.0f;
    m_bWasteSave = 1;
    m_fLenWaste = 100.0f;
    m_fWidWaste = 50.0f;
    m_bWasteView = 1;
    m_bMarView = 1;
    m_bScaleFit = 1;
    m_bScaleCommon = 0;
    m_fScaleCommon = -1.0f;
    m_bSizeView = 1;
    m_bEdgeView = 0;
    m_nPrintScale = 10;
    m_bPrintPortrait = 0;
    m_bComplectCart = 1;
    m_bComplectSpecCart = 0;
    m_bComplectMark = 0;
    m_bComplectMar = 0;
    m_bComplectCartRecv = 0;
    m_byCountCart = 1;
    m_bySymbolHeight = 20;
    m_bySymbDetNumb = 40;
    m_bySymbDetSizes = 35;
    m_bySymbCartHeader = 40;
    m_bySymbDocHeader = 50;
    m_bySymbTableHeader = 30;
    m_bySymbDocText = 40;
    m_wStructPrint = 467;
    m_wStructArrange = 45;
    m_szCostNumber.clear();
    m_szCostCustomer.clear();
    m_szEntName.clear();
    m_szEntAddress.clear();
    m_szEntTel.clear();
    m_szEntFax.clear();
    m_szEntCurrency = LoadStr(StrId::Currency);
    m_nUnits = 0;
    m_nUnitSize = 0;
    m_nDigitSize = 0;
    m_nUnitThick = 0;
    m_nDigitThick = 0;
    m_nUnitSquare = 2;
    m_nDigitSquare = 2;
    m_nUnitCut = 2;
    m_nDigitCut = 2;
    m_fEdgeAllowance = 0;
}

std::string CDataBase::ParamPath() const
{
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::current_path(ec);
    return (ec ? std::filesystem::path(".") : dir).string() + "/" + kParamFile;
}

int CDataBase::ReadParam()
{
    const std::string path = ParamPath();
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(path, bytes);
    if (status == DbStatus::CannotOpen || status == DbStatus::Locked) {
        // The file is there but cannot be read: work with the defaults and
        // leave the file to whoever can read it.
        KMessageBox(StrId::MsgCannotOpenOptions, MsgIcon::Stop);
        SetParamDefaults();
        return -1;
    }
    if (status == DbStatus::Ok && bytes.size() >= kMinParamFile) {
        CByteReader file(bytes);
        // A converted file gives the converter's 1; a conversion that could
        // not be written gives -1, not the 0 of a file read.
        if (GetFileVersion(file) < kVersion) return ConvertDataParam() ? 1 : -1;
        // The block as far as the file holds it; the rest keeps its values.
        uint8_t block[kParamSize];
        ParamToImage(block);
        std::memcpy(block, bytes.data() + kHeaderSize, std::min(kParamSize, bytes.size() - kHeaderSize));
        ParamFromImage(block);
        m_fScaleCommon = -1.0f;
        return 0;
    }
    if (status == DbStatus::Ok) {
        // Too short to be a parameter file: keep it aside instead of losing it.
        DbRename(path, path + ".bak");
    }
    SetParamDefaults();
    return WriteParam() ? 0 : -1;
}

int CDataBase::WriteParam()
{
    UpgradePasswordField();
    std::vector<uint8_t> bytes;
    CByteWriter file(bytes);
    SetFileVersion(file);
    bytes.resize(kHeaderSize + kParamSize);
    ParamToImage(bytes.data() + kHeaderSize);
    return WriteWholeFile(ParamPath(), bytes, StrId::MsgCannotOpenOptions);
}
