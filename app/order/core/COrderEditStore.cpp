#include "COrderEditStore.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

int StoreOrderEdit(COrderEditModel& model, const std::string& name, const std::string& info, CInfo& header,
                   std::vector<CManufactured>& articles)
{
    // A total the file cannot hold is refused before anything is stored.
    const int over = model.OverStoredQuantity();
    if (over >= 0) {
        KMessageBox(StrId::MsgQuantityTooLarge, MsgIcon::Exclamation, MsgButtons::Ok, 0,
                    model.Lines()[static_cast<size_t>(over)].m_szNumber);
        return 0;
    }
    const bool plansRenumbered = model.ApplyResult(header, articles);
    if (!pDB->WriteOrderData(name, info, header, articles, model.Lines(), CDataBase::kModeOrder)) return 0;
    pDB->SetCurrentOrderStatus(name, info);
    // The plans name the lines by position: after a deletion the stored
    // plans must follow the stored lines.
    int result = 1;
    if (plansRenumbered && !pDB->WriteCart(model.Host().Plans())) result = 0;
    pDB->SetCurrentOrderStatus(0);
    model.Begin();
    return result;
}
