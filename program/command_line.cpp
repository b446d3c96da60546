#include "program/command_line.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/app_globals.h"
#include "app/language.h"
#include "app/preferences.h"
#include "app/settings_file.h"
#include "engine/comparison.h"
#include "engine/day_counts.h"
#include "engine/engine_error.h"
#include "plans/plan.h"
#include "program/afford_options.h"
#include "program/cli_text.h"
#include "program/loan_options.h"
#include "program/schedule_output.h"
#include "program/solve_output.h"
#include "reports/report_frame.h"
#include "reports/report_painter.h"
#include "reports/table_report.h"
#include "widgets/date_text.h"
#include "widgets/paper.h"
#include "widgets/seams.h"

namespace hallbrook {
namespace {

constexpr int kDone = 0;
constexpr int kCannotWrite = 1;
constexpr int kRefused = 2;

// The settings the windows would use: the currency symbol, the font of a report and the compounding
// a screen starts with, read from where the windows read them.
void LoadProgramSettings() {
  const QString working = QDir::currentPath();
  if (QDir::setCurrent(QCoreApplication::applicationDirPath())) {
    LoadSettings();
    QDir::setCurrent(working);
  } else {
    LoadSettings();
  }
}

int Refuse(const std::string& message) {
  std::cerr << message << '\n';
  return kRefused;
}

// A message of this file in the language in force, with its %1, %2 ... filled in.
std::string Translated(const char* english, std::initializer_list<std::string_view> values = {}) {
  return Filled(QCoreApplication::translate("CommandLine", english).toStdString(), values);
}

int Print(const std::string& text) {
  std::cout << text;
  std::cout.flush();
  if (std::cout) return kDone;
  std::cerr << Translated(QT_TRANSLATE_NOOP("CommandLine", "hallbrook: the output could not be written"))
            << '\n';
  return kCannotWrite;
}

// A PDF follows no printer's default: the paper named, or the locale's country's.
QPageSize PaperSize(Paper paper) {
  switch (paper) {
    case Paper::Letter:
      return QPageSize(QPageSize::Letter);
    case Paper::A4:
      return QPageSize(QPageSize::A4);
    case Paper::Local:
      break;
  }
  return LocalPaperSize();
}

// Paints the report into a new file beside the target and renames it over the target, so a failure
// leaves no half-written report and an older file as it was.
int WritePdf(const TableResult& result, const LoanRequest& request) {
  const ReportPages pages = TableReportPages(result, ReportSettingsFor(request.header));

  const QString target = QFileInfo(QString::fromStdString(request.pdfPath)).absoluteFilePath();
  QTemporaryFile part(QFileInfo(target).absolutePath() + "/.hallbrook-XXXXXX.pdf");
  if (!part.open()) {
    std::cerr << Translated(QT_TRANSLATE_NOOP("CommandLine", "hallbrook: --pdf: cannot write in %1"),
                            {QFileInfo(target).absolutePath().toStdString()})
              << '\n';
    return kCannotWrite;
  }
  part.close();
  bool painted = false;
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(part.fileName());
    printer.setPageSize(PaperSize(request.paper));
    printer.setCreator("Hallbrook");
    printer.setDocName(QString::fromStdString(TableReportName(result)));
    painted = PaintReport(printer, pages) && printer.printerState() != QPrinter::Error;
  }
  if (!painted || std::rename(QFile::encodeName(part.fileName()).constData(),
                              QFile::encodeName(target).constData()) != 0) {
    std::cerr << Translated(QT_TRANSLATE_NOOP("CommandLine", "hallbrook: --pdf: %1 could not be written"),
                            {target.toStdString()})
              << '\n';
    return kCannotWrite;
  }
  part.setAutoRemove(false);
  // A new file gets what the user's file-creation mask allows, not the private mode of a temporary one.
  const mode_t mask = umask(0);
  umask(mask);
  chmod(QFile::encodeName(target).constData(), 0666 & ~mask);
  return kDone;
}

// Qt's platform start looks into the user's runtime folder and warns on standard error when the
// environment names none it may use (XDG_RUNTIME_DIR unset, as under su or in a service). The report
// uses none, so a folder of its own stands in for the run: created private (0700) under the temporary
// folder and removed at the end. Nothing when the user's folder serves.
std::unique_ptr<QTemporaryDir> PrivateRuntimeFolder() {
  const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
  struct stat status {};
  if (!folder.isEmpty() && stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
      status.st_uid == geteuid() && (status.st_mode & 0777) == 0700) {
    return nullptr;
  }
  auto runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/hallbrook-runtime-XXXXXX");
  if (!runtime->isValid()) return nullptr;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  return runtime;
}

// Names the program and puts the person's language in force in the application just made.
void NameTheProgram() {
  QCoreApplication::setApplicationName("hallbrook");
  QCoreApplication::setApplicationVersion(HALLBROOK_VERSION);
  InstallLanguage(LanguageOf(UserPreferences().Language()));
}

// A loan read and calculated, or the exit status of a run that ends before any output.
struct Calculated {
  LoanRequest request;
  std::shared_ptr<const TableResult> result;
  std::optional<ComparisonPlan> comparison;  // compare: the plan to run
};

std::string PlanName(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

// The plan --plan names, read before the options so that they can override it; a comparison plan for
// the compare command, a table plan for the others. A plan that cannot be used ends the run here.
std::variant<std::optional<Plan>, int> PlanBeforeOptions(const std::vector<std::string>& arguments) {
  const std::optional<std::string> path =
      arguments.front() == "afford" ? AffordPlanOption(arguments) : PlanOption(arguments);
  if (!path || path->empty()) return std::optional<Plan>();
  auto read = ReadPlanFile(QString::fromStdString(*path));
  if (const auto* refusal = std::get_if<PlanRefusal>(&read)) return Refuse("hallbrook: " + refusal->reason);
  const Plan& plan = std::get<Plan>(read);
  // Each kind by the plan's alternative, with the command that runs it; every other command takes a table.
  constexpr std::array<const char*, 3> kRunBy{
      QT_TRANSLATE_NOOP("CommandLine", "%1: a table plan (run it with hallbrook schedule --plan)"),
      QT_TRANSLATE_NOOP("CommandLine", "%1: a comparison plan (run it with hallbrook compare --plan)"),
      QT_TRANSLATE_NOOP("CommandLine", "%1: an affordability plan (run it with hallbrook afford --plan)")};
  static_assert(kRunBy.size() == std::variant_size_v<Plan>);
  const std::string& command = arguments.front();
  const std::size_t wanted = command == "compare" ? 1 : command == "afford" ? 2 : 0;
  if (plan.index() != wanted) {
    return Refuse("hallbrook: " + Translated(kRunBy[plan.index()], {PlanName(*path)}));
  }
  return std::optional<Plan>(plan);
}

std::variant<Calculated, int> Calculate(const std::vector<std::string>& arguments) {
  LoadProgramSettings();
  LoanDefaults defaults;
  defaults.compoundingChoice = Globals().DefaultCompounding;
  // Every run of the windows starts with this day count too.
  defaults.dayCount = kDayCountChoices[kDefaultDayCountChoice].days;
  defaults.today = FromQDate(Today());
  std::optional<ComparisonPlan> comparison;
  if (!arguments.empty()) {
    auto read = PlanBeforeOptions(arguments);
    if (const int* status = std::get_if<int>(&read)) return *status;
    if (const std::optional<Plan>& plan = std::get<std::optional<Plan>>(read)) {
      if (const auto* table = std::get_if<TablePlan>(&*plan)) defaults.plan = TableEntriesOf(*table);
      if (const auto* rows = std::get_if<ComparisonPlan>(&*plan)) comparison = *rows;
    }
  }
  auto parsed = ParseLoanOptions(arguments, defaults);
  if (const auto* error = std::get_if<OptionError>(&parsed)) return Refuse(error->message);
  Calculated calculated{std::move(std::get<LoanRequest>(parsed)), nullptr, std::move(comparison)};
  switch (calculated.request.command) {
    case Command::Help:
      return Print(UsageText());
    case Command::Version:
      return Print("Hallbrook " + QCoreApplication::applicationVersion().toStdString() + "\n");
    case Command::Compare:
    case Command::Solve:
    case Command::Penalty:
      return calculated;
    case Command::Schedule:
    case Command::Report:
      break;
  }
  try {
    calculated.result = CalculateTable(TableEntriesOf(calculated.request.loan, calculated.request.settings));
  } catch (const EngineError& error) {
    return Refuse(std::string("hallbrook: ") + error.what());
  }
  return calculated;
}

// compare --plan: each row calculated in order as a person's Calculate adds it. A row the screen
// would refuse ends the run with its message; nothing is printed.
int RunComparison(const ComparisonPlan& plan, const LoanRequest& request) {
  const std::string& symbol = Globals().CurrencySymbol;
  const DayCount dayCount = DayCountOf(plan.daysInYear);
  ComparisonState state;
  for (std::size_t r = 0; r < plan.rows.size(); ++r) {
    const ComparisonOutcome outcome =
        CalculateComparison(state, ComparisonEntriesOf(LoanEntriesOf(plan.rows[r]), dayCount, symbol));
    if (const auto* refusal = std::get_if<ComparisonRefusal>(&outcome)) {
      return Refuse("hallbrook: " +
                    Translated(QT_TRANSLATE_NOOP("CommandLine", "%1: row %2: %3"),
                               {PlanName(request.planPath), std::to_string(r + 1), refusal->Reason.message}));
    }
  }
  if (request.format == OutputFormat::Csv) return Print(ComparisonCsv(state, symbol));
  return Print(ComparisonText(state, plan.daysInYear, symbol));
}

// solve: the answer's line, then the summary of the loan with the answer applied; a question without
// an answer ends the run with the engine's sentence after the option it concerns.
int RunSolve(const LoanRequest& request) {
  const std::string& symbol = Globals().CurrencySymbol;
  const SolveOutcome outcome = Solve(request.loan, request.settings, request.question);
  if (const auto* refusal = std::get_if<Refusal>(&outcome))
    return Refuse(OptionRefusal(*refusal, request).message);
  const SolveAnswer& answer = std::get<SolveAnswer>(outcome);
  const AnswerTexts texts = AnswerLine(request.question, answer, symbol);
  if (request.format == OutputFormat::Csv) return Print(SolveCsv(texts, *answer.result, symbol));
  return Print(SolveText(texts, *answer.result, symbol));
}

// penalty: the figures of breaking the term after the payment asked.
int RunPenalty(const LoanRequest& request) {
  const auto outcome = BreakTheTerm(request.loan, request.settings, request.breakTerm);
  if (const auto* refusal = std::get_if<Refusal>(&outcome))
    return Refuse(OptionRefusal(*refusal, request).message);
  const std::vector<PenaltyLine> lines =
      PenaltyLines(std::get<PenaltyFigures>(outcome), Globals().CurrencySymbol);
  return Print(request.format == OutputFormat::Csv ? PenaltyCsv(lines) : PenaltyText(lines));
}

// schedule --save-plan: the plan of the options, refused (status 2) when a plan could not hold them
// as they are, so that the file always opens again to the same loan.
int SavePlan(const LoanRequest& request) {
  const std::string name = PlanName(request.savePlanPath);
  const auto text = CheckedPlanText(TablePlanOf(request.loan, request.settings));
  if (const auto* refusal = std::get_if<PlanRefusal>(&text)) {
    return Refuse("hallbrook: --save-plan: " +
                  Translated(QT_TRANSLATE_NOOP("CommandLine", "%1: a plan cannot hold this loan: %2"),
                             {name, refusal->reason}));
  }
  if (const std::optional<PlanRefusal> failed =
          WritePlanText(QString::fromStdString(request.savePlanPath), std::get<QByteArray>(text))) {
    std::cerr << "hallbrook: --save-plan: " << failed->reason << '\n';
    return kCannotWrite;
  }
  return kDone;
}

// afford: the entries read and checked, calculated, then (--save-plan) kept as a plan and printed. A
// refused line or calculation ends the run with status 2 and writes nothing.
int RunAfford(const std::vector<std::string>& arguments) {
  LoadProgramSettings();
  std::optional<AffordabilityEntries> planned;
  auto read = PlanBeforeOptions(arguments);
  if (const int* status = std::get_if<int>(&read)) return *status;
  if (const std::optional<Plan>& plan = std::get<std::optional<Plan>>(read)) {
    planned = std::get<AffordabilityPlan>(*plan).entries;
  }
  auto parsed = ParseAffordOptions(arguments, planned);
  if (const auto* error = std::get_if<OptionError>(&parsed)) return Refuse(error->message);
  const AffordRequest& request = std::get<AffordRequest>(parsed);
  if (request.help) return Print(UsageText());
  const AffordabilityOutcome outcome = CalculateAffordability(request.entries);
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) return Refuse("hallbrook: " + refusal->message);
  if (!request.savePlanPath.empty()) {
    const std::string name = PlanName(request.savePlanPath);
    const auto text = CheckedPlanText(AffordabilityPlan{request.entries});
    if (const auto* refusal = std::get_if<PlanRefusal>(&text)) {
      return Refuse("hallbrook: --save-plan: " +
                    Translated(QT_TRANSLATE_NOOP("CommandLine", "%1: a plan cannot hold these entries: %2"),
                               {name, refusal->reason}));
    }
    if (const std::optional<PlanRefusal> failed =
            WritePlanText(QString::fromStdString(request.savePlanPath), std::get<QByteArray>(text))) {
      std::cerr << "hallbrook: --save-plan: " << failed->reason << '\n';
      return kCannotWrite;
    }
  }
  const std::vector<AffordabilityLine> lines =
      AffordabilityLines(std::get<AffordabilityResult>(outcome), Globals().CurrencySymbol);
  return Print(request.format == OutputFormat::Csv ? AffordCsv(lines) : AffordText(lines));
}

// A plain file argument rather than a command: a name ending in the plan's suffix, or any file that
// exists under a name that is no command (a file manager may hand over a plan saved without it); the
// plan reader refuses, with its reason, whatever is no plan.
bool IsPlanFileName(const QString& argument) {
  static const QStringList kCommands{"schedule", "report", "compare", "afford", "solve", "penalty", "help"};
  if (argument.isEmpty() || argument.startsWith('-') || kCommands.contains(argument)) return false;
  if (argument.endsWith(QStringLiteral(".") + QLatin1String(kPlanSuffix))) return true;
  return QFileInfo::exists(argument);
}

// Qt's own options, which QGuiApplication and QApplication (and the X11 platform) take out of the
// arguments, written with one dash or two as Qt accepts them.
bool IsQtOption(std::string_view name, bool& takesValue) {
  static constexpr std::array<std::string_view, 16> kWithValue{
      "platform",      "platformpluginpath", "platformtheme", "plugin",      "qwindowgeometry",
      "geometry",      "qwindowtitle",       "title",         "qwindowicon", "icon",
      "style",         "stylesheet",         "session",       "display",     "name",
      "graphicssystem"};
  static constexpr std::array<std::string_view, 6> kAlone{"reverse", "widgetcount", "testability",
                                                          "sync",    "nograb",      "dograb"};
  static constexpr std::array<std::string_view, 3> kJoined{"style=", "stylesheet=", "qmljsdebugger="};
  if (name.size() < 2 || name[0] != '-') return false;
  name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
  const auto among = [name](const auto& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  takesValue = among(kWithValue);
  if (takesValue || among(kAlone)) return true;
  return std::any_of(kJoined.begin(), kJoined.end(),
                     [name](std::string_view joined) { return name.starts_with(joined); });
}

// The arguments after the program's name, Qt's options (and their values) set apart from the program's own.
struct Arguments {
  std::vector<std::string> own;
  std::vector<char*> qt;  // the program's name first, as QGuiApplication takes them
};

Arguments SplitArguments(int argc, char* argv[]) {
  Arguments split;
  if (argc > 0) split.qt.push_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    bool takesValue = false;
    if (!IsQtOption(argv[i], takesValue)) {
      split.own.emplace_back(argv[i]);
      continue;
    }
    split.qt.push_back(argv[i]);
    if (takesValue && i + 1 < argc) split.qt.push_back(argv[++i]);
  }
  return split;
}

}  // namespace

bool WantsCommandLine(int argc, char* argv[]) {
  const std::vector<std::string> own = SplitArguments(argc, argv).own;
  if (own.empty()) return false;
  return own.size() != 1 || !IsPlanFileName(QString::fromLocal8Bit(own.front().c_str()));
}

std::optional<QString> PlanFileArgument(const QStringList& arguments) {
  std::vector<QByteArray> bytes;
  std::vector<char*> argv;
  for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
  for (QByteArray& argument : bytes) argv.push_back(argument.data());
  const std::vector<std::string> own = SplitArguments(static_cast<int>(argv.size()), argv.data()).own;
  if (own.size() != 1) return std::nullopt;
  const QString file = QString::fromLocal8Bit(own.front().c_str());
  if (!IsPlanFileName(file)) return std::nullopt;
  return QFileInfo(file).absoluteFilePath();
}

int RunCommandLine(int argc, char* argv[]) {
  Arguments split = SplitArguments(argc, argv);
  const std::vector<std::string>& arguments = split.own;
  int qtArgc = 1;  // the options are ours, not Qt's
  auto core = std::make_unique<QCoreApplication>(qtArgc, argv);
  NameTheProgram();
  if (!arguments.empty() && arguments.front() == "afford") return RunAfford(arguments);
  auto calculated = Calculate(arguments);
  if (const int* status = std::get_if<int>(&calculated)) return *status;
  const Calculated& loan = std::get<Calculated>(calculated);
  if (loan.request.command == Command::Compare) return RunComparison(*loan.comparison, loan.request);
  if (loan.request.command == Command::Solve) return RunSolve(loan.request);
  if (loan.request.command == Command::Penalty) return RunPenalty(loan.request);
  const std::string& symbol = Globals().CurrencySymbol;
  if (loan.request.command == Command::Schedule) {
    if (!loan.request.savePlanPath.empty()) {
      if (const int status = SavePlan(loan.request); status != kDone) return status;
    }
    if (loan.request.format == OutputFormat::Csv) return Print(ScheduleCsv(*loan.result, symbol));
    return Print(ScheduleText(*loan.result, symbol, ShortDateFormatter()));
  }
  // A report needs fonts, and fonts need a windowing platform; the report shows no window, so the
  // offscreen one serves wherever no other is asked for (Qt's own -platform among the arguments is).
  core.reset();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::unique_ptr<QTemporaryDir> runtime = PrivateRuntimeFolder();
  qtArgc = static_cast<int>(split.qt.size());
  split.qt.push_back(nullptr);
  QGuiApplication gui(qtArgc, split.qt.data());
  NameTheProgram();
  return WritePdf(*loan.result, loan.request);
}

}  // namespace hallbrook
