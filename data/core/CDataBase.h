#pragma once
// The one database object: database folder, current order, catalogues,
// stock, the read buffer of the order files and the parameter block (every
// setting of the system, stored in "param.kvf"). Reached through pDB.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Records.h"

class CDataBase {
public:
    CDataBase();
    virtual ~CDataBase();
    CDataBase(const CDataBase&) = delete;
    CDataBase& operator=(const CDataBase&) = delete;

    std::string m_strPathDb;     // database folder, with one trailing "/"
    std::string m_strOrderName;  // current order of this workstation, or string 51000
    std::string m_strOrderInfo;  // its "Additional information" text
    CInfo m_infoOrder;           // header of the current order

    // ---- Parameter block (stored as 508 bytes; offsets within the block) ----
    static constexpr size_t kParamSize = 508;
    static constexpr size_t kPasswordSize = 51;
    std::array<uint8_t, kPasswordSize> m_szPassword{};  // 0: hashed password, first byte 0 = none
    std::array<uint8_t, 13> m_abReserved{};             // 51
    float m_fDistBorderTop = 0;       // 64  edge trims 0..30
    float m_fDistBorderBottom = 0;    // 68
    float m_fDistBorderLeft = 0;      // 72
    float m_fDistBorderRight = 0;     // 76
    int32_t m_bCutEdgeWaste = 0;      // 80  trim the edges of rests too
    float m_fWidCut = 0;              // 84  saw kerf 0..15
    int32_t m_nNestDirect = 0;        // 88  0 X, 1 Y, 2 combined
    int32_t m_bThroughCut = 0;        // 92
    int32_t m_bDifMin = 0;            // 96
    float m_fDifMin = 0;              // 100
    int32_t m_bWidCutMin = 0;         // 104
    float m_fWidCutMin = 0;           // 108
    int32_t m_bNestQuick = 0;         // 112 fast nesting
    int32_t m_bAmountCart = 0;        // 116 equal consecutive plans merge
    int32_t m_bWasteNest = 0;         // 120 nest on free rests too
    int32_t m_bWasteNestPrior = 0;    // 124 rests before whole sheets
    int32_t m_bCutMax = 0;            // 128
    float m_fCutMax = 0;              // 132
    int32_t m_bWasteSave = 0;         // 136
    float m_fLenWaste = 0;            // 140
    float m_fWidWaste = 0;            // 144
    int32_t m_bWasteView = 0;         // 148
    int32_t m_bMarView = 0;           // 152
    int32_t m_nReserved396 = 0;       // 156
    int32_t m_bScaleFit = 0;          // 160
    int32_t m_bScaleCommon = 0;       // 164
    float m_fScaleCommon = 0;         // 168 -1 = not yet set
    int32_t m_bSizeView = 0;          // 172
    int32_t m_bEdgeView = 0;          // 176
    int32_t m_nPrintScale = 0;        // 180
    int32_t m_bPrintPortrait = 0;     // 184
    int32_t m_bComplectCart = 0;      // 188
    int32_t m_bComplectSpecCart = 0;  // 192
    int32_t m_bComplectMark = 0;      // 196
    int32_t m_bComplectMar = 0;       // 200
    int32_t m_bComplectCartRecv = 0;  // 204
    uint8_t m_byCountCart = 0;        // 208
    uint8_t m_bySymbolHeight = 0;     // 209
    uint8_t m_bySymbDetNumb = 0;      // 210
    uint8_t m_bySymbDetSizes = 0;     // 211
    uint8_t m_bySymbCartHeader = 0;   // 212
    uint8_t m_bySymbDocHeader = 0;    // 213
    uint8_t m_bySymbTableHeader = 0;  // 214
    uint8_t m_bySymbDocText = 0;      // 215
    uint16_t m_wStructPrint = 0;      // 216
    uint16_t m_wStructArrange = 0;    // 218
    std::string m_szCostNumber;       // 220, 33 bytes
    std::string m_szCostCustomer;     // 253, 50
    std::string m_szEntName;          // 303, 50
    std::string m_szEntAddress;       // 353, 60
    std::string m_szEntTel;           // 413, 18
    std::string m_szEntFax;           // 431, 18
    std::string m_szEntCurrency;      // 449, 10
    uint8_t m_byPadding459 = 0;       // 459
    float m_fCutPrice = 0;            // 460
    float m_fEntNDS = 0;              // 464 VAT percent
    int32_t m_nUnits = 0;             // 468 0 metric, 1 inch
    int32_t m_nUnitSize = 0;          // 472
    int32_t m_nDigitSize = 0;         // 476
    int32_t m_nUnitThick = 0;         // 480
    int32_t m_nDigitThick = 0;        // 484
    int32_t m_nUnitSquare = 0;        // 488
    int32_t m_nDigitSquare = 0;       // 492
    int32_t m_nUnitCut = 0;           // 496
    int32_t m_nDigitCut = 0;          // 500
    float m_fEdgeAllowance = 0;       // 504
    // ---- end of the parameter block ----

    uint8_t m_byAccess = 0;  // 40 when the database folder exists, else 0

    // ---- Catalogue and stock dialogs (CDataBaseEdit.cpp) ----
    // Runs the "Catalogues" sheet at a page in a mode; IDOK or IDCANCEL.
    int EditRef(int page, int mode);
    // Runs the "Sheets" dialog; Cancel re-reads the sheet file, else it is written.
    void EditSheet();

    std::vector<CEdge> m_arEdge;
    std::vector<CMaterial> m_arMaterial;
    std::vector<CFurniture> m_arFurniture;  // kept empty
    std::vector<std::string> m_arNameDtl;
    std::vector<CSheet> m_arSheet;
    std::vector<CSheetWaste> m_arWaste;

    // Read buffer: the order or article file read last.
    std::string m_strReadInfo;
    CInfo m_infoRead;
    std::vector<CManufactured> m_arReadManufactured;
    std::vector<COrder> m_arReadOrder;

    // Loads the cutting values of material i into the block; false when i is
    // not an index of the material catalogue.
    bool GetMaterialParam(int i);
};

// The database object, valid from the loading of the library on.
extern CDataBase* pDB;
