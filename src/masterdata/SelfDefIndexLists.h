#pragma once

#include "masterdata/SelfDefIndex.h"
#include "widgets/GridWindow.h"

#include <functional>

// The three list windows of the self-defined indices: a read-only grid of every index the user made.

// "查询自定义指标": lists the indices.
class frmQueryIndex : public GridWindow {
    Q_OBJECT
  public:
    explicit frmQueryIndex(AppContext& ctx, QWidget* parent = nullptr);
};

// "修改自定义指标": lists the indices; "修改" opens the editor for the current one.
class frmModifyIndex1 : public GridWindow {
    Q_OBJECT
  public:
    explicit frmModifyIndex1(AppContext& ctx, QWidget* parent = nullptr);

    // Shows the editor modally for a row; replaceable so the editor can be driven without a nested loop.
    std::function<void(const SelfDefIndexRow&)> openEditor;

    SelfDefIndexRow currentIndexRow() const;

  private:
    void modify();
};

// "删除指标": lists the indices; "删除" deletes the current one after a question.
class frmDeleteIndex : public GridWindow {
    Q_OBJECT
  public:
    explicit frmDeleteIndex(AppContext& ctx, QWidget* parent = nullptr);

  private:
    void deleteCurrent();
};
