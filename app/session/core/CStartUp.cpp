#include "CStartUp.h"

#include "CDataBase.h"
#include "CPasswordCheck.h"
#include "CVornakApp.h"
#include "DbFile.h"
#include "KPlatform.h"
#include "RcrStringIds.h"


bool CStartUp::Run()
{
    m_ui.ShowSplash();
    if (!CreateWindows()) return false;
    m_app.CreateDrawingObjects();
    if (!OpenDatabase()) return false;
    if (!CheckPassword()) {
        pDB->ReleaseOrderClaim();
        return false;
    }
    m_app.LoadStartOrder();
    return true;
}

bool CStartUp::CreateWindows()
{
    m_ui.RegisterPlanWindowType();
    if (!m_ui.CreateMainFrame()) return false;
    m_ui.ShowMainFrame();
    m_app.m_bStarted = 1;
    return true;
}

bool CStartUp::OpenDatabase()
{
    // Without a usable folder nothing is read or written: the user either
    // chooses one or the program ends, silently, as it was asked to.
    if (!pDB->IsAccess()) {
        // A folder remembered but gone is named, so the user knows what to look for.
        const std::string saved = Platform().GetSetting("Settings", "PathDataBase", "");
        if (!saved.empty()) KMessageBox(StrId::MsgDatabaseFolderGone, MsgIcon::Exclamation, MsgButtons::Ok, 0, saved);
        if (!pDB->SetPathDb()) {
            KMessageBox(StrId::MsgNoDatabaseFolder, MsgIcon::Stop);
            return false;
        }
    }
    pDB->DataBaseInit();
    // Said once, at the start: what the user changes could not be stored.
    int error = 0;
    if (!DbCanWriteFolder(pDB->m_strPathDb, error))
        KMessageBox(StrId::MsgFolderNotWritable, MsgIcon::Exclamation, MsgButtons::Ok, 0,
                    DbFailureText({pDB->m_strPathDb, error}));
    pDB->SetTitle();
    m_app.TakeDatabaseSettings();
    return true;
}

bool CStartUp::CheckPassword()
{
    if (!pDB->HasPassword()) return true;
    const bool accepted = RunPasswordCheck([this] { return m_ui.AskPassword(); },
                                           [](const std::string& typed) { return pDB->CheckPassword(typed); });
    // A field of the older form can be turned back into the password; it is
    // replaced by the hashed form as soon as the password has been confirmed.
    if (accepted && pDB->IsPasswordInOlderForm()) pDB->WriteParam();
    return accepted;
}
