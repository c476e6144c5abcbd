#pragma once
// The import and export driver: made on the stack of one Import or Export
// command, it loads a copy of the current order, runs the command and is
// destroyed. It reaches the database only through pDB and the desktop only
// through IExchangeUi.
#include <string>
#include <vector>

#include "CDataBase.h"
#include "IExchangeUi.h"
#include "Records.h"

class CIKorvo {
public:
    // Loads the current order (empty arrays when it cannot be read).
    explicit CIKorvo(IExchangeUi& ui);
    virtual ~CIKorvo();
    CIKorvo(const CIKorvo&) = delete;
    CIKorvo& operator=(const CIKorvo&) = delete;

    // The Import command: an exchange file or a workbook, chosen by the user.
    void Import();
    // The Export command: one of three report workbooks.
    void Export();
    // The two readers, on the full path of the file.
    void ImpKVX(const std::string& path);
    void ImpExc(const std::string& path);

    // An import wrote this workstation's current order: the program reads it
    // again, as its copy in memory is stale.
    bool WroteCurrentOrder() const { return m_bWroteCurrentOrder; }

    // Cuts the next TAB-separated field off the line.
    static std::string GetData(std::string& line);
    // Record checks; a refusal shows message 183 with the line number.
    static bool CheckMember(const COrder& line, int number);
    static bool CheckMember(const std::string& name, int number);
    static bool CheckMember(const CSheet& sheet, int number);
    static bool CheckMember(const CSheetWaste& rest, int number);
    // Appends the material unless the list holds one of exactly that name.
    static void AddMaterial(const CMaterial& material, std::vector<CMaterial>& list);
    // Column letters and row number: "B" and 7 give "B7".
    static std::string GetAddrCell(const std::string& column, int row);
    // Message 183 with the line number appended.
    static void ReportLine(int number);

    std::vector<COrder> m_arOrder;
    std::vector<CCart> m_arCart;
    CRouteList m_arMar;
    std::string m_strOrderName;
    std::string m_strOrderInfo;
    CInfo m_infoOrder;
    std::vector<CManufactured> m_arManufactured;
    std::vector<std::string> m_arKeyword;

private:
    IExchangeUi& m_ui;
    bool m_bWroteCurrentOrder = false;
};
