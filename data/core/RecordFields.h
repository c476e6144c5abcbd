/*
 * Maps each stored record type to a byte layout at compile time: a RecordLayout specialization
 * pairs the total size of the image with a table of member positions. The same table serves
 * writing and reading, so both directions agree by construction, and a member left out of its
 * table is not stored. A specialization must be declared before its first use, which is why CDtl
 * stands above CCart and CSheet above CSheetWaste, the records that contain them. The assertions
 * at the end check the tables during the build.
 */
#pragma once
// The stored layout of every record: one field table each (offset, member,
// kind, size; see FieldTable.h). Images are little-endian. Bytes 0-3 of the
// record images and the padding bytes between fields carry nothing.
#include "CDataBase.h"
#include "FieldTable.h"
#include "Records.h"

template <>
struct RecordLayout<CInfo> {
    using R = CInfo;
    using F = Fields<R>;
    // The size comes from the class, so the buffer callers provide and the table share one
    // constant. The last field here ends at 220 + 4 = 224, exactly kImageSize.
    static constexpr size_t kSize = R::kImageSize;
    // The text takes bytes 4 to 54 (4 + 51 = 55), and byte 55 is padding that brings the next
    // integer to 56. The two reserved blocks run from 84 to 184 and from 184 to 220. They stay in
    // the table so that a record read and written again keeps their contents.
    static constexpr FieldDef<R> kFields[] = {
        F::Text<&R::m_szInfo>(4, R::kInfoSize),
        F::Of<&R::m_nAmCart>(56),
        F::Of<&R::m_nAmount>(60),
        F::Of<&R::m_nAmDtl>(64),
        F::Of<&R::m_nAmManufactured>(68),
        F::Of<&R::m_wOpened>(72),
        F::Of<&R::m_wClosed>(74),
        F::Of<&R::m_tCreate>(76),
        F::Of<&R::m_tChange>(80),
        F::Of<&R::m_szReserved>(84),
        F::Of<&R::m_anReserved>(184),
        F::Of<&R::m_nVersion>(220),
    };
};

template <>
struct RecordLayout<CManufactured> {
    using R = CManufactured;
    using F = Fields<R>;
    static constexpr size_t kSize = R::kImageSize;
    // The name ends at 4 + 33 = 37. Bytes 37 to 39 are padding, and the amount fills 40 to 43.
    static constexpr FieldDef<R> kFields[] = {
        F::Text<&R::m_szName>(4, R::kNameSize),
        F::Of<&R::m_nAmount>(40),
    };
};

template <>
struct RecordLayout<COrder> {
    using R = COrder;
    using F = Fields<R>;
    static constexpr size_t kSize = R::kImageSize;
    // The three texts follow one another without gaps: 4 + 33 = 37, 37 + 24 = 61 and 61 + 33 = 94,
    // then two padding bytes lead to 96. Enlarging one text would therefore shift everything
    // behind it. The 16-bit and 8-bit members between 108 and 119 keep their narrow widths. The
    // two arrays of four take 16 bytes each, from 124 and from 140. m_bNest has a place in the
    // image although it only matters during a nesting run.
    static constexpr FieldDef<R> kFields[] = {
        F::Text<&R::m_szManufactured>(4, R::kManufacturedSize),
        F::Text<&R::m_szNumber>(37, R::kNumberSize),
        F::Text<&R::m_szName>(61, R::kNameSize),
        F::Of<&R::m_fLength>(96),
        F::Of<&R::m_fWidth>(100),
        F::Of<&R::m_fThick>(104),
        F::Of<&R::m_nAmount>(108),
        F::Of<&R::m_nReserved110>(110),
        F::Of<&R::m_byFibre>(112),
        F::Of<&R::m_byReserved113>(113),
        F::Of<&R::m_nReserved114>(114),
        F::Of<&R::m_nMaterial>(116),
        F::Of<&R::m_nReserved118>(118),
        F::Of<&R::m_bNest>(120),
        F::Of<&R::m_abEdge>(124),
        F::Of<&R::m_anEdge>(140),
        F::Of<&R::m_nReserved156>(156),
        F::Of<&R::m_nAmRemain>(160),
        F::Of<&R::m_nAmAll>(164),
    };
};

template <>
struct RecordLayout<CDtl> {
    using R = CDtl;
    using F = Fields<R>;
    static constexpr size_t kSize = R::kImageSize;
    // Ten values of four bytes fill 4 to 43. This image is also the element of the part array in
    // CCart, so a change of size here moves the end of every plan image too.
    static constexpr FieldDef<R> kFields[] = {
        F::Of<&R::m_nId>(4),
        F::Of<&R::m_fLength>(8),
        F::Of<&R::m_fWidth>(12),
        F::Of<&R::m_fX>(16),
        F::Of<&R::m_fY>(20),
        F::Of<&R::m_nStock>(24),
        F::Of<&R::m_nCart>(28),
        F::Of<&R::m_bFree>(32),
        F::Of<&R::m_bRotate>(36),
        F::Of<&R::m_bWaste>(40),
    };
};

template <>
struct RecordLayout<CCut> {
    using R = CCut;
    using F = Fields<R>;
    static constexpr size_t kSize = R::kImageSize;
    // The order is top, bottom, left, right, as in the CCut constructor. Swapping two entries
    // would still give a table without overlaps, so no size check would notice it.
    static constexpr FieldDef<R> kFields[] = {
        F::Of<&R::m_fTop>(4),
        F::Of<&R::m_fBottom>(8),
        F::Of<&R::m_fLeft>(12),
        F::Of<&R::m_fRight>(16),
    };
};

// All 300 part entries are stored; those from m_nAmDtl on carry no meaning
// but are kept.
template <>
struct RecordLayout<CCart> {
    using R = CCart;
    using F = Fields<R>;
    // 48 bytes of header, 300 entries of 44 bytes and a final 4 bytes give 48 + 13200 + 4 = 13252.
    static constexpr size_t kSize = R::kImageSize;
    // m_nAmDtl is a Count with the limits 0 and 300 because it bounds loops over m_dtl: a stored
    // 301 is read as 300 and a stored -1 as 0. Entry i starts at 48 + 44 * i, so entry 2 starts at
    // 136. The place of m_bWaste is computed from kMaxDtl and the part image size, giving 13248.
    // Changing either constant moves it and makes existing files unreadable.
    static constexpr FieldDef<R> kFields[] = {
        F::Of<&R::m_nStock>(4),
        F::Of<&R::m_nAmount>(8),
        F::Of<&R::m_fLength>(12),
        F::Of<&R::m_fWidth>(16),
        F::Of<&R::m_fThick>(20),
        F::Of<&R::m_nFibre>(24),
        F::Of<&R::m_nMaterial>(28),
        F::Count<&R::m_nAmDtl>(32, 0, R::kMaxDtl),
        F::Of<&R::m_fUse>(36),
        F::Of<&R::m_fCutLength>(40),
        F::Of<&R::m_nReserved44>(44),
        F::Of<&R::m_dtl>(48),
        F::Of<&R::m_bWaste>(48 + R::kMaxDtl * CDtl::kImageSize),
    };
};

template <>
struct RecordLayout<CSheet> {
    using R = CSheet;
    using F = Fields<R>;
    static constexpr size_t kSize = R::kImageSize;
    // Six values of four bytes end at 28. CSheetWaste embeds this image and puts its own first
    // field at that offset.
    static constexpr FieldDef<R> kFields[] = {
        F::Of<&R::m_fLength>(4),
        F::Of<&R::m_fWidth>(8),
        F::Of<&R::m_fThick>(12),
        F::Of<&R::m_nFibre>(16),
        F::Of<&R::m_nMaterial>(20),
        F::Of<&R::m_nAmount>(24),
    };
};

// A rest is a sheet image followed by its own fields; Y is stored before X.
template <>
struct RecordLayout<CSheetWaste> {
    using R = CSheetWaste;
    using F = Fields<R>;
    static constexpr size_t kSize = R::kImageSize;
    // The sheet part occupies 0 to 27, including its four unused leading bytes, so m_nNumber
    // follows at 28. The order texts take 36 to 68 and 69 to 101, and two padding bytes precede
    // 104.
    static constexpr FieldDef<R> kFields[] = {
        F::Base<CSheet>(0),
        F::Of<&R::m_nNumber>(28),
        F::Of<&R::m_nCart>(32),
        F::Text<&R::m_szOrder>(36, R::kOrderSize),
        F::Text<&R::m_szOrderUse>(69, R::kOrderSize),
        F::Of<&R::m_fY>(104),
        F::Of<&R::m_fX>(108),
    };
};

// Material and edging records start with their name and have fields of
// their own order; the rest of the record is zero.
template <>
struct RecordLayout<CMaterial> {
    using R = CMaterial;
    using F = Fields<R>;
    // The size is the record length set by the database class. It exceeds what the fields need, as
    // they end at 85 + 4 = 89.
    static constexpr size_t kSize = CDataBase::kMaterialRecord;
    // The name takes 32 bytes and a terminator, so the numbers start at 33 and sit on unaligned
    // offsets. They have to be moved byte by byte, not through a cast pointer. Both minimum flags
    // (65, 69) come before both values (73, 77), whereas the parameter block stores each flag next
    // to its value. Entries cannot be copied from one table to the other.
    static constexpr FieldDef<R> kFields[] = {
        F::Text<&R::m_strName>(0, R::kNameMax + 1),
        F::Of<&R::m_fCost>(33),
        F::Of<&R::m_fWidCut>(37),
        F::Of<&R::m_fDistBorderTop>(41),
        F::Of<&R::m_fDistBorderBottom>(45),
        F::Of<&R::m_fDistBorderLeft>(49),
        F::Of<&R::m_fDistBorderRight>(53),
        F::Of<&R::m_nNestDirect>(57),
        F::Of<&R::m_bThroughCut>(61),
        F::Of<&R::m_bDifMin>(65),
        F::Of<&R::m_bWidCutMin>(69),
        F::Of<&R::m_fDifMin>(73),
        F::Of<&R::m_fWidCutMin>(77),
        F::Of<&R::m_bCutMax>(81),
        F::Of<&R::m_fCutMax>(85),
    };
};

// The run-time members (length, number of sides) are not stored.
template <>
struct RecordLayout<CEdge> {
    using R = CEdge;
    using F = Fields<R>;
    static constexpr size_t kSize = CDataBase::kEdgeRecord;
    // The layout opens like a material's, with the name up to 33 and the cost there. m_fReserved
    // keeps its four bytes at 37 so that m_fAllowance stays at 41.
    static constexpr FieldDef<R> kFields[] = {
        F::Text<&R::m_strName>(0, R::kNameMax + 1),
        F::Of<&R::m_fCost>(33),
        F::Of<&R::m_fReserved>(37),
        F::Of<&R::m_fAllowance>(41),
    };
};

// A part name is a record of one text.
template <>
struct RecordLayout<std::string> {
    using R = std::string;
    using F = Fields<R>;
    // The specialization is for std::string itself, so there can be only one such layout in the
    // program. A second kind of text record would need a type of its own.
    static constexpr size_t kSize = CDataBase::kNameRecord;
    static constexpr FieldDef<R> kFields[] = {
        F::WholeText(0, CDataBase::kNameRecord),
    };
};

// The parameter block (508 bytes after the file's version header).
template <>
struct RecordLayout<CDataBase> {
    using R = CDataBase;
    using F = Fields<R>;
    static constexpr size_t kSize = R::kParamSize;
    // Offsets count from the start of the block, not of the file. Eight single bytes fill 208 to
    // 215, two 16-bit words follow, and the texts run from 220 to 459 without gaps. m_byPadding459
    // is a real member, so that byte survives reading and writing, and it brings m_fCutPrice to
    // 460. The last float ends at 504 + 4 = 508.
    static constexpr FieldDef<R> kFields[] = {
        F::Of<&R::m_szPassword>(0),
        F::Of<&R::m_abReserved>(51),
        F::Of<&R::m_fDistBorderTop>(64),
        F::Of<&R::m_fDistBorderBottom>(68),
        F::Of<&R::m_fDistBorderLeft>(72),
        F::Of<&R::m_fDistBorderRight>(76),
        F::Of<&R::m_bCutEdgeWaste>(80),
        F::Of<&R::m_fWidCut>(84),
        F::Of<&R::m_nNestDirect>(88),
        F::Of<&R::m_bThroughCut>(92),
        F::Of<&R::m_bDifMin>(96),
        F::Of<&R::m_fDifMin>(100),
        F::Of<&R::m_bWidCutMin>(104),
        F::Of<&R::m_fWidCutMin>(108),
        F::Of<&R::m_bNestQuick>(112),
        F::Of<&R::m_bAmountCart>(116),
        F::Of<&R::m_bWasteNest>(120),
        F::Of<&R::m_bWasteNestPrior>(124),
        F::Of<&R::m_bCutMax>(128),
        F::Of<&R::m_fCutMax>(132),
        F::Of<&R::m_bWasteSave>(136),
        F::Of<&R::m_fLenWaste>(140),
        F::Of<&R::m_fWidWaste>(144),
        F::Of<&R::m_bWasteView>(148),
        F::Of<&R::m_bMarView>(152),
        F::Of<&R::m_nReserved396>(156),
        F::Of<&R::m_bScaleFit>(160),
        F::Of<&R::m_bScaleCommon>(164),
        F::Of<&R::m_fScaleCommon>(168),
        F::Of<&R::m_bSizeView>(172),
        F::Of<&R::m_bEdgeView>(176),
        F::Of<&R::m_nPrintScale>(180),
        F::Of<&R::m_bPrintPortrait>(184),
        F::Of<&R::m_bComplectCart>(188),
        F::Of<&R::m_bComplectSpecCart>(192),
        F::Of<&R::m_bComplectMark>(196),
        F::Of<&R::m_bComplectMar>(200),
        F::Of<&R::m_bComplectCartRecv>(204),
        F::Of<&R::m_byCountCart>(208),
        F::Of<&R::m_bySymbolHeight>(209),
        F::Of<&R::m_bySymbDetNumb>(210),
        F::Of<&R::m_bySymbDetSizes>(211),
        F::Of<&R::m_bySymbCartHeader>(212),
        F::Of<&R::m_bySymbDocHeader>(213),
        F::Of<&R::m_bySymbTableHeader>(214),
        F::Of<&R::m_bySymbDocText>(215),
        F::Of<&R::m_wStructPrint>(216),
        F::Of<&R::m_wStructArrange>(218),
        F::Text<&R::m_szCostNumber>(220, 33),
        F::Text<&R::m_szCostCustomer>(253, 50),
        F::Text<&R::m_szEntName>(303, 50),
        F::Text<&R::m_szEntAddress>(353, 60),
        F::Text<&R::m_szEntTel>(413, 18),
        F::Text<&R::m_szEntFax>(431, 18),
        F::Text<&R::m_szEntCurrency>(449, 10),
        F::Of<&R::m_byPadding459>(459),
        F::Of<&R::m_fCutPrice>(460),
        F::Of<&R::m_fEntNDS>(464),
        F::Of<&R::m_nUnits>(468),
        F::Of<&R::m_nUnitSize>(472),
        F::Of<&R::m_nDigitSize>(476),
        F::Of<&R::m_nUnitThick>(480),
        F::Of<&R::m_nDigitThick>(484),
        F::Of<&R::m_nUnitSquare>(488),
        F::Of<&R::m_nDigitSquare>(492),
        F::Of<&R::m_nUnitCut>(496),
        F::Of<&R::m_nDigitCut>(500),
        F::Of<&R::m_fEdgeAllowance>(504),
    };
};

// A wrong offset would move or overlay a field in every file written from then on.
static_assert(SoundFieldTable<CInfo>());
// A new layout needs its own line in this list, because a table is checked only when it is named
// here. A failing check stops the build.
static_assert(SoundFieldTable<CManufactured>());
static_assert(SoundFieldTable<COrder>());
static_assert(SoundFieldTable<CDtl>());
static_assert(SoundFieldTable<CCut>());
static_assert(SoundFieldTable<CCart>());
static_assert(SoundFieldTable<CSheet>());
static_assert(SoundFieldTable<CSheetWaste>());
static_assert(SoundFieldTable<CMaterial>());
static_assert(SoundFieldTable<CEdge>());
static_assert(SoundFieldTable<std::string>());
static_assert(SoundFieldTable<CDataBase>());
