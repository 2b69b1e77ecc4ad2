#pragma once

// The statement objects the rule routines read are kept with the run's statements, in the model.
#include "model/PeriodStatements.h"
