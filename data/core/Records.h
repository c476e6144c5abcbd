#pragma once
// The value records of the system: order and article headers, articles,
// order lines, placed parts, nesting plans, cuts, sheets, rests, materials
// and edging materials.
//
// Texts are UTF-8 in memory. A fixed text field of n stored bytes holds at
// most n-1 bytes in the stored code page (see StoredText.h); the limits below
// are those stored sizes. Records are stored field by field from their
// field tables (RecordFields.h), never as memory images.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CCuttingValues.h"

class CInfo {
public:
    static constexpr size_t kImageSize = 224;
    static constexpr size_t kInfoSize = 51;
    static constexpr size_t kReservedSize = 100;

    CInfo() = default;
    virtual ~CInfo() = default;
    CInfo(const CInfo&) = default;
    CInfo& operator=(const CInfo&) = default;

    std::string m_szInfo;          // "Additional information" text
    int32_t m_nAmCart = 0;         // number of nesting plans of the order
    int32_t m_nAmount = 0;         // order multiplicity (at least 1)
    int32_t m_nAmDtl = 0;          // sum of the part lines' quantities
    int32_t m_nAmManufactured = 0; // number of article records that follow
    uint16_t m_wOpened = 0;        // 1: open on a workstation
    uint16_t m_wClosed = 0;        // 1: the order was closed
    uint32_t m_tCreate = 0;        // seconds since 1970 (unsigned: lasts to 2106)
    uint32_t m_tChange = 0;
    std::array<uint8_t, kReservedSize> m_szReserved{};  // copied unchanged
    std::array<int32_t, 9> m_anReserved{};               // copied unchanged
    int32_t m_nVersion = 0;        // format version, 410

    // Writes the stored image (kImageSize bytes); false when a text had a
    // character the stored code page cannot hold.
    bool ToImage(uint8_t* image) const;
    void FromImage(const uint8_t* image);
};

class CManufactured {
public:
    static constexpr size_t kImageSize = 44;
    static constexpr size_t kNameSize = 33;

    CManufactured() = default;
    virtual ~CManufactured() = default;
    CManufactured(const CManufactured&) = default;
    CManufactured& operator=(const CManufactured&) = default;

    std::string m_szName;   // article name
    int32_t m_nAmount = 0;  // how many of this article the order holds

    bool ToImage(uint8_t* image) const;
    void FromImage(const uint8_t* image);
};

class COrder {
public:
    static constexpr size_t kImageSize = 168;
    static constexpr size_t kManufacturedSize = 33;
    static constexpr size_t kNumberSize = 24;
    static constexpr size_t kNameSize = 33;

    COrder() = default;
    virtual ~COrder() = default;
    COrder(const COrder&) = default;
    COrder& operator=(const COrder&) = default;

    std::string m_szManufactured;  // article of the line, or LooseArticleName() for a loose part
    std::string m_szNumber;        // part number
    std::string m_szName;          // name of the part
    float m_fLength = 0;           // > 0, <= 12000
    float m_fWidth = 0;            // > 0, <= 12000
    float m_fThick = 0;            // > 0, <= 60
    int16_t m_nAmount = 0;         // quantity on the line, 1..9999
    int16_t m_nReserved110 = 0;
    uint8_t m_byFibre = 0;         // 0 Lengthwise, 1 Widthwise, 2 Any direction, 3 Without fiber
    uint8_t m_byReserved113 = 0;
    int16_t m_nReserved114 = 0;
    int16_t m_nMaterial = 0;       // index into the material catalogue
    int16_t m_nReserved118 = 0;
    int32_t m_bNest = 0;           // run-time: still to be grouped in a nesting run
    std::array<int32_t, 4> m_abEdge{};  // the side has edging; 0,1 along the length, 2,3 along the width
    std::array<int32_t, 4> m_anEdge{};  // edging-material index of each side
    int32_t m_nReserved156 = 0;
    int32_t m_nAmRemain = 0;       // quantity not yet nested
    int32_t m_nAmAll = 0;          // line quantity x order multiplicity x article quantity

    // 50101..50104 by fibre code; empty for any other code.
    std::string GetFibreStr() const;
    // Name of material m_nMaterial; empty when the index is outside the catalogue.
    std::string GetMaterialStr() const;
    // The line is a loose part, in no article.
    bool IsLoose() const;

    bool ToImage(uint8_t* image) const;
    void FromImage(const uint8_t* image);
};

// The article name of the loose parts ("- not in article -" in the language
// of the string tables) and the one test of it.
std::string LooseArticleName();
bool IsLooseArticle(const std::string& article);

class CDtl {
public:
    static constexpr size_t kImageSize = 44;

    CDtl() = default;
    virtual ~CDtl() = default;
    CDtl(const CDtl&) = default;
    CDtl& operator=(const CDtl&) = default;

    int32_t m_nId = 0;       // index of the order line
    float m_fLength = 0;     // extent along X as placed
    float m_fWidth = 0;      // extent along Y as placed
    float m_fX = 0;          // left edge on the sheet
    float m_fY = 0;          // bottom edge on the sheet
    int32_t m_nStock = 0;    // engine: index of the sheet or rest used
    int32_t m_nCart = 0;     // engine: 1-based number of the plan
    int32_t m_bFree = 0;     // engine: still waits for a place
    int32_t m_bRotate = 0;   // turning by 90 degrees is allowed
    int32_t m_bWaste = 0;    // engine: 0 on a whole sheet, else the rest's number

    void InitMember(int id, float length, float width, int rotate, int free);
    int GetMember(float* length, float* width, int* rotate) const;

    void ToImage(uint8_t* image) const;
    void FromImage(const uint8_t* image);
};

class CCut {
public:
    static constexpr size_t kImageSize = 20;

    CCut() = default;
    CCut(float top, float bottom, float left, float right)
        : m_fTop(top), m_fBottom(bottom), m_fLeft(left), m_fRight(right) {}
    virtual ~CCut() = default;
    CCut(const CCut&) = default;
    CCut& operator=(const CCut&) = default;

    float m_fTop = 0;
    float m_fBottom = 0;
    float m_fLeft = 0;
    float m_fRight = 0;

    void ToImage(uint8_t* image) const;
    void FromImage(const uint8_t* image);
};

class CCart {
public:
    static constexpr size_t kImageSize = 13252;
    static constexpr int kMaxDtl = 300;

    CCart() = default;
    virtual ~CCart() = default;
    CCart(const CCart&) = default;
    CCart& operator=(const CCart&) = default;

    int32_t m_nStock = 0;       // index of the sheet or rest in the stock
    int32_t m_nAmount = 0;      // number of sheets cut with this plan
    float m_fLength = 0;        // sheet length
    float m_fWidth = 0;         // sheet width
    float m_fThick = 0;
    int32_t m_nFibre = 0;       // 0 with fibre, 1 without
    int32_t m_nMaterial = 0;
    int32_t m_nAmDtl = 0;       // number of placed parts, at most 300
    float m_fUse = 0;           // utilisation in percent
    float m_fCutLength = 0;     // total cut length in the cut-length unit
    int32_t m_nReserved44 = 0;
    std::array<CDtl, kMaxDtl> m_dtl{};
    int32_t m_bWaste = 0;       // 0 on a whole sheet, else the rest's number

    // The stored image with all 300 entries (those from m_nAmDtl on carry no
    // meaning but are kept); a part count outside 0..300 is written clamped.
    void ToImage(uint8_t* image) const;
    // Reads the image; a part count outside 0..300 is clamped.
    void FromImage(const uint8_t* image);

    // ---- Cutting route and plan measures (CCartRoute.cpp, CCartMeasures.cpp) ----
    // Each computes with the cutting values it is given. The forms without
    // them are for the window thread: they load the plan material's values
    // (CDataBase::LoadCuttingValues, so the parameter block then holds them)
    // and compute with those.

    // Appends the cutting route of the plan to *route, in cutting order: edge
    // trims, the guillotine split, then cuts along part sides the split left
    // uncut.
    void CalcMar(const CCuttingValues& cutting, std::vector<CCut>* route) const;
    void CalcMar(std::vector<CCut>* route) const;
    // Splits a fragment and its pieces, appending one cut per split. The
    // fragment's edges are m_fCutLength (left), m_fUse (bottom), m_fLength
    // (right) and m_fWidth (top); m_nReserved44 holds the bits of a float, the
    // smallest part dimension of the plan; its parts are m_dtl[0..m_nAmDtl).
    void CutFragment(const CCuttingValues& cutting, CCart& fragment, std::vector<CCut>* route) const;
    // Ray test from part `part` of `fragment` along x = c (directions 1 up,
    // 3 down) or y = c (0 right, 2 left): the position of the route cut or
    // fragment edge it reaches. *blocked (may be null) is set when another
    // part is in the way or nothing is reached; the result is then -1.
    float Interception(int part, const CCart& fragment, float c, unsigned int direction,
                       const std::vector<CCut>* route, bool* blocked) const;

    // Total length of the cuts of *route in the cut-length unit, also kept in
    // m_fCutLength. An empty route is computed for the sum and handed back
    // empty; a plan without parts gives 0 without a route.
    float CalcCutLength(const CCuttingValues& cutting, std::vector<CCut>* route);
    float CalcCutLength(std::vector<CCut>* route);
    // Area of the parts and area used (parts, their kerf strips and the
    // trimmed border), both in the area unit.
    void CalcSquareDtl(const CCuttingValues& cutting, float& area, float& used) const;
    void CalcSquareDtl(float& area, float& used) const;
    // Number of placed parts that come from order line `id`.
    int GetAmDtl(int id) const;
    std::string GetFibreStr() const;     // 50001 / 50002, else empty
    std::string GetMaterialStr() const;  // empty outside the catalogue
    // ---- end of cutting route and plan measures ----
};

class CSheet {
public:
    static constexpr size_t kImageSize = 28;

    CSheet() = default;
    CSheet(float length, float width, float thick, int fibre, int material, int amount)
        : m_fLength(length), m_fWidth(width), m_fThick(thick), m_nFibre(fibre),
          m_nMaterial(material), m_nAmount(amount) {}
    virtual ~CSheet() = default;
    CSheet(const CSheet&) = default;
    CSheet& operator=(const CSheet&) = default;

    float m_fLength = 0;
    float m_fWidth = 0;
    float m_fThick = 0;
    int32_t m_nFibre = 0;      // 0 with fibre, 1 without
    int32_t m_nMaterial = 0;
    int32_t m_nAmount = 0;     // number of such sheets (1 for a rest)

    std::string GetFibreStr() const;     // 50001 / 50002, else empty
    std::string GetMaterialStr() const;  // empty outside the catalogue
    // Area of all sheets of the entry in the area display unit.
    float SquareAll() const;

    void ToImage(uint8_t* image) const;
    void FromImage(const uint8_t* image);
};

// Equal when size, thickness, fibre and material are; quantity not compared.
bool operator==(const CSheet& a, const CSheet& b);

class CSheetWaste : public CSheet {
public:
    static constexpr size_t kImageSize = 112;
    static constexpr size_t kOrderSize = 33;

    CSheetWaste() = default;
    ~CSheetWaste() override = default;
    CSheetWaste(const CSheetWaste&) = default;
    CSheetWaste& operator=(const CSheetWaste&) = default;

    int32_t m_nNumber = 0;     // rest number, > 0; 0 marks a blanked entry
    int32_t m_nCart = -1;      // plan that produced the rest; -1 none
    std::string m_szOrder;     // order whose plan produced it; empty none
    std::string m_szOrderUse;  // order that reserved it; empty free
    float m_fY = -1;           // bottom edge on its plan; -1 none
    float m_fX = -1;           // left edge on its plan; -1 none

    bool ToImage(uint8_t* image) const;
    void FromImage(const uint8_t* image);
};

class CMaterial {
public:
    static constexpr size_t kNameMax = 32;

    CMaterial() = default;
    // The name, cost 0 and every cutting value from the parameter block.
    explicit CMaterial(const char* name);
    CMaterial(const char* name, float cost, float top, float bottom, float left, float right,
              float widCut, float difMin, float widCutMin, int nestDirect, int throughCut,
              int cutMax, float fCutMax);
    virtual ~CMaterial() = default;
    CMaterial(const CMaterial&) = default;
    CMaterial& operator=(const CMaterial&) = default;

    std::string m_strName;
    float m_fCost = 0;             // per unit of area
    float m_fDistBorderTop = 0;    // edge trims
    float m_fDistBorderBottom = 0;
    float m_fDistBorderLeft = 0;
    float m_fDistBorderRight = 0;
    float m_fWidCut = 0;           // saw kerf
    int32_t m_bDifMin = 0;         // minimum difference of part dimensions
    float m_fDifMin = 0;
    int32_t m_bWidCutMin = 0;      // minimum distance between saws
    float m_fWidCutMin = 0;
    int32_t m_nNestDirect = 0;     // 0 X, 1 Y, 2 combined
    int32_t m_bThroughCut = 0;
    int32_t m_bCutMax = 0;         // maximum length of a cut
    float m_fCutMax = 0;
};

// The cutting values of a material: the material, the parameter block and
// the material dialog name them alike, and they move between them together.
template <typename From, typename To>
void CopyCuttingValues(const From& from, To& to)
{
    to.m_fDistBorderTop = from.m_fDistBorderTop;
    to.m_fDistBorderBottom = from.m_fDistBorderBottom;
    to.m_fDistBorderLeft = from.m_fDistBorderLeft;
    to.m_fDistBorderRight = from.m_fDistBorderRight;
    to.m_fWidCut = from.m_fWidCut;
    to.m_bDifMin = from.m_bDifMin;
    to.m_fDifMin = from.m_fDifMin;
    to.m_bWidCutMin = from.m_bWidCutMin;
    to.m_fWidCutMin = from.m_fWidCutMin;
    to.m_nNestDirect = from.m_nNestDirect;
    to.m_bThroughCut = from.m_bThroughCut;
    to.m_bCutMax = from.m_bCutMax;
    to.m_fCutMax = from.m_fCutMax;
}

class CEdge {
public:
    static constexpr size_t kNameMax = 32;

    CEdge() = default;
    // m_fAllowance from the parameter block's edge allowance.
    CEdge(const char* name, float cost, float reserved);
    virtual ~CEdge() = default;
    CEdge(const CEdge&) = default;
    CEdge& operator=(const CEdge&) = default;

    std::string m_strName;
    float m_fCost = 0;        // per running metre
    float m_fReserved = 0;    // stored, read by nothing
    float m_fAllowance = 0;   // cutting allowance added to each edged side
    float m_fLength = 0;      // run time: total edging length of the current order
    int64_t m_nAmount = 0;    // run time: number of edged sides
};

class CFurniture {
public:
    CFurniture() = default;
    virtual ~CFurniture() = default;
    CFurniture(const CFurniture&) = default;
    CFurniture& operator=(const CFurniture&) = default;

    std::string m_strName;
    std::string m_strInfo;
    int32_t m_nAmount = 0;
};
