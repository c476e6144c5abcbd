// The catalogue and stock files of the database folder: materials, edging
// materials, sheets and rests behind the version header, names of parts
// without one. Records follow each other to the end of the file; a file is
// always read and written whole.
#include <algorithm>
#include <cerrno>
#include <cstdint>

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
    DbStatus status = DbReadFile(path, bytes);
    // Busy at another workstation: said so, and tried again on Retry.
    while (status == DbStatus::Locked &&
           KMessageBox(StrId::MsgFileBusyRetry, MsgIcon::Exclamation, MsgButtons::RetryCancel, 0, "\n" + path) ==
               IDRETRY)
        status = DbReadFile(path, bytes);
    if (status == DbStatus::Missing && FolderReachable(path)) {
        array.clear();
        file = CDataBase::CListFile{false, true, false, 0};
        return missingResult;
    }
    if (status != DbStatus::Ok) {
        if (status != DbStatus::Locked) KMessageBox(message, MsgIcon::Stop);
        file.readFailed = true;
        return 0;
    }
    CByteReader in(bytes);
    if (versioned && CDataBase::GetFileVersion(in) < CDataBase::kVersion) {
        // The converted list is written over the old file, whatever was
        // known of the file before.
        file = CDataBase::CListFile{};
        return convert();
    }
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

using CSpanOutcome = CDataBase::CSpanOutcome;

CSpanOutcome Failed(DbStatus status, int message)
{
    CSpanOutcome outcome;
    outcome.status = status;
    outcome.openMessage = message;
    outcome.failure = DbLastFailure();
    return outcome;
}

// The common writer: a list from a failed read is refused with the file's
// message; the file is written under its lock file, so that it never lands
// inside another workstation's change of it, and only over the file as this
// workstation read or wrote it last: a list read earlier is never written
// over a change made elsewhere since (`changedMessage`, the file read again,
// 0 returned).
template <class T, class WriteRecord, class ReRead>
int WriteCatalogue(const std::string& path, const std::vector<T>& array, CDataBase::CListFile& file,
                   bool versioned, int message, int changedMessage, bool stock, WriteRecord writeRecord,
                   ReRead reRead)
{
    if (file.readFailed) {
        KMessageBox(message, MsgIcon::Stop);
        return 0;
    }
    const std::vector<uint8_t> bytes = CatalogueImage(array, versioned, writeRecord);
    // A stock list unchanged since it was read or written has nothing of this
    // workstation's to store: writing it back would undo another's changes.
    if (stock && file.known && file.present && DbDigest(bytes) == file.digest) return 1;
    return CDataBase::RunLockedSpan(path, message, [&] {
        if (file.known) {
            std::vector<uint8_t> now;
            const DbStatus read = DbReadFile(path, now);
            if (read == DbStatus::Locked || (read != DbStatus::Ok && read != DbStatus::Missing)) {
                CSpanOutcome failed = Failed(read == DbStatus::Locked ? DbStatus::Locked : DbStatus::CannotOpen,
                                             message);
                failed.failure = {path, EBUSY};
                return failed;
            }
            // A file gone meanwhile holds no change to lose: it is written anew.
            const bool present = read == DbStatus::Ok;
            if (present && (!file.present || DbDigest(now) != file.digest)) {
                CSpanOutcome changed;
                changed.after = [changedMessage, reRead] {
                    KMessageBox(changedMessage, MsgIcon::Exclamation);
                    reRead();
                };
                return changed;
            }
        }
        CSpanOutcome outcome = CDataBase::WriteWholeInSpan(path, bytes, message);
        if (outcome.result == 1) file = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
        return outcome;
    });
}

// Reads a list file as it is now, while its lock file is held: the list and
// the file's state, or false with the outcome to tell.
template <class T, class ReadRecord>
bool ReadListNow(const std::string& path, bool versioned, int message, std::vector<T>& list,
                 CDataBase::CListFile& now, CSpanOutcome& failure, ReadRecord readRecord)
{
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(path, bytes);
    list.clear();
    if (status == DbStatus::Missing && FolderReachable(path)) {
        now = CDataBase::CListFile{false, true, false, 0};
        return true;
    }
    if (status == DbStatus::Locked) {
        failure = Failed(DbStatus::Locked, message);
        failure.failure = {path, EBUSY};
        return false;
    }
    CByteReader in(bytes);
    // A file of the older format is converted by the reader first.
    if (status != DbStatus::Ok || (versioned && CDataBase::GetFileVersion(in) < CDataBase::kVersion)) {
        failure = Failed(DbStatus::CannotOpen, message);
        return false;
    }
    ParseRecords(in, list, readRecord);
    now = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
    return true;
}

template <class T, class ReadRecord, class WriteRecord>
int UpdateList(const std::string& path, bool versioned, std::vector<T>& array, CDataBase::CListFile& file,
               int message, const std::function<void(std::vector<T>&)>& change, ReadRecord readRecord,
               WriteRecord writeRecord)
{
    return CDataBase::RunLockedSpan(path, message, [&] {
        std::vector<T> list;
        CDataBase::CListFile now;
        CSpanOutcome outcome;
        if (!ReadListNow(path, versioned, message, list, now, outcome, readRecord)) return outcome;
        const std::vector<uint8_t> read = now.present ? CatalogueImage(list, versioned, writeRecord)
                                                      : std::vector<uint8_t>();
        if (change) change(list);
        const std::vector<uint8_t> bytes = CatalogueImage(list, versioned, writeRecord);
        // Nothing of this workstation's to store: the file stays as it is.
        if (now.present && bytes == read) {
            array.swap(list);
            file = now;
            outcome.result = 1;
            return outcome;
        }
        outcome = CDataBase::WriteWholeInSpan(path, bytes, message);
        if (outcome.result != 1) return outcome;
        array.swap(list);
        file = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
        return outcome;
    });
}

// The dialog's list is written only over the file it was read from.
template <class T, class ReadRecord, class WriteRecord, class ReRead>
int WriteStockIfUnchanged(const std::string& path, const std::vector<T>& array, CDataBase::CListFile& file,
                          int message, int changedMessage, ReadRecord readRecord, WriteRecord writeRecord,
                          ReRead reRead)
{
    if (file.readFailed) {
        // The list is the last good one, not the file's.
        KMessageBox(message, MsgIcon::Stop);
        return 0;
    }
    return CDataBase::RunLockedSpan(path, message, [&] {
        std::vector<T> list;
        CDataBase::CListFile now;
        CSpanOutcome outcome;
        if (!ReadListNow(path, true, message, list, now, outcome, readRecord)) return outcome;
        // A list never read from the file is not the file's either.
        const bool changed = (file.known ? now.present != file.present || (now.present && now.digest != file.digest)
                                         : now.present);
        if (changed) {
            outcome.result = -1;
            outcome.after = [changedMessage, reRead] {
                KMessageBox(changedMessage, MsgIcon::Exclamation);
                reRead();
            };
            return outcome;
        }
        const std::vector<uint8_t> bytes = CatalogueImage(array, true, writeRecord);
        outcome = CDataBase::WriteWholeInSpan(path, bytes, message);
        if (outcome.result == 1) file = CDataBase::CListFile{false, true, true, DbDigest(bytes)};
        return outcome;
    });
}

// Sheets of one kind (sizes, fibre, material) count together.
bool SameSheetKind(const CSheet& a, const CSheet& b) { return a == b; }

// Rests equal in every stored field.
bool SameRest(const CSheetWaste& a, const CSheetWaste& b)
{
    uint8_t ia[CSheetWaste::kImageSize] = {}, ib[CSheetWaste::kImageSize] = {};
    a.ToImage(ia);
    b.ToImage(ib);
    return std::equal(std::begin(ia), std::end(ia), std::begin(ib));
}

// The fields this workstation changed (from `old` to `now`) go into the
// file's rest; the others keep what the file holds.
void MergeRest(CSheetWaste& file, const CSheetWaste& old, const CSheetWaste& now)
{
    auto take = [](auto& into, const auto& was, const auto& is) {
        if (!(was == is)) into = is;
    };
    take(file.m_fLength, old.m_fLength, now.m_fLength);
    take(file.m_fWidth, old.m_fWidth, now.m_fWidth);
    take(file.m_fThick, old.m_fThick, now.m_fThick);
    take(file.m_nFibre, old.m_nFibre, now.m_nFibre);
    take(file.m_nMaterial, old.m_nMaterial, now.m_nMaterial);
    take(file.m_nAmount, old.m_nAmount, now.m_nAmount);
    take(file.m_nCart, old.m_nCart, now.m_nCart);
    take(file.m_szOrder, old.m_szOrder, now.m_szOrder);
    take(file.m_szOrderUse, old.m_szOrderUse, now.m_szOrderUse);
    take(file.m_fY, old.m_fY, now.m_fY);
    take(file.m_fX, old.m_fX, now.m_fX);
}

template <class T>
const T* FindRest(const std::vector<T>& list, int32_t number)
{
    for (const T& r : list)
        if (r.m_nNumber == number) return &r;
    return nullptr;
}
}  // namespace

int CDataBase::ReadMaterial()
{
    return ReadCatalogue(DbPath(kMaterialFile), m_arMaterial, m_fileMaterial, true, StrId::MsgCannotOpenMaterials, 0,
                         ReadNamedRecord<CMaterial>,
                         [this] { return ConvertDataMaterial(); });
}

int CDataBase::WriteMaterial()
{
    return WriteCatalogue(DbPath(kMaterialFile), m_arMaterial, m_fileMaterial, true,
                          StrId::MsgCannotOpenMaterials, StrId::MsgMaterialsChangedElsewhere, false,
                          WriteImageRecord<CMaterial>, [this] { ReadMaterial(); });
}

int CDataBase::ReadEdge()
{
    return ReadCatalogue(DbPath(kEdgeFile), m_arEdge, m_fileEdge, true, StrId::MsgCannotOpenEdges, 0,
                         ReadNamedRecord<CEdge>,
                         [this] { return ConvertDataEdge(); });
}

int CDataBase::WriteEdge()
{
    return WriteCatalogue(DbPath(kEdgeFile), m_arEdge, m_fileEdge, true, StrId::MsgCannotOpenEdges,
                          StrId::MsgEdgesChangedElsewhere, false, WriteImageRecord<CEdge>, [this] { ReadEdge(); });
}

int CDataBase::ReadSheet()
{
    return ReadCatalogue(DbPath(kSheetFile), m_arSheet, m_fileSheet, true, StrId::MsgCannotOpenSheets, 1,
                         ReadImageRecord<CSheet>,
                         [this] { return ConvertDataSheet(); });
}

int CDataBase::WriteSheet()
{
    return WriteCatalogue(DbPath(kSheetFile), m_arSheet, m_fileSheet, true, StrId::MsgCannotOpenSheets,
                          StrId::MsgSheetsChangedElsewhere, true, WriteImageRecord<CSheet>, [this] { ReadSheet(); });
}

int CDataBase::ReadWaste()
{
    return ReadCatalogue(DbPath(kWasteFile), m_arWaste, m_fileWaste, true, StrId::MsgCannotOpenRests, 1,
                         ReadImageRecord<CSheetWaste>,
                         [this] { return ConvertDataWaste(); });
}

int CDataBase::WriteWaste()
{
    return WriteCatalogue(DbPath(kWasteFile), m_arWaste, m_fileWaste, true, StrId::MsgCannotOpenRests,
                          StrId::MsgRestsChangedElsewhere, true, WriteImageRecord<CSheetWaste>,
                          [this] { ReadWaste(); });
}

int CDataBase::ReadNameDtl()
{
    return ReadCatalogue(DbPath(kNameFile), m_arNameDtl, m_fileNameDtl, false, StrId::MsgCannotOpenPartNames, 0,
                         ReadImageRecord<std::string>,
                         [] { return 0; });
}

int CDataBase::WriteNameDtl()
{
    return WriteCatalogue(DbPath(kNameFile), m_arNameDtl, m_fileNameDtl, false, StrId::MsgCannotOpenPartNames,
                          StrId::MsgPartNamesChangedElsewhere, false, WriteImageRecord<std::string>,
                          [this] { ReadNameDtl(); });
}

int CDataBase::UpdateSheet(const std::function<void(std::vector<CSheet>&)>& change)
{
    return UpdateList(DbPath(kSheetFile), true, m_arSheet, m_fileSheet, StrId::MsgCannotOpenSheets, change,
                      ReadImageRecord<CSheet>, WriteImageRecord<CSheet>);
}

int CDataBase::UpdateWaste(const std::function<void(std::vector<CSheetWaste>&)>& change)
{
    return UpdateList(DbPath(kWasteFile), true, m_arWaste, m_fileWaste, StrId::MsgCannotOpenRests, change,
                      ReadImageRecord<CSheetWaste>, WriteImageRecord<CSheetWaste>);
}

int CDataBase::UpdateMaterial(const std::function<void(std::vector<CMaterial>&)>& change)
{
    return UpdateList(DbPath(kMaterialFile), true, m_arMaterial, m_fileMaterial, StrId::MsgCannotOpenMaterials,
                      change, ReadNamedRecord<CMaterial>, WriteImageRecord<CMaterial>);
}

int CDataBase::UpdateEdge(const std::function<void(std::vector<CEdge>&)>& change)
{
    return UpdateList(DbPath(kEdgeFile), true, m_arEdge, m_fileEdge, StrId::MsgCannotOpenEdges, change,
                      ReadNamedRecord<CEdge>, WriteImageRecord<CEdge>);
}

int CDataBase::UpdateNameDtl(const std::function<void(std::vector<std::string>&)>& change)
{
    return UpdateList(DbPath(kNameFile), false, m_arNameDtl, m_fileNameDtl, StrId::MsgCannotOpenPartNames,
                      change, ReadImageRecord<std::string>, WriteImageRecord<std::string>);
}

int CDataBase::CommitSheetChange(const std::vector<CSheet>& before)
{
    // The change of each kind's count, in the order the kinds first appear.
    std::vector<std::pair<CSheet, int64_t>> delta;
    auto add = [&delta](const CSheet& sheet, int64_t amount) {
        for (auto& [kind, d] : delta)
            if (SameSheetKind(kind, sheet)) {
                d += amount;
                return;
            }
        delta.emplace_back(sheet, amount);
    };
    for (const CSheet& s : m_arSheet) add(s, s.m_nAmount);
    for (const CSheet& s : before) add(s, -static_cast<int64_t>(s.m_nAmount));
    std::erase_if(delta, [](const auto& d) { return d.second == 0; });
    if (delta.empty()) return ReadSheet() == 0 ? 0 : 1;
    return UpdateSheet([&delta](std::vector<CSheet>& list) {
        for (const auto& [kind, d] : delta) {
            auto it = std::find_if(list.begin(), list.end(), [&](const CSheet& s) { return SameSheetKind(s, kind); });
            if (it == list.end()) {
                if (d <= 0) continue;
                list.push_back(kind);
                it = list.end() - 1;
                it->m_nAmount = 0;
            }
            const int64_t amount = std::clamp<int64_t>(int64_t{it->m_nAmount} + d, 0, INT32_MAX);
            it->m_nAmount = static_cast<int32_t>(amount);
        }
    });
}

int CDataBase::CommitWasteChange(const std::vector<CSheetWaste>& before)
{
    const std::vector<CSheetWaste> after = m_arWaste;
    return UpdateWaste([&](std::vector<CSheetWaste>& list) {
        // Gone here: gone from the file, unless another workstation changed it.
        for (const CSheetWaste& old : before) {
            if (old.m_nNumber <= 0 || FindRest(after, old.m_nNumber)) continue;
            std::erase_if(list, [&](const CSheetWaste& r) { return r.m_nNumber == old.m_nNumber && SameRest(r, old); });
        }
        for (const CSheetWaste& rest : after) {
            if (rest.m_nNumber <= 0) continue;
            const CSheetWaste* old = FindRest(before, rest.m_nNumber);
            if (old && SameRest(*old, rest)) continue;
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](const CSheetWaste& r) { return r.m_nNumber == rest.m_nNumber; });
            if (old && it != list.end()) {
                MergeRest(*it, *old, rest);  // changed here
            } else {
                // New here: a number no rest of the file carries yet.
                CSheetWaste added = rest;
                if (it != list.end()) added.m_nNumber = FreeRestNumber(list);
                list.push_back(added);
            }
        }
    });
}
int CDataBase::WriteSheetIfUnchanged()
{
    return WriteStockIfUnchanged(DbPath(kSheetFile), m_arSheet, m_fileSheet, StrId::MsgCannotOpenSheets,
                                 StrId::MsgSheetsChangedElsewhere,
                                 ReadImageRecord<CSheet>, WriteImageRecord<CSheet>,
                                 [this] { ReadSheet(); });
}

int CDataBase::WriteWasteIfUnchanged()
{
    return WriteStockIfUnchanged(DbPath(kWasteFile), m_arWaste, m_fileWaste, StrId::MsgCannotOpenRests,
                                 StrId::MsgRestsChangedElsewhere,
                                 ReadImageRecord<CSheetWaste>, WriteImageRecord<CSheetWaste>,
                                 [this] { ReadWaste(); });
}
