#pragma once
// The desktop side of the import and export driver: Qt file dialogs, the
// export dialog, the progress window, the wait cursor and the desktop's
// application for a written workbook.
#include "IExchangeUi.h"

class QWidget;

class CExchangeUi : public IExchangeUi {
public:
    explicit CExchangeUi(QWidget* parent = nullptr) : m_parent(parent) {}
    ~CExchangeUi() override;

    std::string ChooseOpenFile(const std::string& title, const std::string& folder,
                               const std::string& filter) override;
    std::string ChooseSaveFile(const std::string& title, const std::string& folder, const std::string& name,
                               const std::string& extension, const std::string& filter) override;
    bool ChooseReport(int& report, bool& openFile) override;
    std::unique_ptr<IProgressView> OpenProgress() override;
    void SetWaitCursor(bool on) override;
    void OpenDocument(const std::string& path) override;

    // "Text|*.a *.b|Other|*.c||" as Qt's "Text (*.a *.b);;Other (*.c)".
    static std::string QtFilter(const std::string& filter);

private:
    QWidget* m_parent;
    int m_nWaitCursors = 0;
};
