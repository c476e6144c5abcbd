#pragma once
// The style of printed pages: the settings a print job reads (fonts,
// contents, units and digits), taken in one place from the parameter block
// and the application object, with the parameter block's defaults while
// neither is there. (The options' print page has its own CPrintSettings in
// the data library; one name for both would be two types of one name.) The print-setting dialogs and the options write
// the members these come from; the page layouts only read this value.
#include <cstdint>

#include "LengthText.h"

class CVornakApp;

struct CPrintStyle {
    // Bits of the label content word.
    static constexpr unsigned kNumbers = 1;
    static constexpr unsigned kSizes = 2;
    static constexpr unsigned kNames = 4;
    static constexpr unsigned kEdges = 8;
    static constexpr unsigned kMaterial = 16;
    static constexpr unsigned kFibre = 32;
    static constexpr unsigned kScale = 64;
    static constexpr unsigned kSheetSizes = 128;
    static constexpr unsigned kRests = 256;

    unsigned structPrint = 467;    // what printed plans show
    unsigned structArrange = 45;   // where numbers, names and dimensions go
    int printScale = 10;           // N of 1 : N; 0 the largest that fits
    bool infoBlock = false;        // plans with their information block
    int plansPerPage = 1;          // of the plan list's jobs
    int orientation = 1;           // of plans, cutting plans and labels: 1 portrait, 2 landscape
    // Text heights, 0.1 mm.
    int labelHeight = 20;
    int partNumber = 40;
    int partSizes = 35;
    int planHeader = 40;
    int docHeader = 50;
    int tableHeader = 30;
    int docText = 40;
    // Units and decimals.
    KUnitSettings units{.squareUnit = 2, .cutUnit = 2, .squareDigits = 3, .cutDigits = 2};
    // The print set of the plan list.
    bool setPlans = true;
    bool setPlanSpecs = false;
    bool setLabels = false;
    bool setCuttingPlans = false;

    bool Has(unsigned bit) const { return (structPrint & bit) != 0; }
    // From pDB and `app` (either may be missing).
    static CPrintStyle Current(const CVornakApp* app);
};
