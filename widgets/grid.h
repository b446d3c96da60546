#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <vector>

namespace hallbrook {

class GridModel;

// The grid every screen's table uses: rows and columns of texts, row 0 a fixed heading row, widths
// and the heading height in twips, body and heading alignments. Row and column indexes are the
// grid's own (row 0 = the heading row); the cells live in a model, not in item objects, so a table
// of two thousand payments fills in a few milliseconds.
class Grid : public QTableView {
  Q_OBJECT

 public:
  // The width every column starts with, in twips; screens widen columns from it.
  static constexpr int kDefaultColumnWidth = 555;

  // `accessibleName` is what a screen reader says for the grid, a name a person would use
  // ("Payment table"), never the object name.
  Grid(QWidget* parent, const QString& objectName, const QString& accessibleName);

  void SetRows(int rows);  // rows in all, heading row included; growing keeps existing texts
  void SetCols(int cols);
  int Rows() const;
  int Cols() const;

  void SetText(int row, int column, const QString& text);
  QString Text(int row, int column) const;
  // Writes one text into every cell of the rectangle (the grid's fill of a selection).
  void Fill(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text);
  // Empties every body cell (rows 1 to the last, all columns).
  void ClearBody();

  int ColWidth(int column) const;  // twips
  void SetColWidth(int column, int twips);
  void SetHeadingHeight(int twips);
  void SetColAlignment(int column, Qt::Alignment alignment);    // body cells
  void SetFixedAlignment(int column, Qt::Alignment alignment);  // heading cell
  // Leaves the grid's highlight on a body cell (the selection end of the screens).
  void SetSelectionEnd(int row, int column);

  // Writes many cells with one repaint: call EndBatch once the texts are in.
  void BeginBatch();
  void EndBatch();

 private:
  GridModel* model_;
  std::vector<int> widths_;
};

}  // namespace hallbrook
