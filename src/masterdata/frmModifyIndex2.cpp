/*
 * Fills the shared index form with one stored index and locks its name. OK passes the current
 * input, with the name remembered at opening, to modifySelfDefIndex and hands the result to
 * finish.
 */
#include "masterdata/frmModifyIndex2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

frmModifyIndex2::frmModifyIndex2(AppContext& ctx, const SelfDefIndexRow& row, QWidget* parent)
    : SelfDefIndexForm(ctx, QStringLiteral("修改自定义指标"), parent), name_(row.name) {
    setObjectName("frmModifyIndex2");
    txtIndexName_->setText(row.name);
    txtIndexName_->setReadOnly(true);
    // A topic missing from the list gives index -1, which leaves no type selected.
    cmbIndexType_->setCurrentIndex(cmbIndexType_->findText(row.topic));
    showStored(numerator_, row.numeratorTable, row.numeratorCaption);
    showStored(denominator_, row.denominatorTable, row.denominatorCaption);
    connect(cmbOk_, &QPushButton::clicked, this,
            [this] { finish(modifySelfDefIndex(ctx_.db, name_, input()), selfDefIndexModifyTitle()); });
}
