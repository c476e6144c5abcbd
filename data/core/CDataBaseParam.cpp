// The parameter block and the parameter file "param.kvf" of the working
// directory: "dbvr", int32 version, then the 508-byte block.
#include <cstring>
#include <filesystem>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "StoredText.h"

namespace {
constexpr size_t kHeaderSize = 8;
constexpr size_t kMinParamFile = 472;  // shorter files are replaced by the defaults

struct TextField {
    std::string CDataBase::*member;
    size_t offset;
    size_t size;
};
constexpr TextField kTexts[] = {
    {&CDataBase::m_szCostNumber, 220, 33},   {&CDataBase::m_szCostCustomer, 253, 50},
    {&CDataBase::m_szEntName, 303, 50},      {&CDataBase::m_szEntAddress, 353, 60},
    {&CDataBase::m_szEntTel, 413, 18},       {&CDataBase::m_szEntFax, 431, 18},
    {&CDataBase::m_szEntCurrency, 449, 10},
};

struct Int32Field {
    int32_t CDataBase::*member;
    size_t offset;
};
constexpr Int32Field kInts[] = {
    {&CDataBase::m_bCutEdgeWaste, 80},    {&CDataBase::m_nNestDirect, 88},
    {&CDataBase::m_bThroughCut, 92},      {&CDataBase::m_bDifMin, 96},
    {&CDataBase::m_bWidCutMin, 104},      {&CDataBase::m_bNestQuick, 112},
    {&CDataBase::m_bAmountCart, 116},     {&CDataBase::m_bWasteNest, 120},
    {&CDataBase::m_bWasteNestPrior, 124}, {&CDataBase::m_bCutMax, 128},
    {&CDataBase::m_bWasteSave, 136},      {&CDataBase::m_bWasteView, 148},
    {&CDataBase::m_bMarView, 152},        {&CDataBase::m_nReserved396, 156},
    {&CDataBase::m_bScaleFit, 160},       {&CDataBase::m_bScaleCommon, 164},
    {&CDataBase::m_bSizeView, 172},       {&CDataBase::m_bEdgeView, 176},
    {&CDataBase::m_nPrintScale, 180},     {&CDataBase::m_bPrintPortrait, 184},
    {&CDataBase::m_bComplectCart, 188},   {&CDataBase::m_bComplectSpecCart, 192},
    {&CDataBase::m_bComplectMark, 196},   {&CDataBase::m_bComplectMar, 200},
    {&CDataBase::m_bComplectCartRecv, 204}, {&CDataBase::m_nUnits, 468},
    {&CDataBase::m_nUnitSize, 472},       {&CDataBase::m_nDigitSize, 476},
    {&CDataBase::m_nUnitThick, 480},      {&CDataBase::m_nDigitThick, 484},
    {&CDataBase::m_nUnitSquare, 488},     {&CDataBase::m_nDigitSquare, 492},
    {&CDataBase::m_nUnitCut, 496},        {&CDataBase::m_nDigitCut, 500},
};

struct FloatField {
    float CDataBase::*member;
    size_t offset;
};
constexpr FloatField kFloats[] = {
    {&CDataBase::m_fDistBorderTop, 64},   {&CDataBase::m_fDistBorderBottom, 68},
    {&CDataBase::m_fDistBorderLeft, 72},  {&CDataBase::m_fDistBorderRight, 76},
    {&CDataBase::m_fWidCut, 84},          {&CDataBase::m_fDifMin, 100},
    {&CDataBase::m_fWidCutMin, 108},      {&CDataBase::m_fCutMax, 132},
    {&CDataBase::m_fLenWaste, 140},       {&CDataBase::m_fWidWaste, 144},
    {&CDataBase::m_fScaleCommon, 168},    {&CDataBase::m_fCutPrice, 460},
    {&CDataBase::m_fEntNDS, 464},         {&CDataBase::m_fEdgeAllowance, 504},
};

struct ByteField {
    uint8_t CDataBase::*member;
    size_t offset;
};
constexpr ByteField kBytes[] = {
    {&CDataBase::m_byCountCart, 208},     {&CDataBase::m_bySymbolHeight, 209},
    {&CDataBase::m_bySymbDetNumb, 210},   {&CDataBase::m_bySymbDetSizes, 211},
    {&CDataBase::m_bySymbCartHeader, 212}, {&CDataBase::m_bySymbDocHeader, 213},
    {&CDataBase::m_bySymbTableHeader, 214}, {&CDataBase::m_bySymbDocText, 215},
    {&CDataBase::m_byPadding459, 459},
};
}  // namespace

void CDataBase::ParamToImage(uint8_t* block) const
{
    std::memset(block, 0, kParamSize);
    std::memcpy(block, m_szPassword.data(), kPasswordSize);
    std::memcpy(block + 51, m_abReserved.data(), m_abReserved.size());
    for (const auto& f : kInts) StoreI32(block + f.offset, this->*f.member);
    for (const auto& f : kFloats) StoreF32(block + f.offset, this->*f.member);
    for (const auto& f : kBytes) block[f.offset] = this->*f.member;
    StoreU16(block + 216, m_wStructPrint);
    StoreU16(block + 218, m_wStructArrange);
    for (const auto& f : kTexts) WriteTextField(block + f.offset, f.size, this->*f.member);
}

void CDataBase::ParamFromImage(const uint8_t* block)
{
    std::memcpy(m_szPassword.data(), block, kPasswordSize);
    std::memcpy(m_abReserved.data(), block + 51, m_abReserved.size());
    for (const auto& f : kInts) this->*f.member = LoadI32(block + f.offset);
    for (const auto& f : kFloats) this->*f.member = LoadF32(block + f.offset);
    for (const auto& f : kBytes) this->*f.member = block[f.offset];
    m_wStructPrint = LoadU16(block + 216);
    m_wStructArrange = LoadU16(block + 218);
    for (const auto& f : kTexts) this->*f.member = ReadTextField(block + f.offset, f.size);
}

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
        if (GetFileVersion(file) < kVersion) return ConvertDataParam();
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
