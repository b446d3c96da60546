// plans/plan.h
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/affordability.h"  // AffordabilityEntries
#include "engine/choices.h"
#include "engine/dates.h"
#include "engine/day_counts.h"    // DayCountOf
#include "engine/loan_entries.h"  // LoanKind, LoanEntries, TableSettings
#include "engine/money.h"
#include "engine/renewals.h"
#include "engine/schedule.h"      // TableView
#include "engine/table_result.h"  // TableEntries

namespace hallbrook {

inline constexpr const char* kPlanFormat = "hallbrook-plan";
inline constexpr int kPlanVersion = 1;
inline constexpr qint64 kPlanSizeLimit = 1024 * 1024;  // larger files are refused unread
inline constexpr const char* kPlanSuffix = "hallbrook";

// One loan as a person typed it: the values the entry fields store (never computed figures).
struct PlanLoan {
  Money principal;
  Money ratePercent;
  Money term;                 // in the unit below, as the term field shows it (years, or months)
  bool termInMonths = false;  // the personal loan screen
  Compounding compounding = Compounding::Monthly;
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  std::vector<std::pair<int, Money>> additionalPayments;  // (year, amount), amounts above 0, in year order
  Renewals renewals;
  friend bool operator==(const PlanLoan&, const PlanLoan&) = default;
};

struct TablePlan {
  LoanKind kind = LoanKind::Mortgage;
  PlanLoan loan;
  TableView view = TableView::Annual;   // Annual or AllPayments
  bool showDates = false;
  std::optional<Date> firstPaymentDate;  // written when showDates
  float daysInYear = 365.0f;             // the day count it was calculated with, as a comparison's
  friend bool operator==(const TablePlan&, const TablePlan&) = default;
};

struct ComparisonPlan {
  std::vector<PlanLoan> rows;  // in order, 1 to 12, each as its Calculate read it
  float daysInYear = 365.0f;   // the day count in force: one of kDayCountChoices (engine/day_counts.h)
  friend bool operator==(const ComparisonPlan&, const ComparisonPlan&) = default;
};

// What a buyer typed into the affordability entries: the entries themselves, which hold no figure.
struct AffordabilityPlan {
  AffordabilityEntries entries;
  friend bool operator==(const AffordabilityPlan&, const AffordabilityPlan&) = default;
};

using Plan = std::variant<TablePlan, ComparisonPlan, AffordabilityPlan>;

// Why a plan was refused: one line for a person, e.g. "written by a newer Hallbrook (version 2)",
// "not a Hallbrook plan", "row 7: Wrong entry, 40 Years limit." (the field's own message).
struct PlanRefusal {
  std::string reason;
};

// JSON text (QJsonDocument, indented), amounts and rates as exact decimal strings ("250000",
// "5.29"), dates ISO ("2027-03-01"), "format" and "version" first.
QByteArray WritePlan(const Plan& plan);
// Any bytes: a plan whose every value passes the rules a person typing it would meet, or a refusal.
// Never a partial plan, nor one of two values of a member named twice. Text the refusal quotes from
// the bytes is cut to a short piece. ReadPlan(WritePlan(p)) == p for every plan ReadPlan returns.
std::variant<Plan, PlanRefusal> ReadPlan(const QByteArray& bytes);

// Files: the refusal names the file ("offer.hallbrook: not a Hallbrook plan"). Only a regular file is
// read: a named pipe, socket, device or folder is refused at once, without waiting on it. A file above
// kPlanSizeLimit is refused without reading it. Writing goes through QSaveFile: a failure leaves any
// older file as it was and returns its reason.
std::variant<Plan, PlanRefusal> ReadPlanFile(const QString& path);
std::optional<PlanRefusal> WritePlanFile(const QString& path, const Plan& plan);

// Between a plan's loan and the loan a screen holds, the one pair of mappings: the term in months on
// the personal loan screen (the whole months its field shows), the additional payments above 0 of the
// years the dialog offers for the term; back, the years numbered as the dialog numbers them and the
// payments it would count.
PlanLoan PlanLoanOf(const LoanEntries& loan, bool termInMonths);
LoanEntries LoanEntriesOf(const PlanLoan& loan);

// Between table plans and what the engine calculates, with the plan's own day count.
TableSettings TableSettingsOf(const TablePlan& plan);
TableEntries TableEntriesOf(const TablePlan& plan);
// The plan of a table screen's (or the command line's) loan and settings: the date only when dates
// are shown, the view annual unless all payments are shown.
TablePlan TablePlanOf(const LoanEntries& loan, const TableSettings& settings);


// The plan's text, and the same text read back by the rules a person typing it would meet: a plan
// that could not be opened again (a rate of 0 typed and never calculated) gives the reader's refusal.
std::variant<QByteArray, PlanRefusal> CheckedPlanText(const Plan& plan);
// Writes a plan's text (WritePlan's, or CheckedPlanText's) to `path`, as WritePlanFile does.
std::optional<PlanRefusal> WritePlanText(const QString& path, const QByteArray& text);

}  // namespace hallbrook
