// The main of a folder's GoogleTest program: the first argument names the test file whose tests
// run, `engine_tests schedule_test [GoogleTest options]`, so that each file stays a ctest of its
// own while the folder is built and linked once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string FileName(const char* path) {
  std::string name = path;
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

// The filter that runs every test defined in `file`, or nothing when it defines none.
std::string TestsOf(const std::string& file) {
  std::string filter;
  const auto& unit = *testing::UnitTest::GetInstance();
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const auto& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const auto& test = *suite.GetTestInfo(t);
      if (FileName(test.file()) != file) continue;
      if (!filter.empty()) filter += ':';
      filter += std::string(suite.name()) + "." + test.name();
    }
  }
  return filter;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "Usage: %s TEST [GoogleTest options]: TEST names a test file, as in schedule_test\n",
                 argv[0]);
    return 2;
  }
  const std::string file = argv[1];
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  arguments.push_back(nullptr);
  int count = argc - 1;
  testing::InitGoogleTest(&count, arguments.data());
  const std::string tests = TestsOf(file);
  if (tests.empty()) {
    std::fprintf(stderr, "No tests here come from a file named %s\n", file.c_str());
    return 2;
  }
  // A filter given on the command line picks among the whole program's tests.
  if (GTEST_FLAG_GET(filter) == "*") GTEST_FLAG_SET(filter, tests);
  return RUN_ALL_TESTS();
}
