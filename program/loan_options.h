#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/table_result.h"

namespace hallbrook {

// What a command line asks for.
enum class Command { Schedule, Report, Help, Version };
enum class OutputFormat { Text, Csv };
// The report's paper: the locale's country's (Letter or A4), or the one named.
enum class Paper { Local, Letter, A4 };

// A parsed command line: the loan as the Mortgage Tables screen (or, with --months, the Personal Loan
// Tables screen) would hold it after its fields were typed and left, and where the output goes.
struct LoanRequest {
  Command command = Command::Help;
  TableEntries entries;
  OutputFormat format = OutputFormat::Text;
  std::string pdfPath;         // report: the PDF to write
  std::string header;          // report: the one-line header the printer's dialog would ask for
  Paper paper = Paper::Local;  // report: --paper
};

// What the command line cannot hold: one line that names the option.
struct OptionError {
  std::string message;
};

// What a loan takes from the program's state when the line does not say: the settings' compounding,
// the day count every run starts with and today's date for the first payment.
struct LoanDefaults {
  std::int16_t compoundingChoice = 0;
  DayCount dayCount;
  Date today{};
};

// Reads the arguments after the program's name. The values are read as the screen's fields read what
// is typed, and refused where the screen would refuse them.
std::variant<LoanRequest, OptionError> ParseLoanOptions(const std::vector<std::string>& arguments,
                                                        const LoanDefaults& defaults);

// The text of --help.
std::string UsageText();

}  // namespace hallbrook
