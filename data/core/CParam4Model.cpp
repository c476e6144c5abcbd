/*
 * Converts the print settings between the form the page shows and the compact form of the
 * parameter block. Symbol heights are stored as bytes in tenths of a millimetre, the scale as a
 * number with 0 for the maximum, and the copy count as itself while the page holds its list index.
 * Fill reads these in, and Apply and CopyBack both store the documents through CopyDocuments, but
 * only CopyBack stores the symbol height.
 */
#include "CParam4Model.h"

#include <algorithm>
#include <cctype>

#include "CDataBase.h"
#include "KPlatform.h"
#include "MemberPairs.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

namespace {

// Tenths of a millimetre per shown unit.
float TenthsPerUnit(int system) { return system == kUnitsInch ? 254.0f : 10.0f; }

uint8_t ToTenths(float shown, int system)
{
    // A height of 3.5 mm gives 35, and 0.1 inch gives 25.4, rounded to 25.
    const float t = Round(shown * TenthsPerUnit(system), 0);
    // The clamp must come before the cast, since a float outside the byte's range has no defined
    // conversion. A height of 30 mm gives 300 and is stored as 255.
    return static_cast<uint8_t>(std::clamp(t, 0.0f, 255.0f));
}

// The order here fixes which position of the size array belongs to which font, for reading and
// storing alike.
const std::array<uint8_t CDataBase::*, 6> kFontFields = {
    &CDataBase::m_bySymbCartHeader, &CDataBase::m_bySymbDetNumb,  &CDataBase::m_bySymbDetSizes,
    &CDataBase::m_bySymbDocHeader,  &CDataBase::m_bySymbDocText,  &CDataBase::m_bySymbTableHeader,
};

// The documents a print command produces.
constexpr auto kDocumentPairs =
    std::make_tuple(Pair(&CParam4Model::m_bComplectCart, &CDataBase::m_bComplectCart),
                    Pair(&CParam4Model::m_bComplectSpecCart, &CDataBase::m_bComplectSpecCart),
                    Pair(&CParam4Model::m_bComplectMark, &CDataBase::m_bComplectMark),
                    Pair(&CParam4Model::m_bComplectMar, &CDataBase::m_bComplectMar),
                    Pair(&CParam4Model::m_bComplectCartRecv, &CDataBase::m_bComplectCartRecv));
}  // namespace

int CParam4Model::CountIndex(int count)
{
    const auto it = std::find(kCountChoices.begin(), kCountChoices.end(), count);
    // An index of -1 means the count is not in the list. CountAt turns it into 0, which
    // CopyDocuments takes as "keep the stored count".
    return it == kCountChoices.end() ? -1 : static_cast<int>(it - kCountChoices.begin());
}

int CParam4Model::CountAt(int index)
{
    if (index < 0 || index >= static_cast<int>(kCountChoices.size())) return 0;
    return kCountChoices[static_cast<size_t>(index)];
}

std::string CParam4Model::ScaleText(int scale) { return scale == 0 ? LoadStr(StrId::MaximumScale) : std::to_string(scale); }

bool CParam4Model::IsMaximumScale(const std::string& text) { return text == LoadStr(StrId::MaximumScale); }

// Reads the digits after any leading spaces and stops at the first other character, so " 25 mm"
// gives 25. Text without leading digits gives 0, the same value as the maximum scale.
int CParam4Model::ScaleFromText(const std::string& text)
{
    if (IsMaximumScale(text)) return 0;
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    long n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        n = n * 10 + (text[i] - '0');
        // Stopping here also keeps `n` from overflowing: it was at most 1000000 before the last
        // digit, so it ends no higher than 10000009.
        if (n > 1000000) break;  // no printer scale is that small
    }
    return static_cast<int>(n);
}

float CParam4Model::SymbolHeightMax(int system) { return system == kUnitsInch ? 1.0f : 25.5f; }

float CParam4Model::SymbolHeightShown(uint8_t tenths, int system) { return tenths / TenthsPerUnit(system); }

uint8_t CParam4Model::SymbolHeightTenths(float shown, int system) { return ToTenths(shown, system); }

bool CParam4Model::SymbolHeightInRange(int system) const
{
    // Judged by what the byte receives, so that a stored 255 tenths (1.004 in) passes.
    return m_fSymbolHeight >= 0 && Round(m_fSymbolHeight * TenthsPerUnit(system), 0) <= 255.0f;
}

void CParam4Model::Fill(const CDataBase& db)
{
    m_strPrintScale = ScaleText(db.m_nPrintScale);
    FillFromPairs(kDocumentPairs, *this, db);
    m_nCountCartIndex = CountIndex(db.m_byCountCart);
    // The height is shown in the units stored in `db`, so those must be current before Fill is
    // called.
    m_fSymbolHeight = SymbolHeightShown(db.m_bySymbolHeight, db.m_nUnits);
}

void CParam4Model::CopyDocuments(CDataBase& db) const
{
    db.m_nPrintScale = ScaleFromText(m_strPrintScale);
    CopyBackPairs(kDocumentPairs, *this, db);
    // A stored count that is no choice of the list is kept.
    if (const int count = CountAt(m_nCountCartIndex)) db.m_byCountCart = static_cast<uint8_t>(count);
}

bool CParam4Model::Apply(CDataBase& db) const
{
    CopyDocuments(db);
    return db.WriteParam() == 1;
}

void CParam4Model::CopyBack(CDataBase& db, int chosenSystem) const
{
    CopyDocuments(db);
    // The height is read in the system passed in, not in `db.m_nUnits`. The choice matters: 0.1
    // stores 25 tenths as inches but 1 tenth as millimetres.
    db.m_bySymbolHeight = SymbolHeightTenths(m_fSymbolHeight, chosenSystem);
}

std::array<float, 6> CParam4Model::FontSizes(const CDataBase& db)
{
    std::array<float, 6> sizes{};
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = SymbolHeightShown(db.*kFontFields[i], db.m_nUnits);
    return sizes;
}

void CParam4Model::StoreFontSizes(const std::array<float, 6>& sizes, CDataBase& db)
{
    // Sizes are taken in the units `db` holds now. They must be the units FontSizes used, or the
    // same numbers would be stored as other heights.
    for (size_t i = 0; i < sizes.size(); ++i) db.*kFontFields[i] = ToTenths(sizes[i], db.m_nUnits);
}

void CParam4Model::StoreDataOutput(uint16_t items, const CPrintPlaces& places, CDataBase& db)
{
    // The mask drops bits that stand for no known item. Both words change only in memory, and
    // writing the parameter file is left to the caller.
    db.m_wStructPrint = static_cast<uint16_t>(items & kItemsAll);
    db.m_wStructArrange = places.ToWord();
}
