/*
 * Keeps pDB pointing at the database object in use, tells the user about failed file work, and
 * hands out the cutting values of materials. File work that needs a lock runs as a span: the span
 * returns an outcome, the lock is released, and only then does RunSpan show a message or offer a
 * retry. Cutting values are read from the catalogue over those in the parameter block, which
 * LoadCuttingValues also updates. The start-up load at the end reads the parameters first and
 * opens the order last.
 */
#include "CDataBase.h"

#include "KPlatform.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

namespace {
// Built on first use, which is the initialiser of pDB below. pDB is still null at that moment, so
// this object records no predecessor.
CDataBase& theDataBase()
{
    static CDataBase db;
    return db;
}

// Resource texts name units through placeholders; their replacements follow
// the unit settings of the database object in use.
std::vector<std::pair<std::string, std::string>> UnitPlaceholders()
{
    // Null once the last database object has ended; texts then get no replacements.
    const CDataBase* db = pDB;
    if (!db) return {};
    // "str_size" is the beginning of the first two names and stands after them, so that a
    // replacement in list order does not cut into the longer ones. With m_nDigitSize 1 the size
    // format becomes "%0.1f".
    return {
        {"str_size_unit", GetUnitStr(db->m_nUnits, db->m_nUnitSize, kDataSize)},
        {"str_size_prec", "%" + std::to_string(0) + "." + std::to_string(db->m_nDigitSize) + "f"},
        {"str_thick_prec", "%" + std::to_string(2) + "." + std::to_string(db->m_nDigitThick) + "f"},
        {"str_size", GetUnitStr(db->m_nUnits, db->m_nUnitSize, kDataSize)},
        {"str_sq", GetUnitStr(db->m_nUnits, db->m_nUnitSquare, kDataSquare)},
        {"str_cut", GetUnitStr(db->m_nUnits, db->m_nUnitCut, kDataCut)},
    };
}
}  // namespace

// Set while the library loads, before any code of the program runs.
CDataBase* pDB = &theDataBase();

// The predecessor is saved in the initialiser list, before the body overwrites pDB.
CDataBase::CDataBase() : m_pPrevious(pDB)
{
    pDB = this;
    SetPlaceholderProvider(UnitPlaceholders);
}

CDataBase::~CDataBase()
{
    if (pDB == this) pDB = m_pPrevious;
}

namespace {
// One flag per thread, so quiet writes on one thread do not silence messages on another.
thread_local bool t_quietWrites = false;
}

CDataBase::CQuietWrites::CQuietWrites() : m_bWas(t_quietWrites) { t_quietWrites = true; }
// Restores the earlier value instead of false, so an inner guard that ends leaves an outer one in
// force.
CDataBase::CQuietWrites::~CQuietWrites() { t_quietWrites = m_bWas; }

void CDataBase::ReportFile(DbStatus status, int openMessage)
{
    ReportFile(status, openMessage, DbLastFailure());
}

void CDataBase::ReportFile(DbStatus status, int openMessage, const DbFailure& failure)
{
    // Silences every kind of failure, busy and unopened files included.
    if (t_quietWrites && status != DbStatus::Ok) return;
    switch (status) {
    case DbStatus::Ok:
        return;
    // A failed write names its file and the system's reason.
    case DbStatus::CreateFailed:
        KMessageBox(StrId::MsgCannotCreateFile, MsgIcon::Stop, MsgButtons::Ok, 0, DbFailureText(failure));
        return;
    case DbStatus::WriteFailed:
        KMessageBox(StrId::MsgWriteFailed, MsgIcon::Stop, MsgButtons::Ok, 0, DbFailureText(failure));
        return;
    // Nothing is wrong with a file another workstation is working on.
    case DbStatus::Locked:
        KMessageBox(StrId::MsgFileBusy, MsgIcon::Exclamation, MsgButtons::Ok, 0, "\n" + failure.path);
        return;
    case DbStatus::Missing:
    case DbStatus::CannotOpen:
        KMessageBox(openMessage, MsgIcon::Stop);
        return;
    }
}

int CDataBase::WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes,
                              int openMessage)
{
    const DbStatus status = DbWriteFile(path, bytes);
    ReportFile(status, openMessage);
    return status == DbStatus::Ok ? 1 : 0;
}

CDataBase::CSpanOutcome CDataBase::WriteWholeInSpan(const std::string& path, const std::vector<uint8_t>& bytes,
                                                    int openMessage)
{
    // The failure is copied here because RunSpan tells it later, when further file calls may have
    // replaced the last one.
    CSpanOutcome outcome;
    outcome.openMessage = openMessage;
    outcome.status = DbWriteFile(path, bytes);
    if (outcome.status == DbStatus::Ok)
        outcome.result = 1;
    else
        outcome.failure = DbLastFailure();
    return outcome;
}

// A retry runs the whole span again, so the span must start afresh each time and keep no state
// from a failed pass. Cancel returns 0 without calling `after`; on the other path `after` runs
// whether the span succeeded or failed.
int CDataBase::RunSpan(const std::string& path, const std::function<CSpanOutcome()>& span)
{
    for (;;) {
        const CSpanOutcome outcome = span();
        // In quiet mode a busy file is not offered again, since no one would see the question; the
        // outcome is returned at once.
        if (outcome.status == DbStatus::Locked && !t_quietWrites) {
            const std::string file = outcome.failure.path.empty() ? path : outcome.failure.path;
            if (KMessageBox(StrId::MsgFileBusyRetry, MsgIcon::Exclamation, MsgButtons::RetryCancel, 0,
                            "\n" + file) == IDRETRY)
                continue;
            return 0;
        }
        ReportFile(outcome.status, outcome.openMessage, outcome.failure);
        if (outcome.after) outcome.after();
        return outcome.result;
    }
}

int CDataBase::RunLockedSpan(const std::string& path, int openMessage, const std::function<CSpanOutcome()>& span)
{
    return RunSpan(path, [&] {
        // The lock belongs to the lambda and ends with it, before RunSpan shows anything; a retry
        // takes a new one.
        CDbUpdateLock lock(path);
        const DbStatus locked = lock.Take();
        if (locked == DbStatus::Ok) return span();
        CSpanOutcome outcome;
        outcome.status = locked;
        outcome.openMessage = openMessage;
        outcome.failure = DbLastFailure();
        return outcome;
    });
}

bool CDataBase::GetMaterialParam(int i)
{
    CMaterial m;
    if (!GetData(i, &m)) return false;
    CopyCuttingValues(m, *this);
    return true;
}

// The block's values are laid down first and the material's copied over them, so a bad index still
// yields a complete set.
CCuttingValues CDataBase::CuttingValuesOf(int material) const
{
    CCuttingValues v;
    CopyCuttingValues(*this, v);
    CMaterial m;
    if (GetData(material, &m)) CopyCuttingValues(m, v);
    v.m_bCutEdgeWaste = m_bCutEdgeWaste;
    return v;
}

CCuttingValues CDataBase::LoadCuttingValues(int material)
{
    // The result may be ignored: for an index outside the catalogue the block stays as it is and
    // the next call returns its values.
    GetMaterialParam(material);
    return CuttingValuesOf(material);
}

// m_byAccess must be set beforehand: below 40 the clean-up is skipped, while the reads run either
// way.
void CDataBase::DataBaseInit()
{
    // Temporary files a killed write left behind; a live writer's are kept.
    if (m_byAccess >= 40) {
        DbRemoveStaleTemporaries(m_strPathDb, {"kvf", "kvr", "kvi", "pln", "kvc"});
        DbRemoveFreeLockFiles(m_strPathDb);
    }
    ReadParam();
    ReadMaterial();
    ReadEdge();
    ReadSheet();
    ReadWaste();
    ReadNameDtl();
    OpenOrder();
}
