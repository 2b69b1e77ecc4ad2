#pragma once

#include "shell/MainMenus.h"

#include <QString>
#include <vector>

// A button of the main window's toolbar and what it does.
struct MainToolbarButton {
    enum class Kind {
        Item,   // runs the handlers of a main-window item
        Report, // the report wiring connects it; usable once analysis periods are set
        Window  // the window handles it itself (the help, the exit)
    };
    ToolbarButton button;
    QString caption; // also its tooltip
    Kind kind = Kind::Window;
    MenuCommand item = MenuCommand::AddUnit; // the item it runs (Item)
};

// The twelve buttons in toolbar order.
const std::vector<MainToolbarButton>& mainToolbarButtons();
