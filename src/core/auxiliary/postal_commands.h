#pragma once
// "zip": the postal code of the customer block to its address ("zxa") and
// the address to its postal code ("axz"), with the postal-code file of
// App().PostalDbPath.
#include <QString>

namespace lks {

// Fills 住所１ of the customer block from its 郵便番号.
void ZipToAddress();
// Fills 郵便番号 of the customer block from its 住所１.
void AddressToZip();
// The part of the customer block's 住所１ the address search uses.
QString SearchAddress();

void RegisterPostalCommands();

}  // namespace lks
