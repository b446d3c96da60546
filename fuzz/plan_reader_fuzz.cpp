// Any bytes as a plan file: either a refusal with its reason, or a plan that writes back to itself:
// ReadPlan(WritePlan(p)) == p, and its text written again is the same text. Never a crash, never a
// half-read plan that its own writer cannot give back. A refusal quotes only short pieces of the bytes,
// so it stays one short line however long the names and values in them are.
#include <QByteArray>
#include <string>
#include <variant>

#include "fuzz/fuzz_check.h"
#include "plans/plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hallbrook;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto read = ReadPlan(bytes);
  if (const auto* refusal = std::get_if<PlanRefusal>(&read)) {
    FUZZ_CHECK(!refusal->reason.empty(), "a refusal without a reason");
    FUZZ_CHECK(refusal->reason.size() <= 1000, "a refusal of %zu bytes: %.200s", refusal->reason.size(),
               refusal->reason.c_str());
    FUZZ_CHECK(refusal->reason.find('\n') == std::string::npos, "a refusal of more than one line: %s",
               refusal->reason.c_str());
    return 0;
  }
  const Plan& plan = std::get<Plan>(read);
  const QByteArray written = WritePlan(plan);
  const auto again = ReadPlan(written);
  if (const auto* refusal = std::get_if<PlanRefusal>(&again)) {
    FUZZ_CHECK(false, "its own text refused: %s\n%s", refusal->reason.c_str(), written.constData());
  }
  FUZZ_CHECK(std::get<Plan>(again) == plan, "read back as another plan:\n%s", written.constData());
  const QByteArray rewritten = WritePlan(std::get<Plan>(again));
  FUZZ_CHECK(rewritten == written, "written twice differently:\n%s\n%s", written.constData(), rewritten.constData());
  return 0;
}
