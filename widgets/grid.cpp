/*
 * Shows a table whose grid row 0 is the heading, so body row r is row r - 1 to Qt. GridModel holds
 * the cells; Grid passes writes on to it and keeps column widths and heading height in twips, from
 * which the layout is worked out afresh at another scale. The body is read from stored cells or,
 * while a body source is set, from that source through a cache of one row. Writes between
 * BeginBatch and EndBatch reach the view as one change at the outermost EndBatch. The context menu
 * offers copy and CSV export of the table.
 */
#include "widgets/grid.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/date_text.h"
#include "widgets/look.h"
#include "widgets/save_file.h"
#include "widgets/table_export.h"
#include "widgets/twips.h"

namespace hallbrook {
namespace {

// While valueIsText is set, `value` is empty and the cell's value is worked out from `text`;
// SetCell and SetText keep the two in step.
struct GridCell {
  QString text;
  CellValue value;
  // A cell written by SetText stands for its own text. Its std::string is made only when asked
  // for, so a batch of two thousand rows of texts fills as fast as the texts alone.
  bool valueIsText = false;
};

// An amount becomes a double and a date becomes ISO text such as "2027-01-04", whatever the locale
// shows in the cell. An empty value gives an invalid QVariant.
QVariant ValueVariant(const CellValue& value) {
  if (const auto* amount = std::get_if<Money>(&value)) return amount->ToDouble();
  if (const auto* count = std::get_if<std::int64_t>(&value)) return qlonglong{*count};
  if (const auto* date = std::get_if<Date>(&value)) return ToQDate(*date).toString(Qt::ISODate);
  if (const auto* text = std::get_if<std::string>(&value)) return QString::fromStdString(*text);
  return {};
}

QVariant ValueVariant(const GridCell& cell) {
  // A blank text counts as no value, the same answer Value() gives for it.
  if (cell.valueIsText) return cell.text.isEmpty() ? QVariant() : QVariant(cell.text);
  return ValueVariant(cell.value);
}

}  // namespace

// Cells of a Grid; model row r is grid row r + 1, and grid row 0 is the horizontal header.
class GridModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override {
    // The heading is not a body row, so 10 grid rows are 9 model rows. The floor of 0 covers a
    // model not yet sized, where rows_ is 0.
    return parent.isValid() ? 0 : std::max(rows_ - 1, 0);
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

  // Qt's row is turned into a grid row here, once, so the helpers below take grid rows throughout.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return Text(index.row() + 1, index.column());
    if (role == kCellValueRole) return CellVariant(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Alignment(bodyAlignment_, index.column()));
    // A row with a note is tinted across its columns, and the note itself is both the tooltip and
    // the accessible description, so it does not depend on seeing the colour.
    if (role == Qt::BackgroundRole || role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
      const QString note = Note(index.row() + 1);
      if (note.isEmpty()) return {};
      if (role == Qt::BackgroundRole) return QColor(255, 236, 179);
      return note;
    }
    return {};
  }

  QString Note(int row) const {
    // Notes belong to source rows: the heading, and a body drawn from stored cells, have none.
    if (!notes_ || !FromSource(row, 0)) return {};
    // The view asks for several roles of each cell in a row, so the note is fetched once and kept
    // until another row is asked for.
    if (row != notedRow_) {
      cachedNote_ = QString::fromStdString(notes_(row));
      notedRow_ = row;
    }
    return cachedNote_;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // The vertical header is hidden and gets no data.
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return Text(0, section);
    if (role == kCellValueRole) return CellVariant(0, section);
    if (role == Qt::TextAlignmentRole) {
      return QVariant::fromValue(Alignment(headingAlignment_, section) | Qt::TextWordWrap);
    }
    return {};
  }

  // Keeps the cells that fit both the old and the new size; new cells start empty and new columns
  // left-aligned. Cells are stored row by row, so a change of column count moves them: from 3 to 5
  // columns, cell (2, 1) goes from place 7 to place 11.
  void Resize(int rows, int cols) {
    beginResetModel();
    std::vector<GridCell> cells(static_cast<std::size_t>(rows) * cols);
    for (int r = 0; r < std::min(rows, rows_); ++r) {
      for (int c = 0; c < std::min(cols, cols_); ++c) MoveCell(*At(r, c), cells[Place(r, c, cols)]);
    }
    // The members change after the loop, because At() finds the old cells through the old rows_
    // and cols_.
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    bodyAlignment_.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
    headingAlignment_.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
    endResetModel();
  }

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }

  QString Text(int row, int col) const {
    // While a source is set, the stored body cells stay as they are but are not read; the heading
    // still comes from them.
    if (FromSource(row, col)) {
      const ResultCell* cell = SourceCell(row, col);
      return cell ? QString::fromStdString(cell->text) : QString();
    }
    const GridCell* cell = At(row, col);
    return cell ? cell->text : QString();
  }

  CellValue Value(int row, int col) const {
    if (FromSource(row, col)) {
      const ResultCell* cell = SourceCell(row, col);
      return cell ? cell->value : CellValue();
    }
    const GridCell* cell = At(row, col);
    if (!cell) return {};
    if (!cell->valueIsText) return cell->value;
    // The std::string is built here on request; an empty text gives an empty value, not an empty
    // string.
    return cell->text.isEmpty() ? CellValue() : CellValue(cell->text.toStdString());
  }

  // The value for kCellValueRole. It goes from the stored QString straight to a QVariant, without
  // the std::string that Value() would make.
  QVariant CellVariant(int row, int col) const {
    if (FromSource(row, col)) {
      const ResultCell* cell = SourceCell(row, col);
      return cell ? ValueVariant(cell->value) : QVariant();
    }
    const GridCell* cell = At(row, col);
    return cell ? ValueVariant(*cell) : QVariant();
  }

  // The body rows drawn from `source`, or from the stored cells again when it is empty.
  void SetBodySource(Grid::BodySource source, Grid::RowNoteSource notes) {
    // With no source before or after, nothing changes, and a model reset would cost the view its
    // current cell for nothing.
    if (!source && !source_) return;
    beginResetModel();
    source_ = std::move(source);
    // Notes are tied to a source: without one they are dropped, even if some were passed.
    notes_ = source_ ? std::move(notes) : Grid::RowNoteSource();
    // The caches are emptied here and not elsewhere, so a source whose rows have changed must be
    // set again, or the row last read could still show its old content.
    cachedRow_ = -1;
    cachedCells_.clear();
    notedRow_ = -1;
    endResetModel();
  }

  // Text and value are stored as given, with no check that they agree. A position outside the
  // table is ignored.
  void SetCell(int row, int col, const QString& text, CellValue value) {
    GridCell* cell = At(row, col);
    if (!cell) return;
    cell->text = text;
    cell->value = std::move(value);
    cell->valueIsText = false;
    Changed(row, col);
  }

  // The fill's path: no value to build or move, as most cells of a table are written this way.
  void SetText(int row, int col, const QString& text) {
    GridCell* cell = At(row, col);
    if (!cell) return;
    cell->text = text;
    // Drops an amount or date left by an earlier SetCell, which would otherwise stay behind the
    // new text.
    if (cell->value.index() != 0) cell->value = std::monostate();
    cell->valueIsText = true;
    Changed(row, col);
  }

  void SetAlignment(bool heading, int col, Qt::Alignment alignment) {
    // The column must exist already: an alignment set before SetCols has made the column is lost.
    if (col < 0 || col >= cols_) return;
    (heading ? headingAlignment_ : bodyAlignment_)[col] = alignment | Qt::AlignVCenter;
    if (heading) {
      // Alignment changes are announced at once, even inside a batch, since EndBatch reports text
      // and values alone.
      emit headerDataChanged(Qt::Horizontal, col, col);
    } else if (rows_ > 1) {
      // The last body row is rows_ - 2 to Qt: with 10 grid rows, model rows 0 to 8.
      emit dataChanged(index(0, col), index(rows_ - 2, col), {Qt::TextAlignmentRole});
    }
  }

  // Batches nest: the depth is counted, and the inner EndBatch calls announce nothing.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch() {
    // An EndBatch without a matching BeginBatch is ignored rather than taking the depth below
    // zero.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    if (rows_ > 1 && cols_ > 0) {
      // Which cells were written is not tracked, so the whole body is reported as changed.
      emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 1), {Qt::DisplayRole, kCellValueRole});
    }
  }

 private:
  static std::size_t Place(int row, int col, int cols) { return static_cast<std::size_t>(row) * cols + col; }

  // Into a new, empty cell; most cells hold no value of their own, and a variant's assignment
  // costs more than a glance at its index.
  static void MoveCell(GridCell& from, GridCell& to) {
    to.text = std::move(from.text);
    if (from.value.index() != 0) to.value = std::move(from.value);
    to.valueIsText = from.valueIsText;
  }

  void Changed(int row, int col) {
    if (batchDepth_ > 0) return;
    // Qt has no model index for a heading cell, so a change there goes out as a header signal.
    if (row == 0) {
      emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
      const QModelIndex at = index(row - 1, col);
      emit dataChanged(at, at, {Qt::DisplayRole, kCellValueRole});
    }
  }

  // Takes grid rows, and is false for the heading and for positions outside the table, so the
  // source is never called with a row it need not know.
  bool FromSource(int row, int col) const {
    return source_ && row >= 1 && row < rows_ && col >= 0 && col < cols_;
  }

  // A view asks for every cell of a row in turn, so the row last made is kept until another is asked.
  const ResultCell* SourceCell(int row, int col) const {
    if (row != cachedRow_) {
      cachedCells_ = source_(row);
      cachedRow_ = row;
    }
    // A source may return fewer cells than there are columns; the rest read as empty. The pointer
    // leads into the cache and holds until another row is asked for.
    return col < static_cast<int>(cachedCells_.size()) ? &cachedCells_[col] : nullptr;
  }

  // The bounds check for stored cells: callers rely on null for a position outside the table.
  // Without it a column too far right would land in the next row.
  const GridCell* At(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return nullptr;
    return &cells_[Place(row, col, cols_)];
  }
  GridCell* At(int row, int col) { return const_cast<GridCell*>(std::as_const(*this).At(row, col)); }

  static Qt::Alignment Alignment(const std::vector<Qt::Alignment>& alignments, int col) {
    return col >= 0 && col < static_cast<int>(alignments.size()) ? alignments[col]
                                                                 : Qt::AlignLeft | Qt::AlignVCenter;
  }

  // Counts the heading row too.
  int rows_ = 0;
  int cols_ = 0;
  int batchDepth_ = 0;
  std::vector<GridCell> cells_;
  std::vector<Qt::Alignment> bodyAlignment_;
  std::vector<Qt::Alignment> headingAlignment_;
  Grid::BodySource source_;
  Grid::RowNoteSource notes_;
  // Grid row held in cachedCells_, or -1 for none; mutable because the const read methods fill it.
  mutable int cachedRow_ = -1;
  mutable std::vector<ResultCell> cachedCells_;
  mutable int notedRow_ = -1;
  mutable QString cachedNote_;
};

// The model is a child of the grid and is deleted with it.
Grid::Grid(QWidget* parent, const QString& objectName, const QString& accessibleName)
    : QTableView(parent), model_(new GridModel(this)) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setModel(model_);
  // White cells on any form; the heading row keeps the form's button face.
  QPalette cells = palette();
  cells.setColor(QPalette::Base, colour::kWhite);
  setPalette(cells);
  setFont(SansFont(8.25, false));
  // Kept at its design size, so that each change of scale starts from it and not from a font
  // already scaled.
  headingFont_ = SansFont(8.25, true);
  horizontalHeader()->setFont(headingFont_);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(Scaled(240));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The arrow keys move between the cells; Tab leaves the table, which would otherwise hold the focus
  // for a Tab per cell.
  setTabKeyNavigation(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  // The same menu over the cells and over the heading row.
  setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area tells where it was asked in its viewport's coordinates.
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowTableMenu(viewport()->mapToGlobal(at)); });
  QHeaderView* heading = horizontalHeader();
  heading->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(heading, &QWidget::customContextMenuRequested, this,
          [this, heading](const QPoint& at) { ShowTableMenu(heading->viewport()->mapToGlobal(at)); });
  // The model starts with no rows or columns; these calls give it a heading and one body row of
  // two columns, with their default widths.
  SetRows(2);
  SetCols(2);
}

// At least one row remains, so the heading always has its cells.
void Grid::SetRows(int rows) { model_->Resize(std::max(rows, 1), model_->Cols()); }

void Grid::SetCols(int cols) {
  // The model gets its columns first, as the header has no sections to size until then.
  model_->Resize(model_->Rows(), std::max(cols, 0));
  widths_.resize(cols, kDefaultColumnWidth);
  ApplyColumnWidths();
}

int Grid::Rows() const { return model_->Rows(); }
int Grid::Cols() const { return model_->Cols(); }

void Grid::SetCell(int row, int column, const QString& text, CellValue value) {
  model_->SetCell(row, column, text, std::move(value));
}

void Grid::SetCell(int row, int column, const ResultCell& cell) {
  model_->SetCell(row, column, QString::fromStdString(cell.text), cell.value);
}

void Grid::SetText(int row, int column, const QString& text) { model_->SetText(row, column, text); }
QString Grid::Text(int row, int column) const { return model_->Text(row, column); }
CellValue Grid::Value(int row, int column) const { return model_->Value(row, column); }

// Both corners are included, and positions outside the table are skipped by SetText. The batch
// turns the writes into one repaint signal.
void Grid::Fill(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text) {
  BeginBatch();
  for (int r = firstRow; r <= lastRow; ++r) {
    for (int c = firstColumn; c <= lastColumn; ++c) model_->SetText(r, c, text);
  }
  EndBatch();
}

void Grid::ShowBody(BodySource source, RowNoteSource notes) {
  model_->SetBodySource(std::move(source), std::move(notes));
}

QString Grid::RowNote(int row) const { return model_->Note(row); }

void Grid::ClearBody() {
  // The source goes first, so that the body is read from the stored cells again; those may hold
  // older texts and are then blanked. The heading, widths and alignments stay.
  model_->SetBodySource({}, {});
  Fill(1, 0, Rows() - 1, Cols() - 1, QString());
}

// The design width in twips, not the scaled width on screen; 0 for a column that does not exist.
int Grid::ColWidth(int column) const {
  return column >= 0 && column < static_cast<int>(widths_.size()) ? widths_[column] : 0;
}

void Grid::SetColWidth(int column, int twips) {
  if (column < 0 || column >= static_cast<int>(widths_.size())) return;
  widths_[column] = twips;
  // One width moves the edges of the columns after it, so they are all worked out again.
  ApplyColumnWidths();
}

void Grid::SetHeadingHeight(int twips) {
  headingHeight_ = twips;
  horizontalHeader()->setFixedHeight(Scaled(twips));
}

int Grid::Scaled(int twips) const {
  const int pixels = TwipsToPixels(twips);
  // Twips are rounded to pixels before the scale is applied: 17 pixels at 1.25 give 21.25, so 21.
  return scale_ == 1.0 ? pixels : static_cast<int>(std::lround(pixels * scale_));
}

// Column edges are scaled, not widths, so the table keeps its width in proportion to the design.
void Grid::ApplyColumnWidths() {
  int designEdge = 0;
  int edge = 0;
  for (int c = 0; c < static_cast<int>(widths_.size()); ++c) {
    designEdge += TwipsToPixels(widths_[c]);
    // Three columns of 10 pixels at 1.25 have edges at 13, 25 and 38, so widths of 13, 12 and 13.
    // Rounding each width alone would give 39 in total.
    const int next = static_cast<int>(std::lround(designEdge * scale_));
    setColumnWidth(c, next - edge);
    edge = next;
  }
}

// The scale is relative to the design, not to the scale before it: setting 1.0 restores the design
// sizes.
void Grid::SetContentScale(double scale) {
  scale_ = scale;
  horizontalHeader()->setFont(ScaledFont(headingFont_, scale));
  verticalHeader()->setDefaultSectionSize(Scaled(240));
  // Until SetHeadingHeight is called, the header keeps the height Qt gives it.
  if (headingHeight_ > 0) horizontalHeader()->setFixedHeight(Scaled(headingHeight_));
  ApplyColumnWidths();
}

void Grid::SetColAlignment(int column, Qt::Alignment alignment) {
  model_->SetAlignment(false, column, alignment);
}

void Grid::SetFixedAlignment(int column, Qt::Alignment alignment) {
  model_->SetAlignment(true, column, alignment);
}

void Grid::SetSelectionEnd(int row, int column) {
  // The heading row cannot be the current cell, nor can a row past the end; such calls leave the
  // selection alone.
  if (row < 1 || row >= Rows()) return;
  setCurrentIndex(model_->index(row - 1, column));
}

void Grid::SetExportSource(ExportSource source) { exportSource_ = std::move(source); }

void Grid::BeginBatch() { model_->BeginBatch(); }
void Grid::EndBatch() { model_->EndBatch(); }

void Grid::CopyTable() const {
  QGuiApplication::clipboard()->setText(QString::fromStdString(TableAsTabText(*this)));
}

bool Grid::SaveAsCsv() {
  const SaveRequest request{QCoreApplication::translate("GridText", "Save as CSV"),
                            "Hallbrook " + accessibleName().toLower(),
                            {QCoreApplication::translate("GridText", "CSV file (*.csv)")},
                            QCoreApplication::translate("GridText", "table")};
  // The bytes are made inside the callback, from the table as it stands when SaveToFile calls it.
  // CSV is the one format offered, so the argument is unused.
  return SaveToFile(this, request,
                    [this](const QString&) { return QByteArray::fromStdString(TableAsCsv(*this)); });
}

bool Grid::event(QEvent* event) {
  // Ctrl+C on the grid is its own, whatever shortcut the window might hold.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    // Accepting the override makes Qt deliver the keys as an ordinary key press, which
    // keyPressEvent then takes, instead of triggering a shortcut.
    event->accept();
    return true;
  }
  return QTableView::event(event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
  // The view's own copy would take the current cell's text alone.
  if (event->matches(QKeySequence::Copy)) {
    CopyTable();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void Grid::ShowTableMenu(const QPoint& globalPosition) {
  auto* menu = new QMenu(this);
  menu->setObjectName("GridMenu");
  // popup() returns at once, so the menu must outlive this call; it deletes itself on closing, or
  // goes with the grid, its parent.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy =
      menu->addAction(QCoreApplication::translate("GridText", "Copy table"), this, [this] { CopyTable(); });
  copy->setShortcut(QKeySequence::Copy);
  // Some platforms leave shortcuts out of context menus, so this one is asked for.
  copy->setShortcutVisibleInContextMenu(true);
  menu->addAction(QCoreApplication::translate("GridText", "Save as CSV") + QChar(0x2026), this,
                  [this] { SaveAsCsv(); });
  menu->popup(globalPosition);
}

}  // namespace hallbrook
