// Conversion of database files of the older format (405): lengths were whole
// numbers (int32) where the current format stores floats. A converter reads
// the old records, fills the database object's arrays and has the current
// writer replace the file (atomically, so a failure leaves the old file).
#include <algorithm>
#include <cstring>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "StoredText.h"

namespace {
constexpr size_t kNameField = 33;

float IntAsFloat(const uint8_t* p) { return static_cast<float>(LoadI32(p)); }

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
    m.m_strName = ReadTextField(r, kNameField);
    m.m_fCost = LoadF32(r + 33);
    m.m_fWidCut = LoadF32(r + 37);
    m.m_fDistBorderTop = IntAsFloat(r + 41);
    m.m_fDistBorderBottom = IntAsFloat(r + 45);
    m.m_fDistBorderLeft = IntAsFloat(r + 49);
    m.m_fDistBorderRight = IntAsFloat(r + 53);
    m.m_nNestDirect = LoadI32(r + 57);
    m.m_bThroughCut = LoadI32(r + 61);
    m.m_bDifMin = LoadI32(r + 65);
    m.m_bWidCutMin = LoadI32(r + 69);
    m.m_fDifMin = LoadF32(r + 73);
    m.m_fWidCutMin = IntAsFloat(r + 77);
    m.m_bCutMax = LoadI32(r + 81);
    m.m_fCutMax = IntAsFloat(r + 85);
    return m;
}

CEdge OldEdge(const uint8_t* r)
{
    CEdge e;
    e.m_strName = ReadTextField(r, kNameField);
    e.m_fCost = LoadF32(r + 33);
    e.m_fReserved = LoadF32(r + 37);
    e.m_fAllowance = IntAsFloat(r + 41);
    e.m_fLength = 0;
    e.m_nAmount = 0;
    return e;
}

void OldSheetFields(const uint8_t* r, CSheet& s)
{
    s.m_fLength = IntAsFloat(r + 4);
    s.m_fWidth = IntAsFloat(r + 8);
    s.m_fThick = IntAsFloat(r + 12);
    s.m_nFibre = LoadI32(r + 16);
    s.m_nMaterial = LoadI32(r + 20);
    s.m_nAmount = LoadI32(r + 24);
}

CSheetWaste OldRest(const uint8_t* r)
{
    CSheetWaste w;
    OldSheetFields(r, w);
    w.m_nNumber = LoadI32(r + 28);
    w.m_nCart = LoadI32(r + 32);
    w.m_szOrder = ReadTextField(r + 36, kNameField);
    w.m_szOrderUse = ReadTextField(r + 69, kNameField);
    w.m_fY = IntAsFloat(r + 104);
    w.m_fX = IntAsFloat(r + 108);
    return w;
}
}  // namespace

int CDataBase::ConvertDataMaterial()
{
    m_arMaterial.clear();
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(DbPath("material.kvf"), StrId::MsgCannotOpenMaterials, bytes)) return 0;
    ForEachRecord(bytes, kMaterialRecord, [&](const uint8_t* r) { m_arMaterial.push_back(OldMaterial(r)); });
    return WriteMaterial();
}

int CDataBase::ConvertDataEdge()
{
    m_arEdge.clear();
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(DbPath("edgetyp.kvf"), StrId::MsgCannotOpenEdges, bytes)) return 0;
    ForEachRecord(bytes, kEdgeRecord, [&](const uint8_t* r) { m_arEdge.push_back(OldEdge(r)); });
    return WriteEdge();
}

int CDataBase::ConvertDataSheet()
{
    m_arSheet.clear();
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(DbPath("sheet.kvf"), StrId::MsgCannotOpenSheets, bytes)) return 0;
    ForEachRecord(bytes, CSheet::kImageSize, [&](const uint8_t* r) {
        CSheet s;
        OldSheetFields(r, s);
        m_arSheet.push_back(s);
    });
    return WriteSheet();
}

int CDataBase::ConvertDataWaste()
{
    m_arWaste.clear();
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(DbPath("waste.kvf"), StrId::MsgCannotOpenRests, bytes)) return 0;
    ForEachRecord(bytes, CSheetWaste::kImageSize, [&](const uint8_t* r) { m_arWaste.push_back(OldRest(r)); });
    return WriteWaste();
}

namespace {
constexpr size_t kOldCartSize = 13248;
constexpr size_t kOldCartDtl = 44;
constexpr size_t kCartDtl = 48;

void IntToFloatAt(uint8_t* p) { StoreF32(p, static_cast<float>(LoadI32(p))); }

// An old part line in the current layout: the three sizes become floats,
// everything else is taken as it is.
void CurrentLineImage(const uint8_t* old, uint8_t* image)
{
    std::memcpy(image, old, COrder::kImageSize);
    IntToFloatAt(image + 96);
    IntToFloatAt(image + 100);
    IntToFloatAt(image + 104);
}

// An old plan in the current layout: sizes become floats, a reserved word is
// inserted before the parts, and the sizes of the placed parts become floats.
void CurrentCartImage(const uint8_t* old, uint8_t* image)
{
    std::memset(image, 0, CCart::kImageSize);
    std::memcpy(image, old, kOldCartDtl);
    IntToFloatAt(image + 12);
    IntToFloatAt(image + 16);
    IntToFloatAt(image + 20);
    std::memcpy(image + kCartDtl, old + kOldCartDtl, CCart::kMaxDtl * CDtl::kImageSize);
    const int32_t placed = std::clamp<int32_t>(LoadI32(old + 32), 0, CCart::kMaxDtl);
    for (int32_t j = 0; j < placed; ++j) {
        uint8_t* dtl = image + kCartDtl + static_cast<size_t>(j) * CDtl::kImageSize;
        IntToFloatAt(dtl + 8);
        IntToFloatAt(dtl + 12);
    }
    std::memcpy(image + kCartDtl + CCart::kMaxDtl * CDtl::kImageSize,
                old + kOldCartDtl + CCart::kMaxDtl * CDtl::kImageSize, 4);
}
}  // namespace

int CDataBase::ConvertData(const std::string& name, unsigned mode)
{
    if (!IsSafeStem(name)) return 0;
    std::vector<uint8_t> bytes;
    if (!ReadOldFile(OrderPath(name, mode), StrId::MsgCannotOpenOrder, bytes)) return 0;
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
    if (!ReadOldFile(ParamPath(), StrId::MsgCannotOpenOptions, bytes)) return 0;
    const size_t start = OldDataStart(bytes);
    uint8_t block[kParamSize];
    ParamToImage(block);
    std::memcpy(block, bytes.data() + start, std::min(kParamSize, bytes.size() - start));
    ParamFromImage(block);
    m_fDistBorderTop = IntAsFloat(block + 64);
    m_fDistBorderBottom = IntAsFloat(block + 68);
    m_fDistBorderLeft = IntAsFloat(block + 72);
    m_fDistBorderRight = IntAsFloat(block + 76);
    m_fWidCutMin = IntAsFloat(block + 108);
    m_fCutMax = IntAsFloat(block + 132);
    m_fLenWaste = IntAsFloat(block + 140);
    m_fWidWaste = IntAsFloat(block + 144);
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
        KMessageBox(StrId::MsgCannotOpenPlans, MsgIcon::Stop);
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
