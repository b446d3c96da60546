#include "screens/tables/table_screens.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_globals.h"
#include "app/plan_files.h"
#include "engine/balance_graph.h"
#include "engine/choices.h"
#include "engine/day_counts.h"
#include "engine/engine_error.h"
#include "engine/language.h"
#include "engine/number_format.h"
#include "engine/rate_model.h"
#include "engine/result_texts.h"
#include "engine/schedule.h"
#include "engine/table_result.h"
#include "engine/tables.h"
#include "graphs/graph_screen.h"
#include "reports/report_frame.h"
#include "screen_parts/break_term_dialog.h"
#include "screen_parts/date_input.h"
#include "screen_parts/entry_fields.h"
#include "screen_parts/plan_keeper.h"
#include "screen_parts/plan_loans.h"
#include "screen_parts/prepay.h"
#include "screen_parts/renewals_dialog.h"
#include "screen_parts/screen_parts.h"
#include "screen_parts/solve_dialog.h"
#include "screen_parts/summary_label.h"
#include "screens/tables/table_screen_setups.h"
#include "widgets/accessible.h"
#include "widgets/date_text.h"
#include "widgets/focus_rules.h"
#include "widgets/grid.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

QString ViewDatesCaption() { return QCoreApplication::translate("TableScreens", "&View Payment dates"); }
QString ViewNumbersCaption() { return QCoreApplication::translate("TableScreens", "&View Payment No."); }
constexpr int kRenewalStripHeight = 480;
// The answers' strip, under the plans' strip: the window grows by it and nothing above it moves.
constexpr int kAnswerStripHeight = 420;

class TableScreen : public WorkingScreen {
  Q_DECLARE_TR_FUNCTIONS(TableScreens)

 public:
  // The setup is moved into setup_ first, and the body must read it from there. BuildControls has
  // to run before Load, which writes into the controls it creates.
  TableScreen(ScreenSetup setup, std::function<void()> onExit)
      : WorkingScreen(std::move(onExit)), setup_(std::move(setup)) {
    BuildControls();
    Load();
  }

  // Shows `plan`, read from `path`, as typing its entries and clicking Calculate would; `result` is
  // that calculation, made before the screen.
  void ShowPlan(const TablePlan& plan, std::shared_ptr<const TableResult> result, const QString& path);

 private:
  void BuildControls();
  QLabel* Caption(const QString& name, const QString& caption, int left, int top, int width, int height);
  QLabel* Result(const QString& name, const QLabel* caption, int left, int top, int width, int height);
  QComboBox* List(const QString& name, const QLabel* caption, int left, int top, int width, int height,
                  bool typed);
  void BuildAnswerStrip(int top);
  void SetTabOrder();

  void Load();
  void SetUpResultGrid();
  void SizeResultGrid(const TableResult& result);
  void ClearResults();
  void Calculate();
  void StartCalculation();
  std::int16_t ResultRows() const;
  TableSettings Settings() const;
  void ShowRateSummary(const RateTerms& terms);
  void ShowResult(std::shared_ptr<const TableResult> result);
  void FillRows(const std::shared_ptr<const TableResult>& result);
  void ToggleQuickHelp();
  void ToggleDates();
  void OpenAdditionalPayments();
  void OpenRenewals();
  void ShowRenewals(const TableResult* result);
  void OpenSolve();
  void OpenBreakTheTerm();
  void ChooseView(TableView view);
  void ChooseTerm();
  void ShowGraph();
  void ToPrinter();
  void Exit();
  void Discard();
  TablePlan PlanNow() const;

  // Kept for the life of the screen: the message captions, the help text and the term's unit are
  // read long after the controls are built.
  ScreenSetup setup_;

  std::array<QLabel*, 7> results_{};
  QLabel* inDays_ = nullptr;
  QLabel* periodicRate_ = nullptr;
  QLabel* paymentsPerYear_ = nullptr;
  QLabel* yearsToFinal_ = nullptr;
  QLabel* payment_ = nullptr;
  QLabel* totalPaid_ = nullptr;
  QLabel* savings_ = nullptr;
  QLabel* principalCaption_ = nullptr;
  QLabel* rateCaption_ = nullptr;
  QLabel* termCaption_ = nullptr;
  QLineEdit* principal_ = nullptr;
  QComboBox* rate_ = nullptr;
  QComboBox* term_ = nullptr;
  QComboBox* compounding_ = nullptr;
  QComboBox* frequency_ = nullptr;
  QRadioButton* allOption_ = nullptr;
  QRadioButton* annualOption_ = nullptr;
  QPushButton* dates_ = nullptr;
  QPushButton* additional_ = nullptr;
  QPushButton* renewals_ = nullptr;
  QLabel* termFigures_ = nullptr;
  QPushButton* solve_ = nullptr;
  QPushButton* breakTerm_ = nullptr;
  Grid* grid_ = nullptr;
  QPlainTextEdit* helpText_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* printer_ = nullptr;
  QPushButton* graphs_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* calculate_ = nullptr;
  PlanKeeper* plans_ = nullptr;
  // Filled near the end of BuildControls, because it takes copies of pointers that are null until
  // their widgets exist.
  QuickHelp quickHelp_;
};

QLabel* TableScreen::Caption(const QString& name, const QString& caption, int left, int top, int width,
                             int height) {
  return MakeCaption(this, name, caption, left, top, width, height);
}

QLabel* TableScreen::Result(const QString& name, const QLabel* caption, int left, int top, int width,
                            int height) {
  return MakeResultLabel(this, name, caption, left, top, width, height, SansFont(9.75));
}

QComboBox* TableScreen::List(const QString& name, const QLabel* caption, int left, int top, int width,
                             int height, bool typed) {
  return MakeEntryList(this, name, caption, left, top, width, height, typed, SansFont(9.75));
}

void TableScreen::BuildControls() {
  // The renewals strip under the command row makes the window 480 twips taller; everything above it
  // stands where it always stood.
  MakeFixedWindow(this, setup_.formName, setup_.caption, 60, 345, 9480,
                  6360 + kRenewalStripHeight + kPlanStripHeight + kAnswerStripHeight);
  setFont(SansFont(9.75));
  if (setup_.greyBackground) SetBackground(this, colour::kLightGrey);

  // The caption strip first, so the white results lie over it.
  const QLabel* days = Caption("Label15", setup_.daysCaption, 0, 0, 825, 735);
  const QLabel* factor = Caption("Label14", tr(" Interest rate  factor."), 810, 0, 1215, 735);
  const QLabel* perYear = Caption("Label9", tr(" No. of payments  each year."), 2010, 0, 1530, 735);
  const QLabel* toFinal = Caption("Label11", setup_.yearsToFinalCaption, 3540, 0, 1395, 735);
  const QLabel* pi = Caption("Label4", tr(" Principal+Interest  payment."), 4920, 0, 1650, 735);
  const QLabel* paid = Caption("Label8", setup_.totalPaidCaption, 6570, 0, 1500, 735);
  const QLabel* saved = Caption("Label5", setup_.savingsCaption, 8055, 0, 1410, 735);
  inDays_ = Result("InDays", days, 45, 450, 720, 240);
  SetTextColour(inDays_, colour::kRed);
  periodicRate_ = Result("PeriodicR", factor, 870, 450, 1095, 240);
  paymentsPerYear_ = Result("NumPmtsYear", perYear, 2130, 450, 1260, 240);
  yearsToFinal_ = Result("EndMortYear", toFinal, 3600, 450, 1260, 240);
  payment_ = Result("InMonthPI", pi, 5070, 450, 1410, 240);
  totalPaid_ = Result("AllPayments", paid, 6660, 450, 1350, 240);
  savings_ = Result("TotSavd", saved, 8100, 450, 1320, 240);
  results_ = {inDays_, periodicRate_, paymentsPerYear_, yearsToFinal_, payment_, savings_, totalPaid_};

  principalCaption_ = Caption("Label1", setup_.principalCaption, 0, 780, 1905, 750);
  principal_ = MakeTextBox(this, "InPrincipal", setup_.principalCaption, 135, 1230, 1680, 300);
  principal_->setFont(SansFont(9.75));
  rateCaption_ = Caption("Label2", setup_.rateCaption, 0, 1530, 1905, 765);
  rate_ = List("InRate", rateCaption_, 120, 1950, 1680, 315, true);
  termCaption_ = Caption("Label3", setup_.termCaption, 0, 2280, 1905, 780);
  term_ = List("InTerm", termCaption_, 135, 2730, 1680, 315, true);
  const QLabel* compounding =
      Caption("Label6", tr(" Interest compound     periods per year."), 0, 3060, 1905, 780);
  compounding_ = List("Comperiod", compounding, 135, 3510, 1680, 315, false);
  const QLabel* frequency =
      Caption("Label10", tr(" Frequency and type   of each payment."), 0, 3840, 1905, 780);
  frequency_ = List("FreqPmt", frequency, 120, 4290, 1680, 315, false);
  Caption("Label12", tr(" Show Payments."), 0, 4620, 1905, 585);
  allOption_ = new QRadioButton(tr("All "), this);
  NameByTrimmedCaption(allOption_);
  annualOption_ = new QRadioButton(tr("Annual"), this);
  const auto placeOption = [](QRadioButton* option, const char* name, int left, int width) {
    option->setObjectName(name);
    option->setFont(SansFont(8.25));
    SetBackground(option, colour::kYellow);
    PlaceTwips(option, left, 4890, width, 195);
  };
  // "Tous" is wider than "All": in French the option takes the gap before the next one.
  placeOption(allOption_, "Option1", 60, CurrentLanguage() == Language::French ? 825 : 660);
  placeOption(annualOption_, "Option2", 900, 945);
  dates_ = MakeButton(this, "DateNumber", ViewDatesCaption(), 30, 5250, 1875, 315);
  additional_ = MakeButton(this, "AddPrePay", tr("&Additional Payments"), 30, 5580, 1875, 315);

  grid_ = new Grid(this, setup_.gridName, tr("Payment table"));
  grid_->setFocusPolicy(Qt::ClickFocus);
  PlaceTwips(grid_, 1935, 780, 7530, 5115);
  helpText_ = MakeQuickHelpBox(this, "TxtBox", 1935, 780, 7530, 5115, setup_.helpScrollBar);

  LabelStyle strip;
  strip.background = palette().color(QPalette::Window);
  QLabel* buttonStrip = MakeLabel(this, "Label7", QString(), 0, 5940, 9480, 420, strip);
  buttonStrip->setAutoFillBackground(false);
  KeepFrameSilent(buttonStrip);
  exit_ = MakeButton(this, "ExitButt", tr("E&xit to Menu"), 225, 6000, 1545, 325);
  printer_ = MakeButton(this, setup_.printerName, tr(" To &Printer"), 2205, 6000, 1455, 325);
  graphs_ = MakeButton(this, "Graphs", tr("&Show Graph"), 4050, 6000, 1500, 325);
  help_ = MakeButton(this, setup_.helpName, QuickHelpCaption(), 5985, 6000, 1455, 325);
  calculate_ = MakeButton(this, setup_.calculateName, tr("&Calculate"), 7830, 6000, 1455, 325);
  QLabel* renewalStrip =
      MakeLabel(this, "RenewalStrip", QString(), 0, 6360, 9480, kRenewalStripHeight, strip);
  renewalStrip->setAutoFillBackground(false);
  KeepFrameSilent(renewalStrip);
  renewals_ = MakeButton(this, "OpenRenewals", tr("&Renewals"), 30, 6420, 1875, 315);
  // Reached by Alt+R or the mouse: the Tab key keeps the screen's own round of controls.
  renewals_->setFocusPolicy(Qt::ClickFocus);
  LabelStyle figures;
  figures.background = colour::kWhite;
  figures.alignment = Qt::AlignLeft | Qt::AlignVCenter;
  termFigures_ = MakeLabel(this, "TermFigures", QString(), 1935, 6390, 7500, 420, figures);
  termFigures_->setAccessibleDescription(tr("Term figures"));
  plans_ = new PlanKeeper(
      this, setup_.caption, 6360 + kRenewalStripHeight, [this] { return Plan(PlanNow()); },
      [this] { Discard(); });
  BuildAnswerStrip(6360 + kRenewalStripHeight + kPlanStripHeight);
  quickHelp_ = {help_, printer_, graphs_, helpText_, {grid_}};
  SetTabOrder();
  AddTableKey(this, {grid_});

  new EntryFields({principal_, rate_, term_, compounding_, frequency_, helpText_, calculate_, setup_.termUnit,
                   [this] { ClearResults(); }, [this] { ChooseTerm(); }},
                  SharedEntries());
  connect(calculate_, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(help_, &QPushButton::clicked, this, [this] { ToggleQuickHelp(); });
  connect(graphs_, &QPushButton::clicked, this, [this] { ShowGraph(); });
  connect(printer_, &QPushButton::clicked, this, [this] { ToPrinter(); });
  connect(dates_, &QPushButton::clicked, this, [this] { ToggleDates(); });
  connect(additional_, &QPushButton::clicked, this, [this] { OpenAdditionalPayments(); });
  connect(renewals_, &QPushButton::clicked, this, [this] { OpenRenewals(); });
  connect(allOption_, &QRadioButton::clicked, this, [this] { ChooseView(TableView::AllPayments); });
  connect(annualOption_, &QRadioButton::clicked, this, [this] { ChooseView(TableView::Annual); });
  connect(exit_, &QPushButton::clicked, this, [this] { Exit(); });
}

void TableScreen::BuildAnswerStrip(int top) {
  LabelStyle strip;
  strip.background = palette().color(QPalette::Window);
  QLabel* answerStrip = MakeLabel(this, "AnswerStrip", QString(), 0, top, 9480, kAnswerStripHeight, strip);
  answerStrip->setAutoFillBackground(false);
  KeepFrameSilent(answerStrip);
  solve_ = MakeButton(this, "OpenSolve", tr("So&lve..."), 225, top + 45, 1545, 325);
  solve_->setToolTip(
      tr("Answer the loan backwards: the principal or rate for a payment, the lump sum or raise "
         "to pay it off by a year"));
  // The French caption is wider than the English one: it takes some of the free strip to its right.
  const int breakTermWidth = CurrentLanguage() == Language::French ? 1845 : 1545;
  breakTerm_ =
      MakeButton(this, "OpenBreakTerm", tr("&Break the Term..."), 2205, top + 45, breakTermWidth, 325);
  // Reached by Alt+L, Alt+B or the mouse: the Tab key keeps the screen's own round of controls.
  solve_->setFocusPolicy(Qt::ClickFocus);
  breakTerm_->setFocusPolicy(Qt::ClickFocus);
  connect(solve_, &QPushButton::clicked, this, [this] { OpenSolve(); });
  connect(breakTerm_, &QPushButton::clicked, this, [this] { OpenBreakTheTerm(); });
}

// Lists the controls in order, then links each to its successor: fifteen controls make fourteen
// links. The renewals button is left out on purpose, as it takes focus by click.
void TableScreen::SetTabOrder() {
  std::vector<QWidget*> order{principal_, rate_,         term_,    compounding_, frequency_,
                              allOption_, annualOption_, dates_,   additional_,  calculate_,
                              help_,      graphs_,       printer_, exit_,        helpText_};
  if (setup_.datesButtonLastInTabOrder) {
    // The button is erased before it is inserted, so it appears once, and exit_ is looked up again
    // afterwards because erasing shifts the elements and invalidates iterators. The tail becomes
    // printer, exit, dates, help text.
    order.erase(std::find(order.begin(), order.end(), dates_));
    order.insert(std::find(order.begin(), order.end(), exit_) + 1, dates_);
  }

  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void TableScreen::Load() {
  AppGlobals& globals = Globals();
  WorkingEntries& working = Working();
  working.LastTableResult.reset();
  working.Loan = LoanEntries{};

  working.QuickHelpShown = false;
  globals.EntryChanged = false;
  working.View = TableView::Annual;
  SetUpResultGrid();

  if (setup_.allPaymentsAtLoad) {
    allOption_->setChecked(true);
    ChooseView(TableView::AllPayments);
  } else {
    annualOption_->setChecked(true);
  }
  working.ShowDates = false;
  setWindowTitle(setup_.caption);

  const QString symbol = QString::fromStdString(globals.CurrencySymbol);
  working.Loan->principal = Money::FromWhole(setup_.principalAtLoad);
  // French opens on the principal's display form, which writes its number forms; English on the text
  // it has always opened on (three blanks, not the form's five).
  if (CurrentLanguage() == Language::French) {
    ShowDisplayForm(principal_, PrincipalDisplay(working.Loan->principal, globals.CurrencySymbol));
  } else {
    principal_->setText("   " + symbol + setup_.principalTextAtLoad);
  }
  principalCaption_->setText(setup_.principalCaption);
  rateCaption_->setText(setup_.rateCaption);
  termCaption_->setText(setup_.termCaption);

  working.Loan->ratePercent = Money::FromDouble(10.125);
  rate_->addItems({"6 ", "7 ", "8 ", "9 ", "10 "});
  // The rate's display form is the text it has always opened on ("         10.125%" in English).
  ShowDisplayForm(rate_, RateDisplay(working.Loan->ratePercent));
  working.Loan->termYears = setup_.termYearsAtLoad;
  term_->addItems(setup_.termItems);
  term_->setEditText(setup_.termTextAtLoad);

  FillChoiceLists(compounding_, frequency_, setup_.compoundingFromDefault ? globals.DefaultCompounding : 0);
  ShowRenewals(nullptr);
  globals.EntryChanged = false;
}

void TableScreen::SetUpResultGrid() {
  const WorkingEntries& working = Working();
  constexpr int kRowsAtLoad = 26;
  grid_->SetCols(6);
  grid_->SetRows(kRowsAtLoad);
  grid_->SetHeadingHeight(500);
  constexpr std::array<int, 6> kWidening{520, 550, 650, 700, 700, 700};
  for (int column = 0; column < 6; ++column) {
    grid_->SetColWidth(column, grid_->ColWidth(column) + kWidening[column]);
    grid_->SetColAlignment(column, column == 0 ? Qt::AlignHCenter : Qt::AlignRight);
    grid_->SetFixedAlignment(column, Qt::AlignHCenter);
  }
  grid_->SetText(0, 0,
                 working.View == TableView::AllPayments ? tr("  Payment   No.  Year") : tr(" Year Number"));
  for (int column = 1; column < 6; ++column) {
    const std::string_view heading = kFigureHeadings[column - 1];
    grid_->SetText(0, column, ShownText("Results", heading));
  }
}

void TableScreen::SizeResultGrid(const TableResult& result) {
  const WorkingEntries& working = Working();
  int rows = result.Schedule.PaymentCount + 4;
  if (working.Loan->extraPaymentCount > 0) rows += working.Loan->extraPaymentCount + 4;
  grid_->SetRows(std::max(rows, 23));
  grid_->ClearBody();
}

void TableScreen::ClearResults() {
  AppGlobals& globals = Globals();
  WorkingEntries& working = Working();
  for (QLabel* label : results_) label->clear();
  ShowRenewals(nullptr);
  globals.EntryChanged = true;
  if (working.QuickHelpShown) return;  // the help text stays up

  helpText_->clear();
  grid_->ClearBody();
  grid_->SetExportSource(nullptr);
  grid_->SetSelectionEnd(1, 0);
  if (quickHelp_.Close()) globals.EntryChanged = false;
  working.QuickHelpShown = false;
  working.LastTableResult.reset();
}

// The rows the shown result has to print or graph; 0 with none shown (ResultRowCount).
std::int16_t TableScreen::ResultRows() const {
  const std::shared_ptr<const TableResult>& shown = Working().LastTableResult;
  return shown ? shown->Schedule.ResultRowCount : 0;
}

// What a calculation does first, whether it runs here or was made before (a plan's).
void TableScreen::StartCalculation() {
  Working().QuickHelpShown = false;
  ClearResults();
  Globals().EntryChanged = false;
}

// Shows the new result, or, when the calculation fails, its message and no result.
void TableScreen::Calculate() {
  WorkingEntries& working = Working();
  StartCalculation();
  BusyCursor busy;

  try {
    ShowResult(CalculateTable(TableEntriesOf(*working.Loan, Settings()),
                              [this](const RateTerms& terms) { ShowRateSummary(terms); }));
  } catch (const EngineError& error) {
    busy.Restore();
    if (error.kind() == EngineErrorKind::TermLimit) {
      ShowMessage(this, setup_.caption, error.what());
    } else {
      ShowMessage(this, tr("Help"), QString::fromStdString(WrongEntryText()));
    }
  }
}

// What a calculation reads besides the loan: the screen's view and dates, and the day count in force.
TableSettings TableScreen::Settings() const {
  const AppGlobals& globals = Globals();
  const WorkingEntries& working = Working();
  return {setup_.termUnit == TermUnit::Months ? LoanKind::PersonalLoan : LoanKind::Mortgage, globals.Days(),
          working.View, working.ShowDates, globals.FirstPaymentDate};
}

// The rates are shown as soon as they are known, so they stay up even when the schedule fails.
void TableScreen::ShowRateSummary(const RateTerms& terms) {
  const AppGlobals& globals = Globals();
  const RateSummaryTexts texts = RateSummary(terms, globals.Days().DaysInYear, globals.CurrencySymbol);
  inDays_->setText(QString::fromStdString(texts.DaysInYear));
  periodicRate_->setText(QString::fromStdString(texts.InterestRateFactor));
  paymentsPerYear_->setText(QString::fromStdString(texts.PaymentsPerYear));
  payment_->setText(QString::fromStdString(texts.Payment));
}

// The one place a table result becomes the screen's: the labels, the grid and the result they show,
// which the graph and the printer read.
void TableScreen::ShowResult(std::shared_ptr<const TableResult> result) {
  AppGlobals& globals = Globals();
  const ScheduleSummaryTexts summary = ScheduleSummary(*result, globals.CurrencySymbol);
  yearsToFinal_->setText(QString::fromStdString(summary.YearsToFinal));
  SizeResultGrid(*result);
  FillRows(result);
  grid_->SetExportSource(
      [result, symbol = globals.CurrencySymbol] { return TableExportRows(*result, symbol); });
  totalPaid_->setText(QString::fromStdString(summary.TotalPaid));
  savings_->setText(QString::fromStdString(summary.InterestSavings));
  ShowRenewals(result.get());
  grid_->SetSelectionEnd(1, 0);
  Working().LastTableResult = std::move(result);
}

namespace {

// The cells a row shows: a cell without a text stays empty, whatever its value.
std::vector<ResultCell> Shown(const TableRowCells& cells) {
  std::vector<ResultCell> shown(cells.begin(), cells.end());
  for (ResultCell& cell : shown) {
    if (cell.text.empty()) cell.value = std::monostate();
  }
  return shown;
}

}  // namespace

// The grid shows the result itself: body line n (TableBody) on grid row n.
void TableScreen::FillRows(const std::shared_ptr<const TableResult>& result) {
  grid_->SetText(0, 0,
                 QString::fromStdString(
                     FirstColumnHeading(result->Entries.settings.view, result->Entries.settings.showDates)));
  auto body = std::make_shared<const std::vector<BodyLine>>(TableBody(*result));
  const auto lines = static_cast<int>(body->size());
  // Every listed payment gets its row, even when more years were applied than the dialog counted.
  if (grid_->Rows() < lines + 1) grid_->SetRows(lines + 1);
  grid_->ShowBody(
      [result, body, formatDate = ShortDateFormatter(),
       symbol = Globals().CurrencySymbol](int row) -> std::vector<ResultCell> {
        if (row < 1 || row > static_cast<int>(body->size())) return {};
        const BodyLine& line = (*body)[static_cast<std::size_t>(row - 1)];
        if (line.kind == BodyLine::Kind::Gap) return {};
        return Shown(BodyCells(*result, line, formatDate, symbol));
      },
      [result, symbol = Globals().CurrencySymbol, count = result->Schedule.PaymentCount](int row) {
        return row <= count ? ChangeNote(*result, row, symbol) : std::string();
      });
}

void TableScreen::ToggleQuickHelp() {
  WorkingEntries& working = Working();
  // Flipped before the help itself changes, because ClearResults reads this flag to decide whether
  // the help stays up. Closing the help this way also empties the result labels and the table, so
  // the user has to calculate again.
  working.QuickHelpShown = !working.QuickHelpShown;
  if (quickHelp_.Showing()) {
    ClearResults();  // finds the help flag cleared, so it closes the help
    return;
  }
  quickHelp_.Show(setup_.helpText);
}

void TableScreen::ToggleDates() {
  AppGlobals& globals = Globals();
  WorkingEntries& working = Working();
  ClearResults();
  if (dates_->text() == ViewDatesCaption()) {
    dates_->setText(ViewNumbersCaption());
    working.ShowDates = true;
    RunDateInput(this);
  } else {
    dates_->setText(ViewDatesCaption());
    working.ShowDates = false;
  }
  globals.EntryChanged = false;
}

void TableScreen::OpenAdditionalPayments() {
  ClearResults();
  Globals().EntryChanged = false;
  Working().Loan = RunPrePay(this, *Working().Loan);
}

void TableScreen::OpenRenewals() {
  LoanEntries& loan = *Working().Loan;
  if (const std::optional<Renewals> edited = RunRenewals(this, loan.renewals, loan.termYears)) {
    const bool changed = *edited != loan.renewals;
    loan.renewals = *edited;
    if (changed) ClearResults();
  }
  Globals().EntryChanged = false;
  ShowRenewals(nullptr);
}

// The strip says what the renewals are before a calculation, and the term figures after one.
void TableScreen::ShowRenewals(const TableResult* result) {
  const Renewals& renewals = result           ? result->Entries.loan.renewals
                             : Working().Loan ? Working().Loan->renewals
                                              : Renewals{};
  QStringList lines;
  if (result && result->Schedule.Term) {
    for (const std::string& line : TermStripLines(*result->Schedule.Term, Globals().CurrencySymbol)) {
      lines << QString::fromStdString(line);
    }
  } else if (!renewals.Empty()) {
    lines << " " + QString::fromStdString(RenewalsInOneLine(renewals));
  }
  ShowSummary(termFigures_, lines.join('\n'));
  // Breaking the term asks for a term.
  breakTerm_->setEnabled(renewals.TermYears > 0);
  breakTerm_->setToolTip(renewals.TermYears > 0 ? tr("What breaking the term would cost")
                                                : tr("Give the loan a term under Renewals first"));
}

// The answer goes into the screen as typing it would (the fields' display forms, the additional
// payments and increases as their dialogs leave them), and the screen's own Calculate proves it.
void TableScreen::OpenSolve() {
  if (const std::optional<LoanEntries> answered = RunSolve(this, *Working().Loan, Settings())) {
    ShowLoan(*answered, setup_.termUnit, Working(), {principal_, rate_, term_, compounding_, frequency_});
    Calculate();
  }
  Globals().EntryChanged = false;
}

void TableScreen::OpenBreakTheTerm() {
  RunBreakTheTerm(this, *Working().Loan, Settings());
  Globals().EntryChanged = false;
}

void TableScreen::ChooseView(TableView view) {
  (view == TableView::AllPayments ? allOption_ : annualOption_)->setChecked(true);
  // Changes what the next calculation produces; the cleared table is not refilled until Calculate
  // runs.
  Working().View = view;
  ClearResults();
  Globals().EntryChanged = false;
}

void TableScreen::ChooseTerm() {
  // A term chosen from the list starts the additional payments afresh; a typed one keeps them.
  Working().Loan->extraPayments = {};
  Working().Loan->extraPaymentCount = 0;
  ClearResults();
}

void TableScreen::ShowGraph() {
  if (ResultRows() == 0) {
    ShowMessage(this, tr("Advisory"), tr("No Data to work with. Calculate."));
    return;
  }
  // Hides this screen, and shows it again when the graph is left.
  OpenGraphs(this, [result = Working().LastTableResult, symbol = Globals().CurrencySymbol] {
    if (!result) throw EngineError::Arithmetic();
    return BalanceGraphContent(*result, symbol);
  });
}

// The report is of the table the screen shows once its Calculate has run again, so the printout and
// the screen agree; when that Calculate fails, after its message, the table shown before it.
void TableScreen::ToPrinter() {
  const std::optional<std::string> header = OpenReportFrame(this, ResultRows());
  if (!header) return;
  // The guard passed, so a result is shown and the entries are still the ones it came from: this
  // Calculate gives it again, and the report prints what the screen then shows.
  Calculate();
  if (const std::shared_ptr<const TableResult>& shown = Working().LastTableResult) {
    PrintTableReport(this, *shown, *header);
  }
}

void TableScreen::Exit() {
  // The plan keeper can refuse, in which case the screen and its entries stay as they are.
  if (plans_->MayLeave()) Discard();
}

// What leaving the screen does once nothing is to be kept.
void TableScreen::Discard() {
  WorkingEntries& working = Working();
  plans_->Release();
  working.View = TableView::None;
  working.Loan.reset();
  working.LastTableResult.reset();
  helpText_->clear();

  Leave();
}

// What the screen holds, as a person typed it: a later Calculate would read exactly this.
TablePlan TableScreen::PlanNow() const { return TablePlanOf(*Working().Loan, Settings()); }

void TableScreen::ShowPlan(const TablePlan& plan, std::shared_ptr<const TableResult> result,
                           const QString& path) {
  WorkingEntries& working = Working();
  // The table was calculated with the plan's day count: it is the one in force from now on, as if
  // chosen in Personalize.
  if (const std::optional<std::int16_t> choice = DayCountChoiceOf(plan.daysInYear))
    Globals().DayCountChoice = *choice;
  ShowPlanLoan(plan.loan, setup_.termUnit, working, {principal_, rate_, term_, compounding_, frequency_});
  ChooseView(plan.view);
  working.ShowDates = plan.showDates;
  dates_->setText(plan.showDates ? ViewNumbersCaption() : ViewDatesCaption());
  if (plan.firstPaymentDate) Globals().FirstPaymentDate = *plan.firstPaymentDate;
  ShowRenewals(nullptr);
  StartCalculation();
  ShowRateSummary(result->Terms);
  ShowResult(std::move(result));
  // A plan handed over by another screen has no file to keep.
  if (!path.isEmpty()) plans_->Keep(PlanNow(), path);
}

// The screen is returned without being shown; the constructor has already built and loaded it.
QWidget* Create(ScreenSetup setup, std::function<void()> onExit) {
  return new TableScreen(std::move(setup), std::move(onExit));
}

}  // namespace

QWidget* CreateMortgageTables(std::function<void()> onExit) {
  return Create(MortgageSetup(), std::move(onExit));
}

QWidget* CreatePersonalLoanTables(std::function<void()> onExit) {
  return Create(PersonalLoanSetup(), std::move(onExit));
}

QWidget* OpenTablePlan(const TablePlan& plan, std::shared_ptr<const TableResult> result, const QString& path,
                       std::function<void()> onExit) {
  auto* screen = new TableScreen(plan.kind == LoanKind::PersonalLoan ? PersonalLoanSetup() : MortgageSetup(),
                                 std::move(onExit));
  screen->ShowPlan(plan, std::move(result), path);
  return screen;
}

}  // namespace hallbrook
