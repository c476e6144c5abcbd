#include <algorithm>
#include <cstring>

#include "ByteImage.h"
#include "Records.h"
#include "StoredText.h"

// Stored images of the records: every field at its fixed offset,
// little-endian. Bytes 0-3 of each image and the padding bytes carry nothing:
// they are written as zero and never read.

using namespace ByteImage;

namespace {

constexpr size_t kSlot = 4;

int32_t clampDtlCount(int32_t n) { return std::clamp<int32_t>(n, 0, CCart::kMaxDtl); }

}  // namespace

// ---- CInfo ----

bool CInfo::ToImage(uint8_t* p) const
{
    std::memset(p, 0, kImageSize);
    const bool ok = WriteTextField(p + kSlot, kInfoSize, m_szInfo);
    PutI32(p + 56, m_nAmCart);
    PutI32(p + 60, m_nAmount);
    PutI32(p + 64, m_nAmDtl);
    PutI32(p + 68, m_nAmManufactured);
    PutU16(p + 72, m_wOpened);
    PutU16(p + 74, m_wClosed);
    PutU32(p + 76, m_tCreate);
    PutU32(p + 80, m_tChange);
    std::memcpy(p + 84, m_szReserved.data(), kReservedSize);
    for (size_t i = 0; i < m_anReserved.size(); ++i) PutI32(p + 184 + 4 * i, m_anReserved[i]);
    PutI32(p + 220, m_nVersion);
    return ok;
}

void CInfo::FromImage(const uint8_t* p)
{
    m_szInfo = ReadTextField(p + kSlot, kInfoSize);
    m_nAmCart = GetI32(p + 56);
    m_nAmount = GetI32(p + 60);
    m_nAmDtl = GetI32(p + 64);
    m_nAmManufactured = GetI32(p + 68);
    m_wOpened = GetU16(p + 72);
    m_wClosed = GetU16(p + 74);
    m_tCreate = GetU32(p + 76);
    m_tChange = GetU32(p + 80);
    std::memcpy(m_szReserved.data(), p + 84, kReservedSize);
    for (size_t i = 0; i < m_anReserved.size(); ++i) m_anReserved[i] = GetI32(p + 184 + 4 * i);
    m_nVersion = GetI32(p + 220);
}

// ---- CManufactured ----

bool CManufactured::ToImage(uint8_t* p) const
{
    std::memset(p, 0, kImageSize);
    const bool ok = WriteTextField(p + kSlot, kNameSize, m_szName);
    PutI32(p + 40, m_nAmount);
    return ok;
}

void CManufactured::FromImage(const uint8_t* p)
{
    m_szName = ReadTextField(p + kSlot, kNameSize);
    m_nAmount = GetI32(p + 40);
}

// ---- COrder ----

bool COrder::ToImage(uint8_t* p) const
{
    std::memset(p, 0, kImageSize);
    bool ok = WriteTextField(p + kSlot, kManufacturedSize, m_szManufactured);
    ok = WriteTextField(p + 37, kNumberSize, m_szNumber) && ok;
    ok = WriteTextField(p + 61, kNameSize, m_szName) && ok;
    PutFloat(p + 96, m_fLength);
    PutFloat(p + 100, m_fWidth);
    PutFloat(p + 104, m_fThick);
    PutI16(p + 108, m_nAmount);
    PutI16(p + 110, m_nReserved110);
    p[112] = m_byFibre;
    p[113] = m_byReserved113;
    PutI16(p + 114, m_nReserved114);
    PutI16(p + 116, m_nMaterial);
    PutI16(p + 118, m_nReserved118);
    PutI32(p + 120, m_bNest);
    for (size_t i = 0; i < 4; ++i) PutI32(p + 124 + 4 * i, m_abEdge[i]);
    for (size_t i = 0; i < 4; ++i) PutI32(p + 140 + 4 * i, m_anEdge[i]);
    PutI32(p + 156, m_nReserved156);
    PutI32(p + 160, m_nAmRemain);
    PutI32(p + 164, m_nAmAll);
    return ok;
}

void COrder::FromImage(const uint8_t* p)
{
    m_szManufactured = ReadTextField(p + kSlot, kManufacturedSize);
    m_szNumber = ReadTextField(p + 37, kNumberSize);
    m_szName = ReadTextField(p + 61, kNameSize);
    m_fLength = GetFloat(p + 96);
    m_fWidth = GetFloat(p + 100);
    m_fThick = GetFloat(p + 104);
    m_nAmount = GetI16(p + 108);
    m_nReserved110 = GetI16(p + 110);
    m_byFibre = p[112];
    m_byReserved113 = p[113];
    m_nReserved114 = GetI16(p + 114);
    m_nMaterial = GetI16(p + 116);
    m_nReserved118 = GetI16(p + 118);
    m_bNest = GetI32(p + 120);
    for (size_t i = 0; i < 4; ++i) m_abEdge[i] = GetI32(p + 124 + 4 * i);
    for (size_t i = 0; i < 4; ++i) m_anEdge[i] = GetI32(p + 140 + 4 * i);
    m_nReserved156 = GetI32(p + 156);
    m_nAmRemain = GetI32(p + 160);
    m_nAmAll = GetI32(p + 164);
}

// ---- CDtl ----

void CDtl::ToImage(uint8_t* p) const
{
    PutU32(p, 0);
    PutI32(p + 4, m_nId);
    PutFloat(p + 8, m_fLength);
    PutFloat(p + 12, m_fWidth);
    PutFloat(p + 16, m_fX);
    PutFloat(p + 20, m_fY);
    PutI32(p + 24, m_nStock);
    PutI32(p + 28, m_nCart);
    PutI32(p + 32, m_bFree);
    PutI32(p + 36, m_bRotate);
    PutI32(p + 40, m_bWaste);
}

void CDtl::FromImage(const uint8_t* p)
{
    m_nId = GetI32(p + 4);
    m_fLength = GetFloat(p + 8);
    m_fWidth = GetFloat(p + 12);
    m_fX = GetFloat(p + 16);
    m_fY = GetFloat(p + 20);
    m_nStock = GetI32(p + 24);
    m_nCart = GetI32(p + 28);
    m_bFree = GetI32(p + 32);
    m_bRotate = GetI32(p + 36);
    m_bWaste = GetI32(p + 40);
}

// ---- CCut ----

void CCut::ToImage(uint8_t* p) const
{
    PutU32(p, 0);
    PutFloat(p + 4, m_fTop);
    PutFloat(p + 8, m_fBottom);
    PutFloat(p + 12, m_fLeft);
    PutFloat(p + 16, m_fRight);
}

void CCut::FromImage(const uint8_t* p)
{
    m_fTop = GetFloat(p + 4);
    m_fBottom = GetFloat(p + 8);
    m_fLeft = GetFloat(p + 12);
    m_fRight = GetFloat(p + 16);
}

// ---- CCart ----

namespace {
constexpr size_t kCartDtlOffset = 48;
constexpr size_t kCartWasteOffset = kCartDtlOffset + CCart::kMaxDtl * CDtl::kImageSize;
static_assert(kCartWasteOffset + 4 == CCart::kImageSize);
}  // namespace

void CCart::ToImage(uint8_t* p) const
{
    PutU32(p, 0);
    PutI32(p + 4, m_nStock);
    PutI32(p + 8, m_nAmount);
    PutFloat(p + 12, m_fLength);
    PutFloat(p + 16, m_fWidth);
    PutFloat(p + 20, m_fThick);
    PutI32(p + 24, m_nFibre);
    PutI32(p + 28, m_nMaterial);
    PutI32(p + 32, clampDtlCount(m_nAmDtl));
    PutFloat(p + 36, m_fUse);
    PutFloat(p + 40, m_fCutLength);
    PutI32(p + 44, m_nReserved44);
    for (size_t i = 0; i < m_dtl.size(); ++i)
        m_dtl[i].ToImage(p + kCartDtlOffset + i * CDtl::kImageSize);
    PutI32(p + kCartWasteOffset, m_bWaste);
}

void CCart::FromImage(const uint8_t* p)
{
    m_nStock = GetI32(p + 4);
    m_nAmount = GetI32(p + 8);
    m_fLength = GetFloat(p + 12);
    m_fWidth = GetFloat(p + 16);
    m_fThick = GetFloat(p + 20);
    m_nFibre = GetI32(p + 24);
    m_nMaterial = GetI32(p + 28);
    m_nAmDtl = clampDtlCount(GetI32(p + 32));  // a damaged count must not reach past m_dtl
    m_fUse = GetFloat(p + 36);
    m_fCutLength = GetFloat(p + 40);
    m_nReserved44 = GetI32(p + 44);
    for (size_t i = 0; i < m_dtl.size(); ++i)
        m_dtl[i].FromImage(p + kCartDtlOffset + i * CDtl::kImageSize);
    m_bWaste = GetI32(p + kCartWasteOffset);
}

// ---- CSheet and CSheetWaste ----

void CSheet::ToImage(uint8_t* p) const
{
    PutU32(p, 0);
    PutFloat(p + 4, m_fLength);
    PutFloat(p + 8, m_fWidth);
    PutFloat(p + 12, m_fThick);
    PutI32(p + 16, m_nFibre);
    PutI32(p + 20, m_nMaterial);
    PutI32(p + 24, m_nAmount);
}

void CSheet::FromImage(const uint8_t* p)
{
    m_fLength = GetFloat(p + 4);
    m_fWidth = GetFloat(p + 8);
    m_fThick = GetFloat(p + 12);
    m_nFibre = GetI32(p + 16);
    m_nMaterial = GetI32(p + 20);
    m_nAmount = GetI32(p + 24);
}

bool CSheetWaste::ToImage(uint8_t* p) const
{
    std::memset(p, 0, kImageSize);
    CSheet::ToImage(p);
    PutI32(p + 28, m_nNumber);
    PutI32(p + 32, m_nCart);
    bool ok = WriteTextField(p + 36, kOrderSize, m_szOrder);
    ok = WriteTextField(p + 69, kOrderSize, m_szOrderUse) && ok;
    PutFloat(p + 104, m_fY);
    PutFloat(p + 108, m_fX);
    return ok;
}

void CSheetWaste::FromImage(const uint8_t* p)
{
    CSheet::FromImage(p);
    m_nNumber = GetI32(p + 28);
    m_nCart = GetI32(p + 32);
    m_szOrder = ReadTextField(p + 36, kOrderSize);
    m_szOrderUse = ReadTextField(p + 69, kOrderSize);
    m_fY = GetFloat(p + 104);
    m_fX = GetFloat(p + 108);
}
