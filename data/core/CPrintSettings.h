#pragma once
// The print settings of the parameter block as printing reads them: which
// documents a print command produces, the scale, outlines per page, the font
// heights and what a printed plan shows where. The options' Print page edits
// them; the bit layout of the two words lives here alone.
#include <cstdint>

class CDataBase;

// Items of "Data output" (bits of m_wStructPrint).
enum PrintItem : uint16_t {
    kItemNumbers = 1,       // "Numbers of parts and rests"
    kItemSizes = 2,         // "Dimensions of parts and rests"
    kItemNames = 4,         // "Names of parts"
    kItemEdges = 8,         // "Edges"
    kItemMaterial = 16,     // "Material"
    kItemFiber = 32,        // "Fiber"
    kItemScale = 64,        // "Print scale"
    kItemSheetSizes = 128,  // "Sheet dimensions"
    kItemRests = 256,       // "Rests"
    kItemsAll = 511,
};

// Places of the part number, name and dimensions (m_wStructArrange): number
// and name 1 "at upper right corner", 2 "in the center from the right", 3 "at
// lower right corner"; dimensions 1 "along the edges at upper left", 2 "along
// the edges at lower left", 3 "in one line at the top", 4 "in one line in the
// center", 5 "in one line at the bottom".
struct CPrintPlaces {
    int number = 0;
    int name = 0;
    int sizes = 0;

    static CPrintPlaces FromWord(uint16_t arrange);
    uint16_t ToWord() const;
};

struct CPrintSettings {
    int scale = 0;  // 0 the largest that fits, else N of 1 : N
    bool plans = false;          // nesting plans
    bool planSpecs = false;      // Nesting Plan Specifications
    bool labels = false;         // part labels
    bool cuttingPlans = false;   // cutting plans
    bool withProperties = false; // information block with the plans
    int plansPerPage = 1;        // 1, 2, 3, 4 or 6
    bool portrait = false;
    // Text heights in millimetres.
    float labelFont = 0;
    float planHeaderFont = 0;
    float partNumberFont = 0;
    float partSizesFont = 0;
    float docHeaderFont = 0;
    float tableHeaderFont = 0;
    float docTextFont = 0;
    uint16_t items = 0;  // PrintItem bits
    CPrintPlaces places;

    bool Shows(PrintItem item) const { return (items & item) != 0; }
    static CPrintSettings FromParams(const CDataBase& db);
};
