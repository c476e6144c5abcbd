#pragma once
// The "Options" sheet without its windows: the values of its six pages,
// filled from the parameter block when it opens and copied back on OK, the
// conversion of every length it holds (and of the material catalogue) when
// the system of units or the length unit changed, and what follows the
// sheet: the parameter file read again on Cancel or written on OK, and the
// database re-opened in a new folder.
#include "CParam1Model.h"
#include "CParam2Model.h"
#include "CParam3Model.h"
#include "CParam4Model.h"
#include "CParam5Model.h"
#include "CParam6Model.h"

class CDataBase;

class CParamDlgModel {
public:
    // Page numbers in the full order of the sheet.
    enum Page { kGeneral, kRests, kView, kPrint, kLocation, kCompany };
    // Results of the options.
    enum Result { kCancelled = 0, kApplied = 1, kFolderChanged = 2 };

    explicit CParamDlgModel(CDataBase& db) : m_db(db) {}

    CParam1Model m_pageGeneral;
    CParam2Model m_pageRests;
    CParam3Model m_pageView;
    CParam4Model m_pagePrint;
    CParam5Model m_pageLocation;
    CParam6Model m_pageCompany;
    // The Location page is there only while no plan window is open.
    bool m_bLocation = true;

    CDataBase& Db() const { return m_db; }

    // Every page from the parameter block; the lengths count as held in its units.
    void Fill();

    // The position of a page number among the pages present: without the
    // Location page, 4 and 5 both show Company Settings.
    int PageIndex(int number) const;

    // The units chosen on Company Settings differ from those the held
    // lengths are in.
    bool ConversionPending() const;
    // Sizes of sheets, rests, order and article lines, plans and routes and
    // the edgings' allowances are stored as bare numbers in a folder that
    // other workstations share, each with its own units; they cannot all be
    // converted in one safe step. So the system of units and the length
    // unit change only while the database holds none of them; else false,
    // after the message saying why when `tell`.
    bool MayChangeUnits(bool tell) const;
    // The units box of Company Settings: false (nothing changed) when refused.
    bool SelectUnits(int pos);
    // The "Data Format" dialog's OK: a new length unit is refused as above,
    // the decimals and the other units are taken in any case.
    bool TakeFormat(CParam6FormatModel format);
    // Converts the lengths of the pages and every material of the catalogue
    // into the chosen units and writes the material file, then the parameter
    // file with the new units. When either cannot be written everything, the
    // material file too, is put back and false returned; after a
    // conversion the values count as held in the new units, so a further
    // call converts nothing. A change refused by MayChangeUnits converts
    // nothing and puts the held units back on the page.
    bool ConvertUnits();
    int HeldUnits() const { return m_nHeldUnits; }
    int HeldUnitSize() const { return m_nHeldUnitSize; }

    // After the sheet ended with IDOK or IDCANCEL: a Result.
    int Finish(int sheetResult);

private:
    int ChangeFolder(const std::string& folder);

    CDataBase& m_db;
    int m_nHeldUnits = 0;
    int m_nHeldUnitSize = 0;
    int m_nHeldUnitThick = 0;
    int32_t m_bScaleCommonBefore = 0;
};
