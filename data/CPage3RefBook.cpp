/*
 * Runs the page wholly through the shared Bind, with no properties button and no handler for a
 * double click.
 */
#include "CPage3RefBook.h"

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "ui_CPage3RefBook.h"

CPage3RefBook::CPage3RefBook() : ui(new Ui::CPage3RefBook), m_model(*pDB)
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    Bind(ui->editName, ui->list, ui->buttonAdd, ui->buttonDelete, nullptr, m_model, StrId::PartName);
}

CPage3RefBook::~CPage3RefBook() = default;
