#pragma once

// The Qt Test classes of one folder share one program, each ctest naming the class it runs by its
// source file's name: `widgets_tests grid_test [Qt Test options]` runs what grid_test.cpp holds, in
// a process of its own, as its own program did. One program a folder is built, linked and moc'ed
// once instead of once a class.

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

namespace hallbrook::testing {

// What a test file's main did: runs with the arguments that follow the file's name.
using TestMain = int (*)(int argc, char* argv[]);

// Registers `run` under the name of `sourceFile` without its folder and extension.
struct TestProgram {
  TestProgram(const char* sourceFile, TestMain run);
};

}  // namespace hallbrook::testing

#define HALLBROOK_TEST_CONCAT_(a, b) a##b
#define HALLBROOK_TEST_CONCAT(a, b) HALLBROOK_TEST_CONCAT_(a, b)

// HALLBROOK_TEST_FUNCTION(run): the file's tests are what `int run(int, char*[])` runs.
#define HALLBROOK_TEST_FUNCTION(run)                                                                        \
  static const ::hallbrook::testing::TestProgram HALLBROOK_TEST_CONCAT(hallbrookTestProgram_, __COUNTER__)( \
      __FILE__, run);

// HALLBROOK_TEST_PROGRAM(TestObject, Application): what QTEST_MAIN does, as the file's program.
#define HALLBROOK_TEST_PROGRAM(TestObject, Application)                \
  HALLBROOK_TEST_FUNCTION(([](int argc, char* argv[]) -> int {         \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
    Application app(argc, argv);                                       \
    app.setAttribute(Qt::AA_Use96Dpi, true);                           \
    TestObject tc;                                                     \
    QTEST_SET_MAIN_SOURCE_PATH                                         \
    return QTest::qExec(&tc, argc, argv);                              \
  }))

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN.
#define HALLBROOK_TEST_MAIN(TestObject) HALLBROOK_TEST_PROGRAM(TestObject, QApplication)
#define HALLBROOK_TEST_GUILESS_MAIN(TestObject) HALLBROOK_TEST_PROGRAM(TestObject, QCoreApplication)
