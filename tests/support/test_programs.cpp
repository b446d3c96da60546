// The main of a folder's test program: the first argument names the test file whose tests run.
#include "tests/support/test_programs.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace hallbrook::testing {
namespace {

std::map<std::string, TestMain>& Programs() {
  static std::map<std::string, TestMain> programs;
  return programs;
}

std::string FileName(const char* path) {
  std::string name = path;
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

TestProgram::TestProgram(const char* sourceFile, TestMain run) {
  if (!Programs().emplace(FileName(sourceFile), run).second) {
    std::fprintf(stderr, "Two test files are named %s\n", FileName(sourceFile).c_str());
    std::abort();
  }
}

}  // namespace hallbrook::testing

int main(int argc, char* argv[]) {
  const auto& programs = hallbrook::testing::Programs();
  const auto found = argc > 1 ? programs.find(argv[1]) : programs.end();
  if (found == programs.end()) {
    std::fprintf(stderr, "Usage: %s TEST [Qt Test options]; the tests here:\n", argv[0]);
    for (const auto& [name, run] : programs) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // The test sees its options as its own program saw them.
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  arguments.push_back(nullptr);
  int count = argc - 1;
  return found->second(count, arguments.data());
}
