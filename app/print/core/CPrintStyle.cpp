/*
 * Copies the print settings out of the global parameter block into a plain value, which later
 * changes to the block do not reach.
 */
#include "CPrintStyle.h"

#include "CDataBase.h"
#include "CVornakApp.h"
#include "UnitSettings.h"

CPrintStyle CPrintStyle::Current(const CVornakApp* app)
{
    CPrintStyle s;
    if (pDB) {
        const CDataBase& d = *pDB;
        s.structPrint = d.m_wStructPrint;
        s.structArrange = d.m_wStructArrange;
        s.printScale = d.m_nPrintScale;
        s.infoBlock = d.m_bComplectCartRecv != 0;
        s.plansPerPage = d.m_byCountCart;
        s.labelHeight = d.m_bySymbolHeight;
        s.partNumber = d.m_bySymbDetNumb;
        s.partSizes = d.m_bySymbDetSizes;
        s.planHeader = d.m_bySymbCartHeader;
        s.docHeader = d.m_bySymbDocHeader;
        s.tableHeader = d.m_bySymbTableHeader;
        s.docText = d.m_bySymbDocText;
        s.units = UnitSettings(d);
        s.setPlans = d.m_bComplectCart != 0;
        s.setPlanSpecs = d.m_bComplectSpecCart != 0;
        s.setLabels = d.m_bComplectMark != 0;
        s.setCuttingPlans = d.m_bComplectMar != 0;
        s.orientation = d.m_bPrintPortrait ? 1 : 2;
    }
    // Runs after the block is read, so the application's orientation wins over the block's
    // portrait flag; whatever is not 2 counts as portrait.
    if (app) s.orientation = app->m_nPlanOrientation == 2 ? 2 : 1;
    // Keeps the count at 1 or more whatever the block holds, so it can serve as a divisor.
    if (s.plansPerPage < 1) s.plansPerPage = 1;
    return s;
}
