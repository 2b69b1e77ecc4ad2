/*
 * Reuses the base dialog's options and confirmation flow under another object name and title.
 */
#include "shell/frmDisSelTx.h"

frmDisSelTx::frmDisSelTx(Runner run, QWidget* parent) : frmDisSelZb(std::move(run), parent) {
    setObjectName("frmDisSelTx");
    setWindowTitle(QStringLiteral("图形分析"));
}
