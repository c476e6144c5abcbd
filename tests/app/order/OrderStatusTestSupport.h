#pragma once
// A database in a temporary folder with a small catalogue for the status,
// materials available and analysis tests: metric millimetres, areas in
// square metres, cuts in metres.
#include "CDataBase.h"
#include "CScriptedPlatform.h"
#include "TempDir.h"

class OrderStatusDatabase {
public:
    OrderStatusDatabase()
    {
        platform.SetSetting("Settings", "PathDataBase", dir.Folder());
        db.m_nUnits = 0;
        db.m_nUnitSize = 0;
        db.m_nDigitSize = 0;
        db.m_nUnitThick = 0;
        db.m_nDigitThick = 1;
        db.m_nUnitSquare = 2;
        db.m_nDigitSquare = 2;
        db.m_nUnitCut = 2;
        db.m_nDigitCut = 2;
        db.m_arMaterial.clear();
        db.m_arEdge.clear();
        db.m_arSheet.clear();
        db.m_arWaste.clear();
    }

    static CSheetWaste Rest(int number, float length, float width, int material, const std::string& reservedBy = {})
    {
        CSheetWaste rest;
        rest.m_nNumber = number;
        rest.m_fLength = length;
        rest.m_fWidth = width;
        rest.m_fThick = 16;
        rest.m_nMaterial = material;
        rest.m_nAmount = 1;
        rest.m_szOrderUse = reservedBy;
        return rest;
    }

    CScriptedPlatform platform;
    TempDir dir;
    CDataBase db;
};
