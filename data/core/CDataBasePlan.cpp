// The plan file (".pln": version header, then one 13252-byte record per
// plan) and the route file (".kvc": a slot of 12004 bytes per route) of the
// current order, and the in-memory route list.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "CDataBase.h"
#include "FieldTable.h"
#include "KPlatform.h"
#include "RecordFields.h"
#include "RcrStringIds.h"

namespace {
constexpr size_t kHeaderSize = 8;
constexpr size_t kRouteSlot = 12004;
constexpr size_t kMaxCuts = 600;
// A damaged header must not make the route list grow without bound.
constexpr int32_t kMaxPlans = 100000;

std::vector<uint8_t> RouteImage(const std::vector<CCut>& route)
{
    std::vector<uint8_t> bytes(4 + route.size() * CCut::kImageSize);
    StoreI32(bytes.data(), static_cast<int32_t>(route.size()));
    for (size_t i = 0; i < route.size(); ++i) route[i].ToImage(bytes.data() + 4 + i * CCut::kImageSize);
    return bytes;
}
}  // namespace

namespace {
// A part entry that holds nothing: every field zero, as the unused entries
// of a plan built by nesting are. Its image is all zeros.
bool EmptyEntry(const CDtl& d)
{
    // Every stored field of the entry: a field added to it must be added here.
    static_assert(sizeof(CDtl) == sizeof(void*) + 10 * 4, "CDtl has fields EmptyEntry does not know");
    const auto zero = [](auto v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits == 0;
    };
    return zero(d.m_nId) && zero(d.m_fLength) && zero(d.m_fWidth) && zero(d.m_fX) && zero(d.m_fY) &&
           zero(d.m_nStock) && zero(d.m_nCart) && zero(d.m_bFree) && zero(d.m_bRotate) && zero(d.m_bWaste);
}

// The plan's image as CCart::ToImage writes it, into bytes that are zero
// already: the plan fields from its field table, the part entries one by
// one, leaving the zeros of entries that hold nothing. Most entries of most
// plans are empty, and an order's plans are written whole after every run.
void PlanImage(const CCart& plan, uint8_t* image)
{
    constexpr const FieldDef<CCart>& parts = FieldOf<&CCart::m_dtl>();
    for (const FieldDef<CCart>& f : RecordLayout<CCart>::kFields) {
        if (f.offset != parts.offset) {
            f.Store(plan, image + f.offset);
            continue;
        }
        for (size_t k = 0; k < plan.m_dtl.size(); ++k) {
            const CDtl& d = plan.m_dtl[k];
            if (!EmptyEntry(d)) d.ToImage(image + f.offset + k * CDtl::kImageSize);
        }
    }
}
}  // namespace

namespace {
// A part's size must be a finite positive number: anything else comes from a
// damaged file, and the route of such a plan would be nonsense.
bool PlanSizesSound(const CCart& plan)
{
    const int n = std::clamp(plan.m_nAmDtl, 0, CCart::kMaxDtl);
    for (int i = 0; i < n; ++i) {
        const CDtl& p = plan.m_dtl[static_cast<size_t>(i)];
        if (!(std::isfinite(p.m_fLength) && p.m_fLength > 0 && std::isfinite(p.m_fWidth) && p.m_fWidth > 0))
            return false;
    }
    return true;
}
}  // namespace

int CDataBase::ReadCart(std::vector<CCart>& plans)
{
    // A refused file stays refused until it is read whole or kept aside:
    // plans written now would replace plans that nobody has seen.
    const int read = ReadPlanRecords(plans);
    if (read == 1 && std::all_of(plans.begin(), plans.end(), PlanSizesSound)) {
        if (PlansRefused()) m_strPlansRefused.clear();
        return 1;
    }
    m_strPlansRefused = m_strOrderName;
    if (read != 1) return read;
    // Damaged: reported as a plan file that cannot be read, and no plan of
    // it is drawn, measured or nested from.
    plans.clear();
    KMessageBox(StrId::MsgCannotOpenPlans, MsgIcon::Stop);
    return 0;
}

std::string CDataBase::PlansAsideName() const
{
    const std::string base = m_strOrderName + ".pln.damaged";
    std::string name = base;
    for (int n = 2; DbExists(m_strPathDb + name) && n < 1000; ++n) name = base + std::to_string(n);
    return name;
}

int CDataBase::SetPlansAside(std::vector<CCart>& lost, std::string& aside)
{
    lost.clear();
    aside.clear();
    if (!PlansRefused() || !IsSafeStem(m_strOrderName)) return 0;
    const std::string path = PlanPath();
    CDbUpdateLock lock(path);
    if (lock.Take() != DbStatus::Ok) {
        KMessageBox(StrId::MsgPlansNotSetAside, MsgIcon::Stop);
        return 0;
    }
    std::vector<uint8_t> bytes;
    if (DbReadFile(path, bytes) == DbStatus::Ok) {
        CByteReader in(bytes);
        if (GetFileVersion(in) >= kVersion) {
            const int32_t count = std::clamp(m_infoOrder.m_nAmCart, 0, kMaxPlans);
            for (int32_t i = 0; i < count; ++i) {
                const uint8_t* image = in.Take(CCart::kImageSize);
                if (!image) break;
                lost.emplace_back();
                lost.back().FromImage(image);
            }
        }
    }
    const std::string name = PlansAsideName();
    if (DbExists(path) && !DbRename(path, m_strPathDb + name)) {
        lost.clear();
        KMessageBox(StrId::MsgPlansNotSetAside, MsgIcon::Stop);
        return 0;
    }
    aside = name;
    m_strPlansRefused.clear();
    m_infoOrder.m_nAmCart = 0;
    return 1;
}

int CDataBase::ReadPlanRecords(std::vector<CCart>& plans)
{
    plans.clear();
    if (!IsSafeStem(m_strOrderName)) {
        m_infoOrder.m_nAmCart = 0;
        return 1;
    }
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(PlanPath(), bytes);
    if (status == DbStatus::Missing) {
        m_infoOrder.m_nAmCart = 0;
        return 1;
    }
    if (status != DbStatus::Ok) {
        KMessageBox(StrId::MsgCannotOpenPlans, MsgIcon::Stop);
        return 0;
    }
    CByteReader in(bytes);
    if (GetFileVersion(in) < kVersion) return ConvertDataCart(plans);
    // As many plans as the order counts, as far as the file holds them.
    for (int32_t i = 0; i < m_infoOrder.m_nAmCart; ++i) {
        const uint8_t* image = in.Take(CCart::kImageSize);
        if (!image) break;
        plans.emplace_back();
        plans.back().FromImage(image);
    }
    return 1;
}

int CDataBase::WriteCart(const std::vector<CCart>& plans)
{
    std::vector<uint8_t> bytes;
    CByteWriter out(bytes);
    SetFileVersion(out);
    bytes.resize(kHeaderSize + plans.size() * CCart::kImageSize);
    for (size_t i = 0; i < plans.size(); ++i) PlanImage(plans[i], bytes.data() + kHeaderSize + i * CCart::kImageSize);
    // Under the plan file's lock file, so that it never lands inside a
    // single-plan write of another workstation; told after the lock.
    const std::string path = PlanPath();
    return RunLockedSpan(path, StrId::MsgCannotOpenPlans,
                         [&] { return WriteWholeInSpan(path, bytes, StrId::MsgCannotOpenPlans); });
}

int CDataBase::WriteCart(const CCart& plan, int index)
{
    if (index < 0 || !IsSafeStem(m_strOrderName)) return 0;
    std::vector<uint8_t> image(CCart::kImageSize);
    plan.ToImage(image.data());
    const std::string path = PlanPath();
    return RunLockedSpan(path, StrId::MsgCannotOpenPlans, [&] {
        CSpanOutcome outcome;
        outcome.openMessage = StrId::MsgCannotOpenPlans;
        std::vector<uint8_t> bytes;
        const DbStatus status = DbReadFile(path, bytes);
        if (status == DbStatus::Missing) {
            if (index > 0) return outcome;
            bytes.clear();
            CByteWriter out(bytes);
            SetFileVersion(out);
            out.PutBytes(image.data(), image.size());
            return WriteWholeInSpan(path, bytes, StrId::MsgCannotOpenPlans);
        }
        if (status != DbStatus::Ok) {
            outcome.status = status == DbStatus::Locked ? DbStatus::Locked : DbStatus::CannotOpen;
            outcome.failure = {path, EBUSY};
            return outcome;
        }
        // A copy of the file with this plan's record replaced, renamed over the
        // old one: a write killed or failing on the way leaves the old file
        // whole, and the other plans' bytes stay exactly as they were.
        const size_t offset = kHeaderSize + static_cast<size_t>(index) * CCart::kImageSize;
        if (bytes.size() < offset + image.size()) bytes.resize(offset + image.size(), 0);
        std::copy(image.begin(), image.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        return WriteWholeInSpan(path, bytes, StrId::MsgCannotOpenPlans);
    });
}

int CDataBase::ReadMar(CRouteList& routes)
{
    routes.clear();
    if (!IsSafeStem(m_strOrderName)) return 0;
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(OrderPath(m_strOrderName, kModeOrder), bytes);
    if (status == DbStatus::Missing) return 0;
    if (status != DbStatus::Ok) {
        KMessageBox(StrId::MsgCannotOpenOrder, MsgIcon::Stop);
        return 0;
    }
    if (bytes.size() < CInfo::kImageSize) return 0;
    CInfo header;
    header.FromImage(bytes.data());
    routes.resize(static_cast<size_t>(std::clamp(header.m_nAmCart, 0, kMaxPlans)));
    return 1;
}

int CDataBase::CreateFileMar(CRouteList& routes, int count)
{
    if (count > 0 && routes.size() < static_cast<size_t>(count)) routes.resize(static_cast<size_t>(count));
    return 1;
}

int CDataBase::WriteMar(CRouteList& routes)
{
    if (!IsSafeStem(m_strOrderName)) return 0;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < routes.size(); ++i) {
        if (routes[i].size() > kMaxCuts) routes[i].resize(kMaxCuts);
        bytes.resize(i * kRouteSlot, 0);
        const std::vector<uint8_t> slot = RouteImage(routes[i]);
        bytes.insert(bytes.end(), slot.begin(), slot.end());
    }
    return WriteWholeFile(RoutePath(), bytes, StrId::MsgCannotOpenFile);
}

int CDataBase::WriteMar(CRouteList& routes, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= routes.size() || !IsSafeStem(m_strOrderName)) return 0;
    std::vector<CCut>& route = routes[static_cast<size_t>(index)];
    if (route.size() > kMaxCuts) route.resize(kMaxCuts);
    const std::vector<uint8_t> slot = RouteImage(route);
    const std::string path = RoutePath();
    CDbUpdateLock lock(path);
    const DbStatus locked = lock.Take();
    if (locked != DbStatus::Ok) {
        ReportFile(locked, StrId::MsgCannotOpenFile);
        return 0;
    }
    std::vector<uint8_t> bytes;
    const DbStatus status = DbReadFile(path, bytes);
    if (status != DbStatus::Ok && status != DbStatus::Missing) {
        ReportFile(DbStatus::CannotOpen, StrId::MsgCannotOpenFile);
        return 0;
    }
    // A copy of the file with this slot replaced, renamed over the old one:
    // a write killed on the way leaves the old file whole, never a slot
    // holding cuts of two routes. The rest of the slot and the other slots
    // keep their bytes; a file that grows is filled with zeros.
    const size_t offset = static_cast<size_t>(index) * kRouteSlot;
    if (bytes.size() < offset + slot.size()) bytes.resize(offset + slot.size(), 0);
    std::copy(slot.begin(), slot.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return WriteWholeFile(path, bytes, StrId::MsgCannotOpenFile);
}
