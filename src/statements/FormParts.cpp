#include "statements/FormParts.h"

#include "common/Database.h"
#include "common/InputChecks.h"
#include "common/UserTables.h"
#include "statements/DataTables.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace StatementForms {

void fillUnits(Database& db, QComboBox* list) {
    const DbRows rows = db.query("SELECT corp_id, corp_name FROM corporation");
    if (rows.isEmpty()) throw DbError("no unit");
    for (const QSqlRecord& r : rows)
        list->addItem(QString::number(r.value(0).toLongLong()) + ' ' + r.value(1).toString());
    list->setCurrentIndex(-1);
}

void fillTables(Database& db, QComboBox* list, bool withUserTables) {
    list->addItems(StatementData::fixedTableTexts());
    list->setCurrentIndex(-1);
    if (withUserTables) list->addItems(UserDefinedTables(db));
    list->setCurrentIndex(-1);
}

QComboBox* makeList(QWidget* parent, const QString& objectName, const QStringList& items, bool editable,
                    const QString& text) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(editable);
    list->addItems(items);
    if (editable)
        list->setEditText(text);
    else
        list->setCurrentIndex(text.isEmpty() ? -1 : list->findText(text));
    return list;
}

QLineEdit* makeYearBox(QWidget* parent, const QString& objectName, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}

namespace {

class FocusHook : public QObject {
  public:
    FocusHook(QWidget* widget, QEvent::Type type, std::function<void()> action)
        : QObject(widget), type_(type), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) action_();
        return QObject::eventFilter(watched, event);
    }

  private:
    QEvent::Type type_;
    std::function<void()> action_;
};

} // namespace

void onFocusIn(QWidget* widget, std::function<void()> action) {
    new FocusHook(widget, QEvent::FocusIn, std::move(action));
}

void onFocusOut(QWidget* widget, std::function<void()> action) {
    new FocusHook(widget, QEvent::FocusOut, std::move(action));
}

void wireDayList(QLineEdit* year, QComboBox* month, QComboBox* day) {
    onFocusIn(month, [day] {
        day->clear();
        day->setCurrentIndex(-1);
    });
    onFocusIn(day, [year, month, day] { FillDayCombo(year, month, day); });
}

QLabel* addStatementHeading(QWidget* window, const QString& text) {
    auto* label = new QLabel(text, window);
    label->setObjectName("lblStatementName");
    label->setFont(QFont(QStringLiteral("宋体"), 12));
    label->setAlignment(Qt::AlignCenter);
    if (auto* box = qobject_cast<QVBoxLayout*>(window->layout())) box->insertWidget(0, label);
    return label;
}

} // namespace StatementForms
