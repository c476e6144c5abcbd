#include "CEdgePropsModel.h"

#include "CDataBase.h"
#include "RcrStringIds.h"

CEdgePropsModel::Field CEdgePropsModel::CheckRanges(float allowance, float cost, int* messageId)
{
    Field failed = kNone;
    int id = 0;
    if (!(allowance >= 0.0f && allowance <= 100.0f))
        failed = kAllowance, id = StrId::MsgBadAllowance;
    else if (!(cost >= 0.0f && cost <= 99999999.0f))
        failed = kCost, id = StrId::MsgBadPrice;
    if (messageId) *messageId = id;
    return failed;
}

bool CEdgePropsModel::SetDefault(float allowance, CDataBase& db, int* messageId)
{
    if (CheckRanges(allowance, 0, messageId) != kNone) return false;
    db.m_fEdgeAllowance = allowance;
    db.WriteParam();
    return true;
}
