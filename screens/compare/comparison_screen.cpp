#include "screens/compare/comparison_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/app_globals.h"
#include "app/plan_files.h"
#include "engine/choices.h"
#include "engine/comparison.h"
#include "engine/day_counts.h"
#include "engine/engine_error.h"
#include "engine/language.h"
#include "engine/result_texts.h"
#include "graphs/graph_screen.h"
#include "reports/report_frame.h"
#include "screen_parts/entry_fields.h"
#include "screen_parts/plan_keeper.h"
#include "screen_parts/plan_loans.h"
#include "screen_parts/prepay.h"
#include "screen_parts/renewals_dialog.h"
#include "screen_parts/screen_parts.h"
#include "screen_parts/summary_label.h"
#include "widgets/accessible.h"
#include "widgets/focus_rules.h"
#include "widgets/grid.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

QString Caption() { return QCoreApplication::translate("ComparisonScreen", "Mortgage Comparisons"); }
QString PrincipalCaption() {
  return QCoreApplication::translate("ComparisonScreen", " Principal amount of    mortgage.");
}
QString RateCaption() {
  return QCoreApplication::translate("ComparisonScreen", " Annual interest          rate(%)");
}
QString TermCaption() {
  return QCoreApplication::translate("ComparisonScreen", " Amortization period    in years.");
}

// The comparison grid: a heading row and one row per alternative.
constexpr int kComparisonGridRows = 13;
// The lower grid never has fewer columns or rows than this.
constexpr int kAppliedGridMinimum = 10;
// The renewals area under the command strip: the Renewals button, the renewals in force for the next
// row, and the term figures of the rows calculated with a term. The window grows by it; everything
// above stands where it always stood.
constexpr int kRenewalAreaHeight = 1560;
// The strip of plans lies under everything else of the screen, the renewals area included.
constexpr int kPlanStripTop = 6360 + kRenewalAreaHeight;

QString QuickHelpText() {
  return JoinTranslatedLines(
      "ComparisonScreen",
      {QT_TRANSLATE_NOOP("ComparisonScreen",
                         "To change any of the pre-programmed numbers click on the yellow box and type in "
                         "your own. Read 'How to "
                         "Use Programs' for greater detail."),
       "",
       QT_TRANSLATE_NOOP("ComparisonScreen",
                         "If Additional Payments are used in a calculation a * will appear before the year "
                         "number in Retired at End "
                         "of Year column.  Year and Amounts with the row number where they were used are "
                         "shown in lower grid."),
       "",
       QT_TRANSLATE_NOOP("ComparisonScreen", "100,000.00"),
       "",
       "",
       "",
       QT_TRANSLATE_NOOP("ComparisonScreen", "         10%"),
       "",
       "",
       "",
       "",
       QT_TRANSLATE_NOOP("ComparisonScreen", "          25"),
       "",
       "",
       QT_TRANSLATE_NOOP("ComparisonScreen", "Click down arrow to select different periods."),
       QT_TRANSLATE_NOOP("ComparisonScreen", "American = Monthly.  Canadian = Semi-Annual."),
       "",
       QT_TRANSLATE_NOOP("ComparisonScreen", "Click down arrow to select different payment frequencies."),
       QT_TRANSLATE_NOOP("ComparisonScreen",
                         "Accelerated payments. 26 instead of 12 annual payments at half the monthly "
                         "principal + Interest. Mortgage "
                         "retired earlier."),
       "",
       QT_TRANSLATE_NOOP("ComparisonScreen",
                         "Click 'Additional Payments'. Type year number, amount of payment. 'OK' accepts all "
                         "changes, 'Erase all' "
                         "sets all cells to 0. Effects all calculations unless Amortization changed or "
                         "'Erase all'. Amounts added "
                         "at start of that year to Principal Payment.")},
      false);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

class ComparisonScreen : public WorkingScreen {
  Q_DECLARE_TR_FUNCTIONS(ComparisonScreen)

 public:
  // The controls must exist before Load, which writes the starting figures into them.
  explicit ComparisonScreen(std::function<void()> onExit) : WorkingScreen(std::move(onExit)) {
    BuildControls();
    Load();
  }

  // Shows the plan's rows in order, each as its entries typed and a click on Calculate would; `rows`
  // and `state` are those calculations, made before the screen.
  void ShowPlan(const ComparisonPlan& plan, const std::vector<ComparisonRow>& rows,
                const ComparisonState& state, const QString& path);

 private:
  void BuildControls();
  void SetTabOrder();
  void Load();
  void SetUpComparisonGrid();
  void SetUpAppliedGrid(int cols, int rows);
  void ClearComparisonGrid();
  void ResetComparisonScreen();
  void Calculate();
  void StartCalculation();
  void ShowRow(const ComparisonRow& row);
  void ShowApplied();
  std::vector<ResultCell> AppliedLine(int line) const;
  void ShowComparisonHelp();
  void OpenAdditionalPayments();
  void OpenRenewals();
  void ShowRenewalsInForce();
  void SetUpTermGrid();
  void ShowTerms();
  void ShowGraph();
  void ToPrinter();
  void Exit();
  void Discard();
  std::optional<Plan> PlanNow() const;

  // The grids' line functions read this through the screen at each request, so a change to it
  // shows up without copying cells into the grids.
  ComparisonState state_;
  std::vector<PlanLoan> planRows_;  // each row as its Calculate read it

  QLabel* inDays_ = nullptr;
  QLabel* periodicRate_ = nullptr;
  QLabel* principalCaption_ = nullptr;
  QLabel* rateCaption_ = nullptr;
  QLabel* termCaption_ = nullptr;
  QLineEdit* principal_ = nullptr;
  QComboBox* rate_ = nullptr;
  QComboBox* term_ = nullptr;
  QComboBox* compounding_ = nullptr;
  QComboBox* frequency_ = nullptr;
  QPushButton* additional_ = nullptr;
  Grid* rows_ = nullptr;  // one row per comparison calculated
  QLabel* appliedCaption_ = nullptr;
  Grid* applied_ = nullptr;  // the additional payments applied
  QPlainTextEdit* helpText_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* printer_ = nullptr;
  QPushButton* graphs_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QPushButton* renewals_ = nullptr;
  QLabel* renewalsInForce_ = nullptr;
  Grid* terms_ = nullptr;              // the term figures of the rows calculated with a term
  std::vector<std::size_t> termRows_;  // the indexes of those rows in the state, in order
  PlanKeeper* plans_ = nullptr;
  // Filled at the end of BuildControls, since it points at controls made there.
  QuickHelp quickHelp_;
};

void ComparisonScreen::BuildControls() {
  MakeFixedWindow(this, "MortComp", Caption(), 60, 345, 9480, kPlanStripTop + kPlanStripHeight);
  setFont(SansFont(8.25));

  const QLabel* days = MakeCaption(this, "Label10", tr(" Days     in year."), 0, 60, 765, 765);
  inDays_ = MakeResultLabel(this, "InDays", days, 30, 510, 705, 255, SansFont(8.25));
  SetTextColour(inDays_, colour::kRed);
  const QLabel* factor = MakeCaption(this, "Label9", tr(" Interest        rate factor."), 750, 60, 1155, 765);
  periodicRate_ = MakeResultLabel(this, "PeriodicR", factor, 780, 510, 1095, 255, SansFont(8.25));

  principalCaption_ = MakeCaption(this, "Label1", PrincipalCaption(), 0, 870, 1905, 825);
  principal_ = MakeTextBox(this, "InPrincipal", PrincipalCaption(), 120, 1320, 1680, 315);
  rateCaption_ = MakeCaption(this, "Label3", RateCaption(), 0, 1740, 1905, 825);
  rate_ = MakeEntryList(this, "InRate", rateCaption_, 135, 2190, 1680, 315, true, SansFont(8.25));
  termCaption_ = MakeCaption(this, "Label4", TermCaption(), 0, 2610, 1905, 825);
  term_ = MakeEntryList(this, "InTerm", termCaption_, 120, 3060, 1680, 315, true, SansFont(8.25));
  const QLabel* compounding =
      MakeCaption(this, "Label5", tr(" Interest compound     periods per year."), 0, 3480, 1905, 825);
  compounding_ = MakeEntryList(this, "ComPeriod", compounding, 150, 3930, 1680, 315, false, SansFont(8.25));
  const QLabel* frequency =
      MakeCaption(this, "Label6", tr(" Frequency and type   of each payment."), 0, 4350, 1905, 825);
  frequency_ = MakeEntryList(this, "FreqPmt", frequency, 150, 4800, 1680, 315, false, SansFont(8.25));
  additional_ =
      MakeButton(this, "AddPrePay1", tr("&Additional Payments"), 30, 5370, 1875, 315, SansFont(8.25));

  rows_ = new Grid(this, "Grid1", tr("Comparison table"));
  rows_->setFocusPolicy(Qt::ClickFocus);
  rows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PlaceTwips(rows_, 1950, 60, 7515, 3585);
  LabelStyle centred;
  centred.alignment = Qt::AlignCenter;
  appliedCaption_ =
      MakeLabel(this, "Label8", tr("*  Additional  Payments  Applied"), 1950, 3660, 7500, 285, centred);
  applied_ = new Grid(this, "Grid2", tr("Additional payments applied"));
  applied_->setFocusPolicy(Qt::ClickFocus);
  applied_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  applied_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PlaceTwips(applied_, 1950, 3960, 7500, 1950);
  helpText_ = MakeQuickHelpBox(this, "HlpTxtBox", 1950, 60, 7500, 5865, true);

  LabelStyle strip;
  strip.background = palette().color(QPalette::Window);
  QLabel* buttonStrip = MakeLabel(this, "Label7", QString(), 0, 5940, 9480, 420, strip);
  buttonStrip->setAutoFillBackground(false);
  KeepFrameSilent(buttonStrip);
  exit_ = MakeButton(this, "Exitbut1", tr("E&xit to Menu"), 270, 6000, 1545, 325);
  printer_ = MakeButton(this, "Prt1", tr("To &Printer"), 2100, 6000, 1545, 325);
  graphs_ = MakeButton(this, "Graphs1", tr("&Show Graph"), 4110, 6000, 1545, 325);
  help_ = MakeButton(this, "Help1", QuickHelpCaption(), 5880, 6000, 1545, 325);
  calculate_ = MakeButton(this, "Calc1", tr("&Calculate"), 7770, 6000, 1545, 325);
  renewals_ = MakeButton(this, "OpenRenewals", tr("&Renewals"), 30, 6420, 1875, 315, SansFont(8.25));
  LabelStyle inForce;
  inForce.background = colour::kWhite;
  renewalsInForce_ =
      MakeLabel(this, "RenewalsInForce", QString(), 30, 6780, 1875, kRenewalAreaHeight - 480, inForce);
  renewalsInForce_->setAccessibleDescription(tr("Renewals in force"));
  terms_ = new Grid(this, "Grid3", tr("Term figures"));
  terms_->setFocusPolicy(Qt::ClickFocus);
  terms_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  terms_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  PlaceTwips(terms_, 1950, 6420, 7500, kRenewalAreaHeight - 120);
  plans_ = new PlanKeeper(
      this, Caption(), kPlanStripTop, [this] { return PlanNow(); }, [this] { Discard(); });
  quickHelp_ = {help_, printer_, graphs_, helpText_, {rows_, applied_}};
  SetTabOrder();
  AddTableKey(this, {rows_, applied_, terms_});

  // A term chosen from the list only resets the screen here: the additional payments stay.
  new EntryFields({principal_, rate_, term_, compounding_, frequency_, helpText_, calculate_, TermUnit::Years,
                   [this] { ResetComparisonScreen(); }, [this] { ResetComparisonScreen(); }},
                  SharedEntries());
  connect(calculate_, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(help_, &QPushButton::clicked, this, [this] { ShowComparisonHelp(); });
  connect(graphs_, &QPushButton::clicked, this, [this] { ShowGraph(); });
  connect(printer_, &QPushButton::clicked, this, [this] { ToPrinter(); });
  connect(additional_, &QPushButton::clicked, this, [this] { OpenAdditionalPayments(); });
  connect(renewals_, &QPushButton::clicked, this, [this] { OpenRenewals(); });
  connect(exit_, &QPushButton::clicked, this, [this] { Exit(); });
}

void ComparisonScreen::SetTabOrder() {
  const std::array<QWidget*, 13> order{principal_,  rate_,     term_,      compounding_, frequency_,
                                       additional_, renewals_, calculate_, help_,        graphs_,
                                       printer_,    exit_,     helpText_};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void ComparisonScreen::Load() {
  AppGlobals& globals = Globals();
  WorkingEntries& working = Working();
  working.LastTableResult.reset();
  working.Loan = LoanEntries{};
  state_ = ComparisonState{};
  ShowRenewalsInForce();
  SetUpTermGrid();

  // The graph screen reads the all-payments view as "comparison".
  working.View = TableView::AllPayments;
  working.QuickHelpShown = false;
  globals.EntryChanged = false;
  SetUpComparisonGrid();
  SetUpAppliedGrid(5, 9);

  setWindowTitle(Caption());
  const QString symbol = QString::fromStdString(globals.CurrencySymbol);
  working.Loan->principal = Money::FromWhole(100000);
  // French opens on the principal's display form, which writes its number forms; English on the text
  // it has always opened on (three blanks, not the form's five).
  if (CurrentLanguage() == Language::French) {
    ShowDisplayForm(principal_, PrincipalDisplay(working.Loan->principal, globals.CurrencySymbol));
  } else {
    principal_->setText("   " + symbol + "100,000.00");
  }
  principalCaption_->setText(PrincipalCaption());
  rateCaption_->setText(RateCaption());
  termCaption_->setText(TermCaption());
  working.Loan->ratePercent = Money::FromDouble(10.125);
  rate_->addItems({"6 ", "7 ", "8 ", "9 ", "10 "});
  // The rate's display form is the text it has always opened on ("         10.125%" in English).
  ShowDisplayForm(rate_, RateDisplay(working.Loan->ratePercent));
  working.Loan->termYears = Money::FromWhole(25);
  term_->addItems({"25", "30", "40"});
  term_->setEditText("            25");
  FillChoiceLists(compounding_, frequency_, globals.DefaultCompounding);
  globals.EntryChanged = false;
}

void ComparisonScreen::SetUpComparisonGrid() {
  rows_->SetCols(kComparisonColumns);
  rows_->SetRows(kComparisonGridRows);
  rows_->SetHeadingHeight(660);
  constexpr std::array<int, kComparisonColumns> kWidening{450, 100, 140, 230, 675, 160, 440, 740};
  for (int column = 0; column < kComparisonColumns; ++column) {
    rows_->SetColWidth(column, Grid::kDefaultColumnWidth + kWidening[column]);
    rows_->SetColAlignment(column, column <= 3 ? Qt::AlignHCenter : Qt::AlignRight);
    rows_->SetFixedAlignment(column, Qt::AlignHCenter);
    const std::string_view heading = kComparisonHeadings[static_cast<std::size_t>(column)];
    rows_->SetText(0, column, ShownText("Results", heading));
  }
  rows_->SetSelectionEnd(1, 0);
  // Copies and CSV files take the rows from the state, as the command line's CSV does.
  rows_->SetExportSource([this] { return ComparisonExportRows(state_.Rows, Globals().CurrencySymbol); });
}

// The lower grid at least `cols` × `rows`, never below its minimum.
void ComparisonScreen::SetUpAppliedGrid(int cols, int rows) {
  cols = std::max(cols, kAppliedGridMinimum);
  rows = std::max(rows, kAppliedGridMinimum);
  applied_->SetCols(cols);
  applied_->SetRows(rows);
  applied_->SetHeadingHeight(220);
  for (int column = 1; column < cols; column += 2) {
    applied_->SetColWidth(column - 1, 400);
    applied_->SetColWidth(column, 1000);
  }
  for (int column = 0; column < cols; ++column) {
    applied_->SetColAlignment(column, Qt::AlignRight);
    applied_->SetFixedAlignment(column, Qt::AlignHCenter);
  }
  applied_->SetSelectionEnd(1, 0);
}

void ComparisonScreen::SetUpTermGrid() {
  terms_->SetCols(kTermColumns);
  terms_->SetRows(kComparisonGridRows);
  terms_->SetHeadingHeight(440);
  constexpr std::array<int, kTermColumns> kWidths{500, 900, 1450, 1450, 1450, 1450};
  for (int column = 0; column < kTermColumns; ++column) {
    terms_->SetColWidth(column, kWidths[static_cast<std::size_t>(column)]);
    terms_->SetColAlignment(column, column == 0 ? Qt::AlignHCenter : Qt::AlignRight);
    terms_->SetFixedAlignment(column, Qt::AlignHCenter);
    const std::string_view heading = kTermHeadings[static_cast<std::size_t>(column)];
    terms_->SetText(0, column, ShownText("Results", heading));
  }
  termRows_.clear();
  terms_->ClearBody();
  terms_->setAccessibleDescription(QString());
}

// The rows calculated with a term, one line each, read from the state as the view asks; a screen
// reader hears them all as the grid's description.
void ComparisonScreen::ShowTerms() {
  termRows_.clear();
  QStringList sentences;
  const std::string& symbol = Globals().CurrencySymbol;
  for (std::size_t r = 0; r < state_.Rows.size(); ++r) {
    const ComparisonRowFigures& row = state_.Rows[r];
    if (!row.term) continue;
    termRows_.push_back(r);
    sentences << Text(TermSentence(row.figures.rowNumber, *row.term, symbol));
  }
  if (termRows_.empty()) return;
  terms_->ShowBody([this, symbol](int line) -> std::vector<ResultCell> {
    if (line < 1 || line > static_cast<int>(termRows_.size())) return {};
    const ComparisonRowFigures& row = state_.Rows[termRows_[static_cast<std::size_t>(line - 1)]];
    const TermRowCells cells = TermCells(row.figures.rowNumber, *row.term, symbol);
    return {cells.begin(), cells.end()};
  });
  terms_->setAccessibleDescription(sentences.join(". ") + ".");
}

// What the next row will be calculated with, before and after each calculation.
void ComparisonScreen::ShowRenewalsInForce() {
  ShowSummary(renewalsInForce_, QString::fromStdString(RenewalsInOneLine(Working().Loan->renewals)));
}

void ComparisonScreen::ClearComparisonGrid() {
  rows_->SetRows(kComparisonGridRows);
  rows_->ClearBody();
}

void ComparisonScreen::ResetComparisonScreen() {
  AppGlobals& globals = Globals();
  WorkingEntries& working = Working();
  globals.EntryChanged = true;
  if (working.QuickHelpShown) return;  // the help text stays up

  helpText_->clear();
  if (state_.Rows.empty()) rows_->ClearBody();
  if (quickHelp_.Close()) globals.EntryChanged = false;
  working.QuickHelpShown = false;
  working.ResultRowCount = 0;
}

// What a calculation does first, whether it runs here or was made before (a plan's).
void ComparisonScreen::StartCalculation() {
  Working().QuickHelpShown = false;
  ResetComparisonScreen();
  Globals().EntryChanged = false;
  Working().ResultRowCount = 0;
}

void ComparisonScreen::Calculate() {
  AppGlobals& globals = Globals();
  WorkingEntries& working = Working();
  StartCalculation();
  BusyCursor busy;

  const ComparisonEntries entries =
      ComparisonEntriesOf(*working.Loan, globals.Days(), globals.CurrencySymbol);
  const ComparisonOutcome outcome =
      CalculateComparison(state_, entries, [this](const ComparisonLabelTexts& labels) {
        inDays_->setText(Text(labels.InDays));
        periodicRate_->setText(Text(labels.PeriodicR));
      });
  if (const auto* refusal = std::get_if<ComparisonRefusal>(&outcome)) {
    working.ResultRowCount = refusal->ResultRowCount;
    busy.Restore();
    ShowMessage(this, Text(refusal->Title), Text(refusal->Reason.message));
    return;
  }
  planRows_.push_back(PlanLoanOf(*working.Loan, false));
  ShowRow(std::get<ComparisonRow>(outcome));
}

// The one place an accepted row becomes the screen's: its counters, the grids in the order the user
// sees them filled.
void ComparisonScreen::ShowRow(const ComparisonRow& row) {
  WorkingEntries& working = Working();
  const ComparisonRowFigures& figures = row.Figures;
  working.ResultRowCount = static_cast<std::int16_t>(figures.figures.rowNumber);

  if (figures.figures.rowNumber == 1) {
    ClearComparisonGrid();
    SetUpTermGrid();
  }
  // The grids draw the state's rows as the view asks for them; asking again makes them read the row
  // just added.
  rows_->ShowBody([this](int line) -> std::vector<ResultCell> {
    if (line < 1 || line > static_cast<int>(state_.Rows.size())) return {};
    const ComparisonRowCells cells =
        ComparisonCells(state_.Rows[static_cast<std::size_t>(line - 1)].figures, Globals().CurrencySymbol);
    return {cells.begin(), cells.end()};
  });

  if (!figures.applied.empty()) ShowApplied();
  if (figures.term) ShowTerms();
  rows_->SetSelectionEnd(1, 0);
}

// The lower grid after a row that applied payments: two columns a block, and a line for each entry of
// the longest block and one more, each block's heading written into the heading row.
void ComparisonScreen::ShowApplied() {
  const std::vector<const ComparisonRowFigures*> blocks = AppliedBlocks(state_);
  std::size_t mostPayments = 0;
  for (const ComparisonRowFigures* row : blocks) mostPayments = std::max(mostPayments, row->applied.size());
  SetUpAppliedGrid(2 * static_cast<int>(blocks.size()), static_cast<int>(mostPayments) + 2);
  for (std::size_t block = 0; block < blocks.size(); ++block) {
    const AppliedBlockHeading heading = AppliedBlockHeadingOf(blocks[block]->figures.rowNumber);
    applied_->SetText(0, 2 * static_cast<int>(block) + 1, Text(heading.Amount + " " + heading.Year));
  }
  applied_->ShowBody([this](int line) { return AppliedLine(line); });
}

// Line `line` of the lower grid: each block's payment `line` as its year and amount in its two columns.
std::vector<ResultCell> ComparisonScreen::AppliedLine(int line) const {
  std::vector<ResultCell> cells(static_cast<std::size_t>(applied_->Cols()));
  if (line < 1) return cells;
  const auto payment = static_cast<std::size_t>(line - 1);
  const std::vector<const ComparisonRowFigures*> blocks = AppliedBlocks(state_);
  for (std::size_t block = 0; block < blocks.size(); ++block) {
    const std::vector<AppliedPayment>& applied = blocks[block]->applied;
    const std::size_t column = 2 * block;
    if (payment >= applied.size() || column + 1 >= cells.size()) continue;
    const AppliedEntryCells entry = AppliedEntryOf(applied[payment]);
    cells[column] = entry.Year;
    cells[column + 1] = entry.Amount;
  }
  return cells;
}

void ComparisonScreen::ShowComparisonHelp() {
  WorkingEntries& working = Working();
  // Turned over before the box is examined: on closing, the reset must find the flag false, and on
  // opening, later resets must find it true and leave the text up.
  working.QuickHelpShown = !working.QuickHelpShown;
  if (quickHelp_.Showing()) {
    ResetComparisonScreen();  // finds the help flag cleared, so it closes the help
    return;
  }
  quickHelp_.Show(QuickHelpText());
}

void ComparisonScreen::OpenAdditionalPayments() {
  ResetComparisonScreen();
  Globals().EntryChanged = false;
  Working().Loan = RunPrePay(this, *Working().Loan);
}

void ComparisonScreen::OpenRenewals() {
  ResetComparisonScreen();
  Globals().EntryChanged = false;
  LoanEntries& loan = *Working().Loan;
  if (const std::optional<Renewals> edited = RunRenewals(this, loan.renewals, loan.termYears)) {
    loan.renewals = *edited;
  }
  ShowRenewalsInForce();
}

void ComparisonScreen::ShowGraph() {
  AppGlobals& globals = Globals();
  if (Working().ResultRowCount == 0) {
    ShowMessage(this, tr("Advisory"), tr("No Data to work with. Calculate."));
    return;
  }
  // Hides this screen, and shows it again with its rows when the graph is left.
  OpenGraphs(this,
             [this, symbol = globals.CurrencySymbol] { return ComparisonGraphContent(state_, symbol); });
}

void ComparisonScreen::ToPrinter() {
  const std::optional<std::string> header = OpenReportFrame(this, Working().ResultRowCount);
  // No header means no report, and the screen stays as it was.
  if (header) PrintComparisons(this, state_, *header);
}

void ComparisonScreen::Exit() {
  // If the keeper says no, nothing has been touched yet and the user can go on working.
  if (plans_->MayLeave()) Discard();
}

// What leaving the screen does once nothing is to be kept.
void ComparisonScreen::Discard() {
  WorkingEntries& working = Working();
  plans_->Release();
  working.Loan.reset();
  working.LastTableResult.reset();
  state_ = ComparisonState{};
  planRows_.clear();
  helpText_->clear();
  working.ResultRowCount = 0;
  working.View = TableView::None;

  Leave();
}

// The rows calculated so far and the day count they were calculated with; nothing before the first row.
std::optional<Plan> ComparisonScreen::PlanNow() const {
  if (planRows_.empty()) return std::nullopt;
  return ComparisonPlan{planRows_, Globals().Days().DaysInYear};
}

void ComparisonScreen::ShowPlan(const ComparisonPlan& plan, const std::vector<ComparisonRow>& rows,
                                const ComparisonState& state, const QString& path) {
  AppGlobals& globals = Globals();
  // The rows were calculated with their day count: it is the one in force from now on, as if chosen
  // in Personalize.
  if (const std::optional<std::int16_t> choice = DayCountChoiceOf(plan.daysInYear))
    globals.DayCountChoice = *choice;
  // The grids read the state as they show it: the state after the last row serves every row.
  state_ = state;
  for (std::size_t r = 0; r < plan.rows.size() && r < rows.size(); ++r) {
    ShowPlanLoan(plan.rows[r], TermUnit::Years, Working(),
                 {principal_, rate_, term_, compounding_, frequency_});
    StartCalculation();
    inDays_->setText(Text(rows[r].Labels.InDays));
    periodicRate_->setText(Text(rows[r].Labels.PeriodicR));
    planRows_.push_back(PlanLoanOf(*Working().Loan, false));
    ShowRow(rows[r]);
  }
  if (const std::optional<Plan> shown = PlanNow()) plans_->Keep(*shown, path);
}

}  // namespace

QWidget* CreateMortgageComparisons(std::function<void()> onExit) {
  return new ComparisonScreen(std::move(onExit));
}

QWidget* OpenComparisonPlan(const ComparisonPlan& plan, const std::vector<ComparisonRow>& rows,
                            const ComparisonState& state, const QString& path, std::function<void()> onExit) {
  auto* screen = new ComparisonScreen(std::move(onExit));
  screen->ShowPlan(plan, rows, state, path);
  return screen;
}

}  // namespace hallbrook
