#pragma once

#include <cstdint>

#include "engine/money.h"
#include "engine/schedule.h"
#include "engine/tables.h"

namespace hallbrook {

// The points of the balance graph from the schedule the last calculation left in `rows`: point 1 is
// the principal, point r the balance after the last payment of year r - 1. Writes the labels
// (column 1) and values (column 5) of rows 1 to count + 1 of `graph` and returns count, the number
// of years of the schedule. Reads no payment row after the last one, so both views give the same
// points.
std::int16_t PrepareBalanceGraph(TableView view, float yearsToFinal, std::int16_t paymentsPerYear,
                                 const PaymentRows& rows, Money principal, GraphData& graph);

}  // namespace hallbrook
