// The catalogue and stock files of the database folder: materials, edging
// materials, sheets and rests behind the version header, names of parts
// without one. Records follow each other to the end of the file; a file is
// always read and written whole.
#include <algorithm>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "RecordFields.h"

namespace {
constexpr char kMaterialFile[] = "material.kvf";
constexpr char kEdgeFile[] = "edgetyp.kvf";
constexpr char kSheetFile[] = "sheet.kvf";
constexpr char kWasteFile[] = "waste.kvf";
constexpr char kNameFile[] = "namedtl.kvf";

// Records of a fixed image size are taken only whole.
template <class T>
bool ReadImageRecord(CByteReader& in, T& record)
{
    const uint8_t* image = in.Take(RecordLayout<T>::kSize);
    if (!image) return false;
    record = T();
    LoadImage(record, image);
    return true;
}

// A material or edging record cut short at the end of the file is still
// taken when its name is whole; its missing fields keep their zeros.
template <class T>
bool ReadNamedRecord(CByteReader& in, T& record)
{
    constexpr size_t kNameEnd = FieldOf<&T::m_strName>().End();
    const size_t size = std::min(in.Left(), RecordLayout<T>::kSize);
    if (size < kNameEnd) return false;
    record = T();
    LoadImage(record, in.Take(size), size);
    return true;
}

template <class T>
void WriteImageRecord(CByteWriter& out, const T& record)
{
    const size_t at = out.Size();
    out.PutZeros(RecordLayout<T>::kSize);
    StoreImage(record, out.Buffer().data() + at);
}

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
    return ReadCatalogue(DbPath(kMaterialFile), m_arMaterial, true, StrId::MsgCannotOpenMaterials, 0,
                         ReadNamedRecord<CMaterial>,
                         [this] { return ConvertDataMaterial(); });
}

int CDataBase::WriteMaterial()
{
    return WriteWholeFile(DbPath(kMaterialFile), CatalogueImage(m_arMaterial, true, WriteImageRecord<CMaterial>),
                          StrId::MsgCannotOpenMaterials);
}

int CDataBase::ReadEdge()
{
    return ReadCatalogue(DbPath(kEdgeFile), m_arEdge, true, StrId::MsgCannotOpenEdges, 0, ReadNamedRecord<CEdge>,
                         [this] { return ConvertDataEdge(); });
}

int CDataBase::WriteEdge()
{
    return WriteWholeFile(DbPath(kEdgeFile), CatalogueImage(m_arEdge, true, WriteImageRecord<CEdge>),
                          StrId::MsgCannotOpenEdges);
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
    return ReadCatalogue(DbPath(kWasteFile), m_arWaste, true, StrId::MsgCannotOpenRests, 1,
                         ReadImageRecord<CSheetWaste>,
                         [this] { return ConvertDataWaste(); });
}

int CDataBase::WriteWaste()
{
    return WriteWholeFile(DbPath(kWasteFile), CatalogueImage(m_arWaste, true, WriteImageRecord<CSheetWaste>),
                          StrId::MsgCannotOpenRests);
}

int CDataBase::ReadNameDtl()
{
    return ReadCatalogue(DbPath(kNameFile), m_arNameDtl, false, StrId::MsgCannotOpenPartNames, 0,
                         ReadImageRecord<std::string>,
                         [] { return 0; });
}

int CDataBase::WriteNameDtl()
{
    return WriteWholeFile(DbPath(kNameFile), CatalogueImage(m_arNameDtl, false, WriteImageRecord<std::string>),
                          StrId::MsgCannotOpenPartNames);
}
