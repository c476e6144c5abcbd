// Conversion of database files of the older format.
#include "CDataBase.h"

int CDataBase::ConvertData(const std::string&, unsigned) { return 0; }
int CDataBase::ConvertDataMaterial() { return 0; }
int CDataBase::ConvertDataEdge() { return 0; }
int CDataBase::ConvertDataSheet() { return 0; }
int CDataBase::ConvertDataWaste() { return 0; }
int CDataBase::ConvertDataParam() { return 0; }
int CDataBase::ConvertDataCart(std::vector<CCart>&) { return 0; }
