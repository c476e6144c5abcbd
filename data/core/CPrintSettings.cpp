/*
 * Unpacks the parameter block into plain print settings and converts the packed word of places in
 * both directions.
 */
#include "CPrintSettings.h"

#include "CDataBase.h"

// Bits 0-1 hold the number's place, 2-3 the name's and 4-6 that of the dimensions: 87 gives 3, 1
// and 5.
CPrintPlaces CPrintPlaces::FromWord(uint16_t arrange)
{
    CPrintPlaces p;
    p.number = arrange & 0x3;
    p.name = (arrange >> 2) & 0x3;
    p.sizes = (arrange >> 4) & 0x7;
    return p;
}

// The masks keep a value from spilling into its neighbour's bits; a name of 5 is stored as 1.
uint16_t CPrintPlaces::ToWord() const
{
    return static_cast<uint16_t>((number & 0x3) | ((name & 0x3) << 2) | ((sizes & 0x7) << 4));
}

CPrintSettings CPrintSettings::FromParams(const CDataBase& db)
{
    CPrintSettings s;
    s.scale = db.m_nPrintScale;
    s.plans = db.m_bComplectCart != 0;
    s.planSpecs = db.m_bComplectSpecCart != 0;
    s.labels = db.m_bComplectMark != 0;
    s.cuttingPlans = db.m_bComplectMar != 0;
    s.withProperties = db.m_bComplectCartRecv != 0;
    s.plansPerPage = db.m_byCountCart;
    s.portrait = db.m_bPrintPortrait != 0;
    // Heights are bytes in tenths of a millimetre, so 35 becomes 3.5.
    s.labelFont = db.m_bySymbolHeight / 10.0f;
    s.planHeaderFont = db.m_bySymbCartHeader / 10.0f;
    s.partNumberFont = db.m_bySymbDetNumb / 10.0f;
    s.partSizesFont = db.m_bySymbDetSizes / 10.0f;
    s.docHeaderFont = db.m_bySymbDocHeader / 10.0f;
    s.tableHeaderFont = db.m_bySymbTableHeader / 10.0f;
    s.docTextFont = db.m_bySymbDocText / 10.0f;
    s.items = static_cast<uint16_t>(db.m_wStructPrint & kItemsAll);
    s.places = CPrintPlaces::FromWord(db.m_wStructArrange);
    return s;
}
