#pragma once
// Support of the import and export tests: a desktop side that answers the
// driver's dialogs from a script and records the progress window, and a
// database fixture with files to import.
#include <deque>
#include <string>
#include <vector>

#include "../data/DbTestSupport.h"
#include "CIKorvo.h"
#include "IExchangeUi.h"
#include "RcrStringIds.h"

struct ProgressLog {
    std::vector<std::string> events;  // "message:...", "percent:...", "range:0-10", "step", "closed"
};

class CRecordedProgress : public IProgressView {
public:
    explicit CRecordedProgress(ProgressLog& log) : m_log(log) { m_log.events.push_back("opened"); }
    ~CRecordedProgress() override { m_log.events.push_back("closed"); }
    void SetMessage(const std::string& text) override { m_log.events.push_back("message:" + text); }
    void SetPercent(const std::string& text) override { m_log.events.push_back("percent:" + text); }
    void SetRange(int lower, int upper) override
    {
        m_log.events.push_back("range:" + std::to_string(lower) + "-" + std::to_string(upper));
    }
    void SetStep(int step) override { m_log.events.push_back("stepsize:" + std::to_string(step)); }
    void StepIt() override { m_log.events.push_back("step"); }

private:
    ProgressLog& m_log;
};

class CScriptedExchangeUi : public IExchangeUi {
public:
    std::string openFile;          // answer of the open dialog ("" cancels)
    std::string saveFile;          // answer of the save dialog ("" cancels)
    bool reportChosen = true;      // false cancels the export dialog
    int report = 0;
    bool openAfter = false;
    std::vector<std::string> opened;  // documents handed to the desktop
    std::string saveProposal;         // what the save dialog proposed
    std::string openFilter;
    int waitCursor = 0;
    ProgressLog progress;

    std::string ChooseOpenFile(const std::string&, const std::string&, const std::string& filter) override
    {
        openFilter = filter;
        return openFile;
    }
    std::string ChooseSaveFile(const std::string&, const std::string&, const std::string& name,
                               const std::string&, const std::string&) override
    {
        saveProposal = name;
        return saveFile;
    }
    bool ChooseReport(int& r, bool& open) override
    {
        r = report;
        open = openAfter;
        return reportChosen;
    }
    std::unique_ptr<IProgressView> OpenProgress() override { return std::make_unique<CRecordedProgress>(progress); }
    void SetWaitCursor(bool on) override { waitCursor += on ? 1 : -1; }
    void OpenDocument(const std::string& path) override { opened.push_back(path); }
};

class ExchangeTest : public DbTest {
protected:
    // Imports `text` as an exchange file named `name` in the work folder.
    void ImportText(const std::string& text, const std::string& name = "in.kvx")
    {
        const std::filesystem::path path = m_files.Path() / name;
        WriteFileBytes(path, text);
        m_ui.openFile = path.string();
        if (m_expectSummary) m_platform.ExpectMessage(StrId::MsgImportSummary);
        CIKorvo driver(m_ui);
        driver.Import();
        m_wroteCurrent = driver.WroteCurrentOrder();
        TakeSummary();
    }
    // The closing summary of an import, taken out of what was shown (tests of
    // the import's own messages see those only); empty when none came.
    void TakeSummary()
    {
        m_summary.clear();
        for (const KMessage& m : m_platform.Shown())
            if (m.stringId == StrId::MsgImportSummary) m_summary = m.text;
        m_platform.TakeShown(StrId::MsgImportSummary);
    }
    // The order or article as the database reads it back.
    std::vector<COrder> ReadLines(const std::string& name, unsigned mode = CDataBase::kModeOrder)
    {
        std::vector<COrder> lines;
        if (m_db.ReadOrderData(name, mode)) m_db.GetOrderData(lines);
        return lines;
    }
    int MaterialIndex(const std::string& name) const
    {
        for (size_t i = 0; i < m_db.m_arMaterial.size(); ++i)
            if (m_db.m_arMaterial[i].m_strName == name) return static_cast<int>(i);
        return -1;
    }
    static std::string Line183(int line) { return "Invalid file format. Error in line" + std::to_string(line); }

    TempDir m_files;  // files handed to the import
    CScriptedExchangeUi m_ui;
    bool m_wroteCurrent = false;
    bool m_expectSummary = true;  // an import that reads its file ends with one
    std::string m_summary;
};
