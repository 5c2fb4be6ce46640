#pragma once
// Commands that change the whole shown document at once, each after its
// question: "gtx" every cost unit price into the unit price, "dts" one date
// (chosen in the calendar, "cal") on all eight document kinds, "dtc" those
// eight dates cleared.
namespace lks {

void ReflectCostPricesOfDocument();
void SetAllDocumentDates();
void ClearAllDocumentDates();

// Registers the codes above with the command table.
void RegisterFillCommands();

}  // namespace lks
