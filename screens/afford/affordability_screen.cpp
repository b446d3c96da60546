/*
 * Lets a household's figures be typed in, has the engine judge what it can borrow, and shows the
 * answer as a column of labels. Fields, lists and check boxes write into one entries record as
 * they are left or changed, and Calculate hands that record to the engine, which returns either a
 * result or a refusal naming a field. A new keystroke or choice clears the figures, so the result
 * held always belongs to the entries. Printing and opening the mortgage tables calculate again
 * first and go on only with a result. A saved plan is shown by replacing the sample entries that
 * every new screen loads.
 */
#include "screens/afford/affordability_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/app_globals.h"
#include "engine/affordability.h"
#include "engine/affordability_texts.h"
#include "engine/choices.h"
#include "engine/engine_error.h"
#include "engine/language.h"
#include "engine/lending_rules.h"
#include "engine/number_format.h"
#include "reports/report_frame.h"
#include "screen_parts/entry_fields.h"
#include "screen_parts/plan_keeper.h"
#include "screen_parts/screen_parts.h"
#include "widgets/accessible.h"
#include "widgets/focus_rules.h"
#include "widgets/keys.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/seams.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// Looked up at each call and not kept in a constant, so the text follows the translator installed
// at that moment. The context string is the one the class's tr() uses.
QString Caption() { return QCoreApplication::translate("Affordability", "Affordability"); }

// The entries stand in three columns of five, the figures in one column beside them; the commands
// and the strip of plans lie under both.
constexpr int kColumnWidth = 1680;
// 15 twips more than the column is wide, which leaves a thin gap between columns.
constexpr int kColumnStep = 1695;
// Five rows take 5 * 810 = 4050 twips and so end above the command strip at 4110. A caption is 15
// less than the step, the same gap as between columns.
constexpr int kEntryStep = 810;
constexpr int kFieldInset = 90;
// Three column steps, 3 * 1695 = 5085, so the figures begin where a fourth column would. With
// their width of 4380 they end at 9465, just inside the window's 9480.
constexpr int kFiguresLeft = 5085;
constexpr int kFiguresWidth = 4380;
// The seventeen figures named in FigureName take 17 * 237 = 4029 twips, which still clears the
// command strip at 4110. One more row would need 4266 and run into it.
constexpr int kFigureStep = 237;
constexpr int kFigureLeft = 7665;
constexpr int kFigureWidth = 1770;
constexpr int kCommandTop = 4110;
constexpr int kPlanStripTop = kCommandTop + 420;

// What kind of number a field holds: its key rules, its pasted form and its display form.
enum class NumberKind { Amount, OptionalAmount, Percent, Years };

// One typed number: where its field stands, which keys it takes and which stored entry it fills.
// The screen's field handlers keep references to these records, so they must live as long as any
// screen does.
struct NumberEntry {
  // The field's object name. Its first two letters are dropped to name the caption, so "InIncome"
  // gives "CaptionIncome" and a new name needs the same prefix.
  const char* name;
  const char* caption;  // marked for the catalog
  // Selects the stored value in LeaveField and ShowEntry, and lets FieldOf find the field that a
  // refusal names. A new entry needs a case in both switches, or what is typed is dropped.
  Field field;
  // Decides the key filter and the number form. What an empty field means is decided by the field
  // itself, in LeaveField.
  NumberKind kind;
  int column;
  int row;
};

// The order counts: fields_ runs parallel to this table, and SetTabOrder puts the compounding list
// after the first seven entries. Column 1 skips row 2 because that list stands there.
const std::array<NumberEntry, 9> kNumberEntries{{
    {"InIncome", QT_TRANSLATE_NOOP("Affordability", " Gross yearly household income."), Field::Income,
     NumberKind::Amount, 0, 0},
    {"InPropertyTax", QT_TRANSLATE_NOOP("Affordability", " Yearly property tax."), Field::PropertyTax,
     NumberKind::Amount, 0, 1},
    {"InHeating", QT_TRANSLATE_NOOP("Affordability", " Monthly heating."), Field::Heating, NumberKind::Amount,
     0, 2},
    {"InCondoFees", QT_TRANSLATE_NOOP("Affordability", " Monthly condominium fees."), Field::CondoFees,
     NumberKind::Amount, 0, 3},
    {"InDebts", QT_TRANSLATE_NOOP("Affordability", " Other monthly debt payments."), Field::Debts,
     NumberKind::Amount, 0, 4},
    {"InRate", QT_TRANSLATE_NOOP("Affordability", " Contract interest rate(%)."), Field::Rate,
     NumberKind::Percent, 1, 0},
    {"InYears", QT_TRANSLATE_NOOP("Affordability", " Amortization period in years."), Field::Term,
     NumberKind::Years, 1, 1},
    {"InDownPayment", QT_TRANSLATE_NOOP("Affordability", " Down payment."), Field::DownPayment,
     NumberKind::Amount, 1, 3},
    {"InPrice", QT_TRANSLATE_NOOP("Affordability", " Price of the home (optional)."), Field::Price,
     NumberKind::OptionalAmount, 1, 4},
}};

// The province list's items, in the order of the rules table.
constexpr std::array<const char*, 13> kProvinceNames{
    QT_TRANSLATE_NOOP("Affordability", "Alberta"),
    QT_TRANSLATE_NOOP("Affordability", "British Columbia"),
    QT_TRANSLATE_NOOP("Affordability", "Manitoba"),
    QT_TRANSLATE_NOOP("Affordability", "New Brunswick"),
    QT_TRANSLATE_NOOP("Affordability", "Newfoundland and Labrador"),
    QT_TRANSLATE_NOOP("Affordability", "Nova Scotia"),
    QT_TRANSLATE_NOOP("Affordability", "Northwest Terr."),
    QT_TRANSLATE_NOOP("Affordability", "Nunavut"),
    QT_TRANSLATE_NOOP("Affordability", "Ontario"),
    QT_TRANSLATE_NOOP("Affordability", "Prince Edward Island"),
    QT_TRANSLATE_NOOP("Affordability", "Quebec"),
    QT_TRANSLATE_NOOP("Affordability", "Saskatchewan"),
    QT_TRANSLATE_NOOP("Affordability", "Yukon")};

// The object name of each figure's label.
const char* FigureName(AffordabilityFigure figure) {
  switch (figure) {
    case AffordabilityFigure::QualifyingRate:
      return "QualRate";
    case AffordabilityFigure::MaximumMortgage:
      return "MaxMortgage";
    case AffordabilityFigure::BindingRatio:
      return "Binding";
    case AffordabilityFigure::MaximumPrice:
      return "MaxPrice";
    case AffordabilityFigure::Price:
      return "AtPrice";
    case AffordabilityFigure::Qualifies:
      return "Qualifies";
    case AffordabilityFigure::MinimumDownPayment:
      return "MinDown";
    case AffordabilityFigure::LoanToValue:
      return "LoanToValue";
    case AffordabilityFigure::PremiumRate:
      return "PremiumRate";
    case AffordabilityFigure::Premium:
      return "Premium";
    case AffordabilityFigure::PremiumTax:
      return "PremiumTax";
    case AffordabilityFigure::TotalLoan:
      return "TotalLoan";
    case AffordabilityFigure::QualifyingPayment:
      return "QualPayment";
    case AffordabilityFigure::GrossDebtService:
      return "GdsRatio";
    case AffordabilityFigure::TotalDebtService:
      return "TdsRatio";
    case AffordabilityFigure::ContractPayment:
      return "ContractPayment";
    case AffordabilityFigure::RulesAsOf:
      return "RulesDate";
  }
  // Reached only by a value outside the cases above; a figure added to the engine needs its own
  // case to get an object name.
  return "";
}

// The screen's window. Its controls are plain views of entries_, and its commands work from
// entries_ and shown_, not from the text in the labels.
class AffordabilityScreen : public WorkingScreen {
  Q_DECLARE_TR_FUNCTIONS(Affordability)

 public:
  AffordabilityScreen(std::function<void()> onExit, OpenTablesFunction openTables)
      : WorkingScreen(std::move(onExit)), openTables_(std::move(openTables)) {
    BuildControls();
    // Load sets the lists and fills the fields, so the controls have to exist by now.
    Load();
  }

  void ShowPlan(const AffordabilityPlan& plan, const AffordabilityResult& result, const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildEntries();
  void BuildFigures();
  void SetTabOrder();
  void Load();

  // The entry fields' behaviour: each number is stored in the entries when its field is left.
  bool TypedCharacter(QLineEdit* field, NumberKind kind, int character);
  void LeaveField(QLineEdit* field, const NumberEntry& entry);
  void ShowEntry(QLineEdit* field, const NumberEntry& entry);
  QLineEdit* FieldOf(Field field) const;

  void ClearResults();
  void Calculate();
  void ShowResult(const AffordabilityResult& result);
  void OpenInMortgageTables();
  void ToPrinter();
  void Exit();
  void Discard();

  // The values as stored, and the sole input of the calculation. Text still being typed is not in
  // here until its field is left.
  AffordabilityEntries entries_;
  // The result whose figures are on the labels, or empty when they are blank. ClearResults and
  // ShowResult change both together.
  std::optional<AffordabilityResult> shown_;
  OpenTablesFunction openTables_;

  // fields_[i] belongs to kNumberEntries[i].
  std::array<QLineEdit*, kNumberEntries.size()> fields_{};
  QSet<const QLineEdit*> typed_;  // emptied by their first keystroke and typed since
  QComboBox* compounding_ = nullptr;
  QComboBox* province_ = nullptr;
  QCheckBox* firstTime_ = nullptr;
  QCheckBox* newBuild_ = nullptr;
  // In the order of AffordabilityLines, since ShowResult fills the labels by position.
  std::vector<QLabel*> figures_;
  QPushButton* calculate_ = nullptr;
  QPushButton* tables_ = nullptr;
  QPushButton* printer_ = nullptr;
  QPushButton* exit_ = nullptr;
  // Asked before the screen is left, and told when a plan is shown or given up.
  PlanKeeper* plans_ = nullptr;
};

// The amount forms read the currency symbol at each call, so a changed symbol is picked up without
// rebuilding the fields.
NumberForm FormOf(NumberKind kind) {
  switch (kind) {
    case NumberKind::Amount:
    case NumberKind::OptionalAmount:
      return AmountForm(QString::fromStdString(Globals().CurrencySymbol));
    case NumberKind::Percent:
      return PercentForm();
    case NumberKind::Years:
      return WholeNumberForm();
  }
  return WholeNumberForm();
}

void AffordabilityScreen::BuildControls() {
  MakeFixedWindow(this, "Afford", Caption(), 60, 345, 9480, kPlanStripTop + kPlanStripHeight);
  setFont(SansFont(8.25));
  BuildEntries();
  BuildFigures();

  LabelStyle strip;
  strip.background = palette().color(QPalette::Window);
  QLabel* buttonStrip = MakeLabel(this, "CommandStrip", QString(), 0, kCommandTop, 9480, 420, strip);
  buttonStrip->setAutoFillBackground(false);
  KeepFrameSilent(buttonStrip);
  exit_ = MakeButton(this, "ExitButt", tr("E&xit to Menu"), 225, kCommandTop + 60, 1545, 325);
  printer_ = MakeButton(this, "PrintAfford", tr(" To &Printer"), 2205, kCommandTop + 60, 1455, 325);
  NameByTrimmedCaption(printer_);
  tables_ = MakeButton(this, "OpenTables", tr("Open in Mortgage &Tables"), 4095, kCommandTop + 60, 2655, 325);
  calculate_ = MakeButton(this, "CalcAfford", tr("&Calculate"), 7830, kCommandTop + 60, 1455, 325);
  // The first function hands over the entries as stored at the moment it is called; the second is
  // the way out without a further question.
  plans_ = new PlanKeeper(
      this, Caption(), kPlanStripTop, [this] { return std::optional<Plan>(AffordabilityPlan{entries_}); },
      [this] { Discard(); });
  // Comes after every button has been made, because the order chains the buttons too.
  SetTabOrder();

  connect(calculate_, &QPushButton::clicked, this, [this] { Calculate(); });
  connect(tables_, &QPushButton::clicked, this, [this] { OpenInMortgageTables(); });
  connect(printer_, &QPushButton::clicked, this, [this] { ToPrinter(); });
  connect(exit_, &QPushButton::clicked, this, [this] { Exit(); });
}

void AffordabilityScreen::BuildEntries() {
  // Turns a grid cell into twips from the window's corner: column 1, row 3 gives 1695 and 2430,
  // the place of the down payment.
  const auto place = [](int column, int row) { return std::pair(column * kColumnStep, row * kEntryStep); };
  for (std::size_t i = 0; i < kNumberEntries.size(); ++i) {
    const NumberEntry& entry = kNumberEntries[i];
    const auto [left, top] = place(entry.column, entry.row);
    const QString caption = tr(entry.caption);
    MakeCaption(this, QString("Caption%1").arg(entry.name + 2), caption, left, top, kColumnWidth,
                kEntryStep - 15);
    QLineEdit* field = MakeTextBox(this, entry.name, caption.simplified(), left + kFieldInset, top + 450,
                                   kColumnWidth - 2 * kFieldInset, 300);
    field->setFont(SansFont(9.75));
    field->installEventFilter(this);
    fields_[i] = field;
    OnTypedNumber(
        field, [kind = entry.kind] { return FormOf(kind); },
        [this, field, kind = entry.kind](int character) { return TypedCharacter(field, kind, character); });
    // The record is captured by reference, which holds because it lies in the namespace-level
    // table and not in this loop.
    OnLostFocus(field, [this, field, &entry] { LeaveField(field, entry); });
  }

  const auto [compoundLeft, compoundTop] = place(1, 2);
  const QLabel* compounding =
      MakeCaption(this, "CaptionCompounding", tr(" Interest compound     periods per year."), compoundLeft,
                  compoundTop, kColumnWidth, kEntryStep - 15);
  compounding_ = MakeEntryList(this, "Comperiod", compounding, compoundLeft + kFieldInset, compoundTop + 450,
                               kColumnWidth - 2 * kFieldInset, 315, false, SansFont(9.75));
  // Items go in by the table's order, so an item's index is also its index in kCompoundingChoices.
  // The change handler below relies on that.
  for (const CompoundingChoice& choice : kCompoundingChoices) {
    compounding_->addItem(QString::fromStdString(ShownItem(choice)));
  }

  const auto [provinceLeft, provinceTop] = place(2, 0);
  const QLabel* province = MakeCaption(this, "CaptionProvince", tr(" Province or territory."), provinceLeft,
                                       provinceTop, kColumnWidth, kEntryStep - 15);
  province_ = MakeEntryList(this, "InProvince", province, provinceLeft + kFieldInset, provinceTop + 450,
                            kColumnWidth - 2 * kFieldInset, 315, false, SansFont(8.25));
  // The list must stay unsorted: the handler uses an item's index to look up the rules table, and
  // Load and ShowPlan use the Province value as the index.
  for (const char* name : kProvinceNames) province_->addItem(tr(name));

  const auto [buyerLeft, buyerTop] = place(2, 1);
  // Two rows high: the caption takes two lines above the boxes.
  MakeCaption(this, "CaptionBuyer", tr(" 30 years insured only for a:"), buyerLeft, buyerTop, kColumnWidth,
              2 * kEntryStep - 15);
  // "Premier acheteur" is wider than "First-time buyer": in French the boxes take their column's margins.
  const int inset = CurrentLanguage() == Language::French ? 15 : kFieldInset;
  // Callers pass a left edge that already has the usual inset, so it is taken off before the
  // chosen one is added. In column 2 a box starts at 3390 + 90 = 3480 and is 1500 wide, or in
  // French at 3405 and 1650 wide.
  const auto checkBox = [this, inset](const char* name, const QString& caption, int left, int top) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setFont(SansFont(8.25));
    SetBackground(box, colour::kYellow);
    PlaceTwips(box, left - kFieldInset + inset, top, kColumnWidth - 2 * inset, 300);
    return box;
  };
  firstTime_ = checkBox("FirstTime", tr("&First-time buyer"), buyerLeft + kFieldInset, buyerTop + 600);
  newBuild_ = checkBox("NewBuild", tr("&Newly built"), buyerLeft + kFieldInset, buyerTop + 1050);

  const auto changed = [this] { ClearResults(); };
  // An index of -1 means no choice; the stored value then stays as it is, but the figures are
  // still cleared.
  connect(compounding_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) entries_.compounding = kCompoundingChoices[static_cast<std::size_t>(index)].value;
    ClearResults();
  });
  // ShowPlan sets index -1 for a plan without a province. This handler stores nothing then, and
  // ShowPlan's own assignment of the entries brings in the missing province.
  connect(province_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) entries_.province = kLendingRules.PremiumTaxes[static_cast<std::size_t>(index)].Where;
    ClearResults();
  });
  connect(firstTime_, &QCheckBox::toggled, this, [this, changed](bool on) {
    entries_.firstTimeBuyer = on;
    changed();
  });
  connect(newBuild_, &QCheckBox::toggled, this, [this, changed](bool on) {
    entries_.newBuild = on;
    changed();
  });
  // Enter moves on from a list or a check box as from a field.
  for (QWidget* control : std::initializer_list<QWidget*>{compounding_, province_, firstTime_, newBuild_}) {
    control->installEventFilter(this);
  }
}

// Every figure's row: its caption, and the white label a calculation fills. The captions are the
// ones the figures are drawn with.
void AffordabilityScreen::BuildFigures() {
  // An empty result is enough here: only the captions, the figures' identities and their number
  // are used, and the texts are ignored.
  const std::vector<AffordabilityLine> lines = AffordabilityLines(AffordabilityResult{}, "");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int top = static_cast<int>(i) * kFigureStep;
    const char* name = FigureName(lines[i].Figure);
    QLabel* caption =
        MakeCaption(this, QString("Caption") + name, " " + QString::fromStdString(lines[i].Label),
                    kFiguresLeft, top, kFiguresWidth, kFigureStep);
    figures_.push_back(MakeResultLabel(this, name, caption, kFigureLeft, top + 15, kFigureWidth,
                                       kFigureStep - 30, SansFont(8.25)));
  }
  // What the figures leave out, under the check boxes.
  MakeCaption(this, "CaptionNotKnown",
              tr(" Not known here: a lender's own policy and the household's credit score."), 2 * kColumnStep,
              3 * kEntryStep, kColumnWidth, 2 * kEntryStep - 15);
}

// Tab runs down the first column, then the second with the compounding list in its third row, then
// through province, check boxes and commands.
void AffordabilityScreen::SetTabOrder() {
  // The first seven entries run from income to the amortization period; the down payment and the
  // price follow the compounding list.
  std::vector<QWidget*> order(fields_.begin(), fields_.begin() + 7);
  order.push_back(compounding_);
  order.insert(order.end(), fields_.begin() + 7, fields_.end());
  order.insert(order.end(), {province_, firstTime_, newBuild_, calculate_, tables_, printer_, exit_});
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void AffordabilityScreen::Load() {
  setWindowTitle(Caption());
  // A household to start from, as the other screens start from a loan: Calculate answers at once.
  entries_ = AffordabilityEntries{};
  entries_.yearlyIncome = Money::FromWhole(100'000);
  entries_.yearlyPropertyTax = Money::FromWhole(3'600);
  entries_.contractRatePercent = Money::FromWhole(5);
  entries_.downPayment = Money::FromWhole(50'000);
  const int defaultCompounding = Globals().DefaultCompounding;
  // A default of 1 to 4 is taken as the list index, and anything else falls back to the first
  // item. With 3 the fourth item is chosen, with 7 the first.
  compounding_->setCurrentIndex(defaultCompounding >= 1 && defaultCompounding <= 4 ? defaultCompounding : 0);
  // The cast works because the list's items stand in the order of the Province values.
  province_->setCurrentIndex(static_cast<int>(Province::Ontario));
  for (std::size_t i = 0; i < kNumberEntries.size(); ++i) ShowEntry(fields_[i], kNumberEntries[i]);
  ClearResults();
}

// Watches the number fields, the lists and the check boxes. True stops an event here; false lets
// it go on to its control.
bool AffordabilityScreen::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::KeyPress && widget) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Delete changes an entry without passing through the typed characters, so the figures are
    // cleared here. The key itself still goes on to the control.
    if (key->key() == Qt::Key_Delete && !(key->modifiers() & Qt::AltModifier)) ClearResults();
    // A field's Enter comes through its typed characters; a list's and a check box's here.
    if (IsEnterKey(*key) && !qobject_cast<QLineEdit*>(widget)) {
      widget->nextInFocusChain()->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  // The wheel over a list without the focus would change its choice unseen.
  if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(widget)) return !widget->hasFocus();
  return false;
}

// Handles one character for a number field and returns true when the field must not insert it.
bool AffordabilityScreen::TypedCharacter(QLineEdit* field, NumberKind kind, int character) {
  // Moving the focus is what stores the number, since LeaveField runs when the field loses it.
  if (character == kEnterCharacter) {
    field->nextInFocusChain()->setFocus(Qt::OtherFocusReason);
    return true;
  }
  const int passed = kind == NumberKind::Years ? FilterDigitKey(character) : FilterNumberKey(character);
  // The first keystroke starts a new entry, even when the key itself is refused.
  if (!typed_.contains(field)) {
    field->clear();
    typed_.insert(field);
    ClearResults();
  }
  // The filters give 0 for a key they refuse.
  return passed == 0;
}

// Stores what was typed and then shows the field in its display form. If the number can't be
// stored, the old value stays and is shown again.
void AffordabilityScreen::LeaveField(QLineEdit* field, const NumberEntry& entry) {
  // A field that was only passed through is not read back, so its stored value can't change by way
  // of its display form.
  if (!typed_.contains(field)) return;
  // Taken out before any message box opens, and the next keystroke in this field starts a new
  // entry.
  typed_.remove(field);
  const std::string text = field->text().toStdString();
  const double number = ReadFieldNumber(text);
  // Money::FromDouble throws before the assignment takes place, so a refused number leaves the
  // stored entry untouched.
  try {
    switch (entry.field) {
      case Field::Income:
        entries_.yearlyIncome = Money::FromDouble(number);
        break;
      case Field::PropertyTax:
        entries_.yearlyPropertyTax = Money::FromDouble(number);
        break;
      case Field::Heating:
        entries_.monthlyHeating = Money::FromDouble(number);
        break;
      case Field::CondoFees:
        entries_.monthlyCondoFees = Money::FromDouble(number);
        break;
      case Field::Debts:
        entries_.monthlyDebts = Money::FromDouble(number);
        break;
      case Field::Rate:
        entries_.contractRatePercent = Money::FromDouble(number);
        break;
      // Typing 5000 stores 1000, and the field then shows 1000. Without the cap, a huge number
      // would be converted to an int that can't hold it.
      case Field::Term:
        // Anything longer than the rules allow is refused by the calculation; the int only has to hold it.
        entries_.amortizationYears = static_cast<int>(std::min(number, 1000.0));
        break;
      case Field::DownPayment:
        entries_.downPayment = Money::FromDouble(number);
        break;
      // The one number that may be missing: an empty field stores no value, which is not the same
      // as a price of zero.
      case Field::Price:
        // An emptied price field judges no price.
        entries_.price = field->text().trimmed().isEmpty() ? std::nullopt
                                                           : std::optional<Money>(Money::FromDouble(number));
        break;
      default:
        break;
    }
  } catch (const EngineError&) {
    ShowMessage(this, tr("Help"), QString::fromStdString(WrongEntryText()));
  }
  // Runs after a refusal too, where it replaces the rejected text with the value still stored.
  ShowEntry(field, entry);
}

// The display form of the entry as stored.
void AffordabilityScreen::ShowEntry(QLineEdit* field, const NumberEntry& entry) {
  const std::string& symbol = Globals().CurrencySymbol;
  switch (entry.field) {
    case Field::Income:
      return ShowDisplayForm(field, PrincipalDisplay(entries_.yearlyIncome, symbol));
    case Field::PropertyTax:
      return ShowDisplayForm(field, PrincipalDisplay(entries_.yearlyPropertyTax, symbol));
    case Field::Heating:
      return ShowDisplayForm(field, PrincipalDisplay(entries_.monthlyHeating, symbol));
    case Field::CondoFees:
      return ShowDisplayForm(field, PrincipalDisplay(entries_.monthlyCondoFees, symbol));
    case Field::Debts:
      return ShowDisplayForm(field, PrincipalDisplay(entries_.monthlyDebts, symbol));
    case Field::Rate:
      return ShowDisplayForm(field, RateDisplay(entries_.contractRatePercent));
    case Field::Term:
      return ShowDisplayForm(field,
                             TermDisplay(Money::FromWhole(entries_.amortizationYears), TermUnit::Years));
    case Field::DownPayment:
      return ShowDisplayForm(field, PrincipalDisplay(entries_.downPayment, symbol));
    case Field::Price:
      return ShowDisplayForm(field,
                             entries_.price ? PrincipalDisplay(*entries_.price, symbol) : std::string());
    default:
      return;
  }
}

// Gives null for a field that is not one of the typed numbers, so callers must check.
QLineEdit* AffordabilityScreen::FieldOf(Field field) const {
  for (std::size_t i = 0; i < kNumberEntries.size(); ++i) {
    if (kNumberEntries[i].field == field) return fields_[i];
  }
  return nullptr;
}

// Called on every change to an entry, so that no figures stand beside entries they weren't
// calculated from.
void AffordabilityScreen::ClearResults() {
  for (QLabel* figure : figures_) figure->clear();
  shown_.reset();
}

// Shows the figures, or the refusal's message with the focus back in the field it names.
void AffordabilityScreen::Calculate() {
  // Cleared first, so a refusal leaves blank figures and an empty shown_. The callers that
  // calculate before going on test for exactly that.
  ClearResults();
  // The lambda limits the hourglass to the calculation: its cursor object is gone before a refusal
  // opens its message box.
  AffordabilityOutcome outcome = [this] {
    BusyCursor busy;
    return CalculateAffordability(entries_);
  }();
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
    ShowMessage(this, Caption(), QString::fromStdString(refusal->message));
    // A refusal may name something that has no number field; then the message alone is shown and
    // the focus stays.
    if (QLineEdit* field = FieldOf(refusal->field)) {
      field->setFocus(Qt::OtherFocusReason);
      field->selectAll();
    }
    return;
  }
  ShowResult(std::get<AffordabilityResult>(outcome));
}

void AffordabilityScreen::ShowResult(const AffordabilityResult& result) {
  const std::vector<AffordabilityLine> lines = AffordabilityLines(result, Globals().CurrencySymbol);
  // Lines and labels are matched by position, and the loop stops at the shorter of the two.
  for (std::size_t i = 0; i < lines.size() && i < figures_.size(); ++i) {
    figures_[i]->setText(QString::fromStdString(lines[i].Text));
  }
  // Set last, and from here on the printer and the mortgage tables have a result to work with.
  shown_ = result;
}

// Mortgage Tables, with the total loan at the contract rate over the amortization, calculated: the
// loan at the price typed, else at the largest price.
void AffordabilityScreen::OpenInMortgageTables() {
  // Calculated afresh, so the loan handed over matches the entries even when the figures had been
  // cleared.
  Calculate();
  // The refusal has already shown its message.
  if (!shown_) return;
  // Refers into shown_ without copying, so shown_ must not be reset before the loan below is
  // filled. Both prices can be missing, which the next check catches.
  const std::optional<PriceFigures>& figures = shown_->AtPrice ? shown_->AtPrice : shown_->MaximumPrice;
  if (!figures) {
    ShowMessage(this, Caption(), tr("No price qualifies: there is no loan to show."));
    return;
  }
  // Holds its own copies of all values, as this screen may be gone by the time the table is shown.
  TablePlan plan;
  plan.kind = LoanKind::Mortgage;
  plan.loan.principal = figures->TotalLoan;
  plan.loan.ratePercent = entries_.contractRatePercent;
  plan.loan.term = Money::FromWhole(entries_.amortizationYears);
  plan.loan.compounding = entries_.compounding;
  plan.loan.frequency = PaymentFrequency::Monthly;
  plan.view = TableView::Annual;
  plan.daysInYear = Globals().Days().DaysInYear;
  if (!openTables_) return;
  // The function passed along decides whether this screen closes. False, when the plan keeper
  // won't let go, keeps the screen open with its entries.
  openTables_(this, plan, [this] {
    if (!plans_->MayLeave()) return false;
    Discard();
    return true;
  });
}

void AffordabilityScreen::ToPrinter() {
  // The frame is told 1 when a result is shown and 0 when not. It comes before the calculation, so
  // giving it up leaves the figures on the screen as they were.
  const std::optional<std::string> header = OpenReportFrame(this, shown_ ? 1 : 0);
  if (!header) return;
  // Prints from a new calculation; when that is refused, its message has been shown and nothing is
  // printed.
  Calculate();
  if (shown_) PrintAffordabilityReport(this, *shown_, *header);
}

// Stays on the screen when the plan keeper refuses. The other way out, through the mortgage
// tables, asks the same question.
void AffordabilityScreen::Exit() {
  if (plans_->MayLeave()) Discard();
}

// Leaves without asking, so callers ask MayLeave first. Leave comes last because leaving ends in
// the screen's deletion, and no member may be used after it.
void AffordabilityScreen::Discard() {
  plans_->Release();
  shown_.reset();
  Leave();
}

// Each field gets its stored value and display form, each list and box its choice, then the figures
// the plan's calculation gave, as its Calculate shows them.
void AffordabilityScreen::ShowPlan(const AffordabilityPlan& plan, const AffordabilityResult& result,
                                   const QString& path) {
  const AffordabilityEntries& entries = plan.entries;
  // The lists and boxes are set first, because their handlers write into entries_ and clear the
  // figures.
  compounding_->setCurrentIndex(static_cast<int>(entries.compounding));
  province_->setCurrentIndex(entries.province ? static_cast<int>(*entries.province) : -1);
  firstTime_->setChecked(entries.firstTimeBuyer);
  newBuild_->setChecked(entries.newBuild);
  // Overwrites whatever the handlers stored, so the entries equal the plan's exactly, including a
  // province that is not given.
  entries_ = entries;
  for (std::size_t i = 0; i < kNumberEntries.size(); ++i) ShowEntry(fields_[i], kNumberEntries[i]);
  // Has to follow the settings above, whose handlers would otherwise wipe the figures again.
  ShowResult(result);
  // Handed over once everything is shown, so the keeper's plan and the entries on the screen
  // agree.
  plans_->Keep(plan, path);
}

}  // namespace

QWidget* OpenAffordabilityPlan(const AffordabilityPlan& plan, const AffordabilityResult& result,
                               const QString& path, std::function<void()> onExit,
                               OpenTablesFunction openTables) {
  // The constructor has already loaded the sample household; ShowPlan then replaces all of it
  // before the caller gets the screen.
  auto* screen = new AffordabilityScreen(std::move(onExit), std::move(openTables));
  screen->ShowPlan(plan, result, path);
  return screen;
}

QWidget* CreateAffordability(std::function<void()> onExit, OpenTablesFunction openTables) {
  return new AffordabilityScreen(std::move(onExit), std::move(openTables));
}

}  // namespace hallbrook
