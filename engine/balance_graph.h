#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/money.h"
#include "engine/result_graph.h"
#include "engine/schedule.h"
#include "engine/table_result.h"
#include "engine/tables.h"

namespace hallbrook {

// The balance at the start of each year of the schedule the last calculation left in `rows`: entry 0
// the principal, entry y the balance after the last payment of year y; as many years as the schedule
// has. Reads no payment row after the last one, so both views give the same balances.
std::vector<Money> BalancesAtYearStarts(TableView view, float yearsToFinal, std::int16_t paymentsPerYear,
                                        const PaymentRows& rows, Money principal);

// The balance graph of a table result: bar n, labelled n, is the balance at the start of year n.
// A one-year loan shows its two balances. The bars of the years whose rate changed are marked and named
// in the note. Raises EngineError when the balances cannot be prepared.
ResultGraph BalanceGraphContent(const TableResult& result, const std::string& currencySymbol);

}  // namespace hallbrook
