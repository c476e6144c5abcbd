// Stored images of the records, written and read from their field tables
// (RecordFields.h).
#include "RecordFields.h"

// The result tells whether every text fitted the stored code page, so callers should look at it
// before keeping the image. The buffer must hold kImageSize bytes.
bool CInfo::ToImage(uint8_t* p) const { return StoreImage(*this, p); }
void CInfo::FromImage(const uint8_t* p) { LoadImage(*this, p); }

bool CManufactured::ToImage(uint8_t* p) const { return StoreImage(*this, p); }
void CManufactured::FromImage(const uint8_t* p) { LoadImage(*this, p); }

bool COrder::ToImage(uint8_t* p) const { return StoreImage(*this, p); }
void COrder::FromImage(const uint8_t* p) { LoadImage(*this, p); }

// This record has no text field, so no character can fail to convert and the result is dropped.
void CDtl::ToImage(uint8_t* p) const { StoreImage(*this, p); }
void CDtl::FromImage(const uint8_t* p) { LoadImage(*this, p); }

void CCut::ToImage(uint8_t* p) const { StoreImage(*this, p); }
void CCut::FromImage(const uint8_t* p) { LoadImage(*this, p); }

void CCart::ToImage(uint8_t* p) const { StoreImage(*this, p); }
void CCart::FromImage(const uint8_t* p) { LoadImage(*this, p); }

void CSheet::ToImage(uint8_t* p) const { StoreImage(*this, p); }
void CSheet::FromImage(const uint8_t* p) { LoadImage(*this, p); }

// Not virtual: called through a CSheet reference, the base version runs and handles only the
// 28-byte sheet image.
bool CSheetWaste::ToImage(uint8_t* p) const { return StoreImage(*this, p); }
void CSheetWaste::FromImage(const uint8_t* p) { LoadImage(*this, p); }
