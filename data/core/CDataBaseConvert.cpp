// Conversion of database files of the older format (405): lengths were whole
// numbers (int32) where the current format stores floats. A converter reads
// the old records, fills the database object's arrays and has the current
// writer replace the file (atomically, so a failure leaves the old file).
#include <algorithm>
#include <cstring>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RecordFields.h"

namespace {
// The old records have the current layouts, but the members named here were
// stored as whole numbers (int32) at their fields.
template <auto... Members, class R>
void IntsAsFloats(R& record, const uint8_t* image)
{
    ((record.*Members = static_cast<float>(LoadI32(image + FieldOffset<Members>()))), ...);
}

// An image's whole numbers at those members' fields turned into floats.
template <auto... Members>
void IntsToFloats(uint8_t* image)
{
    ((StoreF32(image + FieldOffset<Members>(), static_cast<float>(LoadI32(image + FieldOffset<Members>())))), ...);
}

// Reads the old file whole; false after the message when it cannot be read.
bool ReadOldFile(const std::string& path, int message, std::vector<uint8_t>& bytes)
{
    const DbStatus status = DbReadFile(path, bytes);
    if (status == DbStatus::Ok) return true;
    KMessageBox(message, MsgIcon::Stop);
    return false;
}

// Old files have no header; one that carries a header with an old version
// number has its records after it.
size_t OldDataStart(const std::vector<uint8_t>& bytes)
{
    return bytes.size() >= 8 && std::memcmp(bytes.data(), "dbvr", 4) == 0 ? 8 : 0;
}

// Calls `convert` for each whole record of `size` bytes; a cut tail is dropped.
template <class Convert>
void ForEachRecord(const std::vector<uint8_t>& bytes, size_t size, Convert convert)
{
    CByteReader in(bytes);
    in.Seek(OldDataStart(bytes));
    while (const uint8_t* r = in.Take(size)) convert(r);
}

CMaterial OldMaterial(const uint8_t* r)
{
    CMaterial m;
    LoadImage(m, r);
    IntsAsFloats<&CMaterial::m_fDistBorderTop, &CMaterial::m_fDistBorderBottom, &CMaterial::m_fDistBorderLeft,
                 &CMaterial::m_fDistBorderRight, &CMaterial::m_fWidCutMin, &CMaterial::m_fCutMax>(m, r);
    return m;
}

CEdge OldEdge(const uint8_t* r)
{
    CEdge e;
    LoadImage(e, r);
    IntsAsFloats<&CEdge::m_fAllowance>(e, r);
    return e;
}

// The sheet part of a sheet or rest record (a rest's starts with it).
void OldSheetSizes(const uint8_t* r, CSheet& s)
{
    IntsAsFloats<&CSheet::m_fLength, &CSheet::m_fWidth, &CSheet::m_fThick>(s, r);
}

CSheet OldSheet(const uint8_t* r)
{
    CSheet s;
    LoadImage(s, r);
    OldSheetSizes(r, s);
    return s;
}

CSheetWaste OldRest(const uint8_t* r)
{
    CSheetWaste w;
    LoadImage(w, r);
    OldSheetSizes(r, w);
    IntsAsFloats<&CSheetWaste::m_fY, &CSheetWaste::m_fX>(w, r);
    return w;
}
}  // namespace

int CDataBase::ConvertDataMaterial()
{
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(DbPath("material.kvf"), 50005, bytes)) {
        m_fileMaterial.readFailed = true;  // the last good list stays
        return 0;
    }
    m_arMaterial.clear();
    ForEachRecord(bytes, kMaterialRecord, [&](const uint8_t* r) { m_arMaterial.push_back(OldMaterial(r)); });
    return WriteMaterial();
}

int CDataBase::ConvertDataEdge()
{
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(DbPath("edgetyp.kvf"), 50010, bytes)) {
        m_fileEdge.readFailed = true;  // the last good list stays
        return 0;
    }
    m_arEdge.clear();
    ForEachRecord(bytes, kEdgeRecord, [&](const uint8_t* r) { m_arEdge.push_back(OldEdge(r)); });
    return WriteEdge();
}

int CDataBase::ConvertDataSheet()
{
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(DbPath("sheet.kvf"), 50007, bytes)) {
        m_fileSheet.readFailed = true;  // the last good list stays
        return 0;
    }
    m_arSheet.clear();
    ForEachRecord(bytes, CSheet::kImageSize, [&](const uint8_t* r) { m_arSheet.push_back(OldSheet(r)); });
    return WriteSheet();
}

int CDataBase::ConvertDataWaste()
{
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(DbPath("waste.kvf"), 50011, bytes)) {
        m_fileWaste.readFailed = true;  // the last good list stays
        return 0;
    }
    m_arWaste.clear();
    ForEachRecord(bytes, CSheetWaste::kImageSize, [&](const uint8_t* r) { m_arWaste.push_back(OldRest(r)); });
    return WriteWaste();
}

namespace {
// The old plan had no reserved word before its parts.
constexpr size_t kOldCartDtl = FieldOffset<&CCart::m_nReserved44>();
constexpr size_t kCartDtl = FieldOffset<&CCart::m_dtl>();
constexpr size_t kOldCartSize = CCart::kImageSize - (kCartDtl - kOldCartDtl);
constexpr size_t kDtlBytes = CCart::kMaxDtl * CDtl::kImageSize;

// An old part line in the current layout: the three sizes become floats,
// everything else is taken as it is.
void CurrentLineImage(const uint8_t* old, uint8_t* image)
{
    std::memcpy(image, old, COrder::kImageSize);
    IntsToFloats<&COrder::m_fLength, &COrder::m_fWidth, &COrder::m_fThick>(image);
}

// An old plan in the current layout: sizes become floats, a reserved word is
// inserted before the parts, and the sizes of the placed parts become floats.
void CurrentCartImage(const uint8_t* old, uint8_t* image)
{
    std::memset(image, 0, CCart::kImageSize);
    std::memcpy(image, old, kOldCartDtl);
    IntsToFloats<&CCart::m_fLength, &CCart::m_fWidth, &CCart::m_fThick>(image);
    std::memcpy(image + kCartDtl, old + kOldCartDtl, kDtlBytes);
    const int32_t placed =
        std::clamp<int32_t>(LoadI32(old + FieldOffset<&CCart::m_nAmDtl>()), 0, CCart::kMaxDtl);
    for (int32_t j = 0; j < placed; ++j)
        IntsToFloats<&CDtl::m_fLength, &CDtl::m_fWidth>(image + kCartDtl + static_cast<size_t>(j) * CDtl::kImageSize);
    constexpr auto& kWaste = FieldOf<&CCart::m_bWaste>();
    static_assert(kWaste.offset == kCartDtl + kDtlBytes);
    std::memcpy(image + kWaste.offset, old + kOldCartDtl + kDtlBytes, kWaste.size);
}
}  // namespace

int CDataBase::ConvertData(const std::string& name, unsigned mode)
{
    if (!IsSafeStem(name)) return 0;
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(OrderPath(name, mode), 50009, bytes)) return 0;
    CByteReader in(bytes);
    const uint8_t* header = in.Take(CInfo::kImageSize);
    if (!header) {
        m_strReadInfo.clear();
        return 0;
    }
    m_infoRead.FromImage(header);
    m_strReadInfo = m_infoRead.m_szInfo;
    m_arReadManufactured.clear();
    m_arReadOrder.clear();
    // Articles cut short: the file is left as it is.
    if (!ReadArticleRecords(in)) return 0;
    uint8_t image[COrder::kImageSize];
    while (const uint8_t* old = in.Take(COrder::kImageSize)) {
        CurrentLineImage(old, image);
        m_arReadOrder.push_back(LineFromImage(image, name, mode));
    }
    return WriteOrderData(name, m_strReadInfo, m_infoRead, m_arReadManufactured, m_arReadOrder, mode);
}
int CDataBase::ConvertDataParam()
{
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(ParamPath(), 50006, bytes)) return 0;
    const size_t start = OldDataStart(bytes);
    uint8_t block[kParamSize];
    ParamToImage(block);
    // An empty file has no bytes to copy (and no data pointer to copy from).
    if (start < bytes.size()) std::memcpy(block, bytes.data() + start, std::min(kParamSize, bytes.size() - start));
    ParamFromImage(block);
    IntsAsFloats<&CDataBase::m_fDistBorderTop, &CDataBase::m_fDistBorderBottom, &CDataBase::m_fDistBorderLeft,
                 &CDataBase::m_fDistBorderRight, &CDataBase::m_fWidCutMin, &CDataBase::m_fCutMax,
                 &CDataBase::m_fLenWaste, &CDataBase::m_fWidWaste>(*this, block);
    m_fScaleCommon = -1.0f;
    m_nUnits = m_nUnitSize = m_nDigitSize = m_nUnitThick = m_nDigitThick = 0;
    m_nUnitSquare = m_nDigitSquare = m_nUnitCut = m_nDigitCut = 2;
    return WriteParam();
}
int CDataBase::ConvertDataCart(std::vector<CCart>& plans)
{
    if (!IsSafeStem(m_strOrderName)) return 0;
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(PlanPath(), bytes);
    if (status == DbStatus::Missing) return 0;
    if (status != DbStatus::Ok) {
        KMessageBox(50013, MsgIcon::Stop);
        return 0;
    }
    CByteReader in(bytes);
    in.Seek(OldDataStart(bytes));
    std::vector<uint8_t> image(CCart::kImageSize);
    for (int32_t i = 0; i < m_infoOrder.m_nAmCart; ++i) {
        const uint8_t* old = in.Take(kOldCartSize);
        if (!old) break;
        CurrentCartImage(old, image.data());
        plans.emplace_back();
        plans.back().FromImage(image.data());
    }
    return WriteCart(plans);
}
