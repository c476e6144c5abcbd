// Order and article files.
#include "CDataBase.h"

int CDataBase::OpenOrder() { return 0; }
