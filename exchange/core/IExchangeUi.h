#pragma once
// What the import and export driver asks of the desktop: file dialogs, the
// report choice, a progress window, the wait cursor and opening a written
// workbook. The library's windows implement it on Qt; tests script it.
#include <memory>
#include <string>

#include "KProgress.h"

class IExchangeUi {
public:
    virtual ~IExchangeUi() = default;

    // Filters are pairs of display text and patterns separated by "|",
    // patterns by blanks, ended by "||". Both give "" when cancelled.
    virtual std::string ChooseOpenFile(const std::string& title, const std::string& folder,
                                       const std::string& filter) = 0;
    // `extension` (no dot) is added to a name typed without one. The dialog
    // does not ask about an existing file: the driver does, for the file it
    // really writes.
    virtual std::string ChooseSaveFile(const std::string& title, const std::string& folder,
                                       const std::string& name, const std::string& extension,
                                       const std::string& filter) = 0;
    // The export dialog: the report (0, 1, 2) and "Open file after data
    // exported"; false on Cancel.
    virtual bool ChooseReport(int& report, bool& openFile) = 0;
    // A progress window shown at once; closed when the object ends.
    virtual std::unique_ptr<IProgressView> OpenProgress() = 0;
    virtual void SetWaitCursor(bool on) = 0;
    // Opens a file with the desktop's application for it.
    virtual void OpenDocument(const std::string& path) = 0;
};
