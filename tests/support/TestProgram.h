#pragma once

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/RunState.h"
#include "support/RecordingMessageService.h"

#include <QTemporaryDir>
#include <memory>

// A fresh program folder in a temporary directory with a new database (schema, built-in rows and
// demonstration data, made by the same code as the program's first start), a run-time state, a recording
// message service and the context that windows take.
class TestProgram {
  public:
    TestProgram();
    ~TestProgram();

    QTemporaryDir dir;
    AppFolder folder;
    Database db;
    RunState state;
    RecordingMessageService messages;
    AppContext ctx;

    // Logs in as admin into the demonstration unit and applies the main window's start values.
    void loginDemo();
};
