#include "app/main_menu.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPolygon>
#include <QPushButton>
#include <QShortcut>
#include <array>
#include <map>
#include <variant>

#include "app/app_globals.h"
#include "app/plan_files.h"
#include "app/preferences.h"
#include "app/settings_file.h"
#include "engine/day_counts.h"
#include "engine/language.h"
#include "widgets/accessible.h"
#include "widgets/date_text.h"
#include "widgets/look.h"
#include "widgets/message_box.h"
#include "widgets/scaled_layout.h"
#include "widgets/seams.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// The menu and the background share one place and size.
constexpr int kLeft = 60;
constexpr int kTop = 345;
constexpr int kWidth = 9480;
constexpr int kHeight = 6360;
constexpr int kNameLabelLeft = 4740;
constexpr int kNameLabelTop = 5940;

// The language list at the foot of the menu, left of the name label: its caption, then the list.
constexpr int kLanguageTop = 5880;
constexpr int kLanguageCaptionLeft = 165;
constexpr int kLanguageCaptionWidth = 1035;
constexpr int kLanguageListLeft = 1260;
constexpr int kLanguageListWidth = 3000;
constexpr int kLanguageHeight = 360;

class MenuText {
  Q_DECLARE_TR_FUNCTIONS(MenuText)
};

// Lines end in "\n" here and in the catalog, and in "\r\n" where the box shows them.
const char kAboutText[] = QT_TRANSLATE_NOOP("MenuText",
                                            "     Hallbrook v2.16\n"
                                            "\n"
                                            "Amortization tables for home mortgages and personal loans,\n"
                                            "with additional yearly payments and payment dates,\n"
                                            "comparisons of up to twelve mortgages, bar graphs\n"
                                            "and printed reports.\n"
                                            "\n"
                                            "Your settings are kept in\n");

struct Command {
  const char* name;
  const char* caption;
  int width;
};

// Top to bottom; the first button is five twips wider than the rest.
constexpr std::array<Command, 7> kCommands{{
    {"MortCalc", QT_TRANSLATE_NOOP("MenuText", "Mortgage &Tables"), 2805},
    {"CompMort", QT_TRANSLATE_NOOP("MenuText", "Mortgage &Comparisons"), 2800},
    {"PersonalLoan", QT_TRANSLATE_NOOP("MenuText", "Personal &Loan Tables"), 2800},
    {"HowUse", QT_TRANSLATE_NOOP("MenuText", "&How to Use the Program"), 2800},
    {"PtrFnt", QT_TRANSLATE_NOOP("MenuText", "&Personalize Settings"), 2800},
    {"About1", QT_TRANSLATE_NOOP("MenuText", "&About..."), 2800},
    {"EndMort", QT_TRANSLATE_NOOP("MenuText", "E&xit Program"), 2800},
}};

// The plans panel right of the commands: "&Open Plan..." and the recent plans, "&1" to "&5".
constexpr int kPlansLeft = 6795;
constexpr int kPlansWidth = 2505;
constexpr int kPlanButtonLeft = 6975;
constexpr int kPlanButtonWidth = 2145;
constexpr int kRecentTop = 2480;
constexpr int kRecentStep = 480;
// The affordability panel left of the commands, as wide as the plans panel.
constexpr int kAffordLeft = 285;

struct ShellState {
  QPointer<QWidget> background;
  QPointer<QWidget> menu;
  std::map<MenuCommand, std::function<QWidget*()>> screens;
  std::function<QWidget*(const CalculatedPlan&, const QString&)> planScreen;
};

ShellState& Shell() {
  static ShellState state;
  return state;
}

const char* CommandButtonName(MenuCommand command) {
  switch (command) {
    case MenuCommand::MortgageTables:
      return "MortCalc";
    case MenuCommand::MortgageComparisons:
      return "CompMort";
    case MenuCommand::PersonalLoanTables:
      return "PersonalLoan";
    case MenuCommand::PersonalizeSettings:
      return "PtrFnt";
    case MenuCommand::Affordability:
      return "Afford";
  }
  return "";
}

void EnableRegisteredCommands() {
  if (!Shell().menu) return;
  for (const MenuCommand command :
       {MenuCommand::MortgageTables, MenuCommand::MortgageComparisons, MenuCommand::PersonalLoanTables,
        MenuCommand::PersonalizeSettings, MenuCommand::Affordability}) {
    if (auto* button = Shell().menu->findChild<QPushButton*>(CommandButtonName(command))) {
      button->setEnabled(static_cast<bool>(Shell().screens[command]));
    }
  }
}

// A house on a blue ground, the program's own icon.
QIcon ProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(colour::kBlue);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour::kYellow);
  QPolygon roof;
  roof << QPoint(16, 4) << QPoint(29, 16) << QPoint(3, 16);
  painter.drawPolygon(roof);
  painter.drawRect(7, 16, 18, 12);
  painter.setBrush(colour::kRed);
  painter.drawRect(14, 20, 5, 8);
  return QIcon(pixmap);
}

// Shows a screen the menu opened (or a plan opened) in front of the background, in place of the menu.
void PresentScreen(QWidget* screen, bool modal) {
  ShellState& shell = Shell();
  // A window of the background's stays in front of it, and the window manager lists it only once.
  if (!screen->parentWidget() && shell.background) {
    screen->setParent(shell.background, screen->windowFlags() | Qt::Window);
  }
  screen->setAttribute(Qt::WA_DeleteOnClose);
  if (modal) {
    screen->setWindowModality(Qt::ApplicationModal);
    QObject::connect(screen, &QObject::destroyed, shell.menu, [] { ShowMainMenu(); });
  }
  // The screen takes the activation before the menu hides, so that hiding the active menu does not
  // hand it to the background instead.
  screen->show();
  screen->raise();
  screen->activateWindow();
  if (shell.menu) shell.menu->hide();
}

void OpenScreen(MenuCommand command) {
  ShellState& shell = Shell();
  const auto& create = shell.screens[command];
  if (!create || !shell.menu) return;
  QWidget* screen = create();
  if (!screen) return;
  PresentScreen(screen, command == MenuCommand::PersonalizeSettings);
}

// The recent plans' buttons show the newest first, "&1 offer.hallbrook"; the ones without a plan hide.
// A plan whose file has gone (deleted, or on a disk not mounted now) is not among them.
void ShowRecentPlans() {
  if (!Shell().menu) return;
  const QStringList plans = UserPreferences().RecentPlans();
  QStringList names;
  for (const QString& plan : plans) names << QFileInfo(plan).fileName();
  for (int i = 0; i < kRecentPlanCount; ++i) {
    auto* button = Shell().menu->findChild<QPushButton*>(QString("RecentPlan%1").arg(i + 1));
    if (!button) continue;
    if (i >= plans.size()) {
      button->hide();
      continue;
    }
    const QString name = QFileInfo(plans[i]).fileName();
    const QString number = QString("&%1 ").arg(i + 1);
    const QFontMetrics metrics = button->fontMetrics();
    // A long name loses its middle, never the number that is its accelerator (Alt+1 to Alt+5).
    const int room = button->width() - 16 - metrics.horizontalAdvance(number.mid(1));
    QString shown = metrics.elidedText(name, Qt::ElideMiddle, room);
    // Two plans of one name are told apart by their folders, shortened before the name is.
    if (names.count(name) > 1) {
      const QString folder = QFileInfo(QFileInfo(plans[i]).absolutePath()).fileName();
      const int folderRoom = room - metrics.horizontalAdvance(name + " ()");
      shown = folderRoom > metrics.horizontalAdvance("W\u2026W")
                  ? name + " (" + metrics.elidedText(folder, Qt::ElideMiddle, folderRoom) + ")"
                  : metrics.elidedText(name + " (" + folder + ")", Qt::ElideMiddle, room);
    }
    shown.replace('&', "&&");
    button->setText(number + shown);
    button->setToolTip(QDir::toNativeSeparators(plans[i]));
    button->setAccessibleName(
        MenuText::tr("Recent plan %1: %2, in %3")
            .arg(QString::number(i + 1), name, QDir::toNativeSeparators(QFileInfo(plans[i]).absolutePath())));
    button->setProperty("planPath", plans[i]);
    button->show();
  }
  if (auto* none = Shell().menu->findChild<QLabel*>("NoRecentPlans")) none->setVisible(plans.isEmpty());
}

// The help file of that name beside the program, or where an installation keeps it: share/hallbrook
// beside bin. Beside the program when neither holds it.
QString HelpFileNamed(const char* name) {
  const QString beside = QDir::current().absoluteFilePath(name);
  const QString installed =
      QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("../share/hallbrook/") + name));
  return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

QString HelpFilePath() {
  if (CurrentLanguage() == Language::French) {
    const QString french = HelpFileNamed(kFrenchHelpFileName);
    if (QFileInfo::exists(french)) return french;
  }
  return HelpFileNamed(kHelpFileName);
}

void OpenHelp() {
  const QString path = HelpFilePath();
  if (!LaunchHelp(path)) {
    ShowMessage(Shell().menu, "Hallbrook",
                MenuText::tr("The help file could not be opened:\n%1\n\nOpen it in a web browser to read it.")
                    .arg(QDir::toNativeSeparators(path)));
  }
}

// The menu's captions in the language in force, set when it is made and again when the language changes.
void ShowMenuTexts(QWidget* menu) {
  for (const Command& command : kCommands) {
    if (auto* button = menu->findChild<QPushButton*>(command.name))
      button->setText(QCoreApplication::translate("MenuText", command.caption));
  }
  const auto setButton = [menu](const char* name, const QString& text) {
    if (auto* button = menu->findChild<QPushButton*>(name)) button->setText(text);
  };
  const auto setLabel = [menu](const char* name, const QString& text) {
    if (auto* label = menu->findChild<QLabel*>(name)) label->setText(text);
  };
  setButton("OpenPlan", MenuText::tr("&Open Plan..."));
  if (auto* open = menu->findChild<QPushButton*>("OpenPlan")) {
    open->setToolTip(MenuText::tr("Open a saved loan or comparison (Ctrl+O)"));
  }
  setLabel("RecentCaption", MenuText::tr("Recent plans:"));
  setLabel("NoRecentPlans", MenuText::tr("None yet: the plans you open or save are listed here."));
  setButton("Afford", MenuText::tr("How Much Can I &Borrow?"));
  setLabel("AffordNote",
           MenuText::tr("Before choosing: the largest mortgage a lender would qualify, the price it "
                        "buys and the mortgage insurance it costs."));
  // The list is heard by its caption.
  const QString language = MenuText::tr("Language");
  setLabel("LanguageCaption", language);
  if (auto* list = menu->findChild<QComboBox*>("LanguageChoice")) {
    // The languages themselves are named each in its own, as they read to the one who looks for them.
    list->setItemText(0, MenuText::tr("Automatic (desktop language)"));
    list->setAccessibleName(language);
  }
}

// Puts `choice` in force at once: kept in the preferences (the next start reads it there), the
// language installed, and the menu, the one window open then, shown again in it.
void ChooseLanguage(QWidget* menu, LanguageChoice choice) {
  UserPreferences().SetLanguage(choice);
  UserPreferences().Sync();
  InstallLanguage(LanguageOf(choice));
  ShowMenuTexts(menu);
  ShowRecentPlans();
}

void MakeLanguageList(QWidget* menu) {
  LabelStyle captionStyle{colour::kCyan, true, Qt::AlignCenter, SansFont(8.25)};
  QLabel* caption = MakeLabel(menu, "LanguageCaption", QString(), kLanguageCaptionLeft, kLanguageTop,
                              kLanguageCaptionWidth, kLanguageHeight, captionStyle);
  caption->setWordWrap(false);
  auto* list = new QComboBox(menu);
  list->setObjectName("LanguageChoice");
  list->setFont(SansFont(8.25, false));
  PlaceTwips(list, kLanguageListLeft, kLanguageTop, kLanguageListWidth, kLanguageHeight);
  list->addItem(QString(), static_cast<int>(LanguageChoice::Automatic));
  list->addItem(QStringLiteral("English"), static_cast<int>(LanguageChoice::English));
  list->addItem(QStringLiteral("Fran\u00E7ais"), static_cast<int>(LanguageChoice::French));
  list->setCurrentIndex(list->findData(static_cast<int>(UserPreferences().Language())));
  HearListByName(list);
  QObject::connect(list, &QComboBox::activated, menu, [menu, list](int index) {
    ChooseLanguage(menu, static_cast<LanguageChoice>(list->itemData(index).toInt()));
  });
}

QWidget* MakeBackground() {
  auto* background = new QWidget;
  MakeFixedWindow(background, "bakgnd", "Hallbrook", kLeft, kTop, kWidth, kHeight);
  SetBackground(background, colour::kBlue);
  background->setFocusPolicy(Qt::NoFocus);
  return background;
}

QWidget* MakeMenu() {
  auto* menu = new QWidget;
  MakeFixedWindow(menu, "MenuMain", "Hallbrook", kLeft, kTop, kWidth, kHeight);
  SetBackground(menu, colour::kBlue);

  KeepFrameSilent(MakeLabel(menu, "Label1", "", 270, 120, 8865, 825, {colour::kGrey}));
  LabelStyle title{colour::kBlack, true, Qt::AlignCenter, SerifFont(24)};
  QLabel* heading = MakeLabel(menu, "Label2", "Hallbrook", 360, 210, 8715, 690, title);
  SetTextColour(heading, colour::kRed);
  KeepFrameSilent(MakeLabel(menu, "Label3", "", 2970, 1080, 3645, 4665, {colour::kGrey}));
  KeepFrameSilent(MakeLabel(menu, "Label4", "", 3090, 1200, 3435, 4425, {colour::kCyan}));

  const std::array<void (*)(), 7> actions{
      [] { OpenScreen(MenuCommand::MortgageTables); },
      [] { OpenScreen(MenuCommand::MortgageComparisons); },
      [] { OpenScreen(MenuCommand::PersonalLoanTables); },
      [] { OpenHelp(); },
      [] { OpenScreen(MenuCommand::PersonalizeSettings); },
      [] { ShowAboutBox(); },
      // Ends the program at once: no question, no closing notice, nothing saved.
      [] { QCoreApplication::exit(0); },
  };
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    QPushButton* button = MakeButton(menu, kCommands[i].name, kCommands[i].caption, 3420,
                                     1400 + 600 * static_cast<int>(i), kCommands[i].width, 400);
    QObject::connect(button, &QPushButton::clicked, menu, actions[i]);
  }

  KeepFrameSilent(
      MakeLabel(menu, "PlansFrame", "", kPlansLeft - 120, 1080, kPlansWidth + 240, 4665, {colour::kGrey}));
  KeepFrameSilent(MakeLabel(menu, "PlansPanel", "", kPlansLeft, 1200, kPlansWidth, 4425, {colour::kCyan}));
  QPushButton* open = MakeButton(menu, "OpenPlan", QString(), kPlanButtonLeft, 1400, kPlanButtonWidth, 400);
  QObject::connect(open, &QPushButton::clicked, menu, [] { OpenPlanFromMenu(); });
  // The same key opens a plan here as on every screen that keeps one.
  QObject::connect(new QShortcut(QKeySequence::Open, menu), &QShortcut::activated, menu,
                   [] { OpenPlanFromMenu(); });
  LabelStyle recentStyle{colour::kCyan, false, Qt::AlignLeft | Qt::AlignVCenter, SansFont(8.25)};
  MakeLabel(menu, "RecentCaption", QString(), kPlanButtonLeft, 2000, kPlanButtonWidth, 400, recentStyle);
  LabelStyle noneStyle{colour::kCyan, false, Qt::AlignLeft | Qt::AlignTop, SansFont(8.25, false)};
  MakeLabel(menu, "NoRecentPlans", QString(), kPlanButtonLeft, kRecentTop, kPlanButtonWidth, 800, noneStyle)
      ->hide();
  for (int i = 0; i < kRecentPlanCount; ++i) {
    QPushButton* recent = MakeButton(menu, QString("RecentPlan%1").arg(i + 1), QString(), kPlanButtonLeft,
                                     kRecentTop + kRecentStep * i, kPlanButtonWidth, 400, SansFont(8.25));
    recent->setStyleSheet("text-align: left; padding-left: 6px;");
    recent->hide();
    QObject::connect(recent, &QPushButton::clicked, menu, [recent] {
      OpenPlanFile(Shell().menu, "Hallbrook", recent->property("planPath").toString(), [] { return true; });
    });
  }

  // The panel left of the commands: the question asked before choosing a loan.
  KeepFrameSilent(
      MakeLabel(menu, "AffordFrame", "", kAffordLeft - 120, 1080, kPlansWidth + 240, 4665, {colour::kGrey}));
  KeepFrameSilent(MakeLabel(menu, "AffordPanel", "", kAffordLeft, 1200, kPlansWidth, 4425, {colour::kCyan}));
  // The panel's whole width less a margin: its caption is the longest of the menu's.
  QPushButton* afford = MakeButton(menu, "Afford", QString(), kAffordLeft + 60, 1400, kPlansWidth - 120, 400);
  QObject::connect(afford, &QPushButton::clicked, menu, [] { OpenScreen(MenuCommand::Affordability); });
  LabelStyle noteStyle{colour::kCyan, false, Qt::AlignLeft | Qt::AlignTop, SansFont(8.25, false)};
  QLabel* note =
      MakeLabel(menu, "AffordNote", QString(), kAffordLeft + 180, 2000, kPlanButtonWidth, 1000, noteStyle);
  note->setWordWrap(true);

  LabelStyle nameStyle{colour::kCyan, true, Qt::AlignCenter, SansFont(8.25)};
  QLabel* name = MakeLabel(menu, "MyName", "", kNameLabelLeft, kNameLabelTop, 0, 0, nameStyle);
  name->setWordWrap(false);
  name->setMargin(2);
  name->hide();
  MakeLanguageList(menu);
  ShowMenuTexts(menu);
  return menu;
}

}  // namespace

void SetWorkingScreen(MenuCommand command, std::function<QWidget*()> create) {
  Shell().screens[command] = std::move(create);
  EnableRegisteredCommands();
}

void SetPlanScreen(std::function<QWidget*(const CalculatedPlan& plan, const QString& path)> create) {
  Shell().planScreen = std::move(create);
}

namespace {

// The one way a plan reaches its screen, from a file (`path`) or handed over by another screen (none).
QWidget* OpenCalculatedPlan(QWidget* from, const QString& title, const Plan& plan, const QString& path,
                            const std::function<bool()>& leave) {
  ShellState& shell = Shell();
  if (!shell.planScreen) return nullptr;
  const std::variant<CalculatedPlan, PlanRefusal> calculated = CalculatePlan(plan);
  if (const auto* refusal = std::get_if<PlanRefusal>(&calculated)) {
    const QString reason = QString::fromStdString(refusal->reason);
    ShowMessage(from, title,
                path.isEmpty() ? reason : MenuText::tr("%1: %2").arg(QFileInfo(path).fileName(), reason));
    return nullptr;
  }
  if (leave && !leave()) return nullptr;
  QWidget* screen = shell.planScreen(std::get<CalculatedPlan>(calculated), path);
  if (!screen) return nullptr;
  PresentScreen(screen, false);
  if (!path.isEmpty()) UserPreferences().RememberPlan(path);
  return screen;
}

}  // namespace

QWidget* OpenPlanFile(QWidget* from, const QString& title, const QString& path,
                      const std::function<bool()>& leave) {
  if (!Shell().planScreen || path.isEmpty()) return nullptr;
  std::variant<Plan, PlanRefusal> read = ReadPlanFile(path);
  if (const auto* refusal = std::get_if<PlanRefusal>(&read)) {
    ShowMessage(from, title, QString::fromStdString(refusal->reason));
    return nullptr;
  }
  return OpenCalculatedPlan(from, title, std::get<Plan>(read), path, leave);
}

QWidget* OpenPlan(QWidget* from, const QString& title, const Plan& plan, const std::function<bool()>& leave) {
  return OpenCalculatedPlan(from, title, plan, QString(), leave);
}

void OpenPlanFromMenu() {
  const QStringList recent = UserPreferences().RecentPlans();
  const QString path = AskPlanPath(Shell().menu, PlanDialog::Open,
                                   recent.isEmpty() ? SuggestedPlanPath("Hallbrook") : recent.first());
  if (!path.isEmpty()) OpenPlanFile(Shell().menu, "Hallbrook", path, [] { return true; });
}

QWidget* StartHallbrook(const QString& programDirectory) {
  ShellState& shell = Shell();
  AppGlobals& globals = Globals();
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgramIcon());
  // Every window opens at the scale the user last chose.
  KeepWindowScaleIn(&UserPreferences());
  shell.menu = MakeMenu();
  EnableRegisteredCommands();

  // A directory that cannot be entered leaves the current one, where the settings are read from then.
  if (!programDirectory.isEmpty()) QDir::setCurrent(programDirectory);
  LoadSettings();
  UpdateNameLabel();
  globals.DayCountChoice = kDefaultDayCountChoice;
  shell.background = MakeBackground();
  shell.background->show();
  globals.FirstPaymentDate = FromQDate(Today());

  // The menu is a window of the background's, so it can never fall behind it.
  shell.menu->setParent(shell.background, shell.menu->windowFlags());
  ShowMainMenu();
  return shell.menu;
}

QWidget* MainMenu() { return Shell().menu; }

QWidget* BackgroundScreen() { return Shell().background; }

void ShowMainMenu() {
  QWidget* menu = Shell().menu;
  if (!menu) return;
  ShowRecentPlans();
  menu->show();
  menu->raise();
  menu->activateWindow();
}

void UpdateNameLabel() {
  if (!Shell().menu) return;
  auto* label = Shell().menu->findChild<QLabel*>("MyName");
  if (!label) return;
  const QString name = QString::fromStdString(Globals().UserName);
  if (name.isEmpty()) {
    label->hide();
    return;
  }
  label->setText(name);
  label->setAccessibleName(name);
  label->adjustSize();
  // The left edge stays put and the label grows to the right with the name, at any scale.
  const QPoint place(TwipsToPixels(kNameLabelLeft), TwipsToPixels(kNameLabelTop));
  if (ScaledLayout* layout = ScaledLayout::Of(label)) {
    layout->PlaceSizedByItself(label, place);
  } else {
    label->move(place);
  }
  label->show();
}

// The settings file's place depends on whether the program's folder may be written, so the box names
// the file this run reads and writes.
void ShowAboutBox() {
  ShowMessage(Shell().menu, " Hallbrook",
              QCoreApplication::translate("MenuText", kAboutText).replace('\n', QStringLiteral("\r\n")) +
                  QDir::toNativeSeparators(SettingsFilePath()));
}

void CloseHallbrook() {
  ShellState& shell = Shell();
  shell.screens.clear();
  shell.planScreen = {};
  delete shell.menu;
  delete shell.background;
  KeepWindowScaleIn(nullptr);
  ForgetUserPreferences();
}

}  // namespace hallbrook
