#pragma once
// The program itself over a database folder of the test's own: the start-up
// fixture's folder and current order, then the application object with its
// main frame, started without the splash and ended whatever the test did.
#include <memory>

#include "CDataBase.h"
#include "CKorvoApp.h"
#include "CMainFrame.h"
#include "ModalDriver.h"
#include "StartUpFixture.h"

class ProgramTest : public StartUpTest {
protected:
    // Starts the program on the current order `order` of the folder; the
    // material catalogue then holds "Oak" alone unless `keepCatalogue`.
    void StartProgram(const std::string& order = "Kitchen", bool keepCatalogue = false)
    {
        m_platform.SetSetting("Settings", "Order", order);
        m_db = std::make_unique<CDataBase>();
        m_korvo = std::make_unique<CKorvoApp>(false);
        m_korvo->SetShowSplash(false);
        ASSERT_TRUE(m_korvo->InitInstance());
        if (!keepCatalogue) pDB->m_arMaterial = {CMaterial("Oak")};
        m_frame = m_korvo->MainFrame();
    }
    void TearDown() override
    {
        CloseAllModals();
        if (m_korvo) m_korvo->ExitInstance();
        m_korvo.reset();
    }

    std::unique_ptr<CKorvoApp> m_korvo;
    CMainFrame* m_frame = nullptr;
};
