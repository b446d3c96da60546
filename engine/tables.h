#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/engine_error.h"
#include "engine/money.h"

namespace hallbrook {

// A fixed table of values, rows 0..Rows-1 and columns 0..Cols-1, all zero (or empty) when created.
// Every access is bounds-checked: an index beyond the table raises EngineError, never a stray write.
template <typename Cell, std::size_t Rows, std::size_t Cols>
class Table {
 public:
  static constexpr std::size_t kRows = Rows;
  static constexpr std::size_t kColumns = Cols;

  Cell& at(std::size_t row, std::size_t column) { return cells_[Index(row, column)]; }
  const Cell& at(std::size_t row, std::size_t column) const { return cells_[Index(row, column)]; }
  // A whole row, checked once: for loops that write every column of a row.
  std::span<Cell, Cols> row(std::size_t row) { return std::span<Cell, Cols>(&cells_[Index(row, 0)], Cols); }

 private:
  static std::size_t Index(std::size_t row, std::size_t column) {
    if (row >= Rows || column >= Cols) throw EngineError::Arithmetic();
    return row * Cols + column;
  }
  std::array<Cell, Rows * Cols> cells_{};
};

// One row per payment of the last schedule (the longest, 40 years weekly, has 2,080 payments).
// Columns: 0 year label, 1 payment (or year) number, 2 interest, 3 principal, 4 balance,
// 5 cumulative interest, 6 cumulative principal, 7 date as a day number. Row 0 stays zero.
using PaymentRows = Table<Money, 2101, 8>;

// One row per year of the last schedule: 1 year number, 2 interest in the year, 3 principal in the
// year, 4 balance after the year's last payment, 5 and 6 the cumulative figures at that payment.
using YearRows = Table<Money, 46, 8>;

// The additional payment of each year: row y is year y; column 1 its year number, column 2 the amount.
using ExtraPayments = Table<Money, 46, 3>;
inline constexpr std::size_t kExtraYearColumn = 1;
inline constexpr std::size_t kExtraAmountColumn = 2;

// Numbers years 1 to `years` in the year column: the years the Additional Payments dialog offers for
// a term of that many years. Renumbered on every use, so a lengthened term shows its later years.
inline void NumberExtraPaymentYears(ExtraPayments& extra, int years) {
  for (int year = 1; year <= years; ++year) extra.at(year, kExtraYearColumn) = Money::FromWhole(year);
}

// How many of years 1 to `years` have an additional payment: the rows the applied-payment list takes.
inline std::int16_t CountExtraPayments(const ExtraPayments& extra, int years) {
  std::int16_t count = 0;
  for (int year = 1; year <= years; ++year) {
    if (extra.at(year, kExtraAmountColumn) > Money()) ++count;
  }
  return count;
}

// Column indexes of PaymentRows and YearRows, named for readability.
namespace column {
inline constexpr std::size_t kYearLabel = 0;
inline constexpr std::size_t kNumber = 1;
inline constexpr std::size_t kInterest = 2;
inline constexpr std::size_t kPrincipal = 3;
inline constexpr std::size_t kBalance = 4;
inline constexpr std::size_t kCumulativeInterest = 5;
inline constexpr std::size_t kCumulativePrincipal = 6;
inline constexpr std::size_t kDate = 7;
}  // namespace column

}  // namespace hallbrook
