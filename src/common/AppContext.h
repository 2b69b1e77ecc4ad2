#pragma once

#include "common/AppFolder.h"

class Database;
class MessageService;
struct RunState;

// What every window and handler works with: the program's folder, the one database, the run-time state and
// the message service. The application owns them; tests build their own.
struct AppContext {
    AppFolder folder;
    Database& db;
    RunState& state;
    MessageService& messages;
};
