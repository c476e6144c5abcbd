/*
 * Takes the values to show from an order line, checks the number entered for the new part and
 * builds the new line. MakeLine does not check anything itself, so Check must have returned 0 for
 * the same number first.
 */
#include "CAddPartModel.h"

#include "ArticleName.h"
#include "CTextCount.h"

CAddPartModel CAddPartModel::FromLine(const COrder& line)
{
    CAddPartModel m;
    m.m_strArticle = line.m_szManufactured;
    m.m_fLength = line.m_fLength;
    m.m_fWidth = line.m_fWidth;
    m.m_fThick = line.m_fThick;
    m.m_nQuantity = line.m_nAmount;
    m.m_strFibre = line.GetFibreStr();
    m.m_strMaterial = line.GetMaterialStr();
    m.m_strName = line.m_szName;
    return m;
}

int CAddPartModel::Check(const std::vector<COrder>& orderLines) const
{
    if (CharCount(m_strNumber) > kMaxNumberChars) return kMsgTooLong;
    if (m_strNumber.empty()) return kMsgEmpty;
    for (const COrder& line : orderLines)
        if (SameArticleName(line.m_szManufactured, m_strArticle) && line.m_szNumber == m_strNumber) return kMsgTaken;
    return 0;
}

COrder CAddPartModel::MakeLine(const COrder& from) const
{
    // Copies the whole source line, so properties that FromLine does not show are carried over as
    // well.
    COrder line = from;
    line.m_szNumber = m_strNumber;
    return line;
}
