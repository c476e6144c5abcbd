// The catalogue and stock files of the database folder: materials, edging
// materials, sheets and rests behind the version header, names of parts
// without one. Records follow each other to the end of the file; a file is
// always read and written whole.
#include <algorithm>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace {
constexpr char kMaterialFile[] = "material.kvf";
constexpr char kEdgeFile[] = "edgetyp.kvf";
constexpr char kSheetFile[] = "sheet.kvf";
constexpr char kWasteFile[] = "waste.kvf";
constexpr char kNameFile[] = "namedtl.kvf";

constexpr size_t kNameField = 33;

// The part of a record after its name, as far as the file holds it: a record
// cut short at the end of the file keeps zeros in its missing fields.
CByteReader RecordBody(CByteReader& in, size_t bodySize)
{
    const size_t size = std::min(in.Left(), bodySize);
    return CByteReader(in.Take(size), size);
}

bool ReadMaterialRecord(CByteReader& in, CMaterial& m)
{
    m = CMaterial();
    if (!in.GetText(m.m_strName, kNameField)) return false;
    CByteReader f = RecordBody(in, CDataBase::kMaterialRecord - kNameField);
    (void)(f.GetF32(m.m_fCost) && f.GetF32(m.m_fWidCut) && f.GetF32(m.m_fDistBorderTop) &&
           f.GetF32(m.m_fDistBorderBottom) && f.GetF32(m.m_fDistBorderLeft) &&
           f.GetF32(m.m_fDistBorderRight) && f.GetI32(m.m_nNestDirect) && f.GetI32(m.m_bThroughCut) &&
           f.GetI32(m.m_bDifMin) && f.GetI32(m.m_bWidCutMin) && f.GetF32(m.m_fDifMin) &&
           f.GetF32(m.m_fWidCutMin) && f.GetI32(m.m_bCutMax) && f.GetF32(m.m_fCutMax));
    return true;
}

void WriteMaterialRecord(CByteWriter& out, const CMaterial& m)
{
    out.PutText(m.m_strName, kNameField);
    out.PutF32(m.m_fCost);
    out.PutF32(m.m_fWidCut);
    out.PutF32(m.m_fDistBorderTop);
    out.PutF32(m.m_fDistBorderBottom);
    out.PutF32(m.m_fDistBorderLeft);
    out.PutF32(m.m_fDistBorderRight);
    out.PutI32(m.m_nNestDirect);
    out.PutI32(m.m_bThroughCut);
    out.PutI32(m.m_bDifMin);
    out.PutI32(m.m_bWidCutMin);
    out.PutF32(m.m_fDifMin);
    out.PutF32(m.m_fWidCutMin);
    out.PutI32(m.m_bCutMax);
    out.PutF32(m.m_fCutMax);
    out.PutZeros(CDataBase::kMaterialRecord - 89);
}

bool ReadEdgeRecord(CByteReader& in, CEdge& e)
{
    e = CEdge();
    if (!in.GetText(e.m_strName, kNameField)) return false;
    CByteReader f = RecordBody(in, CDataBase::kEdgeRecord - kNameField);
    (void)(f.GetF32(e.m_fCost) && f.GetF32(e.m_fReserved) && f.GetF32(e.m_fAllowance));
    e.m_fLength = 0;
    e.m_nAmount = 0;
    return true;
}

void WriteEdgeRecord(CByteWriter& out, const CEdge& e)
{
    out.PutText(e.m_strName, kNameField);
    out.PutF32(e.m_fCost);
    out.PutF32(e.m_fReserved);
    out.PutF32(e.m_fAllowance);
    out.PutZeros(CDataBase::kEdgeRecord - 45);
}

// Records of a fixed image size are taken only whole.
template <class T>
bool ReadImageRecord(CByteReader& in, T& record)
{
    const uint8_t* image = in.Take(T::kImageSize);
    if (!image) return false;
    record = T();
    record.FromImage(image);
    return true;
}

template <class T>
void WriteImageRecord(CByteWriter& out, const T& record)
{
    const size_t at = out.Size();
    out.PutZeros(T::kImageSize);
    record.ToImage(out.Buffer().data() + at);
}

bool ReadNameRecord(CByteReader& in, std::string& name)
{
    if (in.Left() < kNameField) return false;
    return in.GetText(name, kNameField);
}

void WriteNameRecord(CByteWriter& out, const std::string& name) { out.PutText(name, kNameField); }

// The common reader: empty the array; a missing file gives `missingResult`;
// a file that cannot be read gives its message and 0; an old file goes to
// its converter; else every record is appended.
template <class T, class ReadRecord, class Convert>
int ReadCatalogue(const std::string& path, std::vector<T>& array, bool versioned, int message,
                  int missingResult, ReadRecord readRecord, Convert convert)
{
    array.clear();
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(path, bytes);
    if (status == DbStatus::Missing) return missingResult;
    if (status != DbStatus::Ok) {
        KMessageBox(message, MsgIcon::Stop);
        return 0;
    }
    CByteReader in(bytes);
    if (versioned && CDataBase::GetFileVersion(in) < CDataBase::kVersion) return convert();
    T record;
    while (readRecord(in, record)) array.push_back(record);
    return 1;
}

template <class T, class WriteRecord>
std::vector<uint8_t> CatalogueImage(const std::vector<T>& array, bool versioned, WriteRecord writeRecord)
{
    std::vector<uint8_t> bytes;
    CByteWriter out(bytes);
    if (versioned) CDataBase::SetFileVersion(out);
    for (const T& record : array) writeRecord(out, record);
    return bytes;
}
}  // namespace

int CDataBase::ReadMaterial()
{
    return ReadCatalogue(DbPath(kMaterialFile), m_arMaterial, true, StrId::MsgCannotOpenMaterials, 0, ReadMaterialRecord,
                         [this] { return ConvertDataMaterial(); });
}

int CDataBase::WriteMaterial()
{
    return WriteWholeFile(DbPath(kMaterialFile), CatalogueImage(m_arMaterial, true, WriteMaterialRecord),
                          StrId::MsgCannotOpenMaterials);
}

int CDataBase::ReadEdge()
{
    return ReadCatalogue(DbPath(kEdgeFile), m_arEdge, true, StrId::MsgCannotOpenEdges, 0, ReadEdgeRecord,
                         [this] { return ConvertDataEdge(); });
}

int CDataBase::WriteEdge()
{
    return WriteWholeFile(DbPath(kEdgeFile), CatalogueImage(m_arEdge, true, WriteEdgeRecord), StrId::MsgCannotOpenEdges);
}

int CDataBase::ReadSheet()
{
    return ReadCatalogue(DbPath(kSheetFile), m_arSheet, true, StrId::MsgCannotOpenSheets, 1, ReadImageRecord<CSheet>,
                         [this] { return ConvertDataSheet(); });
}

int CDataBase::WriteSheet()
{
    return WriteWholeFile(DbPath(kSheetFile), CatalogueImage(m_arSheet, true, WriteImageRecord<CSheet>),
                          StrId::MsgCannotOpenSheets);
}

int CDataBase::ReadWaste()
{
    return ReadCatalogue(DbPath(kWasteFile), m_arWaste, true, StrId::MsgCannotOpenRests, 1, ReadImageRecord<CSheetWaste>,
                         [this] { return ConvertDataWaste(); });
}

int CDataBase::WriteWaste()
{
    return WriteWholeFile(DbPath(kWasteFile), CatalogueImage(m_arWaste, true, WriteImageRecord<CSheetWaste>),
                          StrId::MsgCannotOpenRests);
}

int CDataBase::ReadNameDtl()
{
    return ReadCatalogue(DbPath(kNameFile), m_arNameDtl, false, StrId::MsgCannotOpenPartNames, 0, ReadNameRecord,
                         [] { return 0; });
}

int CDataBase::WriteNameDtl()
{
    return WriteWholeFile(DbPath(kNameFile), CatalogueImage(m_arNameDtl, false, WriteNameRecord), StrId::MsgCannotOpenPartNames);
}
