#pragma once

#include <QString>
#include <vector>

class QMenuBar;

// One entry of the main window's menu bar: a submenu (with items), an item, or a separator (empty name).
struct MenuEntry {
    enum Flag : unsigned { None = 0, Hidden = 1, Checked = 2, Disabled = 4 };
    QString name;    // object name of the item (and of the submenu)
    QString caption; // with its "&" accelerator
    unsigned flags = None;
    std::vector<MenuEntry> items;

    bool isSeparator() const { return name.isEmpty(); }
    bool isSubmenu() const { return !items.empty(); }
};

// The whole menu bar, top level first, in display order.
const std::vector<MenuEntry>& mainMenuTree();

// The submenus that need analysis periods before they can be used.
const QStringList& analysisMenuNames();

// Builds the menus into the bar. Every submenu and its menu action carry the entry's name; items start
// disabled until something connects them; hidden entries exist but stay invisible; check-marked entries are
// checkable and start checked.
void buildMenus(QMenuBar* bar, const std::vector<MenuEntry>& tree);
