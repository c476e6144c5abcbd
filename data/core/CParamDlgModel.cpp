/*
 * Carries the options from opening to closing: Fill loads the pages and notes the units their
 * lengths are in, SelectUnits and TakeFormat change the chosen units, ConvertUnits brings the
 * lengths after them, and Finish stores or discards the result. The held units describe the
 * numbers, the Company page describes the user's choice, and a difference between the two means a
 * conversion is due. Finish itself converts nothing, so a pending conversion has to be done before
 * it is called with IDOK.
 */
#include "CParamDlgModel.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "korvbzf.h"
#include "RcrStringIds.h"

namespace {
constexpr char kSection[] = "Settings";
constexpr char kKeyPath[] = "PathDataBase";
}  // namespace

void CParamDlgModel::Fill()
{
    m_pageGeneral.Fill(m_db);
    m_pageRests.Fill(m_db);
    m_pageView.Fill(m_db);
    m_pagePrint.Fill(m_db);
    m_pageLocation.m_strPathDb = m_db.m_strPathDb;
    m_pageCompany.Fill(m_db);
    m_pageCompany.m_bUnitsChanged = 0;
    // These three remember what the lengths were loaded in. The thickness unit is kept as well
    // because TakeFormat overwrites it directly in the block.
    m_nHeldUnits = m_db.m_nUnits;
    m_nHeldUnitSize = m_db.m_nUnitSize;
    m_nHeldUnitThick = m_db.m_nUnitThick;
    m_bScaleCommonBefore = m_db.m_bScaleCommon;
}

int CParamDlgModel::PageIndex(int number) const
{
    // An unknown number falls back to the first page. Without Location, number 5 moves down to
    // position 4, and 4 itself already names Company Settings.
    if (number < kGeneral || number > kCompany) return 0;
    if (!m_bLocation && number >= kLocation) return kLocation;
    return number;
}

bool CParamDlgModel::ConversionPending() const
{
    return m_pageCompany.m_nUnits != m_nHeldUnits || m_pageCompany.m_nUnitSize != m_nHeldUnitSize;
}

bool CParamDlgModel::MayChangeUnits(bool tell) const
{
    // The lists in memory are looked at first; the folder is searched for files only if they hold
    // no sizes, and the search stops at the first extension found.
    bool sizes = !m_db.m_arSheet.empty() || !m_db.m_arWaste.empty();
    for (const CEdge& e : m_db.m_arEdge) sizes = sizes || e.m_fAllowance != 0.0f;
    std::vector<std::string> files;
    for (const char* extension : {"kvr", "kvi", "pln", "kvc"}) {
        if (sizes) break;
        m_db.GetFileList(extension, files);
        sizes = !files.empty();
    }
    if (sizes && tell) KMessageBox(StrId::MsgUnitsHoldStoredSizes, MsgIcon::Exclamation);
    return !sizes;
}

bool CParamDlgModel::SelectUnits(int pos)
{
    // Going back to the held system needs no permission, because the lengths are still in it.
    if (pos != m_pageCompany.m_nUnits && pos != m_nHeldUnits && !MayChangeUnits(true)) return false;
    m_pageCompany.SelectUnits(pos);
    return true;
}

bool CParamDlgModel::TakeFormat(CParam6FormatModel format)
{
    bool taken = true;
    if (format.m_nUnitSize != m_pageCompany.m_nUnitSize && format.m_nUnitSize != m_nHeldUnitSize &&
        !MayChangeUnits(true)) {
        // The length and thickness units are one choice in the dialog, so both are withdrawn
        // together. The format is a copy, and its decimals and remaining units still go through
        // below.
        format.m_nUnitSize = m_pageCompany.m_nUnitSize;
        format.m_nUnitThick = m_db.m_nUnitThick;
        taken = false;
    }
    m_pageCompany.TakeFormat(format, m_db);
    return taken;
}

bool CParamDlgModel::ConvertUnits()
{
    if (!ConversionPending()) return true;
    // Asked again right before converting, since the folder is shared and stored sizes may be
    // there by now.
    if (!MayChangeUnits(true)) {
        m_pageCompany.m_nUnits = m_nHeldUnits;
        m_pageCompany.m_nUnitSize = m_nHeldUnitSize;
        // The thickness unit is restored in the block, where TakeFormat put it; the other two were
        // only on the page.
        m_db.m_nUnitThick = m_nHeldUnitThick;
        return false;
    }
    const int fromSys = m_nHeldUnits, toSys = m_pageCompany.m_nUnits;
    const int fromUnit = m_nHeldUnitSize, toUnit = m_pageCompany.m_nUnitSize;
    const CParam1Model general = m_pageGeneral;
    const CParam2Model rests = m_pageRests;
    const CParam4Model print = m_pagePrint;
    const std::vector<CMaterial> catalogue = m_db.m_arMaterial;
    // The parameter block's own lengths too: an Apply writes the parameter
    // file with the new units, whichever pages have been shown.
    CMaterial blockCutting;
    // The material serves here only as a holder for the block's cutting lengths, so that putBack
    // can return them with the same function.
    CopyCuttingValues(m_db, blockCutting);
    const float blockLenWaste = m_db.m_fLenWaste, blockWidWaste = m_db.m_fWidWaste;

    m_pageGeneral.ConvertUnits(fromSys, toSys, fromUnit, toUnit);
    ConvertLength(&m_pageRests.m_fLenWaste, fromSys, toSys, fromUnit, toUnit);
    ConvertLength(&m_pageRests.m_fWidWaste, fromSys, toSys, fromUnit, toUnit);
    // The label font size is shown in millimetres or inches by the system
    // alone, so it follows the system, not the length unit.
    ConvertLength(&m_pagePrint.m_fSymbolHeight, fromSys, toSys, 0, 0);
    ConvertCuttingLengths(m_db, fromSys, toSys, fromUnit, toUnit);
    ConvertLength(&m_db.m_fLenWaste, fromSys, toSys, fromUnit, toUnit);
    ConvertLength(&m_db.m_fWidWaste, fromSys, toSys, fromUnit, toUnit);
    CMaterial m;
    // Each material is converted in memory under its own index; the file is written once, after
    // the loop.
    for (int i = 0; m_db.GetData(i, &m); ++i) {
        ConvertCuttingLengths(m, fromSys, toSys, fromUnit, toUnit);
        m_db.ChangeData(m, i, false);
    }
    // The units chosen on the Company page are not reset, so ConversionPending stays true and a
    // later call tries again from the unconverted numbers.
    auto putBack = [&] {
        // Nothing half converted: the pages and the catalogue stay as they were.
        m_pageGeneral = general;
        m_pageRests = rests;
        m_pagePrint = print;
        m_db.m_arMaterial = catalogue;
        CopyCuttingValues(blockCutting, m_db);
        m_db.m_fLenWaste = blockLenWaste;
        m_db.m_fWidWaste = blockWidWaste;
        m_db.m_nUnits = fromSys;
        m_db.m_nUnitSize = fromUnit;
    };
    if (m_db.WriteMaterial() != 1) {
        putBack();
        return false;
    }
    // The converted catalogue and the units it is now in are stored together:
    // a parameter file left in the old units would show the materials' new
    // numbers in them after a Cancel or the next start.
    m_db.m_nUnits = toSys;
    m_db.m_nUnitSize = toUnit;
    if (m_db.WriteParam() != 1) {
        putBack();
        m_db.WriteMaterial();  // the catalogue file back as it was
        return false;
    }
    // Moving the held units on only after both writes succeeded makes ConversionPending false,
    // which keeps a second call from converting the same numbers twice.
    m_nHeldUnits = toSys;
    m_nHeldUnitSize = toUnit;
    return true;
}

int CParamDlgModel::Finish(int sheetResult)
{
    if (sheetResult != IDOK) {
        // Reading the file again drops what TakeFormat put into the block, but a finished
        // ConvertUnits remains, as it has already written its units.
        m_db.ReadParam();
        return kCancelled;
    }
    m_pageGeneral.CopyBack(m_db);
    m_pageRests.CopyBack(m_db);
    m_pageView.CopyBack(m_db);
    // The chosen system is passed in because the block receives it only from the Company page's
    // CopyBack on the next line.
    m_pagePrint.CopyBack(m_db, m_pageCompany.m_nUnits);
    m_pageCompany.CopyBack(m_db);
    // Only a change from on to off resets the common scale; if it was off when the sheet opened,
    // the value is left alone.
    if (m_bScaleCommonBefore && !m_db.m_bScaleCommon) m_db.m_fScaleCommon = -1.0f;
    m_db.WriteParam();
    if (!m_bLocation || m_pageLocation.m_strPathDb == m_db.m_strPathDb) return kApplied;
    return ChangeFolder(m_pageLocation.m_strPathDb);
}

// The new folder is handed on solely through the stored setting, so that must be set before the
// calls that read the database again. The status of an open order is dealt with first, before the
// path changes.
int CParamDlgModel::ChangeFolder(const std::string& folder)
{
    if (m_db.m_strOrderName != LoadStr(StrId::NoOrder)) m_db.SetCurrentOrderStatus(1);
    Platform().SetSetting(kSection, kKeyPath, folder);
    m_db.Version();
    m_db.ReadMaterial();
    m_db.ReadSheet();
    m_db.ReadWaste();
    m_db.ReadEdge();
    m_db.ReadNameDtl();
    m_db.OpenOrder();
    m_db.SetTitle();
    return kFolderChanged;
}
