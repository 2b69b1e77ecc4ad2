/*
 * Completes the shared index form for adding: OK sends the current input to addSelfDefIndex and
 * the result to finish.
 */
#include "masterdata/frmSelfDefIndex.h"

#include <QPushButton>

frmSelfDefIndex::frmSelfDefIndex(AppContext& ctx, QWidget* parent)
    : SelfDefIndexForm(ctx, QStringLiteral("自定义指标"), parent) {
    setObjectName("frmSelfDefIndex");
    connect(cmbOk_, &QPushButton::clicked, this,
            [this] { finish(addSelfDefIndex(ctx_.db, input()), selfDefIndexAddTitle()); });
}
