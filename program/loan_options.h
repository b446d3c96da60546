#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/refusal.h"
#include "engine/solve.h"
#include "engine/table_result.h"
#include "engine/term_penalty.h"

namespace hallbrook {

// What a command line asks for.
enum class Command { Schedule, Report, Compare, Solve, Penalty, Help, Version };
enum class OutputFormat { Text, Csv };
// The report's paper: the locale's country's (Letter or A4), or the one named.
enum class Paper { Local, Letter, A4 };

// A parsed command line: the loan as the Mortgage Tables screen (or, with --months, the Personal Loan
// Tables screen) would hold it after its fields were typed and left, and where the output goes.
struct LoanRequest {
  Command command = Command::Help;
  LoanEntries loan;
  TableSettings settings;
  OutputFormat format = OutputFormat::Text;
  std::string pdfPath;         // report: the PDF to write
  std::string header;          // report: the one-line header the printer's dialog would ask for
  Paper paper = Paper::Local;  // report: --paper
  std::string planPath;        // --plan: the plan the loan starts from (compare: the comparison to run)
  std::string savePlanPath;    // schedule --save-plan: where the plan of these options is written
  SolveQuestion question;      // solve: --for and its target, --payment or --pay-off-in
  BreakTermEntries breakTerm;  // penalty: --after, --comparison-rate and --variable
};

// What the command line cannot hold: one line that names the option, and the field it types into
// (Field::Option for an option of no one field).
using OptionError = Refusal;

// What a loan takes from the program's state when the line does not say: the settings' compounding,
// the day count every run starts with and today's date for the first payment.
struct LoanDefaults {
  std::int16_t compoundingChoice = 0;
  DayCount dayCount;
  Date today{};
  // The table plan named by --plan, read before the options (reading a file needs Qt, which this
  // reader does without): its loan and settings take the place of the options before --plan, and the
  // options after it override them.
  std::optional<TableEntries> plan;
};

// The file --plan names (the last one given), found before the options are read; nothing without one.
std::optional<std::string> PlanOption(const std::vector<std::string>& arguments);

// Reads the arguments after the program's name. The values are read as the screen's fields read what
// is typed, and refused where the screen would refuse them.
std::variant<LoanRequest, OptionError> ParseLoanOptions(const std::vector<std::string>& arguments,
                                                        const LoanDefaults& defaults);

// An engine's refusal of the request's loan or question as the command line words it: the message
// after the option of the field it names ("hallbrook: --payment: The payment must be above 0."), or
// after the program's name alone for a refusal of no one option.
OptionError OptionRefusal(const Refusal& refusal, const LoanRequest& request);

// The text of --help.
std::string UsageText();

}  // namespace hallbrook
