/*
 * Loads a table or a query into a grid over a connection of the window's own, and formats, edits,
 * refreshes and finally releases it. The constructor builds the widgets and calls reload(), which
 * binds the source, applies the column settings and updates the buttons; a step that throws ends
 * in the load-failure message. Painting and editing go through a delegate that formats the stored
 * value, while edits pass through a table model that holds them until submitPending(). model_ and
 * connection_ exist together from bind() to releaseConnection(), so the accessors also cope with a
 * missing model.
 */
#include "widgets/GridWindow.h"

#include "common/Database.h"
#include "common/MessageService.h"
#include "numbers/NumberFormat.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

QString formatCell(const QVariant& value, GridFormat format) {
    // Tested before any conversion, so that an empty cell stays blank instead of showing as a
    // zero.
    if (value.isNull()) return {};
    if (format == GridFormat::None) return value.toString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) return value.toString(); // a text in a number column ("无") shows as it is
    return format == GridFormat::Percent ? formatPercent(number) : formatNumber(number);
}

// Shows the formatted columns right-aligned in their format; editing still works on the stored value.
class FormatDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keyed by model column. applyColumns() enters only columns with a real format, so contains()
    // is enough to tell a formatted column in the editor methods.
    QHash<int, GridFormat> formats;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto it = formats.constFind(index.column());
        if (it == formats.constEnd() || it.value() == GridFormat::None) return;
        // Formats the stored value rather than the text the base class has already prepared from
        // the display role.
        option->text = formatCell(index.data(Qt::EditRole), it.value());
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

  public:
    // A number is edited as the stored value in full ("0.125"), never through a two-decimal spin box that
    // would round it; a text that is not a number leaves the cell unchanged.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (!formats.contains(index.column()))
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit || !formats.contains(index.column()))
            return QStyledItemDelegate::setEditorData(editor, index);
        const QVariant value = index.data(Qt::EditRole);
        bool ok = false;
        const double number = value.toDouble(&ok);
        // Fifteen significant digits give back a typed decimal without binary noise: 0.1 shows as
        // "0.1", where 17 digits would show "0.10000000000000001".
        edit->setText(ok ? QString::number(number, 'g', 15) : value.toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit || !formats.contains(index.column()))
            return QStyledItemDelegate::setModelData(editor, model, index);
        bool ok = false;
        // Reads with the C locale because setEditorData() writes the number with a decimal point
        // whatever the user's locale is.
        const double number = QLocale::c().toDouble(edit->text().trimmed(), &ok);
        // An editor opened on 0.125 and closed unchanged compares equal, so the row does not
        // become dirty and cellEdited() is not emitted.
        if (ok && number != index.data(Qt::EditRole).toDouble()) model->setData(index, number, Qt::EditRole);
    }
};

// A table source whose editing follows the window's GridSetup: all read-only unless editable, then read-only
// per listed column; reports each edit the user makes.
class GridTableModel : public QSqlTableModel {
  public:
    GridTableModel(GridWindow* window, const QSqlDatabase& db)
        : QSqlTableModel(window, db), window_(window) {}
    bool editable = false;
    QList<int> readOnlyColumns;

    // Rows are then updated by these columns instead of by every original value.
    void useKey(const QStringList& columns) {
        // Without listed columns the primary key that setTable() found in the database stays in
        // force.
        if (columns.isEmpty()) return;
        QSqlIndex key(tableName(), "key");
        for (const QString& name : columns) {
            // The field comes from the table's own record, so the key carries the column's real
            // type; an unknown name makes the load fail.
            const QSqlField field = record().field(name);
            if (!field.isValid()) throw DbError("no such column: " + name);
            key.append(field);
        }
        // Replaces the key set by setTable(), so useKey() has to run after it, as bind() does.
        setPrimaryKey(key);
    }

    // The view asks the model to submit when an editor closes with Enter; a row is written only when
    // the user leaves it or the window submits it (submitPending), so a confirmed "discard" still can.
    bool submit() override { return true; }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QSqlTableModel::flags(index);
        if (!editable || readOnlyColumns.contains(index.column())) f &= ~Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override {
        // Also refuses writes made from code, not just from an editor, when the column is
        // read-only.
        if (role == Qt::EditRole && !(flags(index) & Qt::ItemIsEditable)) return false;
        const bool changed = QSqlTableModel::setData(index, value, role);
        // Emitted after the model has taken the value, so a handler that reads the cell gets the
        // new one.
        if (changed && role == Qt::EditRole) emit window_->cellEdited(index.row(), index.column());
        return changed;
    }

  private:
    GridWindow* window_;
};

// Runs the query source with its bound values.
bool runQuery(QSqlQuery& query, const GridSetup& setup) {
    if (!query.prepare(setup.query)) return false;
    // Values are bound by position, so their order must follow the placeholders in the SQL.
    for (const QVariant& value : setup.queryParams)
        query.addBindValue(value);
    return query.exec();
}

// Qt's query models load large results in blocks when the driver cannot report the size; without
// this loop rowCount() would count only the rows loaded so far.
void fetchAll(QSqlQueryModel* model) {
    while (model->canFetchMore())
        model->fetchMore();
}

} // namespace

GridWindow::GridWindow(AppContext& ctx, GridSetup gridSetup, QWidget* parent)
    : QDialog(parent), ctx_(ctx), setup_(std::move(gridSetup)) {
    setObjectName(setup_.windowName);
    setWindowTitle(setup_.windowCaption);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    caption_ = new QLabel(setup_.gridCaption, this);
    caption_->setObjectName(setup_.gridName + "Caption");
    // A caption may hold a unit's name: shown as typed, neither as markup nor with "&" taken for a
    // shortcut key (which a buddy would do); the grid takes the caption as its accessible name instead.
    caption_->setTextFormat(Qt::PlainText);
    grid_ = new QTableView(this);
    grid_->setObjectName(setup_.gridName);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(setup_.editable ? QAbstractItemView::AllEditTriggers
                                           : QAbstractItemView::NoEditTriggers);
    grid_->setItemDelegate(new FormatDelegate(grid_));
    // The viewport's width, not the window's, is what the columns share, and it also changes when
    // a scroll bar appears.
    grid_->viewport()->installEventFilter(this);
    grid_->setAccessibleName(setup_.gridCaption);

    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(grid_);
    layout->addLayout(buttons_);
    resize(720, 420);
    if (setup_.statementSize) openStatementSized();

    // Comes last because loading uses the grid, its delegate and the sizes set above. A failed
    // load shows its message from here, and the window is still constructed.
    reload();
}

void GridWindow::openStatementSized() {
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    // Uses the parent's screen, since the new window has not been placed yet.
    const QRect area = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
    // Three fifths of the width, at least 720 pixels but no more than the screen has: an area of
    // 1920 by 1040 gives 1152 by 884, one 1000 wide gives 720, and one 600 wide gives 600.
    resize(std::clamp(area.width() * 3 / 5, std::min(720, area.width()), area.width()),
           area.height() * 17 / 20);
}

GridWindow::~GridWindow() {
    // Covers a window destroyed without being closed; after a normal close there is nothing left
    // to release.
    releaseConnection();
}

QPushButton* GridWindow::addButton(const QString& objectName, const QString& caption, bool needsRow) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // Keeps Enter in the dialog from clicking a button the user did not choose.
    button->setAutoDefault(false);
    buttons_->addWidget(button);
    if (needsRow) {
        rowButtons_.append(button);
        // Buttons are added after the constructor has loaded the rows, so the state is set here
        // instead of waiting for the next updateButtons().
        button->setEnabled(rowCount() > 0);
    }
    return button;
}

QPushButton* GridWindow::addCloseButton(const QString& objectName, const QString& caption) {
    QPushButton* button = addButton(objectName, caption);
    connect(button, &QPushButton::clicked, this, &QDialog::close);
    return button;
}

bool GridWindow::reload() {
    try {
        bind();
        applyColumns();
        updateButtons();
        return true;
    } catch (const std::exception&) {
        // The failure may have come after the rows were read, for instance from a misnamed column,
        // so the buttons follow whatever rows are there.
        updateButtons();
        ctx_.messages.error(setup_.loadFailureMessage, setup_.messageTitle);
        return false;
    }
}

// The connection and the model are created once and reused by later reloads; after
// releaseConnection() both are made anew. Failures are thrown for reload() to report.
void GridWindow::bind() {
    if (connection_.isEmpty()) {
        const QSqlDatabase db =
            ctx_.db.openSecondConnection(setup_.windowName.isEmpty() ? "grid" : setup_.windowName);
        connection_ = db.connectionName();
    }
    // The false argument only looks the connection up and does not try to open it.
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!model_) {
        if (setup_.query.isEmpty()) {
            auto* table = new GridTableModel(this, db);
            table->setEditStrategy(QSqlTableModel::OnRowChange);
            table->editable = setup_.editable;
            model_ = table;
        } else {
            model_ = new QSqlQueryModel(this);
        }
        model_->setObjectName(setup_.sourceName);
        grid_->setModel(model_);
        // Has to follow setModel(), which creates the selection model connected here, and stands
        // inside the creation branch so that a reload does not connect it twice.
        if (setup_.editable) {
            // Leaving a row writes its edits, as a bound grid does.
            connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this](const QModelIndex&, const QModelIndex& previous) {
                        // The first row selected after a load has no predecessor and so nothing to
                        // write.
                        if (previous.isValid()) submitPending();
                    });
        }
    }
    if (auto* table = tableModel()) {
        table->setTable(setup_.table);
        // setTable() returns nothing, so a missing table is recognised by the error or by a record
        // without fields.
        if (table->lastError().isValid() || table->record().isEmpty())
            throw DbError("no such table: " + setup_.table);
        static_cast<GridTableModel*>(table)->useKey(setup_.keyColumns);
        table->setFilter(setup_.filter);
        if (!setup_.sortColumn.isEmpty()) {
            // The record is known once setTable() has run, so the name can be turned into the
            // column number setSort() needs before the rows are selected.
            const int sort = table->record().indexOf(setup_.sortColumn);
            if (sort < 0) throw DbError("no such column: " + setup_.sortColumn);
            table->setSort(sort, Qt::AscendingOrder);
        }
        if (!table->select()) throw DbError(table->lastError().text());
    } else {
        QSqlQuery query(db);
        if (!runQuery(query, setup_)) throw DbError(query.lastError().text());
        model_->setQuery(std::move(query));
        if (model_->lastError().isValid()) throw DbError(model_->lastError().text());
    }
    fetchAll(model_);
    if (rowCount() > 0) setCurrentRow(0);
}

void GridWindow::applyColumns() {
    auto* delegate = static_cast<FormatDelegate*>(grid_->itemDelegate());
    delegate->formats.clear();
    QList<int> readOnly;
    // Hidden flags belong to the view and outlast a reload, so they are cleared before being set
    // again.
    for (int c = 0; c < model_->columnCount(); ++c)
        grid_->setColumnHidden(c, false);
    for (const GridColumn& column : setup_.columns) {
        const int c = columnIndex(column.name);
        // A misnamed column fails the load instead of being passed over.
        if (c < 0) throw DbError("no such column: " + column.name);
        if (!column.caption.isEmpty()) model_->setHeaderData(c, Qt::Horizontal, column.caption);
        grid_->setColumnHidden(c, column.hidden);
        if (column.format != GridFormat::None) delegate->formats.insert(c, column.format);
        if (column.readOnly) readOnly.append(c);
    }
    // GridTableModel has no Q_OBJECT macro, so qobject_cast cannot be used; the result is null for
    // a query source.
    if (auto* table = dynamic_cast<GridTableModel*>(model_)) table->readOnlyColumns = readOnly;
    // Goes before applyWidths(), which in a statement-sized window measures these columns to find
    // the space left over.
    fitUnsizedColumns();
    applyWidths();
}

void GridWindow::fitUnsizedColumns() {
    if (!model_) return;
    QList<int> sized;
    for (const GridColumn& column : setup_.columns)
        if (column.width > 0) sized.append(columnIndex(column.name));
    // A column the window gives no width shows its whole caption and its longest value.
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!sized.contains(c) && !grid_->isColumnHidden(c)) grid_->resizeColumnToContents(c);
}

void GridWindow::applyWidths() {
    // The viewport can be resized before the model exists or after it is released.
    if (!model_) return;
    const int total = grid_->viewport()->width();
    // At 1 the widths are plain fractions of the grid, whether or not they add up to the whole.
    double scale = 1.0;
    if (setup_.statementSize) {
        // The sized columns take what the others leave, so no width is left empty.
        QList<int> sized;
        double fractions = 0;
        for (const GridColumn& column : setup_.columns) {
            const int c = columnIndex(column.name);
            if (c < 0 || column.width <= 0) continue;
            sized.append(c);
            if (!grid_->isColumnHidden(c)) fractions += column.width;
        }
        int others = 0;
        for (int c = 0; c < model_->columnCount(); ++c)
            if (!sized.contains(c) && !grid_->isColumnHidden(c)) others += grid_->columnWidth(c);
        // With 1000 pixels, 200 taken by other columns and two widths of 0.25, the scale is 800 /
        // (1000 * 0.5) = 1.6, and each sized column gets 400. The lower bound of 0 applies when
        // the other columns alone are wider than the grid.
        if (fractions > 0 && total > 0) scale = std::max(0.0, double(total - others) / (total * fractions));
    }
    for (const GridColumn& column : setup_.columns) {
        const int c = columnIndex(column.name);
        if (c >= 0 && column.width > 0)
            grid_->setColumnWidth(c, static_cast<int>(total * column.width * scale));
    }
}

bool GridWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) applyWidths();
    return QDialog::eventFilter(watched, event);
}

// Lighter than reload(): it keeps the connection, model, captions and formats and reads only the
// rows again.
bool GridWindow::refresh() {
    if (!model_) return false;
    // Taken first, because reading the rows again resets the model and the current index with it.
    const int row = currentRow();
    bool ok = true;
    if (auto* table = tableModel()) {
        ok = table->select();
    } else {
        QSqlQuery query(QSqlDatabase::database(connection_, false));
        ok = runQuery(query, setup_);
        // When the query fails the model is left alone and goes on showing the previous rows.
        if (ok) model_->setQuery(std::move(query));
    }
    fetchAll(model_);
    fitUnsizedColumns();
    // If the last of five rows (row 4) was deleted, row 3 becomes current; with no current row
    // before (-1), row 0 does.
    if (rowCount() > 0) setCurrentRow(qBound(0, row, rowCount() - 1));
    updateButtons();
    return ok;
}

void GridWindow::updateButtons() {
    const bool hasRows = rowCount() > 0;
    for (QPushButton* button : rowButtons_)
        button->setEnabled(hasRows);
}

int GridWindow::rowCount() const {
    return model_ ? model_->rowCount() : 0;
}

int GridWindow::currentRow() const {
    if (!model_ || rowCount() == 0) return -1;
    const QModelIndex index = grid_->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void GridWindow::setCurrentRow(int row) {
    if (!model_ || row < 0 || row >= rowCount()) return;
    int column = 0;
    // Picks the first visible column, so with columns 0 and 1 hidden the current cell is in column
    // 2. The loop stops at the last column even if that is hidden too.
    while (column < model_->columnCount() - 1 && grid_->isColumnHidden(column))
        ++column;
    grid_->setCurrentIndex(model_->index(row, column));
}

int GridWindow::columnIndex(const QString& column) const {
    return model_ ? model_->record().indexOf(column) : -1;
}

QVariant GridWindow::value(int row, const QString& column) const {
    const int c = columnIndex(column);
    if (c < 0 || row < 0 || row >= rowCount()) return {};
    // The edit role gives the unformatted value, including an edit not yet written.
    return model_->index(row, c).data(Qt::EditRole);
}

QVariant GridWindow::currentValue(const QString& column) const {
    return value(currentRow(), column);
}

QString GridWindow::shownText(int row, const QString& column) const {
    GridFormat format = GridFormat::None;
    // Takes the format from the setup, not the delegate, but formats through the same function, so
    // a stored 0.125 in a percent column gives "12.50%".
    for (const GridColumn& c : setup_.columns)
        if (c.name == column) format = c.format;
    return formatCell(value(row, column), format);
}

QSqlTableModel* GridWindow::tableModel() const {
    // Null for a query source, which is how the other methods tell the two kinds apart.
    return qobject_cast<QSqlTableModel*>(model_);
}

bool GridWindow::submitPending() {
    QSqlTableModel* table = tableModel();
    // A query source has nothing to write, which counts as success.
    if (!table) return true;
    if (!table->isDirty()) return true;
    // Calls submitAll() because GridTableModel overrides submit() to write nothing.
    return table->submitAll();
}

void GridWindow::revertPending() {
    if (QSqlTableModel* table = tableModel()) table->revertAll();
}

void GridWindow::done(int result) {
    // Runs before the release, so slots called directly by the dialog's finished signals can still
    // read the rows. Once done() returns, value() gives invalid values.
    QDialog::done(result);
    releaseConnection();
}

void GridWindow::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    // A refused close keeps its data. Closing a visible dialog normally passes through done()
    // already, and the second release then finds nothing to do.
    if (event->isAccepted()) releaseConnection();
}

// May be called repeatedly: both parts check for something to release.
void GridWindow::releaseConnection() {
    if (model_) {
        grid_->setModel(nullptr);
        // Deleted at once rather than later, because the model holds a query on the connection
        // that is closed next.
        delete model_;
        model_ = nullptr;
    }
    if (!connection_.isEmpty()) {
        Database::closeSecondConnection(connection_);
        // The empty name makes a later bind() open a new connection.
        connection_.clear();
    }
    // Without a model the row count is 0, so the buttons that need a row are disabled.
    updateButtons();
}
