#pragma once
// The one database object: database folder, current order, catalogues,
// stock, the read buffer of the order files and the parameter block (every
// setting of the system, stored in "param.kvf"). Reached through pDB.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CCuttingValues.h"
#include "DbFile.h"
#include "Records.h"

// The cutting routes of an order: one route (array of cuts) per plan, with the
// plan's index. Owned by whoever holds the list; routes live in memory only.
using CRouteList = std::vector<std::vector<CCut>>;

class CDataBase {
public:
    // Sets pDB to the new object. A further object (a second workstation in a
    // test) is pDB while it lives; its destructor gives pDB back to the object
    // that held it before, so objects must end in reverse order of creation.
    CDataBase();
    virtual ~CDataBase();
    CDataBase(const CDataBase&) = delete;
    CDataBase& operator=(const CDataBase&) = delete;

    std::string m_strPathDb;     // database folder, with one trailing "/"
    std::string m_strOrderName;  // current order of this workstation, or string 51000
    std::string m_strOrderInfo;  // its "Additional information" text
    CInfo m_infoOrder;           // header of the current order

    // ---- Parameter block (its stored layout: RecordFields.h) ----
    static constexpr size_t kParamSize = 508;
    static constexpr size_t kPasswordSize = 51;
    std::array<uint8_t, kPasswordSize> m_szPassword{};  // hashed password, first byte 0 = none
    std::array<uint8_t, 13> m_abReserved{};
    float m_fDistBorderTop = 0;       // edge trims 0..30
    float m_fDistBorderBottom = 0;
    float m_fDistBorderLeft = 0;
    float m_fDistBorderRight = 0;
    int32_t m_bCutEdgeWaste = 0;      // trim the edges of rests too
    float m_fWidCut = 0;              // saw kerf 0..15
    int32_t m_nNestDirect = 0;        // 0 X, 1 Y, 2 combined
    int32_t m_bThroughCut = 0;
    int32_t m_bDifMin = 0;
    float m_fDifMin = 0;
    int32_t m_bWidCutMin = 0;
    float m_fWidCutMin = 0;
    int32_t m_bNestQuick = 0;         // fast nesting
    int32_t m_bAmountCart = 0;        // equal consecutive plans merge
    int32_t m_bWasteNest = 0;         // nest on free rests too
    int32_t m_bWasteNestPrior = 0;    // rests before whole sheets
    int32_t m_bCutMax = 0;
    float m_fCutMax = 0;
    int32_t m_bWasteSave = 0;
    float m_fLenWaste = 0;
    float m_fWidWaste = 0;
    int32_t m_bWasteView = 0;
    int32_t m_bMarView = 0;
    int32_t m_nReserved396 = 0;
    int32_t m_bScaleFit = 0;
    int32_t m_bScaleCommon = 0;
    float m_fScaleCommon = 0;         // -1 = not yet set
    int32_t m_bSizeView = 0;
    int32_t m_bEdgeView = 0;
    int32_t m_nPrintScale = 0;
    int32_t m_bPrintPortrait = 0;
    int32_t m_bComplectCart = 0;
    int32_t m_bComplectSpecCart = 0;
    int32_t m_bComplectMark = 0;
    int32_t m_bComplectMar = 0;
    int32_t m_bComplectCartRecv = 0;
    uint8_t m_byCountCart = 0;
    uint8_t m_bySymbolHeight = 0;
    uint8_t m_bySymbDetNumb = 0;
    uint8_t m_bySymbDetSizes = 0;
    uint8_t m_bySymbCartHeader = 0;
    uint8_t m_bySymbDocHeader = 0;
    uint8_t m_bySymbTableHeader = 0;
    uint8_t m_bySymbDocText = 0;
    uint16_t m_wStructPrint = 0;
    uint16_t m_wStructArrange = 0;
    std::string m_szCostNumber;
    std::string m_szCostCustomer;
    std::string m_szEntName;
    std::string m_szEntAddress;
    std::string m_szEntTel;
    std::string m_szEntFax;
    std::string m_szEntCurrency;
    uint8_t m_byPadding459 = 0;
    float m_fCutPrice = 0;
    float m_fEntNDS = 0;              // VAT percent
    int32_t m_nUnits = 0;             // 0 metric, 1 inch
    int32_t m_nUnitSize = 0;
    int32_t m_nDigitSize = 0;
    int32_t m_nUnitThick = 0;
    int32_t m_nDigitThick = 0;
    int32_t m_nUnitSquare = 0;
    int32_t m_nDigitSquare = 0;
    int32_t m_nUnitCut = 0;
    int32_t m_nDigitCut = 0;
    float m_fEdgeAllowance = 0;
    // ---- end of the parameter block ----

    uint8_t m_byAccess = 0;  // 40 when the database folder exists, else 0

    // ---- Catalogue and stock dialogs (CDataBaseEdit.cpp) ----
    // Runs the "Catalogues" sheet at a page in a mode; IDOK or IDCANCEL.
    int EditRef(int page, int mode);
    // Runs the "Sheets" dialog over the sheet file as it is now; Cancel
    // re-reads the file, OK writes it unless another workstation changed it
    // meanwhile (WriteSheetIfUnchanged).
    void EditSheet();
    // Runs the "Rests" dialog the same way (WriteWasteIfUnchanged).
    void EditWaste();
    // Runs the "Options" sheet, first at page `page` (0 General, 1 Rests,
    // 2 View, 3 Print, 4 Location, 5 Company Settings): 0 after Cancel (the
    // parameter file read again), 1 after OK, 2 after OK with a new database
    // folder (catalogues, stock and current order then come from there).
    int EditParam(int page);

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

    // Sets the main window's title (installed by the program; none in tests).
    std::function<void(const std::string&)> m_fnSetTitle;

    // ---- Parameter block and parameter file "param.kvf" (working directory) ----
    static constexpr int kVersion = 410;     // current format
    static constexpr int kOldVersion = 405;  // format converted on reading
    static constexpr const char* kParamFile = "param.kvf";
    // 0 read or defaults written; 1 an old file converted and rewritten; -1
    // when the file could not be opened (message 50006, defaults in memory,
    // the file left alone), or the defaults or the converted file could not
    // be written.
    int ReadParam();
    // 1 written; 0 failed (message shown, the old file intact). A password
    // field in the older form is replaced by the hashed form.
    int WriteParam();
    // The start-up load: parameters, catalogues, stock, current order.
    void DataBaseInit();
    // Sets every field that has a default (the others are kept).
    void SetParamDefaults();
    // Loads the cutting values of material i into the block; false when i is
    // not an index of the material catalogue.
    bool GetMaterialParam(int i);
    // The cutting values of material i as a value, the block left alone; an
    // index outside the catalogue gives the block's own values.
    CCuttingValues CuttingValuesOf(int material) const;
    // The one step that loads a material's cutting values into the block, on
    // the window thread where a plan's material is taken up (plan window,
    // route, measures, rests, the end of a nesting run): the block then holds
    // the values of the material worked on last, the defaults of new
    // materials and of the next write of the parameter file. Returns them.
    CCuttingValues LoadCuttingValues(int material);

    // ---- Database password (field m_szPassword) ----
    bool HasPassword() const { return m_szPassword[0] != 0; }
    // True when the typed text is the password, letter case ignored; true also
    // when the database has no password.
    bool CheckPassword(const std::string& typed) const;
    // Stores the salted hash of the text in lower case; an empty text removes
    // the password. False (field unchanged) when hashing failed.
    bool SetPassword(const std::string& text);
    // True when the field holds a password still in the older form (the next
    // WriteParam replaces it by the hashed form).
    bool IsPasswordInOlderForm() const;

    // ---- Database folder ----
    // Re-reads "Settings"/"PathDataBase" and sets m_strPathDb and m_byAccess.
    void Version();
    // Version(), then true when the folder is usable.
    bool IsAccess();
    // Asks the user for the folder; true when a usable folder is then set.
    bool SetPathDb();
    // Version header "dbvr" + int32: the version of the file, 405 when the
    // header is absent (the reader then stands after the bytes it read).
    static int GetFileVersion(CByteReader& file);
    static void SetFileVersion(CByteWriter& file);
    // Path of a file of the database folder.
    std::string DbPath(const std::string& fileName) const { return m_strPathDb + fileName; }

    // ---- Catalogue and stock files ----
    // What this workstation knows of a list file. A list whose read failed
    // is the last good one, kept in memory but never written over the file;
    // the digest tells whether the file changed since it was read or written.
    struct CListFile {
        bool readFailed = false;
        bool known = false;    // present and digest hold
        bool present = false;  // the file existed
        uint64_t digest = 0;
    };
    CListFile m_fileMaterial, m_fileEdge, m_fileSheet, m_fileWaste, m_fileNameDtl;

    static constexpr size_t kMaterialRecord = 601;
    static constexpr size_t kEdgeRecord = 301;
    static constexpr size_t kNameRecord = 33;
    int ReadMaterial();
    int WriteMaterial();
    int ReadEdge();
    int WriteEdge();
    int ReadSheet();
    int WriteSheet();
    int ReadWaste();
    int WriteWaste();
    int ReadNameDtl();
    int WriteNameDtl();
    // A stock change from another workstation is never lost: under the lock
    // file of the stock file the file is read as it is now, `change` is
    // applied to that list, the result written and renamed over the file,
    // and it becomes the list in memory. 1 written; 0 after the message
    // (file and list in memory as they were).
    int UpdateSheet(const std::function<void(std::vector<CSheet>&)>& change);
    int UpdateWaste(const std::function<void(std::vector<CSheetWaste>&)>& change);
    // The same span for the catalogues. A change that leaves the list as the
    // file holds it writes nothing; the list in memory becomes the file's.
    int UpdateMaterial(const std::function<void(std::vector<CMaterial>&)>& change);
    int UpdateEdge(const std::function<void(std::vector<CEdge>&)>& change);
    int UpdateNameDtl(const std::function<void(std::vector<std::string>&)>& change);
    // The stock changes that turned `before` into the list in memory (sheets
    // counted by kind, rests by number), applied to the file as it is now
    // under its lock: a command that changed the list in memory stores its
    // own change only, never another workstation's older state.
    int CommitSheetChange(const std::vector<CSheet>& before);
    int CommitWasteChange(const std::vector<CSheetWaste>& before);
    // The stock dialogs' OK: the list in memory is written only when the file
    // still is what was read; else message 62800 (sheets) or 62801 (rests),
    // the file is read again and -1 returned. 1 written; 0 failed, or the
    // list came from a failed read (the file's message).
    int WriteSheetIfUnchanged();
    int WriteWasteIfUnchanged();
    // Replaces the rests plan `plan` of the current order produced by
    // `rests` (numbered afresh), as one stock change.
    int ReplaceRestsOfPlan(int plan, const std::vector<CSheetWaste>& rests);
    // The smallest positive rest number no rest of `rests` carries.
    static int32_t FreeRestNumber(const std::vector<CSheetWaste>& rests);

    // ---- Catalogue access (by index; deleted entries can be blanked) ----
    int AddData(const CMaterial& entry, bool write);
    int AddData(const CEdge& entry, bool write);
    int AddData(const std::string& name, bool write);
    int AddData(const CSheet& sheet, bool write);
    // A rest numbered 0 or less gets the smallest free number.
    int AddData(CSheetWaste& rest, bool write);
    int AddData(const CSheetWaste& rest, bool write) = delete;  // would number a copy
    int ChangeData(const CMaterial& entry, int i, bool write);
    int ChangeData(const CEdge& entry, int i, bool write);
    int ChangeData(const CSheet& sheet, int i, bool write);
    int ChangeData(const CSheetWaste& rest, int i, bool write);
    bool GetData(int i, CMaterial* out) const;
    bool GetData(int i, CEdge* out) const;
    bool GetData(int i, std::string& out) const;
    bool GetData(int i, CSheet* out) const;
    bool GetData(int i, CSheetWaste* out) const;
    int GetDataIndex(const CMaterial& key) const;
    int GetDataIndex(const CEdge& key) const;
    int GetDataIndex(const std::string& name) const;
    int GetDataIndex(const CSheet& key) const;
    int GetDataIndex(const CSheetWaste& key) const;
    int DeleteData(const CMaterial& key, bool remove, bool write);
    int DeleteData(const CEdge& key, bool remove, bool write);
    int DeleteData(const std::string& name, bool remove, bool write);
    int DeleteData(const CSheet& key, bool remove, bool write);
    int DeleteData(const CSheetWaste& key, bool remove, bool write);
    // Rests produced by plan `plan` of the current order / by any of its plans.
    bool GetWasteList(int plan, std::vector<CSheetWaste>& out) const;
    bool GetWasteList(std::vector<CSheetWaste>& out) const;
    // After plan `plan` of the current order was deleted: later plans' rests
    // refer to the plan one lower.
    void MoveIndexCartInWaste(int plan);

    // ---- Order and article files ----
    static constexpr unsigned kModeOrder = 0;    // ".kvr"
    static constexpr unsigned kModeArticle = 1;  // ".kvi"
    // 0 when the name may be a file stem, else the string id of the refusal.
    static int CheckFileName(const std::string& name);
    // CheckFileName with its message (information icon) shown on refusal.
    static bool IsValidFileName(const std::string& name, int helpId = 0);
    void GetFileList(const char* extension, std::vector<std::string>& list) const;
    int ReadOrderData(const std::string& name, unsigned mode);
    std::string GetOrderData() const { return m_strReadInfo; }
    int GetOrderData(std::vector<COrder>& lines) const;
    int GetOrderData(std::vector<CManufactured>& articles) const;
    int GetOrderData(CInfo* info) const;
    int WriteOrderData(const std::string& name, const std::string& info, CInfo& header,
                       const std::vector<CManufactured>& articles, const std::vector<COrder>& lines,
                       unsigned mode);
    int DeleteOrderData(const std::string& name, unsigned mode);
    // What deleting an order drops besides its file: its plans and routes, the
    // rests it reserved, and its name on the rests its plans produced. 0 when
    // the rest file could not be written (nothing dropped).
    int DeleteOrderPlans(const std::string& name);

    // ---- Current order, opened marks, order list ----
    static constexpr uint8_t kStateFree = 0;
    static constexpr uint8_t kStateOpenedElsewhere = 1;
    static constexpr uint8_t kStateDenied = 2;
    static constexpr uint8_t kStateVanished = 3;
    // Chooses the current order at the start. Reading an order's opened mark
    // and setting it happen under one lock of the order file, so two
    // workstations starting at once cannot both take it without the question.
    int OpenOrder();
    // The program ends before it used the order OpenOrder took (a wrong
    // password): its marks and change time are put back as they were.
    void ReleaseOrderClaim();
    // 0 opened, 1 closed: writes the marks and the change time into the file.
    void SetCurrentOrderStatus(unsigned status);
    int SetCurrentOrderStatus(const std::string& name, const std::string& info);
    void GetOrderList(std::vector<std::string>& names, std::vector<std::string>& infos,
                      std::vector<uint8_t>& states, std::vector<uint8_t>& remain,
                      std::vector<uint32_t>& created);
    int GetCurrentOrderData(std::vector<uint16_t>& materials);
    std::string GetTitleText() const;
    void SetTitle();

    // ---- Plans and routes of the current order ----
    // 0 after message 50013 also when a part of a plan has a size that is
    // not a finite positive number (the list then stays empty).
    int ReadCart(std::vector<CCart>& plans);
    int WriteCart(const std::vector<CCart>& plans);
    int WriteCart(const CCart& plan, int index);
    int ReadMar(CRouteList& routes);
    int CreateFileMar(CRouteList& routes, int count);
    int WriteMar(CRouteList& routes);
    int WriteMar(CRouteList& routes, int index);
    // The order whose plan file ReadCart refused (empty: none). A nesting run
    // does not write over it until it has been kept aside (SetPlansAside).
    std::string m_strPlansRefused;
    bool PlansRefused() const { return !m_strPlansRefused.empty() && m_strPlansRefused == m_strOrderName; }
    // The name the refused plan file of the current order would be kept
    // under: "<order>.pln.damaged", numbered when that is taken.
    std::string PlansAsideName() const;
    // Renames the refused plan file of the current order to PlansAsideName;
    // `lost` gets the plan records it held as far as they can be read
    // (unchecked), so that the stock they took can be given back. 1 done
    // (the header copy then counts no plans); 0 after message 62762.
    int SetPlansAside(std::vector<CCart>& lost, std::string& aside);

    // ---- Conversion of files of the older format ----
    int ConvertData(const std::string& name, unsigned mode);
    int ConvertDataMaterial();
    int ConvertDataEdge();
    int ConvertDataSheet();
    int ConvertDataWaste();
    int ConvertDataParam();
    int ConvertDataCart(std::vector<CCart>& plans);

    // What a span under a lock file came to. Its failure is told only once
    // the lock is let go, so that no message box keeps another workstation
    // waiting.
    struct CSpanOutcome {
        int result = 0;
        DbStatus status = DbStatus::Ok;
        int openMessage = 0;  // shown when the file cannot be opened
        DbFailure failure;    // the file and reason of a failed write
        std::function<void()> after;  // told or done after the lock, when set
    };
    // Runs `span` (which takes and lets go of its lock itself) and then tells
    // its failure. A file busy at another workstation is said to be busy and
    // offered again (message 62820); Cancel gives 0.
    static int RunSpan(const std::string& path, const std::function<CSpanOutcome()>& span);
    // RunSpan of a span made under the file's lock file: a lock that cannot
    // be taken is the span's failure, told with `openMessage`.
    static int RunLockedSpan(const std::string& path, int openMessage, const std::function<CSpanOutcome()>& span);
    // A whole-file write inside a span: the outcome, nothing shown.
    static CSpanOutcome WriteWholeInSpan(const std::string& path, const std::vector<uint8_t>& bytes,
                                         int openMessage);

private:
    // Writes a whole database file atomically; 1 written, else 0 after the
    // message: `openMessage` when the file cannot be opened, 62820 when it is
    // busy, 50004 when the new file cannot be created, 50015 when writing
    // failed.
    static int WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes,
                              int openMessage);
    static void ReportFile(DbStatus status, int openMessage);
    static void ReportFile(DbStatus status, int openMessage, const DbFailure& failure);

public:
    // While one lives on a thread, failed writes of that thread show no
    // message of their own: the caller collects them (DbLastFailure after
    // each write) and tells the user once.
    class CQuietWrites {
    public:
        CQuietWrites();
        ~CQuietWrites();
        CQuietWrites(const CQuietWrites&) = delete;
        CQuietWrites& operator=(const CQuietWrites&) = delete;

    private:
        bool m_bWas;
    };

private:
    // The plan records as the file holds them, unchecked.
    int ReadPlanRecords(std::vector<CCart>& plans);
    void ParamToImage(uint8_t* block) const;
    // Replaces a password field of the older form by the hashed form.
    void UpgradePasswordField();
    void ParamFromImage(const uint8_t* block);
    std::string ParamPath() const;
    std::string OrderPath(const std::string& name, unsigned mode) const;
    std::string PlanPath() const { return m_strPathDb + m_strOrderName + ".pln"; }
    std::string RoutePath() const { return m_strPathDb + m_strOrderName + ".kvc"; }
    // A name that cannot lead out of the database folder (reading, deleting).
    static bool IsSafeStem(const std::string& name);
    // A part line of an order or article file: an article file's lines carry
    // its name; the texts older versions used for "no article" read as
    // LooseArticleName().
    static COrder LineFromImage(const uint8_t* image, const std::string& name, unsigned mode);
    // The articles that follow the header read last (m_infoRead); false when
    // the count is negative or the file holds fewer records.
    bool ReadArticleRecords(CByteReader& in);
    // The counts read last are ones a workshop stores (LineQuantity.h).
    bool CountsStorable() const;
    // Reads an order's header and, when nobody has it opened, sets its
    // opened mark, all under the order file's lock.
    enum class OrderClaim { Taken, OpenedElsewhere, Unreadable };
    OrderClaim ClaimOrder(const std::string& name, CInfo& header);
    std::string m_strClaimed;  // the order OpenOrder marked opened, until released
    CInfo m_claimed;           // its header as it was before
    uint32_t m_tClaimed = 0;   // the change time of the mark
    // Header of an order file, read whole; false when it cannot be read.
    bool ReadOrderHeader(const std::string& name, CInfo& header) const;

    CDataBase* m_pPrevious = nullptr;
};

// The database object, valid from the loading of the library on.
extern CDataBase* pDB;
