#pragma once
// The texts of printed plans: a part's or rest's number, name and
// dimensions inside its rectangle (as far as they fit), the information
// block of a plan, the page header and footer, and the number formats they
// share. Page units as CPrintCanvas.
#include <initializer_list>
#include <string>
#include <vector>

#include "CPrintCanvas.h"
#include "CPrintStyle.h"
#include "Records.h"

// A part or rest on the page: its rectangle (top above bottom), number and
// name texts and the dimensions it shows.
struct CPrintCell {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::string number;
    std::string name;
    float length = 0;
    float width = 0;
};

// A text of the resource library with its "%d" and "%s" filled in order by
// ready texts (never handed to printf: a damaged table cannot misread them).
std::string FillText(std::string text, std::initializer_list<std::string> values);
// A resource text as the table holds it, its "str_..." placeholders kept
// for the page to fill with its own numbers.
std::string RawStr(int id);
// Every occurrence of `token` replaced by `value`.
std::string ReplaceAll(std::string text, const std::string& token, const std::string& value);

// Number, name and dimensions of a cell. `cuttingPlan`: only the number,
// centred, its rectangle added to `labelRects` (top above bottom).
void PrintPartText(CPrintCanvas& canvas, const CPrintStyle& s, const CPrintCell& cell, bool cuttingPlan,
                   std::vector<KRect>* labelRects);

// What the information block of a plan shows.
struct CPlanInfoData {
    std::string orderName;
    int planIndex = 0;
    CCart plan;                      // its cut length computed
    std::string material;
    std::vector<CSheetWaste> rests;  // of all the sheets cut with it
};
// Draws the block from its top-left corner; returns the point below it.
KPoint PrintPlanInfo(CPrintCanvas& canvas, const CPrintStyle& s, KPoint corner, const CPlanInfoData& data);

// Page header (flags bit 0) and footer (bit 1: program line FooterNestedAndPrinted,
// bit 2: FooterSystem).
struct CPageFrame {
    int right = 0;   // page width
    int bottom = 0;  // minus the page height
    int page = 1;    // number within the job
    std::string orderName;
    std::string orderInfo;
    std::string date;  // mm/dd/yy
    std::string time;  // hh:mm:ss
};
void PrintHeaderFooter(CPrintCanvas& canvas, const CPageFrame& frame, int flags);
