#pragma once
// The "Company Settings" page of the options and its "Data Format" dialog,
// free of any window: the company texts of invoices, the VAT, the system of
// units and the length unit; and for lengths, thickness, areas and lengths
// of cuts the unit shown and the decimals.
#include <cstdint>
#include <string>
#include <vector>

class CDataBase;

class CParam6FormatModel {
public:
    enum Row { kRowSize, kRowThick, kRowSquare, kRowCut, kRowCount };

    int m_nUnits = 0;
    int m_nUnitSize = 0, m_nDigitSize = 0;
    int m_nUnitThick = 0, m_nDigitThick = 0;
    int m_nUnitSquare = 0, m_nDigitSquare = 0;
    int m_nUnitCut = 0, m_nDigitCut = 0;
    int m_nRow = kRowSize;  // the row selected

    static constexpr int kDigitsMax = 6;

    std::string RowName(int row) const;
    std::string RowUnit(int row) const;
    int RowUnitIndex(int row) const;
    int RowDigits(int row) const;
    // The units offered for a row: two length units for lengths and
    // thickness, three area units for areas, three length units for cuts.
    std::vector<std::string> UnitChoices(int row) const;

    // A unit chosen for the selected row; lengths and thickness share one.
    void ChooseUnit(int pos);
    // Decimals typed for the selected row; a text that is no number of 0 to 6
    // changes nothing. True when taken.
    bool SetDigits(const std::string& text);
};

class CParam6Model {
public:
    // Characters the edits take: one less than the bytes of their stored field.
    static constexpr int kNameMax = 49;
    static constexpr int kAddressMax = 59;
    static constexpr int kTelMax = 17;
    static constexpr int kFaxMax = 17;
    static constexpr int kCurrencyMax = 9;

    uint8_t m_bUnitsChanged = 0;
    int m_nUnitSize = 0;
    int m_nUnits = 0;
    std::string m_strEntFax;
    std::string m_strEntName;
    std::string m_strEntTel;
    std::string m_strEntCurrency;
    std::string m_strEntAddress;
    float m_fEntNDS = 0;

    void Fill(const CDataBase& db);
    void CopyBack(CDataBase& db) const;

    // A system chosen in the units box.
    void SelectUnits(int pos);
    // "Data Format...": the dialog's values, with the system chosen on the page.
    CParam6FormatModel FormatValues(const CDataBase& db) const;
    // Its OK: the length unit into the page, the other seven straight into
    // the parameter block (written by a later Apply or OK).
    void TakeFormat(const CParam6FormatModel& format, CDataBase& db);

    bool Apply(CDataBase& db) const;
};
