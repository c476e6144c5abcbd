// The catalogue and stock files of the database folder: materials, edging
// materials, sheets and rests behind the version header, names of parts
// without one. Records follow each other to the end of the file; a file is
// always read and written whole.
#include <algorithm>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RecordFields.h"

namespace {
constexpr char kMaterialFile[] = "material.kvf";
constexpr char kEdgeFile[] = "edgetyp.kvf";
constexpr char kSheetFile[] = "sheet.kvf";
constexpr char kWasteFile[] = "waste.kvf";
constexpr char kNameFile[] = "namedtl.kvf";

constexpr int kMsgMaterial = 50005;
constexpr int kMsgSheet = 50007;
constexpr int kMsgEdge = 50010;
constexpr int kMsgWaste = 50011;
constexpr int kMsgName = 50012;
constexpr int kMsgSheetChanged = 62800;
constexpr int kMsgWasteChanged = 62801;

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

// A file missing from a folder that is there is an empty list; a folder that
// cannot be reached says nothing about the list.
bool FolderReachable(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return DbIsDirectory(slash == std::string::npos ? "." : path.substr(0, slash + 1));
}

template <class T, class ReadRecord>
void ParseRecords(CByteReader& in, std::vector<T>& list, ReadRecord readRecord)
{
    list.clear();
    T record;
    while (readRecord(in, record)) list.push_back(record);
}

// The common reader: a missing file (in a folder that is there) gives an
// empty list and `missingResult`; a file that cannot be read gives its
// message and 0, and the list in memory stays the last good one, marked not
// to be written; an old file goes to its converter; else the list is the
// file's records.
template <class T, class ReadRecord, class Convert>
int ReadCatalogue(const std::string& path, std::vector<T>& array, CDataBase::CListFile& file, bool versioned,
                  int message, int missingResult, ReadRecord readRecord, Convert convert)
{
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(path, bytes);
    if (status == DbStatus::Missing && FolderReachable(path)) {
        array.clear();
        file = CDataBase::CListFile{false, true, false, 0};
        return missingResult;
    }
    if (status != DbStatus::Ok) {
        KMessageBox(message, MsgIcon::Stop);
        file.readFailed = true;
        return 0;
    }
    CByteReader in(bytes);
    if (versioned && CDataBase::GetFileVersion(in) < CDataBase::kVersion) return convert();
    std::vector<T> list;
    ParseRecords(in, list, readRecord);
    array.swap(list);
    file = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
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

// The common writer: a list from a failed read is refused with the file's
// message; a stock file is written under its lock file, so that it never
// lands inside another workstation's change of it.
template <class T, class WriteRecord, class WriteWhole>
int WriteCatalogue(const std::string& path, const std::vector<T>& array, CDataBase::CListFile& file,
                   bool versioned, int message, bool stock, WriteRecord writeRecord, WriteWhole writeWhole)
{
    if (file.readFailed) {
        KMessageBox(message, MsgIcon::Stop);
        return 0;
    }
    const std::vector<uint8_t> bytes = CatalogueImage(array, versioned, writeRecord);
    // A stock list unchanged since it was read or written has nothing of this
    // workstation's to store: writing it back would undo another's changes.
    if (stock && file.known && file.present && DbDigest(bytes) == file.digest) return 1;
    CDbUpdateLock lock(path);
    if (stock && lock.Take() != DbStatus::Ok) {
        KMessageBox(message, MsgIcon::Stop);
        return 0;
    }
    if (!writeWhole(path, bytes, message)) return 0;
    file = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
    return 1;
}

// Reads the stock file as it is now, while its lock file is held: the list
// and the file's state, or false after the message.
template <class T, class ReadRecord>
bool ReadStockNow(const std::string& path, int message, std::vector<T>& list, CDataBase::CListFile& now,
                  ReadRecord readRecord)
{
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(path, bytes);
    list.clear();
    if (status == DbStatus::Missing && FolderReachable(path)) {
        now = CDataBase::CListFile{false, true, false, 0};
        return true;
    }
    CByteReader in(bytes);
    // A file of the older format is converted by the reader first.
    if (status != DbStatus::Ok || CDataBase::GetFileVersion(in) < CDataBase::kVersion) {
        KMessageBox(message, MsgIcon::Stop);
        return false;
    }
    ParseRecords(in, list, readRecord);
    now = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
    return true;
}

template <class T, class ReadRecord, class WriteRecord, class WriteWhole>
int UpdateStock(const std::string& path, std::vector<T>& array, CDataBase::CListFile& file, int message,
                const std::function<void(std::vector<T>&)>& change, ReadRecord readRecord,
                WriteRecord writeRecord, WriteWhole writeWhole)
{
    CDbUpdateLock lock(path);
    if (lock.Take() != DbStatus::Ok) {
        KMessageBox(message, MsgIcon::Stop);
        return 0;
    }
    std::vector<T> list;
    CDataBase::CListFile now;
    if (!ReadStockNow(path, message, list, now, readRecord)) return 0;
    if (change) change(list);
    const std::vector<uint8_t> bytes = CatalogueImage(list, true, writeRecord);
    if (!writeWhole(path, bytes, message)) return 0;
    array.swap(list);
    file = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
    return 1;
}

// The dialog's list is written only over the file it was read from.
template <class T, class ReadRecord, class WriteRecord, class WriteWhole, class ReRead>
int WriteStockIfUnchanged(const std::string& path, const std::vector<T>& array, CDataBase::CListFile& file,
                          int message, int changedMessage, ReadRecord readRecord, WriteRecord writeRecord,
                          WriteWhole writeWhole, ReRead reRead)
{
    if (file.readFailed) {
        // The list is the last good one, not the file's.
        KMessageBox(message, MsgIcon::Stop);
        return 0;
    }
    bool changed = false;
    {
        CDbUpdateLock lock(path);
        if (lock.Take() != DbStatus::Ok) {
            KMessageBox(message, MsgIcon::Stop);
            return 0;
        }
        std::vector<T> list;
        CDataBase::CListFile now;
        if (!ReadStockNow(path, message, list, now, readRecord)) return 0;
        // A list never read from the file is not the file's either.
        changed = (file.known ? now.present != file.present || (now.present && now.digest != file.digest)
                                         : now.present);
        if (!changed) {
            const std::vector<uint8_t> bytes = CatalogueImage(array, true, writeRecord);
            if (!writeWhole(path, bytes, message)) return 0;
            file = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
            return 1;
        }
    }
    KMessageBox(changedMessage, MsgIcon::Exclamation);
    reRead();
    return -1;
}
}  // namespace

int CDataBase::ReadMaterial()
{
    return ReadCatalogue(DbPath(kMaterialFile), m_arMaterial, m_fileMaterial, true, kMsgMaterial, 0,
                         ReadNamedRecord<CMaterial>,
                         [this] { return ConvertDataMaterial(); });
}

int CDataBase::WriteMaterial()
{
    return WriteCatalogue(DbPath(kMaterialFile), m_arMaterial, m_fileMaterial, true, kMsgMaterial, false,
                          WriteImageRecord<CMaterial>, WriteWholeFile);
}

int CDataBase::ReadEdge()
{
    return ReadCatalogue(DbPath(kEdgeFile), m_arEdge, m_fileEdge, true, kMsgEdge, 0, ReadNamedRecord<CEdge>,
                         [this] { return ConvertDataEdge(); });
}

int CDataBase::WriteEdge()
{
    return WriteCatalogue(DbPath(kEdgeFile), m_arEdge, m_fileEdge, true, kMsgEdge, false, WriteImageRecord<CEdge>,
                          WriteWholeFile);
}

int CDataBase::ReadSheet()
{
    return ReadCatalogue(DbPath(kSheetFile), m_arSheet, m_fileSheet, true, kMsgSheet, 1, ReadImageRecord<CSheet>,
                         [this] { return ConvertDataSheet(); });
}

int CDataBase::WriteSheet()
{
    return WriteCatalogue(DbPath(kSheetFile), m_arSheet, m_fileSheet, true, kMsgSheet, true,
                          WriteImageRecord<CSheet>, WriteWholeFile);
}

int CDataBase::ReadWaste()
{
    return ReadCatalogue(DbPath(kWasteFile), m_arWaste, m_fileWaste, true, kMsgWaste, 1,
                         ReadImageRecord<CSheetWaste>,
                         [this] { return ConvertDataWaste(); });
}

int CDataBase::WriteWaste()
{
    return WriteCatalogue(DbPath(kWasteFile), m_arWaste, m_fileWaste, true, kMsgWaste, true,
                          WriteImageRecord<CSheetWaste>, WriteWholeFile);
}

int CDataBase::ReadNameDtl()
{
    return ReadCatalogue(DbPath(kNameFile), m_arNameDtl, m_fileNameDtl, false, kMsgName, 0,
                         ReadImageRecord<std::string>,
                         [] { return 0; });
}

int CDataBase::WriteNameDtl()
{
    return WriteCatalogue(DbPath(kNameFile), m_arNameDtl, m_fileNameDtl, false, kMsgName, false,
                          WriteImageRecord<std::string>,
                          WriteWholeFile);
}

int CDataBase::UpdateSheet(const std::function<void(std::vector<CSheet>&)>& change)
{
    return UpdateStock(DbPath(kSheetFile), m_arSheet, m_fileSheet, kMsgSheet, change, ReadImageRecord<CSheet>,
                       WriteImageRecord<CSheet>, WriteWholeFile);
}

int CDataBase::UpdateWaste(const std::function<void(std::vector<CSheetWaste>&)>& change)
{
    return UpdateStock(DbPath(kWasteFile), m_arWaste, m_fileWaste, kMsgWaste, change,
                       ReadImageRecord<CSheetWaste>, WriteImageRecord<CSheetWaste>, WriteWholeFile);
}

int CDataBase::WriteSheetIfUnchanged()
{
    return WriteStockIfUnchanged(DbPath(kSheetFile), m_arSheet, m_fileSheet, kMsgSheet, kMsgSheetChanged,
                                 ReadImageRecord<CSheet>, WriteImageRecord<CSheet>, WriteWholeFile,
                                 [this] { ReadSheet(); });
}

int CDataBase::WriteWasteIfUnchanged()
{
    return WriteStockIfUnchanged(DbPath(kWasteFile), m_arWaste, m_fileWaste, kMsgWaste, kMsgWasteChanged,
                                 ReadImageRecord<CSheetWaste>, WriteImageRecord<CSheetWaste>, WriteWholeFile,
                                 [this] { ReadWaste(); });
}
