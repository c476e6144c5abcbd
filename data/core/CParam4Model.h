#pragma once
// The "Print" page of the options, free of any window: the print scale as
// the text of its box, the documents a print command produces, plan outlines
// per page as a list position, the label font size in millimetres or inches,
// and the values of its two dialogs ("Font Size", "Data output").
#include <array>
#include <cstdint>
#include <string>

#include "CPrintSettings.h"

class CDataBase;

class CParam4Model {
public:
    std::string m_strPrintScale;
    int32_t m_bComplectCart = 0;
    int32_t m_bComplectMark = 0;
    int32_t m_bComplectSpecCart = 0;
    float m_fSymbolHeight = 0;  // millimetres (metric) or inches (imperial)
    int32_t m_bComplectCartRecv = 0;
    int m_nCountCartIndex = -1;
    int32_t m_bComplectMar = 0;

    // Choices of "Outlines on one page:", by position.
    static constexpr std::array<int, 5> kCountChoices{1, 2, 3, 4, 6};
    static int CountIndex(int count);  // -1 when it is no choice
    static int CountAt(int index);     // 0 when there is no such position

    // "maximum scale" (string 293) for 0, else the number.
    static std::string ScaleText(int scale);
    // "maximum scale" gives 0, any other text its leading decimal number.
    static int ScaleFromText(const std::string& text);
    static bool IsMaximumScale(const std::string& text);

    // The label font size is held in tenths of a millimetre in one byte, so
    // the page accepts at most 25.5 mm, or 1.00 in.
    static float SymbolHeightMax(int system);
    static float SymbolHeightShown(uint8_t tenths, int system);
    static uint8_t SymbolHeightTenths(float shown, int system);
    bool SymbolHeightInRange(int system) const;

    // Filled from the parameter block; the label font size in the block's
    // system of units.
    void Fill(const CDataBase& db);
    // OK of the options: everything back, the label font size from the
    // system chosen on the Company Settings page.
    void CopyBack(CDataBase& db, int chosenSystem) const;
    // Apply: scale, the five documents, outlines per page; the parameter
    // file written. The label font size is left to OK.
    bool Apply(CDataBase& db) const;

    // "Outlines on one page:" and "With properties" are available while
    // nesting plans or cutting plans are printed.
    bool OutlinesAvailable() const { return m_bComplectCart || m_bComplectMar; }

    // "Font Size": plan header, part number, part dimensions, document
    // header, document text, table header, in millimetres or inches by the
    // block's system; stored back in tenths of a millimetre, rounded.
    static std::array<float, 6> FontSizes(const CDataBase& db);
    static void StoreFontSizes(const std::array<float, 6>& sizes, CDataBase& db);
    // "Data output": the items and places into the two words, the rest of
    // their bits cleared.
    static void StoreDataOutput(uint16_t items, const CPrintPlaces& places, CDataBase& db);

private:
    // Scale, the five documents and outlines per page into the block.
    void CopyDocuments(CDataBase& db) const;
};
