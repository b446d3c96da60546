#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "engine/cell_value.h"
#include "widgets/scaled_layout.h"

namespace hallbrook {

class GridModel;

// The model role that gives a cell's value (heading cells through headerData) as a plain QVariant,
// ready to be copied or exported: an amount as a double, a count as a qlonglong, a date as its ISO
// text (yyyy-MM-dd), a text as a QString; an invalid QVariant for a cell without a value.
inline constexpr int kCellValueRole = Qt::UserRole;

// The grid every screen's table uses: rows and columns of texts, each with the value it stands for,
// row 0 a fixed heading row, widths and the heading height in twips, body and heading alignments.
// Row and column indexes are the grid's own (row 0 = the heading row); the cells live in a model,
// not in item objects, so a table of two thousand payments fills in a few milliseconds. Widths and
// heights follow its window's scale.
class Grid : public QTableView, public ScaledContent {
  Q_OBJECT

 public:
  // The width every column starts with, in twips; screens widen columns from it.
  static constexpr int kDefaultColumnWidth = 555;

  // `accessibleName` is what a screen reader says for the grid, a name a person would use
  // ("Payment table"), never the object name.
  Grid(QWidget* parent, const QString& objectName, const QString& accessibleName);

  void SetRows(int rows);  // rows in all, heading row included; growing keeps existing cells
  void SetCols(int cols);
  int Rows() const;
  int Cols() const;

  // A cell's text and the value it shows.
  void SetCell(int row, int column, const QString& text, CellValue value);
  void SetCell(int row, int column, const ResultCell& cell);
  // A text that stands for itself: its value is the text as a std::string, or none when empty.
  void SetText(int row, int column, const QString& text);
  QString Text(int row, int column) const;
  CellValue Value(int row, int column) const;
  // Writes one text into every cell of the rectangle (the grid's fill of a selection), as SetText.
  void Fill(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text);
  // Shows the body rows (1 to the last) through `source`, which gives a row's cells (fewer or none
  // for a row with empty cells) whenever the view asks for them: a result is shown without a copy of
  // its cells. Text and Value read through it; ClearBody ends it.
  using BodySource = std::function<std::vector<ResultCell>(int row)>;
  // `notes`, when given, marks a row with a note: the row is tinted, and the note is its cells' tool
  // tip and accessible description, so a screen reader hears it with the figures.
  using RowNoteSource = std::function<std::string(int row)>;
  void ShowBody(BodySource source, RowNoteSource notes = {});
  QString RowNote(int row) const;
  // Empties every body cell (rows 1 to the last, all columns): no text, no value.
  void ClearBody();

  int ColWidth(int column) const;  // twips
  void SetColWidth(int column, int twips);
  void SetHeadingHeight(int twips);

  // Rows, columns, the heading row and its font at `scale` times their design size.
  void SetContentScale(double scale) override;
  void SetColAlignment(int column, Qt::Alignment alignment);    // body cells
  void SetFixedAlignment(int column, Qt::Alignment alignment);  // heading cell
  // Leaves the grid's highlight on a body cell (the selection end of the screens).
  void SetSelectionEnd(int row, int column);

  // Writes many cells with one repaint: call EndBatch once the cells are in.
  void BeginBatch();
  void EndBatch();

  // Where copies and CSV files take the table from: a screen that shows a result gives the rows made
  // from that result, so every export of it is the same; without one (null) they are read from the
  // cells (see widgets/table_export.h).
  using ExportSource = std::function<std::vector<std::vector<std::string>>()>;
  void SetExportSource(ExportSource source);
  const ExportSource& ExportSourceInUse() const { return exportSource_; }

  // The whole table, heading row included, on the clipboard as tab-separated lines: what Ctrl+C and
  // the context menu's "Copy table" do. Values, not display texts (see widgets/table_export.h).
  void CopyTable() const;
  // The context menu's "Save as CSV…": the whole table as CSV in a file the user chooses. True when
  // the file was written; a failure is shown, a cancel is silent.
  bool SaveAsCsv();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowTableMenu(const QPoint& globalPosition);

  void ApplyColumnWidths();
  int Scaled(int twips) const;

  GridModel* model_;
  std::vector<int> widths_;
  int headingHeight_ = 0;  // twips; 0 until set
  double scale_ = 1.0;
  QFont headingFont_;
  ExportSource exportSource_;
};

}  // namespace hallbrook
