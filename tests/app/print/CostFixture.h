#pragma once
// The order of the cost estimate tests, with its database in a temporary
// folder: millimetres, areas in square metres, cuts and edging in metres,
// VAT 20 %, a cut price of 1.50. Two materials share the name "Oak"; plan 0
// cuts two sheets of the first and leaves one rest, plan 1 is the second
// Oak, plan 2 the first again; two parts carry 2 m of "Edge A".
#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CScriptedPlatform.h"
#include "CVornakApp.h"
#include "TempDir.h"

struct CostFixture : ::testing::Test {
    CScriptedPlatform platform;
    TempDir dir;
    CDataBase db;
    CVornakApp app;

    CostFixture()
    {
        db.m_strPathDb = dir.Folder();
        db.m_strOrderName = "Kitchen";
        db.m_nUnits = 0;
        db.m_nUnitSize = 0;
        db.m_nUnitSquare = 2;
        db.m_nDigitSquare = 2;
        db.m_nUnitCut = 2;
        db.m_nDigitCut = 2;
        db.m_fEntNDS = 20;
        db.m_fCutPrice = 1.5f;
        db.m_fEdgeAllowance = 0;
        db.m_arMaterial = {CMaterial("Oak"), CMaterial("Oak"), CMaterial("Birch")};
        db.m_arMaterial[0].m_fCost = 12.35f;
        CEdge edge("Edge A", 0.5f, 0);
        edge.m_fAllowance = 0;
        db.m_arEdge = {CEdge("Unused", 1, 0), edge};
        db.m_arWaste.clear();
        db.m_arSheet.clear();
        app.m_strOrderName = "Kitchen";
        app.m_orderInfo.m_nAmount = 1;
        // Plan 0: two sheets of the first Oak leaving one rest; plan 1 the
        // second Oak; plan 2 the first Oak again.
        app.m_plans = {Sheet(2000, 1000, 2, 0), Sheet(1000, 1000, 1, 1), Sheet(1000, 1000, 1, 0)};
        app.m_routes.resize(3);
        CSheetWaste rest;
        rest.m_nNumber = 1;
        rest.m_fLength = 500;
        rest.m_fWidth = 1000;
        rest.m_fThick = 16;
        rest.m_nAmount = 1;
        rest.m_nCart = 0;
        rest.m_szOrder = "Kitchen";
        db.m_arWaste = {rest};
        // Two parts with edging on one long side: 2 m of "Edge A".
        COrder line;
        line.m_szManufactured = "- not in article -";
        line.m_fLength = 1000;
        line.m_fWidth = 300;
        line.m_nAmount = 2;
        line.m_abEdge[0] = 1;
        line.m_anEdge[0] = 1;
        app.m_orderParts = {line};
    }

    static CCart Sheet(float length, float width, int amount, int material)
    {
        CCart c;
        c.m_fLength = length;
        c.m_fWidth = width;
        c.m_fThick = 16;
        c.m_nAmount = amount;
        c.m_nMaterial = material;
        return c;
    }
};
