#pragma once
// The order editor's "Add Article...": the article list for adding, a name
// new in the order, the two-step wizard, then the article's lines appended
// to the order and its record to the editor's articles. Nothing reaches the
// order before step 2 ends with OK.
#include <QWidget>

class CVornakApp;
class COrderEditModel;

// True when the article was added.
bool AddArticleToOrder(CVornakApp& app, COrderEditModel& order, QWidget* parent = nullptr);
// The same after the article list: the lines are `app.m_articleParts`.
bool AddArticleLines(CVornakApp& app, COrderEditModel& order, QWidget* parent = nullptr);
