#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/affordability.h"
#include "engine/affordability_texts.h"
#include "program/loan_options.h"  // OutputFormat, OptionError

namespace hallbrook {

// A parsed `hallbrook afford` line: the entries as the options typed them, and where the output goes.
struct AffordRequest {
  bool help = false;
  AffordabilityEntries entries;
  OutputFormat format = OutputFormat::Text;
  std::string planPath;      // --plan: the affordability plan the entries start from
  std::string savePlanPath;  // --save-plan: where the plan of these entries is written
};

// The file --plan names (the last one given) among the arguments after "afford", found before the
// options are read; nothing without one.
std::optional<std::string> AffordPlanOption(const std::vector<std::string>& arguments);

// Reads the arguments, "afford" first. Numbers are read as the entry fields read what is typed; the
// entries are then checked as Calculate checks them, the refusal naming the option of its field.
// `plan`, the entries of the plan --plan names (read by the caller), takes the place of the options
// before --plan; the options after it override it.
std::variant<AffordRequest, OptionError> ParseAffordOptions(const std::vector<std::string>& arguments,
                                                            const std::optional<AffordabilityEntries>& plan);

// The figures one a line: the label and the figure as the result shows it, the figures lined up at
// the right; a figure with nothing to show is left out.
std::string AffordText(const std::vector<AffordabilityLine>& lines);
// label,value lines (CR LF), values plain (amounts with a point and no grouping, percents as numbers,
// the date yyyy-mm-dd), every figure listed, an empty value where there is none.
std::string AffordCsv(const std::vector<AffordabilityLine>& lines);

}  // namespace hallbrook
