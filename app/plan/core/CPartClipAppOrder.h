#pragma once
// The clipboard commands' order in the program: the application object's
// current order and clipboard, written through the database.
#include "CPartClip.h"

class CVornakApp;
class CDataBase;

class CPartClipAppOrder : public IPartClipOrder {
public:
    CPartClipAppOrder(CVornakApp* app, CDataBase* db) : m_app(app), m_db(db) {}

    std::vector<COrder>& Lines() override;
    std::vector<CCart>& Plans() override;
    RClip& Clip() override;
    int OrderMultiplicity() const override;
    int ArticleQuantity(const std::string& article) const override;
    float SheetArea(float lengthTimesWidth) const override;
    bool WriteOrderAndPlans() override;

private:
    CVornakApp* m_app;
    CDataBase* m_db;
};
