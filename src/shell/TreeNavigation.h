#pragma once

#include "shell/MainMenus.h"

#include <QString>
#include <vector>

// The topics of the tree window: every node in creation order (its index is its place from 1), with its
// parent and what a click does. Most leaves run an item of the main window, so they follow whatever that
// item does and are usable exactly when it is.
struct TreeNode {
    enum class Kind {
        Branch,      // opens nothing
        MenuItem,    // runs the handlers of the main window's item
        Modeless,    // the dialog of the main window's item, shown without blocking the other windows
        GroupDirect, // the group dialog itself, without the option dialog before it
        Close,       // closes the tree window
        Switch       // one of the three option switches
    };
    QString caption;
    int parent = 0; // 0 for a root node
    Kind kind = Kind::Branch;
    MenuItemRef item; // the main window's item (MenuItem, Modeless)
};

// The 88 nodes of the tree in creation order.
const std::vector<TreeNode>& treeNodes();

// The toolbar of the tree window: the main window's button it matches (whose picture it shows and by which
// it is named), caption, the key it has in the design, and what it runs.
struct TreeToolbarButton {
    ToolbarButton button;
    QString caption;
    QString key;
    TreeNode::Kind kind = TreeNode::Kind::MenuItem;
    MenuItemRef item; // a main-window item, or the main window's toolbar button of a family
};
const std::vector<TreeToolbarButton>& treeToolbarButtons();
