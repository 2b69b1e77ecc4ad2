#pragma once

#include "common/AppContext.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QLabel;
class QPushButton;
class QSqlQueryModel;
class QSqlTableModel;
class QTableView;
class QHBoxLayout;

// How a grid column shows its numbers (through common/NumberFormat.h).
enum class GridFormat {
    None,    // the value as stored
    Number,  // "#,##0.00"
    Percent, // "0.00%": 0.125 shows "12.50%"
};

// One column of a grid window, found by its name in the data source. Columns the GridSetup lists nothing for
// keep their name as caption and the grid's own width.
struct GridColumn {
    QString name;        // bound column of the data source
    QString caption;     // header caption; empty keeps the column name
    double width = 0;    // fraction of the grid's width (0.25 = 25 %); 0 leaves the width to the grid
    bool hidden = false; // hidden columns are loaded but never shown
    GridFormat format = GridFormat::None;
    bool readOnly = false; // only matters in an editable grid
};

// Everything a grid window sets when it loads. Exactly one of `table` and `query` is the record source:
//  - table (+ optional filter and sortColumn): a QSqlTableModel; needed when the grid edits rows.
//    The filter is fixed SQL text of the window (never a user value).
//  - query: a read-only SELECT (QSqlQueryModel), e.g. to leave a column out of the grid entirely.
struct GridSetup {
    QString windowName;    // object name of the dialog (frmQueryCorp)
    QString windowCaption; // window title ("查询分析单位")
    QString gridName;      // object name of the QTableView (dtgrdCorp)
    QString sourceName;    // object name of the model (adoCorp)
    QString table;
    QString filter;
    QString sortColumn;     // ascending order of this column; empty keeps the table's order
    QStringList keyColumns; // editable table without a primary key: the columns that identify a row
    QString query;
    QVariantList queryParams; // values bound to the query's "?" placeholders, in order
    QString gridCaption; // shown above the grid ("单位查询"); the label's object name is gridName + "Caption"
    QList<GridColumn> columns;
    bool editable = false;      // editing is off unless a window asks for it
    QString loadFailureMessage; // shown (error icon) when any load step fails; the window stays open
    // A statement's lines (a balance sheet has 60): the window opens over most of the screen's height and
    // may be maximised, and the columns with a width share the whole width in proportion.
    bool statementSize = false;
    QString messageTitle; // title of the load-failure message (and of the window's own messages)
};

// The modal window pattern of every data grid in the program: a QTableView over a model that runs on the
// window's own named database connection (Database::openSecondConnection), closed when the window closes.
//
// Use: construct with the GridSetup (the grid loads at once), add buttons, connect them, exec(). Buttons made
// with needsRow = true are disabled while the data source holds no row. Handlers read the current row
// with currentValue(), do their work through a store on ctx.db (in one transaction), then call refresh().
// Editable grids (QSqlTableModel, OnRowChange) write a row's edits when the user moves to another row or
// when submitPending() runs; cellEdited() fires on every edit the user makes.
//
// All rows are fetched at load, so the grid never holds a read cursor open while ctx.db writes.
class GridWindow : public QDialog {
    Q_OBJECT
  public:
    GridWindow(AppContext& ctx, GridSetup gridSetup, QWidget* parent = nullptr);
    ~GridWindow() override;

    // A button in the button row (left to right in the order added). needsRow: disabled while empty.
    QPushButton* addButton(const QString& objectName, const QString& caption, bool needsRow = false);
    // A button that simply closes the window (cmdQuit "退出", cmdCancel).
    QPushButton* addCloseButton(const QString& objectName, const QString& caption);

    // Runs the load steps anew (connection, source, captions, widths, hidden columns, formats, refresh,
    // buttons). On failure shows the load-failure message and returns false; the window stays open.
    bool reload();
    // Re-reads the rows, keeping the current row where possible. Returns false on failure (no message).
    bool refresh();

    int rowCount() const;
    int currentRow() const; // -1 when there is no row
    void setCurrentRow(int row);
    // A value of a row by column name; invalid when the row or column does not exist.
    QVariant value(int row, const QString& column) const;
    QVariant currentValue(const QString& column) const;
    // What the grid shows in the cell, formats applied (for tests and for messages).
    QString shownText(int row, const QString& column) const;
    // The model column of a name, -1 when absent.
    int columnIndex(const QString& column) const;

    // Editable grids: writes the pending edit of the current row. False (and the edit kept) on failure.
    bool submitPending();
    // Editable grids: drops the pending edit.
    void revertPending();

    QTableView* grid() const { return grid_; }
    QLabel* captionLabel() const { return caption_; }
    QSqlQueryModel* model() const { return model_; }
    QSqlTableModel* tableModel() const; // null for a query source
    QString connectionName() const { return connection_; }
    const GridSetup& gridSetup() const { return setup_; }
    AppContext& context() const { return ctx_; }

    // Enables the needsRow buttons by whether rows exist; handlers call it after a change.
    void updateButtons();

  signals:
    // The user changed a cell (editable grids only).
    void cellEdited(int row, int column);

  protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    AppContext& ctx_;

  private:
    void bind();
    void applyColumns();
    void fitUnsizedColumns();
    void applyWidths();
    void openStatementSized();
    void releaseConnection();

    GridSetup setup_;
    QTableView* grid_ = nullptr;
    QLabel* caption_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QSqlQueryModel* model_ = nullptr;
    QString connection_;
    QList<QPushButton*> rowButtons_;
};
