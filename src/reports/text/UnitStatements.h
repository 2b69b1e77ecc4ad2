#pragma once

#include "model/PeriodStatements.h"
#include "model/StatementStore.h"

#include <QString>

// One unit's statement objects as the rules read them: taken from the run's statements, which build them
// once per run, the first time a rule asks for them, so a unit whose rules read only the values builds none.
class UnitStatements {
  public:
    UnitStatements(StatementStore& statements, const QString& corpId)
        : statements_(statements), corpId_(corpId) {}

    const QString& corpId() const { return corpId_; }
    const PeriodStatements& get() const {
        if (!loaded_) loaded_ = &LoadPeriodStatements(statements_, corpId_);
        return *loaded_;
    }

  private:
    StatementStore& statements_;
    QString corpId_;
    mutable const PeriodStatements* loaded_ = nullptr;
};
