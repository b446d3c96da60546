#include "settings/personalize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "app/app_globals.h"
#include "app/main_menu.h"
#include "app/settings_file.h"
#include "engine/choices.h"
#include "engine/day_counts.h"
#include "widgets/accessible.h"
#include "widgets/focus_rules.h"
#include "widgets/keys.h"
#include "widgets/look.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

class PersonalizeText {
  Q_DECLARE_TR_FUNCTIONS(PersonalizeText)
};

// The French of the option captions the engine's choice tables give (the compounding's and the day
// count's), looked up by their English where the options are made.
[[maybe_unused]] constexpr const char* kChoiceCaptions[] = {
    QT_TRANSLATE_NOOP("PersonalizeText", "Monthly"),    QT_TRANSLATE_NOOP("PersonalizeText", "Bi-Monthly"),
    QT_TRANSLATE_NOOP("PersonalizeText", "Quarterly"),  QT_TRANSLATE_NOOP("PersonalizeText", "Semi-Annual"),
    QT_TRANSLATE_NOOP("PersonalizeText", "Annual"),     QT_TRANSLATE_NOOP("PersonalizeText", "365.25"),
    QT_TRANSLATE_NOOP("PersonalizeText", "365 Normal"),
};

// The settings file cannot hold a double quote inside a text, so a pasted one is left out (a typed
// one never gets this far).
class NoDoubleQuotes : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override {
    const int before = static_cast<int>(input.left(position).count(QLatin1Char('"')));
    input.remove(QLatin1Char('"'));
    position -= before;
    return Acceptable;
  }
};

// Runs `onClick` when the left button is released over `box`.
class ClickRule : public QObject {
 public:
  ClickRule(QLineEdit* box, std::function<void()> onClick) : QObject(box), onClick_(std::move(onClick)) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      onClick_();
    }
    return false;
  }

 private:
  std::function<void()> onClick_;
};

// A character that puts something into the box or takes one out: the ones that start a new symbol.
bool ChangesText(int character) {
  return character == kBackspaceCharacter || (character >= ' ' && character != kDeleteCharacter);
}

constexpr std::array<std::string_view, 2> kPrinterFontCaptions{
    QT_TRANSLATE_NOOP("PersonalizeText", "Standard printer font."),
    QT_TRANSLATE_NOOP("PersonalizeText", "Courier New 11 point font.")};

// Option buttons in one or two columns of a frame; `leftColumnRows` of them in the left column.
template <std::size_t N>
std::array<QRadioButton*, N> MakeOptions(QGroupBox* frame, const char* name,
                                         const std::array<QString, N>& captions, std::size_t leftColumnRows,
                                         int width) {
  std::array<QRadioButton*, N> options{};
  for (std::size_t i = 0; i < N; ++i) {
    auto* option = new QRadioButton(captions[i], frame);
    option->setObjectName(QString("%1%2").arg(name).arg(i));
    const bool left = i < leftColumnRows;
    const int row = static_cast<int>(left ? i : i - leftColumnRows);
    PlaceTwips(option, left ? 120 : 1740, 300 + 250 * row, width, 240);
    options[i] = option;
  }
  return options;
}

template <std::size_t N>
std::array<QString, N> Captions(const std::array<std::string_view, N>& texts) {
  std::array<QString, N> captions;
  for (std::size_t i = 0; i < N; ++i) {
    // Every caption is a whole literal, so its text ends where its view does.
    captions[i] = QCoreApplication::translate("PersonalizeText", texts[i].data());
  }
  return captions;
}

// The screen's controls, for the handlers and the load.
struct PersonalizeControls {
  std::array<QRadioButton*, kCompoundingChoices.size()> compounding{};
  std::array<QRadioButton*, kDayCountChoices.size()> factors{};
  std::array<QRadioButton*, kPrinterFontCaptions.size()> fonts{};
  QLineEdit* symbolBox = nullptr;
  QLineEdit* nameBox = nullptr;
  QPushButton* exitButton = nullptr;
};

// The three frames of options. An option's index is the value it stores: for the compounding and the
// day count, the position in the choice table.
void MakeChoiceFrames(QWidget* screen, PersonalizeControls& controls) {
  auto* compoundFrame = new QGroupBox(PersonalizeText::tr("Change interest compound period"), screen);
  compoundFrame->setObjectName("Frame1");
  PlaceTwips(compoundFrame, 60, 60, 3315, 1140);
  std::array<std::string_view, kCompoundingChoices.size()> compoundingCaptions;
  for (std::size_t i = 0; i < kCompoundingChoices.size(); ++i) {
    compoundingCaptions[i] = kCompoundingChoices[i].settingsCaption;
  }
  controls.compounding = MakeOptions(compoundFrame, "CPeriod", Captions(compoundingCaptions), 3, 1560);

  auto* factorFrame = new QGroupBox(PersonalizeText::tr("Change interest rate factor - days"), screen);
  factorFrame->setObjectName("Frame3");
  PlaceTwips(factorFrame, 60, 1260, 3315, 1400);
  std::array<std::string_view, kDayCountChoices.size()> factorCaptions;
  for (std::size_t i = 0; i < kDayCountChoices.size(); ++i) factorCaptions[i] = kDayCountChoices[i].caption;
  controls.factors = MakeOptions(factorFrame, "IRFactor", Captions(factorCaptions), 4, 1560);

  auto* fontFrame = new QGroupBox(PersonalizeText::tr("Change printer fonts"), screen);
  fontFrame->setObjectName("Frame2");
  PlaceTwips(fontFrame, 60, 2720, 3315, 860);
  controls.fonts = MakeOptions(fontFrame, "PtrFt", Captions(kPrinterFontCaptions), 2, 3135);
}

// The currency symbol and name boxes with their captions, and the exit strip.
void MakeBoxesAndExit(QWidget* screen, PersonalizeControls& controls) {
  MakeLabel(screen, "Label3", PersonalizeText::tr(" Change the currency symbol"), 60, 3660, 2580, 330,
            {colour::kCyan, true, Qt::AlignLeft | Qt::AlignVCenter});
  controls.symbolBox = MakeTextBox(screen, "InSy", PersonalizeText::tr("Change the currency symbol"), 2700,
                                   3660, 675, 330, kCurrencySymbolLength);
  controls.symbolBox->setAlignment(Qt::AlignCenter);
  MakeLabel(screen, "Label2", PersonalizeText::tr(" Type in your name"), 60, 4080, 3315, 300,
            {colour::kCyan, true, Qt::AlignCenter});
  controls.nameBox = MakeTextBox(screen, "InMyName", PersonalizeText::tr("Type in your name"), 60, 4410, 3315,
                                 345, kUserNameLength);

  KeepFrameSilent(
      MakeLabel(screen, "Label1", "", 0, 5040, 3435, 840, {screen->palette().color(QPalette::Window)}));
  controls.exitButton =
      MakeButton(screen, "ExitFonts", PersonalizeText::tr("E&xit to Menu"), 480, 5260, 2475, 400);
}

// Each option stores its index through `store` as soon as it is chosen.
template <std::size_t N>
void StoreChoice(QWidget* screen, const std::array<QRadioButton*, N>& options,
                 const std::function<void(std::int16_t)>& store) {
  for (std::size_t i = 0; i < N; ++i) {
    QObject::connect(options[i], &QRadioButton::toggled, screen, [i, store](bool on) {
      if (on) store(static_cast<std::int16_t>(i));
    });
  }
}

void ConnectChoices(QWidget* screen, const PersonalizeControls& controls) {
  StoreChoice(screen, controls.compounding, [](std::int16_t i) { Globals().DefaultCompounding = i; });
  // A day count chosen comes into force when the focus leaves the options; until then the screen
  // holds it.
  const auto chosen = std::make_shared<std::int16_t>(Globals().DayCountChoice);
  StoreChoice(screen, controls.factors, [chosen](std::int16_t i) { *chosen = i; });
  for (QRadioButton* factor : controls.factors) {
    OnLostFocus(factor, [chosen] { Globals().DayCountChoice = *chosen; });
  }
  StoreChoice(screen, controls.fonts, [](std::int16_t i) { Globals().PrinterFontChoice = i; });
}

// The symbol box: Enter moves to the name; the first key typed, or a click, replaces the symbol shown;
// leaving the box stores what was typed.
void ConnectSymbolBox(QLineEdit* symbolBox, QLineEdit* nameBox) {
  symbolBox->setValidator(new NoDoubleQuotes(symbolBox));
  OnTypedCharacter(symbolBox, [symbolBox, nameBox](int character) {
    if (character == '"') return true;
    if (character == kEnterCharacter) {
      nameBox->setFocus(Qt::OtherFocusReason);
      return true;
    }
    // The first key typed replaces the symbol shown.
    if (ChangesText(character) && !Globals().EntryChanged) {
      symbolBox->clear();
      Globals().EntryChanged = true;
    }
    return false;
  });
  new ClickRule(symbolBox, [symbolBox] {
    Globals().EntryChanged = true;
    symbolBox->clear();
  });
  OnLostFocus(symbolBox, [symbolBox] {
    if (!Globals().EntryChanged) return;
    Globals().CurrencySymbol = symbolBox->text().toStdString();
    Globals().EntryChanged = false;
  });
}

// The name box: Enter moves to the exit button; leaving the box stores the name.
void ConnectNameBox(QLineEdit* nameBox, QPushButton* exitButton) {
  nameBox->setValidator(new NoDoubleQuotes(nameBox));
  OnTypedCharacter(nameBox, [exitButton](int character) {
    if (character == '"') return true;
    if (character == kEnterCharacter) {
      exitButton->setFocus(Qt::OtherFocusReason);
      return true;
    }
    return false;
  });
  OnLostFocus(nameBox, [nameBox] {
    Globals().UserName = nameBox->text().toStdString();
    Globals().EntryChanged = false;
  });
}

// Each selection stores its value again through its own handler.
void LoadCurrentSettings(const PersonalizeControls& controls) {
  const AppGlobals& globals = Globals();
  const auto select = [](const auto& options, std::int16_t value) {
    if (value >= 0 && static_cast<std::size_t>(value) < options.size()) options[value]->setChecked(true);
  };
  select(controls.compounding, globals.DefaultCompounding);
  select(controls.factors, globals.DayCountChoice);
  select(controls.fonts, globals.PrinterFontChoice);
  controls.symbolBox->setText(QString::fromStdString(globals.CurrencySymbol));
  controls.nameBox->setText(QString::fromStdString(globals.UserName));
}

}  // namespace

QWidget* CreatePersonalize() {
  auto* screen = new QWidget;
  MakeFixedWindow(screen, "ChangeFnt", PersonalizeText::tr("Personalize"), 3165, 705, 3435, 5880);
  screen->setFont(SansFont(8.25));
  PersonalizeControls controls;
  MakeChoiceFrames(screen, controls);
  MakeBoxesAndExit(screen, controls);

  ConnectChoices(screen, controls);
  ConnectSymbolBox(controls.symbolBox, controls.nameBox);
  ConnectNameBox(controls.nameBox, controls.exitButton);
  QObject::connect(controls.exitButton, &QPushButton::clicked, screen,
                   [screen, symbolBox = controls.symbolBox] {
                     // The menu's name follows only a name that was saved.
                     if (SaveSettings(symbolBox->text())) UpdateNameLabel();
                     screen->close();
                   });

  LoadCurrentSettings(controls);
  return screen;
}

}  // namespace hallbrook
